#pragma once
// Between a project record and the engine's program-wide values. The window adds what lives in
// its controls (low-noise box, option buttons, region) and the report options.
#include "program/project/projektdatei.h"
#include "program/rating/kuehlerdaten.h"

namespace project {

// The record of the engine's values: operating point, medium and the four display units.
ProjektSatz Projekt_ausKuehlerDaten(const rating::KuehlerDaten& kd);

// Operating point and medium into the engine's values. The units are left alone: the window
// applies them through its unit setters, which also relabel the fields.
void Projekt_inKuehlerDaten(const ProjektSatz& satz, rating::KuehlerDaten& kd);

// An operating-point field left empty is stored as negative zero: every reader takes it as 0, as
// a new project's fields always were, while this program reopens the field empty. A value typed
// as 0 is stored as positive zero and reopens as 0.
inline constexpr double LeeresFeld = -0.0;
bool istLeeresFeld(double wert);

} // namespace project
