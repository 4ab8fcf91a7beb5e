/*
 * Adapts the cooler data to the result computation. ergebnisEingang copies the operating point and
 * the current size's flow range and pressure value. ergebnisFunktionen wraps the engine's capacity
 * and property calls in lambdas that capture k, kd and meldungen by reference.
 */
#include "program/windowrules/ergebnisaufruf.h"

#include "program/rating/selection.h"
#include "program/rating/stoffwerte.h"

namespace ui {

ErgebnisEingang ergebnisEingang(const rating::KuehlerDaten& k)
{
    // at() throws std::out_of_range for an index outside the list; a negative Typ_Index turns into
    // a huge size_t and throws too.
    const rating::KErgebnisSatz& e = k.KErgebnis.at(static_cast<std::size_t>(k.Typ_Index));
    ErgebnisEingang ein;
    ein.T_in = k.T_in;
    ein.T_Umgebung = k.T_Umgebung;
    ein.Durchfluss = k.Durchfluss;
    ein.KLeistung = k.KLeistung;
    // Every medium other than oil counts as water-glycol, whose pressure drop gets no viscosity
    // correction.
    ein.wasserGlykol = k.Medium_Typ != rating::MediumOel;
    ein.DruckWert = e.DruckWert;
    ein.Q_min = e.Durchfluss_Min;
    ein.Q_max = e.Durchfluss_Max;
    return ein;
}

ErgebnisFunktionen ergebnisFunktionen(rating::KuehlerDaten& k, const catalogue::KDaten_Tab& kd,
                                      const rating::Meldungen& meldungen)
{
    ErgebnisFunktionen f;
    f.kuehlleistung = [&k, &kd](double dT) { return rating::Kuehlleistung_berechnen(k, kd, k.Typ_Index, dT); };
    f.cp = [&k, &meldungen](double T) { return rating::Stoffwert_cp(T, k.medium(), k, meldungen); };
    f.dichte = [&k](double T) { return rating::Stoffwert_Dichte(T, k.medium()); };
    f.viskositaet = [&k, &meldungen](double T) {
        return rating::Stoffwert_Viskositaet(T, k.Medium_Subindex, k, meldungen.boxes);
    };
    // Reads k at each call, so an error set by cp stops the iteration on its next test.
    f.stoffwertFehler = [&k] { return k.Stoffwert_Fehler; };
    return f;
}

} // namespace ui
