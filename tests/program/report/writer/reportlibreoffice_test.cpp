// The report and a real LibreOffice: as LibreOffice lays it out on a template that LibreOffice made,
// and while LibreOffice holds it open or has crashed with it open.
#include "libreoffice.h"
#include "platform/officelock.h"
#include "reportpdf.h"
#include "waituntil.h"
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

using namespace reporttest;

namespace {

// A text document with one body line and a footer line, in LibreOffice's flat format: LibreOffice
// turns it into the .odt, .docx or .dotx template a user would make with it. With `eigeneSeiten` the
// first page and the even pages have footers of their own.
QByteArray vorlageFodt(const char* breite, const char* hoehe, bool eigeneSeiten = false)
{
    const QByteArray seiten = eigeneSeiten ? QByteArray("<style:footer-left><text:p>Even-page footer of the template</text:p></style:footer-left>"
                                                       "<style:footer-first><text:p>First-page footer of the template</text:p></style:footer-first>")
                                           : QByteArray();
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="@W" fo:page-height="@H" fo:margin-top="2cm"
    fo:margin-bottom="1cm" fo:margin-left="2cm" fo:margin-right="2cm"/>
   <style:footer-style><style:header-footer-properties fo:min-height="0.5cm" fo:margin-top="0.3cm"/></style:footer-style>
  </style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:footer><text:p>Footer of the template</text:p></style:footer>@S
  </style:master-page>
 </office:master-styles>
 <office:body><office:text><text:p>Body of the template</text:p></office:text></office:body>
</office:document>
)")
        .replace("@W", breite)
        .replace("@H", hoehe)
        .replace("@S", seiten);
}

struct Papier {
    const char* name;
    const char* breite;
    const char* hoehe;
    double punkteHoch; // the page height in the PDF
};
const Papier Papiere[] = {{"A4", "21cm", "29.7cm", 841.9}, {"Letter", "8.5in", "11in", 792.0}};

struct Format {
    const char* filter;
    const char* endung;
};
const Format Vorlagenformate[] = {{"docx:MS Word 2007 XML", "docx"}, {"dotx:MS Word 2007 XML Template", "dotx"}};

// The templates' own folder: the committed ones of a docx library lie beside this file.
QString vorlagenOrdner()
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/vorlagen/");
}

// The page heights of a PDF in points, page by page.
QList<double> seitenHoehen(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QList<double> hoehen;
    if (!p.waitForFinished(60000))
        return hoehen;
    static const QRegularExpression zeile(QStringLiteral("Page +\\d+ size: +[\\d.]+ x ([\\d.]+) pts"));
    for (const auto& m : zeile.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
        hoehen << m.captured(1).toDouble();
    return hoehen;
}

} // namespace

// The report on a template laid out by LibreOffice: its pages, or none with the reason recorded.
class ReportOnTemplate : public ReportPdfFixture {
protected:
    // A template made by LibreOffice from `quelle` in the given format, in the folder `wohin`.
    QString gespeichert(const QString& quelle, const Format& format, const QString& wohin)
    {
        QDir().mkpath(wohin);
        QString log;
        const QString vorlage = lo.convert(quelle, QLatin1String(format.filter), QLatin1String(format.endung), wohin, &log);
        EXPECT_FALSE(vorlage.isEmpty()) << log.toStdString();
        return vorlage;
    }

    QString schreiben(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = dir.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    // The report written on the template, as LibreOffice's PDF pages.
    QStringList seiten(const QString& vorlage, QString* pdfPfad = nullptr)
    {
        app.System.Vorlage_Datei = vorlage;
        app.System.Vorlage_benutzen = true;
        const QString pdf = reportPdf();
        if (pdfPfad)
            *pdfPfad = pdf;
        return pdf.isEmpty() ? QStringList() : lo.pdfPages(pdf);
    }

    // Every page shows the report's footer beside the template's line for that page.
    void erwarteFusszeilen(const QStringList& seiten, const std::function<QString(int)>& vorlagenZeile)
    {
        ASSERT_GE(seiten.size(), 3) << "the charts, spare parts and overview take pages of their own";
        EXPECT_TRUE(seiten.first().contains(QStringLiteral("Body of the template")));
        for (int i = 0; i < seiten.size(); ++i) {
            SCOPED_TRACE(seiten[i].toStdString());
            const QString eigene = vorlagenZeile(i + 1);
            EXPECT_TRUE(seiten[i].contains(eigene)) << "page " << i + 1 << ": " << eigene.toStdString();
            for (const char* andere : {"First-page footer", "Even-page footer"})
                if (!eigene.startsWith(QLatin1String(andere))) {
                    EXPECT_FALSE(seiten[i].contains(QLatin1String(andere))) << "page " << i + 1;
                }
            EXPECT_TRUE(seiten[i].contains(app.System.Projekt_Name)) << "page " << i + 1;
            EXPECT_TRUE(seiten[i].contains(QStringLiteral("%1/%2").arg(i + 1).arg(seiten.size()))) << "page " << i + 1;
            EXPECT_TRUE(seiten[i].contains(QStringLiteral("(V-1.4 i)"))) << "page " << i + 1;
        }
    }
};

// Templates of every maker, on A4 and on Letter: a docx library's package as it wrote it and as
// LibreOffice saved it again, and LibreOffice's own from its flat and its packed format. Each
// footer line of the template shows on every page beside the report's footer, on the template's paper.
TEST_F(ReportOnTemplate, LibreOfficeShowsTheTemplatesFooterAndTheReportsOnEveryPage)
{
    KELTO_NEED_LIBREOFFICE(lo);
    struct Vorlage {
        QString pfad;
        double punkteHoch;
    };
    std::vector<Vorlage> vorlagen;
    for (const auto& [datei, hoch] : {std::pair{"docxlib_letter.docx", 792.0}, std::pair{"docxlib_a4.docx", 841.9}}) {
        const QString bibliothek = dir.filePath(QLatin1String(datei));
        ASSERT_TRUE(QFile::copy(vorlagenOrdner() + QLatin1String(datei), bibliothek)) << vorlagenOrdner().toStdString();
        vorlagen.push_back({bibliothek, hoch});
        for (const Format& format : Vorlagenformate)
            vorlagen.push_back({gespeichert(bibliothek, format, dir.filePath(QStringLiteral("lo-aus-bibliothek"))), hoch});
    }
    for (const Papier& papier : Papiere) {
        const QString fodt = schreiben(QStringLiteral("vorlage-%1.fodt").arg(QLatin1String(papier.name)), vorlageFodt(papier.breite, papier.hoehe));
        const QString odt = lo.convert(fodt, QStringLiteral("odt"), QStringLiteral("odt"), dir.path());
        ASSERT_FALSE(odt.isEmpty());
        for (const Format& format : Vorlagenformate) {
            vorlagen.push_back({gespeichert(fodt, format, dir.filePath(QStringLiteral("aus-fodt"))), papier.punkteHoch});
            vorlagen.push_back({gespeichert(odt, format, dir.filePath(QStringLiteral("aus-odt"))), papier.punkteHoch});
        }
    }
    for (const Vorlage& vorlage : vorlagen) {
        SCOPED_TRACE(vorlage.pfad.toStdString());
        QString pdf;
        const QStringList s = seiten(vorlage.pfad, &pdf);
        erwarteFusszeilen(s, [](int) { return QStringLiteral("Footer of the template"); });
        for (double hoch : seitenHoehen(pdf))
            EXPECT_NEAR(hoch, vorlage.punkteHoch, 1.0);
    }
}

// A template whose first page and even pages have footers of their own keeps them: page 1 shows
// the first-page footer, even pages the even one, the others the default one, each beside the
// report's footer.
TEST_F(ReportOnTemplate, LibreOfficeShowsTheTemplatesFirstAndEvenPageFootersWithTheReports)
{
    KELTO_NEED_LIBREOFFICE(lo);
    for (const Papier& papier : Papiere) {
        const QString fodt = schreiben(QStringLiteral("seiten-%1.fodt").arg(QLatin1String(papier.name)),
                                       vorlageFodt(papier.breite, papier.hoehe, true));
        for (const Format& format : Vorlagenformate) {
            const QString vorlage = gespeichert(fodt, format, dir.filePath(QLatin1String(papier.name)));
            SCOPED_TRACE(vorlage.toStdString());
            const QStringList s = seiten(vorlage);
            erwarteFusszeilen(s, [](int seite) {
                return seite == 1       ? QStringLiteral("First-page footer of the template")
                       : seite % 2 == 0 ? QStringLiteral("Even-page footer of the template")
                                        : QStringLiteral("Footer of the template");
            });
        }
    }
}

namespace {

// The same template with its footer line in a table, beside a second cell, as a company puts its
// register court and tax number.
QByteArray vorlageFodtMitTabelle(const char* breite, const char* hoehe)
{
    return vorlageFodt(breite, hoehe)
        .replace("<style:footer><text:p>Footer of the template</text:p></style:footer>",
                 "<style:footer><table:table table:name=\"F\"><table:table-column table:number-columns-repeated=\"2\"/>"
                 "<table:table-row><table:table-cell><text:p>Footer of the template</text:p></table:table-cell>"
                 "<table:table-cell><text:p>VAT DE123456789</text:p></table:table-cell></table:table-row></table:table>"
                 "<text:p/></style:footer>");
}

// A fontconfig file that makes `familie` the desktop's sans-serif font, in `ordner`.
QString schriftKonfiguration(const QString& ordner, const QString& familie)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("fonts-%1.conf").arg(QString(familie).remove(QLatin1Char(' '))));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                           "  <match target=\"pattern\"><test name=\"family\"><string>sans-serif</string></test>\n"
                           "    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>%1</string></edit></match>\n"
                           "</fontconfig>\n").arg(familie).toUtf8());
    return pfad;
}

} // namespace

// What a reader sees on each printed page of a report on a template: every line of the template's
// footer for that page and the report's footer are drawn (ink in the box the text layer gives the
// line, where a clipped line has its text but no ink), and no page holds nothing but footers.
// Templates of a docx library (one line, also of 14 pt; first, even and odd pages; two sections, also a
// portrait one before a landscape one) and of
// LibreOffice (from its flat format as .docx, from its packed format with a table footer as .dotx),
// A4 and Letter, with DejaVu Sans and with Noto Sans as the desktop's sans-serif font, in German,
// Chinese, Russian and Japanese.
TEST_F(ReportOnTemplate, LibreOfficeDrawsEveryFooterLineOnEveryPageAndLeavesNoPageEmpty)
{
    KELTO_NEED_LIBREOFFICE(lo);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed; scripts/setup installs poppler-utils";
    const auto bibliothek = [&](const char* datei) {
        const QString pfad = dir.filePath(QLatin1String(datei));
        EXPECT_TRUE(QFile::copy(vorlagenOrdner() + QLatin1String(datei), pfad)) << datei;
        return pfad;
    };
    const QString seitenFodt = schreiben(QStringLiteral("seiten.fodt"), vorlageFodt("8.5in", "11in", true));
    const QString tabelleFodt = schreiben(QStringLiteral("tabelle.fodt"), vorlageFodtMitTabelle("21cm", "29.7cm"));
    const QString tabelleOdt = lo.convert(tabelleFodt, QStringLiteral("odt"), QStringLiteral("odt"), dir.path());
    ASSERT_FALSE(tabelleOdt.isEmpty());
    const auto eineZeile = [](const QString& zeile) { return [zeile](int) { return zeile; }; };
    const auto ersteGeradeUngerade = [](const QString& ungerade) {
        return [ungerade](int seite) {
            return seite == 1       ? QStringLiteral("First-page footer of the template")
                   : seite % 2 == 0 ? QStringLiteral("Even-page footer of the template")
                                    : ungerade;
        };
    };
    struct Fall {
        QString vorlage;
        int sprache;
        bool us; // US region on Letter with a hydraulic drive, else EU
        const char* schrift;
        std::function<QString(int)> zeile; // the template's footer line on a page
    };
    const Fall faelle[] = {
        {bibliothek("docxlib_a4.docx"), 0, false, "Noto Sans", eineZeile(QStringLiteral("Footer of the template"))},
        // A line of 14 pt, whose footer leaves the address table's page full.
        {bibliothek("docxlib_14pt_a4.docx"), 0, false, "DejaVu Sans", eineZeile(QStringLiteral("Footer of the template"))},
        {bibliothek("docxlib_first_even_a4.docx"), 0, false, "DejaVu Sans", ersteGeradeUngerade(QStringLiteral("Odd-page footer of the template"))},
        {bibliothek("docxlib_two_sections_letter.docx"), 3, true, "Noto Sans",
         [](int seite) { return seite == 1 ? QStringLiteral("Footer of section one") : QStringLiteral("Footer of section two"); }},
        // The report's footer, sized for the landscape section it ends in, on the narrower portrait page too.
        {bibliothek("docxlib_portrait_landscape_a4.docx"), 4, false, "DejaVu Sans",
         [](int seite) { return seite == 1 ? QStringLiteral("Footer of the portrait section") : QStringLiteral("Footer of the landscape section"); }},
        {gespeichert(seitenFodt, Vorlagenformate[0], dir.filePath(QStringLiteral("lo"))), 15, true, "DejaVu Sans",
         ersteGeradeUngerade(QStringLiteral("Footer of the template"))},
        {gespeichert(tabelleOdt, Vorlagenformate[1], dir.filePath(QStringLiteral("lo"))), 0, false, "DejaVu Sans",
         eineZeile(QStringLiteral("Footer of the template"))},
        {gespeichert(tabelleFodt, Vorlagenformate[1], dir.filePath(QStringLiteral("lo-flach"))), 0, false, "Noto Sans",
         eineZeile(QStringLiteral("Footer of the template"))},
    };
    constexpr int Dpi = 72;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.vorlage.toStdString() << ", language " << fall.sprache << ", " << fall.schrift);
        const QString konfiguration = schriftKonfiguration(dir.path(), QLatin1String(fall.schrift));
        QProcess fcMatch;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), konfiguration);
        fcMatch.setProcessEnvironment(env);
        fcMatch.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family}"), QStringLiteral("sans-serif")});
        if (fcMatch.waitForFinished(30000)) {
            EXPECT_TRUE(QString::fromUtf8(fcMatch.readAllStandardOutput()).contains(QLatin1String(fall.schrift)));
        }
        lo.setEnvironment(QStringLiteral("FONTCONFIG_FILE"), konfiguration);
        app.Texte.SprachNr = fall.sprache;
        app.KDaten_Tab.Region_US = fall.us;
        ctx->paper = fall.us ? wp::Paper::letter() : wp::Paper::a4();
        app.KuehlerDaten.Kuehler_Baureihe = fall.us ? 7 : 8;
        QString pdf;
        seiten(fall.vorlage, &pdf);
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<Seite> woerter = pdfWoerter(pdf);
        const std::vector<QImage> bilder = seitenBilder(pdf, Dpi, dir.filePath(QStringLiteral("bilder-%1").arg(&fall - faelle)));
        ASSERT_GE(woerter.size(), 3u);
        ASSERT_EQ(bilder.size(), woerter.size());
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const int seite = int(i) + 1;
            SCOPED_TRACE(testing::Message() << "page " << seite << ": " << woerter[i].text().toStdString());
            const QString nummer = QStringLiteral("%1/%2").arg(seite).arg(woerter.size());
            double fussOben = woerter[i].hoehe;
            for (const QString& zeile : {fall.zeile(seite), app.System.Projekt_Name, nummer, QStringLiteral("(V-1.4 i)")}) {
                const std::optional<QRectF> box = zeilenBox(woerter[i], zeile);
                ASSERT_TRUE(box) << zeile.toStdString();
                EXPECT_LE(box->right(), woerter[i].breite) << zeile.toStdString();
                // A drawn line of text inks 10 to 16 % of its box; a clipped one a few tips.
                EXPECT_GT(tinte(bilder[i], *box, Dpi), 0.05) << zeile.toStdString();
                fussOben = std::min(fussOben, box->top());
            }
            // Above the footers the page holds something: text, a table or a chart.
            EXPECT_GT(tinte(bilder[i], QRectF(0, 0, woerter[i].breite, fussOben - 2), Dpi), 0.0002);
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
