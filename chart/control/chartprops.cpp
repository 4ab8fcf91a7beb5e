// The chart's properties: each stores its value, notifies its key and redraws unless pInit is set.
// One that redraws or paints runs as one change: memory running out on the way leaves the chart as
// it was.
#include "chart/control/chart.h"
#include "chart/control/chartmath.h"
#include "chart/control/datetext.h"
#include "chart/control/errortexts.h"
#include "common/checked.h"
#include "common/error.h"

namespace vexachart {

using common::Error;

namespace {
// Runs a colour setter's work for the colour c; a value that names no colour changes nothing.
template <class F>
void colourSetter(common::ColourValue c, F&& work)
{
    // A value that names no colour is refused before the setter's work runs; that refusal and any
    // Error raised by the work itself leave under the source "Vexachart.Let Color", whatever key
    // the inner change used.
    try {
        if (!common::isColourValue(c))
            common::raise(common::errc::InvalidPropertyValue);
        work();
    } catch (const Error& e) {
        throw e.withSource(QStringLiteral("Vexachart.Let Color"));
    }
}
}

void Vexachart::setTimeFormat(int level, const QString& format)
try {
    // Levels outside 1 to 6 are ignored without an error or a notice. The level itself is the
    // index, not level - 1.
    if (level >= 1 && level <= 6)
        m_timeFormats[static_cast<size_t>(level)] = format;
} catch (...) {
    rethrowOutOfMemory("TimeFormat");
}

void Vexachart::setEnabled(bool on)
try {
    m_enabled = on;
    notify(QStringLiteral("Enabled"));
} catch (...) {
    rethrowOutOfMemory("Enabled");
}

void Vexachart::setNotation(int axis, qint16 n)
{
    asOneChange(axis == 0 ? "XScalingNotation" : "YScalingNotation", [&] {
        // A notation outside 0 to 2 leaves everything unchanged, with no notice and no redraw.
        if (n < 0 || n > 2)
            return;
        const int mode = axis == 0 ? m_xMode : m_yMode;
        // CalcScales checks the lin/log mode before the notation, so dates on a logarithmic axis
        // would never be drawn as dates; they are refused here instead.
        if (n == 2 && mode != 0)
            fail(axis == 0 ? "XScalingNotation" : "YScalingNotation", texts::dateOnLogAxis());
        // The axis's range becomes a date range: it must name dates (the display range lies inside it).
        const double low = axis == 0 ? m_global.X_Left : m_global.Y_Bottom;
        const double high = axis == 0 ? m_global.X_Right : m_global.Y_Top;
        if (n == 2 && !(isDateSerial(low) && isDateSerial(high)))
            fail(axis == 0 ? "XScalingNotation" : "YScalingNotation", texts::rangeNamesNoDates());
        (axis == 0 ? m_xNotation : m_yNotation) = n;
        notify(axis == 0 ? QStringLiteral("XScalingNotation") : QStringLiteral("YScalingNotation"));
        // The result is not checked. A refused redraw flashes its own message and returns, and the
        // new notation stays in place.
        if (!m_pInit)
            DrawChart();
    });
}

void Vexachart::setAxisMode(int axis, qint16 m)
{
    asOneChange(axis == 0 ? "XAxisLinLogMode" : "YAxisLinLogMode", [&] {
        auto refuse = [] { common::raise(texts::ErrControl, texts::axisModeSource(), texts::nonValidAxis()); };
        // Only 0 (linear) and 1 (logarithmic) are accepted; any other value raises the same
        // control error as every refusal below.
        if (m != 0 && m != 1)
            refuse();
        const int current = axis == 0 ? m_xMode : m_yMode;
        const int notation = axis == 0 ? m_xNotation : m_yNotation;
        if (m != current) {
            // This matches the refusal in setNotation: a date axis can't turn logarithmic,
            // although turning it linear again passes.
            if (notation == 2 && m == 1)
                refuse();
            // The global borders in user units; the validator stores them (and converts the points)
            // in the form the new modes require, or refuses with nothing changed.
            const double gx[2] = {m_global.X_Left, m_global.X_Right};
            const double gy[2] = {m_global.Y_Bottom, m_global.Y_Top};
            // On a logarithmic axis the stored border is the exponent, so the user value is 10 to
            // that power. For example, a stored 2 gives 100, and a stored -1 gives 0.1.
            auto user = [](int mode, double v) { return mode == 1 ? std::pow(10.0, v) : v; };
            // The axis being changed takes the new mode and the other axis keeps its own, so the
            // validator checks the pair as it will be after the change.
            const int xm = axis == 0 ? m : m_xMode;
            const int ym = axis == 1 ? m : m_yMode;
            bool ok = false;
            // An Error from the validator counts as a plain refusal, so the caller sees one
            // axis-mode message whatever went wrong inside.
            try {
                ok = CheckBorders(user(m_xMode, gx[0]), user(m_xMode, gx[1]), user(m_yMode, gy[0]), user(m_yMode, gy[1]),
                    true, xm, ym);
            } catch (const Error&) {
                ok = false;
            }
            if (!ok)
                refuse();
            // All four global borders are announced because the validator may have rewritten them
            // in the new form, and both modes are announced with them.
            for (const char* key :
                {"XMinGlobal", "XMaxGlobal", "YMinGlobal", "YMaxGlobal", "YAxisLinLogMode", "XAxisLinLogMode"})
                notify(QLatin1String(key));
        }
        // This runs even when the mode is unchanged. A redraw that does not draw, such as one
        // whose range cannot be mapped, becomes the axis-mode error rather than a flashed message.
        if (!m_pInit && DrawChart() != DrawResult::Drawn)
            refuse();
        // The key is announced again after the redraw, so a listener reading it sees the chart
        // already drawn in the new mode.
        notify(axis == 0 ? QStringLiteral("XAxisLinLogMode") : QStringLiteral("YAxisLinLogMode"));
    });
}

void Vexachart::setClrScales(common::ColourValue c)
{
    colourSetter(c, [&] { asOneChange("Let Color", [&] {
        m_clrScales = c;
        // The flag is cleared for a system colour and set for any other colour. The scales colour
        // and the labels colour keep their own flags.
        m_clrScalesSet = !common::isSystemColour(c);
        notify(QStringLiteral("ClrScales"));
        if (!m_pInit)
            DrawChart();
    }); });
}

void Vexachart::setClrGrid(common::ColourValue c)
{
    colourSetter(c, [&] { asOneChange("Let Color", [&] {
        m_clrGrid = c;
        notify(QStringLiteral("ClrGrid"));
        if (!m_pInit)
            DrawChart();
    }); });
}

void Vexachart::setClrControlBackGround(common::ColourValue c)
{
    colourSetter(c, [&] { asOneChange("Let Color", [&] {
        m_clrControlBack = c;
        // The frame, the legend and the turned label take the new background at once, even while
        // a batch of values is written without redraws; the plot area waits for the redraw.
        showSurroundings();
        notify(QStringLiteral("ClrControlBackGround"));
    }, Redraws::Never); });
}

void Vexachart::setClrChartBackGround(common::ColourValue c)
{
    colourSetter(c, [&] { asOneChange("Let Color", [&] {
        m_clrChartBack = c;
        notify(QStringLiteral("ClrChartBackGround"));
        if (!m_pInit)
            DrawChart();
    }); });
}

void Vexachart::setClrLabels(common::ColourValue c)
{
    colourSetter(c, [&] { asOneChange("Let Color", [&] {
        m_clrLabels = c;
        m_clrLabelsSet = !common::isSystemColour(c);
        notify(QStringLiteral("ClrLabels"));
        // While pInit is set, only the surroundings are repainted, and only once a redraw has made
        // a picture. Otherwise the whole chart is redrawn.
        redrawOrShowSurroundings();
    }); });
}

qint16 Vexachart::GridStyle() const
{
    // The stored field and the public style differ: field 2 reads as 1 and field 5 as 2. Every
    // other field reads as 0, so a style of 7 is stored as 0 and reads back as 0.
    switch (m_gridField) {
    case 2: return 1;
    case 5: return 2;
    default: return 0;
    }
}

void Vexachart::setGridStyle(qint16 style)
{
    asOneChange("GridStyle", [&] {
        m_gridField = style == 1 ? 2 : style == 2 ? 5 : 0;
        notify(QStringLiteral("GridStyle"));
        if (!m_pInit)
            DrawChart();
    });
}

void Vexachart::setBorderStyle(qint16 style)
{
    asOneChange("BorderStyle", [&] {
        // Any style other than 0 or 1 is not stored, but the key is still announced.
        if (style == 0 || style == 1) {
            m_borderStyle = style;
            showSurroundings();
        }
        notify(QStringLiteral("BorderStyle"));
    }, Redraws::Never);
}

void Vexachart::setEnableMenuOptionLegend(bool on)
try {
    m_menuLegend = on;
    notify(QStringLiteral("EnableMenuOptionLegend"));
    // The menu flags for legend, cursor and save cause no redraw, only the menu notice. The zoom
    // flag below also feeds the layout input, so it redraws.
    announceMenu();
} catch (...) {
    rethrowOutOfMemory("EnableMenuOptionLegend");
}

void Vexachart::setEnableMenuOptionCursor(bool on)
try {
    m_menuCursor = on;
    notify(QStringLiteral("EnableMenuOptionCursor"));
    announceMenu();
} catch (...) {
    rethrowOutOfMemory("EnableMenuOptionCursor");
}

void Vexachart::setEnableMenuOptionSave(bool on)
try {
    m_menuSave = on;
    notify(QStringLiteral("EnableMenuOptionSave"));
    announceMenu();
} catch (...) {
    rethrowOutOfMemory("EnableMenuOptionSave");
}

void Vexachart::setEnableMenuOptionZoom(bool on)
{
    asOneChange("EnableMenuOptionZoom", [&] {
        m_menuZoom = on;
        announceMenu();
        notify(QStringLiteral("EnableMenuOptionZoom"));
        if (!m_pInit)
            DrawChart();
    });
}

void Vexachart::setFontLegend(const QFont& f)
{
    asOneChange("FontLegend", [&] {
        m_fontLegend = f;
        notify(QStringLiteral("FontLegend"));
        if (!m_pInit)
            DrawChart();
    });
}

void Vexachart::setFontLabels(const QFont& f)
{
    asOneChange("FontLabels", [&] {
        m_fontLabels = f;
        notify(QStringLiteral("FontLabels"));
        redrawOrShowSurroundings();
    });
}

void Vexachart::setFontPlot(const QFont& f)
{
    asOneChange("FontPlot", [&] {
        m_fontPlot = f;
        // The plot font sizes the tick labels and the Y strip width, so the redraw runs before the
        // key is announced.
        if (!m_pInit)
            DrawChart();
        notify(QStringLiteral("FontPlot"));
    });
}

void Vexachart::setFontTitle(const QFont& f)
{
    asOneChange("FontTitle", [&] {
        m_fontTitle = f;
        notify(QStringLiteral("FontTitle"));
        redrawOrShowSurroundings();
    });
}

void Vexachart::setShowLegend(bool on)
{
    asOneChange("ShowLegend", [&] {
        m_showLegend = on;
        // The layout's flag is set directly, so that a surroundings-only repaint during pInit
        // already shows the legend or hides it.
        m_scene.layout.legendVisible = on;
        announceMenu();
        notify(QStringLiteral("ShowLegend"));
        redrawOrShowSurroundings();
    });
}

void Vexachart::setMaxCountOfPlots(qint16 n)
try {
    if (n < 1)
        fail("MaxCountOfPlots", texts::nonValidMaxCount());
    // Room for both lists first: the plots and their styles change together or not at all.
    m_styles.reserve(static_cast<size_t>(n));
    m_data.reserve(static_cast<size_t>(n));
    // Shrinking drops the styles and data of the plots above n; new plots get a default style and
    // empty data.
    m_styles.resize(static_cast<size_t>(n), PlotStyle{});
    m_data.resize(static_cast<size_t>(n));
    notify(QStringLiteral("MaxCountOfPlots"));
} catch (...) {
    rethrowOutOfMemory("MaxCountOfPlots");
}

QString Vexachart::PlotAspect(qint16 PlotNumber) const
try {
    checkPlot(PlotNumber);
    return PlotAspectToString(m_styles[static_cast<size_t>(PlotNumber - 1)]);
} catch (...) {
    rethrowOutOfMemory("PlotAspect");
}

void Vexachart::setPlotAspect(qint16 PlotNumber, const QString& text)
{
    asOneChange("PlotAspect", [&] {
        // The plot number is checked before it is used to index the styles, which are numbered
        // from 1.
        checkPlot(PlotNumber);
        m_styles[static_cast<size_t>(PlotNumber - 1)] = StringToPlotAspect(text);
        // Every plot's style keys are announced, not just those of the changed plot. With 3 plots
        // that is 24 notices.
        for (int i = 1; i <= MaxCountOfPlots(); ++i)
            for (const char* suffix : {".RColor", ".GColor", ".BColor", ".Label", ".LineWidth", ".Marker", ".MarkerSize", ".Visible"})
                notify(QStringLiteral("PlotStyle%1%2").arg(i).arg(QLatin1String(suffix)));
        if (!m_pInit)
            DrawChart();
    });
}

void Vexachart::setYAxisLabel(const QString& s)
{
    asOneChange("YAxisLabel", [&] {
        m_yLabel = s;
        notify(QStringLiteral("LabYAxis"));
        redrawOrShowSurroundings();
    });
}

void Vexachart::setXAxisLabel(const QString& s)
{
    asOneChange("XAxisLabel", [&] {
        m_xLabel = s;
        notify(QStringLiteral("LabXAxis"));
        redrawOrShowSurroundings();
    });
}

void Vexachart::setTitle(const QString& s)
{
    asOneChange("Title", [&] {
        m_title = s;
        // The title lies outside the plot area, so only the surroundings are repainted; this
        // happens at once, even while pInit is set.
        showSurroundings();
        notify(QStringLiteral("Title"));
    }, Redraws::Never);
}

} // namespace vexachart
