#include "chart/control/plotdata.h"
#include "chartfixture.h"
#include <functional>
#include <random>

using namespace vexachart;
using namespace vexachart::testing;

namespace {
std::vector<double> xsOf(const Vexachart& c, int plot)
{
    const PointArray& xs = c.plotData(plot).xs();
    return {xs.begin(), xs.end()};
}
std::vector<double> ysOf(const Vexachart& c, int plot)
{
    const PointArray& ys = c.plotData(plot).ys();
    return {ys.begin(), ys.end()};
}
}

TEST(PlotData, InsertionKeepsXSortedWithTheEqualXRule)
{
    auto c = makeChart();
    c->ClearAllPlotData();
    c->AddNewDataPoint(1, 3.0, 30.0);
    c->AddNewDataPoint(1, 1.0, 10.0);
    c->AddNewDataPoint(1, 2.0, 20.0);
    EXPECT_EQ(xsOf(*c, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{10, 20, 30}));
    // Equal to the only point: in front. With more points: after the last equal one; largest: appended.
    c->AddNewDataPoint(2, 5.0, 1.0);
    c->AddNewDataPoint(2, 5.0, 2.0);
    EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{2, 1}));
    c->AddNewDataPoint(2, 5.0, 3.0);
    c->AddNewDataPoint(2, 4.0, 0.0);
    c->AddNewDataPoint(2, 4.0, 0.5);
    EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{0, 0.5, 2, 1, 3}));
}

// The insertion rule written out plainly: after every stored point whose x is at or below the
// new one, except that a point not above the only stored point goes in front of it.
static void referenceInsert(std::vector<std::pair<double, double>>& v, double x, double y)
{
    size_t p = 0;
    if (v.size() == 1)
        p = x > v[0].first ? 1 : 0;
    else
        while (p < v.size() && v[p].first <= x)
            ++p;
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(p), {x, y});
}

TEST(PlotData, OutOfOrderInsertionEqualsTheSequentialRule)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 9); // many duplicates
    std::bernoulli_distribution readNow(0.2);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::pair<double, double>> reference;
        PointArray arrivalX, arrivalY;
        PlotPoints lazy;
        const int n = 1 + round % 23;
        for (int i = 0; i < n; ++i) {
            const double x = pick(rng) - 4.0;
            referenceInsert(reference, x, i);
            arrivalX.push_back(x);
            arrivalY.push_back(i);
            lazy.insert(x, i);
            if (readNow(rng)) { // reading in between merges what has arrived so far
                ASSERT_EQ(lazy.count(), static_cast<int>(reference.size()));
            }
            if (readNow(rng)) {
                ASSERT_EQ(lazy.x(1), reference.front().first);
            }
        }
        PlotPoints bulk;
        bulk.assignInOrder(arrivalX, arrivalY);
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(lazy.x(i), reference[static_cast<size_t>(i - 1)].first) << round;
            ASSERT_EQ(lazy.y(i), reference[static_cast<size_t>(i - 1)].second) << round;
            ASSERT_EQ(bulk.y(i), reference[static_cast<size_t>(i - 1)].second) << round;
        }
    }
}

// A host appending a long run in ascending x while earlier points still wait to be merged (as
// after out-of-order points, or the test curves of a new chart): every point lands where the
// plain rule puts it, whichever way it was stored.
TEST(PlotData, AppendingBehindWaitingPointsKeepsTheRule)
{
    auto c = makeChart();
    c->ClearAllPlotData();
    std::vector<std::pair<double, double>> reference;
    auto add = [&](double x, double y) {
        c->AddNewDataPoint(1, x, y);
        referenceInsert(reference, x, y);
    };
    add(10, 0);
    add(20, 1);
    add(15, 2); // waits
    add(12, 3); // waits
    for (int i = 0; i < 3000; ++i)
        add(i % 500 == 7 ? 13.0 : 21.0 + i, 4.0 + i); // now and then one among the waiting points
    add(21.0 + 2999, -1.0); // equal to the last x: after it
    const std::vector<double> xs = xsOf(*c, 1), ys = ysOf(*c, 1);
    ASSERT_EQ(xs.size(), reference.size());
    for (size_t i = 0; i < reference.size(); ++i) {
        ASSERT_EQ(xs[i], reference[i].first) << i;
        ASSERT_EQ(ys[i], reference[i].second) << i;
    }
}

TEST(PlotData, FindPlotRangeCoversTheVisibleSegments)
{
    PlotPoints p;
    for (int i = 0; i <= 10; ++i)
        p.insert(i, i);
    const auto r = p.findPlotRange(2.5, 6.5);
    ASSERT_TRUE(r);
    EXPECT_LE(r->first, 3); // segment 3 runs from x 2 to x 3
    EXPECT_GE(r->last, 7);  // segment 7 runs from x 6 to x 7
    EXPECT_LE(r->last, 10);
    PlotPoints single;
    single.insert(1, 1);
    EXPECT_FALSE(single.findPlotRange(0, 2));
    const auto all = p.findPlotRange(-5, 50);
    EXPECT_EQ(all->first, 1);
    EXPECT_EQ(all->last, 10);
}

TEST(PlotData, LogAxisRefusesValuesItCannotTake)
{
    auto c = makeChart();
    c->SetGlobalBorders(0.01, 100.0, 0.01, 100.0, qint16(0), qint16(1));
    c->ClearSinglePlotDataArray(1);
    c->AddNewDataPoint(1, 1.0, 10.0);
    for (const Variant& y : {Variant(0.0), Variant(-1.0), Variant(std::nan(""))}) {
        const auto e = errorOf([&] { c->AddNewDataPoint(1, 2.0, y); });
        EXPECT_EQ(e.number, 5);
        EXPECT_EQ(e.source, QStringLiteral("Vexachart.AddNewDataPoint"));
        EXPECT_EQ(e.description, QStringLiteral("Non conform values e.g. negative values in a log-plot."));
    }
    EXPECT_EQ(c->plotData(1).count(), 1);
    // Non-finite values are refused on a linear axis too.
    EXPECT_EQ(errorOf([&] { c->AddNewDataPoint(2, std::numeric_limits<double>::infinity(), 1.0); }).number, 5);
    EXPECT_EQ(errorOf([&] { c->AddNewDataPoint(9, 1.0, 1.0); }).number, 9);
}

TEST(PlotData, InsertSingleDataArrayShapes)
{
    auto c = makeChart();
    c->InsertSingleDataArray(1, Variant::array1({10, 20, 30}));
    EXPECT_EQ(xsOf(*c, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{10, 20, 30}));
    c->InsertSingleDataArray(1, Variant::array1({10, 20, 30}), 0.5f);
    EXPECT_EQ(xsOf(*c, 1), (std::vector<double>{0.5, 1, 1.5}));
    c->InsertSingleDataArray(2, Variant::array2(4, 3, {1, 9, 100, 2, 9, 200, 3, 9, 300, 4, 9, 400}));
    EXPECT_EQ(xsOf(*c, 2), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{100, 200, 300, 400}));
    c->InsertSingleDataArray(3, Variant::array2(3, 1, {7, 8, 9}, 0, 0), 2.0f, QStringLiteral("Flow"));
    EXPECT_EQ(xsOf(*c, 3), (std::vector<double>{2, 4, 6}));
    EXPECT_EQ(c->plotStyle(3).Label.trimmed(), QStringLiteral("Flow"));
    EXPECT_EQ(c->plotStyle(3).Label.size(), 128);
    // On a log axis a bad element keeps the points before it and raises 5 with the member's text.
    c->SetGlobalBorders(0.01, 100.0, 0.01, 100.0, qint16(0), qint16(1));
    const auto e = errorOf([&] { c->InsertSingleDataArray(4, Variant::array1({1, 2, -3, 4})); });
    EXPECT_EQ(e.number, 5);
    EXPECT_EQ(e.source, QStringLiteral("Vexachart.InserSingleDataArray"));
    EXPECT_EQ(e.description, QStringLiteral("Non conform values e.g. negative values in a log-plot.\r"));
    EXPECT_EQ(c->plotData(4).count(), 2);
}

TEST(PlotData, AddNewDataArrayFillsPlotsOrRefusesTooManyColumns)
{
    auto c = makeChart();
    std::vector<double> v;
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 5; ++col)
            v.push_back(r * 10 + col);
    c->AddNewDataArray(Variant::array2(10, 5, v));
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(c->plotData(p).count(), 10);
        EXPECT_EQ(c->plotData(p).y(2), 10 + p);
        EXPECT_EQ(c->plotData(p).x(2), 10);
    }
    c->setMaxCountOfPlots(3);
    c->ClearAllPlotData();
    const auto e = errorOf([&] { c->AddNewDataArray(Variant::array2(10, 5, v)); });
    EXPECT_EQ(e.number, 999);
    EXPECT_EQ(e.source, QStringLiteral("Vexachart.AddNewDataArray"));
    EXPECT_EQ(e.description,
        QStringLiteral("Not enought plots initialized: more columns in array than data-source-arrays intitalized\r"));
    EXPECT_EQ(c->plotData(1).count(), 0);
}

TEST(PlotData, GetDataInUserUnits)
{
    auto c = makeChart();
    c->InsertSingleDataArray(1, Variant::array1({100, 1000}));
    Variant lin = c->GetData(qint16(1));
    EXPECT_EQ(lin.at(2, 2).toDouble(), 1000.0);
    EXPECT_EQ(lin.array().dims[0].upper, 2);
    c->SetGlobalBorders(0.01, 100.0, 0.01, 10000.0, qint16(0), qint16(1));
    EXPECT_EQ(c->GetData(qint16(1)).at(1, 2).toDouble(), 100.0); // rounded to six digits
    c->setYAxisLinLogMode(0);
    c->setXScalingNotation(2);
    c->ClearSinglePlotDataArray(2);
    c->AddNewDataPoint(2, QStringLiteral("2005/03/07/14/05/09"), 5.0);
    EXPECT_EQ(c->GetData(qint16(2)).at(1, 1).toString(), QStringLiteral("2005/03/07/14/05/09"));
    c->ClearSinglePlotDataArray(3);
    const auto e = errorOf([&] { c->GetData(qint16(3)); });
    EXPECT_EQ(e.number, 9);
    EXPECT_EQ(e.source, QStringLiteral("Vexachart.GetData"));
}

TEST(PlotData, CreateTestDataOverTheGlobalBorders)
{
    auto c = makeChart();
    c->CreateTestData();
    for (int p = 1; p <= 4; ++p) {
        ASSERT_EQ(c->plotData(p).count(), 101);
        for (double y : c->plotData(p).ys()) {
            EXPECT_GE(y, 0.01);
            EXPECT_LE(y, 100.0);
        }
    }
    EXPECT_EQ(c->plotData(1).x(1), 0.01);
    EXPECT_EQ(c->plotData(1).x(101), 99.99999999999979);
    EXPECT_DOUBLE_EQ(c->plotData(1).y(1), 50.004999999999995);
}

TEST(PlotData, PlotNewDataPointScrollsToTheNewPoint)
{
    auto c = makeChart();
    c->SetGlobalBorders(0.0, 10.0, 0.0, 10.0);
    c->ClearAllPlotData();
    c->AddNewDataPoint(1, 1.0, 1.0);
    c->AddNewDataPoint(1, 2.0, 1.0);
    c->SetDisplayBorders(0.0, 4.0, 0.0, 10.0);
    c->PlotNewDataPoint(1, 12.0, 3.0); // right of every point and of the display
    EXPECT_EQ(c->displayBorders().X_Left, 8.0);
    EXPECT_EQ(c->displayBorders().X_Right, 12.0);
    EXPECT_EQ(c->globalBorders().X_Right, 12.0);
    c->PlotNewDataPoint(1, 5.0, 3.0); // inside: the global X range
    EXPECT_EQ(c->displayBorders().X_Left, 0.0);
    EXPECT_EQ(c->displayBorders().X_Right, 12.0);
    const auto e = errorOf([&] { c->PlotNewDataPoint(1, std::nan(""), 3.0); });
    EXPECT_EQ(e.number, 5);
    EXPECT_EQ(e.description, QStringLiteral("Non conform values e.g. negative values in a log-plot\ror not a valid date/time value."));
}

// Arrays whose values do not fill their bounds (as a host can build them by hand) are refused with
// error 13 and the member's source before any plot is touched; nothing is read past the values.
TEST(PlotData, ArraysThatDoNotFillTheirBoundsAreRefused)
{
    auto byHand = [](std::vector<ArrayDim> dims, std::vector<double> numbers, std::vector<Variant> data = {}) {
        VariantArray a;
        a.dims = std::move(dims);
        a.numbers = std::move(numbers);
        a.data = std::move(data);
        return Variant(std::move(a));
    };
    const struct {
        const char* name;
        Variant array;
    } cases[] = {
        {"bounds for 5 x 2, two values", byHand({{0, 4}, {0, 1}}, {1.0, 2.0})},
        {"bounds for 1,000,000 x 2, two values", byHand({{0, 999999}, {0, 1}}, {1.0, 2.0})},
        {"bounds for 3 x 2, five values", byHand({{0, 2}, {0, 1}}, {1, 2, 3, 4, 5})},
        {"bounds for 3 x 2, seven values", byHand({{0, 2}, {0, 1}}, {1, 2, 3, 4, 5, 6, 7})},
        {"bounds for 4, three boxed values", byHand({{1, 4}}, {}, {Variant(1.0), Variant(2.0), Variant(3.0)})},
        {"bounds for 2, no values at all", byHand({{1, 2}}, {})},
        {"negative row count", byHand({{5, 2}, {0, 1}}, {})},
        {"negative count times negative count", byHand({{0, -3}, {0, -3}}, {1, 2, 3, 4})},
        {"no dimension", byHand({}, {1.0})},
        {"three dimensions", byHand({{0, 0}, {0, 0}, {0, 0}}, {1.0})},
        {"numbers and boxed values mixed", byHand({{0, 1}}, {1.0}, {Variant(2.0)})},
        {"bounds beyond the 32-bit range", byHand({{-2147483647 - 1, 2147483647}}, {1.0})},
        // 2^32 x 2^32 elements: a product that wraps to 0 in 64 bits must not pass for empty.
        {"two full 32-bit ranges, no values", byHand({{-2147483647 - 1, 2147483647}, {-2147483647 - 1, 2147483647}}, {})},
    };
    auto c = makeChart();
    c->InsertSingleDataArray(1, Variant::array1({10, 20, 30}));
    c->InsertSingleDataArray(2, Variant::array1({40, 50}));
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const auto single = errorOf([&] { c->InsertSingleDataArray(1, t.array); });
        EXPECT_EQ(single.number, 13);
        EXPECT_EQ(single.source, QStringLiteral("Vexachart.InserSingleDataArray"));
        const auto all = errorOf([&] { c->AddNewDataArray(t.array); });
        EXPECT_EQ(all.number, 13);
        EXPECT_EQ(all.source, QStringLiteral("Vexachart.AddNewDataArray"));
        const auto stepped = errorOf([&] { c->AddNewDataArray(t.array, 1.0f); });
        EXPECT_EQ(stepped.number, 13);
        // Element access refuses the last element the bounds claim instead of reading past the values.
        const auto& dims = t.array.array().dims;
        if (dims.size() == 1) {
            EXPECT_EQ(errorOf([&] { t.array.at(dims[0].upper); }).number, 13);
        } else if (dims.size() == 2) {
            EXPECT_EQ(errorOf([&] { t.array.at(dims[0].upper, dims[1].upper); }).number, 13);
        }
        // The plots keep what they held.
        EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{10, 20, 30}));
        EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{40, 50}));
    }
    // An empty array is consistent: zero rows give an empty plot.
    c->InsertSingleDataArray(1, byHand({{0, -1}}, {}));
    EXPECT_EQ(c->plotData(1).count(), 0);
    // Two billion rows of no column hold no value either: nothing to add, and no loop over the rows.
    c->AddNewDataArray(byHand({{1, 2000000000}, {1, 0}}, {}), 1.0f);
    EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{40, 50}));
}

// Arrays whose bounds sit at either end of the 32-bit range are read to their last row and column
// and no further; an index far outside such bounds is refused, not wrapped into them.
TEST(PlotData, ArraysAtTheEndsOfTheBoundsRangeAreReadExactly)
{
    constexpr int Top = 2147483647;
    constexpr int Bottom = -2147483647 - 1;
    auto c = makeChart();
    c->InsertSingleDataArray(1, Variant::array1({7.0, 8.0}, Top - 1));
    EXPECT_EQ(xsOf(*c, 1), (std::vector<double>{1, 2}));
    EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{7, 8}));
    // Rows Top-1..Top, X and Y in the columns Top-1 and Top.
    c->InsertSingleDataArray(2, Variant::array2(2, 2, {1, 10, 2, 20}, Top - 1, Top - 1));
    EXPECT_EQ(xsOf(*c, 2), (std::vector<double>{1, 2}));
    EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{10, 20}));
    // The same through AddNewDataArray: one Y column after the X column, and with a step two Y columns.
    c->AddNewDataArray(Variant::array2(2, 2, {1, 30, 2, 40}, Top - 1, Top - 1));
    EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{30, 40}));
    c->AddNewDataArray(Variant::array2(2, 2, {1, 30, 2, 40}, Top - 1, Top - 1), 1.0f);
    EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{1, 2}));
    EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{30, 40}));
    // A single column at the top: X generated, no column after it to read.
    c->AddNewDataArray(Variant::array2(2, 1, {5, 6}, Top - 1, Top));
    EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{5, 6}));
    // An empty dimension at the bottom of the range has no upper bound to give.
    EXPECT_EQ(errorOf([] { Variant::array1({}, Bottom); }).number, 13);
    // Indices far from the bounds: subscript out of range.
    const Variant high = Variant::array1({7.0, 8.0}, Top - 1);
    EXPECT_EQ(errorOf([&] { high.at(Bottom); }).number, 9);
    const Variant low = Variant::array2(1, 1, {3.0}, Bottom, Bottom);
    EXPECT_EQ(low.at(Bottom, Bottom).toDouble(), 3.0);
    EXPECT_EQ(errorOf([&] { low.at(Top, Bottom); }).number, 9);
    EXPECT_EQ(errorOf([&] { low.at(Bottom, Top); }).number, 9);
}

// The array makers check the values against the bounds they are given.
TEST(PlotData, ArrayMakersRefuseValuesThatDoNotFillTheBounds)
{
    const struct {
        const char* name;
        std::function<Variant()> make;
        const char* source;
    } refused[] = {
        {"5 x 2 with two values", [] { return Variant::array2(5, 2, {1.0, 2.0}); }, "Variant.array2"},
        {"1,000,000 x 2 with two values", [] { return Variant::array2(1000000, 2, {1.0, 2.0}); }, "Variant.array2"},
        {"3 x 2 with five values", [] { return Variant::array2(3, 2, {1, 2, 3, 4, 5}); }, "Variant.array2"},
        {"-1 x -2 with two values", [] { return Variant::array2(-1, -2, {1.0, 2.0}); }, "Variant.array2"},
        {"-2 x 0 with no values", [] { return Variant::array2(-2, 0, {}); }, "Variant.array2"},
        {"upper bound beyond the 32-bit range", [] { return Variant::array2(2, 1, {1, 2}, 2147483647); }, "Variant.array2"},
        {"one dimension past the 32-bit range", [] { return Variant::array1({1.0, 2.0}, 2147483647); }, "Variant.array1"},
    };
    for (const auto& t : refused) {
        SCOPED_TRACE(t.name);
        const auto e = errorOf(t.make);
        EXPECT_EQ(e.number, 13);
        EXPECT_EQ(e.source, QString::fromLatin1(t.source));
    }
    const Variant ok = Variant::array2(3, 2, {1, 2, 3, 4, 5, 6}, 1, 1);
    EXPECT_EQ(ok.at(3, 2).toDouble(), 6.0);
    EXPECT_TRUE(Variant::array2(0, 2, {}).array().consistent());
    EXPECT_EQ(Variant::array1({7.0}, 2147483647).at(2147483647).toDouble(), 7.0);
}

// GetData hands numbers back in the array's number store (no boxed value per element), row by
// row, and date-time texts as elements; callers reach both through at().
TEST(PlotData, GetDataKeepsNumbersUnboxed)
{
    auto c = makeChart();
    std::vector<double> xy;
    for (int i = 0; i < 1000; ++i) {
        xy.push_back(i * 0.1);
        xy.push_back(1.0 / (i + 1));
    }
    c->InsertSingleDataArray(1, Variant::array2(1000, 2, xy));
    const Variant got = c->GetData(qint16(1));
    const VariantArray& a = got.array();
    ASSERT_TRUE(a.isNumbers());
    EXPECT_TRUE(a.data.empty());
    EXPECT_TRUE(a.consistent());
    EXPECT_EQ(a.numbers, xy); // linear axes: the stored doubles unrounded, X then Y of each point
    EXPECT_EQ(got.at(1000, 2).toDouble(), 1.0 / 1000);
    EXPECT_EQ(got.at(1000, 2).type(), Variant::Type::Double);
    // The same array equals one made by hand.
    EXPECT_TRUE(got == Variant::array2(1000, 2, xy, 1, 1));
    // Log Y axis: 10^stored rounded to six digits (100 stays 100, 1/3 becomes 0.333333).
    c->SetGlobalBorders(0.01, 100.0, 0.01, 1000.0, qint16(0), qint16(1));
    c->InsertSingleDataArray(2, Variant::array2(2, 2, {1.0, 100.0, 2.0, 1.0 / 3.0}));
    const Variant lg = c->GetData(qint16(2));
    EXPECT_TRUE(lg.array().isNumbers());
    EXPECT_EQ(lg.array().numbers, (std::vector<double>{1.0, 100.0, 2.0, 0.333333}));
    // A date axis gives texts beside the numbers of the other axis.
    c->setYAxisLinLogMode(0);
    c->setXScalingNotation(2);
    c->ClearSinglePlotDataArray(3);
    c->AddNewDataPoint(3, QStringLiteral("2005/03/07/14/05/09"), 5.0);
    const Variant dt = c->GetData(qint16(3));
    EXPECT_FALSE(dt.array().isNumbers());
    EXPECT_EQ(dt.at(1, 1).toString(), QStringLiteral("2005/03/07/14/05/09"));
    EXPECT_EQ(dt.at(1, 2).toDouble(), 5.0);
}
