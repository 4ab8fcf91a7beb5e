// The report's pages as LibreOffice lays them out: what each page holds and where its lines stand,
// across scripts and papers.
#include "program/catalogue/einbau_daten.h"
#include "reportpdf.h"
#include <QRegularExpression>

using namespace reporttest;

namespace {

constexpr double PunkteProCm = 72 / 2.54;

} // namespace

class ReportPages : public ReportPdfFixture {
protected:
    std::vector<Seite> seiten()
    {
        const QString pdf = reportPdf();
        return pdf.isEmpty() ? std::vector<Seite>{} : pdfWoerter(pdf);
    }

    // A US report of the AC cooler A121 with the sizes of its drawing, in the given language.
    void usA121(int sprache)
    {
        app.Texte.SprachNr = sprache;
        app.KDaten_Tab.Region_US = true;
        ctx->paper = wp::Paper::letter();
        app.KuehlerDaten.Kuehler_Baureihe = 3;
        window.kuehlertyp = QStringLiteral("A121");
        for (int r = 1; r < window.masse.Rows(); ++r)
            window.masse.setTextMatrix(r, 1, QString::fromUtf8(reinterpret_cast<const char*>(catalogue::einbau_daten::EinbauTab_AC_Optim_US[4][r - 1])));
    }
};

// With the page frame on, every line of the first page and of the drawing's stands inside the frame, on Letter as on
// A4, the drawing's legend with its longest size ("G=#16 SAE 1 5/16-12 UN-2B") too; a drive text
// too long for its line goes on under the value column, not under the label.
TEST_F(ReportPages, LibreOfficeKeepsTheLinesInsideTheFrameAndUnderTheirColumn)
{
    KELTO_NEED_LIBREOFFICE(lo);
    struct Fall {
        int sprache;
        bool letter;
    };
    for (const Fall fall : {Fall{4, true}, Fall{4, false}, Fall{1, true}, Fall{0, false}}) {
        SCOPED_TRACE(testing::Message() << "language " << fall.sprache << (fall.letter ? " Letter" : " A4"));
        usA121(fall.sprache);
        ctx->paper = fall.letter ? wp::Paper::letter() : wp::Paper::a4();
        const std::vector<Seite> s = seiten();
        ASSERT_FALSE(s.empty());
        const Seite& erste = s.front();
        // The frame stands 4 pt outside the text area, whose margins are 2.5 cm at the sides.
        const double links = 2.5 * PunkteProCm - 4, rechts = erste.breite - 2.5 * PunkteProCm + 4;
        const auto legende = std::find_if(s.begin(), s.end(), [](const Seite& seite) { return finde(seite, QStringLiteral("G=#16")); });
        ASSERT_TRUE(legende != s.end() && finde(*legende, QStringLiteral("UN-2B")));
        for (const Seite* seite : {&erste, &*legende})
            for (const Wort& w : seite->woerter) {
                EXPECT_GE(w.x0, links) << w.text.toStdString();
                EXPECT_LE(w.x1, rechts) << w.text.toStdString();
            }
        // The drive line: label at the margin, its value and any continuation at the value column.
        const double spalte = 2.5 * PunkteProCm + (fall.sprache == 4 ? 9.0 : 6.03) * PunkteProCm;
        const QString antrieb = app.Texte.Text_152[std::size_t(fall.sprache)];
        const QString richtung = QLatin1Char('(') + app.Texte.Text_156[std::size_t(fall.sprache)] + QLatin1Char(')');
        const Wort* anfang = finde(erste, antrieb.split(QLatin1Char(' ')).first());
        const Wort* ende = finde(erste, richtung);
        ASSERT_TRUE(anfang && ende) << erste.text().toStdString();
        EXPECT_NEAR(anfang->x0, spalte, 2.0);
        EXPECT_GE(ende->x0, spalte - 2.0);
        if (fall.sprache == 4) {
            EXPECT_GT(ende->y0, anfang->y0 + 5) << "the Russian drive text fills more than its line";
        }
    }
}

// Whatever script makes the pages longer, on A4 and on Letter: the closing note stands on the page
// of the drawing and legend it closes, and the address table on one page, from the right column's
// heading to the maker's web address in its last row.
TEST_F(ReportPages, LibreOfficeKeepsTheClosingNoteAndTheAddressTableWithWhatTheyBelongTo)
{
    KELTO_NEED_LIBREOFFICE(lo);
    const auto ohneLeerraum = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (int sprache : {0, 4, 3, 15}) {
        for (bool us : {false, true}) {
            SCOPED_TRACE(testing::Message() << "language " << sprache << (us ? " US hydraulic Optim on Letter" : " EU hydraulic Rough on A4"));
            app.Texte.SprachNr = sprache;
            app.KDaten_Tab.Region_US = us;
            ctx->paper = us ? wp::Paper::letter() : wp::Paper::a4();
            app.KuehlerDaten.Kuehler_Baureihe = us ? 7 : 8;
            const std::vector<Seite> s = seiten();
            ASSERT_GE(s.size(), 3u);
            const QString kopf = ohneLeerraum(app.Texte.Text_511[std::size_t(sprache)]);
            const QString web = (us ? ergb.Adresse_US : ergb.Adresse_Stammhaus).Zeile[8];
            const QString notiz = ohneLeerraum(app.Texte.Text_304[std::size_t(sprache)]).right(10);
            const QString einheit = us ? QStringLiteral("[inch]") : QStringLiteral("[mm]");
            int seiteKopf = -1, seiteWeb = -1, seiteNotiz = -1, seiteZeichnung = -1, seiteLegende = -1;
            for (int i = 0; i < int(s.size()); ++i) {
                const QString text = ohneLeerraum(s[std::size_t(i)].text());
                if (text.contains(notiz))
                    seiteNotiz = i;
                if (finde(s[std::size_t(i)], einheit)) // the drawing's heading, "KV 2040-A    [mm]"
                    seiteZeichnung = i;
                if (text.contains(QStringLiteral("A=420")))
                    seiteLegende = i;
                if (text.contains(kopf))
                    seiteKopf = i;
                if (text.contains(ohneLeerraum(web)))
                    seiteWeb = i;
            }
            ASSERT_GE(seiteNotiz, 0) << notiz.toStdString();
            EXPECT_LE(seiteNotiz, 1);
            EXPECT_EQ(seiteZeichnung, seiteNotiz);
            EXPECT_EQ(seiteLegende, seiteNotiz);
            ASSERT_GE(seiteKopf, 2) << kopf.toStdString();
            EXPECT_EQ(seiteWeb, seiteKopf) << web.toStdString();
            // The last page is the address table's: no page after it, and none before it left empty.
            EXPECT_EQ(seiteKopf, int(s.size()) - 1);
        }
    }
}
