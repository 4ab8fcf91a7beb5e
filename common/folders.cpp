/*
 * Resolves folders on the file system. nearestExistingFolder walks up the cleaned absolute path
 * until it reaches a folder that exists. makeFolder collects the missing ancestors and creates
 * them from the top down with mkdir, turning the first errno that fails into a FolderNotCreated
 * failure.
 */
#include "common/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <sys/stat.h>

namespace common {

QString nearestExistingFolder(const QString& folder)
{
    if (!folder.isEmpty()) {
        QString path = QDir::cleanPath(QDir(folder).absolutePath());
        for (;;) {
            if (QFileInfo(path).isDir())
                return path;
            const QString parent = QFileInfo(path).path();
            // At the root the parent equals the path, and that ends the walk.
            if (parent == path)
                break;
            path = parent;
        }
    }
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() ? home : QStringLiteral("/");
}

FileFailure makeFolder(const QString& folder)
{
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    // The folders to make, from the nearest one that exists down to the target.
    QStringList missing;
    // For /a/b/c where only /a exists, missing becomes /a/b and then /a/b/c.
    for (QString path = target; !QFileInfo(path).isDir();) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString& path : missing) {
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
            continue;
        const int error = errno;
        if (error == EEXIST && QFileInfo(path).isDir())
            continue; // made meanwhile by someone else
        // EEXIST with no folder at that path means a file is in the way, so it is reported as
        // ENOTDIR.
        FileFailure failure = systemFailure(error == EEXIST ? ENOTDIR : error);
        failure.kind = FileFailure::Kind::FolderNotCreated;
        failure.path = folder;
        return failure;
    }
    return {};
}

} // namespace common
