#pragma once
// The size search of the search command: the series' search at the hydraulic speed the window
// shows, and once more when the size found cannot run at that speed, so that the size shown is the
// first that fits at the speed shown.
#include "common/messages.h"
#include "program/catalogue/kdaten_hc_tab.h"
#include "program/catalogue/kdaten_tab.h"
#include "program/rating/kuehlerdaten.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <utility>

namespace ui {

// The speed step the result shows for a hydraulic size: the current step moved into the size's own
// range of steps.
int stufeDerGroesse(const rating::KErgebnisSatz& groesse, int stufe);

// Runs the search of Kuehler_Baureihe (the DC searches for series 1 and 2, else the search of the
// selected table) on the tables at the current hydraulic step, and returns its row (−1: no table
// or no available size).
int sucheBeiStufe(rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                  common::MessageBoxes& boxes);

// sucheBeiStufe, for a search whose result is shown: for a hydraulic series whose row cannot run at
// the current step, the step becomes the one the result will show (stufeDerGroesse) and the search
// runs once more at it. The caller runs the completion pass afterwards, as after any search.
int sucheGroesse(rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                 common::MessageBoxes& boxes);

// The speed steps some size of the table permits: the lowest Stufe_min and the highest Stufe_max
// of its rows 0 to typMax ({0, 0} for a table without them).
std::pair<int, int> stufenDerBaureihe(const catalogue::KTabelle& tabelle, int typMax);

// The flows the series Kuehler_Baureihe is made for at the current hydraulic step: the lowest
// Q_min and the highest Q_max of its available sizes, l/min; none without such a size.
std::optional<std::pair<double, double>> durchflussBereich(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd,
                                                           catalogue::KDaten_HC_Tab& hc);

// Whether the series rejects the load KLeistung at the flow `durchfluss` (l/min), the operating
// point's temperatures and medium and the current hydraulic step: the size its search chooses
// there shows a result that carries at least the load. Nothing is shown and k is not changed.
bool baureiheTraegtLast(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                        double durchfluss);

// The lowest flow above `ab` (l/min), up to the series' highest flow, at which the series rejects
// the load (baureiheTraegtLast); none when no such flow does. Found to within a thousandth.
std::optional<double> kleinsterTragenderDurchfluss(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd,
                                                   catalogue::KDaten_HC_Tab& hc, double ab);

// The flow to name when the series finds no size for the load at the flow `ab` (l/min): the
// lowest flow that helps (kleinsterTragenderDurchfluss) as text in the flow unit EH_Durchfluss,
// such that the field reads it back as a flow at which the series rejects the load. Rounded up to
// the unit's step; where that step is too coarse (the flows that help end before the next step),
// with as many decimals more as it takes. None when no such flow is found.
std::optional<QString> tragenderDurchflussAlsText(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd,
                                                  catalogue::KDaten_HC_Tab& hc, double ab, const QLocale& locale);

} // namespace ui
