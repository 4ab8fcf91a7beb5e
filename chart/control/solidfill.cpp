#include "chart/control/solidfill.h"
#include <QImage>
#include <QRegion>
#include <algorithm>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace vexachart {

QImage* writableImage(QPainter& p)
{
    QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || image->devicePixelRatio() != 1.0 || image->isNull())
        return nullptr;
    return image;
}

std::optional<ImageTarget> imageTarget(QPainter& p)
{
    QImage* image = writableImage(p);
    if (!image)
        return std::nullopt;
    if (p.testRenderHint(QPainter::Antialiasing) || p.compositionMode() != QPainter::CompositionMode_SourceOver
        || p.opacity() != 1.0 || !p.combinedTransform().isIdentity())
        return std::nullopt;
    ImageTarget t;
    t.clip = image->rect();
    if (p.hasClipping()) {
        const QRegion region = p.clipRegion();
        if (region.rectCount() != 1)
            return std::nullopt;
        t.clip &= region.boundingRect();
    }
    // The painter has detached the image when it began, so this is the buffer it paints into.
    t.bits = image->bits();
    t.bytesPerLine = image->bytesPerLine();
    return t;
}

std::optional<quint32> opaquePixel(const QColor& colour)
{
    if (colour.spec() != QColor::Rgb || colour.alpha() != 255)
        return std::nullopt;
    return colour.rgba();
}

void fillPixels(quint32* first, int count, quint32 value)
{
#if defined(__x86_64__) && defined(__GNUC__)
    // A string store of a long run writes whole cache lines without reading them first and leaves
    // them in the cache for what is drawn over the background next.
    if (count >= 64) {
        void* to = first;
        auto n = static_cast<unsigned long>(count);
        asm volatile("rep stosl" : "+D"(to), "+c"(n) : "a"(value) : "memory");
        return;
    }
    // A short one goes four pixels at a time.
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; count >= 4; count -= 4, first += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first), four);
#endif
    std::fill_n(first, std::max(count, 0), value);
}

} // namespace vexachart
