// The report as LibreOffice lays it out: on a template that LibreOffice made, with a footer of its
// own, every page shows the template's footer line and the report's footer.
#include "libreoffice.h"
#include "reportfixture.h"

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
