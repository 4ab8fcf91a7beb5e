#pragma once
// The one paint routine of the chart: screen, printer, bitmap file, clipboard and the report's
// picture all come from it.
#include "chart/control/chart.h"
#include <QPainter>
#include <QPalette>

namespace vexachart {

struct RenderFonts {
    QFont title, labels, plot, legend;
};

// The colours of one picture: the stored colours with system colours resolved against the
// picture's palette. A labels or scales colour the host set is drawn as set; a system colour or the
// default is kept where it reads on its background (4.5 : 1), else the palette's own text colour
// takes its place, else black or white. Lines are drawn against what they are drawn on.
struct ChartColours {
    QColor controlBack, chartBack, grid, scales;
    QColor scaleText; // tick labels, on the chart background
    QColor labelText; // title, axis labels, legend and read-out, on the control background
    QColor flashText; // a flashed message, on the chart background
    QColor frame;     // the frame lines round the plot area and the scales, on the chart background
    QColor border;    // the control's own border, on the control background
    QColor band;      // the zoom rectangle, on the plot area
};
ChartColours chartColours(const Vexachart& chart, const QPalette& palette);

// The palette of printed, saved and copied pictures: the same on every desktop, light or dark.
QPalette outputPalette();

struct RenderInput {
    const Vexachart* chart = nullptr;
    const Scene* scene = nullptr;
    const AxisScale* xScale = nullptr;
    const AxisScale* yScale = nullptr;
    RenderFonts fonts;
    double twipsPerPixel = 15.0;
    QSize size;           // picture size in pixels
    bool output = false;  // the framed output picture instead of the screen picture
    QString flashMessage; // shown over a cleared plot area while a message is flashed
    double penScale = 1.0; // line widths and marker sizes of the screen picture are multiplied by it
    ChartColours colours;
};

// Pixel rectangle of an area given in twips (edges rounded, so neighbours meet).
QRect toPixels(const TwipRect& r, double twipsPerPixel);

// The frame of the plot area lies on the outermost pixels of its rectangle: one pixel on screen,
// the wider outline of the output picture centred on the edges. Data, grid, cursor and mouse map
// onto the pixels inside it (the client rectangle), so that nothing on a border is covered.
int plotFrameInset(bool output, double penScale);
QRect plotClientRect(const QRect& graph, bool output, double penScale);

void paintChart(QPainter& painter, const RenderInput& in);
// Paints again only what lies on the control's background (frames, legend, titles, turned label),
// as paintChart does; the plot area and the scale strips keep their pixels.
void paintSurroundings(QPainter& painter, const RenderInput& in);

// Draws a marker of the given style centred on the point, size in pixels (styles 1..7).
void DrawMarker(QPainter& painter, int style, int size, QPointF centre, const QColor& fore, const QColor& fill);

} // namespace vexachart
