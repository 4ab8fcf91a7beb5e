#pragma once
// Paints the segments of one plot, or the grid. Collapsed dense data are mostly vertical spans,
// one per pixel column, and grid lines are vertical or horizontal; on a plain image with a thin
// opaque pen such lines are written straight into the scanlines, pixel for pixel as the painter
// would draw them, and everything else goes to the painter.
#include <QLineF>
#include <QPainter>
#include <functional>
#include <vector>

namespace vexachart {

// Direct writes into a painter's image kept back and then done band by band of rows, in the order
// they were asked for: the background, the grid and the plots of a large picture are written
// while each band is in the cache, where one after the other each would fetch every line of the
// picture again (a vertical line one cache line per row). On any other device it writes nothing
// itself, nor on a picture of at most cachedBytes, small enough to stay in the cache, where the
// painter is as quick. What the painter draws must not come between a write and the flush that
// does it.
class PixelBands {
public:
    static constexpr qsizetype CachedBytes = qsizetype(1) << 22;
    explicit PixelBands(QPainter& painter, qsizetype cachedBytes = CachedBytes);
    ~PixelBands();
    PixelBands(const PixelBands&) = delete;
    PixelBands& operator=(const PixelBands&) = delete;

    // The pixels of painter.fillRect(rect, colour), in turn with the other writes.
    void fillRect(const QRect& rect, const QColor& colour);
    // Does every write kept back so far; the painter may draw over them afterwards.
    void flush();

    // Keeps back the pixels of the rectangle (inside the image) set to the value.
    void add(int left, int top, int right, int bottom, quint32 value);
    QPainter& painter() const { return m_painter; }
    bool active() const { return m_bits != nullptr; }

private:
    struct Write {
        int left, top, right, bottom;
        quint32 value;
    };
    // The band lists of the last bands on this thread, kept with their room for the next redraw.
    static std::vector<std::vector<Write>>& spareBands();

    QPainter& m_painter;
    uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    int m_bandShift = 3; // a band has 1 << m_bandShift rows
    bool m_pending = false;
    std::vector<std::vector<Write>> m_bands;
};

// Draws the lines with the painter's pen, clip and hints, with the same pixels as drawLines().
// With bands on the painter's image the direct writes are kept back in them.
void drawPlotLines(QPainter& painter, const QLineF* lines, int count, PixelBands* bands = nullptr);

// Draws single-colour markers with the same pixels as drawAll(painter, centres), which draws them
// with the painter's pen alone. Where the pen allows, one marker is drawn into a small stamp and
// the stamp is copied to every centre on a pixel centre well inside the picture; the others go to
// drawAll. reach is how far a marker extends from its centre in pixels.
void drawPenMarkers(QPainter& painter, const std::vector<QPointF>& centres, int reach,
    const std::function<void(QPainter&, const std::vector<QPointF>&)>& drawAll);

} // namespace vexachart
