/*
 * Saves and loads project files in a temporary folder, first at the file level through
 * speichereProjektDatei and ladeProjektDatei, then through the commands Projekt_Lesen and
 * Projekt_Schreiben. The file-level tests check the .bak copy, writes that fail, records with a
 * long tail, and missing, unreadable and foreign files. The command tests read back the messages
 * that a RecordingMessageBoxes collected and the project file and name held in texts::System,
 * which the commands change only on success. The fixture gives each test a fresh folder, German
 * texts, empty message boxes and a default System. Smaller tests cover dialog answers, names
 * derived from paths and the round trip of engine values through the record.
 */
#include "common/recordingmessageboxes.h"
#include "program/project/projekt_befehle.h"
#include "program/project/projektdatei_datei.h"
#include "program/project/projektdatei_zustand.h"
#include "program/texts/textcatalogue.h"
#include "testsupport.h"
#include "projektbeispiel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace project;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty expectation.
QByteArray lies(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from the helper. The calling test goes on, with the
// failure already recorded.
void schreib(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

ProjektSatz projekt(double durchfluss)
{
    return projektBeispiel(durchfluss);
}

// German messages of the project file, as the text store holds them.
texts::Texte deutscheTexte()
{
    // Only slot 0 of each message is filled, and SprachNr 0 selects it. The expected messages in
    // the tests below are built from exactly these strings.
    texts::Texte t;
    t.SprachNr = 0;
    t.Text_101[0] = QStringLiteral("Projektfile defekt!!!");
    t.Text_102[0] = QStringLiteral("Projekt nicht geladen!!!");
    t.Text_103[0] = QStringLiteral("Alte Projektfile-Struktur");
    t.Text_104[0] = QStringLiteral("Alle Daten prüfen!!!");
    t.Text_105[0] = QStringLiteral("Alte Projektfile-Version!!! V-");
    t.Text_106[0] = QStringLiteral("Fehler beim Öffnen der Datei!");
    t.Text_109[0] = QStringLiteral("Projekt NICHT gespeichert!!!");
    t.Text_111[0] = QStringLiteral("Fehler beim Laden der Projektdaten!");
    t.Text_650[0] = QStringLiteral("Keine reguläre Datei (ein Ordner, eine Pipe oder ein Gerät)");
    t.Text_613[0] = QStringLiteral("Keine Projektdatei der Version 1 oder 2");
    t.Text_614[0] = QStringLiteral("Die Datei endet, bevor die Projektdaten vollständig sind");
    return t;
}

// Each test gets its own temporary folder, removed when the fixture is destroyed. boxes records
// each message instead of showing it.
class ProjektDateiTest : public ::testing::Test {
protected:
    // Joins a file name onto the temporary folder.
    QString pfad(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    texts::Texte texte = deutscheTexte();
    common::RecordingMessageBoxes boxes;
    texts::System sys;
};

} // namespace

TEST_F(ProjektDateiTest, SavingOverAProjectKeepsThePreviousFileAsBak)
{
    // The name has two dots, and the backup replaces only the last suffix: pumpe.v2.tpj becomes
    // pumpe.v2.bak.
    const QString datei = pfad(QStringLiteral("pumpe.v2.tpj"));
    // The older file is longer than the new record: the new file ends with the record.
    const QByteArray alt = kodiereProjekt(projekt(10)) + QByteArray(500, 'x');
    schreib(datei, alt);
    schreib(pfad(QStringLiteral("pumpe.v2.bak")), "older backup");

    // After the save, the file holds exactly the new record, so the 500-byte tail is gone. The
    // older .bak is replaced by the previous project file.
    ASSERT_TRUE(speichereProjektDatei(datei, projekt(20)).ok);
    EXPECT_EQ(lies(datei), kodiereProjekt(projekt(20)));
    EXPECT_EQ(lies(pfad(QStringLiteral("pumpe.v2.bak"))), alt);

    const Ladeergebnis r = ladeProjektDatei(datei);
    ASSERT_EQ(r.status, LadeStatus::Geladen);
    EXPECT_EQ(r.dekodiert.satz, projekt(20));
}

TEST_F(ProjektDateiTest, AFailedWriteLeavesTheFileAndItsBackupAlone)
{
    const QString datei = pfad(QStringLiteral("anlage.tpj"));
    const QByteArray alt = kodiereProjekt(projekt(10));
    schreib(datei, alt);

    // A text that does not fit the format: nothing is touched, no backup is made.
    ProjektSatz zuLang = projekt(20);
    // A 70000-character text is rejected before any file is touched. Both the project file and the
    // absence of a .bak are checked.
    zuLang.Optionen[2].Zusatz = QString(70000, QLatin1Char('z'));
    EXPECT_FALSE(speichereProjektDatei(datei, zuLang).ok);
    EXPECT_EQ(lies(datei), alt);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("anlage.bak"))));

    // The backup cannot be written (a folder has its name): the project is saved all the same,
    // and the result names the copy and why.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("anlage.bak")));
    // With a folder blocking the backup's name, the save still succeeds. It reports the backup
    // path in bak and the failure kind NotAFile in bakGrund.
    const Speicherergebnis ohneKopie = speichereProjektDatei(datei, projekt(20));
    EXPECT_TRUE(ohneKopie.ok);
    EXPECT_EQ(ohneKopie.bak, pfad(QStringLiteral("anlage.bak")));
    EXPECT_EQ(ohneKopie.bakGrund.kind, common::FileFailure::Kind::NotAFile);
    EXPECT_EQ(lies(datei), kodiereProjekt(projekt(20)));
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("anlage.bak"))).isDir());

    // A target that is a folder, and a target in a folder that does not exist.
    EXPECT_FALSE(speichereProjektDatei(pfad(QStringLiteral("anlage.bak")), projekt(20)).ok);
    // The save creates no missing folders and does not write over a directory.
    EXPECT_FALSE(speichereProjektDatei(pfad(QStringLiteral("fehlt/x.tpj")), projekt(20)).ok);
}

// A device that counts the bytes its reader asked for.
class ZaehlendesGeraet : public QIODevice {
public:
    // Both this device and, at the call below, the inner file are unbuffered. Every read of the
    // decoder therefore passes straight to readData with no read-ahead.
    explicit ZaehlendesGeraet(QIODevice& innen) : m_innen(innen) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    // Sum of the bytes the inner device returned. Errors (-1) and end of data (0) add nothing.
    qint64 gelesen = 0;

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = m_innen.read(data, max);
        if (n > 0)
            gelesen += n;
        return n;
    }
    // Writes are refused with -1, since the device is opened read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // A reference only: the inner device must outlive this one.
    QIODevice& m_innen;
};

TEST_F(ProjektDateiTest, ARecordWithAHugeTailLoadsReadingOnlyTheRecord)
{
    // A valid record followed by a 50 MB tail (sparse on disk): larger than any record can be.
    ProjektSatz s = projekt(75);
    // The 3000-character text makes the record longer than the sample's default.
    s.Optionen[4].Zusatz = QString(3000, QLatin1Char('t'));
    const QByteArray record = kodiereProjekt(s);
    const QString datei = pfad(QStringLiteral("mit_rest.tpj"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(record), record.size());
        // Growing the file adds 50,000,000 bytes after the record without writing them.
        ASSERT_TRUE(f.resize(record.size() + 50LL * 1000 * 1000));
    }
    // Checks that the resize took effect and the file is over 16 MiB.
    ASSERT_GT(QFileInfo(datei).size(), 16LL * 1024 * 1024);

    const Ladeergebnis r = ladeProjektDatei(datei);
    ASSERT_EQ(r.status, LadeStatus::Geladen) << r.grund.reason.toStdString();
    EXPECT_EQ(r.dekodiert.satz, s);

    // The reader asks for the record's bytes and not one byte of the tail.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    ZaehlendesGeraet zaehler(f);
    // angenommen() reports whether the decoder accepted the record.
    EXPECT_TRUE(dekodiereProjekt(zaehler).angenommen());
    // The count equals the record's size, so decoding stopped at the record's last byte.
    EXPECT_EQ(zaehler.gelesen, record.size());

    // A record cut short is still refused as damaged.
    QByteArray kaputt = record;
    // One byte short of the record: the load must refuse it, not read past into missing data.
    kaputt.truncate(record.size() - 1);
    schreib(pfad(QStringLiteral("kaputt.tpj")), kaputt);
    EXPECT_EQ(ladeProjektDatei(pfad(QStringLiteral("kaputt.tpj"))).status, LadeStatus::Abgelehnt);
}

TEST_F(ProjektDateiTest, LoadingTellsMissingUnreadableAndForeignFilesApart)
{
    // A missing file and an empty path are both NichtGefunden. A directory is NichtLesbar, and a
    // text file that is no record is Abgelehnt.
    EXPECT_EQ(ladeProjektDatei(pfad(QStringLiteral("fehlt.tpj"))).status, LadeStatus::NichtGefunden);
    EXPECT_EQ(ladeProjektDatei(QString()).status, LadeStatus::NichtGefunden);
    EXPECT_EQ(ladeProjektDatei(dir.path()).status, LadeStatus::NichtLesbar);
    schreib(pfad(QStringLiteral("notiz.tpj")), "Einkaufsliste: Hydraulikoel");
    EXPECT_EQ(ladeProjektDatei(pfad(QStringLiteral("notiz.tpj"))).status, LadeStatus::Abgelehnt);
}

// A project file the user may not read: the program's words in Russian, the file, then the
// system's reason. Run as a user who is not root (a forked child drops to nobody when the tests
// run as root), so the permission is really refused.
TEST_F(ProjektDateiTest, AFileTheUserMayNotReadSaysWhichAndWhyInTheUsersLanguage)
{
    const QString datei = pfad(QStringLiteral("geheim.tpj"));
    schreib(datei, kodiereProjekt(projekt(40)));
    // The folder is made 0755 so another user can reach the file, and the file 0 so that only root
    // could read it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0), 0);
    texts::Texte russisch;
    // All languages are filled, and SprachNr 4 selects slot 4, the Russian texts, for every
    // message.
    texts::Init_MeldungsTexte(russisch);
    russisch.SprachNr = 4;
    // The expected message is Text_111, CRLF, the path, CRLF, and the system's reason as Text_633.
    const QString erwartet = russisch.Text_111[4] + QStringLiteral("\r\n") + datei + QStringLiteral("\r\n")
                             + russisch.Text_633[4]; // "no permission", in Russian
    // Guards against empty texts, so a message without words could not match by chance.
    ASSERT_FALSE(russisch.Text_111[4].isEmpty());
    ASSERT_FALSE(russisch.Text_633[4].isEmpty());

    // Uses its own boxes and System, so the forked child checks state it built itself. It returns
    // true only when the load fails with exactly one Critical message equal to erwartet.
    const auto lesen = [&] {
        common::RecordingMessageBoxes gesehen;
        texts::System s;
        const bool geladen = Projekt_Lesen(s, russisch, gesehen, datei).has_value();
        return !geladen && gesehen.shown.size() == 1 && gesehen.shown[0].prompt == erwartet
               && gesehen.shown[0].style == common::mb::Critical;
    };
    // A user who is not root is refused by the permissions, so the check runs in this process.
    if (::geteuid() != 0) {
        EXPECT_TRUE(lesen());
        return;
    }
    // Root ignores file permissions, so the check runs in a child that drops to user and group
    // 65534.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The group is dropped first, because after setuid the process may no longer change its
        // group. _exit skips atexit handlers, and the result leaves the child only as its exit
        // status.
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && lesen();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    // A crash, or any exit status other than 0, fails the test.
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the message differs from " << erwartet.toStdString();
}

TEST_F(ProjektDateiTest, ReadingAProjectShowsTheVersionHintsAndSetsNameAndFile)
{
    // Bytes 0 and 2 of the record hold version and revision, per the comments below. The sample
    // record is rewritten as version 1, revision 7.
    QByteArray v1 = kodiereProjekt(projekt(33));
    v1[0] = 1;  // version 1
    v1[2] = 7;  // revision 7
    const QString datei = pfad(QStringLiteral("kunde.alt.tpj"));
    schreib(datei, v1);

    const auto satz = Projekt_Lesen(sys, texte, boxes, datei);
    ASSERT_TRUE(satz.has_value());
    EXPECT_EQ(satz->Durchfluss, 33);
    EXPECT_EQ(sys.Projekt_File, datei);
    // The name drops the folder and only the last suffix: kunde.alt.tpj becomes kunde.alt.
    EXPECT_EQ(sys.Projekt_Name, QStringLiteral("kunde.alt"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    // The first box joins Text_103 with the version "1", CRLF and Text_104. The second joins
    // Text_105 with the revision "7" and a trailing CRLF.
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("Alte Projektfile-Struktur1\r\nAlle Daten prüfen!!!"));
    EXPECT_EQ(boxes.shown[0].style, common::mb::Information);
    EXPECT_EQ(boxes.shown[1].prompt, QStringLiteral("Alte Projektfile-Version!!! V-7\r\n"));
}

TEST_F(ProjektDateiTest, RefusedFilesLeaveTheProjectAsItWas)
{
    // The project file and name are preset, so any change a refused read made would show.
    sys.Projekt_File = QStringLiteral("/daten/alt.tpj");
    sys.Projekt_Name = QStringLiteral("alt");
    const texts::System vorher = sys;

    QByteArray v3 = kodiereProjekt(projekt(1));
    // Version 3 is neither 1 nor 2, so the file is refused as damaged.
    v3[0] = 3;
    schreib(pfad(QStringLiteral("neu.tpj")), v3);
    // The first 200 bytes of a record are not enough for the project data, which makes the file
    // truncated.
    schreib(pfad(QStringLiteral("halb.tpj")), kodiereProjekt(projekt(1)).left(200));

    struct Fall {
        QString datei;
        QString meldung;
    };
    // Damaged files show Text_101, the path, the reason and Text_102. A missing file shows
    // Text_106 and the path, joined by a lone CR. Anything that is not a regular file shows
    // Text_111, the path and Text_650.
    const Fall faelle[] = {
        // A damaged file: which file and why.
        {pfad(QStringLiteral("neu.tpj")), QStringLiteral("Projektfile defekt!!!\r\n") + pfad(QStringLiteral("neu.tpj"))
                                              + QStringLiteral("\r\nKeine Projektdatei der Version 1 oder 2\r\nProjekt nicht geladen!!!")},
        {pfad(QStringLiteral("halb.tpj")), QStringLiteral("Projektfile defekt!!!\r\n") + pfad(QStringLiteral("halb.tpj"))
                                               + QStringLiteral("\r\nDie Datei endet, bevor die Projektdaten vollständig sind\r\n"
                                                                "Projekt nicht geladen!!!")},
        {pfad(QStringLiteral("weg.tpj")), QStringLiteral("Fehler beim Öffnen der Datei!\r") + pfad(QStringLiteral("weg.tpj"))},
        {dir.path(), QStringLiteral("Fehler beim Laden der Projektdaten!\r\n") + dir.path()
                         + QStringLiteral("\r\nKeine reguläre Datei (ein Ordner, eine Pipe oder ein Gerät)")},
        // A pipe under a project's name is refused at once, not waited on (the guard below).
        {pfad(QStringLiteral("pipe.tpj")), QStringLiteral("Fehler beim Laden der Projektdaten!\r\n") + pfad(QStringLiteral("pipe.tpj"))
                                               + QStringLiteral("\r\nKeine reguläre Datei (ein Ordner, eine Pipe oder ein Gerät)")},
    };
    // The FIFO is created after the cases are built. Opening a FIFO for reading blocks until a
    // writer opens it, which is why each read runs asynchronously.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad(QStringLiteral("pipe.tpj"))).constData(), 0600), 0);
    for (const Fall& f : faelle) {
        boxes.clear();
        // The lambda captures f, sys and boxes by reference and runs on its own thread.
        auto lesen = std::async(std::launch::async, [&] { return Projekt_Lesen(sys, texte, boxes, f.datei).has_value(); });
        if (lesen.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Free a reader that waits for a writer of the pipe, so that the test ends.
            const int fd = ::open(QFile::encodeName(f.datei).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            FAIL() << "reading " << f.datei.toStdString() << " waited";
        }
        EXPECT_FALSE(lesen.get()) << f.datei.toStdString();
        // Each refused file shows exactly one Critical message.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, f.meldung);
        EXPECT_EQ(boxes.shown[0].style, common::mb::Critical);
        EXPECT_EQ(sys.Projekt_File, vorher.Projekt_File);
        EXPECT_EQ(sys.Projekt_Name, vorher.Projekt_Name);
    }
    // A refused read leaves the file's bytes untouched.
    EXPECT_EQ(lies(pfad(QStringLiteral("neu.tpj"))), v3);
}

TEST_F(ProjektDateiTest, WritingCommitsNameAndFileOnlyOnSuccess)
{
    sys.Projekt_File = QStringLiteral("/daten/alt.tpj");
    sys.Projekt_Name = QStringLiteral("alt");

    // A target in a missing folder fails with one message: Text_109, the path, and
    // strerror(ENOENT) in the local encoding.
    EXPECT_FALSE(Projekt_Schreiben(sys, texte, boxes, pfad(QStringLiteral("fehlt/neu.tpj")), projekt(5)));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // A missing folder: the message names the system's reason.
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("Projekt NICHT gespeichert!!!\r\n") + pfad(QStringLiteral("fehlt/neu.tpj"))
                                         + QStringLiteral("\r\n") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    // On failure the project file and name keep their preset values.
    EXPECT_EQ(boxes.shown[0].style, common::mb::Critical);
    EXPECT_EQ(sys.Projekt_File, QStringLiteral("/daten/alt.tpj"));
    EXPECT_EQ(sys.Projekt_Name, QStringLiteral("alt"));

    boxes.clear();
    const QString datei = pfad(QStringLiteral("neu.tpj"));
    // On success no message is shown, and the file and its name, "neu", are taken into sys.
    EXPECT_TRUE(Projekt_Schreiben(sys, texte, boxes, datei, projekt(5)));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(sys.Projekt_File, datei);
    EXPECT_EQ(sys.Projekt_Name, QStringLiteral("neu"));
    EXPECT_EQ(Projekt_Lesen(sys, texte, boxes, datei), projekt(5));
}

TEST_F(ProjektDateiTest, SaveTargetAndDataFolder)
{
    // Untitled: Save must ask.
    sys.Projekt_File = pfad(QStringLiteral("irgendwo.tpj"));
    // Without a project name, the save target is empty even though a file is set.
    EXPECT_EQ(Projekt_Speicherziel(sys), QString());
    // A project opened from a file is saved back to that file.
    sys.Projekt_Name = QStringLiteral("irgendwo");
    EXPECT_EQ(Projekt_Speicherziel(sys), pfad(QStringLiteral("irgendwo.tpj")));
    // A named project without a file goes into the data folder.
    sys.Projekt_File.clear();
    sys.Projekt_Pfad.clear();
    const QString standard = pfad(QStringLiteral("Kelto-Line/Data/"));
    // With Projekt_Pfad empty, the standard folder is taken, created and stored in Projekt_Pfad.
    ASSERT_TRUE(Projekt_DatenordnerBereit(sys, standard));
    EXPECT_EQ(sys.Projekt_Pfad, standard);
    EXPECT_TRUE(QFileInfo(standard).isDir());
    // The target is the data folder, followed by the name and ".tpj".
    EXPECT_EQ(Projekt_Speicherziel(sys), standard + QStringLiteral("irgendwo.tpj"));

    // A data folder that cannot be made (a file is in the way).
    schreib(pfad(QStringLiteral("blockiert")), "x");
    sys.Projekt_Pfad = pfad(QStringLiteral("blockiert/Data"));
    // A regular file named blockiert stands in the path, so the folder cannot be created.
    EXPECT_FALSE(Projekt_DatenordnerBereit(sys, standard));
}

TEST(ProjektBefehle, DialogAnswersAndNames)
{
    // An empty answer, a wildcard, a wrong suffix and a wildcard inside the path all count as
    // cancelled. Only /home/u/a.tpj is accepted.
    const std::pair<QString, bool> antworten[] = {
        {QString(), true},
        {QStringLiteral("*.tpj"), true},
        {QStringLiteral("/home/u/a.tp"), true},
        {QStringLiteral("/home/u/a.tpj"), false},
        {QStringLiteral("/home/u/*.tpj/x"), true},
    };
    for (const auto& [antwort, abgebrochen] : antworten)
        EXPECT_EQ(Dateidialog_abgebrochen(antwort), abgebrochen) << antwort.toStdString();

    // Drops the folder and the last suffix only. A name without a suffix stays as it is.
    EXPECT_EQ(Projekt_NameAusPfad(QStringLiteral("/d/pumpe.v2.tpj")), QStringLiteral("pumpe.v2"));
    EXPECT_EQ(Projekt_NameAusPfad(QStringLiteral("/d/ohne")), QStringLiteral("ohne"));
    EXPECT_EQ(bakDatei(QStringLiteral("/d/pumpe.v2.tpj")), QStringLiteral("/d/pumpe.v2.bak"));
    // The outer spaces and the slash are removed, while the inner spaces stay.
    EXPECT_EQ(Projekt_NameVorschlag(QStringLiteral(" Halle 3/Linie 2 ")), QStringLiteral("Halle 3Linie 2"));
}

TEST(ProjektZustand, EngineValuesGoIntoTheRecordAndBack)
{
    // The units are set to values other than the defaults, so the record shows how each unit is
    // stored.
    rating::KuehlerDaten kd;
    kd.Durchfluss = 75;
    kd.T_in = 70;
    kd.T_Umgebung = 35;
    kd.KLeistung = 9000;
    kd.Medium_Typ = 1;
    kd.Medium_Subindex = 0;
    kd.EH_Leistung = rating::eh::Leistung_BTU_h;
    kd.EH_Temp = rating::eh::Temp_F;
    kd.EH_Durchfluss = rating::eh::Durchfluss_USgal_min;
    kd.EH_Druck = rating::eh::Druck_psi;

    const ProjektSatz s = Projekt_ausKuehlerDaten(kd);
    // The record holds the units as plain numbers: 2, 1, 5 and 4.
    EXPECT_EQ(s.EH_Leistung, 2);
    EXPECT_EQ(s.EH_Temp, 1);
    EXPECT_EQ(s.EH_Durchfluss, 5);
    EXPECT_EQ(s.EH_Druck, 4);

    rating::KuehlerDaten geladen;
    // Round trip through encoding and decoding. The engine values come back, while EH_Temp stays
    // at its default Temp_C.
    Projekt_inKuehlerDaten(dekodiereProjekt(kodiereProjekt(s)).satz, geladen);
    EXPECT_EQ(geladen.Durchfluss, 75);
    EXPECT_EQ(geladen.T_in, 70);
    EXPECT_EQ(geladen.T_Umgebung, 35);
    EXPECT_EQ(geladen.KLeistung, 9000);
    EXPECT_EQ(geladen.Medium_Typ, 1);
    // The units are the window's to apply through its setters.
    EXPECT_EQ(geladen.EH_Temp, rating::eh::Temp_C);
}
