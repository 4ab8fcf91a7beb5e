// The report and a real LibreOffice: as LibreOffice lays it out on a template that LibreOffice made,
// and while LibreOffice holds it open or has crashed with it open.
#include "libreoffice.h"
#include "platform/officelock.h"
#include "reportfixture.h"
#include "waituntil.h"

using namespace reporttest;

namespace {

// A text document with one body line and a footer line, in LibreOffice's flat format: LibreOffice
// turns it into the .docx or .dotx template a user would make with it.
const char* const VorlageFodt = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm"
    fo:margin-bottom="1cm" fo:margin-left="2cm" fo:margin-right="2cm"/>
   <style:footer-style><style:header-footer-properties fo:min-height="0.5cm" fo:margin-top="0.3cm"/></style:footer-style>
  </style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:footer><text:p>Footer of the template</text:p></style:footer>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text><text:p>Body of the template</text:p></office:text></office:body>
</office:document>
)";

} // namespace

TEST_F(ReportFixture, LibreOfficeShowsTheTemplatesFooterAndTheReportsOnEveryPage)
{
    LibreOffice lo;
    KELTO_NEED_LIBREOFFICE(lo);
    const QString quelle = dir.filePath(QStringLiteral("vorlage.fodt"));
    {
        QFile f(quelle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(VorlageFodt);
    }
    struct Art {
        const char* filter;
        const char* endung;
    };
    for (const Art art : {Art{"docx:MS Word 2007 XML", "docx"}, Art{"dotx:MS Word 2007 XML Template", "dotx"}}) {
        SCOPED_TRACE(art.endung);
        QString log;
        const QString vorlage = lo.convert(quelle, QLatin1String(art.filter), QLatin1String(art.endung), dir.path(), &log);
        ASSERT_FALSE(vorlage.isEmpty()) << log.toStdString();
        app.System.Vorlage_Datei = vorlage;
        app.System.Vorlage_benutzen = true;
        run();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();

        const QString pdf = lo.toPdf(reportPath(), &log);
        ASSERT_FALSE(pdf.isEmpty()) << log.toStdString();
        const QStringList seiten = lo.pdfPages(pdf);
        ASSERT_GE(seiten.size(), 3) << "the charts, spare parts and overview take pages of their own";
        EXPECT_TRUE(seiten.first().contains(QStringLiteral("Body of the template")));
        for (int i = 0; i < seiten.size(); ++i) {
            SCOPED_TRACE(seiten[i].toStdString());
            EXPECT_TRUE(seiten[i].contains(QStringLiteral("Footer of the template"))) << "page " << i + 1;
            EXPECT_TRUE(seiten[i].contains(app.System.Projekt_Name)) << "page " << i + 1;
            EXPECT_TRUE(seiten[i].contains(QStringLiteral("%1/%2").arg(i + 1).arg(seiten.size()))) << "page " << i + 1;
            EXPECT_TRUE(seiten[i].contains(QStringLiteral("(V-1.4 i)"))) << "page " << i + 1;
        }
    }
}

namespace {

// Whether the process has the file open: one of its descriptors leads to the file.
bool hasOpen(qint64 pid, const QString& path)
{
    const QFileInfo file(path);
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == file.absoluteFilePath())
            return true;
    return false;
}

// Whether the office has written its lock: it makes the file first and writes the line naming
// the holder after, ended by ";".
bool lockWritten(const QString& lockFile)
{
    QFile f(lockFile);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(';');
}

bool isSocket(const QString& path)
{
    struct stat entry;
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISSOCK(entry.st_mode);
}

} // namespace

// A report LibreOffice has open is asked about, naming who holds it; once that office has crashed,
// its lock is known as dead (although another office still runs), removed, and the report written.
TEST_F(ReportFixture, LibreOfficeHoldingTheReportIsAskedAboutAndItsCrashBlocksNothing)
{
    LibreOffice lo;
    KELTO_NEED_LIBREOFFICE(lo);
    run();
    ASSERT_TRUE(boxes.shown.empty());
    const QString anderes = dir.filePath(QStringLiteral("anderes.docx"));
    ASSERT_TRUE(QFile::copy(reportPath(), anderes));
    const QString lockFile = dataFolder() + QStringLiteral(".~lock.Pumpe3.docx#");
    const QString andererLock = dir.filePath(QStringLiteral(".~lock.anderes.docx#"));

    auto halter = lo.open(reportPath(), 1);
    auto zweites = lo.open(anderes, 2);
    ASSERT_TRUE(waitUntil([&] { return lockWritten(lockFile) && halter->officePid() > 0 && hasOpen(halter->officePid(), reportPath()); },
                          120000, "LibreOffice has the report open"))
        << halter->output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return lockWritten(andererLock) && zweites->officePid() > 0 && hasOpen(zweites->officePid(), anderes); },
                          120000, "a second LibreOffice has another document open"))
        << zweites->output().toStdString();
    // Each office listens on a socket of its own in the shared temporary folder.
    EXPECT_TRUE(isSocket(halter->ipcSocket())) << halter->ipcSocket().toStdString();
    EXPECT_TRUE(isSocket(zweites->ipcSocket())) << zweites->ipcSocket().toStdString();
    EXPECT_NE(halter->ipcSocket(), zweites->ipcSocket());

    // Held: the user is asked, with the holder the lock names; "No" keeps the report as it is.
    const std::optional<platform::OfficeLock> lock = platform::officeLockOf(reportPath());
    ASSERT_TRUE(lock.has_value());
    EXPECT_FALSE(lock->stale);
    QFile bericht(reportPath());
    ASSERT_TRUE(bericht.open(QIODevice::ReadOnly));
    const QByteArray vorher = bericht.readAll();
    bericht.close();
    boxes.answers = {common::mb::No};
    report::Word_Dokument_erstellen(*ctx, report::Vorschau);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_107[0] + "\r\n"
                                         + app.Texte.Text_670[0].arg(QDir::toNativeSeparators(reportPath()), lock->user, lock->host, lock->time)
                                         + "\r\n" + app.Texte.Text_672[0]);
    EXPECT_TRUE(QFile::exists(lockFile));

    // The office crashes: its lock stays behind, and nothing holds the report any more.
    halter->crash();
    ASSERT_TRUE(QFile::exists(lockFile));
    // Its socket, which a killed office leaves behind, is gone; the running office keeps its own.
    EXPECT_FALSE(isSocket(halter->ipcSocket()));
    EXPECT_TRUE(isSocket(zweites->ipcSocket()));
    boxes.clear();
    programs->opened.clear();
    ASSERT_TRUE(bericht.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bericht.write(vorher + "earlier");
    bericht.close();
    report::Word_Dokument_erstellen(*ctx, report::Vorschau);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.shown[1].prompt.toStdString();
    EXPECT_EQ(boxes.shown[0].prompt, app.Texte.Text_673[0].arg(QDir::toNativeSeparators(lockFile)));
    EXPECT_FALSE(QFile::exists(lockFile));
    EXPECT_EQ(programs->opened.size(), 1u);
    ASSERT_TRUE(bericht.open(QIODevice::ReadOnly));
    EXPECT_FALSE(bericht.readAll().endsWith("earlier"));
    // The running office's lock is its own and stays.
    EXPECT_TRUE(QFile::exists(andererLock));
    EXPECT_FALSE(platform::officeLockOf(anderes)->stale);
    zweites->crash();
    EXPECT_FALSE(isSocket(zweites->ipcSocket()));
}
