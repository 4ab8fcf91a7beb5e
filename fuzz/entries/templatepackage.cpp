// The .dotx/.docx template reader: a package in memory, or its parts given one by one so that
// the XML inside is reached without passing the zip checksums; an accepted template must give a
// document whose own parts are well-formed.
#include "common/error.h"
#include "fuzz/entries/fuzzentries.h"
#include "fuzz/entries/fuzzinput.h"
#include "wp/docxwriter.h"
#include "wp/document.h"
#include "wp/selection.h"
#include "wp/templatepackage.h"
#include "wp/zippackage.h"
#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>

namespace fuzzing {

namespace {

// A pick byte below 0xF0 names a part from this table by its value modulo 6, so 0x07 gives 7 % 6 =
// 1, "word/document.xml"; the seed writer below uses the table index itself.
const std::array<const char*, 6> PartNames{"[Content_Types].xml", "word/document.xml", "word/_rels/document.xml.rels",
    "word/footer1.xml", "word/header1.xml", "word/styles.xml"};

// Takes at most 12 parts, each a pick byte, then a name (from the table, or in.text(40) when the
// pick is 0xF0 or above), then up to 16384 content bytes.
wp::PackageParts partsOf(Input& in)
{
    wp::PackageParts parts;
    while (!in.empty() && parts.size() < 12) {
        const std::uint8_t pick = in.u8();
        const QString name = pick < 0xF0 ? QString::fromLatin1(PartNames[pick % PartNames.size()]) : in.text(40);
        parts.emplace_back(name, in.longBytes(16384));
    }
    return parts;
}

bool wellFormed(const QByteArray& xml)
{
    // Every token is read, so an error anywhere in the data counts, not just one at the start.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// A document as the report writes it on a template: body text, a header and a footer.
wp::PackageParts documentOn(wp::TemplatePackage tpl)
{
    // The typed text holds <, &, quotes and non-ASCII letters, so the writer has to escape and
    // encode them for the parts to stay well-formed.
    wp::Document doc(QStringLiteral("Document1"), wp::Paper::a4());
    doc.applyTemplate(std::move(tpl));
    doc.Selection().TypeText(QStringLiteral("Ölkühler <Bericht> & \"Daten\""));
    doc.Selection().TypeParagraph();
    doc.setSeekView(wp::view::SeekCurrentPageHeader);
    doc.Selection().TypeText(QStringLiteral("Kopf"));
    doc.setSeekView(wp::view::SeekCurrentPageFooter);
    doc.Selection().TypeText(QStringLiteral("Fuß"));
    doc.setSeekView(wp::view::SeekMainDocument);
    return wp::buildDocxPackage(doc);
}

} // namespace

void templatePackage(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    // The low bit of the first byte picks the mode: even reads the remaining bytes as a zip, odd
    // as framed parts; the seeds start with 0 and 1 to match.
    const bool wholePackage = (in.u8() & 1) == 0;
    const QString name = QStringLiteral("fuzz.dotx");
    wp::TemplatePackage tpl;
    try {
        const wp::PackageParts parts = wholePackage ? wp::readZipPackageData(in.rest(), name) : partsOf(in);
        tpl = wp::readTemplateParts(parts, name);
    } catch (const common::Error& e) {
        // Any common::Error outside these four package errors is a finding; exceptions of other
        // types leave the function and fail the run.
        require(e.number() == wp::PackageError || e.number() == wp::PackageTooManyParts || e.number() == wp::PackageTooLarge
                    || e.number() == wp::PackageInflatesTooMuch,
                "a template is refused with an error other than the package errors");
        return;
    }
    // Every accepted template has to give a positive width and height.
    require(tpl.pageWidthPoints > 0 && tpl.pageHeightPoints > 0, "a template gives no page size");
    const wp::PackageParts written = documentOn(std::move(tpl));
    for (const auto& [part, bytes] : written) {
        // Only these three parts are checked for well-formed XML; the header, footer and styles
        // parts are not.
        const bool ours = part == QLatin1String("[Content_Types].xml") || part == QLatin1String("word/document.xml")
            || part == QLatin1String("word/_rels/document.xml.rels");
        if (ours)
            require(wellFormed(bytes), "a document written on an accepted template has a part that is no XML");
    }
}

std::vector<QByteArray> templatePackageSeeds()
{
    // Documents the word-processor layer writes itself, without and on a template, as whole
    // packages and as parts.
    std::vector<QByteArray> seeds;
    // The documents are saved into this temporary folder, which is deleted when dir goes out of
    // scope at the return.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.docx"));
    {
        wp::Document doc(QStringLiteral("Document1"), wp::Paper::letter());
        doc.Selection().TypeText(QStringLiteral("Kelto-Line"));
        doc.setSeekView(wp::view::SeekCurrentPageFooter);
        doc.Selection().TypeText(QStringLiteral("Seite"));
        doc.setSeekView(wp::view::SeekMainDocument);
        doc.SaveAs(plain);
    }
    const QString onTemplate = dir.filePath(QStringLiteral("vorlage.docx"));
    {
        wp::Document doc(QStringLiteral("Document2"), wp::Paper::a4());
        // Uses the first document as the template, so one seed is a package written over an
        // applied template.
        doc.applyTemplate(plain);
        doc.Selection().TypeText(QStringLiteral("Bericht"));
        doc.SaveAs(onTemplate);
    }
    for (const QString& path : {plain, onTemplate}) {
        QFile file(path);
        // A file that cannot be opened is skipped, so there can be fewer than four seeds.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The leading zero byte selects whole-package mode in templatePackage.
        seeds.push_back(QByteArray(1, '\0') + file.readAll());
        QByteArray framed(1, '\1');
        for (const auto& [part, bytes] : wp::readZipPackage(path)) {
            // Stays 0xF0 when the name is not in the table; the name is then written as a length
            // byte plus up to 40 UTF-8 bytes.
            std::size_t pick = 0xF0;
            for (std::size_t k = 0; k < PartNames.size(); ++k)
                if (part == QLatin1String(PartNames[k]))
                    pick = k;
            framed.append(static_cast<char>(pick));
            if (pick == 0xF0) {
                const QByteArray n = part.toUtf8().left(40);
                framed.append(static_cast<char>(n.size()));
                framed.append(n);
            }
            const QByteArray content = bytes.left(16384);
            // The length goes in two bytes, low byte first, so 300 bytes (0x12C) are written as
            // 0x2C then 0x01.
            framed.append(static_cast<char>(content.size() & 0xFF));
            framed.append(static_cast<char>((content.size() >> 8) & 0xFF));
            framed.append(content);
        }
        seeds.push_back(framed);
    }
    return seeds;
}

} // namespace fuzzing
