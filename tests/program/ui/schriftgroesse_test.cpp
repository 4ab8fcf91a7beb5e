// The window follows the desktop's text size: the charts' texts and the menu bar's titles are at
// least as large as the desktop's own text, also where the user chose a large font (16 pt through
// the GTK theme: ctest runs this again so, with KELTO_DESKTOP_POINTS naming the size).
#include "windowfixture.h"

#include "chart/control/chart.h"
#include "chart/control/widget.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenuBar>

TEST_F(WindowFixture, DesktopTextSizeChartsAndMenuBarAreAtLeastAsLargeAsTheDesktopsText)
{
    const QFont desktop = QApplication::font();
    if (const QByteArray punkte = qgetenv("KELTO_DESKTOP_POINTS"); !punkte.isEmpty()) {
        ASSERT_NEAR(QFontInfo(desktop).pointSizeF(), punkte.toDouble(), 0.5) << "the desktop's font did not reach the program";
    }
    open(1);
    // Heights of the letters as drawn: the x-height of each font as the screen shows it.
    const double desktopX = QFontMetricsF(desktop).xHeight();
    for (vexachart::VexachartWidget* c : {w->LChart, w->pChart}) {
        const vexachart::Vexachart& chart = c->chart();
        for (const auto& [teil, font] : {std::pair{"title", chart.FontTitle()}, {"labels", chart.FontLabels()},
                 {"tick labels", chart.FontPlot()}, {"legend", chart.FontLegend()}}) {
            EXPECT_GE(QFontMetricsF(font, c).xHeight(), desktopX * 0.98)
                << c->objectName().toStdString() << " " << teil << ": " << font.toString().toStdString() << " beside the desktop's "
                << desktop.toString().toStdString();
        }
        // The title stays the largest, as designed.
        EXPECT_GT(QFontInfo(chart.FontTitle()).pointSizeF(), QFontInfo(chart.FontPlot()).pointSizeF());
    }
    EXPECT_GE(QFontMetricsF(w->menuBar()->font(), w->menuBar()).xHeight(), desktopX * 0.98)
        << w->menuBar()->font().toString().toStdString();
    EXPECT_GE(w->menuBar()->height(), QFontMetricsF(desktop).height());
}
