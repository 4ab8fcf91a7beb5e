/*
 * Chooses the cooler size for a search and finds the lowest flow at which a series carries a load.
 * sucheBeiStufe applies the hydraulic step held in hc to the tables and hands over to the search
 * of the series. sucheGroesse may repeat that search once, at the step the found size would show.
 * baureiheTraegtLast runs the search and the completion pass silently on a copy of the data.
 * kleinsterTragenderDurchfluss steps and bisects flows with it, and tragenderDurchflussAlsText
 * turns the flow found into text that reads back as a carrying flow.
 */
#include "program/windowrules/groessensuche.h"

#include "program/rating/enginemessages.h"
#include "program/rating/selection.h"
#include "program/rating/units.h"
#include "common/format.h"
#include "program/windowrules/ergebnisaufruf.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool istHydraulik(long baureihe)
{
    return baureihe == catalogue::Hydro_Optim || baureihe == catalogue::Hydro_Rough;
}

// Tries flows without showing anything: every message is answered as if confirmed.
class Still final : public common::MessageBoxes {
protected:
    int present(const QString&, int style, const QString&) override { return common::mb::firstAnswer(style); }
};

} // namespace

int sucheBeiStufe(rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                  common::MessageBoxes& boxes)
{
    // The tables hold the current hydraulic speed before any size is rated.
    catalogue::Hydro_Stufe_anwenden(kd, hc);
    rating::Get_KuehlerTabelle(k, kd);
    if (k.Kuehler_Baureihe == catalogue::DC_12V)
        return rating::Kuehler_suchen_DC(k, kd, kd.Region_US, boxes);
    if (k.Kuehler_Baureihe == catalogue::DC_24V)
        return rating::Kuehler_suchen_DC24(k, kd, kd.Region_US, boxes);
    return rating::Kuehler_suchen(k, kd, boxes);
}

int stufeDerGroesse(const rating::KErgebnisSatz& groesse, int stufe)
{
    // The upper bound is raised to Drehzahl_Min when Drehzahl_Max is lower, so std::clamp never
    // gets a low bound above the high one. For example, a range of 2 to 5 turns step 7 into 5 and
    // step 1 into 2; Min 3 with Max 0 gives 3 for any step.
    return std::clamp(stufe, groesse.Drehzahl_Min, std::max(groesse.Drehzahl_Min, groesse.Drehzahl_Max));
}

int sucheGroesse(rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                 common::MessageBoxes& boxes)
{
    const int zeile = sucheBeiStufe(k, kd, hc, boxes);
    // A negative row (no size) and every series but the two hydraulic ones return the first result
    // unchanged.
    if (zeile < 0 || !istHydraulik(k.Kuehler_Baureihe))
        return zeile;
    // The speed steps of the size come with the completion pass.
    rating::KuehlerErgebnis_berechnen(k, kd, boxes);
    // The row indexes KErgebnis directly, so the completion pass above must have filled that row.
    const int stufe = stufeDerGroesse(k.KErgebnis[static_cast<std::size_t>(zeile)], hc.Hydro_Drehzahl);
    // There is no second search when the step stays the same or falls outside 0 to HydroStufen -
    // 1.
    if (stufe == hc.Hydro_Drehzahl || stufe < 0 || stufe >= catalogue::HydroStufen)
        return zeile;
    // The speed is the user's choice, and the search looks at that speed only; but the size found
    // would be shown at another one, where a smaller size may fit. Search once at the speed shown.
    catalogue::setzeHydroStufe(hc, stufe);
    // This runs once only: its row is returned even if that size would again show another step,
    // and hc keeps the new step.
    return sucheBeiStufe(k, kd, hc, boxes);
}

std::pair<int, int> stufenDerBaureihe(const catalogue::KTabelle& tabelle, int typMax)
{
    std::optional<std::pair<int, int>> bereich;
    for (int i = 0; i <= typMax && i < static_cast<int>(tabelle.size()); ++i) {
        const catalogue::KTabSatz& r = catalogue::oelSatz(tabelle, i);
        const int lo = static_cast<int>(std::lround(r.Stufe_min));
        const int hi = static_cast<int>(std::lround(r.Stufe_max));
        // Rows with an inverted range or no positive maximum add nothing. For example, rows with 1
        // to 3 and 2 to 6 give {1, 6}.
        if (hi < lo || hi <= 0)
            continue;
        bereich = bereich ? std::pair{std::min(bereich->first, lo), std::max(bereich->second, hi)} : std::pair{lo, hi};
    }
    return bereich.value_or(std::pair{0, 0});
}

std::optional<std::pair<double, double>> durchflussBereich(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd,
                                                           catalogue::KDaten_HC_Tab& hc)
{
    catalogue::Hydro_Stufe_anwenden(kd, hc);
    int typMax = 0;
    const catalogue::KTabelle* tabelle = catalogue::waehleTabelle(kd, k.Kuehler_Baureihe, typMax);
    // A series without a table has no range.
    if (tabelle == nullptr)
        return std::nullopt;
    std::optional<std::pair<double, double>> bereich;
    for (int i = 0; i <= typMax && i < static_cast<int>(tabelle->size()); ++i) {
        const catalogue::KTabSatz& r = catalogue::oelSatz(*tabelle, i);
        if (!r.isAvailable())
            continue;
        bereich = bereich ? std::pair{std::min(bereich->first, r.Q_min), std::max(bereich->second, r.Q_max)}
                          : std::pair{r.Q_min, r.Q_max};
    }
    return bereich;
}

bool baureiheTraegtLast(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                        double durchfluss)
{
    Still still;
    // The search and the completion pass work on a copy, so k and its results stay as they were.
    // The error flag is cleared so that only an error from this trial counts.
    rating::KuehlerDaten versuch = k;
    versuch.Durchfluss = durchfluss;
    versuch.Stoffwert_Fehler = false;
    const int zeile = sucheBeiStufe(versuch, kd, hc, still);
    if (zeile < 0)
        return false;
    versuch.Typ_Index = zeile;
    rating::KuehlerErgebnis_berechnen(versuch, kd, still);
    // An empty TypCode for the chosen row means the pass rated no size there.
    if (zeile >= static_cast<int>(versuch.KErgebnis.size()) || versuch.KErgebnis[static_cast<std::size_t>(zeile)].TypCode.isEmpty())
        return false;
    texts::Texte keineTexte;
    const rating::Meldungen meldungen = rating::meldungenAus(keineTexte, still);
    const ErgebnisWerte w = berechneErgebnis(ergebnisEingang(versuch), ergebnisFunktionen(versuch, kd, meldungen));
    // The load is carried only when the rated power is finite and at least KLeistung, and no
    // medium-property error was raised.
    return !w.keineLeistung && !w.leistungNichtAbfuehrbar && !versuch.Stoffwert_Fehler && std::isfinite(w.Abgef_Leistg)
        && w.Abgef_Leistg >= k.KLeistung;
}

std::optional<double> kleinsterTragenderDurchfluss(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd,
                                                   catalogue::KDaten_HC_Tab& hc, double ab)
{
    const std::optional<std::pair<double, double>> bereich = durchflussBereich(k, kd, hc);
    // With no flow range or no positive load (NaN included) there is nothing to look for.
    if (!bereich || !(k.KLeistung > 0))
        return std::nullopt;
    // Upward in steps of 2 % from the flow given, then halved down to the edge between the last
    // flow that does not and the first that does.
    const double oben = bereich->second * 1.05;
    // The floor of 0.001 keeps the multiplying steps from staying at zero.
    double q = std::max(ab, 1e-3);
    if (baureiheTraegtLast(k, kd, hc, q))
        return q;
    double tief = q;
    std::optional<double> hoch;
    while (q < oben) {
        // Each step is 2 % plus 0.01, capped at oben. For example, from 10 the next flows are
        // 10.21 and then 10.4242.
        q = std::min(q * 1.02 + 0.01, oben);
        if (baureiheTraegtLast(k, kd, hc, q)) {
            hoch = q;
            break;
        }
        // tief always holds the last flow tested that does not carry.
        tief = q;
    }
    if (!hoch)
        return std::nullopt;
    // Bisection ends when the gap is within a thousandth of hoch; for hoch = 20 that is a gap of
    // 0.02. The value returned is always one that was tested to carry.
    while (*hoch - tief > 1e-3 * *hoch) {
        const double mitte = (tief + *hoch) / 2;
        if (baureiheTraegtLast(k, kd, hc, mitte))
            hoch = mitte;
        else
            tief = mitte;
    }
    return hoch;
}

std::optional<QString> tragenderDurchflussAlsText(const rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd,
                                                  catalogue::KDaten_HC_Tab& hc, double ab, const QLocale& locale)
{
    const std::optional<double> q = kleinsterTragenderDurchfluss(k, kd, hc, ab);
    if (!q)
        return std::nullopt;
    const int einheit = k.EH_Durchfluss;
    const double wert = rating::durchflussInEinheit(*q, einheit, rating::dichteBeiTin(k));
    const int stellen = rating::durchflussStellen(einheit);
    // The loop starts with the unit's usual decimals and adds up to six more when no candidate at
    // a precision reads back as carrying.
    for (int d = stellen; d <= stellen + 6; ++d) {
        const double schritt = std::pow(10.0, -d);
        const QString muster = d == 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(d, QLatin1Char('0'));
        // Up to the step and a step or two more: a flow read back a hair below the lowest flow
        // that helps may not help.
        const double erster = std::ceil(wert / schritt - 1e-6) * schritt;
        for (int n = 0; n < 3; ++n) {
            const QString text = common::formatValue(erster + n * schritt, muster, locale);
            double gelesen = 0;
            try {
                gelesen = rating::Durchfluss_EH_einlesen(k, text, locale);
            } catch (const std::exception&) {
                // A text the field cannot read ends this precision, and the next finer one is
                // tried.
                break;
            }
            // The flow as read back from the text is tested, not q, so the text returned carries
            // when it is entered.
            if (baureiheTraegtLast(k, kd, hc, gelesen))
                return text;
        }
    }
    return std::nullopt;
}

} // namespace ui
