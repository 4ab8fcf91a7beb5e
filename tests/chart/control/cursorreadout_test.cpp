// Cursor read-out cases beyond the main paths: value texts on log and date axes and where 10^v
// overflows, the label kept inside at the right and bottom edges, the plot-name tick snapping the
// horizontal line to the plot, and a pointer at a vertical step of one plot.
#include "chart/control/interaction.h"
#include "chart/control/propertybag.h"
#include "chartfixture.h"
#include "common/dateserial.h"
#include "testsupport.h"
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>

using namespace vexachart;
using vexachart::testing::makeChart;

TEST(CursorReadout, ValueTextsOnLogAndDateAxes)
{
    auto c = makeChart();
    c->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ChartInteraction z(*c);
    c->SetGlobalBorders(1.0, 1000.0, 1.0, 1000.0, qint16(1), qint16(0));
    EXPECT_EQ(z.valuesCaption(2.0, 0.5), QString(" x = 1.0000E+02 \n  y = 5.0000E-01 "));
    EXPECT_EQ(z.valuesCaption(400.0, 0.0), QString(" x = \n  y = 0.0000E+00 ")) << "10^400 shows nothing";

    c->SetGlobalBorders(0.0, 10.0, 0.0, 10.0, qint16(0), qint16(0));
    c->setXScalingNotation(2);
    c->setTimeFormatCursor("dd.mm.yyyy hh:nn");
    EXPECT_EQ(z.valuesCaption(common::serialFromParts(2024, 3, 5, 14, 7), 1.5),
              QString(" x = 05.03.2024 14:07 \n  y = 1.5000E+00 "));
    // An empty format reads out in the general form, not as nothing.
    c->setTimeFormatCursor(QString());
    EXPECT_EQ(z.valuesCaption(common::serialFromParts(2024, 3, 5, 14, 7), 1.5),
              QString(" x = 3/5/2024 14:07:00 \n  y = 1.5000E+00 "));
    EXPECT_EQ(z.valuesCaption(common::serialFromParts(1700, 12, 31), 1.5),
              QString(" x = 12/31/1700 \n  y = 1.5000E+00 "));
}

// A stored bag may give a logarithmic axis the date/time notation (its setters refuse that, the
// loader does not check). The axis draws numbers, and its read-out and event carry numbers too; a
// linear axis with that notation still reads out dates.
TEST(CursorReadout, ALoadedLogAxisWithDateNotationReadsOutNumbers)
{
    struct Case {
        const char* axis;
        int logMode;
        const char* caption;
        bool eventNumber; // the event's value of this axis is a number (else a date-time text)
    };
    const Case cases[] = {
        {"X", 1, " x = 1.0000E+01 \n  y = 5.0000E+00 ", true},
        {"Y", 1, " x = 5.0000E+00 \n  y = 1.0000E+01 ", true},
        {"X", 0, " x = 09.01.1900 \n  y = 5.0000E+00 ", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.axis) + (k.logMode ? " log" : " linear"));
        const QString a = QString::fromLatin1(k.axis);
        const QString other = a == QLatin1String("X") ? QStringLiteral("Y") : QStringLiteral("X");
        PropertyBag bag;
        bag.set(a + QStringLiteral("AxisLinLogMode"), Variant(double(k.logMode)));
        bag.set(a + QStringLiteral("ScalingNotation"), Variant(qint16(2)));
        bag.set(other + QStringLiteral("AxisLinLogMode"), Variant(0.0));
        bag.set(other + QStringLiteral("ScalingNotation"), Variant(qint16(0)));
        // Stored values: log10 of the borders on the logarithmic axis (0.1 to 100), else plain.
        bag.set(a + QStringLiteral("MinGlobal"), Variant(k.logMode ? -1.0 : 1.0));
        bag.set(a + QStringLiteral("MaxGlobal"), Variant(k.logMode ? 2.0 : 10.0));
        bag.set(other + QStringLiteral("MinGlobal"), Variant(0.0));
        bag.set(other + QStringLiteral("MaxGlobal"), Variant(10.0));
        auto c = std::make_unique<Vexachart>(nullptr, vexachart::testing::fixedMetrics());
        c->setLocale(QLocale::c());
        c->setPainting(false);
        ASSERT_TRUE(c->ReadProperties(bag).isEmpty());
        c->resizeTo(QSize(600, 400));
        c->setTimeFormatCursor(QStringLiteral("dd.mm.yyyy"));
        ChartInteraction z(*c);
        const double stored = k.logMode ? 1.0 : 10.0; // 10 on either axis
        const bool onX = a == QLatin1String("X");
        EXPECT_EQ(z.valuesCaption(onX ? stored : 5.0, onX ? 5.0 : stored), QString::fromLatin1(k.caption));
        QSignalSpy xy(c.get(), &Vexachart::CursorXY);
        z.move(25000, 25000);
        ASSERT_EQ(xy.count(), 1);
        const QVariant got = xy.at(0).at(onX ? 0 : 1);
        if (k.eventNumber) {
            ASSERT_EQ(got.typeId(), QMetaType::Double);
            EXPECT_NEAR(got.toDouble(), std::pow(10.0, 0.5), 1e-9); // the middle of 0.1 .. 100
        } else {
            EXPECT_EQ(got.typeId(), QMetaType::QString);
        }
    }
}

TEST(CursorReadout, AnOverflowingPositionRaisesNoEvent)
{
    auto c = makeChart();
    c->SetGlobalBorders(1.0, 1e300, 1.0, 10.0, qint16(1), qint16(0));
    ChartInteraction z(*c);
    QSignalSpy xy(c.get(), &Vexachart::CursorXY);
    z.move(25000, 0);
    EXPECT_EQ(xy.count(), 1);
    c->SetDisplayBorders(1e299, 1e300, 1.0, 10.0);
    z.move(25000, 0);
    EXPECT_EQ(xy.count(), 2);
    // Beyond the right edge of a display ending at 10^300 the value overflows.
    z.move(5e6, 0);
    EXPECT_EQ(xy.count(), 2);
}

TEST(CursorReadout, LabelKeptInsideAtTheRightAndBottomEdges)
{
    auto c = makeChart();
    c->SetGlobalBorders(0.0, 100.0, 0.0, 100.0);
    c->SetCursor(1);
    ChartInteraction z(*c);
    struct Case {
        const char* what;
        QPointF pointer;
        QPointF topLeft;
    };
    const Case cases[] = {
        {"free: right of and below the crossing", {10000, 30000}, {10225, 29700}},
        {"near the right edge: ends at the edge", {49000, 30000}, {44000, 29700}},
        {"near the bottom edge: rests on it", {10000, 1000}, {10225, 3000}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.what);
        z.move(cs.pointer.x(), cs.pointer.y());
        const CursorOverlay o = z.cursorTick(QSizeF(6000, 3000), QSizeF(150, 400));
        EXPECT_NEAR(o.labelLeft, cs.topLeft.x(), 1e-6);
        EXPECT_NEAR(o.labelTop, cs.topLeft.y(), 1e-6);
    }
}

TEST(CursorReadout, PlotNameTickSnapsTheLineAndHidesTheLabelFarAway)
{
    auto c = makeChart();
    c->SetGlobalBorders(0.0, 100.0, 0.0, 100.0);
    c->ClearAllPlotData();
    for (double x : {0.0, 50.0, 100.0})
        c->AddNewDataPoint(1, x, 10.0 + x / 5.0);
    c->SetPlotLegendText(1, "  word  ");
    c->SetCursor(2);
    ChartInteraction z(*c);

    z.move(25000, 10500); // (50, 21): one above the plot's 20
    CursorOverlay o = z.cursorTick(QSizeF(1200, 1000), QSizeF(100, 800));
    EXPECT_TRUE(o.labelVisible);
    EXPECT_EQ(o.caption, QString(" word "));
    EXPECT_NEAR(o.w, 10000, 1e-6) << "the horizontal line sits on the plot";

    z.move(25000, 40000);
    o = z.cursorTick(QSizeF(1200, 1000), QSizeF(100, 800));
    EXPECT_TRUE(o.linesVisible);
    EXPECT_FALSE(o.labelVisible);
    EXPECT_NEAR(o.w, 40000, 1e-6);
}

TEST(CursorReadout, VerticalStepOfOnePlotNeitherDividesByZeroNorBlocksAnother)
{
    auto c = makeChart();
    c->SetGlobalBorders(0.0, 100.0, 0.0, 100.0);
    c->ClearAllPlotData();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 50.0}, {20.0, 50.0}})
        c->AddNewDataPoint(1, x, y);
    for (double x : {0.0, 10.0, 20.0})
        c->AddNewDataPoint(2, x, 40.0);
    ChartInteraction z(*c);
    for (double x : {9.999, 10.0, 10.001}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(z.FindNearestPlotName(x, 41.0), QString("Plot 2"));
    }
    double at = 0.0;
    EXPECT_EQ(z.FindNearestPlotName(10.0, 49.0, &at), QString("Plot 1"));
    EXPECT_DOUBLE_EQ(at, 50.0);
}

// A position that is no number is no position: no plot is named, no event is raised and the next
// tick shows the cursor where it was; nothing past a plot's last point is read (the sanitizer
// build checks every read).
TEST(CursorReadout, APositionThatIsNoNumberIsNoPosition)
{
    auto c = makeChart();
    c->ClearAllPlotData();
    std::vector<double> ys(101);
    for (size_t i = 0; i < ys.size(); ++i)
        ys[i] = static_cast<double>(i);
    c->InsertSingleDataArray(1, Variant::array1(ys));
    c->SetGlobalBorders(1.0, 101.0, 0.0, 100.0);
    ChartInteraction z(*c);
    const double nan = std::nan("");
    for (const auto& [x, y] : {std::pair{nan, 50.0}, {50.0, nan}, {HUGE_VAL, 100.0}, {-HUGE_VAL, 0.0}, {nan, nan}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        double at = -1.0;
        EXPECT_EQ(z.FindNearestPlotName(x, y, &at), QString());
        EXPECT_EQ(at, -1.0);
    }
    EXPECT_EQ(z.FindNearestPlotName(101.0, 100.0), QString("Plot 1"));

    c->SetCursor(2);
    QSignalSpy xy(c.get(), &Vexachart::CursorXY);
    z.move(25000, 25000);
    z.move(nan, 25000);
    z.move(25000, HUGE_VAL);
    EXPECT_EQ(xy.count(), 1);
    const CursorOverlay o = z.cursorTick(QSizeF(100, 100), QSizeF(10, 10));
    EXPECT_TRUE(o.linesVisible);
    EXPECT_NEAR(o.u, 25000.0, 1e-6);
    EXPECT_EQ(o.caption, QString(" Plot 1 "));
}
