/*
 * Completes a save dialog's answer: the last name loses control characters and gains the
 * extension, the folder part stays, and a changed path is checked for anything standing there.
 */
#include "common/savename.h"

#include <QFileInfo>

namespace common {

QString withoutControls(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar ch : text)
        if (ch.category() != QChar::Other_Control)
            s += ch;
    return s;
}

SaveName saveName(const QString& answer, const QString& extension, bool caseInsensitive)
{
    if (answer.isEmpty())
        return {};
    const QString given = QFileInfo(answer).fileName();
    QString name = withoutControls(given);
    if (!name.endsWith(extension, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive))
        name += extension;
    // The folder part stays as the dialog gave it: it names a folder that exists.
    SaveName result;
    // Only the last name is swapped, so "/d/Pump" gives "/d/" plus "Pump.tpj".
    result.path = answer.left(answer.size() - given.size()) + name;
    if (result.path != answer) {
        const QFileInfo target(result.path);
        // exists() follows a link, so isSymLink also catches a dangling one.
        result.existsUnasked = target.exists() || target.isSymLink();
    }
    return result;
}

} // namespace common
