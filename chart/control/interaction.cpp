/*
 * Turns pointer input on the plot into zoom, scroll and cursor actions, and builds the cursor
 * overlay. A left press starts a band in user units, move() reshapes it, release() stores its
 * corners, and zoomTick() converts them to axis values and redraws; release() must come before
 * zoomTick(). Outside a drag, move() stores the cursor in axis values and emits CursorXY.
 * cursorTick() later reads that cursor to place the crossing lines and their label. Zooming in or
 * out, resetting and scrolling derive new display borders from the current and the global borders.
 */
#include "chart/control/interaction.h"
#include "chart/control/chartmath.h"
#include "chart/control/datetext.h"
#include "common/error.h"
#include "common/format.h"
#include <algorithm>
#include <cmath>

namespace vexachart {

bool ChartInteraction::menuAllowed() const
{
    // True when any one of the four menu options is enabled; press() uses it for presses that do
    // not start a drag.
    return m_chart.EnableMenuOptionCursor() || m_chart.EnableMenuOptionLegend() || m_chart.EnableMenuOptionSave()
        || m_chart.EnableMenuOptionZoom();
}

bool ChartInteraction::press(Area area, Button button, double u, double v)
{
    // Outside the plot only a right press can report true; inside it, any non-left button reports
    // whether a menu option is enabled.
    if (area != Area::Plot)
        return button == Button::Right && menuAllowed();
    if (button != Button::Left)
        return menuAllowed();
    // A left press always returns false, whether or not it starts a band.
    m_doubleClicked = false;
    // A position that is no number is no position: no rectangle starts there.
    if (m_chart.EnableMenuOptionZoom() && std::isfinite(u) && std::isfinite(v)) {
        m_dragging = true;
        m_zoomStart = QPointF(u, v);
        // The band starts as a 25 by 25 box at the press point until move() reshapes it.
        m_band = QRectF(u, v, 25.0, 25.0);
    }
    return false;
}

void ChartInteraction::move(double u, double v)
{
    // A position that is no number is no position: the rectangle and the cursor stay where they are.
    if (!std::isfinite(u) || !std::isfinite(v))
        return;
    if (m_dragging && m_chart.EnableMenuOptionZoom()) {
        const double x = clampUser(u);
        const double y = clampUser(v);
        // Left becomes the smaller x and top the larger v, with width and height as distances:
        // from start (100, 300), a move to (40, 350) gives left 40, width 60, top 350, height 50.
        if (x > m_zoomStart.x())
            m_band.setLeft(m_zoomStart.x()), m_band.setWidth(x - m_zoomStart.x());
        else
            m_band = QRectF(x, m_band.top(), m_zoomStart.x() - x, m_band.height());
        if (y < m_zoomStart.y())
            m_band = QRectF(m_band.left(), m_zoomStart.y(), m_band.width(), m_zoomStart.y() - y);
        else
            m_band = QRectF(m_band.left(), y, m_band.width(), y - m_zoomStart.y());
        return;
    }
    // Outside a drag: the pointer's position in axis values goes to the container.
    m_cursor = QPointF(m_chart.UserToX(u), m_chart.UserToY(v));
    try {
        // Log axes store exponents, so the shown value is 10^stored; notation 2 shows a date
        // string; anything else passes through unchanged.
        auto value = [&](int axis, double stored) -> QVariant {
            const bool log = (axis == 0 ? m_chart.XAxisLinLogMode() : m_chart.YAxisLinLogMode()) != 0;
            const int notation = axis == 0 ? m_chart.XScalingNotation() : m_chart.YScalingNotation();
            if (log)
                return chartPow10(stored);
            if (notation == 2)
                return DateToTimeString(stored);
            return stored;
        };
        const QVariant x = value(0, m_cursor.x());
        const QVariant y = value(1, m_cursor.y());
        emit m_chart.CursorXY(x, y);
    } catch (const common::Error&) {
        // a position that cannot be shown (10^v overflows) raises no event
    }
}

bool ChartInteraction::release()
{
    if (!(m_dragging && m_chart.EnableMenuOptionZoom()))
        return false;
    m_dragging = false;
    // Start becomes the band's top-left corner and end its bottom-right corner, so zoomEnd.y is
    // the smaller v.
    m_zoomStart = QPointF(m_band.left(), m_band.top());
    m_zoomEnd = QPointF(m_band.left() + m_band.width(), m_band.top() - m_band.height());
    return true;
}

void ChartInteraction::click()
{
    // With zoom enabled, a plain click selects the cursor through zoomTick()'s zero-extent branch
    // instead.
    if (m_chart.EnableMenuOptionCursor() && !m_chart.EnableMenuOptionZoom())
        m_chart.SelectCursor();
}

void ChartInteraction::zoomTick()
{
    // press() clears this flag on every left press in the plot.
    if (m_doubleClicked) {
        zoomReset();
        return;
    }
    // A band without extent on an axis is a click with a little jitter, not a zoom.
    if (std::fabs(m_zoomEnd.x() - m_zoomStart.x()) < 1e-9 || std::fabs(m_zoomEnd.y() - m_zoomStart.y()) < 1e-9) {
        if (m_chart.EnableMenuOptionCursor())
            m_chart.SelectCursor();
        return;
    }
    double x1 = m_chart.UserToX(m_zoomStart.x());
    double x2 = m_chart.UserToX(m_zoomEnd.x());
    double y1 = m_chart.UserToY(m_zoomStart.y());
    double y2 = m_chart.UserToY(m_zoomEnd.y());
    // Ordering makes the borders ascending whatever direction the band was dragged in.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    m_chart.DrawChart(Borders{x1, x2, y1, y2}, DrawOrigin::Interactive);
}

void ChartInteraction::zoomIn()
{
    const Borders& d = m_chart.displayBorders();
    const Borders& g = m_chart.globalBorders();
    const double sx = d.xSpan(), sy = d.ySpan();
    // Each side moves in by a quarter of the span, halving it: X 0..100 becomes 25..75, still held
    // inside the global borders.
    m_chart.DrawChart(Borders{std::max(d.X_Left + 0.25 * sx, g.X_Left), std::min(d.X_Right - 0.25 * sx, g.X_Right),
                          std::max(d.Y_Bottom + 0.25 * sy, g.Y_Bottom), std::min(d.Y_Top - 0.25 * sy, g.Y_Top)},
        DrawOrigin::Interactive);
}

void ChartInteraction::zoomOut()
{
    const Borders& d = m_chart.displayBorders();
    const Borders& g = m_chart.globalBorders();
    const double sx = d.xSpan(), sy = d.ySpan();
    // Each side moves out by half the span, doubling it: X 25..75 becomes 0..100, clipped to the
    // global borders.
    m_chart.DrawChart(Borders{std::max(d.X_Left - 0.5 * sx, g.X_Left), std::min(d.X_Right + 0.5 * sx, g.X_Right),
                          std::max(d.Y_Bottom - 0.5 * sy, g.Y_Bottom), std::min(d.Y_Top + 0.5 * sy, g.Y_Top)},
        DrawOrigin::Interactive);
}

// Unlike the zoom steps, this draws without the Interactive origin.
void ChartInteraction::zoomReset() { m_chart.DrawChart(m_chart.globalBorders()); }

void ChartInteraction::zoomFitted() { m_chart.DrawPlotsFitted(); }

void ChartInteraction::scrollH(int value)
{
    const ScrollValues s = m_chart.scrollH();
    // An empty or inverted scroll range would divide by zero or by a negative number, so it
    // changes nothing.
    if (!(s.max > s.min))
        return;
    const Borders& d = m_chart.displayBorders();
    const Borders& g = m_chart.globalBorders();
    // With global X 0..100, a shown span of 20, a range of 0..10000 and value 5000: left = 0 + 80
    // × 0.5 = 40, showing 40..60.
    const double left = g.X_Left + (g.xSpan() - d.xSpan()) * (value - s.min) / double(s.max - s.min);
    m_chart.DrawChart(Borders{left, left + d.xSpan(), d.Y_Bottom, d.Y_Top});
}

void ChartInteraction::scrollV(int value)
{
    const ScrollValues s = m_chart.scrollV();
    if (!(s.max > s.min))
        return;
    const Borders& d = m_chart.displayBorders();
    const Borders& g = m_chart.globalBorders();
    // The value is inverted against 10000: with global Y 0..100, span 20, range 0..10000 and value
    // 2500, bottom = 80 × 7500 / 10000 = 60, showing 60..80.
    const double bottom = g.Y_Bottom + (g.ySpan() - d.ySpan()) * (10000 - value) / double(s.max - s.min);
    m_chart.DrawChart(Borders{d.X_Left, d.X_Right, bottom, bottom + d.ySpan()});
}

QString ChartInteraction::valuesCaption(double cx, double cy) const
{
    auto text = [&](int axis, double stored) -> QString {
        const bool log = (axis == 0 ? m_chart.XAxisLinLogMode() : m_chart.YAxisLinLogMode()) != 0;
        const int notation = axis == 0 ? m_chart.XScalingNotation() : m_chart.YScalingNotation();
        const double v = log ? std::pow(10.0, stored) : stored;
        // An exponent too large for pow gives infinity, and that axis then shows no text.
        if (!std::isfinite(v))
            return QString();
        // A logarithmic axis draws numbers whatever notation a stored bag gave it, and reads out
        // as it draws.
        if (notation == 0 || notation == 1 || log)
            return (v >= 0.0 ? QStringLiteral(" ") : QString())
                + common::formatValue(v, QStringLiteral("0.0000E+00"), m_chart.locale());
        if (notation == 2)
            return QLatin1Char(' ') + formatChartDate(v, m_chart.TimeFormatCursor(), m_chart.locale());
        return QString();
    };
    return QStringLiteral(" x =") + text(0, cx) + QStringLiteral(" \n  y =") + text(1, cy) + QLatin1Char(' ');
}

QString ChartInteraction::FindNearestPlotName(double x, double y, double* valueAt) const
{
    // No plot is nearest to a position that is no number.
    if (!std::isfinite(x) || !std::isfinite(y))
        return QString();
    // Ties keep the earlier plot, because only a strictly smaller distance replaces the best.
    double best = 1e36;
    int bestPlot = 0;
    double bestValue = 0.0;
    for (int i = 1; i <= m_chart.MaxCountOfPlots(); ++i) {
        const PlotStyle& s = m_chart.plotStyle(i);
        const PlotPoints& p = m_chart.plotData(i);
        const int n = p.count();
        // Plots are numbered from 1, and a plot needs at least three points to be considered.
        if (!s.Visible || n <= 2)
            continue;
        // upper_bound below needs the X values in ascending order; outside the plot's X range it
        // has no value.
        if (x < p.x(1) || x > p.x(n))
            continue;
        double yAt = 0.0;
        if (x == p.x(n)) {
            yAt = p.y(n);
        } else {
            // X(k) <= x < X(k + 1): the segment that holds x; never past the plot's end.
            const auto it = std::upper_bound(p.xs().begin(), p.xs().end(), x);
            // The count of X values not above x is the 1-based index of the segment's left point:
            // for X = 0, 10, 20 and x = 15 the count is 2, so the segment runs 10..20.
            const int k = std::clamp(static_cast<int>(it - p.xs().begin()), 1, n - 1);
            const double x1 = p.x(k), y1 = p.y(k), x2 = p.x(k + 1), y2 = p.y(k + 1);
            // upper_bound gives x1 <= x < x2, so the divisor is positive even when X values
            // repeat.
            const double m = (y2 - y1) / (x2 - x1);
            yAt = (y1 - m * x1) + m * x;
        }
        const double distance = std::fabs(y - yAt);
        if (distance < best) {
            best = distance;
            bestPlot = i;
            bestValue = yAt;
        }
    }
    // Matches only within 3% of the shown Y span, for example within 6 when Y spans 200; valueAt
    // is written only on a match.
    if (bestPlot > 0 && best < 0.03 * m_chart.displayBorders().ySpan()) {
        if (valueAt)
            *valueAt = bestValue;
        return m_chart.plotStyle(bestPlot).Label.trimmed();
    }
    return QString();
}

CursorOverlay ChartInteraction::cursorTick(const std::function<QSizeF(const QString&)>& labelSize, QSizeF charSize)
{
    CursorOverlay o;
    // The default overlay is returned with lines and label hidden.
    if (m_chart.cursorMode() == CursorMode::Off || m_chart.flashPending())
        return o;
    const double cx = m_cursor.x();
    const double cy = m_cursor.y();
    if (!std::isfinite(cx) || !std::isfinite(cy))
        return o;
    o.u = m_chart.XToUser(cx);
    o.w = m_chart.YToUser(cy);
    o.linesVisible = true;
    if (m_chart.CursorOn()) {
        o.caption = valuesCaption(cx, cy);
        o.labelVisible = true;
    } else {
        double yAt = 0.0;
        const QString name = FindNearestPlotName(cx, cy, &yAt);
        o.labelVisible = !name.isEmpty();
        o.caption = QLatin1Char(' ') + name + QLatin1Char(' ');
        if (o.labelVisible)
            o.w = m_chart.YToUser(yAt);
    }
    // The label sits right of and below the crossing, inside the plot area; in the bottom-right
    // corner it flips to the upper left.
    const QSizeF size = labelSize(o.caption);
    const double W = size.width();
    const double H = size.height();
    const double u = m_chart.XToUser(cx);
    const double w = m_chart.YToUser(cy);
    // For example, with u = 49000, w = 500, W = 2000, H = 800 and a 400-high character, left
    // clamps to 48000 and top to 800; both checks with margins still fail, so the label moves to
    // 46700, 1620.
    double left = u + 1.5 * charSize.width();
    double top = w - 0.75 * charSize.height();
    if (left + W > 50000.0)
        left = 50000.0 - W;
    if (top - H < 0.0)
        top = H;
    if (left + 1.15 * W > 50000.0 && top - 1.4 * H < 0.0) {
        top = w + 1.4 * H;
        left = u - 1.15 * W;
    }
    o.labelLeft = left;
    o.labelTop = top;
    return o;
}

} // namespace vexachart
