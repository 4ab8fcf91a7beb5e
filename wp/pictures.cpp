/*
 * Turns a picture file or an in-memory image into embeddable media bytes plus a size in points.
 * loadPictureFile checks that the path is a regular file, reads it whole, then routes by suffix.
 * SVG goes to renderSvg, which rasterises it onto a white PNG at RenderDpi. Anything else is
 * decoded with QImageReader and sized from its stored resolution. It is kept as its original bytes
 * when PNG, GIF or JPEG, and re-encoded as PNG otherwise. A failure to read, decode or size a
 * picture raises the InvalidPicture error through invalid().
 */
#include "wp/pictures.h"
#include "common/error.h"
#include "common/readfile.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace wp {

namespace {

constexpr long InvalidPicture = 481;
constexpr double RenderDpi = 200.0;

// Encodes the image as PNG through an in-memory QBuffer that writes straight into bytes, so the
// returned array holds the whole encoded file once save returns.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Marked noreturn so callers can use it as a one-line guard, like a throw; the message carries the
// file name.
[[noreturn]] void invalid(const QString& fileName)
{
    common::raise(InvalidPicture, QStringLiteral("wp.InlineShapes.AddPicture"),
                  QStringLiteral("Invalid picture: %1").arg(fileName));
}

LoadedPicture renderSvg(const QString& fileName, const QByteArray& bytes, double maxWidthPoints)
{
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        invalid(fileName);
    QSizeF natural = renderer.defaultSize(); // SVG user units, taken as CSS pixels (96 dpi)
    // Without width and height attributes the default size can be empty, so the view box gives the
    // size instead; if both are empty the drawing has no size to render at.
    if (natural.isEmpty())
        natural = renderer.viewBoxF().size();
    if (natural.isEmpty())
        invalid(fileName);
    // User units at 96 dpi become points: a 400 x 300 drawing becomes 300 x 225 pt.
    double width = natural.width() * 72.0 / 96.0;
    double height = natural.height() * 72.0 / 96.0;
    // Only shrinks, keeping the aspect ratio: 300 x 225 pt fitted into 150 pt gives 150 x 112.5
    // pt.
    if (width > maxWidthPoints) {
        height *= maxWidthPoints / width;
        width = maxWidthPoints;
    }
    // A drawing taller than any page (or with a size that is no number) is no picture to render.
    constexpr double MaxSidePoints = 22 * 72.0;
    if (!(width > 0 && width <= MaxSidePoints && height > 0 && height <= MaxSidePoints))
        invalid(fileName);
    // Pixel size at RenderDpi, truncated and at least 1 a side: 150 pt gives 150 / 72 * 200 = 416
    // pixels.
    const QSize pixels(std::max(1, int(width / 72.0 * RenderDpi)), std::max(1, int(height / 72.0 * RenderDpi)));
    QImage image(pixels, QImage::Format_ARGB32);
    // A new ARGB32 image holds uninitialised pixels, so it is filled first; transparent parts of
    // the drawing then show white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter is ended before encoding, so all drawing has reached the image.
    painter.end();
    // Stores 200 dpi as dots per metre (about 7874), so readers size the PNG back to width x
    // height points.
    image.setDotsPerMeterX(int(RenderDpi / 0.0254));
    image.setDotsPerMeterY(int(RenderDpi / 0.0254));
    return {Media{pngBytes(image), QStringLiteral("png")}, width, height};
}

} // namespace

LoadedPicture loadPictureFile(const QString& fileName, double maxWidthPoints)
{
    if (!QFileInfo(fileName).isFile())
        common::raise(common::errc::FileNotFound, QStringLiteral("wp.InlineShapes.AddPicture"),
                      QStringLiteral("File not found: %1").arg(fileName));
    // Read without blocking: a pipe put under the name in the meantime is refused, not waited on.
    QByteArray bytes;
    if (common::readWholeFile(fileName, bytes).failed())
        invalid(fileName);
    // Only the suffix, compared case-insensitively, decides SVG handling; every other file goes to
    // QImageReader.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return renderSvg(fileName, bytes, maxWidthPoints);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is detected from the buffer's content rather than the file name, so the kept
    // bytes are labelled by what they hold.
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull())
        invalid(fileName);
    // Files store whole dots per metre, so 96 dpi comes back as 96.012: round to whole dpi.
    const double dpiX = image.dotsPerMeterX() > 0 ? std::max(1.0, std::round(image.dotsPerMeterX() * 0.0254)) : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? std::max(1.0, std::round(image.dotsPerMeterY() * 0.0254)) : 96.0;
    LoadedPicture loaded;
    // Pixels become points at the stored dpi: 800 pixels at 96 dpi give 600 pt; with no stored
    // resolution 96 dpi is used.
    loaded.widthPoints = image.width() * 72.0 / dpiX;
    loaded.heightPoints = image.height() * 72.0 / dpiY;
    // PNG, GIF and JPEG bytes are embedded unchanged, with jpg named jpeg; any other decoded
    // format is re-encoded as PNG.
    if (format == "png" || format == "gif")
        loaded.media = Media{bytes, QString::fromLatin1(format)};
    else if (format == "jpeg" || format == "jpg")
        loaded.media = Media{bytes, QStringLiteral("jpeg")};
    else
        loaded.media = pictureFromImage(image);
    return loaded;
}

// A null image is refused with the same error number, under the Paste context.
Media pictureFromImage(const QImage& image)
{
    if (image.isNull())
        common::raise(InvalidPicture, QStringLiteral("wp.Selection.Paste"), QStringLiteral("Empty picture"));
    return Media{pngBytes(image), QStringLiteral("png")};
}

} // namespace wp
