/*
 * Turns a file or a QImage into a Bild that holds either an SVG renderer or a raster image, along
 * with its size in hundredths of a millimetre. It then paints the Bild into a QLabel at the
 * rectangle texts::fitRect computes. Bild_einpassen paints once. Bild_einpassen_bleibend also adds
 * a Refitter child that repeats the fit on every resize of the label, replacing any Refitter added
 * earlier. Bild_entfernen removes that child and clears the label.
 */
#include "program/ui/widgets/picturefit.h"
#include "common/readfile.h"
#include <cerrno>

#include "common/error.h"
#include "program/texts/picturefit.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {

namespace {
constexpr long InvalidPicture = 481;
// Used when an image carries no resolution; it comes to about 3779.5 dots per metre.
constexpr double DotsPerMetreAt96Dpi = 96.0 / 0.0254;

// Kept beside a box (as its child) to fit its picture again after a resize.
class Refitter : public QObject {
public:
    Refitter(QLabel& box, Bild picture, bool fit, bool centre)
        : QObject(&box), m_box(box), m_picture(std::move(picture)), m_fit(fit), m_centre(centre)
    {
        setObjectName(QStringLiteral("Bild_einpassen_bleibend"));
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_box && event->type() == QEvent::Resize)
            Bild_einpassen(m_box, m_picture, m_fit, m_centre);
        // Returning false lets the label handle its own resize too; the refit only swaps its
        // pixmap.
        return false;
    }

private:
    QLabel& m_box;
    Bild m_picture;
    bool m_fit;
    bool m_centre;
};

void dropRefitter(QLabel& box)
{
    // Deleting the filter object also detaches it from the label; when there is none, the delete
    // gets null and does nothing.
    delete box.findChild<Refitter*>(QStringLiteral("Bild_einpassen_bleibend"), Qt::FindDirectChildrenOnly);
}
}

Bild Bild::ausBild(const QImage& image)
{
    Bild b;
    b.m_image = image;
    const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : DotsPerMetreAt96Dpi;
    const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : DotsPerMetreAt96Dpi;
    // One metre is 100000 of these units. For example, 200 pixels at 3779.5 dots per metre gives
    // 200 × 100000 / 3779.5 ≈ 5292.
    b.m_himetric = QSizeF(image.width() * 100000.0 / dpmX, image.height() * 100000.0 / dpmY);
    return b;
}

Bild Bild::ausDatei(const QString& path)
{
    const QString source = QStringLiteral("Bild_einpassen");
    // A pipe or a device under the picture's name is refused at once, never waited on.
    QByteArray bytes;
    if (const common::FileFailure why = common::readWholeFile(path, bytes); why.failed()) {
        // A missing file raises FileNotFound; every other read failure raises the invalid-picture
        // error.
        if (why.kind == common::FileFailure::Kind::System && why.code == ENOENT)
            common::raise(common::errc::FileNotFound, source, {});
        common::raise(InvalidPicture, source, QStringLiteral("Invalid picture"));
    }

    // The suffix alone picks SVG, in any letter case. Other files are decoded from their bytes by
    // QImage.
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        auto renderer = std::make_shared<QSvgRenderer>(bytes);
        if (!renderer->isValid())
            common::raise(InvalidPicture, source, QStringLiteral("Invalid picture"));
        Bild b;
        b.m_svg = std::move(renderer);
        // The root element's own size is exact; Qt's default size is rounded to whole pixels.
        const std::optional<QSizeF> size = texts::svgSizeHimetric(bytes);
        // The fallback counts the default pixel size at 96 per inch.
        b.m_himetric = size ? *size : QSizeF(b.m_svg->defaultSize()) * (texts::HimetricPerInch / 96.0);
        return b;
    }
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        common::raise(InvalidPicture, source, QStringLiteral("Invalid picture"));
    return ausBild(image);
}

void Bild::zeichne(QPainter& painter, const QRectF& target) const
{
    if (m_svg)
        m_svg->render(&painter, target);
    else
        painter.drawImage(target, m_image);
}

void Bild_einpassen(QLabel& box, const Bild& picture, bool fit, bool centre, int /*unused*/)
{
    const QSize size = box.contentsRect().size();
    const QSizeF himetric = picture.groesseHimetric();
    const std::optional<QRect> place = texts::fitRect(size.width(), size.height(), himetric.width(), himetric.height(),
                                                      fit, centre, box.logicalDpiX(), box.logicalDpiY());
    // The box's earlier picture goes first, so a box without room shows none rather than a stale one.
    box.setPixmap(QPixmap());
    if (!place || picture.isNull())
        return;

    // The surface covers the whole contents rectangle. Its transparent fill lets the label show
    // through around the placed picture.
    QPixmap surface(size);
    surface.fill(Qt::transparent);
    {
        // The painter ends with this block, so painting is finished before the pixmap is handed to
        // the label.
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.zeichne(painter, *place);
    }
    box.setPixmap(surface);
}

} // namespace ui

namespace ui {

void Bild_einpassen_bleibend(QLabel& box, const Bild& picture, bool fit, bool centre)
{
    // Dropping the old Refitter first stops it from refitting the superseded picture.
    dropRefitter(box);
    Bild_einpassen(box, picture, fit, centre);
    // The label owns the Refitter and deletes it with itself.
    new Refitter(box, picture, fit, centre);
}

void Bild_entfernen(QLabel& box)
{
    dropRefitter(box);
    box.clear();
}

} // namespace ui
