#pragma once
// Opaque pixels written straight into the image a painter draws on, with the pixels the painter
// would set. The background of a large picture is most of its pixels; written here it costs one
// pass through memory instead of the painter's read and write of every cache line.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>

namespace vexachart {

// An image whose pixels the painter sets one for one: 32-bit RGB or premultiplied ARGB at device
// pixel ratio 1, painted with no transform, no antialiasing, source-over at full opacity and at
// most a rectangular clip (here intersected with the image).
struct ImageTarget {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect clip;
};

// The image a painter draws on where it is one whose pixels can be written directly (32-bit RGB or
// premultiplied ARGB at device pixel ratio 1), else null.
QImage* writableImage(QPainter& painter);

// The painter's image where its pixels can be written directly in its present state, else nothing.
std::optional<ImageTarget> imageTarget(QPainter& painter);

// The 32-bit value the painter writes for an opaque colour, or nothing for one it would blend or
// round (translucent, or not given as 8-bit RGB).
std::optional<quint32> opaquePixel(const QColor& colour);

// Sets count pixels from the first on to the value.
void fillPixels(quint32* first, int count, quint32 value);

} // namespace vexachart
