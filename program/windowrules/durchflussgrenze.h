#pragma once
// The texts that name a size's flow limit: the information field's warning, and the message that
// says why a size rejects no heat at the flow given.
#include "program/texts/texte.h"
#include "program/windowrules/ergebnisrechnung.h"
#include <QString>

namespace ui {

// "Flow too low (min. " or "Flow too high (max. " in the current language, then the limit as shown,
// a blank, the flow unit and ")"; empty for no limit.
QString durchflussGrenzeText(const texts::Texte& t, DurchflussWarnung grenze, const QString& wert,
                             const QString& einheit);

// Why no result can be shown: the flow cannot carry the heat and the load or the flow must be
// adapted (the first two lines of the flow message), then, on a line of its own, the limit the flow
// lies beyond, as durchflussGrenzeText gives it.
QString keineLeistungText(const texts::Texte& t, DurchflussWarnung grenze, const QString& wert,
                          const QString& einheit);

} // namespace ui
