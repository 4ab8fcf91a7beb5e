/*
 * Reads a WordprocessingML template package into the pieces a new document is written from.
 * readTemplateParts requires the content types and main document parts. It collects content-type
 * entries, main-document relationships, the last section's page size, header and footer references
 * and title-page flag, the footers each section shows, and the highest drawing id. It then cuts
 * the main part's text into head, body blocks and tail, and adds namespace declarations the head
 * lacks. It drops a macro project with the parts it leads to and keeps the remaining parts
 * unchanged. Malformed XML, a document type declaration or a missing body raises PackageError
 * through refuse.
 */
#include "wp/templatepackage.h"
#include "common/error.h"
#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace wp {

namespace {

// Noreturn, so guards need no else; the message joins the package path and the reason.
[[noreturn]] void refuse(const QString& path, const QString& why)
{
    common::raise(PackageError, QStringLiteral("wp.Documents.Add"), QStringLiteral("%1: %2").arg(path, why));
}

// Parses a part, refusing document type declarations; calls visit for every start element.
void scan(const QByteArray& xml, const QString& path, const std::function<void(QXmlStreamReader&)>& visit)
{
    // A DTD token stops the read at once, before any later element is visited; other XML errors
    // surface after the loop through hasError.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            refuse(path, QStringLiteral("document type declarations are not accepted"));
        if (token == QXmlStreamReader::StartElement)
            visit(reader);
    }
    if (reader.hasError())
        refuse(path, reader.errorString());
}

// An on/off element: on unless its value says off.
bool switchedOn(const QXmlStreamAttributes& a)
{
    // An absent w:val reads as empty and so counts as on, which is what an empty element like
    // <w:titlePg/> means.
    const auto v = a.value(QLatin1String("w:val"));
    return !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off"));
}

// Linear search by exact part name; returns a pointer into parts, valid while parts lives, or null
// when the part is absent.
const QByteArray* findPart(const PackageParts& parts, const QString& name)
{
    for (const auto& [n, data] : parts)
        if (n == name)
            return &data;
    return nullptr;
}

} // namespace

TemplatePackage readTemplatePackage(const QString& path)
{
    return readTemplateParts(readZipPackage(path), path);
}

TemplatePackage readTemplateParts(const PackageParts& parts, const QString& path)
{
    const QByteArray* types = findPart(parts, QStringLiteral("[Content_Types].xml"));
    const QByteArray* main = findPart(parts, QStringLiteral("word/document.xml"));
    if (!types || !main)
        refuse(path, QStringLiteral("no WordprocessingML document"));

    TemplatePackage tpl;
    // Default entries map extensions and Override entries map part names to content types, each
    // kept in file order.
    scan(*types, path, [&](QXmlStreamReader& r) {
        const auto a = r.attributes();
        if (r.name() == QLatin1String("Default"))
            tpl.defaults.emplace_back(a.value(QLatin1String("Extension")).toString(), a.value(QLatin1String("ContentType")).toString());
        else if (r.name() == QLatin1String("Override"))
            tpl.overrides.emplace_back(a.value(QLatin1String("PartName")).toString(), a.value(QLatin1String("ContentType")).toString());
    });

    // The relationships part is optional; without it documentRels stays empty.
    if (const QByteArray* rels = findPart(parts, QStringLiteral("word/_rels/document.xml.rels")))
        scan(*rels, path, [&](QXmlStreamReader& r) {
            if (r.name() != QLatin1String("Relationship"))
                return;
            const auto a = r.attributes();
            tpl.documentRels.push_back({a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(),
                                        a.value(QLatin1String("Target")).toString(),
                                        a.value(QLatin1String("TargetMode")).toString()});
        });

    // Page size, section references and drawing ids of the main part. A body with several
    // sections ends with the one written anew; the others stay inside the blocks as they are.
    struct Section {
        std::map<QString, QString> footerIds; // by type
        bool titlePage = false;
    };
    std::vector<Section> sections;
    // Set at the first w:sectPr and never cleared, so section elements are only read once section
    // properties have begun.
    bool inSection = false;
    scan(*main, path, [&](QXmlStreamReader& r) {
        const auto a = r.attributes();
        // Each w:sectPr restarts the references and title-page flag, so after the scan they
        // describe the last section, the one the body ends with; sections keeps each section's
        // footers for the walk below.
        if (r.qualifiedName() == QLatin1String("w:sectPr")) {
            inSection = true;
            tpl.references.clear();
            sections.emplace_back();
            tpl.titlePage = false;
        }
        if (r.qualifiedName() == QLatin1String("w:titlePg") && inSection) {
            tpl.titlePage = switchedOn(a);
            sections.back().titlePage = tpl.titlePage;
        }
        if (r.qualifiedName() == QLatin1String("w:pgSz") && inSection) {
            // Sizes are in twentieths of a point: w:w of 11906 gives 595.3 pt.
            tpl.pageWidthPoints = a.value(QLatin1String("w:w")).toDouble() / 20.0;
            tpl.pageHeightPoints = a.value(QLatin1String("w:h")).toDouble() / 20.0;
        }
        if ((r.qualifiedName() == QLatin1String("w:headerReference") || r.qualifiedName() == QLatin1String("w:footerReference"))
            && inSection) {
            const QString type = a.value(QLatin1String("w:type")).toString();
            const QString id = a.value(QLatin1String("r:id")).toString();
            // Each reference is kept as a ready-made element with its own name, type and
            // relationship id, so it can be written back as it was.
            tpl.references << QStringLiteral("<%1 w:type=\"%2\" r:id=\"%3\"/>").arg(r.qualifiedName().toString(), type, id);
            if (r.qualifiedName() == QLatin1String("w:footerReference"))
                sections.back().footerIds[type.isEmpty() ? QStringLiteral("default") : type] = id;
        }
        // Matches docPr by local name, so an element in any namespace counts toward the highest
        // id.
        if (r.name() == QLatin1String("docPr"))
            tpl.maxDocPrId = std::max(tpl.maxDocPrId, a.value(QLatin1String("id")).toLongLong());
    });
    // A page is at most 22 inches a side; anything else (missing, "nan", "1e999") is no page size.
    const auto pageSide = [](double points) { return points > 0 && points <= 22 * 72.0; };
    if (!pageSide(tpl.pageWidthPoints) || !pageSide(tpl.pageHeightPoints)) {
        tpl.pageWidthPoints = 595.3;
        tpl.pageHeightPoints = 841.9;
    }
    // A target is relative to "word/" or absolute from the package root; a footer part the
    // package lacks is no footer to write into (the report then writes one of its own).
    const auto partOf = [](const Relationship& rel) {
        // Examples: footer1.xml gives word/footer1.xml, and /word/media/x.png gives
        // word/media/x.png.
        return rel.target.startsWith(QLatin1Char('/')) ? QDir::cleanPath(rel.target).mid(1)
                                                        : QDir::cleanPath(QStringLiteral("word/") + rel.target);
    };
    std::map<QString, QString> partOfId;
    for (const Relationship& rel : tpl.documentRels) {
        // A relationship with a target mode points outside the package, so it has no part here.
        if (!rel.targetMode.isEmpty())
            continue;
        // Only ids whose part exists get a part name, so footer references to absent parts are
        // ignored below.
        if (findPart(parts, partOf(rel)))
            partOfId[rel.id] = partOf(rel);
        if (rel.type.endsWith(QLatin1String("/settings")))
            if (const QByteArray* settings = findPart(parts, partOf(rel)))
                scan(*settings, path, [&](QXmlStreamReader& r) {
                    if (r.qualifiedName() == QLatin1String("w:evenAndOddHeaders"))
                        tpl.evenAndOddFooters = switchedOn(r.attributes());
                });
    }

    // A section without a footer of a type shows the footer of that type of the section before it.
    std::map<QString, QString> shown;
    // Walks the sections in order, carrying shown forward: a footer type set in section 1 stays
    // shown in section 2 unless that section sets its own. Each section needs default, plus first
    // with a title page and even with even-and-odd footers; types not yet shown are recorded for
    // every section but the last.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        for (const auto& [type, id] : sections[i].footerIds)
            if (partOfId.count(id)) {
                shown[type] = partOfId[id];
                tpl.allFooterParts.insert(partOfId[id]);
            }
        QStringList types{QStringLiteral("default")};
        if (sections[i].titlePage)
            types << QStringLiteral("first");
        if (tpl.evenAndOddFooters)
            types << QStringLiteral("even");
        QStringList without;
        for (const QString& type : types)
            if (!shown.count(type))
                without << type;
        if (i + 1 < sections.size())
            tpl.innerSectionsWithoutFooter.push_back(without);
    }
    // Ends as the footer part each type shows in the last section.
    tpl.footerParts = shown;

    // Split the main part around the body's blocks; the last section properties are ours to write.
    const QString text = QString::fromUtf8(*main);
    // The body must open as <w:body>, with optional whitespace and no attributes; the last
    // </w:body> closes it.
    static const QRegularExpression bodyStart(QStringLiteral("<w:body\\s*>"));
    const auto startMatch = bodyStart.match(text);
    const qsizetype bodyEnd = text.lastIndexOf(QLatin1String("</w:body>"));
    if (!startMatch.hasMatch() || bodyEnd < 0)
        refuse(path, QStringLiteral("the main part has no body with the usual prefix"));
    const qsizetype blocksStart = startMatch.capturedEnd();
    // The last w:sectPr before the body end counts as the closing section properties only if it
    // lies after the body start; otherwise the blocks run up to </w:body>.
    const qsizetype sectStart = text.lastIndexOf(QLatin1String("<w:sectPr"), bodyEnd);
    const qsizetype blocksEnd = sectStart >= blocksStart ? sectStart : bodyEnd;
    QString head = text.left(blocksStart);
    // Declares each of the four prefixes the head lacks by inserting it right after the 11
    // characters of <w:document, so those prefixes are bound for content placed in the body.
    for (const auto& [prefix, uri] :
         {std::pair{"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
          std::pair{"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
          std::pair{"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
          std::pair{"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"}}) {
        // The check looks for the xmlns:prefix= text anywhere in the head, not only on the root
        // element.
        const QString decl = QStringLiteral("xmlns:%1=").arg(QLatin1String(prefix));
        if (!head.contains(decl)) {
            const qsizetype root = head.indexOf(QLatin1String("<w:document"));
            if (root < 0)
                refuse(path, QStringLiteral("the main part has no document element"));
            head.insert(root + 11, QStringLiteral(" %1\"%2\"").arg(decl, QLatin1String(uri)));
        }
    }
    tpl.documentHead = head;
    tpl.bodyBlocks = text.mid(blocksStart, blocksEnd - blocksStart);
    // The tail starts at </w:body>, so the old closing section properties fall in neither blocks
    // nor tail.
    tpl.documentTail = text.mid(bodyEnd);

    // A macro-enabled template's macro project, with what it brings (its relationships and the
    // data they lead to), stays out: the report is a plain document, which holds no macros.
    std::set<QString> macroParts;
    // A project's relationships part sits in a _rels folder beside it: word/vbaProject.bin gives
    // word/_rels/vbaProject.bin.rels, and the internal parts that file targets are collected too.
    for (const Relationship& rel : tpl.documentRels)
        if (rel.targetMode.isEmpty() && rel.type.endsWith(QLatin1String("/vbaProject"))) {
            const QString project = partOf(rel);
            macroParts.insert(project);
            const QString folder = project.left(project.lastIndexOf(QLatin1Char('/')) + 1);
            const QString rels = folder + QStringLiteral("_rels/") + project.mid(folder.size()) + QStringLiteral(".rels");
            macroParts.insert(rels);
            if (const QByteArray* projectRels = findPart(parts, rels))
                scan(*projectRels, path, [&](QXmlStreamReader& r) {
                    const auto a = r.attributes();
                    if (r.name() == QLatin1String("Relationship") && a.value(QLatin1String("TargetMode")).isEmpty()) {
                        const QString target = a.value(QLatin1String("Target")).toString();
                        macroParts.insert(target.startsWith(QLatin1Char('/')) ? QDir::cleanPath(target).mid(1)
                                                                              : QDir::cleanPath(folder + target));
                    }
                });
        }
    if (!macroParts.empty()) {
        // Removes the project relationship, the overrides of removed parts (part names start with
        // a slash, hence mid(1)) and the default entry for the macro content type.
        std::erase_if(tpl.documentRels, [](const Relationship& rel) { return rel.type.endsWith(QLatin1String("/vbaProject")); });
        std::erase_if(tpl.overrides, [&](const auto& o) { return macroParts.count(o.first.mid(1)) > 0; });
        std::erase_if(tpl.defaults, [](const auto& d) {
            return d.second.compare(QLatin1String("application/vnd.ms-office.vbaProject"), Qt::CaseInsensitive) == 0;
        });
    }

    // Drawing ids must be unique across the package: a template's header may hold a logo too.
    static const QRegularExpression drawingId(QStringLiteral("<\\w+:docPr\\b[^>]*\\bid=\"(\\d+)\""));
    // Every part except the three read above and the macro parts is kept as is; its XML is scanned
    // so maxDocPrId is the highest drawing id across the whole package.
    for (const auto& [name, data] : parts) {
        if (name == QLatin1String("[Content_Types].xml") || name == QLatin1String("word/document.xml")
            || name == QLatin1String("word/_rels/document.xml.rels") || macroParts.count(name))
            continue;
        if (name.endsWith(QLatin1String(".xml")))
            for (const auto& m : drawingId.globalMatch(QString::fromUtf8(data)))
                tpl.maxDocPrId = std::max(tpl.maxDocPrId, m.captured(1).toLongLong());
        tpl.otherParts.emplace_back(name, data);
    }
    return tpl;
}

} // namespace wp
