#include "common/folders.h"

#include <QDir>
#include <QFileInfo>

namespace common {

QString nearestExistingFolder(const QString& folder)
{
    if (!folder.isEmpty()) {
        QString path = QDir::cleanPath(QDir(folder).absolutePath());
        for (;;) {
            if (QFileInfo(path).isDir())
                return path;
            const QString parent = QFileInfo(path).path();
            if (parent == path)
                break;
            path = parent;
        }
    }
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() ? home : QStringLiteral("/");
}

} // namespace common
