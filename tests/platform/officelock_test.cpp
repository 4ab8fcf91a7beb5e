// Office lock files beside a document: who holds it, as the lock says, and when a lock is stale.
#include "platform/officelock.h"
#include "platform/sysfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using platform::officeLockOf;

namespace {

struct OfficeLockTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        doc = QDir(dir.path()).filePath(QStringLiteral("Pumpe 3.docx"));
        QFile f(doc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
    }
    QString write(const QString& name, const QByteArray& content)
    {
        const QString p = QDir(dir.path()).filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return p;
    }
    QTemporaryDir dir;
    QString doc;
};

} // namespace

TEST_F(OfficeLockTest, LockLineNamesTheHolder)
{
    EXPECT_FALSE(officeLockOf(doc).has_value());
    struct Fall {
        QByteArray line;
        QString user, host, time;
    };
    // Lines as LibreOffice writes them: office user, system user, host, time, profile; the
    // office user's name wins, the system user stands in for an empty one; "\" escapes.
    const Fall faelle[] = {
        {",anna,werk-7,11.12.2026 22:50,file:///home/anna/.config/libreoffice/4;", "anna", "werk-7", "11.12.2026 22:50"},
        {"Anna Berg,anna,werk-7,01.02.2026 08:05,file:///x;\n", "Anna Berg", "werk-7", "01.02.2026 08:05"},
        {"Berg\\, Anna,anna,werk-7,01.02.2026 08:05,file:///x;", "Berg, Anna", "werk-7", "01.02.2026 08:05"},
        {"", "", "", ""},
        {"garbage", "garbage", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.line.toStdString());
        const QString lock = write(QStringLiteral(".~lock.Pumpe 3.docx#"), f.line);
        const auto l = officeLockOf(doc);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->lockFile, lock);
        EXPECT_EQ(l->user, f.user);
        EXPECT_EQ(l->host, f.host);
        EXPECT_EQ(l->time, f.time);
        EXPECT_FALSE(l->stale); // another host, or none named: nothing proves it
    }
    // The lock of another document does not count; other office programs' locks count, holder unknown.
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral(".~lock.Pumpe 3.docx#")));
    write(QStringLiteral(".~lock.Anderes.docx#"), ",x,y,z,w;");
    EXPECT_FALSE(officeLockOf(doc).has_value());
    EXPECT_FALSE(platform::clsSysFiles().FileInUse(doc));
    for (const QString& other : {QStringLiteral("~$Pumpe 3.docx"), QStringLiteral("~$mpe 3.docx")}) {
        SCOPED_TRACE(other.toStdString());
        const QString lock = write(other, "\x04" "anna");
        const auto l = officeLockOf(doc);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->lockFile, lock);
        EXPECT_TRUE(l->user.isEmpty());
        EXPECT_FALSE(l->stale);
        EXPECT_TRUE(platform::clsSysFiles().FileInUse(doc));
        QFile::remove(lock);
    }
}

TEST_F(OfficeLockTest, LockOfThisHostIsHeldWhileAProcessOfItsUserHasTheDocumentOpen)
{
    // A lock naming this host and this user, as an office of this user writes it.
    const QString lock = QDir(dir.path()).filePath(QStringLiteral(".~lock.Pumpe 3.docx#"));
    QProcess writer;
    writer.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("printf ',%s,%s,11.12.2026 22:50,file:///x;' \"$(id -un)\" \"$(hostname)\" > \"$0\""), lock});
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitCode(), 0);
    ASSERT_EQ(officeLockOf(doc)->host, QSysInfo::machineHostName());

    // An office program that runs but does not have the document (a copy of sleep named
    // soffice.bin stands in) does not make the lock held: nothing has the document open.
    const QString fake = QDir(dir.path()).filePath(QStringLiteral("soffice.bin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), fake));
    QFile::setPermissions(fake, QFile::permissions(fake) | QFile::ExeOwner);
    QProcess office;
    office.start(fake, {QStringLiteral("30")});
    ASSERT_TRUE(office.waitForStarted());
    // Nor do processes of the user whose descriptors nobody but root may look at: one that has
    // ended and is not reaped (its parent never waits), and one that keeps others out of its
    // memory and descriptors, as key agents do.
    QProcess zombie;
    zombie.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("/bin/true & echo started; exec sleep 30")});
    ASSERT_TRUE(zombie.waitForReadyRead(10000));
    QProcess agent;
    agent.start(QStringLiteral("python3"),
        {QStringLiteral("-c"), QStringLiteral("import ctypes, time; ctypes.CDLL(None).prctl(4, 0, 0, 0, 0); print('closed', flush=True); time.sleep(30)")});
    ASSERT_TRUE(agent.waitForReadyRead(10000));
    QThread::msleep(200);
    EXPECT_TRUE(officeLockOf(doc)->stale);

    // A process of the lock's user that keeps the document open, as the office process does,
    // holds it; once it has ended, the lock is stale again.
    QProcess holder;
    holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; echo open; exec sleep 30"), doc});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_FALSE(officeLockOf(doc)->stale);
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(officeLockOf(doc)->stale);

    office.kill();
    office.waitForFinished();
    zombie.kill();
    zombie.waitForFinished();
    agent.kill();
    agent.waitForFinished();
}
