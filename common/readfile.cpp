/*
 * Opens a path with a nonblocking open, refuses anything but a regular file, then switches the
 * descriptor back to blocking and gives it to a QFile that closes it. readWholeFile reads through
 * that descriptor in 64 KiB chunks under a size cap.
 */
#include "common/readfile.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

FileFailure openForReading(const QString& path, QFile& file)
{
    file.close();
    if (path.isEmpty())
        return systemFailure(ENOENT);
    // O_NONBLOCK: opening a pipe returns at once instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(error);
    }
    // Checked on the open descriptor, so the file examined is the one that will be read.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {FileFailure::Kind::NotAFile, {}, {}};
    }
    // Reads of a regular file wait for the disk as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(error);
    }
    file.setFileName(path);
    // When QFile cannot take the handle it is closed here, and EIO is the reason reported.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return systemFailure(EIO);
    }
    return {};
}

FileFailure readWholeFile(const QString& path, QByteArray& bytes, qint64 limit)
{
    bytes.clear();
    QFile file;
    if (FileFailure why = openForReading(path, file); why.failed())
        return why;
    // Refuses a file already known to be too large; the check per chunk below still caps a file
    // that grows while it is read.
    if (file.size() > limit)
        return systemFailure(EFBIG);
    const int fd = file.handle();
    QByteArray read;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemFailure(errno);
        if (n == 0)
            break;
        if (read.size() + n > limit)
            return systemFailure(EFBIG);
        read.append(buffer, n);
    }
    // Set only after a complete read, so any failure leaves bytes empty.
    bytes = read;
    return {};
}

} // namespace common
