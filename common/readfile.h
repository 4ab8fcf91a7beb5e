#pragma once
// The one way the program and its libraries open a file for reading. The path is opened without
// blocking and checked to be a regular file before anything is read: a named pipe, a device or a
// socket under a file's name would otherwise stop the program for as long as nobody writes to it
// (a pipe's open waits for a writer), or feed it without end.
#include "common/filefailure.h"
#include <QByteArray>
#include <QFile>
#include <QString>

namespace common {

// Opens path for reading into file (closed first). No failure on success; NotAFile for anything
// but a regular file (links are followed); else the system's reason (a missing file: ENOENT).
FileFailure openForReading(const QString& path, QFile& file);

// Reads the whole regular file at path into bytes. A file larger than limit bytes is refused
// with EFBIG and nothing is read.
FileFailure readWholeFile(const QString& path, QByteArray& bytes, qint64 limit = qint64(1) << 30);

} // namespace common
