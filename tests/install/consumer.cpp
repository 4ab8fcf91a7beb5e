// A program outside the project that uses the installed libraries through their installed
// headers only: places a chart, fills and renders it, catches the chart's error across the
// library boundary (also when the chart runs out of memory), reloads stored bags with other
// line ends, labels date ticks of empty formats, reads out a stored logarithmic axis, keeps every
// text readable on light, dark and high-contrast desktops and prints the same page on all of them
// with its date stamp, attaches the tooltip class, and calls a
// function of every installed header that declares one, so that each of them links and works.
// It also runs the export of a chart too large for its address space in a child process under a
// real limit. Exit code 0 when all of that works.
#include <chart/control/vexachart.h>
#include <common/colour.h>
#include <common/error.h>
#include <tooltip/clsquickinfo.h>

#include "textcontrast.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <utility>
#include <vector>

using namespace vexachart;

namespace {

// While not zero, this host's operator new refuses blocks of at least this many bytes: memory
// running out, for the library as for the host.
std::atomic<std::size_t> refuseFrom{0};

// The single gate for every allocation in this program. A nonzero `refuseFrom` refuses any block
// of at least that many bytes and serves smaller ones. For example, with the limit at 400000, a
// 100,000-double array (800,000 bytes) is refused while small strings are still made. A request
// for zero bytes asks malloc for one byte, so each new returns a distinct pointer.
void* allocate(std::size_t bytes)
{
    // The limit is loaded once, so the test and the comparison see the same value.
    if (const std::size_t limit = refuseFrom.load(); limit != 0 && bytes >= limit)
        throw std::bad_alloc();
    // malloc(0) may return null, which would read as memory running out; asking for one byte
    // avoids that.
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

// Replacing the global forms makes them the program's own, libraries included, so a refusal
// reaches the chart's allocations as well as the host's.
void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
// Every form frees with std::free because allocate takes its blocks from malloc. The sized forms
// ignore the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow forms too (temporary buffers of sorting use them), so that every block is freed by
// the allocator that made it.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    // The nothrow contract turns a refusal into a null pointer instead of an exception.
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// The array form goes through the single form, so it obeys `refuseFrom` the same way.
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// One call into the installed library per header; true when its answer is the expected one.
std::vector<std::pair<const char*, std::function<bool()>>> headerChecks(VexachartWidget& widget)
{
    // The lambdas capture `chart` and `widget` by reference, so the list may be run only while the
    // widget lives. Some checks change the chart: the interaction check leaves its global borders
    // at 0 to 100 and zoomed in.
    Vexachart& chart = widget.chart();
    return {
        {"chart.h", [&] { return chart.MaxCountOfPlots() == 4; }},
        {"chartservices.h", [&] {
             // The services are reached through the base class, so `now()` is called through the
             // virtual interface the chart itself uses.
             QtChartServices services(&widget);
             ChartServices& base = services;
             return base.now().isValid();
         }},
        {"dispatch.h", [&] {
             std::vector<Variant> args;
             // The member is found by name and read late-bound with no arguments; 4 is the plot
             // count main set before the checks run.
             return invoke(chart, *idOfName(QStringLiteral("MaxCountOfPlots")), InvokeKind::Get, args).toInt16() == 4;
         }},
        {"geometry.h", [] {
             // A segment from x = -1e300 to x = 1e300 at y = 5 crosses the 0 to 10 box, so
             // clipping must bring it to x = 0 and x = 10.
             double x1 = -1e300, y1 = 5.0, x2 = 1e300, y2 = 5.0;
             int steps = 0;
             const Borders b{0.0, 10.0, 0.0, 10.0};
             PlotPoints points;
             points.insert(1.0, 1.0);
             points.insert(9.0, 9.0);
             PlotGeometry g;
             plotGeometry(points, b, AxisMap{0.0, 0.0, 10.0}, AxisMap{0.0, 100.0, -10.0}, GeometryOptions{}, g);
             return clipLongSegment(x1, y1, x2, y2, b, 0, steps) && x1 == 0.0 && x2 == 10.0 && g.lines.size() == 1;
         }},
        {"interaction.h", [&] {
             chart.SetGlobalBorders(0.0, 100.0, 0.0, 100.0);
             widget.interaction().zoomIn();
             // One zoom-in from a 0 to 100 view is expected to put the left display border at 25.
             return chart.displayBorders().X_Left == 25.0;
         }},
        {"layout.h", [] {
             LayoutInput in;
             in.frameWidth = 9000.0;
             in.frameHeight = 6000.0;
             in.showLegend = false;
             // With the legend hidden and given no size, the graph area must still come out wider
             // than zero.
             in.legendSize = [](double, double) { return QSizeF(0.0, 0.0); };
             return ArrangeChart(in, ChartLayout{}).graph.width > 0.0;
         }},
        {"legend.h", [] {
             const FixedTextMetrics metrics(100.0, 200.0);
             return layoutLegend(std::vector<PlotStyle>(2), 3000.0, metrics, QFont()).width > 0.0;
         }},
        {"membertable.h", [] { return !memberTable().empty() && memberById(*idOfName(QStringLiteral("Title"))); }},
        {"plotdata.h", [] {
             PlotPoints points;
             points.insert(2.0, 3.0);
             return points.count() == 1;
         }},
        {"plotstyle.h", [] {
             // A default style is written to text and read back; its label must survive, and
             // `fixedLabel` of one character must give 128 characters.
             PlotStyle style = StringToPlotAspect(PlotAspectToString(PlotStyle{}));
             return fixedLabel(QStringLiteral("a")).size() == 128 && style.Label == PlotStyle{}.Label;
         }},
        {"propertybag.h", [&] {
             const PropertyBag bag = chart.WriteProperties();
             // The chart's bag goes to text and back with the same keys; `sameValue` is checked on
             // two equal doubles.
             return PropertyBag::fromText(bag.toText()).keys() == bag.keys() && sameValue(Variant(1.0), Variant(1.0));
         }},
        {"textmetrics.h", [] { return FontTextMetrics().width(QFont(), QStringLiteral("Heat")) > 0.0; }},
        {"ticks.h", [] {
             AxisInput in;
             in.lo = 0.0;
             in.hi = 10.0;
             AxisScale scale;
             CalcLinearTicks(in, scale);
             return scale.Count > 1 && defaultTimeStepTable()[2][0] == 4;
         }},
        {"variant.h", [] { return Variant::array1({1.0, 2.0}).isArray(); }},
        {"widget.h", [&] { return widget.scrH() != nullptr; }},
        {"colour.h", [] { return common::redOf(common::rgbColour(12, 34, 56)) == 12; }},
        {"error.h", [] {
             const common::Error own(5, QStringLiteral("Host"), QStringLiteral("own"));
             try {
                 // Only the number and the new source are raised, so the caught error must carry
                 // the standard description of number 5, not the text "own".
                 common::raise(own.number(), own.withSource(QStringLiteral("Host.Again")).source());
             } catch (const common::Error& e) {
                 return e.source() == QStringLiteral("Host.Again") && e.description() == common::standardDescription(5);
             }
             // Reached only when raise returns without throwing.
             return false;
         }},
        {"clsquickinfo.h", [] { return quickinfo::displayText(QStringLiteral("one")).contains(QStringLiteral("one")); }},
    };
}

// The number and source of the error a call raises; 0 and empty when it raises none.
std::pair<long, QString> errorOf(const std::function<void()>& call)
{
    // Only common::Error is caught; any other exception, std::bad_alloc among them, leaves the
    // call and this function.
    try {
        call();
    } catch (const common::Error& e) {
        return {e.number(), e.source()};
    }
    return {0, QString()};
}

// The error a call raises, with its description; number 0 when it raises none.
common::Error raisedBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const common::Error& e) {
        return e;
    }
    // Number 0 and an empty source stand for "nothing raised", as in errorOf.
    return common::Error(0, QString(), QString());
}

// The argument that makes this program the child that exports under an address-space limit.
constexpr char ExportUnderLimit[] = "--export-under-limit";

// The child: 32767 plots and 100,000 points in plot 1, whose export needs gigabytes, copied and
// saved with 3 GB of address space. Both are error 7 of their member, the chart keeps its data, no
// file is written, and the chart takes new data afterwards. Exit code 0 when so.
int exportUnderLimit(int argc, char** argv)
{
    // The child returns from main before main's own QApplication is made, so it makes one here.
    QApplication app(argc, argv);
    VexachartWidget widget;
    Vexachart& chart = widget.chart();
    // 32767 is the largest qint16, the most plots the member can be asked for.
    chart.setMaxCountOfPlots(32767);
    chart.ClearAllPlotData();
    // The values are 0, 0.5, 1, …, 49999.5; the last is checked after the failed export.
    std::vector<double> values(100000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = 0.5 * static_cast<double>(i);
    chart.InsertSingleDataArray(1, Variant::array1(values));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("data.txt"));
    // 3ull << 30 is 3,221,225,472 bytes, for both the soft and the hard limit. It is set only
    // after the data is in place, so building the chart is not limited, and it holds for the rest
    // of the child.
    const rlimit limit{3ull << 30, 3ull << 30};
    // The temporary folder is made before the limit, so its failure is told apart only by the
    // message.
    if (!dir.isValid() || setrlimit(RLIMIT_AS, &limit) != 0) {
        std::printf("no temporary folder or no address-space limit\n");
        return 1;
    }
    const std::pair<long, QString> copied = errorOf([&] { chart.CopyDataToClipboard(); });
    // SaveData gets the name by pointer; it is compared afterwards to show that the failed save
    // left it as given.
    QString name = file;
    const std::pair<long, QString> saved = errorOf([&] { chart.SaveData(&name); });
    bool ok = copied == std::pair<long, QString>{7, QStringLiteral("Vexachart.CopyDataToClipboard")}
        && saved == std::pair<long, QString>{7, QStringLiteral("Vexachart.SaveData")};
    // The chart must keep all 100,000 points with the last value in place (point 100000 is the
    // last, so numbering starts at 1), and no file may exist.
    ok = ok && !QFile::exists(file) && name == file && chart.MaxCountOfPlots() == 32767
        && chart.plotData(1).count() == 100000 && chart.plotData(1).y(100000) == values.back();
    // A failed export must not block new data: plot 2 takes two points.
    chart.InsertSingleDataArray(2, Variant::array1({1.0, 2.0}));
    ok = ok && chart.plotData(2).count() == 2;
    std::printf("under 3 GB: copy %ld %s, save %ld %s\n", copied.first, qPrintable(copied.second), saved.first,
        qPrintable(saved.second));
    return ok ? 0 : 1;
}

// The chart's screen picture with the left button pressed at one position of the plot area and
// dragged to another (user units), the rectangle still open.
QImage draggedPicture(VexachartWidget& w, QPointF from, QPointF to)
{
    // `fromUser` turns user units into widget pixels. The press and the move carry the left button
    // as held, and no release is sent, so the grab shows the open rectangle. The caller must send
    // the release.
    const QPointF a = w.fromUser(from), b = w.fromUser(to);
    QMouseEvent press(QEvent::MouseButtonPress, a, w.mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QMouseEvent move(QEvent::MouseMove, b, w.mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    return w.grab().toImage();
}

// The share of the pixels of a line (a row or a column from one point to another) that stand out
// at 3 : 1 from a background, as a line or a frame must.
double visibleShare(const QImage& picture, QPoint from, QPoint to, const QColor& background)
{
    // Both loops are inclusive. A row has from.y() == to.y(); with `to` before `from` on either
    // axis nothing is counted and the share is 0.
    int visible = 0, all = 0;
    for (int y = from.y(); y <= to.y(); ++y)
        for (int x = from.x(); x <= to.x(); ++x, ++all)
            visible += textcontrast::ratio(picture.pixelColor(x, y), background) >= 3.0 ? 1 : 0;
    return all == 0 ? 0.0 : static_cast<double>(visible) / all;
}

// How many pixels of a named text part of the chart's screen picture have exactly this colour.
int pixelsOfColour(VexachartWidget& w, const QString& part, const QColor& colour)
{
    // One grab serves every part of that name; several rectangles with the same name are all
    // counted.
    const QImage screen = w.grab().toImage();
    int n = 0;
    for (const auto& [name, rect] : textcontrast::chartTextParts(w))
        if (name == part)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    n += screen.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// What a host may get wrong: arrays whose values do not fill their bounds, and late-bound calls
// with more arguments than the member takes. Each is refused with its error and the member's source.
std::vector<std::pair<const char*, std::function<bool()>>> refusalChecks(Vexachart& chart)
{
    // Bounds and numbers are set independently here, so they can disagree, which the array2
    // factory refuses, as the first checks show.
    auto byHand = [](std::vector<ArrayDim> dims, std::vector<double> numbers) {
        VariantArray a;
        a.dims = std::move(dims);
        a.numbers = std::move(numbers);
        return Variant(std::move(a));
    };
    using Expected = std::pair<long, QString>;
    return {
        {"array2 of 5 x 2 with two values", [] {
             // 5 x 2 needs ten values; two are given, so error 13 is expected from the factory
             // itself.
             return errorOf([] { Variant::array2(5, 2, {1.0, 2.0}); }) == Expected{13, QStringLiteral("Variant.array2")};
         }},
        {"array2 of 1,000,000 x 2 with two values", [] {
             return errorOf([] { Variant::array2(1000000, 2, {1.0, 2.0}); }).first == 13;
         }},
        {"array2 with a negative count", [] { return errorOf([] { Variant::array2(-3, 2, {}); }).first == 13; }},
        {"InsertSingleDataArray of 5 x 2 bounds with two values", [&chart, byHand] {
             // Bounds 0..4 and 0..1 make 5 rows of 2, ten values, against two given. Plot 1 must
             // keep the four points main inserted.
             const Variant bad = byHand({{0, 4}, {0, 1}}, {1.0, 2.0});
             return errorOf([&] { chart.InsertSingleDataArray(1, bad); })
                 == Expected{13, QStringLiteral("Vexachart.InserSingleDataArray")}
                 && chart.plotData(1).count() == 4;
         }},
        {"AddNewDataArray of 3 x 2 bounds with five values", [&chart, byHand] {
             // Bounds 0..2 and 0..1 make 3 rows of 2, six values, against five given.
             const Variant bad = byHand({{0, 2}, {0, 1}}, {1, 2, 3, 4, 5});
             return errorOf([&] { chart.AddNewDataArray(bad); }) == Expected{13, QStringLiteral("Vexachart.AddNewDataArray")}
                 && chart.plotData(1).count() == 4;
         }},
        {"late-bound InsertSingleDataArray with a negative count", [&chart, byHand] {
             // An upper bound of -5 below a lower bound of 0 gives a negative count, passed
             // through the late-bound path.
             std::vector<Variant> args{qint16(1), byHand({{0, -5}}, {1.0})};
             return errorOf([&] { invoke(chart, *idOfName(QStringLiteral("InsertSingleDataArray")), InvokeKind::Method, args); })
                 == Expected{13, QStringLiteral("Vexachart.InserSingleDataArray")};
         }},
        {"late-bound Refresh with an argument", [&chart] {
             std::vector<Variant> args{Variant(1.0)};
             // Refresh takes no argument, so one argument is refused with 450.
             return errorOf([&] { invoke(chart, *idOfName(QStringLiteral("Refresh")), InvokeKind::Method, args); })
                 == Expected{450, QStringLiteral("Vexachart.Refresh")};
         }},
        {"late-bound Title let with two values", [&chart] {
             std::vector<Variant> args{Variant("a"), Variant("b")};
             // The title is kept first, to show that the refused let changed nothing.
             const QString before = chart.Title();
             return errorOf([&] { invoke(chart, *idOfName(QStringLiteral("Title")), InvokeKind::Let, args); })
                 == Expected{450, QStringLiteral("Vexachart.Title")}
                 && chart.Title() == before;
         }},
    };
}

// The most address space this process has held so far, in kB.
long peakVirtualKb()
{
    // Linux reports the peak as "VmPeak:   123456 kB". Everything after the seven characters of
    // the key is trimmed and split at spaces, so the first piece, 123456, is taken. The function
    // returns -1 when the file or the line is missing.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A fresh chart loaded from the text of a property bag.
std::unique_ptr<Vexachart> loaded(const QString& text, QStringList* bad)
{
    // Whatever ReadProperties reports is appended to `bad`, which must not be null; the chart is
    // returned either way.
    auto c = std::make_unique<Vexachart>();
    *bad += c->ReadProperties(PropertyBag::fromText(text));
    return c;
}

// Printing into a PDF file at a fixed time, whatever printers the machine has; the clipboard is
// recorded.
class PdfServices : public QtChartServices {
public:
    PdfServices(QWidget* owner, QString pdf) : QtChartServices(owner), m_pdf(std::move(pdf)) {}
    bool defaultPrinter(QPrinter& printer) override
    {
        // Every print goes into the PDF file, and returning true means no printer is asked for.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdf);
        return true;
    }
    bool setClipboardImage(const QImage& image) override
    {
        // The picture is kept in `copied` instead of on the system clipboard, so the pictures of
        // several desktops can be compared.
        copied = image;
        return true;
    }
    // A fixed time keeps the printed stamp, and so the printed pages, the same from run to run;
    // the stamp check expects this day and hour.
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 12), QTime(13, 0)); }
    QImage copied;

private:
    QString m_pdf;
};

// The text of a PDF file, empty when pdftotext is missing or fails.
QString pdfText(const QString& pdf)
{
    QProcess p;
    // With "-" as the output, pdftotext writes the text to standard output. When the program
    // cannot start, waitForFinished fails and the result is empty.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The first page of a PDF file as a picture, null when pdftoppm is missing or fails.
QImage pdfPage(const QString& pdf)
{
    QProcess p;
    // -singlefile writes <prefix>.png with no page number, so the page is read from pdf +
    // ".page.png". 60 dpi keeps the comparison quick.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
        QStringLiteral("-singlefile"), pdf, pdf + QStringLiteral(".page")});
    // A nonzero exit code gives a null image, as a missing program does.
    return p.waitForFinished(60000) && p.exitCode() == 0 ? QImage(pdf + QStringLiteral(".page.png")) : QImage();
}

// The chart's read-out under the pointer at a user position of the plot area, as the cursor timer
// shows it.
void pointAt(VexachartWidget& w, QPointF user)
{
    const QPointF at = w.fromUser(user);
    // The move carries no button, so it only moves the pointer. The cursor timer's slot is then
    // called directly, so the read-out is up to date without waiting for the timer.
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    w.TimerCursor_Timer();
}

// Colours as a host stores them: the program's charts (system colours for the control and its
// texts on a chart background of its own), its report (the window colour behind the plots) and a
// new control's own.
struct ColourSetup {
    const char* name;
    common::ColourValue control, chart, labels, scales, grid;
};
// The first two setups differ only in the chart background; the third uses one colour for control
// and chart and 0 for labels, scales and grid.
constexpr ColourSetup ColourSetups[] = {
    {"system texts on a grey chart", 0x8000000Fu, 0xE0E0E0u, 0x80000012u, 0x80000012u, 0xB89C50u},
    {"system texts on the window colour", 0x8000000Fu, 0x80000005u, 0x80000012u, 0x80000012u, 0xB89C50u},
    {"a new control's colours", 0x80C0FFu, 0x80C0FFu, 0u, 0u, 0u},
};

// Every text on the chart reads at 4.5 : 1 against what it is drawn on, on a light, a dark and a
// high-contrast desktop; printed, saved and copied pictures are the same on all of them.
bool readableOnEveryDesktop()
{
    QTemporaryDir dir;
    // The page comparison depends on pdftoppm alone; without it the screen and the copied picture
    // are still checked.
    const bool pdfTools = !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    if (!pdfTools)
        std::printf("pdftoppm is missing: the printed pages are not compared\n");
    // The desktop palette is restored at the end, so later checks run on the palette the process
    // started with. No path returns early before that.
    const QPalette before = QApplication::palette();
    bool ok = dir.isValid();
    for (const ColourSetup& k : ColourSetups) {
        // Light comes first among the desktops, so the first picture and the first page of each
        // setup are the light desktop's, and the others are compared against them.
        QImage firstOutput, firstPage;
        const std::pair<const char*, QPalette> desktops[] = {{"light", textcontrast::lightPalette()},
            {"dark", textcontrast::darkPalette()}, {"high contrast", textcontrast::highContrastPalette()}};
        for (const auto& [desktop, palette] : desktops) {
            QApplication::setPalette(palette);
            // A new widget for each desktop takes the palette just set from its construction on.
            VexachartWidget w;
            const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(k.name, desktop));
            PdfServices services(&w, pdf);
            // The services must be in place before anything is copied or printed.
            w.setServices(&services);
            Vexachart& c = w.chart();
            c.initNew();
            c.setClrControlBackGround(k.control);
            c.setClrChartBackGround(k.chart);
            c.setClrLabels(k.labels);
            c.setClrScales(k.scales);
            c.setClrGrid(k.grid);
            c.setTitle(QStringLiteral("Heat rejection"));
            w.resize(640, 420);
            w.show();
            QApplication::processEvents();
            // The cursor read-out is put on screen before the grab, so it is measured with the
            // other texts.
            c.SetCursor(1);
            pointAt(w, QPointF(10000, 30000));
            const QImage screen = w.grab().toImage();
            for (const auto& [part, rect] : textcontrast::chartTextParts(w)) {
                const textcontrast::Measure m = textcontrast::measure(screen, rect);
                // A part with fewer than 5 ink pixels fails as well: a text that vanished cannot
                // be read, whatever its ratio.
                if (m.inkPixels < 5 || m.ratio < 4.5) {
                    std::printf("%s, %s desktop: %s reads at %.2f : 1 (%s on %s, %d pixels of ink)\n", k.name, desktop,
                        qPrintable(part), m.ratio, qPrintable(m.ink.name()), qPrintable(m.background.name()), m.inkPixels);
                    ok = false;
                }
            }
            c.CopyPicToClipboard();
            if (firstOutput.isNull())
                firstOutput = services.copied;
            else if (services.copied != firstOutput) {
                std::printf("%s: the copied picture of a %s desktop differs from a light one's\n", k.name, desktop);
                ok = false;
            }
            if (pdfTools) {
                c.PrintChart();
                const QImage page = pdfPage(pdf);
                if (firstPage.isNull())
                    firstPage = page;
                // A null page fails even on the light desktop, where it became the reference.
                if (page.isNull() || page != firstPage) {
                    std::printf("%s: the page printed on a %s desktop differs from a light one's\n", k.name, desktop);
                    ok = false;
                }
            }
        }
    }
    QApplication::setPalette(before);
    return ok;
}

// What a host meets with stored bags, date axes and large or absurd arrays.
std::vector<std::pair<const char*, std::function<bool()>>> hostChecks(Vexachart& chart)
{
    using Expected = std::pair<long, QString>;
    return {
        {"a bare widget has no plots; the README's smallest chart draws its one", [] {
             VexachartWidget widget;
             Vexachart& c = widget.chart();
             const auto insert = [&] { c.InsertSingleDataArray(1, Variant::array1({1.0, 4.0, 9.0, 16.0})); };
             if (errorOf(insert).first != 9 || c.MaxCountOfPlots() != 0)
                 return false;
             c.initNew();
             c.ClearAllPlotData();
             insert();
             c.SetGlobalBordersToDataRange();
             widget.resize(400, 300);
             widget.show();
             QApplication::processEvents();
             size_t drawn = 0;
             for (const Scene::Plot& p : c.scene().plots)
                 drawn += p.number == 1 ? p.geometry.lines.size() : 100 * p.geometry.lines.size();
             return drawn > 0 && drawn < 100 && c.globalBorders().Y_Top == 16.0;
         }},
        {"a bag with CR LF or lone CR line ends loads as with LF", [&chart] {
             // A title with quotes, a font and a legend text give the bag entries that need
             // quoting. Plot 2's legend text stays on the shared chart.
             chart.setTitle(QStringLiteral("Oil \"cooler\""));
             chart.setFontLegend(QFont(QStringLiteral("DejaVu Serif"), 13));
             chart.SetPlotLegendText(2, QStringLiteral("squares"));
             const QString lf = chart.WriteProperties().toText();
             QString crlf = lf, cr = lf;
             crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
             // Each LF becomes CR LF in one copy and a lone CR in the other.
             cr.replace(QLatin1Char('\n'), QLatin1Char('\r'));
             QStringList bad;
             // The expected text comes from reloading the LF text, not from `lf` itself, so
             // whatever loading changes counts the same for all three.
             const QString expected = loaded(lf, &bad)->WriteProperties().toText();
             const auto a = loaded(crlf, &bad);
             const auto b = loaded(cr, &bad);
             // `bad` collects the reports of all three loads; any one fails the check.
             return bad.isEmpty() && a->WriteProperties().toText() == expected && b->WriteProperties().toText() == expected
                 && a->Title() == chart.Title() && b->FontLegend() == chart.FontLegend();
         }},
        {"date ticks of empty time formats carry the general date form", [] {
             Vexachart c;
             c.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
             // An empty bag must load without report; it leaves the time formats empty, the case
             // checked here.
             if (!c.ReadProperties(PropertyBag()).isEmpty())
                 return false;
             c.SetGlobalBorders(1700.0, 1702.0, 0.1, 10.0);
             c.setXScalingNotation(2);
             const AxisScale& s = c.xAxisScale();
             bool labelled = s.Count > 1;
             // Ticks are numbered from 1, and each label must contain "/1904"; a single tick
             // fails, since `labelled` starts false below two.
             for (int i = 1; i <= s.Count; ++i)
                 labelled = labelled && s.tick(i).Label.contains(QLatin1String("/1904"));
             return labelled;
         }},
        {"rows without columns refused before the plot is touched, without memory for them", [&chart] {
             // Plot 1 gets three points; a count still at 3 shows each refusal left it alone. The
             // out-of-memory check below relies on this count too.
             chart.InsertSingleDataArray(1, Variant::array1({1.0, 2.0, 3.0}));
             // The peak is read before the refusals; growth by 1024 * 1024 kB (1 GiB) or more
             // counts as memory taken for the refused rows.
             const long before = peakVirtualKb();
             bool ok = before > 0;
             for (const std::vector<ArrayDim>& dims :
                 {std::vector<ArrayDim>{{INT_MIN, INT_MAX}, {0, -1}}, std::vector<ArrayDim>{{1, 1000000000}, {1, 0}}}) {
                 VariantArray a;
                 a.dims = dims;
                 const Variant bad(std::move(a));
                 std::vector<Variant> args{qint16(1), bad};
                 const Expected refused{9, QStringLiteral("Vexachart.InserSingleDataArray")};
                 ok = ok && errorOf([&] { chart.InsertSingleDataArray(1, bad); }) == refused
                     && errorOf([&] { invoke(chart, *idOfName(QStringLiteral("InsertSingleDataArray")), InvokeKind::Method, args); })
                         == refused
                     && chart.plotData(1).count() == 3;
             }
             return ok && peakVirtualKb() - before < 1024L * 1024L;
         }},
        {"a stored logarithmic axis on date/time notation reads out numbers, as it draws them", [] {
             VexachartWidget w;
             Vexachart& c = w.chart();
             PropertyBag bag;
             bag.set(QStringLiteral("XAxisLinLogMode"), Variant(1.0));
             bag.set(QStringLiteral("XScalingNotation"), Variant(qint16(2)));
             bag.set(QStringLiteral("XMinGlobal"), Variant(-1.0));
             bag.set(QStringLiteral("XMaxGlobal"), Variant(2.0));
             // Without Enabled stored, the loaded control would not take the mouse, and pointAt
             // would show nothing.
             bag.set(QStringLiteral("Enabled"), Variant(true)); // a stored control takes the mouse only when enabled
             if (!c.ReadProperties(bag).isEmpty())
                 return false;
             // The C locale fixes the decimal point and the exponent form in the caption.
             c.setLocale(QLocale::c());
             w.resize(600, 400);
             w.show();
             QApplication::processEvents();
             QVariant eventX;
             QObject::connect(&c, &Vexachart::CursorXY, [&](const QVariant& x, const QVariant&) { eventX = x; });
             c.SetCursor(1);
             pointAt(w, QPointF(100000.0 / 3.0, 25000)); // x at 10^1
             const QString caption = w.cursorOverlay().caption;
             // The pointer lands on a pixel, which can fall just short of 10, so a caption
             // starting with 9.9 is accepted too.
             const bool asDrawn = caption.startsWith(QStringLiteral(" x = 1.0000E+01 \n")) || caption.startsWith(QStringLiteral(" x = 9.9"));
             if (!asDrawn)
                 std::printf("read-out \"%s\"\n", qPrintable(caption));
             // The event must carry x as a double within 0.1 of 10: a number, not a date.
             return asDrawn && eventX.typeId() == QMetaType::Double && std::abs(eventX.toDouble() - 10.0) < 0.1;
         }},
        {"the printed stamp has one full stop after the month", [] {
             QTemporaryDir dir;
             if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
                 std::printf("pdftotext is missing: the printed stamp is not read\n");
                 // Without pdftotext the check passes whenever the temporary folder is valid.
                 return dir.isValid();
             }
             VexachartWidget w;
             w.chart().initNew();
             bool ok = dir.isValid();
             // Each stamp has one full stop after the month's abbreviation; ".." anywhere on the
             // page fails as well.
             const std::pair<QLocale, QString> stamps[] = {
                 {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("12.Dez.2026 / 13:00")},
                 {QLocale(QLocale::French, QLocale::France), QStringLiteral("12.déc.2026 / 13:00")},
                 {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("12.дек.2026 / 13:00")},
                 {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("12.Dec.2026 / 13:00")},
             };
             for (const auto& [locale, stamp] : stamps) {
                 const QString pdf = dir.filePath(locale.name() + QStringLiteral(".pdf"));
                 // Each locale prints into its own file, named after the locale.
                 PdfServices services(&w, pdf);
                 w.setServices(&services);
                 w.chart().setLocale(locale);
                 w.chart().PrintChart();
                 const QString page = pdfText(pdf);
                 if (!page.contains(stamp) || page.contains(QStringLiteral(".."))) {
                     std::printf("%s page: %s\n", qPrintable(locale.name()), qPrintable(page.simplified()));
                     ok = false;
                 }
             }
             return ok;
         }},
        {"every text is readable on a light, a dark and a high-contrast desktop, and on paper the same", [] {
             return readableOnEveryDesktop();
         }},
        {"running out of memory is error 7 and changes nothing", [&chart] {
             // 100,000 doubles take 800,000 bytes, at least the 400,000 from which blocks are
             // refused. The array is built before the limit is set, so only the chart's own copy
             // is refused.
             std::vector<double> many(100000, 1.0);
             const Variant big = Variant::array1(many);
             std::vector<Variant> args{qint16(1), big};
             std::pair<long, QString> direct, bound;
             refuseFrom = 400000;
             direct = errorOf([&] { chart.InsertSingleDataArray(1, big); });
             bound = errorOf([&] { invoke(chart, *idOfName(QStringLiteral("InsertSingleDataArray")), InvokeKind::Method, args); });
             // The limit is lifted before the comparisons, so everything after allocates as usual.
             // Plot 1 must still hold the three points of the rows-without-columns check.
             refuseFrom = 0;
             const Expected out{7, QStringLiteral("Vexachart.InserSingleDataArray")};
             return direct == out && bound == out && chart.plotData(1).count() == 3;
         }},
        {"an export larger than the address space is error 7 and changes nothing", [] {
#if defined(__SANITIZE_ADDRESS__)
             // Under the address sanitizer the check is skipped and counts as passed.
             std::printf("skipped: the address sanitizer needs more address space than the limit gives\n");
             return true;
#else
             QProcess child;
             child.setProcessChannelMode(QProcess::ForwardedChannels);
             // The child is this program started with the argument that main tests first; its
             // output goes to this process's channels.
             child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ExportUnderLimit)});
             // Five minutes are allowed; a crash, a timeout or a nonzero exit code fails the
             // check.
             return child.waitForFinished(300000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
#endif
         }},
        {"a picture of a size the memory cannot hold is error 7", [&chart] {
             // 300,000 x 300,000 pixels are more than the memory can hold, so error 7 is expected.
             return errorOf([&] { chart.renderImage(QSize(300000, 300000)); }) == Expected{7, QStringLiteral("Vexachart.renderImage")};
         }},
        {"a resolution a picture cannot have is refused with 9999 naming it", [&chart] {
             bool ok = true;
             for (const double dpi : {0.0, -96.0, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308}) {
                 const common::Error e = raisedBy([&] { chart.renderImage(QSize(320, 200), dpi); });
                 // The description must contain the resolution as QString::number writes it with 6
                 // digits: for example, -96 gives "-96" and 1e308 gives "1e+308".
                 const QString named = QString::number(dpi, 'g', 6);
                 if (e.number() != 9999 || e.source() != QLatin1String("Vexachart.renderImage") || !e.description().contains(named)) {
                     std::printf("%g dpi: %ld %s \"%s\"\n", dpi, e.number(), qPrintable(e.source()), qPrintable(e.description()));
                     ok = false;
                 }
             }
             // A resolution it can have draws the chart: the plot area's own colour, not black.
             const QImage picture = chart.renderImage(QSize(1200, 800), 300.0);
             const common::ColourValue back = chart.ClrChartBackGround();
             const QColor plot(common::redOf(back), common::greenOf(back), common::blueOf(back));
             int plotPixels = 0;
             for (int y = 0; y < picture.height(); ++y)
                 for (int x = 0; x < picture.width(); ++x)
                     plotPixels += picture.pixelColor(x, y) == plot ? 1 : 0;
             // 300 dpi is 300 / 0.0254 dots per metre, 11811 when truncated. At least a tenth of
             // the pixels must be exactly the plot area's colour.
             if (picture.dotsPerMeterX() != 11811 || plotPixels < picture.width() * picture.height() / 10)
                 std::printf("at 300 dpi: %d dots per metre, %d pixels of the plot area\n", picture.dotsPerMeterX(), plotPixels);
             return ok && picture.dotsPerMeterX() == 11811 && plotPixels >= picture.width() * picture.height() / 10;
         }},
        {"a position that is no number is no position", [] {
             VexachartWidget w;
             Vexachart& c = w.chart();
             c.initNew();
             c.ClearAllPlotData();
             std::vector<double> ys(101);
             for (size_t i = 0; i < ys.size(); ++i)
                 ys[i] = static_cast<double>(i);
             // 101 values, 0 to 100, in plot 1 under the name "line".
             c.InsertSingleDataArray(1, Variant::array1(ys), 1.0, QStringLiteral("line"));
             c.SetGlobalBorders(1.0, 101.0, 0.0, 100.0);
             w.resize(500, 350);
             w.show();
             QApplication::processEvents();
             int events = 0;
             // A finite event adds 1, any other adds 100, so a total of 1 means exactly one event
             // and none at a position that is no number.
             QObject::connect(&c, &Vexachart::CursorXY, [&events](const QVariant& x, const QVariant& y) {
                 events += std::isfinite(x.toDouble()) && std::isfinite(y.toDouble()) ? 1 : 100;
             });
             ChartInteraction& i = w.interaction();
             const double nan = std::nan("");
             // NaN or infinite coordinates must name no plot, while a finite point must still find
             // "line".
             bool ok = i.FindNearestPlotName(nan, 50.0).isEmpty() && i.FindNearestPlotName(50.0, nan).isEmpty()
                 && i.FindNearestPlotName(HUGE_VAL, 100.0).isEmpty() && i.FindNearestPlotName(101.0, 100.0) == QLatin1String("line");
             c.SetCursor(2); // the plot name at the pointer
             // Of the three moves only the first is finite, so after the timer the overlay must
             // show its lines at 25000, 25000.
             i.move(25000.0, 25000.0);
             i.move(nan, 25000.0);
             i.move(25000.0, -HUGE_VAL);
             w.TimerCursor_Timer();
             const CursorOverlay o = w.cursorOverlay();
             ok = ok && events == 1 && o.linesVisible && std::fabs(o.u - 25000.0) < 1e-6 && std::fabs(o.w - 25000.0) < 1e-6;
             // A drag that meets a position that is no number keeps the rectangle it had.
             c.SetCursor(0);
             i.press(ChartInteraction::Area::Plot, ChartInteraction::Button::Left, 10000.0, 40000.0);
             i.move(20000.0, 30000.0);
             const QRectF band = i.band();
             // A drag to NaN must keep the rectangle the finite move made; the release then ends
             // the drag.
             i.move(nan, nan);
             ok = ok && i.band() == band && std::isfinite(band.width());
             i.release();
             return ok;
         }},
        {"valid borders that a logarithmic axis cannot take with the data say why", [] {
             Vexachart c;
             c.initNew();
             c.ClearAllPlotData();
             // Row by row the points are (0, 1), (1, 10) and (10, 100); x = 0 is one a logarithmic
             // x axis cannot show.
             c.InsertSingleDataArray(1, Variant::array2(3, 2, {0.0, 1.0, 1.0, 10.0, 10.0, 100.0}));
             c.SetGlobalBorders(0.0, 10.0, 1.0, 100.0);
             // The last two arguments ask for both axes logarithmic. The refusal must name the x
             // axis and leave both modes linear, the borders and the data unchanged.
             const common::Error e = raisedBy([&] { c.SetGlobalBorders(0.1, 1000.0, 0.01, 1e4, qint16(1), qint16(1)); });
             return e.number() == 9999 && e.source() == QLatin1String("Vexachart.SetGlobalBorders")
                 && e.description().contains(QLatin1String("logarithmic x axis cannot show the data"))
                 && c.XAxisLinLogMode() == 0 && c.YAxisLinLogMode() == 0 && c.globalBorders().X_Right == 10.0
                 && c.plotData(1).x(1) == 0.0 && c.plotData(1).y(3) == 100.0;
         }},
        {"colours the host set are drawn as set; the chart's own read at the desktop's contrast", [] {
             const QPalette before = QApplication::palette();
             bool ok = true;
             {
                 // Red labels and orange scales on the light default: as set, on screen and on paper.
                 QApplication::setPalette(textcontrast::lightPalette());
                 VexachartWidget w;
                 Vexachart& c = w.chart();
                 c.initNew();
                 c.setClrChartBackGround(0xFFFFFF);
                 c.setClrLabels(common::rgbColour(0xFF, 0, 0));
                 c.setClrScales(common::rgbColour(0xFF, 0xA5, 0));
                 w.resize(640, 420);
                 w.show();
                 QApplication::processEvents();
                 const int title = pixelsOfColour(w, QStringLiteral("title"), QColor(0xFF, 0, 0));
                 const int ticks = pixelsOfColour(w, QStringLiteral("Y tick labels"), QColor(0xFF, 0xA5, 0));
                 const QImage output = c.renderImage(QSize(640, 420));
                 int red = 0;
                 for (int y = 0; y < output.height(); ++y)
                     for (int x = 0; x < output.width(); ++x)
                         red += output.pixelColor(x, y) == QColor(0xFF, 0, 0) ? 1 : 0;
                 if (title < 5 || ticks < 5 || red < 5) {
                     std::printf("host colours: %d pixels of #ff0000 in the title, %d of #ffa500 in the ticks, %d of #ff0000 "
                                 "in the picture\n", title, ticks, red);
                     ok = false;
                 }
             }
             // Left to the chart, the texts on the control take the desktop's own text colour.
             for (const QPalette& p : {textcontrast::darkPalette(), textcontrast::highContrastPalette()}) {
                 // No colours are set here, so the title must show the palette's own WindowText
                 // colour.
                 QApplication::setPalette(p);
                 VexachartWidget w;
                 w.chart().initNew();
                 w.resize(640, 420);
                 w.show();
                 QApplication::processEvents();
                 const int title = pixelsOfColour(w, QStringLiteral("title"), p.color(QPalette::WindowText));
                 if (title < 5) {
                     std::printf("on %s the title has no pixel of the desktop's text colour\n", qPrintable(p.color(QPalette::Window).name()));
                     ok = false;
                 }
             }
             QApplication::setPalette(before);
             return ok;
         }},
        {"the zoom rectangle and the frame stand out on a dark plot", [] {
             VexachartWidget w;
             Vexachart& c = w.chart();
             c.initNew();
             c.ClearAllPlotData();
             // A dark chart with no data leaves only the frame, the grid and the rectangle to
             // measure.
             c.setGridStyle(2);
             c.setClrControlBackGround(0x101010);
             c.setClrChartBackGround(0x101010);
             w.resize(640, 420);
             w.show();
             QApplication::processEvents();
             const QColor dark(0x10, 0x10, 0x10);
             // The drag runs from (10000, 40000) to (40000, 10000) in user units, so the
             // rectangle's upper edge lies at y = 40000.
             const QImage picture = draggedPicture(w, QPointF(10000, 40000), QPointF(40000, 10000));
             // The rectangle's upper edge and the frame's left side, each taken where it runs
             // clear of the other lines.
             const QPoint a = w.fromUser(QPointF(15000, 40000)).toPoint(), b = w.fromUser(QPointF(35000, 40000)).toPoint();
             double band = 0.0;
             for (int dy = -1; dy <= 1; ++dy)
                 band = std::max(band, visibleShare(picture, a + QPoint(0, dy), b + QPoint(0, dy), dark));
             const QPoint top = w.fromUser(QPointF(0, 45000)).toPoint(), bottom = w.fromUser(QPointF(0, 5000)).toPoint();
             double frame = 0.0;
             // Columns 3 to the left through 1 to the right of x = 0 allow for where the frame is
             // drawn; 95 % of the best one must stand out.
             for (int dx = -3; dx <= 1; ++dx)
                 frame = std::max(frame, visibleShare(picture, top + QPoint(dx, 0), bottom + QPoint(dx, 0), dark));
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(b), w.mapToGlobal(QPointF(b)), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
             // The release ends the drag, so the widget is not left with its rectangle open.
             QApplication::sendEvent(&w, &release);
             if (band < 0.3 || frame < 0.95)
                 std::printf("on #101010: %.0f %% of the rectangle's edge and %.0f %% of the frame stand out\n",
                     band * 100, frame * 100);
             return band >= 0.3 && frame >= 0.95;
         }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    // The child's argument is tested before a QApplication exists, so exportUnderLimit can make
    // its own.
    if (argc > 1 && std::strcmp(argv[1], ExportUnderLimit) == 0)
        return exportUnderLimit(argc, argv);
    QApplication app(argc, argv);
    VexachartWidget widget;
    Vexachart& chart = widget.chart();
    // Four plots, the count the header checks expect.
    chart.setMaxCountOfPlots(4);
    chart.ClearAllPlotData();
    // Four (x, y) points, row by row.
    chart.InsertSingleDataArray(1, Variant::array2(4, 2, {1.0, 1.0, 2.0, 4.0, 3.0, 9.0, 4.0, 16.0}));
    chart.SetPlotLegendText(1, QStringLiteral("squares"));
    // The picture is rendered before any check changes the chart.
    const QImage picture = chart.renderImage(QSize(320, 200));

    // An error the library raises, caught here.
    long caught = 0;
    try {
        // There is no plot -7, so the library must raise an error that reaches this host.
        chart.SetPlotVisible(-7, true);
    } catch (const common::Error& e) {
        caught = e.number();
    }

    quickinfo::clsQuickInfo tips;
    const bool attached = tips.Init(&widget) && tips.ControlAdd(&widget, QStringLiteral("a chart"));

    int failed = 0;
    // The header, refusal and host checks share one chart and run in this order; the later ones
    // rely on what the earlier ones left, such as plot 1's point count.
    for (const auto& [header, check] : headerChecks(widget)) {
        if (!check()) {
            std::printf("the call of %s gave another answer\n", header);
            ++failed;
        }
    }

    for (const auto& [what, check] : refusalChecks(chart)) {
        if (!check()) {
            std::printf("not refused as a host expects: %s\n", what);
            ++failed;
        }
    }

    for (const auto& [what, check] : hostChecks(chart)) {
        if (!check()) {
            std::printf("not as a host expects: %s\n", what);
            ++failed;
        }
    }

    std::printf("picture %dx%d, error %ld caught, tooltip %s, %d header calls failed\n", picture.width(),
        picture.height(), caught, attached ? "attached" : "not attached", failed);
    // Exit code 0 only when the picture was made, the error was caught, the tooltip attached and
    // no check failed.
    return !picture.isNull() && caught != 0 && attached && failed == 0 ? 0 : 1;
}
