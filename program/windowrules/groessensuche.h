#pragma once
// The size search of the search command: the series' search at the hydraulic speed the window
// shows, and once more when the size found cannot run at that speed, so that the size shown is the
// first that fits at the speed shown.
#include "common/messages.h"
#include "program/catalogue/kdaten_hc_tab.h"
#include "program/catalogue/kdaten_tab.h"
#include "program/rating/kuehlerdaten.h"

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

} // namespace ui
