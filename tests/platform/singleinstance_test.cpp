#include "platform/singleinstance.h"
#include "otheruser.h"
#include "platform/apppaths.h"
#include "platform/tempconfig.h"
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using Outcome = platform::SingleInstance::Outcome;

namespace {

// A lock file in QLockFile's format: process id, program, host name. The program is that of the
// process (a lock whose process runs another program counts as left behind).
void writeLock(const QString& path, qint64 pid, const QByteArray& host)
{
    const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + host + "\n");
}

} // namespace

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    const QString lock = dir.path() + QStringLiteral("/run/kelto-line.lock");
    {
        platform::SingleInstance first(lock);
        ASSERT_EQ(first.tryAcquire(), Outcome::Acquired);
        EXPECT_TRUE(first.isHeld());
        EXPECT_TRUE(QFileInfo::exists(lock));

        platform::SingleInstance second(lock);
        EXPECT_EQ(second.tryAcquire(), Outcome::AlreadyHeld);
        EXPECT_FALSE(second.isHeld());
        EXPECT_EQ(second.problem(), platform::SingleInstance::Problem::None);
        EXPECT_EQ(first.tryAcquire(), Outcome::Acquired); // asking again keeps the lock
    }
    platform::SingleInstance later(lock);
    EXPECT_EQ(later.tryAcquire(), Outcome::Acquired);
}

TEST(SingleInstance, LockOfARunningProcessOnThisHostIsHeld)
{
    // Written by another process that still runs (our parent stands in for it).
    QTemporaryDir dir;
    const QString lock = dir.path() + QStringLiteral("/kelto-line.lock");
    writeLock(lock, ::getppid(), QSysInfo::machineHostName().toUtf8());
    platform::SingleInstance instance(lock);
    EXPECT_EQ(instance.tryAcquire(), Outcome::AlreadyHeld);
    EXPECT_FALSE(instance.isHeld());
}

TEST(SingleInstance, LockLeftByADeadProcessIsTakenOver)
{
    QTemporaryDir dir;
    const QString lock = dir.path() + QStringLiteral("/kelto-line.lock");
    writeLock(lock, 999999999, QSysInfo::machineHostName().toUtf8());
    platform::SingleInstance instance(lock);
    EXPECT_EQ(instance.tryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(instance.isHeld());
}

TEST(SingleInstance, LockWhoseProcessIdNowRunsAnotherProgramIsTakenOver)
{
    QTemporaryDir dir;
    const QString lock = dir.path() + QStringLiteral("/kelto-line.lock");
    QFile f(lock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(::getppid()) + "\n/usr/bin/some-other-program\n" + QSysInfo::machineHostName().toUtf8()
            + "\n");
    f.close();
    platform::SingleInstance instance(lock);
    EXPECT_EQ(instance.tryAcquire(), Outcome::Acquired);
}

TEST(SingleInstance, LocksThatNoRunningCopyHoldsAreProblemsNotRunningCopies)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString lockPath;
        std::function<void(const QString&)> prepare;
        platform::SingleInstance::Problem problem;
        const char* detail;
    };
    using Problem = platform::SingleInstance::Problem;
    const QString root = dir.path();
    const Case cases[] = {
        {"lock path is a folder", root + QStringLiteral("/folder.lock"),
         [](const QString& p) { QDir().mkpath(p); }, Problem::NotAFile, ""},
        {"lock of another host", root + QStringLiteral("/host.lock"),
         [](const QString& p) { writeLock(p, ::getpid(), "some-other-host.example"); }, Problem::OtherHost,
         "some-other-host.example"},
        {"not a lock file", root + QStringLiteral("/garbage.lock"),
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a lock\n");
         },
         Problem::NotALockFile, ""},
        // The folder cannot hold files (a plain file stands where it should be): the same failure
        // to create the lock as a folder without write permission, which root cannot be shown.
        {"lock folder cannot hold files", root + QStringLiteral("/plainfile/kelto-line.lock"),
         [&root](const QString&) {
             QFile f(root + QStringLiteral("/plainfile"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         Problem::CannotCreate, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(c.lockPath);
        platform::SingleInstance instance(c.lockPath);
        EXPECT_EQ(instance.tryAcquire(), Outcome::Unavailable);
        EXPECT_FALSE(instance.isHeld());
        EXPECT_EQ(instance.problem(), c.problem);
        EXPECT_EQ(instance.problemDetail(), QString::fromLatin1(c.detail));
        EXPECT_EQ(instance.lockPath(), c.lockPath);
    }
}

TEST(SingleInstance, DefaultLockLivesInTheRuntimeFolder)
{
    TempConfig env;
    EXPECT_EQ(platform::SingleInstance::defaultLockPath(), env.root() + QStringLiteral("/kelto-line.lock"));
}

// The folder of the lock must be the user's alone: in a folder that others may enter or own,
// another user could remove the lock or put a false one in its place; a link may lead anywhere.
TEST(SingleInstance, LockFolderThatIsNotTheUsersAloneIsNotUsed)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    struct Case {
        const char* name;
        QString folder;
        std::function<void(const QString&)> prepare;
    };
    const Case cases[] = {
        {"link to a private folder", root + QStringLiteral("/link"),
         [&root](const QString& p) {
             ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/target")));
             ASSERT_EQ(::chmod(QFile::encodeName(root + QStringLiteral("/target")).constData(), 0700), 0);
             ASSERT_TRUE(QFile::link(root + QStringLiteral("/target"), p));
         }},
        {"others may read and enter", root + QStringLiteral("/open"),
         [](const QString& p) {
             ASSERT_TRUE(QDir().mkpath(p));
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0755), 0);
         }},
        {"others may write", root + QStringLiteral("/shared"),
         [](const QString& p) {
             ASSERT_TRUE(QDir().mkpath(p));
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 01777), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(c.folder);
        const QString lock = c.folder + QStringLiteral("/kelto-line.lock");
        platform::SingleInstance instance(lock);
        EXPECT_EQ(instance.tryAcquire(), Outcome::Unavailable);
        EXPECT_FALSE(instance.isHeld());
        EXPECT_EQ(instance.problem(), platform::SingleInstance::Problem::FolderNotPrivate);
        EXPECT_EQ(instance.problemDetail(), c.folder);
        EXPECT_FALSE(QFileInfo::exists(lock)) << "a lock was left in the folder";
    }
}

// A private folder of another user (here root's, seen by the user nobody) is not the user's own.
TEST(SingleInstance, LockFolderOfAnotherUserIsNotUsed)
{
    if (!OtherUser::canSwitch())
        GTEST_SKIP() << "needs root to act as a second user";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.path() + QStringLiteral("/roots");
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0); // even one the user may write
    OtherUser nobody;
    ASSERT_TRUE(nobody.ok());
    platform::SingleInstance instance(folder + QStringLiteral("/kelto-line.lock"));
    EXPECT_EQ(instance.tryAcquire(), Outcome::Unavailable);
    EXPECT_EQ(instance.problem(), platform::SingleInstance::Problem::FolderNotPrivate);
}

// A missing folder is made for the user alone (mode 0700), whatever the process's umask.
TEST(SingleInstance, MissingLockFolderIsMadePrivate)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/new/run");
    const mode_t old = ::umask(0);
    platform::SingleInstance instance(folder + QStringLiteral("/kelto-line.lock"));
    const Outcome outcome = instance.tryAcquire();
    ::umask(old);
    ASSERT_EQ(outcome, Outcome::Acquired);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

// Without a usable runtime folder of the session (none, or one that is not the user's alone)
// every start of the user finds the same lock: in /run/user/<uid> when the system keeps one for
// the user, else in a private folder of the user's in the temporary folder, never one that
// depends on the start.
TEST(SingleInstance, WithoutARuntimeFolderTheLockIsOnePerUser)
{
    TempConfig env;
    QTemporaryDir tmp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString uid = QString::number(::geteuid());
    const QString login = QStringLiteral("/run/user/") + uid;
    const QString expectedFolder = platform::AppPaths::isPrivateFolder(login)
        ? login
        : tmp.path() + QStringLiteral("/kelto-line-") + uid;
    const QString open = env.root() + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString link = env.root() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(env.root(), link));

    // The first start holds the lock; the later ones, each in another kind of session, find it.
    qunsetenv("XDG_RUNTIME_DIR");
    platform::SingleInstance first;
    const struct {
        const char* name;
        std::optional<QString> runtime;
    } starts[] = {
        {"no XDG_RUNTIME_DIR", std::nullopt},
        {"XDG_RUNTIME_DIR empty", QString()},
        {"XDG_RUNTIME_DIR open to others", open},
        {"XDG_RUNTIME_DIR a link", link},
    };
    bool firstStart = true;
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        if (start.runtime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*start.runtime));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(platform::SingleInstance::defaultLockPath(), expectedFolder + QStringLiteral("/kelto-line.lock"));
        if (firstStart) {
            ASSERT_EQ(first.tryAcquire(), Outcome::Acquired);
            firstStart = false;
            continue;
        }
        platform::SingleInstance later;
        EXPECT_EQ(later.tryAcquire(), Outcome::AlreadyHeld);
    }
    if (expectedFolder != login) {
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(expectedFolder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
    qputenv("TMPDIR", oldTmp);
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
}
