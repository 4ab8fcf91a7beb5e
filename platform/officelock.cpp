#include "platform/officelock.h"

#include "common/readfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The fields of a LibreOffice lock line: separated by ",", the line ended by ";", with "\" escaping
// the next character.
QStringList lockFields(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line);
    QStringList fields(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\\') && i + 1 < text.size())
            fields.last() += text.at(++i);
        else if (ch == QLatin1Char(','))
            fields << QString();
        else if (ch == QLatin1Char(';'))
            break;
        else
            fields.last() += ch;
    }
    return fields;
}

// The host name as office programs write it into their locks (gethostname).
QString thisHost() { return QSysInfo::machineHostName(); }

} // namespace

bool lockedByAnyone(int fd)
{
    struct flock query {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    query.l_start = 0;
    query.l_len = 0;
    if (::fcntl(fd, F_OFD_GETLK, &query) != 0)
        return false;
    return query.l_type != F_UNLCK;
}

namespace {

// The user id of a system user name, if the name is known here.
std::optional<uid_t> uidOf(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray n = name.toLocal8Bit();
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwnam_r(n.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return found->pw_uid;
}

enum class Holder { Seen, None, Unknown };

// The fields of the process's stat line after its command name (state first), empty when the
// process is gone.
QList<QByteArray> statFields(const std::string& base)
{
    QFile stat(QString::fromStdString(base + "/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.read(1024);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || line.size() < close + 3)
        return {};
    return line.mid(close + 2).split(' ');
}

// Whether the process has ended and waits only to be reaped (a zombie): it has nothing open, and
// its descriptors cannot be looked at.
bool ended(const std::string& base)
{
    const QList<QByteArray> fields = statFields(base);
    return fields.isEmpty() || fields[0] == "Z" || fields[0] == "X";
}

// Whether the process is on its way out (the kernel's PF_EXITING flag in its stat line). Once it
// has given its memory back, its descriptors are closed to every other process until it ends,
// although it may still have them open.
bool exiting(const std::string& base)
{
    constexpr qulonglong exitingFlag = 0x4;
    const QList<QByteArray> fields = statFields(base);
    bool number = false;
    const qulonglong flags = fields.size() > 6 ? fields[6].toULongLong(&number) : 0;
    return number && (flags & exitingFlag) != 0;
}

// Whether a process that is exiting has ended within a short while: then it had closed everything.
bool endsSoon(const std::string& base)
{
    for (int i = 0; i < 200; ++i) {
        if (ended(base))
            return true;
        ::usleep(10000);
    }
    return false;
}

// Whether the process may be an office program, by its command name (readable for every process).
bool mayBeOffice(const std::string& base)
{
    QFile comm(QString::fromStdString(base + "/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return false; // ended meanwhile
    const QString name = QString::fromUtf8(comm.readAll()).trimmed();
    return name.isEmpty() || name.startsWith(QLatin1String("soffice")) || name == QLatin1String("oosplash")
           || name == QLatin1String("libreoffice") || name == QLatin1String("ooffice");
}

// Whether a process of the given user (of any user when not known) has the document open, or
// anybody holds a record lock on it. Unknown when an office process that could hold it cannot be
// looked at: another user's descriptors are closed to us, and a /proc mounted to hide other users'
// processes shows none of them.
Holder holderOf(const QString& path, std::optional<uid_t> user)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat doc {};
    if (::stat(p.constData(), &doc) != 0)
        return Holder::Unknown;
    if (const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); fd >= 0) {
        const bool locked = lockedByAnyone(fd);
        ::close(fd);
        if (locked)
            return Holder::Seen;
    }
    const uid_t self = ::geteuid();
    if ((!user || *user != self) && self != 0 && !QFileInfo(QStringLiteral("/proc/1/comm")).isReadable())
        return Holder::Unknown;

    bool unknown = false;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr)
        return Holder::Unknown;
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '1' || e->d_name[0] > '9')
            continue;
        const std::string base = std::string("/proc/") + e->d_name;
        struct stat ps {};
        if (::stat(base.c_str(), &ps) != 0)
            continue; // ended meanwhile
        if ((user && ps.st_uid != *user) || ended(base))
            continue;
        DIR* fds = ::opendir((base + "/fd").c_str());
        if (fds == nullptr) {
            // Closed to us (another user's, one of ours that keeps others out, as key agents do,
            // or one that is exiting): only an office program could be the lock's holder, and
            // one that is exiting (a helper an office forked, ending) is waited for.
            if (errno != ENOENT && errno != ESRCH && mayBeOffice(base) && !(exiting(base) && endsSoon(base)))
                unknown = true;
            continue;
        }
        bool open = false;
        while (const dirent* f = ::readdir(fds)) {
            struct stat target {};
            // The entries are links to what the descriptors have open; stat follows them.
            if (f->d_name[0] != '.' && ::fstatat(::dirfd(fds), f->d_name, &target, 0) == 0 && target.st_dev == doc.st_dev
                && target.st_ino == doc.st_ino) {
                open = true;
                break;
            }
        }
        ::closedir(fds);
        if (open) {
            ::closedir(proc);
            return Holder::Seen;
        }
    }
    ::closedir(proc);
    return unknown ? Holder::Unknown : Holder::None;
}

} // namespace

std::optional<OfficeLock> officeLockOf(const QString& path)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString name = info.fileName();
    OfficeLock lock;
    const QString libreOffice = dir.filePath(QStringLiteral(".~lock.") + name + QLatin1Char('#'));
    const QFileInfo lo(libreOffice);
    if (lo.exists() || lo.isSymLink()) {
        lock.lockFile = libreOffice;
        QString systemUser;
        QFile f;
        // Only a small regular file is read: a lock line is short, and a pipe put in its place
        // would hold the report up for as long as nobody writes to it.
        if (lo.isFile() && !lo.isSymLink() && lo.size() < 4096 && !common::openForReading(libreOffice, f).failed()) {
            const QStringList fields = lockFields(f.readLine(4096).trimmed());
            systemUser = fields.value(1).trimmed();
            lock.user = fields.value(0).trimmed();
            if (lock.user.isEmpty())
                lock.user = systemUser;
            lock.host = fields.value(2).trimmed();
            lock.time = fields.value(3).trimmed();
        }
        // The office that wrote the lock runs as the system user it names: only that user's
        // processes can still have the document open for it.
        lock.stale = !lock.host.isEmpty() && lock.host == thisHost() && lo.isFile() && !lo.isSymLink()
                     && holderOf(path, uidOf(systemUser)) == Holder::None;
        return lock;
    }
    // Other office programs replace the first two characters of longer names.
    for (const QString& other : {QStringLiteral("~$") + name, QStringLiteral("~$") + (name.size() > 7 ? name.mid(2) : name)}) {
        const QFileInfo o(dir.filePath(other));
        if (o.exists() || o.isSymLink()) {
            lock.lockFile = o.absoluteFilePath();
            return lock;
        }
    }
    return std::nullopt;
}

} // namespace platform
