/*
 * Tests clsSysFiles: FileInUse reports a document as in use when an office lock file named after
 * it sits beside it or another open file description holds a write lock on it, answers at once for
 * a named pipe, and raises common::Error for paths it cannot open. DisplayName and TypeName give
 * names for existing paths and empty strings for missing ones. Each test starts from the fixture's
 * fresh temporary folder and small document.
 */
#include "common/error.h"
#include "platform/sysfiles.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::clsSysFiles;

namespace {

class SysFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = QDir(dir.path()).filePath(QStringLiteral("Bericht 7.docx"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // f is closed when it leaves scope, so every test starts with a document that nothing
        // holds open; ClosedFileIsFree relies on this.
        f.write("PK");
    }

    QTemporaryDir dir;
    QString file;
    clsSysFiles files;
};

} // namespace

TEST_F(SysFilesTest, ClosedFileIsFree)
{
    EXPECT_FALSE(files.FileInUse(file));
}

TEST_F(SysFilesTest, OfficeLockFileBesideTheDocumentMeansInUse)
{
    // The lock's name is the document's full name between ".~lock." and "#", in the same folder;
    // an empty lock file is enough.
    QFile lock(QDir(dir.path()).filePath(QStringLiteral(".~lock.Bericht 7.docx#")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_TRUE(files.FileInUse(file));
    // Only the lock of this file counts.
    ASSERT_TRUE(QFile::rename(lock.fileName(), QDir(dir.path()).filePath(QStringLiteral(".~lock.Anderes.docx#"))));
    EXPECT_FALSE(files.FileInUse(file));
}

TEST_F(SysFilesTest, LockHeldThroughAnotherDescriptorMeansInUse)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // With l_start and l_len left at zero the lock covers the whole file; an open-file-description
    // lock conflicts with other descriptions even in this process, so FileInUse, which opens the
    // file itself, sees it.
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    EXPECT_TRUE(files.FileInUse(file));
    ::close(fd);
    // Closing the only descriptor of that description releases its lock.
    EXPECT_FALSE(files.FileInUse(file));
}

// A pipe under the document's name (no writer at its other end) is answered at once: the
// question runs in a child process, which fails the test if it is still waiting after 10 s.
TEST_F(SysFilesTest, APipeUnderTheDocumentsNameIsAnsweredWithoutWaiting)
{
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit so no test result or exit handler runs a second time; any
    // exception is swallowed because only whether the call returns matters.
    if (child == 0) {
        try {
            (void)files.FileInUse(file);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    pid_t done = 0;
    // 1000 polls of 10 ms each give the 10 s limit.
    for (int i = 0; i < 1000 && done == 0; ++i) {
        done = ::waitpid(child, &status, WNOHANG);
        if (done == 0)
            ::usleep(10000);
    }
    // A child still waiting is killed and reaped so it leaves no zombie behind.
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_NE(done, 0) << "FileInUse still waits on the pipe after 10 s";
}

TEST_F(SysFilesTest, FilesThatCannotBeOpenedRaiseTheSystemError)
{
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("fehlt.docx"));
    struct Fall {
        QString path;
        long number;
    };
    const Fall faelle[] = {{missing, 10002}, {QString(), 10002}, {dir.path(), 10021}};
    for (const Fall& f : faelle) {
        try {
            files.FileInUse(f.path);
            ADD_FAILURE() << "no error for " << f.path.toStdString();
        } catch (const common::Error& e) {
            EXPECT_EQ(e.number(), f.number);
            EXPECT_EQ(e.source(), QStringLiteral("clsFiles:FileInUse"));
            EXPECT_EQ(e.description(), clsSysFiles::GetApiErrorText(static_cast<int>(f.number - 10000)));
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
}

TEST_F(SysFilesTest, NamesOfKnownAndUnknownPaths)
{
    QFile png(QDir(dir.path()).filePath(QStringLiteral("logo.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    png.close();

    EXPECT_EQ(files.DisplayName(png.fileName()), QStringLiteral("logo.png"));
    EXPECT_FALSE(files.TypeName(png.fileName()).isEmpty());
    EXPECT_NE(files.TypeName(png.fileName()), files.TypeName(file));

    // A missing path gives empty names rather than the error FileInUse raises.
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("fehlt.png"));
    EXPECT_EQ(files.DisplayName(missing), QString());
    EXPECT_EQ(files.TypeName(missing), QString());
}
