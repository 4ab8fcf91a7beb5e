// The run around the sections: file name and folder, the in-use test, failures, printing.
#include "fullfolder.h"
#include "otheruser.h"
#include "program/texts/stringtable.h"
#include "reportfixture.h"
#include "platform/officelock.h"
#include <QDir>
#include <QProcess>
#include <cstring>
#include <deque>
#include <sys/stat.h>

using namespace reporttest;

// A name is as long as the characters a user sees: an emoji, a letter with a combining accent and
// a flag count one each, whatever their code units; the report is written under that name.
TEST_F(ReportFixture, ShortNamesAreCountedInTheCharactersAUserSees)
{
    const std::pair<const char*, bool> faelle[] = {
        {"\U0001F600\U0001F600", false},                     // two emoji: four code units
        {"\U0001F600\U0001F600\U0001F600", true},           // three emoji
        {"e\u0301a", false},                                   // é as e and a combining accent, then a
        {"e\u0301a\u0301b", true},
        {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", false}, // two flags: eight code units
        {"\U0001F469\u200D\U0001F52C!", false},            // one joined emoji, then "!"
        {"ab", false},
        {"abc", true},
        {"\u6CB9\u51B7\u5374", true},                        // three CJK characters
    };
    for (const auto& [name, behalten] : faelle) {
        const QString projekt = QString::fromUtf8(name);
        SCOPED_TRACE(projekt.toStdString());
        app.System.Projekt_Name = projekt;
        const QString datei = dataFolder() + (behalten ? projekt : QStringLiteral("Kelto-Line")) + QStringLiteral(".docx");
        QFile::remove(datei);
        run();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(QFileInfo::exists(datei));
        EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files).size(), 1) << QDir(dataFolder()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
        QFile::remove(datei);
    }
}

TEST_F(ReportFixture, BaseNameAndMissingDataFolder)
{
    for (const auto& [name, expected] : {std::pair{"", "Kelto-Line"}, std::pair{"ab", "Kelto-Line"}, std::pair{"Pumpe3", "Pumpe3"}})
        EXPECT_EQ(report::reportBaseName(QString::fromUtf8(name)), QString::fromUtf8(expected));

    app.System.Projekt_Pfad = dir.filePath(QStringLiteral("gone/"));
    app.System.Projekt_Name = QStringLiteral("ab");
    run();
    // The default folder is created with its parent and kept for later runs of this program run.
    EXPECT_EQ(app.System.Projekt_Pfad, ctx->defaultDataFolder);
    EXPECT_TRUE(QFileInfo::exists(ctx->defaultDataFolder + QStringLiteral("Kelto-Line.docx")));
    EXPECT_TRUE(boxes.shown.empty());
}

// A document an office program holds open: the message names it and who holds it, and the
// user chooses to write it anyway or to cancel; only a cancel keeps the earlier report.
TEST_F(ReportFixture, DocumentOpenElsewhereIsWrittenOnlyWhenTheUserChooses)
{
    const QString lockFile = dataFolder() + QStringLiteral(".~lock.Pumpe3.docx#");
    struct Fall {
        QByteArray lock;  // the lock line
        QString holder;   // how the message names the holder
    };
    const QString doc = QDir::toNativeSeparators(reportPath());
    const Fall faelle[] = {
        // Another host: nothing here can prove it stale.
        {",anna,werk-7,11.12.2026 22:50,file:///x;", app.Texte.Text_670[0].arg(doc, "anna", "werk-7", "11.12.2026 22:50")},
        // A lock that names nobody (copied, or written by another office program).
        {"", app.Texte.Text_671[0].arg(doc)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lock.toStdString());
        for (const int antwort : {common::mb::No, common::mb::Yes}) {
            boxes.clear();
            programs->opened.clear();
            window.progressText.clear();
            QFile existing(reportPath());
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly | QIODevice::Truncate));
            existing.write("earlier report");
            existing.close();
            QFile lock(lockFile);
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            lock.write(f.lock);
            lock.close();

            boxes.answers = {antwort};
            report::Word_Dokument_erstellen(*ctx, report::Vorschau);
            ASSERT_GE(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt,
                app.Texte.Text_107[0] + "\r\n" + f.holder + "\r\n" + app.Texte.Text_672[0]);
            EXPECT_EQ(boxes.shown[0].style & 0xF, common::mb::YesNo);
            EXPECT_EQ(boxes.shown[0].style & common::mb::DefaultButton2, common::mb::DefaultButton2);
            ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
            const QByteArray written = existing.readAll();
            existing.close();
            EXPECT_TRUE(QFile::exists(lockFile)); // another's lock is never removed
            EXPECT_FALSE(window.busy);
            EXPECT_FALSE(app.System.Word_aktiv);
            if (antwort == common::mb::No) {
                EXPECT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(written, QByteArray("earlier report"));
                EXPECT_TRUE(window.progressText.isEmpty()); // the progress window never appeared
                EXPECT_TRUE(programs->opened.empty());
            } else {
                EXPECT_EQ(boxes.shown.size(), 1u);
                EXPECT_TRUE(written.startsWith("PK")); // the new report, a complete package
                EXPECT_EQ(programs->opened.size(), 1u);
            }
        }
    }
}

// A lock left on this host by an office program that has ended (a crash) is removed, the user is
// told, and the report is written: that report name is never blocked for good, whatever other
// office programs run.
TEST_F(ReportFixture, StaleLockOfThisHostIsRemovedAndTheReportWritten)
{
    QFile existing(reportPath());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier report");
    existing.close();
    // The lock is written by a process that then ends, as an office program leaves it after a crash.
    const QString lockFile = dataFolder() + QStringLiteral(".~lock.Pumpe3.docx#");
    QProcess office;
    office.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("printf ',%s,%s,11.12.2026 22:50,file:///x;' \"$(id -un)\" \"$(hostname)\" > \"$0\""), lockFile});
    ASSERT_TRUE(office.waitForFinished(10000));
    ASSERT_EQ(office.exitCode(), 0);
    ASSERT_TRUE(QFile::exists(lockFile));

    report::Word_Dokument_erstellen(*ctx, report::Vorschau);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_673[0].arg(QDir::toNativeSeparators(lockFile)));
    EXPECT_EQ(common::mb::iconOf(boxes.shown[0].style), common::mb::Information);
    EXPECT_FALSE(QFile::exists(lockFile));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(existing.readAll().startsWith("PK"));
    EXPECT_EQ(programs->opened.size(), 1u);
}

TEST_F(ReportFixture, FailureInASectionKeepsTheEarlierReportAndResetsTheState)
{
    run();
    ASSERT_TRUE(boxes.shown.empty());
    QFile file(reportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    file.close();
    programs->opened.clear();

    for (const char* where : {"Zubehoer_anzeigen", "EinbauMase_anzeigen", "pChartPicture"}) {
        SCOPED_TRACE(where);
        boxes.clear();
        window.failIn = where;
        app.System.Projekt_Name = QStringLiteral("Pumpe3");
        report::Word_Dokument_erstellen(*ctx, report::Vorschau);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].prompt.startsWith(app.Texte.Text_108[0]));
        EXPECT_EQ(boxes.progressOpen.back(), false) << "the message came over the progress window";
        EXPECT_FALSE(app.System.Word_aktiv);
        EXPECT_FALSE(window.busy);
        EXPECT_FALSE(window.progressShown);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier);
        file.close();
        EXPECT_TRUE(programs->opened.empty());
        EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Pumpe3.docx")});
    }
}

TEST_F(ReportFixture, PrintAtOnceAndWithoutAPrintingProgram)
{
    run(report::DruckenSofort);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(programs->printed, std::vector<QString>{reportPath()});
    EXPECT_TRUE(programs->opened.empty());

    QFile::remove(reportPath());
    programs->printerInstalled = false;
    run(report::DruckenSofort);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("Kein Druckprogramm")));
    EXPECT_TRUE(boxes.shown[0].prompt.endsWith(reportPath()));
    EXPECT_EQ(boxes.progressOpen, std::vector<bool>{false}) << "the message came over the progress window";
    EXPECT_TRUE(QFileInfo::exists(reportPath())); // the saved report stays
    EXPECT_FALSE(app.System.Word_aktiv);
}

TEST_F(ReportFixture, ViewerThatFailsSaysWhereTheReportIs)
{
    programs->viewerWorks = false;
    app.Texte.SprachNr = 12; // Korean
    run(report::Vorschau);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_609[12] + QStringLiteral("\r\n") + reportPath());
    EXPECT_EQ(boxes.progressOpen, std::vector<bool>{false}) << "the message came over the progress window";
    EXPECT_TRUE(QFileInfo::exists(reportPath()));
}

// A report that cannot be saved names the document and the system's reason after the program's
// own words, in the user's language, once the progress window is gone; an earlier report stays.
TEST_F(ReportFixture, ADocumentThatCannotBeSavedSaysWhichAndWhy)
{
    if (FullFolder::caseRunsInAChild())
        return;
    FullFolder folder;
    folder.put(QStringLiteral("Pumpe3.docx"), "earlier report");
    app.System.Projekt_Pfad = folder.path() + QLatin1Char('/');
    app.Texte.SprachNr = 10; // Czech
    ASSERT_EQ(folder.fill(), ENOSPC);
    report::Word_Dokument_erstellen(*ctx, report::Vorschau);

    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString tschechisch = texts::compiledStringTable().entry(10, 607).value_or(QString());
    ASSERT_FALSE(tschechisch.isEmpty());
    EXPECT_EQ(boxes.shown[0].prompt, tschechisch + QStringLiteral("\r\n") + reportPath() + QStringLiteral("\r\n")
                                         + texts::compiledStringTable().entry(10, 636).value_or(QString()));
    EXPECT_EQ(common::mb::iconOf(boxes.shown[0].style), common::mb::Critical);
    EXPECT_EQ(boxes.progressOpen, std::vector<bool>{false}) << "the message came over the progress window";
    EXPECT_EQ(folder.bytesOf(QStringLiteral("Pumpe3.docx")), QByteArray("earlier report"));
    EXPECT_TRUE(programs->opened.empty());
    EXPECT_FALSE(app.System.Word_aktiv);
    EXPECT_FALSE(window.busy);

    // A folder under the document's name: the program's own reason, in Swedish.
    folder.release();
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Pumpe3.docx"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Pumpe3.docx")));
    app.Texte.SprachNr = 16;
    boxes.clear();
    report::Word_Dokument_erstellen(*ctx, report::Vorschau);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("Fel när dokumentet skapades!\r\n") + reportPath()
                                         + QStringLiteral("\r\nInte en vanlig fil (en mapp, en rörledning eller en enhet)"));
    EXPECT_TRUE(QFileInfo(reportPath()).isDir());
}

TEST_F(ReportFixture, UnreadableTemplateGivesBlankDocumentWithFrameAndHeader)
{
    const QString vorlage = dir.filePath(QStringLiteral("kaputt.dotx"));
    QFile f(vorlage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a package");
    f.close();
    app.System.Vorlage_Datei = vorlage;
    app.System.Vorlage_benutzen = true;
    const auto parts = run();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The file and why: a file that is no package.
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_606[0] + QStringLiteral("\r\n") + vorlage + QStringLiteral("\r\n")
                                         + app.Texte.Text_680[0]);
    EXPECT_TRUE(parts.at(QStringLiteral("word/document.xml")).contains(QStringLiteral("<w:pgBorders")));
    EXPECT_TRUE(parts.count(QStringLiteral("word/kl_header1.xml")));

    // A template the user may not read: the message says why, in the user's language.
    ASSERT_TRUE(OtherUser::own(dir.path(), 0755));
    ASSERT_TRUE(QFile::remove(reportPath()));
    ASSERT_TRUE(OtherUser::own(dataFolder(), 0755));
    ASSERT_TRUE(OtherUser::own(vorlage, 0755));
    ASSERT_EQ(::chmod(QFile::encodeName(vorlage).constData(), 0000), 0);
    boxes.clear();
    {
        const OtherUser user;
        ASSERT_TRUE(user.ok());
        app.Texte.SprachNr = 8; // Italian
        run();
        app.Texte.SprachNr = 0;
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_606[8] + QStringLiteral("\r\n") + vorlage + QStringLiteral("\r\n")
                                         + app.Texte.Text_633[8]);
    ASSERT_EQ(::chmod(QFile::encodeName(vorlage).constData(), 0644), 0);

    // A pipe or a folder under the template's name is named with why, at once, and the report
    // is written on a blank document.
    const QString pipe = dir.filePath(QStringLiteral("rohr.dotx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString mappe = dir.filePath(QStringLiteral("mappe.dotx"));
    ASSERT_TRUE(QDir().mkdir(mappe));
    for (const QString& notAFile : {pipe, mappe}) {
        boxes.clear();
        ASSERT_TRUE(QFile::remove(reportPath()));
        app.System.Vorlage_Datei = notAFile;
        const auto onBlank = run();
        ASSERT_EQ(boxes.shown.size(), 1u) << notAFile.toStdString();
        EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_606[0] + QStringLiteral("\r\n") + notAFile + QStringLiteral("\r\n")
                                             + app.Texte.Text_650[0]);
        EXPECT_TRUE(onBlank.count(QStringLiteral("word/kl_header1.xml"))) << notAFile.toStdString();
    }

    // A configured template that does not exist is no template at all.
    boxes.clear();
    app.System.Vorlage_Datei = dir.filePath(QStringLiteral("fehlt.dotx"));
    const auto blank = run();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(blank.count(QStringLiteral("word/kl_header1.xml")));
}

// A template beyond a limit of what the program reads is named with that limit, in the user's
// language, not as a damaged file; the report is written blank.
TEST_F(ReportFixture, ATemplateBeyondALimitIsNamedWithTheLimit)
{
    const QString vorlage = dir.filePath(QStringLiteral("dicht.dotx"));
    wp::writeZipPackage(vorlage, {{QStringLiteral("word/document.xml"), QByteArray(20 * 1024 * 1024, ' ')}});
    app.System.Vorlage_Datei = vorlage;
    app.System.Vorlage_benutzen = true;
    app.Texte.SprachNr = 2;
    const auto parts = run();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_606[2] + QStringLiteral("\r\n") + vorlage + QStringLiteral("\r\n")
                                         + app.Texte.Text_684[2].arg(wp::MaxPackageInflation));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("100 fois")));
    EXPECT_TRUE(parts.count(QStringLiteral("word/kl_header1.xml")));
}

TEST_F(ReportFixture, NoCoolerSelectedWritesTheRestWithEmptyCells)
{
    app.KuehlerDaten.Typ_Index = -1;
    app.KuehlerDaten.TypSchluessel = QStringLiteral("---------");
    window.kuehlertyp = QStringLiteral("---");
    window.masse.Clear();
    window.uebersicht.Clear();
    window.ersatz.Clear();
    // A missing line picture is skipped like any other missing picture.
    QFile::remove(programFolder() + QStringLiteral("/system/bd10219.gif"));
    const auto parts = run();
    EXPECT_TRUE(boxes.shown.empty());
    const QString& body = parts.at(QStringLiteral("word/document.xml"));
    // Only the two charts and the maker's logo in the address table remain.
    EXPECT_EQ(count(body, QStringLiteral("<wp:inline")), 3);
    EXPECT_FALSE(body.contains(QStringLiteral("A=")));
    EXPECT_TRUE(body.contains(QStringLiteral("---------")));
    EXPECT_EQ(programs->opened.size(), 1u);
}

// A home folder the user cannot write, so that the default data folder cannot be made: the report
// says so and lets the user pick another place in the save dialog, opened in the nearest folder
// that exists; the picked name is completed and a file under it is asked about first.
TEST_F(ReportFixture, DataFolderThatCannotBeMadeLeavesTheChoiceToTheUser)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString elsewhere = dir.filePath(QStringLiteral("writable"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(OtherUser::own(dir.path(), 0755));
    ASSERT_TRUE(OtherUser::own(elsewhere, 0755));
    ASSERT_TRUE(OtherUser::own(home, 0555));
    ctx->defaultDataFolder = home + QStringLiteral("/Kelto-Line/Data/");
    QStringList asked;
    QString answer;
    ctx->saveDialog = [&](const QString& title, const QString& folder, const QString& proposal) {
        asked << title + "|" + folder + "|" + proposal + "|" + (window.busy ? "busy" : "free");
        return answer;
    };
    const OtherUser user;
    ASSERT_TRUE(user.ok());

    struct Fall {
        QString answer;        // the dialog's answer
        std::deque<int> yesNo; // the answer to the replace question
        bool written;
    };
    const Fall faelle[] = {
        {QString(), {}, false},                 // cancelled
        {elsewhere + "/Bericht", {}, true},      // completed to Bericht.docx
        {elsewhere + "/Bericht", {common::mb::No}, false}, // now it exists: asked, No
        {elsewhere + "/Bericht", {common::mb::Yes}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.answer.toStdString() + " " + std::to_string(f.yesNo.size()));
        app.System.Projekt_Pfad = dir.filePath(QStringLiteral("gone/"));
        boxes.clear();
        asked.clear();
        programs->opened.clear();
        answer = f.answer;
        boxes.answers = f.yesNo;
        if (!f.yesNo.empty())
            boxes.answers.push_front(common::mb::Ok); // the message about the folder
        report::Word_Dokument_erstellen(*ctx, report::Vorschau);
        EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Kelto-Line")));
        ASSERT_GE(boxes.shown.size(), 1u);
        // The folder and why it cannot be made: the home folder may not be written.
        EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_603[0].arg(ctx->defaultDataFolder) + ": " + app.Texte.Text_633[0]);
        EXPECT_EQ(common::mb::iconOf(boxes.shown[0].style), common::mb::Exclamation);
        EXPECT_EQ(asked, QStringList{app.Texte.Titel_Text[0] + "|" + home + "|Pumpe3.docx|free"});
        EXPECT_EQ(boxes.shown.size(), 1u + f.yesNo.size());
        if (!f.yesNo.empty()) {
            EXPECT_TRUE(boxes.shown[1].prompt.startsWith("Bericht.docx")) << boxes.shown[1].prompt.toStdString();
        }
        EXPECT_EQ(programs->opened.size(), f.written ? 1u : 0u);
        if (f.written) {
            EXPECT_EQ(programs->opened[0], elsewhere + "/Bericht.docx");
        }
        EXPECT_FALSE(window.busy);
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/Bericht"));
}
