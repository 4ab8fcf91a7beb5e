#include "chart/control/chart.h"
#include "chart/control/chartmath.h"
#include "chart/control/chartservices.h"
#include "chart/control/datetext.h"
#include "chart/control/errortexts.h"
#include "common/checked.h"
#include "common/error.h"
#include <QTimer>
#include <cmath>
#include <tuple>

namespace vexachart {

using common::Error;

namespace {

// Runs a member's work; any error leaves with the member's source, number and description kept.
template <class F>
auto withSource(const char* member, F&& work)
{
    try {
        return withMemoryGuard(member, work);
    } catch (const Error& e) {
        throw e.withSource(texts::source(member));
    }
}

// The error 5 of a data member gets the member's description; others keep theirs. The text is
// made only when an error occurs (the data members run once per point).
template <class Text, class F>
void dataMember(const char* member, Text invalidText, F&& work)
{
    try {
        withMemoryGuard(member, work);
    } catch (const Error& e) {
        if (e.number() == common::errc::InvalidArgument)
            throw Error(e.number(), texts::source(member), invalidText());
        throw e.withSource(texts::source(member));
    }
}

// The array of InsertSingleDataArray: its values fill its bounds, and a two-dimensional array
// with rows has columns to take the points from (rows without columns would be read at a column
// that is not there). Checked before the plot is touched.
const VariantArray& dataArray(const Variant& v)
{
    const VariantArray& a = v.consistentArray();
    if (a.dims.size() == 2 && a.dims[0].count() > 0 && a.dims[1].count() == 0)
        common::raise(common::errc::SubscriptOutOfRange);
    return a;
}

QString nonConformValuesLine() { return texts::nonConformValues() + texts::Cr; }

// Whether the exception being handled says that memory ran out.
bool outOfMemoryInFlight()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const std::length_error&) {
        return true;
    } catch (const Error& e) {
        return e.number() == texts::ErrOutOfMemory;
    } catch (...) {
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------- changes

auto Vexachart::changeableState()
{
    return std::tie(m_pInit, m_dpi, m_dpr, m_palette, m_framePx, m_styles, m_xScale, m_yScale, m_global, m_savedGlobal,
        m_globalSaved, m_display, m_xSpan, m_ySpan, m_xMode, m_yMode, m_xNotation, m_yNotation, m_clrGrid, m_gridField,
        m_clrControlBack, m_clrChartBack, m_clrLabels, m_clrScales, m_clrLabelsSet, m_clrScalesSet, m_borderStyle,
        m_title, m_xLabel, m_yLabel, m_fontTitle, m_fontLabels, m_fontPlot, m_fontLegend, m_charsets, m_showLegend,
        m_menuZoom, m_menuSave, m_menuCursor, m_menuLegend, m_enabled, m_timeFormatCursor, m_timeFormats, m_timeSteps,
        m_flashReady, m_arrangeEnabled, m_outputInProgress, m_forceFullLayout, m_flashMessage, m_cursorMode,
        m_scene.layout, m_scene.legend, m_scene.borders, m_scrollH, m_scrollV, m_picture, m_redrawCount);
}

struct Vexachart::Change {
    // What the chart held before the change. The picture is shared until the redraw paints it.
    decltype(std::apply([](auto&... m) { return std::make_tuple(m...); }, std::declval<Vexachart&>().changeableState()))
        before;
    // The plots' drawn geometry, kept only where the member may redraw: it grows with the points.
    std::optional<std::vector<Scene::Plot>> plotsBefore;
    bool rangeShown = false;
    bool pictureShown = false;
    bool flashTimerActive;
    int flashTimerLeft;
    // The point columns an axis's new mode replaced, put back if the change is undone.
    std::vector<PointArray> replacedX, replacedY;
    bool xReplaced = false, yReplaced = false;
    // Notifications held back until the change is done: a property key, or the menu (no key).
    struct Note {
        bool menu;
        QString key;
    };
    std::vector<Note> held;

    Change(Vexachart& c, bool mayRedraw)
        : before(std::apply([](auto&... m) { return std::make_tuple(m...); }, c.changeableState())),
          flashTimerActive(c.m_flashTimer->isActive()), flashTimerLeft(c.m_flashTimer->remainingTime())
    {
        if (mayRedraw)
            plotsBefore = c.m_scene.plots;
        held.reserve(8);
    }

    // Puts the chart back as it was; takes no memory. Where a step of the change was shown (a
    // picture painted, a range drawn), the chart as it is again is shown.
    void undo(Vexachart& c) noexcept
    {
        for (size_t p = 0; p < c.m_data.size() && (xReplaced || yReplaced); ++p) {
            if (xReplaced)
                c.m_data[p].xs().swap(replacedX[p]);
            if (yReplaced)
                c.m_data[p].ys().swap(replacedY[p]);
        }
        c.changeableState() = std::move(before);
        if (plotsBefore)
            c.m_scene.plots = std::move(*plotsBefore);
        try {
            if (flashTimerActive && !c.m_flashTimer->isActive())
                c.m_flashTimer->start(std::max(0, flashTimerLeft));
            else if (!flashTimerActive)
                c.m_flashTimer->stop();
            if (pictureShown)
                emit c.pictureChanged();
            if (rangeShown) {
                const BorderValues v = c.GetDisplayBorders();
                auto q = [](const Variant& x) { return x.isText() ? QVariant(x.toString()) : QVariant(x.toDouble()); };
                emit c.DisplayRangeChanged(q(v.X_Left), q(v.X_Right), q(v.Y_Bottom), q(v.Y_Top));
            }
        } catch (...) {
            // Memory is still short: the chart is as it was, and the widget shows it at its next paint.
        }
    }

    void announce(Vexachart& c)
    {
        for (const Note& n : held) {
            if (n.menu)
                emit c.menuChanged();
            else
                emit c.propertyChanged(n.key);
        }
    }
};

Vexachart::Vexachart(QObject* parent, std::shared_ptr<const TextMetrics> metrics)
    : QObject(parent), m_metrics(metrics ? std::move(metrics) : std::make_shared<FontTextMetrics>())
{
    m_flashTimer = new QTimer(this);
    m_flashTimer->setSingleShot(true);
    m_flashTimer->setInterval(750);
    connect(m_flashTimer, &QTimer::timeout, this, &Vexachart::finishFlash);
    // A change that is undone tells again what it had shown: the range and the picture as they are.
    connect(this, &Vexachart::DisplayRangeChanged, this, [this] {
        if (m_change)
            m_change->rangeShown = true;
    });
    connect(this, &Vexachart::pictureChanged, this, [this] {
        if (m_change)
            m_change->pictureShown = true;
    });
    m_fontTitle = QFont(QStringLiteral("DejaVu Sans"));
    m_fontTitle.setPointSizeF(10.8);
    m_fontLabels = QFont(QStringLiteral("DejaVu Sans"));
    m_fontLabels.setPointSizeF(7.8);
    m_fontLabels.setBold(true);
    m_fontPlot = QFont(QStringLiteral("DejaVu Serif"));
    m_fontPlot.setPointSizeF(7.8);
    m_fontPlot.setBold(true);
    m_fontLegend = m_fontLabels;
    initialize();
}

Vexachart::~Vexachart() = default;

void Vexachart::initialize()
{
    m_globalSaved = false;
    m_pInit = true;
    m_menuZoom = true;
    m_arrangeEnabled = true;
    setShowLegend(true);
    setEnableMenuOptionCursor(true);
    setEnableMenuOptionLegend(true);
    setEnableMenuOptionSave(true);
    setEnableMenuOptionZoom(true);
    m_xScale.clear();
    m_yScale.clear();
    m_display = Borders{0.01, 100.0, 0.01, 100.0};
    m_xSpan = m_display.xSpan();
    m_ySpan = m_display.ySpan();
    m_timeFormatCursor = QStringLiteral("DD-MMM-YYYY HH\"h\":NN\"m\":SS\"s\"");
    m_timeFormats = {QString(), QStringLiteral("YYYY"), QStringLiteral("MMM-YYYY"), QStringLiteral("DD-MMM-YYYY"),
        QStringLiteral("DD-MMM (HH\"h\")"), QStringLiteral("HH\"h\":NN\"m\""), QStringLiteral("HH:NN:SS\"s\"")};
    try {
        SetGlobalBorders(0.01, 100.0, 0.01, 100.0, qint16(0), qint16(0));
    } catch (const Error&) {
    }
    m_timeSteps = defaultTimeStepTable();
}

void Vexachart::initNew()
try {
    setClrChartBackGround(0xEFBA3D);
    setClrGrid(0xB89C50);
    setXAxisLinLogMode(0);
    setYAxisLinLogMode(0);
    setMaxCountOfPlots(4);
    setShowLegend(true);
    static const int colours[4][3] = {{230, 251, 96}, {255, 152, 65}, {255, 0, 255}, {0, 0, 240}};
    for (int i = 1; i <= MaxCountOfPlots(); ++i) {
        const int* c = colours[(i - 1) % 4];
        SetPlotAspects(static_cast<qint16>(i), QStringLiteral("Plot %1").arg(i), c[0], c[1], c[2], 1, 0, 3, true);
    }
    CreateTestData();
} catch (...) {
    rethrowOutOfMemory("initNew");
}

void Vexachart::setDpi(double dpi)
{
    // Only a resolution a picture can have; the output picture is drawn at it.
    if (dpi >= texts::MinPictureDpi && dpi <= texts::MaxPictureDpi)
        m_dpi = dpi;
}

void Vexachart::resizeTo(QSize pixels)
{
    asOneChange("resizeTo", [&] {
        m_framePx = pixels;
        UserControl_Resize();
    }, Redraws::Always);
}

void Vexachart::UserControl_Resize()
{
    asOneChange("UserControl_Resize", [&] {
        if (m_pInit)
            m_pInit = false;
        try {
            DrawChart();
        } catch (const Error&) {
        }
        // Whatever the redraw did, the legend's visibility follows ShowLegend.
        m_scene.layout.legendVisible = m_showLegend;
    }, Redraws::Always);
}

[[noreturn]] void Vexachart::fail(const char* member, const QString& description) const
{
    common::raise(texts::ErrControl, texts::source(member), description);
}

void Vexachart::runAsOneChange(const char* member, Redraws redraws, void (*run)(void*), void* work)
{
    if (m_change) {
        withMemoryGuard(member, [&] { run(work); });
        return;
    }
    std::optional<Change> change;
    try {
        change.emplace(*this, redraws == Redraws::Always || (redraws == Redraws::UnlessPInit && !m_pInit));
    } catch (...) {
        rethrowOutOfMemory(member);
    }
    m_change = &*change;
    try {
        run(work);
    } catch (...) {
        m_change = nullptr;
        if (outOfMemoryInFlight()) {
            change->undo(*this);
            // The member the host called names the failure, not one it ran on the way.
            common::raise(texts::ErrOutOfMemory, texts::source(member), texts::outOfMemory());
        }
        change->announce(*this);
        throw;
    }
    m_change = nullptr;
    // The picture shown before the change, painted over by a new one, is the next change's room.
    QImage& replaced = std::get<QImage>(change->before);
    if (replaced.isDetached() && replaced.size() == m_picture.size())
        m_sparePicture = std::move(replaced);
    change->announce(*this);
}

void Vexachart::notify(const QString& key)
{
    if (m_change)
        m_change->held.push_back({false, key});
    else
        emit propertyChanged(key);
}

void Vexachart::announceMenu()
{
    if (m_change)
        m_change->held.push_back({true, QString()});
    else
        emit menuChanged();
}

void Vexachart::checkPlot(int plot) const
{
    common::checkIndex(plot - 1, static_cast<std::ptrdiff_t>(m_styles.size()));
}

PlotPoints& Vexachart::points(int plot)
{
    checkPlot(plot);
    return m_data[static_cast<size_t>(plot - 1)];
}

PlotStyle& Vexachart::style(int plot)
{
    checkPlot(plot);
    return m_styles[static_cast<size_t>(plot - 1)];
}

// ---------------------------------------------------------------- plot data

double Vexachart::toStoredNumber(int axis, double value) const
{
    const int mode = axis == 0 ? m_xMode : m_yMode;
    double v = value;
    if (mode == 1)
        v = chartLog10(v);
    if (!std::isfinite(v))
        common::raise(common::errc::InvalidArgument);
    return v;
}

double Vexachart::toStored(int axis, const Variant& value) const
{
    const int notation = axis == 0 ? m_xNotation : m_yNotation;
    if (notation == 2)
        return toStoredNumber(axis, TimeStringToDate(value.toString(m_locale), m_locale));
    // A number is taken as it is stored (appending a large plot passes here once per point).
    const double* number = value.number();
    return toStoredNumber(axis, number ? *number : value.toDouble());
}

void Vexachart::AddNewDataPoint(qint16 PlotNum, const Variant& NewX, const Variant& NewY)
{
    // A host appending a large plot point by point passes here once per point. Two finite numbers
    // on linear number axes, appended where the plot has room, are stored as they are: none of the
    // conversions or error handling below can apply to them. Everything else is kept apart as
    // rarely run, so that this path saves and restores next to no registers.
    const double* nx = NewX.number();
    const double* ny = NewY.number();
    if (nx && ny && m_xMode != 1 && m_yMode != 1 && m_xNotation != 2 && m_yNotation != 2 && PlotNum >= 1
        && static_cast<size_t>(PlotNum) <= m_styles.size() && std::isfinite(*nx) && std::isfinite(*ny)
        && m_data[static_cast<size_t>(PlotNum - 1)].tryAppend(*nx, *ny))
        return;
    [&]() __attribute__((noinline, cold)) {
        dataMember("AddNewDataPoint", texts::nonConformValues, [&] {
            PlotPoints& p = points(PlotNum);
            const double x = toStored(0, NewX);
            const double y = toStored(1, NewY);
            p.insert(x, y);
        });
    }();
}

void Vexachart::PlotNewDataPoint(qint16 PlotNumber, const Variant& NewX, const Variant& NewY)
try {
    try {
        const PlotPoints& p = points(PlotNumber);
        const double sx = toStored(0, NewX);
        enum { Right, Left, Inside } where = Inside;
        if (p.count() >= 1) {
            if (sx > p.x(p.count()))
                where = Right;
            else if (sx < p.x(1))
                where = Left;
        }
        AddNewDataPoint(PlotNumber, NewX, NewY);
        const double span = m_display.xSpan();
        Borders b = m_display;
        const bool outside = sx > m_display.X_Right || sx < m_display.X_Left;
        if (where == Right && outside) {
            b.X_Left = sx - span;
            b.X_Right = sx;
        } else if (where == Left && outside) {
            b.X_Left = sx;
            b.X_Right = sx + span;
        } else if (where == Inside) {
            b.X_Left = m_global.X_Left;
            b.X_Right = m_global.X_Right;
        }
        auto user = [&](int axis, double v) { return (axis == 0 ? m_xMode : m_yMode) == 1 ? chartPow10(v) : v; };
        setDisplayBordersValues(user(0, b.X_Left), user(0, b.X_Right), user(1, b.Y_Bottom), user(1, b.Y_Top));
        if (m_services)
            m_services->pumpMessages();
    } catch (const Error& e) {
        if (e.number() == texts::ErrOutOfMemory)
            throw e.withSource(texts::source("PlotNewDataPoint"));
        DrawChart(m_global);
        common::raise(common::errc::InvalidArgument, texts::source("PlotNewDataPoint"), texts::nonConformOrDate());
    }
} catch (...) {
    rethrowOutOfMemory("PlotNewDataPoint");
}

void Vexachart::InsertSingleDataArray(qint16 PlotNum, const Variant& newDataArray, const Variant& xStep,
    const Variant& xPlotDescription)
{
    dataMember("InserSingleDataArray", nonConformValuesLine, [&] {
        // Refused before the plot is touched: an array whose values do not fill its bounds, or rows
        // without columns, and a plot number out of range.
        const VariantArray& a = dataArray(newDataArray);
        PlotPoints& p = points(PlotNum);
        double step = xStep.isMissing() ? 0.0 : static_cast<double>(static_cast<float>(xStep.toDouble()));
        if (step == 0.0)
            step = 1.0;
        const ArrayDim rows = a.dims.at(0);
        // Room for one point per row, never more than the array holds values: the bounds alone do
        // not say how much memory the points need.
        const size_t n = static_cast<size_t>(std::clamp<qint64>(rows.count(), 0, static_cast<qint64>(a.size())));
        // The points are made beside the plot; it is replaced only once they are there, so that
        // running out of memory leaves it as it was.
        PointArray xs;
        PointArray ys;
        xs.reserve(n);
        ys.reserve(n);
        // One value of the array in stored units, read where it is held: numbers unboxed unless the
        // axis expects date-time text, a text on a date axis parsed in place.
        auto stored = [&](int axis, size_t k) {
            const bool dateAxis = (axis == 0 ? m_xNotation : m_yNotation) == 2;
            if (a.isNumbers())
                return dateAxis ? toStored(axis, Variant(a.numbers[k])) : toStoredNumber(axis, a.numbers[k]);
            const Variant& v = a.data[k];
            if (dateAxis && v.isText())
                return toStoredNumber(axis, TimeStringToDate(QStringView(*v.text()), m_locale));
            return toStored(axis, v);
        };
        const bool xDateAxis = m_xNotation == 2;
        // The array fills its bounds (checked above), so its elements are found by arithmetic:
        // row-major, the X column first and the Y column last.
        const bool oneColumn = a.dims.size() == 1 || a.dims[1].lower == a.dims[1].upper;
        const size_t width = a.dims.size() == 1 ? 1 : static_cast<size_t>(a.dims[1].count());
        const size_t yOffset = oneColumn ? 0 : width - 1;
        double x = 0.0;
        // Converted in order; a failing element leaves the plot with the points before it.
        try {
            for (size_t r = 0; r < n; ++r) {
                const size_t first = r * width;
                if (oneColumn) {
                    x += step;
                    const double sx = xDateAxis ? toStored(0, Variant(x)) : toStoredNumber(0, x);
                    const double sy = stored(1, first);
                    xs.push_back(sx);
                    ys.push_back(sy);
                } else {
                    const double sx = stored(0, first);
                    const double sy = stored(1, first + yOffset);
                    xs.push_back(sx);
                    ys.push_back(sy);
                }
            }
        } catch (const Error&) {
            p.assignInOrder(std::move(xs), std::move(ys));
            throw;
        }
        p.assignInOrder(std::move(xs), std::move(ys));
        if (!xPlotDescription.isMissing() && !xPlotDescription.toString(m_locale).isEmpty()) {
            style(PlotNum).Label = fixedLabel(xPlotDescription.toString(m_locale));
            DrawChart();
        }
        if (!m_pInit)
            rerender();
    });
}

void Vexachart::AddNewDataArray(const Variant& newDataArray, const Variant& xStep)
{
    dataMember("AddNewDataArray", nonConformValuesLine, [&] {
        const VariantArray& a = newDataArray.consistentArray();
        double step = xStep.isMissing() ? 0.0 : static_cast<double>(static_cast<float>(xStep.toDouble()));
        if (a.dims.size() == 1) {
            InsertSingleDataArray(1, newDataArray, step == 0.0 ? 1.0 : step);
            return;
        }
        const ArrayDim rows = a.dims.at(0);
        const ArrayDim cols = a.dims.at(1);
        if (cols.lower == cols.upper)
            InsertSingleDataArray(1, newDataArray, step == 0.0 ? 1.0 : step);
        // Column numbers in 64 bits: a first column at the top of the 32-bit range has none after it.
        const qint64 firstY = step == 0.0 ? static_cast<qint64>(cols.lower) + 1 : cols.lower;
        const qint64 yColumns = cols.upper - firstY + 1;
        if (yColumns > MaxCountOfPlots())
            common::raise(texts::ErrTooManyColumns, texts::source("AddNewDataArray"), texts::notEnoughPlots());
        if (yColumns <= 0)
            return; // no Y column: no point to add, however many rows there are
        // Each Y column's plot is made anew beside the chart and replaces the plot at the end; a
        // failing element keeps the points before it, while running out of memory changes nothing.
        std::vector<PlotPoints> fresh(static_cast<size_t>(yColumns));
        const auto replacePlots = [&] {
            for (size_t k = 0; k < fresh.size(); ++k)
                std::swap(m_data[k], fresh[k]);
        };
        try {
            double x = 0.0;
            for (qint64 row = rows.lower; row <= rows.upper; ++row) {
                const int i = static_cast<int>(row);
                Variant xv;
                if (step == 0.0) {
                    xv = newDataArray.at(i, cols.lower);
                } else {
                    x += step;
                    xv = x;
                }
                for (qint64 c = firstY; c <= cols.upper; ++c) {
                    const double sx = toStored(0, xv);
                    const double sy = toStored(1, newDataArray.at(i, static_cast<int>(c)));
                    fresh[static_cast<size_t>(c - firstY)].insert(sx, sy);
                }
            }
            for (const PlotPoints& p : fresh)
                (void)p.xs(); // sorted here, where memory running out is still this member's
        } catch (const Error&) {
            for (const PlotPoints& p : fresh)
                (void)p.xs();
            replacePlots();
            throw;
        }
        replacePlots();
    });
}

Variant Vexachart::GetData(const Variant& PlotNum)
{
    return withSource("GetData", [&] {
        const PlotPoints& p = points(PlotNum.toInt16());
        const int n = p.count();
        if (n == 0)
            common::raise(common::errc::SubscriptOutOfRange);
        VariantArray a;
        a.dims = {{1, n}, {1, 2}};
        const bool xText = m_xMode == 0 && m_xNotation == 2;
        const bool yText = m_yMode == 0 && m_yNotation == 2;
        if (xText || yText) {
            // Date-time text on an axis: one value per element.
            a.data.reserve(static_cast<size_t>(2 * n));
            for (int i = 1; i <= n; ++i) {
                a.data.push_back(userValue(0, p.x(i)));
                a.data.push_back(userValue(1, p.y(i)));
            }
            return Variant(std::move(a));
        }
        // Numbers on both axes: kept unboxed in the array's number store, row by row.
        a.numbers.resize(static_cast<size_t>(2 * n));
        auto user = [this](int axis, double stored) {
            return (axis == 0 ? m_xMode : m_yMode) != 0 ? RoundSignificant(chartPow10(stored)) : stored;
        };
        const PointArray& xs = p.xs();
        const PointArray& ys = p.ys();
        for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
            a.numbers[2 * k] = user(0, xs[k]);
            a.numbers[2 * k + 1] = user(1, ys[k]);
        }
        return Variant(std::move(a));
    });
}

Variant Vexachart::userValue(int axis, double stored) const
{
    if ((axis == 0 ? m_xMode : m_yMode) != 0)
        return RoundSignificant(chartPow10(stored));
    if ((axis == 0 ? m_xNotation : m_yNotation) == 2)
        return DateToTimeString(stored);
    return stored;
}

void Vexachart::ClearSinglePlotDataArray(qint16 PlotNum)
{
    withSource("ClearSinglePlotDataArray", [&] { points(PlotNum).clear(); });
}

void Vexachart::ClearAllPlotData()
{
    withSource("ClearAllPlotData", [&] {
        for (int i = 1; i <= MaxCountOfPlots(); ++i)
            ClearSinglePlotDataArray(static_cast<qint16>(i));
    });
}

void Vexachart::CreateTestData()
try {
    const int N = 101;
    ClearAllPlotData();
    const double xl = m_global.X_Left, xr = m_global.X_Right, yb = m_global.Y_Bottom, yt = m_global.Y_Top;
    const double dx = (xr - xl) / (N - 1);
    const double phaseStep = (xr - xl) / MaxCountOfPlots() / 2.0;
    double phase = 0.0;
    auto out = [&](int axis, double v) -> Variant {
        const int mode = axis == 0 ? m_xMode : m_yMode;
        const int notation = axis == 0 ? m_xNotation : m_yNotation;
        const double u = mode == 1 ? chartPow10(v) : v;
        if (notation == 2)
            return DateToTimeString(u);
        return u;
    };
    for (int plot = 1; plot <= MaxCountOfPlots(); ++plot) {
        double x = xl;
        for (int i = 1; i <= N; ++i) {
            const double y = yb + (yt - yb) * 0.5 * std::sin(2.0 * 3.14 * ((x - xl) - phase) / (xr - xl)) + (yt - yb) * 0.5;
            AddNewDataPoint(static_cast<qint16>(plot), out(0, x), out(1, y));
            x = x + dx;
        }
        phase = phase + phaseStep;
    }
} catch (...) {
    rethrowOutOfMemory("CreateTestData");
}

// ---------------------------------------------------------------- borders

RangeFault rangeFault(double low, double high, int mode, bool dateAxis)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return RangeFault::NotFinite;
    if (low >= high)
        return RangeFault::NotAscending;
    if (mode == 1 && low <= 0.0)
        return RangeFault::NotPositive;
    const double span = mode == 0 ? high - low : chartLog10(high) - chartLog10(low);
    if (span > MaxAxisSpan || !mappableSpan(span))
        return RangeFault::SpanTooWide;
    // A linear date-time axis shows, stores and gives back dates: borders that name none (a
    // number set as a serial beyond the year 9999) would leave a range that no getter, tick or
    // stored setting can hold.
    if (dateAxis && !(isDateSerial(low) && isDateSerial(high)))
        return RangeFault::NoDates;
    return RangeFault::None;
}

bool Vexachart::CheckBorders(double l, double r, double b, double t, bool global, int xMode, int yMode,
    int* pointsAxis)
{
    if (rangeFault(l, r, xMode, xMode == 0 && m_xNotation == 2) != RangeFault::None
        || rangeFault(b, t, yMode, yMode == 0 && m_yNotation == 2) != RangeFault::None)
        return false;
    // An axis whose mode changes takes its points along; all are converted before any is stored.
    std::vector<PointArray> newX(m_data.size()), newY(m_data.size());
    auto convert = [](const PointArray& in, int toMode, PointArray& out) {
        out.resize(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            out[i] = toMode == 1 ? chartLog10(in[i]) : std::pow(10.0, in[i]);
            if (!std::isfinite(out[i]))
                return false;
        }
        return true;
    };
    int axis = 0;
    try {
        for (size_t p = 0; p < m_data.size(); ++p) {
            axis = 0;
            if (xMode != m_xMode && !convert(m_data[p].xs(), xMode, newX[p]))
                break;
            axis = 1;
            if (yMode != m_yMode && !convert(m_data[p].ys(), yMode, newY[p]))
                break;
            axis = -1;
        }
    } catch (const Error&) {
    }
    if (axis >= 0 && !m_data.empty()) {
        if (pointsAxis)
            *pointsAxis = axis;
        return false;
    }
    for (size_t p = 0; p < m_data.size(); ++p) {
        if (xMode != m_xMode)
            m_data[p].xs().swap(newX[p]);
        if (yMode != m_yMode)
            m_data[p].ys().swap(newY[p]);
    }
    if (m_change && !m_change->xReplaced && !m_change->yReplaced) {
        // The columns replaced go back if the change is undone.
        m_change->replacedX = std::move(newX);
        m_change->replacedY = std::move(newY);
        m_change->xReplaced = xMode != m_xMode;
        m_change->yReplaced = yMode != m_yMode;
    }
    m_xMode = xMode;
    m_yMode = yMode;
    Borders v{l, r, b, t};
    if (xMode == 1) {
        v.X_Left = chartLog10(l);
        v.X_Right = chartLog10(r);
    }
    if (yMode == 1) {
        v.Y_Bottom = chartLog10(b);
        v.Y_Top = chartLog10(t);
    }
    if (global) {
        m_global = v;
        m_display = v;
        m_xSpan = m_display.xSpan();
        m_ySpan = m_display.ySpan();
    } else {
        m_global.X_Left = std::min(v.X_Left, m_global.X_Left);
        m_global.X_Right = std::max(v.X_Right, m_global.X_Right);
        m_global.Y_Bottom = std::min(v.Y_Bottom, m_global.Y_Bottom);
        m_global.Y_Top = std::max(v.Y_Top, m_global.Y_Top);
    }
    if (!m_pInit)
        DrawChart(v);
    return true;
}

double Vexachart::borderValue(int axis, const Variant& v, const Variant& first) const
{
    const int notation = axis == 0 ? m_xNotation : m_yNotation;
    if (first.isText() && notation == 2)
        return TimeStringToDate(v.toString(m_locale), m_locale);
    return v.toDouble();
}

void Vexachart::setDisplayBordersValues(double l, double r, double b, double t)
{
    if (!CheckBorders(l, r, b, t, false, m_xMode, m_yMode))
        fail("SetDisplayBorders", texts::nonValidDisplayBorders());
}

void Vexachart::SetDisplayBorders(const Variant& X_Left, const Variant& X_Right, const Variant& Y_Bottom,
    const Variant& Y_Top)
{
    asOneChange("SetDisplayBorders", [&] {
        double l = 0, r = 0, b = 0, t = 0;
        try {
            l = borderValue(0, X_Left, X_Left);
            r = borderValue(0, X_Right, X_Left);
            b = borderValue(1, Y_Bottom, Y_Bottom);
            t = borderValue(1, Y_Top, Y_Bottom);
        } catch (const Error& e) {
            if (e.number() == texts::ErrDateText)
                throw;
            fail("SetDisplayBorders", texts::nonValidDisplayBorders());
        }
        setDisplayBordersValues(l, r, b, t);
    });
}

void Vexachart::SetGlobalBorders(const Variant& X_Left, const Variant& X_Right, const Variant& Y_Bottom,
    const Variant& Y_Top, const Variant& XAxis_ScaleMode, const Variant& YAxis_ScaleMode)
{
    asOneChange("SetGlobalBorders", [&] {
        double l = 0, r = 0, b = 0, t = 0;
        int xm = 0, ym = 0;
        try {
            l = borderValue(0, X_Left, X_Left);
            r = borderValue(0, X_Right, X_Left);
            b = borderValue(1, Y_Bottom, Y_Bottom);
            t = borderValue(1, Y_Top, Y_Bottom);
            xm = XAxis_ScaleMode.isMissing() ? 0 : XAxis_ScaleMode.toInt16();
            ym = YAxis_ScaleMode.isMissing() ? 0 : YAxis_ScaleMode.toInt16();
        } catch (const Error& e) {
            if (e.number() == texts::ErrDateText)
                throw;
            fail("SetGlobalBorders", texts::nonValidGlobalBorders());
        }
        // Only 0 and 1 are modes; a logarithmic date-time axis cannot be drawn.
        const bool validModes = (xm == 0 || xm == 1) && (ym == 0 || ym == 1) && !(xm == 1 && m_xNotation == 2)
            && !(ym == 1 && m_yNotation == 2);
        int pointsAxis = -1;
        if (!validModes || !CheckBorders(l, r, b, t, true, xm, ym, &pointsAxis))
            fail("SetGlobalBorders",
                pointsAxis < 0 ? texts::nonValidGlobalBorders()
                               : texts::axisCannotShowData(pointsAxis, pointsAxis == 0 ? xm : ym));
        for (const char* key :
            {"XMinGlobal", "XMaxGlobal", "YMinGlobal", "YMaxGlobal", "YAxisLinLogMode", "XAxisLinLogMode"})
            notify(QLatin1String(key));
    });
}

Vexachart::BorderValues Vexachart::GetDisplayBorders() const
try {
    return BorderValues{userValue(0, m_display.X_Left), userValue(0, m_display.X_Right), userValue(1, m_display.Y_Bottom),
        userValue(1, m_display.Y_Top)};
} catch (...) {
    rethrowOutOfMemory("GetDisplayBorders");
}

Vexachart::BorderValues Vexachart::GetGlobalBorders() const
{
    return {XMinGlobal(), XMaxGlobal(), YMinGlobal(), YMaxGlobal()};
}

Variant Vexachart::globalGetter(int axis, double stored, const char* name) const
{
    return withSource(name, [&] { return userValue(axis, stored); });
}

void Vexachart::SetGlobalBordersToDataRange()
{
    const Borders saved = m_global;
    try {
        asOneChange("SetGlobalBordersToDataRange", [&] {
            m_savedGlobal = m_global;
            m_global = Borders{1e36, -1e36, 1e36, -1e36};
            m_globalSaved = true;
            DrawPlotsFitted();
        }, Redraws::Always);
    } catch (const Error& e) {
        // Running out of memory has put the chart back as it was; every other failure puts the
        // previous global borders back before reporting.
        if (e.number() == texts::ErrOutOfMemory)
            throw e.withSource(texts::source("SetGlobalBordersToDataRange"));
        m_global = saved;
        m_globalSaved = false;
        fail("SetGlobalBordersToDataRange", texts::tooFewPoints());
    }
}

void Vexachart::DrawPlotsFitted()
{
    withSource("DrawPlotsFitted", [&] { asOneChange("DrawPlotsFitted", [&] {
        double minX = 1e36, maxX = -1e36, minY = 1e36, maxY = -1e36;
        int largest = 0;
        for (size_t p = 0; p < m_data.size(); ++p) {
            const PlotPoints& pts = m_data[p];
            largest = std::max(largest, pts.count());
            if (pts.count() > 0 && m_styles[p].Visible) {
                for (double v : pts.xs()) {
                    minX = std::min(minX, v);
                    maxX = std::max(maxX, v);
                }
                for (double v : pts.ys()) {
                    minY = std::min(minY, v);
                    maxY = std::max(maxY, v);
                }
            }
        }
        if (largest < 2 || minX == maxX || minY == maxY) {
            if (m_globalSaved) {
                m_global = m_savedGlobal;
                m_globalSaved = false;
            }
            DrawChart(m_global);
            return;
        }
        m_globalSaved = false;
        if (m_xMode == 1 && minX < 1e35) {
            minX = chartPow10(minX);
            maxX = chartPow10(maxX);
        }
        if (m_yMode == 1 && minY < 1e35) {
            minY = chartPow10(minY);
            maxY = chartPow10(maxY);
        }
        setDisplayBordersValues(minX, maxX, minY, maxY);
    }, Redraws::Always); });
}

// ---------------------------------------------------------------- appearance setters

void Vexachart::SetPlotVisible(qint16 PlotNumber, bool TrueOrFalse)
{
    withSource("SetPlotVisible", [&] { asOneChange("SetPlotVisible", [&] {
        style(PlotNumber).Visible = TrueOrFalse;
        DrawChart();
    }, Redraws::Always); });
}

void Vexachart::SetPlotLegendText(qint16 PlotNumber, const QString& Legendtext)
{
    withSource("SetPlotLegendText", [&] { asOneChange("SetPlotLegendText", [&] {
        style(PlotNumber).Label = fixedLabel(Legendtext);
        DrawChart();
    }, Redraws::Always); });
}

void Vexachart::SetPlotColor(qint16 PlotNumber, quint8 R, quint8 G, quint8 B)
{
    withSource("SetPlotColor", [&] { asOneChange("SetPlotColor", [&] {
        PlotStyle& s = style(PlotNumber);
        s.RColor = R;
        s.GColor = G;
        s.BColor = B;
        DrawChart();
    }, Redraws::Always); });
}

void Vexachart::SetPlotAspects(qint16 PlotNumber, const Variant& PlotLegendText, const Variant& R, const Variant& G,
    const Variant& B, const Variant& LineWidth, const Variant& MarkerStyle, const Variant& MarkerSize,
    const Variant& Visible)
{
    withSource("SetPlotAspects", [&] { asOneChange("SetPlotAspects", [&] {
        PlotStyle& s = style(PlotNumber);
        if (!PlotLegendText.isMissing())
            s.Label = fixedLabel(PlotLegendText.toString(m_locale));
        if (!R.isMissing())
            s.RColor = R.toInt16();
        if (!G.isMissing())
            s.GColor = G.toInt16();
        if (!B.isMissing())
            s.BColor = B.toInt16();
        if (!LineWidth.isMissing())
            s.LineWidth = LineWidth.toInt16();
        if (!MarkerStyle.isMissing())
            s.Marker = MarkerStyle.toInt16();
        if (!MarkerSize.isMissing())
            s.MarkerSize = MarkerSize.toInt16();
        if (!Visible.isMissing())
            s.Visible = Visible.toBool();
        UserControl_Resize();
    }, Redraws::Always); });
}

void Vexachart::Refresh()
try {
    asOneChange("Refresh", [&] { DrawChart(); }, Redraws::Always);
    if (m_services)
        m_services->pumpMessages();
} catch (...) {
    rethrowOutOfMemory("Refresh");
}

} // namespace vexachart
