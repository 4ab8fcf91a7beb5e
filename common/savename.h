#pragma once
// The file a save dialog's answer is written as, for every save dialog of the program and of
// the chart. Dialogs are shown without a default suffix: the desktop's own dialog (a platform
// theme, a portal) asks about the name as typed and Qt would add the suffix only after that
// question, so that "Pump" came back as "Pump.tpj" and an existing Pump.tpj was replaced unasked.
// Here the answer is completed, and the caller learns whether the completed file exists without
// the dialog having asked about it.
#include <QString>

namespace common {

struct SaveName {
    // The file that will be written: the answer's folder part as the dialog gave it, its file
    // name without control characters and ending with the extension. Empty for an empty answer.
    QString path;
    // True when path is another name than the dialog asked about and something (a file, a
    // folder, a link, also a dangling one) already stands under it: ask before replacing it.
    bool existsUnasked = false;
};

// answer: the dialog's answer as it confirmed it; extension: with its dot (".tpj", ".bmp"). The
// extension is compared as it stands, so "Pump.TPJ" becomes "Pump.TPJ.tpj" as the project
// commands always named it, unless caseInsensitive (pictures and text files: "Chart.BMP" stays).
SaveName saveName(const QString& answer, const QString& extension, bool caseInsensitive = false);

// A file name never carries control characters (a bell or a line break pasted with the name).
QString withoutControls(const QString& text);

} // namespace common
