#pragma once
// The result computation fed from the program's own values: the operating point and the current
// size's entry of the result list as its input, the engine's capacity and property functions as
// its functions. The main window and the tests run the same computation through these.
#include "program/catalogue/kdaten_tab.h"
#include "program/rating/enginemessages.h"
#include "program/rating/kuehlerdaten.h"
#include "program/windowrules/ergebnisrechnung.h"

namespace ui {

// The operating point and the entry KErgebnis(Typ_Index); Typ_Index must be a slot of the list.
ErgebnisEingang ergebnisEingang(const rating::KuehlerDaten& k);

// Capacity of the size Typ_Index at the flow, specific heat (its out-of-range messages go to
// `meldungen`), density and viscosity factor of the medium. The functions keep references to the
// arguments, which must outlive them.
ErgebnisFunktionen ergebnisFunktionen(rating::KuehlerDaten& k, const catalogue::KDaten_Tab& kd,
                                      const rating::Meldungen& meldungen);

} // namespace ui
