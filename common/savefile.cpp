#include "common/savefile.h"
#include "common/readfile.h"
#include "common/saveleftovers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace common {

namespace {

QByteArray pathBytes(const QString& path)
{
    return QFile::encodeName(path);
}

// Whether the kernel would refuse to follow a link (lstat'ed as link) that lies in folder (stat'ed
// as parent) for this user: in a folder with the sticky bit that others may write (/tmp, a team
// folder) a link is followed only when the user or the folder's owner owns it. Anyone may plant a
// link there under a name the user is about to write; following it would write where the planter
// chose. The rule is applied here whatever the system's setting, because the links are resolved
// here and not by the kernel.
bool plantedLink(const struct stat& link, const struct stat& parent)
{
    const uid_t user = ::geteuid();
    if (link.st_uid == user)
        return false;
    if ((parent.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return false;
    return parent.st_uid != link.st_uid;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The file a path names, found the way the kernel finds it when it opens the path for writing:
// every symbolic link on the way is followed, a relative one from the real folder it lies in, so
// the links themselves stay links. A link to a file that does not exist yet names the file it would
// create. Empty, with errno set, when the path names no file that could be written (a missing
// folder, a loop of links); with refused set too when a link on the way is one the kernel would
// not follow (plantedLink). With lastAsEntry the path's own last name is not followed when it is
// a link: the entry itself is the one to replace.
QByteArray resolvedTarget(const QString& target, bool lastAsEntry, QByteArray& refused)
{
    refused.clear();
    QByteArray path = pathBytes(target);
    if (path.isEmpty()) {
        errno = ENOENT;
        return {};
    }
    if (!path.startsWith('/')) {
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd == nullptr)
            return {};
        path = QByteArray(cwd) + '/' + path;
        std::free(cwd);
    }
    // The names still to walk, the next one last.
    std::vector<QByteArray> todo;
    const auto push = [&todo](const QByteArray& p) {
        const QList<QByteArray> names = p.split('/');
        for (auto it = names.crbegin(); it != names.crend(); ++it)
            if (!it->isEmpty() && *it != ".")
                todo.push_back(*it);
    };
    push(path);
    const bool endsInName = !path.endsWith('/') && !path.endsWith("/.") && !path.endsWith("/..");
    QByteArray done = "/";
    int links = 0;
    while (!todo.empty()) {
        const QByteArray name = todo.back();
        todo.pop_back();
        if (name == "..") {
            const qsizetype slash = done.lastIndexOf('/');
            done = slash > 0 ? done.left(slash) : QByteArray("/");
            continue;
        }
        const QByteArray named = joined(done, name);
        const bool last = todo.empty();
        struct stat st {};
        if (::lstat(named.constData(), &st) != 0) {
            if (errno == ENOENT && last && endsInName)
                return named; // the file the path would create
            return {};
        }
        if (S_ISLNK(st.st_mode) && !(last && lastAsEntry && endsInName && links == 0)) {
            if (++links > 40) { // the kernel's own limit of links in one lookup
                errno = ELOOP;
                return {};
            }
            struct stat parent {};
            if (::stat(done.constData(), &parent) != 0)
                return {};
            if (plantedLink(st, parent)) {
                refused = named;
                errno = EACCES;
                return {};
            }
            QByteArray text(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
            const ssize_t length = ::readlink(named.constData(), text.data(), size_t(text.size()));
            if (length < 0)
                return {};
            text.truncate(length);
            if (text.startsWith('/'))
                done = "/";
            push(text);
            continue;
        }
        if (!last && !S_ISDIR(st.st_mode)) {
            errno = ENOTDIR;
            return {};
        }
        done = named;
    }
    return done;
}

// Locks the new temporary file at path (open for writing as fd) through a second, read-only
// descriptor that lives as long as the file, so that the leftover cleanup of another save of the
// same file (another program, another instance) leaves it alone. The writing descriptor can then
// be closed, and its errors seen, before the rename, and a watcher of the folder sees the file
// written once, under its temporary name. Returns the locking descriptor, or -1 where there is
// none (a file system without locks, a umask that leaves the owner no right to read: the cleanup
// cannot lock the file then either, so it leaves it). Sets lost when a cleanup removed the file
// in the moment before it was locked: another name must be taken.
int holdAsOwn(int fd, const QByteArray& path, bool& lost)
{
    lost = false;
    const int lock = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0) {
        lost = errno == ENOENT;
        return -1;
    }
    while (::flock(lock, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        ::close(lock);
        return -1;
    }
    struct stat written {};
    struct stat held {};
    struct stat named {};
    lost = ::fstat(fd, &written) != 0 || ::fstat(lock, &held) != 0 || ::lstat(path.constData(), &named) != 0
        || written.st_dev != held.st_dev || written.st_ino != held.st_ino || held.st_dev != named.st_dev
        || held.st_ino != named.st_ino;
    if (lost) {
        ::close(lock);
        return -1;
    }
    return lock;
}

// mode: the rights the new file is created with (before the umask and the folder's default ACL).
int openNewTemporary(const QString& folder, const QString& prefix, mode_t mode, QString& path, int& lock)
{
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(Alphabet[QRandomGenerator::global()->bounded(int(sizeof Alphabet) - 1)]);
        path = QDir(folder).filePath(name);
        const QByteArray bytes = pathBytes(path);
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        bool lost = false;
        lock = holdAsOwn(fd, bytes, lost);
        if (!lost)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

constexpr char AclName[] = "system.posix_acl_access";

// An access ACL as the kernel stores it in its extended attribute: a 4-byte version (2), then
// entries of a 2-byte tag, 2-byte permissions and a 4-byte id, all little-endian.
struct AclEntries {
    // The tags read here (the owner's entry, tag 0x01, is never looked at).
    static constexpr quint16 GroupObj = 0x04, Mask = 0x10, Other = 0x20;
    QByteArray bytes;

    bool valid() const { return bytes.size() >= 4 && (bytes.size() - 4) % 8 == 0; }
    qsizetype count() const { return (bytes.size() - 4) / 8; }
    quint16 tag(qsizetype i) const { return qFromLittleEndian<quint16>(bytes.constData() + 4 + 8 * i); }
    quint16 perm(qsizetype i) const { return qFromLittleEndian<quint16>(bytes.constData() + 6 + 8 * i); }
    void setPerm(qsizetype i, quint16 p) { qToLittleEndian<quint16>(p, bytes.data() + 6 + 8 * i); }
    // The permissions of the first entry with tag, or -1.
    int find(quint16 t) const
    {
        for (qsizetype i = 0; i < count(); ++i)
            if (tag(i) == t)
                return perm(i);
        return -1;
    }
};

QByteArray attributeOf(const QByteArray& path, const char* name)
{
    for (;;) {
        const ssize_t size = ::getxattr(path.constData(), name, nullptr, 0);
        if (size < 0)
            return {};
        QByteArray value(qsizetype(size), '\0');
        const ssize_t got = ::getxattr(path.constData(), name, value.data(), size_t(value.size()));
        if (got >= 0 && got <= size) {
            value.truncate(got);
            return value;
        }
        if (got < 0 && errno != ERANGE)
            return {};
    }
}

// The user's own attributes (user.*) of a file: tags, checksums, a desktop's notes. Without them a
// save would quietly drop what other programs keep on the file.
void copyUserAttributes(int fd, const QByteArray& from)
{
    const ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(qsizetype(size), '\0');
    const ssize_t got = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (got <= 0)
        return;
    names.truncate(got);
    for (const QByteArray& name : names.split('\0')) {
        if (!name.startsWith("user."))
            continue;
        const ssize_t length = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            continue;
        QByteArray value(qsizetype(length), '\0');
        const ssize_t read = ::getxattr(from.constData(), name.constData(), value.data(), size_t(value.size()));
        if (read < 0)
            continue;
        // A file system without user attributes takes none; the file's rights do not depend on them.
        [[maybe_unused]] const int set = ::fsetxattr(fd, name.constData(), value.constData(), size_t(read), 0);
    }
}

// The new file takes what makes up the rights of the file it replaces (or is a copy of): its mode,
// its group where the user may give it that group (root, or the owner being a member of it), its
// access ACL, and its user.* attributes. Its owner is the user who saves. Where the group cannot
// be kept, the file is in the user's own group, and that group gets no more than others had
// (group bits := other bits, in the ACL too, and no set-group-ID). Where the file system takes no
// ACL, the group bits are narrowed to what the ACL let the owning group do, and the named users
// and groups lose their entries: the file may end with fewer rights, never with more. A file that
// did not exist gets what the user's umask and the folder's default ACL give any new file. False,
// with errno, when the mode cannot be set.
bool takeAttributes(int fd, const QByteArray& from)
{
    struct stat old {};
    if (::stat(from.constData(), &old) != 0)
        return true;
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid) {
        // Refused with EPERM where the user is not a member of that group: the file then stays in
        // the user's group.
        [[maybe_unused]] const int kept = ::fchown(fd, uid_t(-1), old.st_gid);
    }
    const bool groupKept = ::fstat(fd, &now) == 0 && now.st_gid == old.st_gid;
    mode_t mode = old.st_mode & 07777;
    if (!groupKept)
        mode = (mode & ~mode_t(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);

    copyUserAttributes(fd, from);
    AclEntries acl{attributeOf(from, AclName)};
    if (!acl.valid()) {
        // The old file has no ACL; the new one has none either, whatever the folder's default
        // ACL gave it.
        [[maybe_unused]] const int removed = ::fremovexattr(fd, AclName);
        return ::fchmod(fd, mode) == 0;
    }
    if (!groupKept) {
        const int other = acl.find(AclEntries::Other);
        for (qsizetype i = 0; i < acl.count(); ++i)
            if (acl.tag(i) == AclEntries::GroupObj)
                acl.setPerm(i, quint16(other < 0 ? 0 : other));
    }
    // The mode's group bits stand for the ACL's mask. Without the ACL they stand for the owning
    // group alone, so the file first gets the mode it keeps where the file system takes no ACL:
    // group bits no wider than what the ACL let the owning group do. Setting the ACL then gives
    // the group bits the mask again. So at no moment may the owning group write a file whose ACL
    // did not let it (someone holding it open then would write into the saved file).
    // After the group: a change of group may clear the set-group-ID bit.
    const int group = acl.find(AclEntries::GroupObj);
    const int mask = acl.find(AclEntries::Mask);
    const mode_t effective = mode_t(group < 0 ? 0 : group) & mode_t(mask < 0 ? 7 : mask);
    if (::fchmod(fd, (mode & ~mode_t(S_IRWXG)) | ((effective & 7) << 3)) != 0)
        return false;
    // Where the file system takes no ACL, the save goes ahead with that narrower mode: the named
    // users and groups lose their entries, no one gains a right.
    [[maybe_unused]] const int set = ::fsetxattr(fd, AclName, acl.bytes.constData(), size_t(acl.bytes.size()), 0);
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) { // the file system took nothing and named no reason
            errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// Makes what the folder lists (the new name) durable. Some file systems cannot sync a folder; the
// file itself is in place by then, so this is the one step whose failure is not reported.
void syncFolder(const QString& folder)
{
    const int fd = ::open(pathBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

StagedFile::~StagedFile()
{
    discard();
}

void StagedFile::discard()
{
    if (!m_temporary.isEmpty())
        ::unlink(pathBytes(m_temporary).constData());
    m_temporary.clear();
    release();
}

void StagedFile::release()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

namespace {

// Copies length bytes at offset from in to out, at the same offset: in the kernel where the file
// systems allow it, else through a buffer. A source that ends early ends the copy.
bool copyRange(int in, int out, off_t offset, off_t length)
{
    off_t inAt = offset, outAt = offset;
    while (length > 0) {
        const ssize_t n = ::copy_file_range(in, &inAt, out, &outAt, size_t(std::min<off_t>(length, off_t(1) << 30)), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
            break; // not between these files: the rest through a buffer
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        length -= n;
    }
    std::vector<char> buffer(std::size_t(1) << 20);
    while (length > 0) {
        const ssize_t n = ::pread(in, buffer.data(), std::size_t(std::min<off_t>(length, off_t(buffer.size()))), inAt);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(out, buffer.data() + done, std::size_t(n - done), outAt);
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                return false;
            if (w == 0) {
                errno = ENOSPC;
                return false;
            }
            done += w;
            outAt += w;
        }
        inAt += n;
        length -= n;
    }
    return true;
}

// Copies the whole file in into the empty file out. Its holes (where the file system tells them)
// stay holes: a sparse file is copied in the time and the room of its data.
bool copyContent(int in, int out)
{
    struct stat st {};
    if (::fstat(in, &st) != 0)
        return false;
    const off_t size = st.st_size;
    off_t at = 0;
    while (at < size) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // a hole up to the end
        off_t hole = data < 0 ? size : ::lseek(in, data, SEEK_HOLE);
        if (data < 0)
            data = at; // holes unknown here: all of it is data
        if (hole < 0)
            hole = size;
        if (!copyRange(in, out, data, hole - data))
            return false;
        at = hole;
    }
    return ::ftruncate(out, size) == 0;
}

} // namespace

bool StagedFile::stage(const QString& target, const QByteArray& bytes, const QString& like, Name name)
{
    return stageWith(target, like, name, [&bytes](int fd) { return writeAll(fd, bytes); });
}

bool StagedFile::stageCopy(const QString& target, const QString& source, const QString& like, Name name)
{
    discard();
    QFile original;
    if (const FileFailure why = openForReading(source, original); why.failed()) {
        m_error = why;
        return false;
    }
    return stageWith(target, like, name, [&original](int fd) { return copyContent(original.handle(), fd); });
}

bool StagedFile::stageWith(const QString& target, const QString& like, Name name, const std::function<bool(int fd)>& write)
{
    discard();
    m_error = {};
    QByteArray refused;
    const QByteArray resolved = resolvedTarget(target, name == Name::AsEntry, refused);
    if (resolved.isEmpty()) {
        if (!refused.isEmpty())
            m_error = {FileFailure::Kind::LinkRefused, {}, QFile::decodeName(refused), EACCES};
        else
            m_error = systemFailure(errno);
        return false;
    }
    m_target = QFile::decodeName(resolved);
    const QFileInfo info(m_target);
    const QString folder = info.absolutePath();
    struct stat entry {};
    const bool exists = ::lstat(resolved.constData(), &entry) == 0;
    // A link kept as an entry is replaced by the new file; a folder never is.
    const bool link = exists && S_ISLNK(entry.st_mode);
    if (exists && !link && !S_ISREG(entry.st_mode)) {
        m_error = {FileFailure::Kind::NotAFile, {}, {}};
        return false;
    }
    // A file the user may not write is not replaced, although the folder would let a rename do
    // it. The effective ids decide, as they do for an open().
    if (exists && !link && ::faccessat(AT_FDCWD, resolved.constData(), W_OK, AT_EACCESS) != 0) {
        m_error = systemFailure(errno);
        return false;
    }
    // What interrupted saves left in this folder goes, whichever file they were saving.
    removeSaveLeftoversIn(folder);

    // A file that takes the rights of another is private until it has them: with the umask's
    // rights a group member could open it for writing in the meantime, and write into the saved
    // file later through that descriptor. A new file gets what any new file gets.
    const bool handsOn = !(like.isEmpty() && link);
    const QByteArray source = like.isEmpty() ? resolved : pathBytes(like);
    struct stat sourceStat {};
    const bool takesRights = handsOn && ::stat(source.constData(), &sourceStat) == 0;
    QString temporary;
    const int fd = openNewTemporary(folder, saveTemporaryPrefix(info.fileName()), takesRights ? 0600 : 0666, temporary,
                                    m_lock);
    if (fd < 0) {
        m_error = systemFailure(errno);
        return false;
    }
    m_temporary = temporary;
    // A link replaced as an entry hands on nothing of the file it names.
    bool ok = handsOn ? takeAttributes(fd, source) : true;
    ok = ok && write(fd);
    // A file system that cannot sync says EINVAL; what was written has then reached it all the same.
    ok = ok && (::fdatasync(fd) == 0 || errno == EINVAL);
    const int failure = ok ? 0 : errno;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed) {
        m_error = systemFailure(ok ? errno : failure);
        discard();
        return false;
    }
    return true;
}

bool StagedFile::commit()
{
    if (m_temporary.isEmpty()) {
        if (!m_error.failed())
            m_error = {FileFailure::Kind::NothingStaged, {}, {}};
        return false;
    }
    if (::rename(pathBytes(m_temporary).constData(), pathBytes(m_target).constData()) != 0) {
        m_error = systemFailure(errno);
        discard();
        return false;
    }
    m_temporary.clear();
    release();
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}

FileFailure replaceFile(const QString& target, const QByteArray& bytes)
{
    StagedFile file;
    if (!file.stage(target, bytes) || !file.commit())
        return file.failure();
    return {};
}

} // namespace common
