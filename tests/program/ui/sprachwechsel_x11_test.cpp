// The data tab's grids after a run of language switches are those of a fresh start in the last
// language: the same column widths, no scroll bar, no cut value, whether the languages before it
// had longer or shorter texts. On a real X server (ctest runs this under a virtual one).
#include "windowfixture.h"

#include "program/windowrules/menutree.h"
#include "waituntil.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QWindow>

namespace {

struct SprachwechselX11 : WindowFixture {
    // What the data tab's grids show: per grid the column widths, the scroll range and the cells
    // whose text does not fit.
    QStringList dataTab()
    {
        w->SSTab1->setCurrentIndex(4);
        // The window system's answers (the window settling to its size) arrive: the same for a
        // quarter of a second.
        QStringList vorher;
        QElapsedTimer gleichSeit;
        EXPECT_TRUE(waitUntil([&] {
            const QStringList jetzt = lage();
            if (jetzt != vorher || !gleichSeit.isValid())
                gleichSeit.start();
            vorher = jetzt;
            return gleichSeit.elapsed() >= 250;
        }, 5000, "the grids settled"));
        return vorher;
    }
    QStringList lage() const
    {
        QStringList s;
        s << QStringLiteral("window %1, tabs %2").arg(w->width()).arg(w->SSTab1->width());
        for (QTableWidget* g : {w->FG_Datenuebersicht, w->FG_ErsatzTeile}) {
            s << QStringLiteral("%1: %2 + %3 in %4, scroll %5")
                     .arg(g->objectName())
                     .arg(g->columnWidth(0))
                     .arg(g->columnWidth(1))
                     .arg(g->viewport()->width())
                     .arg(g->horizontalScrollBar()->maximum());
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < 2; ++c)
                    if (const QTableWidgetItem* item = g->item(r, c))
                        if (g->fontMetrics().horizontalAdvance(item->text()) + 4 > g->columnWidth(c))
                            s << QStringLiteral("cut: ") + item->text();
        }
        return s;
    }
    void openAndShow(int sprache)
    {
        open(sprache);
        ASSERT_TRUE(waitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000, "window shown"));
        referencePoint();
    }
    void closeWindow()
    {
        w.reset();
        zustand.reset();
        start = app::AppState{};
    }
};

} // namespace

TEST_F(SprachwechselX11, GridsAfterLanguageSwitchesAreThoseOfAFreshStart)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (ctest runs this under xvfb-run)";
    const auto& keys = ui::sprachSchluessel();
    // Russian, German and English; each ends where a fresh start is compared.
    const std::vector<std::vector<int>> folgen{{4, 1, 4}, {0, 1, 4}, {1, 4, 1}, {4, 0, 1, 4}, {1, 0}};
    std::map<int, QStringList> frisch;
    for (const auto& folge : folgen) {
        const int letzte = folge.back();
        if (!frisch.count(letzte)) {
            openAndShow(letzte);
            frisch[letzte] = dataTab();
            closeWindow();
            for (const QString& s : frisch[letzte])
                EXPECT_FALSE(s.startsWith("cut")) << "fresh start in " << letzte << ": " << s.toStdString();
        }
        std::string name;
        for (int n : folge)
            name += std::to_string(n) + " ";
        SCOPED_TRACE("languages " + name);
        openAndShow(folge.front());
        for (std::size_t i = 1; i < folge.size(); ++i) {
            dataTab();
            w->MenuBar1_ItemClick(keys[static_cast<std::size_t>(folge[i])]);
        }
        EXPECT_EQ(dataTab(), frisch[letzte]);
        closeWindow();
    }
}
