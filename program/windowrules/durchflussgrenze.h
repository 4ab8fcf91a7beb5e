#pragma once
// The texts that name a flow limit: the information field's warning, and the message that says
// why no size shows a result at the flow given and which flow would help.
#include "program/texts/texte.h"
#include "program/windowrules/ergebnisrechnung.h"
#include <QString>

namespace ui {

// "Flow too low (min. " or "Flow too high (max. " in the current language, then the limit as shown,
// a blank, the flow unit and ")"; empty for no limit.
QString durchflussGrenzeText(const texts::Texte& t, DurchflussWarnung grenze, const QString& wert,
                             const QString& einheit);

// A unit as it stands in a sentence: a line never breaks inside it ("l/" | "min"), a word joiner
// follows each slash.
QString einheitOhneUmbruch(const QString& einheit);

// What helps when no size shows a result at the flow given: the lowest flow at which a size of the
// series rejects the heat, or, when no flow does, the series' flow range; the flows as shown, then
// their unit, which never breaks apart (see einheitOhneUmbruch). The texts keep each value with
// its unit and a range whole by no-break spaces.
QString tragenderDurchflussText(const texts::Texte& t, const QString& wert, const QString& einheit);
QString durchflussBereichText(const texts::Texte& t, const QString& von, const QString& bis, const QString& einheit);

// Why no result can be shown: the flow cannot carry the heat and the load or the flow must be
// adapted (the first two lines of the flow message), then, on a line of its own, `hilfe` (what
// would help) unless it is empty.
QString keineLeistungText(const texts::Texte& t, const QString& hilfe);

} // namespace ui
