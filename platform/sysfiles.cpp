/*
 * Answers questions about one file for clsSysFiles. FileInUse opens the file without blocking,
 * checks it through that descriptor, then looks for an office lock beside it before asking about
 * process locks. Failures become common::Error codes of 10000 plus the system error, worded by
 * GetApiErrorText. DisplayName and TypeName give empty text for a missing path.
 */
#include "platform/sysfiles.h"

#include "common/error.h"
#include "platform/officelock.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Added to a system error code: a missing file (ENOENT, 2) raises 10002.
constexpr long ApiErrorBase = 10000;

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        // A negative value is a failed open, which owns nothing to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void raiseApiError(int code)
{
    common::raise(ApiErrorBase + code, {}, clsSysFiles::GetApiErrorText(code));
}

} // namespace

QString clsSysFiles::GetApiErrorText(int code)
{
    try {
        char buffer[256] = {};
        // The GNU form returns the text, which may or may not be the buffer.
        const char* text = ::strerror_r(code, buffer, sizeof buffer);
        // Raised inside the try so the catch below gives it this member's source and wording.
        if (!text || !*text)
            common::raise(common::errc::ObjectDefined);
        return QString::fromLocal8Bit(text);
    } catch (const common::Error&) {
        throw common::Error(common::errc::ObjectDefined, QStringLiteral("clsFiles:GetApiErrorText"),
                            QStringLiteral("Der Fehlertext zu ReturnCode ") + QString::number(code)
                                + QStringLiteral(" konnte nicht ermittelt werden."));
    }
}

bool clsSysFiles::FileInUse(const QString& sFile) const
{
    try {
        const QByteArray path = QFile::encodeName(sFile);
        // Without blocking: a pipe under the document's name must not hold the report up.
        const Descriptor fd(path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() < 0)
            raiseApiError(path.isEmpty() ? ENOENT : errno);
        struct stat st {};
        // Checked on the open descriptor, so the test concerns the very file that was opened.
        if (::fstat(fd.get(), &st) != 0)
            raiseApiError(errno);
        if (S_ISDIR(st.st_mode))
            raiseApiError(EISDIR);
        // The office lock is looked for first; process locks are asked about only without one.
        return officeLockOf(sFile).has_value() || lockedByAnyone(fd.get());
    } catch (const common::Error& e) {
        throw e.withSource(QStringLiteral("clsFiles:FileInUse"));
    }
}

QString clsSysFiles::DisplayName(const QString& sFile) const
{
    const QFileInfo info(sFile);
    return info.exists() ? info.fileName() : QString();
}

QString clsSysFiles::TypeName(const QString& sFile) const
{
    const QFileInfo info(sFile);
    if (!info.exists())
        return {};
    return QMimeDatabase().mimeTypeForFile(info).comment();
}

} // namespace platform
