#include "chart/control/plotlines.h"
#include "chart/control/solidfill.h"
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vexachart {

namespace {

// Where one-pixel spans can go straight into the image: an opaque solid cosmetic pen with end
// caps on an image the painter sets pixel for pixel.
struct DirectTarget {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect clip;
    quint32 colour = 0;
};

std::optional<DirectTarget> directTarget(QPainter& p)
{
    const QPen& pen = p.pen();
    if (pen.style() != Qt::SolidLine || pen.widthF() != 0.0 || pen.capStyle() == Qt::FlatCap
        || pen.brush().style() != Qt::SolidPattern)
        return std::nullopt;
    const std::optional<quint32> colour = opaquePixel(pen.color());
    const std::optional<ImageTarget> image = colour ? imageTarget(p) : std::nullopt;
    if (!image)
        return std::nullopt;
    return DirectTarget{image->bits, image->bytesPerLine, image->clip, *colour};
}

// Where the pixels of lines go: into the image at once, or kept back in bands.
struct ImmediateWrites {
    const DirectTarget& t;
    void row(int y, int first, int last) const
    {
        auto* pixel = reinterpret_cast<quint32*>(t.bits + static_cast<qsizetype>(y) * t.bytesPerLine) + first;
        std::fill(pixel, pixel + (last - first + 1), t.colour);
    }
    void pixel(int x, int y) const { reinterpret_cast<quint32*>(t.bits + static_cast<qsizetype>(y) * t.bytesPerLine)[x] = t.colour; }
};

struct BandedWrites {
    PixelBands& bands;
    quint32 colour;
    void row(int y, int first, int last) const { bands.add(first, y, last, y, colour); }
    void pixel(int x, int y) const { bands.add(x, y, x, y, colour); }
};

// A vertical run of pixels in one column, already clipped: rows first to last.
struct ColumnSpan {
    int column;
    int first;
    int last;
};

// Writes a horizontal segment, or hands a vertical one back as a column span, with the painter's
// rule for thin aliased lines with end caps: both ends go to 26.6 fixed point (truncated), and
// along the segment the pixels from the one holding the first end to the one holding the other
// are set, across it in the pixel holding the segment's position. False leaves the segment to the
// painter: slanted, zero length, shorter than the fixed-point step, or far off the image.
template <class Writes>
bool writeStraightSpan(const DirectTarget& t, const Writes& writes, const QLineF& l, QSize image, std::vector<ColumnSpan>& columns)
{
    const bool vertical = l.x1() == l.x2();
    if (!vertical && l.y1() != l.y2())
        return false;
    const double across = vertical ? l.x1() : l.y1();
    const double a = vertical ? l.y1() : l.x1();
    const double b = vertical ? l.y2() : l.x2();
    if (a == b)
        return false;
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    // Inside these bounds the painter neither clips the line before rasterising nor overflows.
    const int extent = vertical ? image.height() : image.width();
    if (!(across >= 0.0 && across < 32768.0 && low >= -1.0 && high <= extent + 1.0))
        return false;
    const int from = static_cast<int>(low * 64.0);
    const int to = static_cast<int>(high * 64.0);
    if (from == to)
        return false;
    const int line = static_cast<int>(across * 64.0) >> 6;
    const int lineMin = vertical ? t.clip.left() : t.clip.top();
    const int lineMax = vertical ? t.clip.right() : t.clip.bottom();
    if (line < lineMin || line > lineMax)
        return true;
    const int first = std::max(from >> 6, vertical ? t.clip.top() : t.clip.left());
    const int last = std::min(to >> 6, vertical ? t.clip.bottom() : t.clip.right());
    if (first > last)
        return true;
    if (vertical) {
        columns.push_back({line, first, last});
        return true;
    }
    writes.row(line, first, last);
    return true;
}

// Walks a slanted segment one pixel along at a time, its position across in 16.16 fixed point, and
// hands on each run of pixels that stays in one row (column): run(across, first along, last along).
template <class Run>
void forEachRun(int along, int alongEnd, qint64 across, qint64 step, const Run& run)
{
    int at = static_cast<int>(across >> 16), first = along;
    for (; along < alongEnd; ++along, across += step) {
        const int now = static_cast<int>(across >> 16);
        if (now != at) {
            run(at, first, along - 1);
            at = now;
            first = along;
        }
    }
    run(at, first, alongEnd - 1);
}

// Writes a slanted segment that lies inside the picture with the painter's rule for thin aliased
// lines with end caps: ends to 26.6 fixed point (truncated), then along the longer axis from the
// row (column) holding the first end, moved back half a pixel, to the one holding the other end,
// moved on half a pixel, one pixel per row (column) at the position a 16.16 fixed-point step
// reaches. Steep segments join the column spans, one run per column they cross. False leaves
// the segment to the painter: a point, or ends outside the picture.
template <class Writes>
bool writeSlantedLine(const DirectTarget& t, const Writes& writes, const QLineF& l, QSize image, std::vector<ColumnSpan>& columns)
{
    const auto within = [](double v, int extent) { return v >= 0.0 && v <= extent - 1.0; };
    if (l.p1() == l.p2() || !within(l.x1(), image.width()) || !within(l.x2(), image.width()) || !within(l.y1(), image.height())
        || !within(l.y2(), image.height()))
        return false;
    int x1 = static_cast<int>(l.x1() * 64.0), y1 = static_cast<int>(l.y1() * 64.0);
    int x2 = static_cast<int>(l.x2() * 64.0), y2 = static_cast<int>(l.y2() * 64.0);
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    // Along: the longer axis, across: the other one.
    int a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
    int c1 = steep ? x1 : y1, c2 = steep ? x2 : y2;
    if (a1 == a2)
        return true; // both ends in one fixed-point step: nothing is drawn
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(c1, c2);
    }
    const qint64 step = (static_cast<qint64>(c2 - c1) << 16) / (a2 - a1);
    qint64 across = static_cast<qint64>(c1) << 10;
    a1 -= 32;
    across -= step >> 1;
    a2 += 32;
    int along = (a1 + 32) >> 6;
    const int alongEnd = (a2 + 32) >> 6;
    if (along == alongEnd)
        return true;
    across += ((static_cast<qint64>(along) << 6) + (step > 0 ? 32 : 0) - a1) * step >> 6;
    if (!steep) {
        // Columns along, rows across: each row's run of columns, clipped, is written at once.
        forEachRun(along, alongEnd, across, step, [&](int row, int first, int last) {
            const int from = std::max(first, t.clip.left()), to = std::min(last, t.clip.right());
            if (row >= t.clip.top() && row <= t.clip.bottom() && from <= to)
                writes.row(row, from, to);
        });
        return true;
    }
    // Rows along, columns across: collect each column's run of rows, clipped.
    forEachRun(along, alongEnd, across, step, [&](int column, int first, int last) {
        const int top = std::max(first, t.clip.top()), bottom = std::min(last, t.clip.bottom());
        if (column >= t.clip.left() && column <= t.clip.right() && top <= bottom)
            columns.push_back({column, top, bottom});
    });
    return true;
}

// Writes a segment of zero length inside the picture as the painter draws it, whatever the caps:
// the one pixel nearest to the point taken to 26.6 fixed point (truncated). False leaves any
// other segment to the other writers, and a point off the picture to the painter.
template <class Writes>
bool writePoint(const DirectTarget& t, const Writes& writes, const QLineF& l, QSize image)
{
    if (l.x1() != l.x2() || l.y1() != l.y2() || !(l.x1() >= 0.0 && l.x1() <= image.width() - 1.0 && l.y1() >= 0.0 && l.y1() <= image.height() - 1.0))
        return false;
    const int x = (static_cast<int>(l.x1() * 64.0) + 32) >> 6;
    const int y = (static_cast<int>(l.y1() * 64.0) + 32) >> 6;
    if (x >= t.clip.left() && x <= t.clip.right() && y >= t.clip.top() && y <= t.clip.bottom())
        writes.pixel(x, y);
    return true;
}

// Writes the column spans in tiles of 16 columns (one cache line of pixels) by 64 rows. Written
// span by span, a long span touches a new line of the picture with every pixel, and the next
// column needs the same lines again after they have left the cache; in tiles each line is
// fetched once for all the spans that cross it. The spans are one colour, so their order does not
// show; they come mostly from left to right, and each stretch of them in one tile is one tile.
void fillColumnSpans(const DirectTarget& t, const std::vector<ColumnSpan>& spans)
{
    constexpr int TileRows = 64;
    for (size_t from = 0; from < spans.size();) {
        const int tile = spans[from].column >> 4;
        size_t to = from;
        int top = spans[from].first, bottom = spans[from].last;
        for (; to < spans.size() && spans[to].column >> 4 == tile; ++to) {
            top = std::min(top, spans[to].first);
            bottom = std::max(bottom, spans[to].last);
        }
        for (int row = top; row <= bottom; row += TileRows) {
            const int rowEnd = std::min(bottom, row + TileRows - 1);
            for (size_t i = from; i < to; ++i) {
                const int a = std::max(spans[i].first, row);
                const int b = std::min(spans[i].last, rowEnd);
                uchar* pixel = t.bits + static_cast<qsizetype>(a) * t.bytesPerLine + static_cast<qsizetype>(spans[i].column) * 4;
                for (int y = a; y <= b; ++y, pixel += t.bytesPerLine)
                    *reinterpret_cast<quint32*>(pixel) = t.colour;
            }
        }
        from = to;
    }
}

} // namespace

PixelBands::PixelBands(QPainter& painter, qsizetype cachedBytes) : m_painter(painter)
{
    QImage* image = writableImage(painter);
    if (!image || image->sizeInBytes() <= cachedBytes)
        return;
    m_bits = image->bits();
    m_bytesPerLine = image->bytesPerLine();
    // About half a megabyte of picture a band (a power of two rows): it stays in the cache of one
    // core while written.
    while (m_bandShift < 8 && (m_bytesPerLine << (m_bandShift + 1)) <= (qsizetype(1) << 19))
        ++m_bandShift;
    m_bands.swap(spareBands());
    m_bands.resize(static_cast<size_t>(((image->height() - 1) >> m_bandShift) + 1));
}

PixelBands::~PixelBands()
{
    flush();
    if (active())
        spareBands().swap(m_bands);
}

std::vector<std::vector<PixelBands::Write>>& PixelBands::spareBands()
{
    thread_local std::vector<std::vector<Write>> spare;
    return spare;
}

void PixelBands::fillRect(const QRect& rect, const QColor& colour)
{
    const std::optional<quint32> value = opaquePixel(colour);
    const std::optional<ImageTarget> target = active() && value && rect.isValid() ? imageTarget(m_painter) : std::nullopt;
    if (!target) {
        flush();
        m_painter.fillRect(rect, colour);
        return;
    }
    const QRect r = rect & target->clip;
    if (!r.isEmpty())
        add(r.left(), r.top(), r.right(), r.bottom(), *value);
}

void PixelBands::add(int left, int top, int right, int bottom, quint32 value)
{
    m_pending = true;
    std::vector<Write>& topBand = m_bands[static_cast<size_t>(top >> m_bandShift)];
    if (top == bottom && !topBand.empty()) {
        // The pixels of a flat line come one after the other along a row: they make one run.
        Write& last = topBand.back();
        if (last.top == top && last.bottom == top && last.right + 1 == left && last.value == value) {
            last.right = right;
            return;
        }
    }
    for (int band = top >> m_bandShift; band <= bottom >> m_bandShift; ++band) {
        const int first = band << m_bandShift;
        m_bands[static_cast<size_t>(band)].push_back({left, std::max(top, first), right, std::min(bottom, first + (1 << m_bandShift) - 1), value});
    }
}

void PixelBands::flush()
{
    if (!m_pending)
        return;
    m_pending = false;
    for (std::vector<Write>& band : m_bands) {
        for (const Write& w : band) {
            uchar* row = m_bits + static_cast<qsizetype>(w.top) * m_bytesPerLine + static_cast<qsizetype>(w.left) * 4;
            if (w.left == w.right) {
                for (int y = w.top; y <= w.bottom; ++y, row += m_bytesPerLine)
                    *reinterpret_cast<quint32*>(row) = w.value;
                continue;
            }
            for (int y = w.top; y <= w.bottom; ++y, row += m_bytesPerLine)
                fillPixels(reinterpret_cast<quint32*>(row), w.right - w.left + 1, w.value);
        }
        band.clear();
    }
}

void drawPlotLines(QPainter& painter, const QLineF* lines, int count, PixelBands* bands)
{
    if (count <= 0)
        return;
    const std::optional<DirectTarget> target = directTarget(painter);
    if (!target) {
        if (bands)
            bands->flush();
        painter.drawLines(lines, count);
        return;
    }
    // The pen is opaque and the same for all lines, so the order of drawing does not show.
    const QSize size = static_cast<QImage*>(painter.device())->size();
    thread_local std::vector<QLineF> rest;
    thread_local std::vector<ColumnSpan> columns;
    rest.clear();
    columns.clear();
    const auto writeAll = [&](const auto& writes) {
        for (int i = 0; i < count; ++i)
            if (!writePoint(*target, writes, lines[i], size) && !writeStraightSpan(*target, writes, lines[i], size, columns)
                && !writeSlantedLine(*target, writes, lines[i], size, columns))
                rest.push_back(lines[i]);
    };
    if (bands && bands->active()) {
        writeAll(BandedWrites{*bands, target->colour});
        for (const ColumnSpan& c : columns)
            bands->add(c.column, c.first, c.column, c.last, target->colour);
        if (!rest.empty())
            bands->flush();
    } else {
        writeAll(ImmediateWrites{*target});
        fillColumnSpans(*target, columns);
    }
    if (!rest.empty())
        painter.drawLines(rest.data(), static_cast<int>(rest.size()));
}

void drawPenMarkers(QPainter& painter, const std::vector<QPointF>& centres, int reach,
    const std::function<void(QPainter&, const std::vector<QPointF>&)>& drawAll)
{
    // The stamp takes a painter of its own: for a few hundred markers or fewer drawing them is as quick.
    const std::optional<DirectTarget> target = centres.size() >= 256 && reach >= 0 && reach <= 64
        ? directTarget(painter) : std::nullopt;
    if (!target) {
        drawAll(painter, centres);
        return;
    }
    // One marker on the centre of a pixel of a blank stamp: the pixels it sets, relative to it.
    const int half = reach + 2;
    QImage stamp(2 * half + 1, 2 * half + 1, QImage::Format_RGB32);
    const QRgb background = target->colour ^ 0x00FFFFFFu;
    stamp.fill(background);
    {
        QPainter sp(&stamp);
        sp.setPen(painter.pen());
        sp.setRenderHints(painter.renderHints());
        drawAll(sp, {QPointF(half + 0.5, half + 0.5)});
    }
    std::vector<QPoint> offsets;
    for (int y = 0; y < stamp.height(); ++y)
        for (int x = 0; x < stamp.width(); ++x) {
            const QRgb c = stamp.pixel(x, y);
            if (c == background)
                continue;
            if (c != target->colour) { // not one opaque colour after all
                drawAll(painter, centres);
                return;
            }
            offsets.emplace_back(x - half, y - half);
        }
    // Whole pixel shifts give the same pixels as long as the painter need not cut the marker's
    // lines at the picture's edge; markers nearer to it than the stamp and a margin are drawn.
    const auto* image = static_cast<const QImage*>(painter.device());
    const QRect safe = image->rect().adjusted(half + 2, half + 2, -half - 2, -half - 2);
    const int clipLeft = target->clip.left(), clipRight = target->clip.right();
    const int clipTop = target->clip.top(), clipBottom = target->clip.bottom();
    // Stamps wholly inside the clip need no test per pixel: their pixels as offsets in the buffer.
    const QRect unclipped = target->clip.adjusted(half, half, -half, -half);
    std::vector<qsizetype> linear;
    linear.reserve(offsets.size());
    for (const QPoint& o : offsets)
        linear.push_back(static_cast<qsizetype>(o.y()) * target->bytesPerLine + static_cast<qsizetype>(o.x()) * 4);
    std::vector<QPointF> rest;
    for (const QPointF& c : centres) {
        const double fx = std::floor(c.x());
        const double fy = std::floor(c.y());
        if (c.x() - fx != 0.5 || c.y() - fy != 0.5 || !safe.contains(QPoint(static_cast<int>(fx), static_cast<int>(fy)))) {
            rest.push_back(c);
            continue;
        }
        const int cx = static_cast<int>(fx);
        const int cy = static_cast<int>(fy);
        if (unclipped.contains(cx, cy)) {
            uchar* centre = target->bits + static_cast<qsizetype>(cy) * target->bytesPerLine + static_cast<qsizetype>(cx) * 4;
            for (const qsizetype o : linear)
                *reinterpret_cast<quint32*>(centre + o) = target->colour;
            continue;
        }
        for (const QPoint& o : offsets) {
            const int x = cx + o.x();
            const int y = cy + o.y();
            if (x >= clipLeft && x <= clipRight && y >= clipTop && y <= clipBottom)
                reinterpret_cast<quint32*>(target->bits + static_cast<qsizetype>(y) * target->bytesPerLine)[x] = target->colour;
        }
    }
    if (!rest.empty())
        drawAll(painter, rest);
}

} // namespace vexachart
