// What each property's setter puts on screen: with pInit set (a batch of values written without
// redraws) the labels, the turned label, the legend box, the frame and the scroll bars show a new
// value at once, as controls of their own do, while what only a redraw draws waits for Refresh;
// with pInit clear every setter's effect is on screen at once.
#include "chart/control/widget.h"
#include "testsupport.h"
#include <QCoreApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace vexachart;

namespace {

struct Row {
    const char* property;
    std::function<void(Vexachart&)> write; // writes a value that differs from the start value
    bool shownAtOnceDuringPInit;
};

QFont bigFont(const char* family)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(16);
    f.setBold(true);
    return f;
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        {"FontTitle", [](Vexachart& c) { c.setFontTitle(bigFont("DejaVu Serif")); }, true},
        {"FontPlot", [](Vexachart& c) { c.setFontPlot(bigFont("DejaVu Serif")); }, false},
        {"FontLabels", [](Vexachart& c) { c.setFontLabels(bigFont("DejaVu Serif")); }, true},
        {"FontLegend", [](Vexachart& c) { c.setFontLegend(bigFont("DejaVu Serif")); }, false},
        {"ClrLabels", [](Vexachart& c) { c.setClrLabels(0x0000FF); }, true},
        {"ClrChartBackGround", [](Vexachart& c) { c.setClrChartBackGround(0x00FFFF); }, false},
        {"ClrControlBackGround", [](Vexachart& c) { c.setClrControlBackGround(0xFF00FF); }, true},
        {"ClrGrid", [](Vexachart& c) { c.setClrGrid(0x00FF00); }, false},
        {"ClrScales", [](Vexachart& c) { c.setClrScales(0xFF0000); }, false},
        {"Title", [](Vexachart& c) { c.setTitle(QStringLiteral("Oil cooler OK-EL 7")); }, true},
        {"XAxisLabel", [](Vexachart& c) { c.setXAxisLabel(QStringLiteral("Flow [l/min]")); }, true},
        {"YAxisLabel", [](Vexachart& c) { c.setYAxisLabel(QStringLiteral("Heat [kW]")); }, true},
        {"BorderStyle", [](Vexachart& c) { c.setBorderStyle(c.BorderStyle() == 1 ? 0 : 1); }, true},
        {"GridStyle", [](Vexachart& c) { c.setGridStyle(2); }, false},
        {"XScalingNotation", [](Vexachart& c) { c.setXScalingNotation(1); }, false},
        {"YScalingNotation", [](Vexachart& c) { c.setYScalingNotation(1); }, false},
        {"XAxisLinLogMode", [](Vexachart& c) { c.setXAxisLinLogMode(1); }, false},
        {"YAxisLinLogMode", [](Vexachart& c) { c.setYAxisLinLogMode(1); }, false},
        {"ShowLegend", [](Vexachart& c) { c.setShowLegend(!c.ShowLegend()); }, true},
        {"EnableMenuOptionZoom", [](Vexachart& c) { c.setEnableMenuOptionZoom(!c.EnableMenuOptionZoom()); }, true},
        {"PlotAspect", [](Vexachart& c) { c.setPlotAspect(1, QStringLiteral("Plot 1¦255¦0¦0¦3¦1¦6¦True")); }, false},
    };
    return r;
}

struct Screen {
    VexachartWidget w;
    Screen()
    {
        w.resize(600, 400);
        w.chart().initNew();
        w.chart().resizeTo(w.size());
        w.chart().SetGlobalBorders(1.0, 100.0, 1.0, 100.0);
        w.chart().SetPlotLegendText(1, "Cooler");
        // Shown, so that a grab is no resize (which draws and ends pInit as the container's resize does).
        w.show();
        QCoreApplication::processEvents();
        w.chart().Refresh();
    }
    QImage picture() { return w.grab().toImage(); }
};

} // namespace

TEST(PInitOnScreen, DuringPInitOnlyWhatControlsHoldShowsAtOnceTheRestAfterRefresh)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.property);
        Screen s;
        const QImage before = s.picture();
        s.w.chart().setPInit(true);
        row.write(s.w.chart());
        const QImage written = s.picture();
        EXPECT_EQ(written != before, row.shownAtOnceDuringPInit);
        s.w.chart().Refresh();
        EXPECT_NE(s.picture(), before) << "Refresh shows the new value";
    }
}

TEST(PInitOnScreen, WithoutPInitEverySetterShowsAtOnce)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.property);
        Screen s;
        ASSERT_FALSE(s.w.chart().pInit());
        const QImage before = s.picture();
        row.write(s.w.chart());
        const QImage written = s.picture();
        EXPECT_NE(written, before);
        // Nothing was left for a Refresh to show.
        s.w.chart().Refresh();
        EXPECT_EQ(s.picture(), written);
    }
}
