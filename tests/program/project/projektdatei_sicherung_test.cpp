#include "common/recordingmessageboxes.h"
#include "fullfolder.h"
#include "otheruser.h"
#include "program/project/projekt_befehle.h"
#include "program/project/projektdatei_datei.h"
#include "testsupport.h"
#include "projektbeispiel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace project;

namespace {

ProjektSatz projekt(double durchfluss)
{
    return projektBeispiel(durchfluss);
}

QByteArray lies(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// A save on a full disk is refused with its message, and the project and its copy stay exactly
// as they were: nothing of the last or the previous save is lost.
TEST(ProjektSicherung, ASaveOnAFullDiskKeepsTheProjectAndItsCopyAndSaysSo)
{
    if (FullFolder::caseRunsInAChild())
        return;
    FullFolder folder;
    const QByteArray letzte = kodiereProjekt(projekt(20));
    const QByteArray vorige = kodiereProjekt(projekt(10));
    folder.put(QStringLiteral("P.tpj"), letzte);
    folder.put(QStringLiteral("P.bak"), vorige);
    folder.fill();

    texts::Texte texte;
    texte.SprachNr = 1;
    texte.Text_109[1] = QStringLiteral("Project NOT saved!!!");
    texte.Text_636[1] = QStringLiteral("Disk full");
    texte.Text_649[1] = QStringLiteral("Too large"); // not this one: the disk is full
    texts::System sys;
    sys.Projekt_File = folder.filePath(QStringLiteral("P.tpj"));
    sys.Projekt_Name = QStringLiteral("P");
    common::RecordingMessageBoxes boxes;

    EXPECT_FALSE(Projekt_Schreiben(sys, texte, boxes, sys.Projekt_File, projekt(30)));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The file is named, and the reason is the program's own words in the user's language.
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("Project NOT saved!!!\r\n") + sys.Projekt_File + QStringLiteral("\r\n")
                                         + QStringLiteral("Disk full"));
    EXPECT_EQ(boxes.shown[0].style, common::mb::Critical);
    EXPECT_EQ(lies(folder.filePath(QStringLiteral("P.tpj"))), letzte);
    EXPECT_EQ(lies(folder.filePath(QStringLiteral("P.bak"))), vorige);
    EXPECT_EQ(folder.entries(), QStringList({"P.bak", "P.tpj"}));

    // Saving as a new file on the full disk leaves nothing behind either.
    EXPECT_FALSE(speichereProjektDatei(folder.filePath(QStringLiteral("Q.tpj")), projekt(30)).ok);
    EXPECT_EQ(folder.entries(), QStringList({"P.bak", "P.tpj"}));

    // With room again the same save goes through and the copy holds the last save.
    folder.release();
    EXPECT_TRUE(Projekt_Schreiben(sys, texte, boxes, sys.Projekt_File, projekt(30)));
    EXPECT_EQ(lies(folder.filePath(QStringLiteral("P.tpj"))), kodiereProjekt(projekt(30)));
    EXPECT_EQ(lies(folder.filePath(QStringLiteral("P.bak"))), letzte);
}

TEST(ProjektSicherung, NoProjectFileIsItsOwnCopyAndNoTwoShareOne)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"/d/pumpe.tpj", "/d/pumpe.bak"},
        {"/d/pumpe.v2.tpj", "/d/pumpe.v2.bak"},
        {"/d/Pump 3.5 kW.tpj", "/d/Pump 3.5 kW.bak"},
        {"/d/pumpe", "/d/pumpe.tpj.bak"},
        {"/d/x.bak", "/d/x.bak.tpj.bak"},
        {"/d/x.bak.tpj", "/d/x.bak.bak"},
        {"/d/P.TPJ", "/d/P.TPJ.tpj.bak"},
        {"/d/.tpj", "/d/.tpj.tpj.bak"},
    };
    QStringList kopien;
    for (const auto& [datei, kopie] : faelle) {
        EXPECT_EQ(bakDatei(QString::fromUtf8(datei)), QString::fromUtf8(kopie)) << datei;
        EXPECT_NE(bakDatei(QString::fromUtf8(datei)), QString::fromUtf8(datei)) << datei;
        kopien << bakDatei(QString::fromUtf8(datei));
    }
    kopien.removeDuplicates();
    EXPECT_EQ(kopien.size(), qsizetype(std::size(faelle)));
}

// Each save keeps the one before it as the copy, also for names at the file system's limit and
// for a file whose own name ends in ".bak".
TEST(ProjektSicherung, ThreeSavesInARowEachKeepThePreviousOne)
{
    QTemporaryDir dir;
    const QString langerName = QString(246, QLatin1Char('L')) + QStringLiteral(".tpj"); // 250 bytes
    for (const QString& name : {langerName, QStringLiteral("x.bak"), QStringLiteral("x.bak.tpj")}) {
        const QString datei = dir.filePath(name);
        for (int runde = 1; runde <= 3; ++runde) {
            ASSERT_TRUE(speichereProjektDatei(datei, projekt(runde)).ok) << name.size() << " round " << runde;
            EXPECT_EQ(lies(datei), kodiereProjekt(projekt(runde)));
            if (runde > 1) {
                EXPECT_EQ(lies(bakDatei(datei)), kodiereProjekt(projekt(runde - 1))) << name.size();
            }
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QString(246, QLatin1Char('L')) + QStringLiteral(".bak"), langerName, "x.bak", "x.bak.bak",
                           "x.bak.tpj", "x.bak.tpj.bak"}));
}

// A project file the user may not write (made read-only, or a colleague's) in a folder the user
// may write is not replaced: the save says so with the system's reason, and the project and its
// copy stay as they were.
TEST(ProjektSicherung, AReadOnlyProjectIsNotReplaced)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("P.tpj"));
    const QByteArray letzte = kodiereProjekt(projekt(20));
    const QByteArray vorige = kodiereProjekt(projekt(10));
    for (const auto& [name, bytes] : {std::pair{"P.tpj", letzte}, std::pair{"P.bak", vorige}}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ASSERT_TRUE(OtherUser::own(datei, 0444));
    ASSERT_TRUE(OtherUser::own(dir.filePath(QStringLiteral("P.bak")), 0644));
    ASSERT_TRUE(OtherUser::own(dir.path(), 0755));

    texts::Texte texte;
    texte.SprachNr = 1;
    texte.Text_109[1] = QStringLiteral("Project NOT saved!!!");
    texts::System sys;
    sys.Projekt_File = datei;
    sys.Projekt_Name = QStringLiteral("P");
    common::RecordingMessageBoxes boxes;
    {
        const OtherUser user;
        ASSERT_TRUE(user.ok());
        EXPECT_FALSE(Projekt_Schreiben(sys, texte, boxes, datei, projekt(30)));
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    // No text of the program's own for the reason in this table: the system's text stands in.
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("Project NOT saved!!!\r\n") + datei + QStringLiteral("\r\n")
                                         + QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(boxes.shown[0].style, common::mb::Critical);
    EXPECT_EQ(lies(datei), letzte);
    EXPECT_EQ(lies(dir.filePath(QStringLiteral("P.bak"))), vorige);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"P.bak", "P.tpj"}));
}

// The copy of a private project is as private as the project: the first ".bak" of a 0600 project
// is 0600, and an older copy that was readable by others becomes so too.
TEST(ProjektSicherung, TheCopyTakesItsProjectsMode)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("P.tpj"));
    const QString kopie = dir.filePath(QStringLiteral("P.bak"));
    const mode_t umaskBefore = ::umask(022);
    const auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777u;
    };
    ASSERT_TRUE(speichereProjektDatei(datei, projekt(10)).ok);
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0600), 0);
    ASSERT_TRUE(speichereProjektDatei(datei, projekt(20)).ok);
    EXPECT_EQ(mode(datei), 0600u);
    EXPECT_EQ(mode(kopie), 0600u);

    ASSERT_EQ(::chmod(QFile::encodeName(kopie).constData(), 0644), 0);
    ASSERT_TRUE(speichereProjektDatei(datei, projekt(30)).ok);
    EXPECT_EQ(mode(kopie), 0600u);
    EXPECT_EQ(lies(kopie), kodiereProjekt(projekt(20)));
    ::umask(umaskBefore);
}

// In a shared folder (mode 1777) another user plants "Q.bak" as a link to a file of the saver's.
// The save does not write the old project through it: the copy is a name of its own, replaced as
// an entry, and as the planted entry may not be replaced the user is told so, naming the copy and
// why, and the project is saved all the same. A link of the user's own under the copy's name is
// replaced by the copy; the file it named stays as it was.
TEST(ProjektSicherung, ACopyIsNeverWrittenThroughALinkAndItsFailureDoesNotStopTheSave)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString team = dir.filePath(QStringLiteral("team"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(team));
    const QString wichtig = QDir(home).filePath(QStringLiteral("important.txt"));
    {
        QFile f(wichtig);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the saver's important text");
    }
    const QString datei = QDir(team).filePath(QStringLiteral("Q.tpj"));
    const QString kopie = QDir(team).filePath(QStringLiteral("Q.bak"));
    ASSERT_TRUE(speichereProjektDatei(datei, projekt(10)).ok);

    // Without a second user: the user's own link under the copy's name.
    ASSERT_TRUE(QFile::link(wichtig, kopie));
    ASSERT_TRUE(speichereProjektDatei(datei, projekt(20)).ok);
    EXPECT_EQ(lies(wichtig), QByteArray("the saver's important text"));
    EXPECT_FALSE(QFileInfo(kopie).isSymLink());
    EXPECT_EQ(lies(kopie), kodiereProjekt(projekt(10)));

    if (!OtherUser::canSwitch())
        GTEST_SKIP() << "needs root, for a link planted by a second user";
    // The shared folder belongs to a third user (daemon); the link is root's, the saver is nobody.
    ASSERT_EQ(::chown(QFile::encodeName(team).constData(), 1, 1), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(team).constData(), 01777), 0);
    ASSERT_TRUE(OtherUser::own(home, 0700));
    ASSERT_TRUE(OtherUser::own(wichtig, 0600));
    ASSERT_TRUE(OtherUser::own(datei, 0644));
    ASSERT_TRUE(QFile::remove(kopie));
    ASSERT_TRUE(QFile::link(wichtig, kopie)); // planted

    texts::Texte texte;
    texte.SprachNr = 1;
    texte.Text_630[1] = QStringLiteral("The backup copy %1 cannot be made (%2). The project was saved.");
    texte.Text_634[1] = QStringLiteral("Operation not permitted");
    texts::System sys;
    common::RecordingMessageBoxes boxes;
    {
        const OtherUser saver;
        ASSERT_TRUE(saver.ok());
        EXPECT_TRUE(Projekt_Schreiben(sys, texte, boxes, datei, projekt(30)));
    }
    EXPECT_EQ(lies(wichtig), QByteArray("the saver's important text"));
    EXPECT_EQ(lies(datei), kodiereProjekt(projekt(30)));
    EXPECT_TRUE(QFileInfo(kopie).isSymLink());
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The kernel refuses the rename over another user's entry in a sticky folder with EPERM.
    EXPECT_EQ(boxes.shown[0].prompt,
              QStringLiteral("The backup copy ") + kopie + QStringLiteral(" cannot be made (Operation not permitted). The project was saved."));
    EXPECT_EQ(boxes.shown[0].style, common::mb::Exclamation);
    EXPECT_EQ(sys.Projekt_File, datei);

    // The project's own name planted as a link: not followed, and the message names the link.
    const QString gepflanzt = QDir(team).filePath(QStringLiteral("R.tpj"));
    ASSERT_TRUE(QFile::link(wichtig, gepflanzt));
    texte.Text_109[1] = QStringLiteral("Project NOT saved!!!");
    texte.Text_631[1] = QStringLiteral("The link %1 is not followed");
    boxes.clear();
    {
        const OtherUser saver;
        ASSERT_TRUE(saver.ok());
        EXPECT_FALSE(Projekt_Schreiben(sys, texte, boxes, gepflanzt, projekt(40)));
    }
    EXPECT_EQ(lies(wichtig), QByteArray("the saver's important text"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("Project NOT saved!!!\r\n") + gepflanzt + QStringLiteral("\r\nThe link ")
                                         + gepflanzt + QStringLiteral(" is not followed"));
    EXPECT_EQ(sys.Projekt_File, datei);
}

// A project that loads, with a tail after its record larger than memory would hold for a copy
// (1.2 GB, a sparse file: its holes take no room), is saved: its ".bak" copy is made without
// reading the file whole, as large as the old file and as sparse. Under a write limit of the
// user (ulimit -f) the copy cannot be made: the project is saved all the same and the user is
// told why the copy is missing.
TEST(ProjektSicherung, AProjectWithAHugeTailIsSavedAndItsCopyIsMadeOrItsFailureSaid)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const qint64 tail = qint64(1200) << 20;
    const QByteArray alt = kodiereProjekt(projekt(20));
    for (const bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "under a write limit" : "no limit");
        const QString pfad = dir.filePath(limit ? QStringLiteral("Begrenzt.tpj") : QStringLiteral("Gross.tpj"));
        {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(alt), alt.size());
            ASSERT_TRUE(f.resize(alt.size() + tail));
        }
        ASSERT_EQ(ladeProjektDatei(pfad).status, LadeStatus::Geladen);

        texts::Texte texte;
        texte.SprachNr = 1;
        texte.Text_109[1] = QStringLiteral("Project NOT saved!!!");
        texte.Text_630[1] = QStringLiteral("No copy %1 (%2)");
        texte.Text_649[1] = QStringLiteral("Too large");
        texts::System sys;
        common::RecordingMessageBoxes boxes;
        struct rlimit vorher {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN); // as the program does
        if (limit) {
            struct rlimit eng = vorher;
            eng.rlim_cur = 1 << 20;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
        }
        const bool gespeichert = Projekt_Schreiben(sys, texte, boxes, pfad, projekt(30));
        ::setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signal);

        EXPECT_TRUE(gespeichert);
        EXPECT_EQ(lies(pfad), kodiereProjekt(projekt(30)));
        const QString bak = bakDatei(pfad);
        if (!limit) {
            EXPECT_TRUE(boxes.shown.empty());
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(bak).constData(), &st), 0);
            EXPECT_EQ(st.st_size, alt.size() + tail);
            EXPECT_LT(qint64(st.st_blocks) * 512, qint64(64) << 20) << "the copy's holes were filled";
            QFile f(bak);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(alt.size()), alt);
            ASSERT_TRUE(f.seek(alt.size() + tail - 4096));
            EXPECT_EQ(f.read(4096), QByteArray(4096, '\0'));
            EXPECT_EQ(ladeProjektDatei(bak).status, LadeStatus::Geladen);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt,
                      QStringLiteral("No copy %1 (Too large)").arg(bak));
            EXPECT_EQ(boxes.shown[0].style, common::mb::Exclamation);
            EXPECT_FALSE(QFileInfo::exists(bak));
        }
        QFile::remove(bak);
        QFile::remove(pfad);
    }
    // Nothing but what the test removed was left in the folder (no temporary file of a copy).
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
