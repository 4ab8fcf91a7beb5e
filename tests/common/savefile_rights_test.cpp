#include "common/readfile.h"
#include "common/savefile.h"
#include "otheruser.h"
#include "testsupport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using common::FileFailure;
using common::replaceFile;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray attribute(const QString& path, const char* name)
{
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray("<none>") : value.left(n);
}

// Runs one of the acl tools; the output, or nothing when it failed.
std::optional<QString> aclTool(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

// A project shared through an ACL keeps it when it is saved: the named user keeps the right to
// write it, and the owning group does not gain the mask's rights. The user's own attributes go
// along. A file without an ACL gets none from the folder's default ACL either.
TEST(SaveFileRights, TheAclAndTheUsersAttributesAreCarriedOverAndNeverWidened)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.tpj"));
    ASSERT_FALSE(replaceFile(file, "old").failed());
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const auto set = aclTool(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:daemon:rw,g::r,m::rw"), file});
    if (!set) {
        ASSERT_TRUE(aclTool(QStringLiteral("getfacl"), {QStringLiteral("--version")}))
            << "the acl tools (package acl) are missing";
        GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " takes no ACL";
    }
    const QByteArray note("a note of the user");
    const bool userAttributes =
        ::setxattr(QFile::encodeName(file).constData(), "user.kelto.note", note.constData(), size_t(note.size()), 0) == 0;
    const QString before = aclTool(QStringLiteral("getfacl"), {QStringLiteral("-cp"), file}).value_or(QString());
    ASSERT_TRUE(before.contains(QStringLiteral("user:daemon:rw-"))) << before.toStdString();
    const mode_t modeBefore = modeOf(file); // group bits = the mask: rw

    EXPECT_FALSE(replaceFile(file, "new").failed());
    EXPECT_EQ(bytesOf(file), QByteArray("new"));
    EXPECT_EQ(aclTool(QStringLiteral("getfacl"), {QStringLiteral("-cp"), file}).value_or(QString()), before);
    EXPECT_EQ(modeOf(file), modeBefore);
    if (userAttributes) {
        EXPECT_EQ(attribute(file, "user.kelto.note"), note);
    }

    // A folder whose default ACL would give daemon every right: a file that had no ACL keeps none.
    ASSERT_TRUE(aclTool(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:daemon:rwx"), dir.path()}));
    const QString plain = dir.filePath(QStringLiteral("plain.tpj"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(aclTool(QStringLiteral("setfacl"), {QStringLiteral("-b"), plain}));
    ASSERT_EQ(::chmod(QFile::encodeName(plain).constData(), 0600), 0);
    EXPECT_FALSE(replaceFile(plain, "new").failed());
    EXPECT_EQ(attribute(plain, "system.posix_acl_access"), QByteArray("<none>"));
    EXPECT_EQ(modeOf(plain), 0600u);
    // A new file takes the folder's default ACL, as any new file does.
    const QString fresh = dir.filePath(QStringLiteral("fresh.tpj"));
    EXPECT_FALSE(replaceFile(fresh, "new").failed());
    EXPECT_TRUE(aclTool(QStringLiteral("getfacl"), {QStringLiteral("-cp"), fresh}).value_or(QString()).contains(
        QStringLiteral("user:daemon:rwx")));
}

namespace {

// A folder of a file system that takes no ACL and no extended attribute at all (ramfs), mounted
// for as long as it lives; mounted() is false where this process may not mount.
struct FolderWithoutAcl {
    QTemporaryDir dir;
    bool mounted = false;
    FolderWithoutAcl()
    {
        mounted = ::mount("ramfs", QFile::encodeName(dir.path()).constData(), "ramfs", MS_NOSUID | MS_NODEV, "mode=0755") == 0;
    }
    ~FolderWithoutAcl()
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
};

} // namespace

// A copy of a file shared through an ACL, made on a file system that refuses the ACL: the copy is
// still made, and its group bits, which stood for the ACL's mask, give the owning group no more
// than the ACL gave it. Named users lose their entries; nobody gains a right.
TEST(SaveFileRights, WhereTheFileSystemRefusesTheAclTheGroupGainsNothing)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("shared.tpj"));
    ASSERT_FALSE(replaceFile(original, "old").failed());
    if (!aclTool(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:daemon:rw"), original}))
        GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " takes no ACL";
    FolderWithoutAcl plain;
    if (!plain.mounted)
        GTEST_SKIP() << "needs root, to mount a file system without ACLs (ramfs): " << std::strerror(errno);
    const QString copy = plain.dir.filePath(QStringLiteral("shared.bak"));
    {
        const int fd = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_NE(::fsetxattr(fd, "system.posix_acl_access", "", 0, 0), 0) << "ramfs took an attribute";
        ::close(fd);
    }
    // The user's own attribute (where the original's file system takes one) cannot go along
    // either; that does not stop the copy.
    const QByteArray note("a note of the user");
    ::setxattr(QFile::encodeName(original).constData(), "user.kelto.note", note.constData(), size_t(note.size()), 0);

    struct Row {
        const char* acl;  // the original's ACL beside u:daemon:rw
        mode_t mode;      // the original's mode: its group bits are the mask
        mode_t copyMode;  // the copy's mode: its group bits the owning group's own
    };
    const Row rows[] = {
        {"u::rw,g::r,o::-,m::rw", 0660, 0640},
        {"u::rw,g::-,o::r,m::rw", 0664, 0604},
        {"u::rw,g::rw,o::-,m::r", 0640, 0640}, // the mask narrows the group's own rw
        {"u::rwx,g::rwx,o::-,m::rwx", 0770, 0770},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.acl);
        ASSERT_TRUE(aclTool(QStringLiteral("setfacl"), {QStringLiteral("--set"), QStringLiteral("u:daemon:rw,") + QLatin1String(row.acl), original}));
        ASSERT_EQ(modeOf(original), row.mode);
        common::StagedFile staged;
        ASSERT_TRUE(staged.stage(copy, "copy", original, common::StagedFile::Name::AsEntry)) << staged.failure().reason.toStdString();
        ASSERT_TRUE(staged.commit());
        EXPECT_EQ(bytesOf(copy), QByteArray("copy"));
        EXPECT_EQ(modeOf(copy), row.copyMode);
    }
}

namespace {

// A shared folder as /tmp is: mode 1777, owned by a user who is neither the saver (nobody) nor the
// one who plants links in it (root, the test itself). The saver's own folder holds important.txt.
struct SharedFolder {
    QTemporaryDir dir;
    QString shared;
    QString home;
    QString important;

    SharedFolder()
    {
        shared = dir.filePath(QStringLiteral("team"));
        home = dir.filePath(QStringLiteral("home"));
        important = QDir(home).filePath(QStringLiteral("important.txt"));
        QDir().mkpath(shared);
        QDir().mkpath(home);
        const QByteArray s = QFile::encodeName(shared);
        const bool ok = ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0 && ::chown(s.constData(), 1, 1) == 0
            && ::chmod(s.constData(), 01777) == 0 && OtherUser::own(home, 0700);
        EXPECT_TRUE(ok);
        QFile f(important);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the saver's important text");
        f.close();
        EXPECT_TRUE(OtherUser::own(important, 0600));
    }
    QString at(const char* name) const { return QDir(shared).filePath(QString::fromLatin1(name)); }
};

} // namespace

// A link another user planted in a shared folder under a name the user is about to write is not
// followed: the save refuses it and names it, and the file it points at stays as it was.
TEST(SaveFileRights, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed)
{
    if (!OtherUser::canSwitch())
        GTEST_SKIP() << "needs root, to act as a second user";
    SharedFolder f;
    ASSERT_TRUE(QFile::link(f.important, f.at("P.tpj"))); // planted by root
    ASSERT_TRUE(QFile::link(QStringLiteral("P.tpj"), f.at("chain.tpj")));
    {
        const OtherUser saver;
        ASSERT_TRUE(saver.ok());
        ASSERT_TRUE(QFile::link(QStringLiteral("P.tpj"), f.at("mine.tpj"))); // the saver's own, to the planted one
        for (const char* name : {"P.tpj", "chain.tpj", "mine.tpj"}) {
            const FileFailure why = replaceFile(f.at(name), "overwritten");
            EXPECT_EQ(why.kind, FileFailure::Kind::LinkRefused) << name;
            EXPECT_EQ(why.path, f.at(name == std::string("P.tpj") || name == std::string("mine.tpj") ? "P.tpj" : "chain.tpj"))
                << name;
        }
        // A link the saver made in the shared folder to the saver's own file is followed.
        ASSERT_TRUE(QFile::link(f.important, f.at("own.tpj")));
        EXPECT_FALSE(replaceFile(f.at("own.tpj"), "through my own link").failed());
    }
    EXPECT_EQ(bytesOf(f.important), QByteArray("through my own link"));
    EXPECT_TRUE(QFileInfo(f.at("P.tpj")).isSymLink());

    // The rule is the kernel's: in a folder without the sticky bit, or one that others may not
    // write, the link is followed.
    ASSERT_EQ(::chmod(QFile::encodeName(f.shared).constData(), 0777), 0);
    {
        const OtherUser saver;
        EXPECT_FALSE(replaceFile(f.at("P.tpj"), "not sticky").failed());
    }
    EXPECT_EQ(bytesOf(f.important), QByteArray("not sticky"));
}

// Opening for reading never waits on a pipe or a device under a file's name, and refuses it.
TEST(ReadFile, APipeOrAFolderIsRefusedAtOnceAndAFileIsReadWhole)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Kelto_VX.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] {
        QByteArray bytes;
        return common::readWholeFile(fifo, bytes);
    });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Free the reader that waits for a writer, so that the test ends.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        FAIL() << "opening a pipe for reading waited for a writer";
    }
    EXPECT_EQ(reading.get().kind, FileFailure::Kind::NotAFile);

    QByteArray bytes;
    EXPECT_EQ(common::readWholeFile(dir.path(), bytes).kind, FileFailure::Kind::NotAFile);
    EXPECT_EQ(common::readWholeFile(QStringLiteral("/dev/zero"), bytes).kind, FileFailure::Kind::NotAFile);
    const FileFailure missing = common::readWholeFile(dir.filePath(QStringLiteral("none")), bytes);
    EXPECT_EQ(missing.kind, FileFailure::Kind::System);
    EXPECT_EQ(missing.code, ENOENT);
    const QString file = dir.filePath(QStringLiteral("f"));
    ASSERT_FALSE(replaceFile(file, QByteArray(200000, 'x')).failed());
    EXPECT_FALSE(common::readWholeFile(file, bytes).failed());
    EXPECT_EQ(bytes, QByteArray(200000, 'x'));
    EXPECT_EQ(common::readWholeFile(file, bytes, 1000).code, EFBIG);

    // And the writer does not replace the pipe.
    EXPECT_EQ(replaceFile(fifo, "x").kind, FileFailure::Kind::NotAFile);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
