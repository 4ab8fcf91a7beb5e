#pragma once
// How readable the text in a part of a picture is, measured on its pixels: the background is the
// colour most of the part's pixels have, the ink the pixel that stands out most from it, and the
// ratio their contrast after WCAG 2 (1 to 21; text wants at least 4.5). Also used by the program
// built against the installed library, so it needs nothing but Qt and the chart's headers.
#include <chart/control/vexachart.h>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QFontMetricsF>
#include <cmath>
#include <utility>
#include <vector>

namespace textcontrast {

inline double ratio(const QColor& a, const QColor& b)
{
    const auto lum = [](const QColor& c) {
        const auto ch = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measure {
    QColor background;
    QColor ink;
    double ratio = 0.0;
    int inkPixels = 0; // pixels that differ visibly from the background (contrast above 1.5)
};

inline Measure measure(const QImage& picture, const QRect& part)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = part.intersected(img.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[img.pixel(x, y)];
    Measure m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), m.background = QColor(it.key());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = ratio(QColor(it.key()), m.background);
        if (c > 1.5)
            m.inkPixels += it.value();
        if (c > m.ratio)
            m.ratio = c, m.ink = QColor(it.key());
    }
    return m;
}

// Desktop palettes a chart meets: light, dark (as GTK's Adwaita:dark gives Qt) and high contrast.
inline QPalette desktopPalette(const QColor& window, const QColor& text, const QColor& base)
{
    QPalette p(window, window); // button and window
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    return p;
}
inline QPalette lightPalette() { return desktopPalette(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white); }
inline QPalette darkPalette() { return desktopPalette(QColor(0x32, 0x32, 0x32), QColor(0xF0, 0xF0, 0xF0), QColor(0x2D, 0x2D, 0x2D)); }
inline QPalette highContrastPalette() { return desktopPalette(Qt::black, Qt::white, Qt::black); }

// Where the chart's texts lie in its screen picture (widget pixels), each without the tick marks,
// legend samples and frames beside it: titles, tick labels, legend texts and, while shown, the
// cursor read-out.
inline std::vector<std::pair<QString, QRect>> chartTextParts(const vexachart::VexachartWidget& w)
{
    const vexachart::Vexachart& c = w.chart();
    const vexachart::ChartLayout& l = c.scene().layout;
    const double tpp = c.twipsPerPixel();
    const auto px = [tpp](const vexachart::TwipRect& r, double left = 0, double top = 0, double right = 0, double bottom = 0) {
        return QRectF(QPointF(r.left / tpp + left, r.top / tpp + top), QPointF(r.right() / tpp - right, r.bottom() / tpp - bottom))
            .toAlignedRect()
            .adjusted(1, 1, -1, -1);
    };
    const double dash = QFontMetricsF(c.FontPlot()).horizontalAdvance(QLatin1Char('-'));
    std::vector<std::pair<QString, QRect>> parts{{QStringLiteral("title"), px(l.title)},
        {QStringLiteral("X-axis label"), px(l.labX)}, {QStringLiteral("Y-axis label"), px(l.labY)},
        {QStringLiteral("X tick labels"), px(l.xScale, 0, l.xScale.height / tpp * 0.2)},
        {QStringLiteral("Y tick labels"), px(l.yScale, 0, 0, dash * 1.5)}};
    if (c.ShowLegend() && l.legendVisible) {
        const vexachart::LegendLayout& legend = c.scene().legend;
        for (const vexachart::LegendEntry& e : legend.entries) {
            const vexachart::TwipRect text{l.legend.left + e.x + vexachart::LegendSampleWidth + vexachart::LegendGap / 2,
                l.legend.top + e.y,
                (legend.columns > 1 ? legend.columnWidth : l.legend.width - e.x) - vexachart::LegendSampleWidth - vexachart::LegendGap,
                legend.entryHeight};
            parts.emplace_back(QStringLiteral("legend text %1").arg(e.plot), px(text));
        }
    }
    const vexachart::CursorOverlay& o = w.cursorOverlay();
    if (o.labelVisible) {
        const QRectF text = QFontMetricsF(c.FontLegend()).boundingRect(QRectF(0, 0, 2000, 2000), Qt::AlignLeft, o.caption);
        parts.emplace_back(QStringLiteral("cursor read-out"),
            QRectF(w.fromUser(QPointF(o.labelLeft, o.labelTop)), text.size() + QSizeF(4, 4)).toAlignedRect().adjusted(1, 1, -1, -1));
    }
    return parts;
}

} // namespace textcontrast
