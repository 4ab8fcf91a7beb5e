#include "program/windowrules/groessensuche.h"

#include "program/rating/selection.h"

#include <algorithm>

namespace ui {

namespace {

bool istHydraulik(long baureihe)
{
    return baureihe == catalogue::Hydro_Optim || baureihe == catalogue::Hydro_Rough;
}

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
    return std::clamp(stufe, groesse.Drehzahl_Min, std::max(groesse.Drehzahl_Min, groesse.Drehzahl_Max));
}

int sucheGroesse(rating::KuehlerDaten& k, catalogue::KDaten_Tab& kd, catalogue::KDaten_HC_Tab& hc,
                 common::MessageBoxes& boxes)
{
    const int zeile = sucheBeiStufe(k, kd, hc, boxes);
    if (zeile < 0 || !istHydraulik(k.Kuehler_Baureihe))
        return zeile;
    // The speed steps of the size come with the completion pass.
    rating::KuehlerErgebnis_berechnen(k, kd, boxes);
    const int stufe = stufeDerGroesse(k.KErgebnis[static_cast<std::size_t>(zeile)], hc.Hydro_Drehzahl);
    if (stufe == hc.Hydro_Drehzahl || stufe < 0 || stufe >= catalogue::HydroStufen)
        return zeile;
    // The speed is the user's choice, and the search looks at that speed only; but the size found
    // would be shown at another one, where a smaller size may fit. Search once at the speed shown.
    catalogue::setzeHydroStufe(hc, stufe);
    return sucheBeiStufe(k, kd, hc, boxes);
}

} // namespace ui
