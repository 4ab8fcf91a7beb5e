#pragma once
// Failed file accesses worded for the user, in the current language.
#include "common/filefailure.h"
#include "program/texts/texte.h"

#include <QString>

namespace texts {

// Why a file could not be read or written: the program's sentence for what failed, then the
// reason after a colon: the program's own wording of the system's error in the current language
// where it has one, else the system's own text. Empty when nothing failed. The caller names the
// file.
QString DateiFehlerText(const Texte& texte, const common::FileFailure& fehler);

} // namespace texts
