// Data arrays whose bounds promise far more rows than they hold values, and members that run out
// of memory: only the shared error type leaves a member, and the chart stays as it was. Memory
// running out is made real by this program's own operator new, which refuses large blocks while
// a test arms it.
#include "chart/control/dispatch.h"
#include "chart/control/propertybag.h"
#include "chart/control/widget.h"
#include "chartfixture.h"
#include "fakeservices.h"
#include "testsupport.h"
#include "casechild.h"
#include <QCoreApplication>
#include <QFile>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <sys/resource.h>

using namespace vexachart;
using namespace vexachart::testing;

namespace {
// Blocks of at least this many bytes are refused while it is not zero, once the first
// g_largeGranted of them were given.
std::atomic<std::size_t> g_refuseFrom{0};
std::atomic<int> g_largeGranted{0};

void* allocate(std::size_t bytes)
{
    const std::size_t limit = g_refuseFrom.load(std::memory_order_relaxed);
    if (limit != 0 && bytes >= limit && g_largeGranted.fetch_sub(1, std::memory_order_relaxed) <= 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}

// Refuses large blocks for its lifetime, after the first `granted` of them.
struct MemoryRunsOut {
    explicit MemoryRunsOut(std::size_t from, int granted = 0)
    {
        g_largeGranted = granted;
        g_refuseFrom = from;
    }
    ~MemoryRunsOut() { g_refuseFrom = 0; }
};

// An address-space figure of the process (kB) from the kernel: "VmPeak" the most it has held so
// far, "VmSize" what it holds now.
long virtualKb(const char* field = "VmPeak")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long peakVirtualKb() { return virtualKb(); }

// A fingerprint of every pixel of a picture, taken without a copy of it.
quint64 pixelSum(const QImage& image)
{
    quint64 sum = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
            sum = (sum ^ line[i]) * 1099511628211ull;
    }
    return sum;
}

Variant byHand(std::vector<ArrayDim> dims)
{
    VariantArray a;
    a.dims = std::move(dims);
    return Variant(std::move(a));
}

std::vector<double> ysOf(const Vexachart& c, int plot)
{
    const PlotPoints& p = c.plotData(plot);
    return std::vector<double>(p.ys().begin(), p.ys().end());
}
} // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow forms too (temporary buffers of sorting use them), so that every block is freed by
// the allocator that made it.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// Rows without columns: bounds of 2^32 rows, or a billion, times no column hold no value, so the
// array is consistent; InsertSingleDataArray would read each row at a column that is not there.
// It is refused with 9 before plot 1 is cleared, without taking memory for the rows.
TEST(ArrayMemory, RowsWithoutColumnsAreRefusedBeforeThePlotIsTouched)
{
    const struct {
        const char* what;
        Variant array;
    } cases[] = {
        {"the whole 32-bit range times none", byHand({{INT_MIN, INT_MAX}, {0, -1}})},
        {"a billion rows times none", byHand({{1, 1000000000}, {1, 0}})},
    };
    auto c = makeChart();
    c->InsertSingleDataArray(1, Variant::array1({10, 20, 30}));
    const long peakBefore = peakVirtualKb();
    ASSERT_GT(peakBefore, 0);
    const qint32 id = *idOfName(QStringLiteral("InsertSingleDataArray"));
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const auto direct = errorOf([&] { c->InsertSingleDataArray(1, t.array); });
        EXPECT_EQ(direct.number, 9);
        EXPECT_EQ(direct.source, QStringLiteral("Vexachart.InserSingleDataArray"));
        std::vector<Variant> args{qint16(1), t.array};
        const auto bound = errorOf([&] { invoke(*c, id, InvokeKind::Method, args); });
        EXPECT_EQ(bound.number, 9);
        EXPECT_EQ(bound.source, QStringLiteral("Vexachart.InserSingleDataArray"));
        EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{10, 20, 30}));
    }
    // Not even address space was taken for the rows (a billion would be 16 GB of points).
    EXPECT_LT(peakVirtualKb() - peakBefore, 1024L * 1024L);
    // Columns without rows stay an empty array: the plot becomes empty.
    c->InsertSingleDataArray(1, byHand({{1, 0}, {INT_MIN, INT_MAX}}));
    EXPECT_EQ(c->plotData(1).count(), 0);
}

// A member that runs out of memory raises 7 "Out of memory" with its own source, directly and
// late-bound, and the plots keep what they held.
TEST(ArrayMemory, RunningOutOfMemoryIsError7AndChangesNothing)
{
    const int rows = 100000; // 800 kB of x values: allocated from the heap
    std::vector<double> ascending(static_cast<size_t>(rows));
    std::vector<double> table; // x descending, y = x: stored only after sorting
    for (int i = 0; i < rows; ++i) {
        ascending[static_cast<size_t>(i)] = i;
        table.push_back(rows - i);
        table.push_back(rows - i);
    }
    const Variant single = Variant::array1(ascending);
    const Variant unsorted = Variant::array2(rows, 2, table);
    std::vector<double> three;
    for (int i = 0; i < rows; ++i)
        three.insert(three.end(), {double(i), 1.0, 2.0});
    const Variant columns = Variant::array2(rows, 3, three);
    auto c = makeChart();
    c->InsertSingleDataArray(1, Variant::array1({10, 20, 30}));
    c->InsertSingleDataArray(2, Variant::array1({40, 50}));
    const auto unchanged = [&] {
        EXPECT_EQ(ysOf(*c, 1), (std::vector<double>{10, 20, 30}));
        EXPECT_EQ(ysOf(*c, 2), (std::vector<double>{40, 50}));
    };
    const auto outOfMemory = [](const ErrorInfo& e, const char* source) {
        EXPECT_EQ(e.number, 7);
        EXPECT_EQ(e.description, QStringLiteral("Out of memory"));
        EXPECT_EQ(e.source, QString::fromLatin1(source));
    };
    const qint32 insert = *idOfName(QStringLiteral("InsertSingleDataArray"));
    const qint32 add = *idOfName(QStringLiteral("AddNewDataArray"));
    {
        MemoryRunsOut out(400000);
        outOfMemory(errorOf([&] { c->InsertSingleDataArray(1, single); }), "Vexachart.InserSingleDataArray");
        unchanged();
        outOfMemory(errorOf([&] { c->InsertSingleDataArray(1, unsorted); }), "Vexachart.InserSingleDataArray");
        unchanged();
        std::vector<Variant> args{qint16(2), single};
        outOfMemory(errorOf([&] { invoke(*c, insert, InvokeKind::Method, args); }), "Vexachart.InserSingleDataArray");
        unchanged();
        outOfMemory(errorOf([&] { c->AddNewDataArray(columns); }), "Vexachart.AddNewDataArray");
        unchanged();
        std::vector<Variant> addArgs{columns};
        outOfMemory(errorOf([&] { invoke(*c, add, InvokeKind::Method, addArgs); }), "Vexachart.AddNewDataArray");
        unchanged();
    }
    // With memory again, the same calls go through.
    c->InsertSingleDataArray(1, unsorted);
    EXPECT_EQ(c->plotData(1).count(), rows);
    EXPECT_EQ(c->plotData(1).x(1), 1.0);
    c->AddNewDataArray(columns);
    EXPECT_EQ(c->plotData(2).count(), rows);
    EXPECT_EQ(c->plotData(2).y(rows), 2.0);
}

// Skips the case under the address sanitizer, which needs more address space than a limit
// leaves, and runs it in a process of its own, where it may limit the address space.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
#define IN_A_PROCESS_WHOSE_ADDRESS_SPACE_MAY_BE_LIMITED() GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit"
#else
#define IN_A_PROCESS_WHOSE_ADDRESS_SPACE_MAY_BE_LIMITED() \
    if (!casechild::isChild())                            \
    return casechild::runCurrentCase()
#endif

// The exports build their text in one buffer of its final size: 32767 plots and 100,000 points
// need gigabytes. Under a real limit of 3 GB of address space (in a process of its own) that is
// error 7 of the member called; nothing is written or copied, the chart keeps its data and takes
// new data afterwards. The address sanitizer needs more address space than the limit gives.
TEST(ArrayMemory, AnExportLargerThanTheAddressSpaceIsError7AndChangesNothing)
{
    IN_A_PROCESS_WHOSE_ADDRESS_SPACE_MAY_BE_LIMITED();
    auto c = makeChart();
    FakeServices services;
    c->setServices(&services);
    c->setMaxCountOfPlots(32767);
    c->ClearAllPlotData();
    std::vector<double> ys(100000, 1.5);
    c->InsertSingleDataArray(1, Variant::array1(ys));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("data.txt"));
    QString name = file;
    const rlimit limit{3ull << 30, 3ull << 30};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    struct Case {
        const char* source;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Vexachart.CopyDataToClipboard", [&] { c->CopyDataToClipboard(); }},
        {"Vexachart.SaveData", [&] { c->SaveData(&name); }},
        {"Vexachart.exportText", [&] { c->exportText(false); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.source);
        const ErrorInfo e = errorOf(k.call);
        EXPECT_EQ(e.number, 7);
        EXPECT_EQ(e.source, QString::fromLatin1(k.source));
        EXPECT_EQ(e.description, QStringLiteral("Out of memory"));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(name, file);
        EXPECT_TRUE(services.clipboardText.isEmpty());
        EXPECT_EQ(c->MaxCountOfPlots(), 32767);
        EXPECT_EQ(c->plotData(1).count(), 100000);
    }
    c->InsertSingleDataArray(2, Variant::array1({1.0, 2.0}));
    EXPECT_EQ(c->plotData(2).count(), 2);
}

// A picture is memory of its own, outside the program's operator new: under a real address-space
// limit too tight for a second 4K picture (in a process of its own), a member that repaints the
// picture, or one that needs a larger picture, raises 7 and the picture shown so far stays whole;
// a widget that the desktop makes larger keeps showing it. With the room back, the same calls go
// through.
TEST(ArrayMemory, APictureTheAddressSpaceCannotHoldIsError7AndTheOldPictureStays)
{
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#endif
    if (!casechild::isChild())
        return casechild::runCurrentCase();
    VexachartWidget widget;
    Vexachart& c = widget.chart();
    c.setLocale(QLocale::c());
    c.initNew();
    c.resizeTo(QSize(3840, 2160)); // 33 MB of pixels
    const QImage& picture = c.picture();
    ASSERT_FALSE(picture.isNull());
    const quint64 shown = pixelSum(picture);
    const QSize size = picture.size();
    struct Case {
        const char* member;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Vexachart.Let Color", [&] { c.setClrGrid(0x808080); }},
        {"Vexachart.SetPlotColor", [&] { c.SetPlotColor(1, 1, 2, 3); }},
        {"Vexachart.resizeTo", [&] { c.resizeTo(QSize(7680, 4320)); }},
    };
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const rlim_t unlimited = limit.rlim_cur;
    const long heldKb = virtualKb("VmSize");
    ASSERT_GT(heldKb, 0);
    limit.rlim_cur = static_cast<rlim_t>(heldKb + 16 * 1024) * 1024; // half a 4K picture more
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.member);
        const ErrorInfo e = errorOf(k.call);
        EXPECT_EQ(e.number, 7);
        EXPECT_EQ(e.source, QString::fromLatin1(k.member));
        ASSERT_FALSE(picture.isNull()) << "no picture is left to show";
        EXPECT_EQ(picture.size(), size);
        EXPECT_EQ(pixelSum(picture), shown) << "the picture shown changed";
    }
    widget.resize(7680, 4320);
    QResizeEvent larger(QSize(7680, 4320), QSize(3840, 2160));
    QCoreApplication::sendEvent(&widget, &larger);
    EXPECT_EQ(picture.size(), size);
    EXPECT_EQ(pixelSum(picture), shown);
    limit.rlim_cur = unlimited;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    c.setClrGrid(0x808080);
    EXPECT_EQ(c.ClrGrid(), 0x808080u);
    EXPECT_NE(pixelSum(picture), shown);
    c.resizeTo(QSize(7680, 4320));
    EXPECT_EQ(picture.size(), QSize(7680, 4320));
}

// Memory running out while a plot appended point by point grows: its x column got the larger
// block, its y column did not. The point is refused with 7, and so is the next one while memory
// stays short (it must not be written to the x column alone); with memory back, appending goes
// on with both columns in step.
TEST(ArrayMemory, AppendingAfterAGrowthThatRanOutHalfWayKeepsBothColumnsInStep)
{
    auto c = makeChart();
    c->ClearAllPlotData();
    const int stored = 128; // the first block of a plot appended point by point
    for (int i = 1; i <= stored; ++i)
        c->AddNewDataPoint(1, double(i), double(-i));
    const size_t block = 1024; // bytes of 128 values
    {
        MemoryRunsOut out(block, 1); // the x column's larger block is granted, the y column's not
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            const ErrorInfo e = errorOf([&] { c->AddNewDataPoint(1, double(stored + 1), double(-stored - 1)); });
            EXPECT_EQ(e.number, 7);
            EXPECT_EQ(e.source, QStringLiteral("Vexachart.AddNewDataPoint"));
            ASSERT_EQ(c->plotData(1).count(), stored);
            ASSERT_EQ(c->plotData(1).ys().size(), c->plotData(1).xs().size());
        }
    }
    for (int i = stored + 1; i <= 3 * stored; ++i)
        c->AddNewDataPoint(1, double(i), double(-i));
    const PlotPoints& p = c->plotData(1);
    ASSERT_EQ(p.count(), 3 * stored);
    ASSERT_EQ(p.ys().size(), p.xs().size());
    for (int k = 1; k <= p.count(); ++k)
        ASSERT_EQ(p.y(k), -p.x(k)) << k;
}

namespace {
// What the host and the user can see of a chart: its stored settings and the colours' Set flags,
// its borders, modes, size and redraw rule, the plots' styles and points, and the picture.
struct Look {
    QString settings;
    Borders display, global;
    int xMode = 0, yMode = 0;
    QSize frame;
    bool pInit = false, labelsSet = false, scalesSet = false;
    std::vector<PlotStyle> styles;
    std::vector<std::vector<double>> xs, ys;
    QImage picture;
    bool operator==(const Look&) const = default;
};

Look lookOf(const Vexachart& c)
{
    Look l{c.WriteProperties().toText(), c.displayBorders(), c.globalBorders(), c.XAxisLinLogMode(), c.YAxisLinLogMode(),
        c.frameSize(), c.pInit(), c.clrLabelsSet(), c.clrScalesSet(), {}, {}, {}, c.picture()};
    for (int p = 1; p <= c.MaxCountOfPlots(); ++p) {
        l.styles.push_back(c.plotStyle(p));
        l.xs.emplace_back(c.plotData(p).xs().begin(), c.plotData(p).xs().end());
        l.ys.push_back(ysOf(c, p));
    }
    return l;
}

void expectSame(const Look& now, const Look& before)
{
    EXPECT_EQ(now.settings, before.settings);
    EXPECT_EQ(now.display, before.display);
    EXPECT_EQ(now.global, before.global);
    EXPECT_EQ(now.xMode, before.xMode);
    EXPECT_EQ(now.yMode, before.yMode);
    EXPECT_EQ(now.frame, before.frame);
    EXPECT_EQ(now.pInit, before.pInit);
    EXPECT_EQ(now.labelsSet, before.labelsSet);
    EXPECT_EQ(now.scalesSet, before.scalesSet);
    EXPECT_TRUE(now.styles == before.styles);
    EXPECT_TRUE(now.xs == before.xs && now.ys == before.ys) << "the points changed";
    EXPECT_TRUE(now.picture == before.picture) << "the picture changed";
}

// Blocks from this size on are refused: above the chart's everyday ones, below those that grow with
// the points of a plot drawn with wide lines.
constexpr std::size_t LargeBlock = 256 * 1024;

// A painted chart whose plot 1 holds enough points, drawn with a wide line and markers, that its
// redraw needs large blocks; all values positive, so that either axis can become logarithmic.
std::unique_ptr<Vexachart> chartWithManyPoints()
{
    auto c = makeChart(true);
    const int rows = 40000;
    std::vector<double> table;
    for (int i = 0; i < rows; ++i) {
        table.push_back(0.02 + 99.0 * i / rows);
        table.push_back(50.0 + 40.0 * std::sin(i * 0.01));
    }
    c->InsertSingleDataArray(1, Variant::array2(rows, 2, table));
    c->SetPlotAspects(1, Variant::missing(), Variant::missing(), Variant::missing(), Variant::missing(), qint16(2),
        qint16(3), qint16(3));
    return c;
}
} // namespace

// A member that stores a value and redraws, when memory runs out at any of the large blocks it
// needs, raises 7 and leaves the chart as it was: the values and flags the getters give, the
// points, the picture, and no notification of the change; the range last told to the host is the
// one shown. Given the memory, the same call goes through and shows what a chart given only that
// call shows.
TEST(ArrayMemory, AMemberThatRunsOutOfMemoryLeavesTheChartAsItWas)
{
    QFont larger(QStringLiteral("DejaVu Sans"));
    larger.setPointSizeF(15.0);
    const struct {
        const char* member;
        std::function<void(Vexachart&)> call;
    } cases[] = {
        {"ClrScales", [](Vexachart& c) { c.setClrScales(0x0000FF); }},
        {"ClrLabels", [](Vexachart& c) { c.setClrLabels(0x00AA00); }},
        {"ClrGrid", [](Vexachart& c) { c.setClrGrid(0x123456); }},
        {"ClrChartBackGround", [](Vexachart& c) { c.setClrChartBackGround(0x202020); }},
        {"ClrControlBackGround", [](Vexachart& c) { c.setClrControlBackGround(0x8080FF); }},
        {"Title", [](Vexachart& c) { c.setTitle(QStringLiteral("Another title")); }},
        {"XAxisLabel", [](Vexachart& c) { c.setXAxisLabel(QStringLiteral("Time [s]")); }},
        {"YAxisLabel", [](Vexachart& c) { c.setYAxisLabel(QStringLiteral("Heat [kW]")); }},
        {"GridStyle", [](Vexachart& c) { c.setGridStyle(1); }},
        {"BorderStyle", [](Vexachart& c) { c.setBorderStyle(0); }},
        {"FontTitle", [&](Vexachart& c) { c.setFontTitle(larger); }},
        {"FontLabels", [&](Vexachart& c) { c.setFontLabels(larger); }},
        {"FontPlot", [&](Vexachart& c) { c.setFontPlot(larger); }},
        {"FontLegend", [&](Vexachart& c) { c.setFontLegend(larger); }},
        {"ShowLegend", [](Vexachart& c) { c.setShowLegend(false); }},
        {"EnableMenuOptionZoom", [](Vexachart& c) { c.setEnableMenuOptionZoom(false); }},
        {"XScalingNotation", [](Vexachart& c) { c.setXScalingNotation(1); }},
        {"YAxisLinLogMode", [](Vexachart& c) { c.setYAxisLinLogMode(1); }},
        {"PlotAspect", [](Vexachart& c) {
             PlotStyle s = c.plotStyle(1);
             s.RColor = 1;
             s.LineWidth = 4;
             c.setPlotAspect(1, PlotAspectToString(s));
         }},
        {"SetPlotVisible", [](Vexachart& c) { c.SetPlotVisible(2, false); }},
        {"SetPlotColor", [](Vexachart& c) { c.SetPlotColor(1, 1, 2, 3); }},
        {"SetPlotLegendText", [](Vexachart& c) { c.SetPlotLegendText(1, QStringLiteral("Other")); }},
        {"SetPlotAspects", [](Vexachart& c) { c.SetPlotAspects(1, Variant::missing(), 9, 8, 7, qint16(3)); }},
        {"SetDisplayBorders", [](Vexachart& c) { c.SetDisplayBorders(10.0, 60.0, 20.0, 80.0); }},
        {"SetGlobalBorders", [](Vexachart& c) { c.SetGlobalBorders(0.02, 99.0, 1.0, 99.0, qint16(1), qint16(1)); }},
        {"SetGlobalBordersToDataRange", [](Vexachart& c) { c.SetGlobalBordersToDataRange(); }},
        {"DrawPlotsFitted", [](Vexachart& c) { c.DrawPlotsFitted(); }},
        {"resizeTo", [](Vexachart& c) { c.resizeTo(QSize(520, 380)); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.member);
        auto c = chartWithManyPoints();
        const Look before = lookOf(*c);
        QSignalSpy notes(c.get(), &Vexachart::propertyChanged);
        QSignalSpy menus(c.get(), &Vexachart::menuChanged);
        QSignalSpy ranges(c.get(), &Vexachart::DisplayRangeChanged);
        // Memory runs out at the first large block, then at the second, ... until it suffices.
        int refused = 0;
        for (;; ++refused) {
            ASSERT_LT(refused, 100) << "the call never went through";
            ErrorInfo e;
            bool failed = false;
            {
                MemoryRunsOut out(LargeBlock, refused);
                try {
                    k.call(*c);
                } catch (const common::Error& x) {
                    failed = true;
                    e = {x.number(), x.source(), x.description()};
                }
            }
            if (!failed)
                break;
            SCOPED_TRACE(refused);
            EXPECT_EQ(e.number, 7);
            EXPECT_EQ(e.description, QStringLiteral("Out of memory"));
            expectSame(lookOf(*c), before);
            EXPECT_EQ(notes.count(), 0);
            EXPECT_EQ(menus.count(), 0);
            if (!ranges.isEmpty()) {
                const auto shown = c->GetDisplayBorders();
                EXPECT_EQ(ranges.last().at(0).toDouble(), shown.X_Left.toDouble());
                EXPECT_EQ(ranges.last().at(3).toDouble(), shown.Y_Top.toDouble());
            }
        }
        EXPECT_GT(refused, 0) << "the call needed no large block";
        EXPECT_FALSE(lookOf(*c) == before) << "the call changed nothing";
        // The refused attempts leave nothing behind in what is shown then.
        auto fresh = chartWithManyPoints();
        k.call(*fresh);
        EXPECT_TRUE(c->picture() == fresh->picture()) << "the picture differs from a chart given only the call";
    }
}

// A member that stores a value without redrawing, and a setter while pInit holds redraws back, need
// no large block: with memory short they store, notify once and leave the picture alone.
TEST(ArrayMemory, AMemberThatDoesNotRedrawWorksWhileMemoryIsShort)
{
    const struct {
        const char* member;
        std::function<void(Vexachart&)> call;
        std::function<bool(const Vexachart&)> stored;
    } cases[] = {
        {"EnableMenuOptionSave", [](Vexachart& c) { c.setEnableMenuOptionSave(false); },
            [](const Vexachart& c) { return !c.EnableMenuOptionSave(); }},
        {"Enabled", [](Vexachart& c) { c.setEnabled(false); }, [](const Vexachart& c) { return !c.Enabled(); }},
        {"GridStyle", [](Vexachart& c) { c.setGridStyle(2); }, [](const Vexachart& c) { return c.GridStyle() == 2; }},
        {"ClrGrid", [](Vexachart& c) { c.setClrGrid(0x0000FF); }, [](const Vexachart& c) { return c.ClrGrid() == 0x0000FF; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.member);
        auto c = chartWithManyPoints();
        c->setPInit(true);
        const QImage before = c->picture();
        const int redraws = c->redrawCount();
        QSignalSpy notes(c.get(), &Vexachart::propertyChanged);
        {
            MemoryRunsOut out(LargeBlock);
            k.call(*c);
        }
        EXPECT_TRUE(k.stored(*c));
        EXPECT_EQ(notes.count(), 1);
        EXPECT_EQ(c->redrawCount(), redraws);
        EXPECT_TRUE(c->picture() == before);
    }
}

// A plot appended point by point that outgrows its first blocks takes blocks of its own mapping,
// larger than the plain growth step. Where the address space left holds the plain step but not
// the larger one (13 MiB: the larger x column fits, its y column then does not), appending goes
// on with the plain step, and the larger block given back on the way does not stand in its way.
TEST(ArrayMemory, AppendingPastTheHeapBlocksTakesTheStepTheAddressSpaceHolds)
{
    IN_A_PROCESS_WHOSE_ADDRESS_SPACE_MAY_BE_LIMITED();
    auto c = makeChart();
    c->ClearAllPlotData();
    const int onHeap = 65536; // the last capacity below the mapped blocks
    for (int i = 1; i <= onHeap; ++i)
        c->AddNewDataPoint(1, double(i), double(-i));
    const long sizeKb = virtualKb("VmSize");
    ASSERT_GT(sizeKb, 0);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    const rlimit limit{static_cast<rlim_t>(sizeKb + 13 * 1024) * 1024, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const int total = onHeap + 1000;
    bool refused = false;
    try {
        for (int i = onHeap + 1; i <= total; ++i)
            c->AddNewDataPoint(1, double(i), double(-i));
    } catch (...) {
        refused = true;
    }
    ASSERT_EQ(setrlimit(RLIMIT_AS, &old), 0);
    EXPECT_FALSE(refused);
    const PlotPoints& p = c->plotData(1);
    ASSERT_EQ(p.count(), total);
    ASSERT_EQ(p.ys().size(), p.xs().size());
    for (int k = 1; k <= total; ++k) {
        ASSERT_EQ(p.x(k), double(k)) << k;
        ASSERT_EQ(p.y(k), -double(k)) << k;
    }
}
