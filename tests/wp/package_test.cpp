// The saved package: parts, units, escaping, pictures, templates (the footers of all their sections,
// no macro project, packages of every size an office suite takes) and the external programs.
#include "common/error.h"
#include "fullfolder.h"
#include "testsupport.h"
#include "wp/application.h"
#include "wp/docxwriter.h"
#include "wp/templatepackage.h"
#include "wp/zippackage.h"
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <gtest/gtest.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace {

// Reads the saved package and decodes every part as UTF-8, keyed by part name, so the XML can be
// searched as text. Binary parts such as pictures decode lossily and are checked only by name; a
// repeated name keeps the last part read.
std::map<QString, QString> parts(const QString& path)
{
    std::map<QString, QString> out;
    for (const auto& [name, data] : wp::readZipPackage(path))
        out[name] = QString::fromUtf8(data);
    return out;
}

// True when the text is well-formed XML: the reader runs to the end, and only its error state
// counts.
bool parses(const QString& xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// Writes the package to path with one replacement made in one of its parts.
void writeWithReplaced(const QString& path, wp::PackageParts parts, const QString& part, const QByteArray& from,
                       const QByteArray& to)
{
    // parts arrives by value, so the caller's copy stays untouched and can be reused for the next
    // replacement. Every occurrence of from in every part with that name is replaced, and the
    // result goes to path.
    for (auto& [name, data] : parts)
        if (name == part)
            data.replace(from, to);
    wp::writeZipPackage(path, parts);
}

// Records each path instead of starting a viewer or printer, and reports every open as successful,
// so the calls can be counted.
class RecordingPrograms : public wp::ExternalPrograms {
public:
    std::vector<QString> opened, printed;
    bool openInViewer(const QString& path) override { opened.push_back(path); return true; }
    void print(const QString& path) override { printed.push_back(path); }
};

// A document of this layer with one footer line, saved as a template at path.
void saveWithFooter(const QString& path, const QString& footer)
{
    // The Application lives only inside this function, so the package is fully written before the
    // caller reads or rewrites the file.
    wp::Application word;
    wp::Document& doc = word.Documents().Add();
    // Text typed while the seek view is the footer goes into the footer; switching back to the
    // main document before saving leaves the selection in the body.
    doc.setSeekView(wp::view::SeekCurrentPageFooter);
    doc.Selection().TypeText(footer);
    doc.setSeekView(wp::view::SeekMainDocument);
    doc.SaveAs(path);
}

} // namespace

TEST(WpPackage, UnitsEscapingAndPicturesInEveryPart)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("bild.png"));
    // 400 × 100 px at 3780 dots per metre (96 dpi) is 300 × 75 pt, the size the extents below are
    // derived from.
    QImage image(400, 100, QImage::Format_RGB32); // 96 dpi: 300 x 75 pt
    image.fill(Qt::red);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    ASSERT_TRUE(image.save(png));

    wp::Application word;
    wp::Document& doc = word.Documents().Add();
    wp::Selection& sel = doc.Selection();
    wp::PageSetup& ps = doc.PageSetup();
    // 2.5 cm is 70.87 pt, written as 1417 twips (points × 20, rounded); the 2.0 cm bottom margin
    // gives 1134.
    ps.TopMargin = ps.LeftMargin = ps.RightMargin = wp::Application::CentimetersToPoints(2.5);
    ps.BottomMargin = wp::Application::CentimetersToPoints(2.0);
    doc.SectionBorders(wp::BorderTop).lineStyle = 1;
    doc.setSeekView(wp::view::SeekCurrentPageHeader);
    sel.addPicture(png);
    doc.setSeekView(wp::view::SeekMainDocument);
    // A size of 2 pt is written in half-points, as w:val="4".
    sel.Font().setSize(2);
    // The text mixes XML markup characters, a control character, a lone surrogate and an emoji
    // made of a valid pair. The expected body keeps the markup escaped and the emoji, and has
    // neither the control character nor the lone surrogate.
    sel.TypeText(QStringLiteral("Müller & Söhne <GmbH>") + QChar(1) + QChar(0xD800) + QStringLiteral("\"x\" 😀"));
    sel.TypeParagraph();
    wp::TableRef t = sel.addTable(sel.Range(), 1, 2);
    // A cell width of 5 cm becomes the 2835-twip grid column, and the 3 pt space before becomes 60
    // twips.
    t.Cell(1, 1).SetWidth(wp::Application::CentimetersToPoints(5), 2);
    t.Cell(1, 1).Range().ParagraphFormat().setSpaceBefore(3);
    // The colour has red in its lowest byte, so 0xC08040 is written as fill 4080C0.
    t.Cell(1, 1).Range().setShadingBackgroundPatternColor(0xC08040);
    sel.addPicture(png); // scaled to the 5 cm cell less its margins
    sel.EndKey(wp::unit::Story);
    sel.addPicture(png);
    const QString path = dir.filePath(QStringLiteral("out.docx"));
    doc.SaveAs(path);

    const auto p = parts(path);
    for (const auto& [name, text] : p) {
        // Only XML and relationship parts are parsed; pictures are skipped.
        if (name.endsWith(QLatin1String("xml")) || name.endsWith(QLatin1String("rels"))) {
            EXPECT_TRUE(parses(text)) << name.toStdString();
        }
    }
    const QString& body = p.at(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(body.contains(QStringLiteral("Müller &amp; Söhne &lt;GmbH&gt;&quot;x&quot; 😀")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:sz w:val=\"4\"/>")));
    EXPECT_TRUE(body.contains(QStringLiteral("w:top=\"1417\" w:right=\"1417\" w:bottom=\"1134\" w:left=\"1417\"")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:spacing w:before=\"60\"/>")));
    EXPECT_TRUE(body.contains(QStringLiteral("w:fill=\"4080C0\"")));
    EXPECT_TRUE(body.contains(QStringLiteral("<w:gridCol w:w=\"2835\"/>")));
    // Line style 1 on the section's top border is written as a single line.
    EXPECT_TRUE(body.contains(QStringLiteral("<w:top w:val=\"single\" w:sz=\"4\" w:space=\"4\" w:color=\"auto\"/>")));
    // Full size in the text area, scaled in the cell: 300 pt = 3810000 EMU; 5 cm less 0.38 cm.
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:extent cx=\"3810000\" cy=\"952500\"/>")));
    // The cell picture is 4.62 cm wide, which is 1663200 EMU at 360000 EMU per cm, and keeps the 4
    // : 1 ratio, so it is 415800 high.
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:extent cx=\"1663200\" cy=\"415800\"/>")));
    // The header's picture resolves in the header's own relationships; drawing ids are unique.
    const QString& header = p.at(QStringLiteral("word/kl_header1.xml"));
    // The header's picture is referenced by an id from the header's own relationships part.
    // Drawing ids follow the order the pictures were added in, across parts: 1 in the header, then
    // 2 and 3 in the body.
    EXPECT_TRUE(header.contains(QStringLiteral("r:embed=\"rIdKlhdrimg1\"")));
    EXPECT_TRUE(p.at(QStringLiteral("word/_rels/kl_header1.xml.rels")).contains(QStringLiteral("Id=\"rIdKlhdrimg1\"")));
    EXPECT_TRUE(header.contains(QStringLiteral("<wp:docPr id=\"1\"")));
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:docPr id=\"2\"")) && body.contains(QStringLiteral("<wp:docPr id=\"3\"")));
    // The map holds each name only once, so this checks that the third picture's media part
    // exists.
    EXPECT_EQ(p.count(QStringLiteral("word/media/kl_image3.png")), 1u);
    EXPECT_TRUE(p.at(QStringLiteral("[Content_Types].xml")).contains(QStringLiteral("Extension=\"png\"")));

    // Saving where no folder exists fails with an error and leaves nothing behind.
    try {
        // A failed save throws common::Error with PackageNotStored and the system's text for
        // ENOENT as its description.
        doc.SaveAs(dir.filePath(QStringLiteral("missing/out.docx")));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const common::Error& e) {
        EXPECT_EQ(e.number(), wp::PackageNotStored);
        EXPECT_EQ(e.description(), QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
    // Hidden files are listed too, so a temporary file left by the failed save would show up in
    // this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("bild.png"), QStringLiteral("out.docx")}));
}

// Run properties go into the picture markup; a "%n" in them must not take a placeholder's value.
TEST(WpPackage, PercentSignsInAFontNameStayAsTyped)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(png));
    wp::Application word;
    wp::Document& doc = word.Documents().Add();
    // The selection's font name goes into the picture's run properties and must come out exactly
    // as typed, placeholders and all.
    doc.Selection().Font().setName(QStringLiteral("Font %1 %3"));
    doc.Selection().addPicture(png);
    const QString path = dir.filePath(QStringLiteral("out.docx"));
    doc.SaveAs(path);
    const QString body = parts(path).at(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(parses(body));
    EXPECT_TRUE(body.contains(QStringLiteral("w:ascii=\"Font %1 %3\"")));
    // The first drawing gets docPr id 1 named "Picture 1", and its non-visual picture properties
    // get id 0 named "image1".
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:docPr id=\"1\" name=\"Picture 1\"/>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<pic:cNvPr id=\"0\" name=\"image1\"/>")));
}

TEST(WpPackage, DocumentOnATemplateKeepsItsContentAndFooter)
{
    QTemporaryDir dir;
    const QString vorlage = dir.filePath(QStringLiteral("vorlage.dotx"));
    {
        wp::Application word;
        wp::Document& doc = word.Documents().Add();
        doc.Selection().TypeText(QStringLiteral("Vorlage-Text"));
        const QString png = dir.filePath(QStringLiteral("p.png"));
        QImage(10, 10, QImage::Format_RGB32).save(png);
        doc.Selection().addPicture(png); // drawing id 1
        doc.setSeekView(wp::view::SeekCurrentPageHeader); // a letterhead logo: drawing id 2
        doc.Selection().addPicture(png);
        doc.setSeekView(wp::view::SeekCurrentPageFooter);
        doc.Selection().TypeText(QStringLiteral("Fusszeile"));
        doc.setSeekView(wp::view::SeekMainDocument);
        // 612 × 792 pt is written as 12240 × 15840 twips; a document started on the template must
        // keep this size.
        doc.PageSetup().PageHeight = 792;
        doc.PageSetup().PageWidth = 612;
        doc.SaveAs(vorlage);
        // Make it a template package, as word processors write one.
        writeWithReplaced(vorlage, wp::readZipPackage(vorlage), QStringLiteral("[Content_Types].xml"),
                          "wordprocessingml.document.main+xml", "wordprocessingml.template.main+xml");
    }

    wp::Application word;
    // Add with a path starts the document from that template's content, page setup, header and
    // footer.
    wp::Document& doc = word.Documents().Add(vorlage);
    EXPECT_EQ(doc.PageSetup().PageHeight, 792.0);
    doc.Selection().TypeText(QStringLiteral("Bericht"));
    doc.Selection().addPicture(dir.filePath(QStringLiteral("p.png")));
    doc.setSeekView(wp::view::SeekCurrentPageFooter);
    doc.Selection().TypeText(QStringLiteral("Projekt"));
    doc.setSeekView(wp::view::SeekMainDocument);
    const QString path = dir.filePath(QStringLiteral("bericht.docx"));
    doc.SaveAs(path);

    const auto p = parts(path);
    const QString& body = p.at(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(parses(body));
    // The template's text stays in front of the new text, and the body has a single block of
    // section properties.
    EXPECT_LT(body.indexOf(QStringLiteral("Vorlage-Text")), body.indexOf(QStringLiteral("Bericht")));
    EXPECT_EQ(body.count(QStringLiteral("<w:sectPr")), 1);
    EXPECT_TRUE(body.contains(QStringLiteral("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>")));
    // New drawing ids continue above every id of the template's parts.
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:docPr id=\"1\"")) && body.contains(QStringLiteral("<wp:docPr id=\"3\"")));
    EXPECT_TRUE(p.at(QStringLiteral("word/kl_header1.xml")).contains(QStringLiteral("<wp:docPr id=\"2\"")));
    const QString& types = p.at(QStringLiteral("[Content_Types].xml"));
    // The report is saved as a plain document again, not as a template.
    EXPECT_TRUE(types.contains(QStringLiteral("document.main+xml")));
    EXPECT_FALSE(types.contains(QStringLiteral("template.main+xml")));
    // The report's footer content goes in front of the template's footer.
    const QString& footer = p.at(QStringLiteral("word/kl_footer1.xml"));
    EXPECT_TRUE(parses(footer));
    EXPECT_LT(footer.indexOf(QStringLiteral("Projekt")), footer.indexOf(QStringLiteral("Fusszeile")));
    EXPECT_GE(footer.indexOf(QStringLiteral("Projekt")), 0);

    // Anything else is refused with an error.
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.dotx"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes begin like a zip file but are no package, so Add must throw instead of giving a
    // document.
    f.write("PK not really");
    f.close();
    EXPECT_THROW(word.Documents().Add(kaputt), common::Error);
}

TEST(WpPackage, XmlTextDropsWhatXmlCannotHold)
{
    // NUL, vertical tab (11) and U+FFFE are not allowed in XML 1.0, so they are dropped; tab and
    // newline stay, and <, >, & and the double quote are escaped.
    EXPECT_EQ(wp::xmlText(QStringLiteral("a<b>&\"c\"") + QChar(0) + QChar(11) + QChar(0xFFFE) + QStringLiteral("\t\n")),
              QStringLiteral("a&lt;b&gt;&amp;&quot;c&quot;\t\n"));
}

TEST(WpApplication, PrintPreviewPrintAndReading)
{
    QTemporaryDir dir;
    auto programs = std::make_shared<RecordingPrograms>();
    wp::Application word(programs);
    wp::Document& doc = word.Documents().Add();
    // PrintPreview needs a saved file, so it throws before SaveAs; afterwards it hands the saved
    // path to the viewer.
    EXPECT_THROW(word.PrintPreview(), common::Error); // not saved yet
    const QString path = dir.filePath(QStringLiteral("r.docx"));
    doc.SaveAs(path);
    word.PrintPreview();
    word.PrintOut(path);
    EXPECT_EQ(programs->opened, std::vector<QString>{path});
    EXPECT_EQ(programs->printed, std::vector<QString>{path});
    // Reading an existing document: shown by the viewer; a missing one is error 53.
    word.OpenReadOnly(path);
    EXPECT_EQ(programs->opened.size(), 2u);
    try {
        word.OpenReadOnly(dir.filePath(QStringLiteral("KeltoLine-Eng.docx")));
        ADD_FAILURE() << "opened a missing file";
    } catch (const common::Error& e) {
        EXPECT_EQ(e.number(), common::errc::FileNotFound);
    }
    EXPECT_EQ(programs->opened.size(), 2u);
    // Name is the file name of the last save, without its folder.
    EXPECT_EQ(doc.Name(), QStringLiteral("r.docx"));
}

// Drawing ids are unsigned 32-bit values; a template may already use the largest signed one.
TEST(WpPackage, DrawingIdsContinueAboveTheLargestSignedValue)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(png));
    const QString vorlage = dir.filePath(QStringLiteral("vorlage.docx"));
    {
        wp::Application word;
        wp::Document& doc = word.Documents().Add();
        doc.Selection().addPicture(png);
        doc.SaveAs(vorlage);
        // The template's only drawing id becomes 2147483647, the largest signed 32-bit value, so
        // the next picture's id has to be 2147483648.
        writeWithReplaced(vorlage, wp::readZipPackage(vorlage), QStringLiteral("word/document.xml"),
                          "<wp:docPr id=\"1\" name=\"Picture 1\"/>", "<wp:docPr id=\"2147483647\" name=\"Picture 1\"/>");
    }
    wp::Application word;
    wp::Document& doc = word.Documents().Add(vorlage);
    doc.Selection().addPicture(png);
    const QString path = dir.filePath(QStringLiteral("out.docx"));
    doc.SaveAs(path);
    const QString body = parts(path).at(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:docPr id=\"2147483647\"")));
    EXPECT_TRUE(body.contains(QStringLiteral("<wp:docPr id=\"2147483648\"")));
}

// A page size that is no number or no possible page falls back to A4 instead of entering the layout.
TEST(WpPackage, ImpossiblePageSizesOfATemplateGiveA4)
{
    QTemporaryDir dir;
    const QString vorlage = dir.filePath(QStringLiteral("vorlage.docx"));
    {
        wp::Application word;
        wp::Document& doc = word.Documents().Add();
        doc.Selection().TypeText(QStringLiteral("x"));
        doc.PageSetup().PageWidth = 612;
        doc.PageSetup().PageHeight = 792;
        doc.SaveAs(vorlage);
    }
    const wp::PackageParts saved = wp::readZipPackage(vorlage);
    // Each case replaces the valid 12240 × 15840 twips with a NaN width, an infinite height, a
    // huge width or a negative width; the document must then be A4, 595.3 × 841.9 pt.
    for (const char* size : {"w:w=\"nan\" w:h=\"15840\"", "w:w=\"12240\" w:h=\"inf\"", "w:w=\"1e300\" w:h=\"15840\"",
                             "w:w=\"-12240\" w:h=\"15840\""}) {
        // Each case starts again from the same saved parts, so only one bad size is present at a
        // time.
        writeWithReplaced(vorlage, saved, QStringLiteral("word/document.xml"), "w:w=\"12240\" w:h=\"15840\"", size);
        wp::Application word;
        wp::Document& doc = word.Documents().Add(vorlage);
        EXPECT_EQ(doc.PageSetup().PageWidth, 595.3) << size;
        EXPECT_EQ(doc.PageSetup().PageHeight, 841.9) << size;
    }
}

// The footer relationship of a template may name its part from the package root, or a part the
// package lacks, and the part may be an empty element: the report's footer is written either way.
TEST(WpPackage, TemplateFooterTargetsAbsoluteOrMissing)
{
    QTemporaryDir dir;
    const QString vorlage = dir.filePath(QStringLiteral("vorlage.docx"));
    saveWithFooter(vorlage, QStringLiteral("Fusszeile"));
    const wp::PackageParts saved = wp::readZipPackage(vorlage);
    // A report on the template as it stands now, with "Projekt" typed into its footer.
    const auto reportOnTemplate = [&] {
        wp::Application word;
        wp::Document& doc = word.Documents().Add(vorlage);
        doc.setSeekView(wp::view::SeekCurrentPageFooter);
        doc.Selection().TypeText(QStringLiteral("Projekt"));
        const QString path = dir.filePath(QStringLiteral("out.docx"));
        doc.SaveAs(path);
        return path;
    };
    // The footer relationship is rewritten first to a target given from the package root, then to
    // a part the package lacks.
    for (const char* target : {"Target=\"/word/kl_footer1.xml\"", "Target=\"missing.xml\""}) {
        writeWithReplaced(vorlage, saved, QStringLiteral("word/_rels/document.xml.rels"), "Target=\"kl_footer1.xml\"",
                          target);
        const QString path = reportOnTemplate();
        // Exactly one footer part must hold the report's line, and it must parse, whatever the
        // template's relationship pointed to.
        int footersWithReport = 0;
        for (const auto& [name, text] : parts(path))
            if (name.contains(QLatin1String("footer")) && text.contains(QStringLiteral("Projekt"))) {
                ++footersWithReport;
                EXPECT_TRUE(parses(text)) << target;
            }
        EXPECT_EQ(footersWithReport, 1) << target;
    }

    // Keeps everything in front of <w:ftr, such as the XML declaration, and replaces the rest with
    // a self-closed footer element that has no content.
    wp::PackageParts leer = saved;
    for (auto& [name, data] : leer)
        if (name == QLatin1String("word/kl_footer1.xml"))
            data = data.left(data.indexOf("<w:ftr")) + "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";
    wp::writeZipPackage(vorlage, leer);
    const QString footer = parts(reportOnTemplate()).at(QStringLiteral("word/kl_footer1.xml"));
    EXPECT_TRUE(parses(footer));
    EXPECT_TRUE(footer.contains(QStringLiteral("Projekt")));
}

// A template that chooses its footers by page (a first page of its own, even pages of their own in
// its settings) keeps those choices; each footer it has gets the report's footer in front of its
// own, and a page kind it has no footer for gets one with the report's footer alone.
TEST(WpPackage, FirstAndEvenPageFootersOfATemplateEachGetTheReportsFooter)
{
    QTemporaryDir dir;
    const QString vorlage = dir.filePath(QStringLiteral("vorlage.dotx"));
    saveWithFooter(vorlage, QStringLiteral("Fusszeile"));
    wp::PackageParts basis = wp::readZipPackage(vorlage);
    // A copy of the default footer serves as the first page's.
    for (const auto& [name, data] : wp::PackageParts(basis))
        if (name == QLatin1String("word/kl_footer1.xml"))
            basis.emplace_back(QStringLiteral("word/erste.xml"), QByteArray(data).replace("Fusszeile", "Erste Seite"));
    // Builds one template from basis. sektion goes into the section properties, the first-page
    // footer part gets its relationship and content type, and einstellung goes into the settings
    // in front of w:zoom. A report is then written on that template and its parts are returned.
    const auto mitTeilen = [&](const QByteArray& sektion, const QByteArray& einstellung) {
        wp::PackageParts teile = basis;
        for (auto& [name, data] : teile) {
            if (name == QLatin1String("word/document.xml"))
                data.replace("</w:sectPr>", sektion + "</w:sectPr>");
            if (name == QLatin1String("word/_rels/document.xml.rels"))
                data.replace("</Relationships>", "<Relationship Id=\"rIdErste\" Type=\"http://schemas.openxmlformats.org/"
                                                 "officeDocument/2006/relationships/footer\" Target=\"erste.xml\"/></Relationships>");
            if (name == QLatin1String("[Content_Types].xml"))
                data.replace("</Types>", "<Override PartName=\"/word/erste.xml\" ContentType=\"application/vnd.openxmlformats-"
                                         "officedocument.wordprocessingml.footer+xml\"/></Types>");
            if (name == QLatin1String("word/settings.xml"))
                data.replace("<w:zoom", einstellung + "<w:zoom");
        }
        wp::writeZipPackage(vorlage, teile);
        wp::Application word;
        wp::Document& doc = word.Documents().Add(vorlage);
        doc.setSeekView(wp::view::SeekCurrentPageFooter);
        doc.Selection().TypeText(QStringLiteral("Projekt"));
        doc.setSeekView(wp::view::SeekMainDocument);
        const QString path = dir.filePath(QStringLiteral("bericht.docx"));
        doc.SaveAs(path);
        return parts(path);
    };
    // The footer parts a section refers to, by type.
    const auto fusszeilen = [](const std::map<QString, QString>& p) {
        std::map<QString, QString> out;
        static const QRegularExpression ref(QStringLiteral("<w:footerReference w:type=\"(\\w+)\" r:id=\"([^\"]+)\""));
        const QString& rels = p.at(QStringLiteral("word/_rels/document.xml.rels"));
        for (const auto& m : ref.globalMatch(p.at(QStringLiteral("word/document.xml")))) {
            const auto target = QRegularExpression(QStringLiteral("Id=\"%1\" [^>]*Target=\"([^\"]+)\"").arg(m.captured(2))).match(rels);
            EXPECT_TRUE(target.hasMatch()) << m.captured(2).toStdString();
            out[m.captured(1)] = p.at(QStringLiteral("word/") + target.captured(1));
        }
        return out;
    };
    const QByteArray ersteRef = "<w:footerReference w:type=\"first\" r:id=\"rIdErste\"/>";
    struct Fall {
        QByteArray sektion, einstellung;
        bool titelSeite;
        std::map<QString, QString> eigene; // footer type -> the template's own line, "" for none
    };
    // First case: separate first and even pages; the template has a first footer but no even one,
    // so the even footer holds only the report's line. Second: w:val="1" without a first footer,
    // so one is made, the element comes out as plain <w:titlePg/>, and a false evenAndOddHeaders
    // adds no even footer. Third: title page off, yet the existing first footer still gets the
    // line.
    const Fall faelle[] = {
        {ersteRef + "<w:titlePg/>", "<w:evenAndOddHeaders/>", true,
         {{"default", "Fusszeile"}, {"first", "Erste Seite"}, {"even", ""}}},
        {"<w:titlePg w:val=\"1\"/>", "<w:evenAndOddHeaders w:val=\"false\"/>", true, {{"default", "Fusszeile"}, {"first", ""}}},
        {ersteRef + "<w:titlePg w:val=\"0\"/>", "", false, {{"default", "Fusszeile"}, {"first", "Erste Seite"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sektion.toStdString() + fall.einstellung.toStdString());
        const auto p = mitTeilen(fall.sektion, fall.einstellung);
        const QString& body = p.at(QStringLiteral("word/document.xml"));
        EXPECT_EQ(body.contains(QStringLiteral("<w:titlePg/>")), fall.titelSeite);
        if (!fall.einstellung.isEmpty()) {
            EXPECT_TRUE(p.at(QStringLiteral("word/settings.xml")).toUtf8().contains(fall.einstellung));
        }
        const auto f = fusszeilen(p);
        // Equal sizes mean that no footer type beyond the expected ones is referenced.
        EXPECT_EQ(f.size(), fall.eigene.size());
        for (const auto& [typ, eigene] : fall.eigene) {
            SCOPED_TRACE(typ.toStdString());
            ASSERT_TRUE(f.count(typ));
            const QString& xml = f.at(typ);
            EXPECT_TRUE(parses(xml));
            // The report's line appears exactly once in each footer, in front of the template's
            // own line where the template has one.
            EXPECT_EQ(xml.count(QStringLiteral("Projekt")), 1);
            if (eigene.isEmpty())
                EXPECT_FALSE(xml.contains(QStringLiteral("Fusszeile")) || xml.contains(QStringLiteral("Erste Seite")));
            else
                EXPECT_LT(xml.indexOf(QStringLiteral("Projekt")), xml.indexOf(eigene));
        }
    }
}

// A report saved by this layer serves as the template; its red picture and header must not clash
// with the blue picture and header added on top of it.
TEST(WpPackage, AnEarlierReportServesAsTemplate)
{
    QTemporaryDir dir;
    const QString red = dir.filePath(QStringLiteral("red.png"));
    const QString blue = dir.filePath(QStringLiteral("blue.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(red);
    image.fill(Qt::blue);
    image.save(blue);
    const QString earlier = dir.filePath(QStringLiteral("earlier.docx"));
    {
        wp::Application word;
        wp::Document& doc = word.Documents().Add();
        doc.Selection().addPicture(red);
        doc.setSeekView(wp::view::SeekCurrentPageHeader);
        doc.Selection().TypeText(QStringLiteral("old header"));
        doc.SaveAs(earlier);
    }
    wp::Application word;
    wp::Document& doc = word.Documents().Add(earlier);
    doc.Selection().addPicture(blue);
    doc.setSeekView(wp::view::SeekCurrentPageHeader);
    doc.Selection().TypeText(QStringLiteral("new header"));
    const QString path = dir.filePath(QStringLiteral("next.docx"));
    doc.SaveAs(path);

    // Both pictures keep their own files and relationship ids.
    std::map<QString, QByteArray> files;
    std::set<QString> names;
    for (const auto& [name, data] : wp::readZipPackage(path)) {
        // Each part name may occur only once in the archive.
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        files[name] = data;
    }
    QByteArray redBytes, blueBytes;
    for (const auto& [file, bytes] : {std::pair{red, &redBytes}, std::pair{blue, &blueBytes}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        *bytes = f.readAll();
    }
    // Each picture's bytes must appear in exactly one part, so neither was overwritten nor stored
    // twice.
    int redCount = 0, blueCount = 0;
    for (const auto& [name, data] : files) {
        redCount += data == redBytes;
        blueCount += data == blueBytes;
    }
    EXPECT_EQ(redCount, 1);
    EXPECT_EQ(blueCount, 1);
    const QString rels = QString::fromUtf8(files.at(QStringLiteral("word/_rels/document.xml.rels")));
    // Relationship ids in the document's relationships must all be distinct.
    std::set<QString> ids;
    static const QRegularExpression id(QStringLiteral("Id=\"([^\"]+)\""));
    for (const auto& m : id.globalMatch(rels))
        EXPECT_TRUE(ids.insert(m.captured(1)).second) << m.captured(1).toStdString();
    const QString body = QString::fromUtf8(files.at(QStringLiteral("word/document.xml")));
    // The section still has just one default header reference.
    EXPECT_EQ(body.count(QStringLiteral("w:headerReference w:type=\"default\"")), 1);
    EXPECT_TRUE(parses(body));
}

// A package held in memory reads as the same file does; bytes that are no package, or a package
// cut short, give the package error.
TEST(WpPackage, PackageInMemoryReadsAsTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bericht.docx"));
    {
        wp::Application word;
        wp::Document& doc = word.Documents().Add();
        doc.Selection().TypeText(QStringLiteral("Ölkühler"));
        doc.SaveAs(path);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Reading from the bytes and reading the file give equal parts, and the template body blocks
    // read either way agree.
    EXPECT_EQ(wp::readZipPackageData(bytes, QStringLiteral("bericht")), wp::readZipPackage(path));
    EXPECT_EQ(wp::readTemplateParts(wp::readZipPackageData(bytes, QStringLiteral("bericht")), QStringLiteral("bericht")).bodyBlocks,
              wp::readTemplatePackage(path).bodyBlocks);
    // Three inputs that are no package: empty bytes, a zip signature followed by text, and the
    // real package cut in half. Each must throw PackageError with the given name in its
    // description.
    for (const QByteArray& broken : {QByteArray(), QByteArray("PK\x03\x04 no zip"), bytes.left(bytes.size() / 2)}) {
        try {
            wp::readZipPackageData(broken, QStringLiteral("kaputt"));
            ADD_FAILURE() << "accepted " << broken.size() << " bytes";
        } catch (const common::Error& e) {
            EXPECT_EQ(e.number(), wp::PackageError);
            EXPECT_TRUE(e.description().contains(QStringLiteral("kaputt"))) << e.description().toStdString();
        }
    }
}

// On a full disk the report is refused and an earlier report of the same name stays whole.
TEST(WpPackage, AFullDiskKeepsTheEarlierDocument)
{
    // When caseRunsInAChild() is true the case returns at once; the checks below run only when it
    // is false.
    if (FullFolder::caseRunsInAChild())
        return;
    FullFolder folder;
    // Two small parts, written before the folder is filled, make up the earlier report that must
    // survive.
    const wp::PackageParts parts{{QStringLiteral("word/document.xml"), QByteArray(20000, 'x')},
                                 {QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")}};
    wp::writeZipPackage(folder.filePath(QStringLiteral("Report.docx")), parts);
    const QByteArray earlier = folder.bytesOf(QStringLiteral("Report.docx"));
    folder.fill();

    wp::PackageParts changed = parts;
    // The new body is 30000 bytes against the earlier 20000, so the package cannot fit in the
    // filled folder.
    changed[0].second = QByteArray(30000, 'y');
    bool refused = false;
    try {
        wp::writeZipPackage(folder.filePath(QStringLiteral("Report.docx")), changed);
    } catch (const common::Error& e) {
        // refused stays false if nothing is thrown or the error comes from anywhere other than
        // SaveAs.
        refused = e.source() == QStringLiteral("wp.Document.SaveAs");
        // The system's reason, for the program to put after its own words.
        EXPECT_EQ(e.number(), wp::PackageNotStored);
        EXPECT_EQ(e.description(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
    EXPECT_TRUE(refused);
    // The earlier file must be unchanged byte for byte, with no partial or temporary file left
    // beside it.
    EXPECT_EQ(folder.bytesOf(QStringLiteral("Report.docx")), earlier);
    EXPECT_EQ(folder.entries(), QStringList({"Report.docx"}));
    // After release the earlier package still reads back as its two parts, the first one with its
    // original bytes.
    folder.release();
    const auto back = wp::readZipPackage(folder.filePath(QStringLiteral("Report.docx")));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].second, parts[0].second);
}

// A named pipe where a template should be is refused at once with the package error naming it,
// never waited on; a watchdog frees a reader that waits, so that a hang fails here.
TEST(WpPackage, ATemplateThatIsAPipeIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorlage.dotx"));
    const QByteArray fifo = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> freed{false};
    // The watchdog gives the read ten seconds (100 × 100 ms), then keeps trying to open the pipe
    // for writing without blocking. Such an open succeeds only while a reader has the pipe open,
    // so freed marks a reader that waited and also lets it go on.
    std::thread watchdog([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!done) {
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                freed = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    QString what;
    try {
        wp::readTemplatePackage(path);
    } catch (const common::Error& e) {
        what = e.description();
    }
    // done is set before join, so the watchdog's loops end even when the read returned at once.
    done = true;
    watchdog.join();
    EXPECT_FALSE(freed) << "reading the template waited on the pipe";
    // The error description has to name the pipe's path.
    EXPECT_TRUE(what.contains(path)) << what.toStdString();
}

// What a template brings into the document written on it.
namespace {

// A template of this layer with one footer line; `aendern` changes its parts before it is saved.
QString vorlage(const QString& path, const std::function<void(wp::PackageParts&)>& aendern)
{
    {
        // The Application is confined to this block, so the template is written and closed before
        // its parts are read back and changed.
        wp::Application word;
        wp::Document& doc = word.Documents().Add();
        doc.Selection().TypeText(QStringLiteral("Vorlage"));
        doc.setSeekView(wp::view::SeekCurrentPageFooter);
        doc.Selection().TypeText(QStringLiteral("Fusszeile"));
        doc.setSeekView(wp::view::SeekMainDocument);
        doc.SaveAs(path);
    }
    // aendern gets every part of the saved template and may change or add parts before they are
    // written back to the same path.
    wp::PackageParts teile = wp::readZipPackage(path);
    aendern(teile);
    wp::writeZipPackage(path, teile);
    return path;
}

// Replaces von with zu in the named part and asserts that von was there, so a change whose anchor
// is missing fails. The fatal assertion leaves only this helper; the caller carries on.
void ersetzen(wp::PackageParts& teile, const QString& teil, const QByteArray& von, const QByteArray& zu)
{
    for (auto& [name, data] : teile)
        if (name == teil) {
            ASSERT_TRUE(data.contains(von)) << von.toStdString();
            data.replace(von, zu);
        }
}

// The report written on a template: its footer holds "Projekt".
std::map<QString, QString> berichtAuf(const QString& vorlagePfad, const QString& ziel)
{
    // The Application is local, so the report is written with everything it takes from the
    // template before its parts are read.
    wp::Application word;
    wp::Document& doc = word.Documents().Add(vorlagePfad);
    doc.Selection().TypeText(QStringLiteral("Bericht"));
    doc.setSeekView(wp::view::SeekCurrentPageFooter);
    doc.Selection().TypeText(QStringLiteral("Projekt"));
    doc.setSeekView(wp::view::SeekMainDocument);
    doc.SaveAs(ziel);
    return parts(ziel);
}

// The relationship type and content type that every footer part added below is given.
const QByteArray FooterType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
const QByteArray FooterContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";

// Adds a footer part with one line under the relationship id.
void fusszeileDazu(wp::PackageParts& teile, const QString& name, const QByteArray& id, const QByteArray& zeile)
{
    // The new part holds one paragraph with one line. Its relationship target is relative to
    // word/, while its content-type override path starts at the package root.
    teile.emplace_back(QStringLiteral("word/") + name,
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:ftr xmlns:w=\"http://schemas.openxmlformats.org/"
                       "wordprocessingml/2006/main\"><w:p><w:r><w:t>" + zeile + "</w:t></w:r></w:p></w:ftr>");
    ersetzen(teile, QStringLiteral("word/_rels/document.xml.rels"), "</Relationships>",
             "<Relationship Id=\"" + id + "\" Type=\"" + FooterType + "\" Target=\"" + name.toUtf8() + "\"/></Relationships>");
    ersetzen(teile, QStringLiteral("[Content_Types].xml"), "</Types>",
             "<Override PartName=\"/word/" + name.toUtf8() + "\" ContentType=\"" + FooterContent + "\"/></Types>");
}

// A zip archive of one stored entry whose directory states `angegeben` bytes unpacked.
QByteArray gespeichertesArchiv(const QByteArray& name, const QByteArray& daten, quint32 angegeben)
{
    // Append 16- and 32-bit values in little-endian order, as the zip format stores them.
    const auto u16 = [](QByteArray& b, quint16 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char*>(&v), 2); };
    const auto u32 = [](QByteArray& b, quint32 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char*>(&v), 4); };
    QByteArray zip;
    // Local header: version 20, no flags, method 0 (stored), zero time, date and CRC, then the
    // real stored size and the stated unpacked size, followed by name and data.
    u32(zip, 0x04034b50);
    for (quint16 v : {20, 0, 0, 0, 0})
        u16(zip, v);
    u32(zip, 0); // crc
    u32(zip, quint32(daten.size()));
    // angegeben stands where the unpacked size belongs, here and in the directory entry, so it can
    // differ from the bytes actually stored.
    u32(zip, angegeben);
    u16(zip, quint16(name.size()));
    u16(zip, 0);
    zip += name + daten;
    // The central directory starts right after the single entry; its offset goes into the end
    // record.
    const quint32 verzeichnis = quint32(zip.size());
    u32(zip, 0x02014b50);
    for (quint16 v : {20, 20, 0, 0, 0, 0})
        u16(zip, v);
    u32(zip, 0);
    u32(zip, quint32(daten.size()));
    u32(zip, angegeben);
    u16(zip, quint16(name.size()));
    for (quint16 v : {0, 0, 0, 0})
        u16(zip, v);
    u32(zip, 0);
    // The entry's local header sits at offset 0, the start of the archive.
    u32(zip, 0); // local header offset
    zip += name;
    const quint32 groesse = quint32(zip.size()) - verzeichnis;
    // End record: one entry on one disk, then the directory's size and offset and an empty
    // comment.
    u32(zip, 0x06054b50);
    for (quint16 v : {0, 0, 1, 1})
        u16(zip, v);
    u32(zip, groesse);
    u32(zip, verzeichnis);
    u16(zip, 0);
    return zip;
}

} // namespace

// A template of two sections: the first section's footer, a first page of its own without one, and
// the last section's footer each show the report's footer; the first section's own line stays.
TEST(WpTemplate, EveryFooterOfEverySectionGetsTheReportsFooter)
{
    QTemporaryDir dir;
    // A second section is put in front: a paragraph whose section properties point to a new
    // footer, rIdEins, and switch on a separate first page that has no footer of its own.
    const QString pfad = vorlage(dir.filePath(QStringLiteral("zwei.dotx")), [](wp::PackageParts& teile) {
        fusszeileDazu(teile, QStringLiteral("eins.xml"), "rIdEins", "Abschnitt eins");
        ersetzen(teile, QStringLiteral("word/document.xml"), "<w:body>",
                 "<w:body><w:p><w:pPr><w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdEins\"/><w:titlePg/>"
                 "</w:sectPr></w:pPr><w:r><w:t>Abschnitt eins</w:t></w:r></w:p>");
    });
    const auto p = berichtAuf(pfad, dir.filePath(QStringLiteral("bericht.docx")));
    const QString& body = p.at(QStringLiteral("word/document.xml"));
    const QString& rels = p.at(QStringLiteral("word/_rels/document.xml.rels"));
    // Each section's footers by type, the part's text.
    std::vector<std::map<QString, QString>> abschnitte;
    // The lazy match keeps each match to one section's properties, and only the plain <w:sectPr>
    // start tag is matched, as the report writes it.
    static const QRegularExpression sektion(QStringLiteral("<w:sectPr>(.*?)</w:sectPr>"));
    static const QRegularExpression ref(QStringLiteral("<w:footerReference w:type=\"(\\w+)\" r:id=\"([^\"]+)\""));
    for (const auto& s : sektion.globalMatch(body)) {
        abschnitte.emplace_back();
        for (const auto& m : ref.globalMatch(s.captured(1))) {
            const auto ziel = QRegularExpression(QStringLiteral("Id=\"%1\" [^>]*Target=\"([^\"]+)\"").arg(m.captured(2))).match(rels);
            ASSERT_TRUE(ziel.hasMatch()) << m.captured(2).toStdString();
            abschnitte.back()[m.captured(1)] = p.at(QStringLiteral("word/") + ziel.captured(1));
        }
    }
    // Two sections. The first has a default and a first footer, and the first footer is new, with
    // the report's line alone.
    ASSERT_EQ(abschnitte.size(), 2u) << body.toStdString();
    ASSERT_EQ(abschnitte[0].size(), 2u);
    EXPECT_LT(abschnitte[0].at(QStringLiteral("default")).indexOf(QStringLiteral("Projekt")),
              abschnitte[0].at(QStringLiteral("default")).indexOf(QStringLiteral("Abschnitt eins")));
    EXPECT_GE(abschnitte[0].at(QStringLiteral("default")).indexOf(QStringLiteral("Projekt")), 0);
    EXPECT_TRUE(abschnitte[0].at(QStringLiteral("first")).contains(QStringLiteral("Projekt")));
    EXPECT_FALSE(abschnitte[0].at(QStringLiteral("first")).contains(QStringLiteral("Abschnitt eins")));
    // The last section has only its default footer, with the report's line in front of the
    // template's Fusszeile.
    ASSERT_EQ(abschnitte[1].size(), 1u);
    const QString& letzte = abschnitte[1].at(QStringLiteral("default"));
    EXPECT_LT(letzte.indexOf(QStringLiteral("Projekt")), letzte.indexOf(QStringLiteral("Fusszeile")));
    EXPECT_GE(letzte.indexOf(QStringLiteral("Projekt")), 0);

    // A first section without any footer gets the report's, also one self-closed or with a ">" in a value.
    for (const QByteArray& erste : {QByteArray("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>"), QByteArray("<w:sectPr/>"),
                                    QByteArray("<w:sectPr w:rsidR=\"a>b\"/>")}) {
        SCOPED_TRACE(erste.toStdString());
        const QString ohne = vorlage(dir.filePath(QStringLiteral("ohne.dotx")), [&](wp::PackageParts& teile) {
            ersetzen(teile, QStringLiteral("word/document.xml"), "<w:body>", "<w:body><w:p><w:pPr>" + erste + "</w:pPr></w:p>");
        });
        const auto q = berichtAuf(ohne, dir.filePath(QStringLiteral("bericht2.docx")));
        const QString& b = q.at(QStringLiteral("word/document.xml"));
        // The first match is the paragraph's section, the one the template gave no footer.
        const auto erster = sektion.match(b);
        ASSERT_TRUE(erster.hasMatch()) << b.toStdString();
        const auto m = ref.match(erster.captured(1));
        ASSERT_TRUE(m.hasMatch()) << erster.captured(0).toStdString();
        EXPECT_EQ(m.captured(1), QStringLiteral("default"));
        const auto ziel = QRegularExpression(QStringLiteral("Id=\"%1\" [^>]*Target=\"([^\"]+)\"").arg(m.captured(2)))
                              .match(q.at(QStringLiteral("word/_rels/document.xml.rels")));
        ASSERT_TRUE(ziel.hasMatch());
        EXPECT_TRUE(q.at(QStringLiteral("word/") + ziel.captured(1)).contains(QStringLiteral("Projekt")));
    }
}

// A macro-enabled template (also one named .dotx) gives a plain document: no macro project, its
// data or anything that points at them, and every relationship and content type leads to a part.
TEST(WpTemplate, AMacroEnabledTemplateGivesADocumentWithoutMacros)
{
    QTemporaryDir dir;
    const QString pfad = vorlage(dir.filePath(QStringLiteral("makros.dotx")), [](wp::PackageParts& teile) {
        // Adds the macro project, its data part and that part's relationships, refers to the
        // project from the document and gives them content types. The main content type becomes
        // the macro-enabled template type.
        teile.emplace_back(QStringLiteral("word/vbaProject.bin"), QByteArray("\xd0\xcf\x11\xe0 macro project", 20));
        teile.emplace_back(QStringLiteral("word/vbaData.xml"), QByteArray("<?xml version=\"1.0\"?><wne:vbaSuppData "
                                                                          "xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\"/>"));
        teile.emplace_back(QStringLiteral("word/_rels/vbaProject.bin.rels"),
                           QByteArray("<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                      "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.microsoft.com/office/2006/"
                                      "relationships/wordVbaData\" Target=\"vbaData.xml\"/></Relationships>"));
        ersetzen(teile, QStringLiteral("word/_rels/document.xml.rels"), "</Relationships>",
                 "<Relationship Id=\"rIdVba\" Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
                 "Target=\"vbaProject.bin\"/></Relationships>");
        ersetzen(teile, QStringLiteral("[Content_Types].xml"), "</Types>",
                 "<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>"
                 "<Override PartName=\"/word/vbaData.xml\" ContentType=\"application/vnd.ms-word.vbaData+xml\"/></Types>");
        ersetzen(teile, QStringLiteral("[Content_Types].xml"), "wordprocessingml.document.main+xml",
                 "application/vnd.ms-word.template.macroEnabledTemplate.main+xml");
    });
    const auto p = berichtAuf(pfad, dir.filePath(QStringLiteral("bericht.docx")));
    // No part name or text may mention vba or macroEnabled, in any letter case.
    for (const auto& [name, text] : p) {
        EXPECT_FALSE(name.contains(QStringLiteral("vba"), Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("vba"), Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("macroEnabled"), Qt::CaseInsensitive)) << name.toStdString();
    }
    EXPECT_TRUE(p.at(QStringLiteral("[Content_Types].xml"))
                    .contains(QStringLiteral("PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-"
                                             "officedocument.wordprocessingml.document.main+xml\"")));
    // Every override must name an existing part, and every target of the document's relationships
    // must exist under word/.
    static const QRegularExpression override(QStringLiteral("PartName=\"/([^\"]+)\""));
    for (const auto& m : override.globalMatch(p.at(QStringLiteral("[Content_Types].xml"))))
        EXPECT_TRUE(p.count(m.captured(1))) << m.captured(1).toStdString();
    static const QRegularExpression target(QStringLiteral("Target=\"([^\"]+)\""));
    for (const auto& m : target.globalMatch(p.at(QStringLiteral("word/_rels/document.xml.rels"))))
        EXPECT_TRUE(p.count(QStringLiteral("word/") + m.captured(1))) << m.captured(1).toStdString();
    EXPECT_TRUE(p.at(QStringLiteral("word/document.xml")).contains(QStringLiteral("Bericht")));
}

// A template with a picture larger than any limit of single parts (61 MB, barely packed) is read
// and written on; a package that unpacks far beyond its size, to more than the limit in all, or of
// more parts than the limit is refused with an error that names the limit, not damage.
TEST(WpTemplate, LargePicturesAreTakenAndOnlyTheLimitsRefuse)
{
    QTemporaryDir dir;
    // 61 MB of pseudo-random bytes from a fixed seed, so the picture hardly compresses yet is the
    // same on every run.
    QByteArray bild(61 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator zufall(56);
    zufall.fillRange(reinterpret_cast<quint32*>(bild.data()), bild.size() / 4);
    const QString gross = vorlage(dir.filePath(QStringLiteral("gross.dotx")), [&](wp::PackageParts& teile) {
        teile.emplace_back(QStringLiteral("word/media/kopfbild.png"), bild);
    });
    wp::Application word;
    wp::Document& doc = word.Documents().Add(gross);
    const QString bericht = dir.filePath(QStringLiteral("bericht.docx"));
    doc.SaveAs(bericht);
    // The picture must come through byte for byte under its own name.
    bool gefunden = false;
    for (const auto& [name, data] : wp::readZipPackage(bericht))
        if (name == QLatin1String("word/media/kopfbild.png"))
            gefunden = data == bild;
    EXPECT_TRUE(gefunden);
    // Frees the 61 MB before the limit cases build their archives.
    bild.clear();

    struct Fall {
        const char* was;
        QByteArray archiv;
        long fehler;
        QString grenze;
    };
    wp::PackageParts viele;
    // i runs from 0 up to MaxPackageParts inclusive, which is one part more than the limit.
    for (int i = 0; i <= wp::MaxPackageParts; ++i)
        viele.emplace_back(QStringLiteral("teil%1.xml").arg(i), QByteArray("<a/>"));
    wp::writeZipPackage(dir.filePath(QStringLiteral("viele.zip")), viele);
    // 20 MB of zeros packs down to a tiny fraction of its size, so unpacking it exceeds the
    // inflation limit.
    wp::writeZipPackage(dir.filePath(QStringLiteral("dicht.zip")), {{QStringLiteral("nullen.xml"), QByteArray(20 * 1024 * 1024, '\0')}});
    const auto lesen = [&](const char* name) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // Each case must give its own error number and name its limit in the description: the part
    // count, the inflation factor or the total in MB. The third archive stores 8 MB but states 600
    // MB unpacked.
    const Fall faelle[] = {
        {"more parts than the limit", lesen("viele.zip"), wp::PackageTooManyParts, QStringLiteral("%1 parts").arg(wp::MaxPackageParts)},
        {"packed a thousand times", lesen("dicht.zip"), wp::PackageInflatesTooMuch, QStringLiteral("%1 times").arg(wp::MaxPackageInflation)},
        {"stated beyond the limit in all", gespeichertesArchiv("gross.bin", QByteArray(8 * 1024 * 1024, 'x'), 600u * 1024 * 1024),
         wp::PackageTooLarge, QStringLiteral("%1 MB").arg(wp::MaxPackageMegabytes)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        try {
            wp::readZipPackageData(fall.archiv, QStringLiteral("vorlage"));
            ADD_FAILURE() << "accepted";
        } catch (const common::Error& e) {
            EXPECT_EQ(e.number(), fall.fehler) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(fall.grenze)) << e.description().toStdString();
        }
    }
    // Within the limits the stored archive reads (its stated size is then its size).
    EXPECT_EQ(wp::readZipPackageData(gespeichertesArchiv("klein.bin", QByteArray(1000, 'x'), 1000), QStringLiteral("klein")).size(), 1u);
}
