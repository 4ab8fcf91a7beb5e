// Pixels written straight into the picture: solid fills, and fills and lines kept back in bands of
// rows, against what the painter itself sets.
#include "chart/control/plotlines.h"
#include "chart/control/render.h"
#include "chart/control/solidfill.h"
#include <QImage>
#include <QPicture>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace vexachart;

namespace {

// A picture whose every pixel differs from its neighbours, so that a write one pixel too far or
// too short shows.
QImage patterned(QSize size, QImage::Format format)
{
    QImage img(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x + y) & 255));
    return img;
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

struct PainterSetup {
    const char* name;
    std::function<void(QPainter&)> apply;
    bool direct; // whether the image's pixels may be written straight in this state
};

const std::vector<PainterSetup>& painterSetups()
{
    static const std::vector<PainterSetup> setups = {
        {"plain", [](QPainter&) {}, true},
        {"clipped to a rectangle", [](QPainter& p) { p.setClipRect(QRect(3, 2, 61, 37)); }, true},
        {"clipped to a region of two rectangles",
            [](QPainter& p) { p.setClipRegion(QRegion(2, 1, 20, 20) | QRegion(40, 15, 30, 30)); }, false},
        {"translated by a whole pixel", [](QPainter& p) { p.translate(1, 2); }, false},
        {"scaled", [](QPainter& p) { p.scale(1.5, 0.75); }, false},
        {"antialiased", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, false},
        {"half opacity", [](QPainter& p) { p.setOpacity(0.5); }, false},
        {"xor", [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); }, false},
    };
    return setups;
}

} // namespace

// A rectangle filled through bands has exactly the pixels of the painter's fill, with any painter
// state and colour: written straight into 32-bit images where the painter sets pixels one for one,
// handed to the painter otherwise. Widths below and above the long-run store, edges off the
// picture. The bands take any picture here, however small.
TEST(SolidFill, SamePixelsAsThePaintersFill)
{
    const QSize size(83, 47);
    const std::vector<QRect> rects = {QRect(0, 0, 83, 47), QRect(5, 3, 1, 1), QRect(7, 9, 63, 5), QRect(7, 9, 64, 5),
        QRect(1, 2, 65, 30), QRect(-4, -3, 20, 70), QRect(70, 40, 50, 50), QRect(90, 10, 5, 5), QRect(10, 10, 0, 5),
        QRect(QPoint(30, 30), QPoint(20, 20))};
    const std::vector<QColor> colours = {QColor(12, 200, 99), QColor(255, 255, 255), QColor(10, 20, 30, 128),
        QColor::fromHsv(200, 120, 90)};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        for (const PainterSetup& s : painterSetups()) {
            {
                QImage img(size, format);
                QPainter p(&img);
                s.apply(p);
                EXPECT_EQ(imageTarget(p).has_value(), s.direct && format != QImage::Format_ARGB32) << s.name << " format " << format;
            }
            for (const QColor& colour : colours)
                for (const QRect& r : rects) {
                    SCOPED_TRACE(std::string(s.name) + ", format " + std::to_string(format) + ", colour "
                        + colour.name(QColor::HexArgb).toStdString() + ", rect " + std::to_string(r.x()) + ","
                        + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()));
                    QImage expected = patterned(size, format);
                    QImage actual = expected.copy();
                    {
                        QPainter p(&expected);
                        s.apply(p);
                        p.fillRect(r, colour);
                    }
                    {
                        QPainter p(&actual);
                        s.apply(p);
                        PixelBands bands(p, 0);
                        EXPECT_EQ(bands.active(), format != QImage::Format_ARGB32);
                        bands.fillRect(r, colour);
                    }
                    EXPECT_EQ(differingPixels(expected, actual), 0);
                }
        }
    }
}

// On a device that is not an image (here a recording) the painter fills.
TEST(SolidFill, OtherDevicesAreFilledByThePainter)
{
    auto played = [](const std::function<void(QPainter&)>& draw) {
        QPicture recording;
        {
            QPainter p(&recording);
            draw(p);
        }
        QImage img = patterned(QSize(40, 30), QImage::Format_RGB32);
        QPainter p(&img);
        p.drawPicture(0, 0, recording);
        p.end();
        return img;
    };
    const QRect r(3, 4, 30, 20);
    const QColor colour(200, 10, 10);
    const QImage expected = played([&](QPainter& p) { p.fillRect(r, colour); });
    const QImage actual = played([&](QPainter& p) {
        EXPECT_FALSE(imageTarget(p).has_value());
        PixelBands bands(p, 0);
        EXPECT_FALSE(bands.active());
        bands.fillRect(r, colour);
    });
    EXPECT_EQ(differingPixels(expected, actual), 0);
    EXPECT_EQ(QColor(actual.pixel(10, 10)), colour);
}

// Fills and lines of several colours kept back in bands come out as the painter draws them in
// the same order: overlaps across band edges, vertical lines through every band, a clip, lines and
// fills the painter must draw itself in between (a slanted line off the picture, a translucent
// fill, a wide pen), and a state that forbids direct writes.
TEST(PixelBands, WritesKeptBackHaveThePaintersPixelsInOrder)
{
    // Large enough to be written in bands, wide enough that a band holds a few dozen rows, so the
    // picture has several.
    const QSize size(4111, 301);
    std::vector<QLineF> grid;
    for (int x = 5; x < size.width(); x += 97)
        grid.emplace_back(x + 0.5, 0.0, x + 0.5, size.height() - 1.0);
    for (int y = 3; y < size.height(); y += 17)
        grid.emplace_back(0.0, y + 0.5, size.width() - 1.0, y + 0.5);
    std::vector<QLineF> curve;
    for (int i = 0; i < 400; ++i) {
        const double x0 = i * 10.0 + 0.5, x1 = x0 + 10.0;
        curve.emplace_back(x0, 200.0 * std::exp(-i / 40.0) + 3.25, x1, 200.0 * std::exp(-(i + 1) / 40.0) + 3.25);
    }
    const std::vector<QLineF> steep = {QLineF(100.5, 2.5, 104.5, 208.5), QLineF(3000.25, 200.0, 2990.75, 1.0)};
    const std::vector<QLineF> offPicture = {QLineF(-50.0, -20.0, 300.0, 150.0)};
    struct Step {
        std::function<void(QPainter&)> painter;
        std::function<void(QPainter&, PixelBands&)> banded;
    };
    auto fill = [](QRect r, QColor c) {
        return Step{[=](QPainter& p) { p.fillRect(r, c); }, [=](QPainter&, PixelBands& b) { b.fillRect(r, c); }};
    };
    auto lines = [](const std::vector<QLineF>& ls, QPen pen, QRect clip) {
        auto set = [=](QPainter& p) {
            p.setPen(pen);
            if (clip.isValid())
                p.setClipRect(clip);
            else
                p.setClipping(false);
        };
        return Step{[=](QPainter& p) { set(p); p.drawLines(ls.data(), int(ls.size())); },
            [=](QPainter& p, PixelBands& b) { set(p); drawPlotLines(p, ls.data(), int(ls.size()), &b); }};
    };
    const QPen thin(QColor(20, 90, 200), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::vector<Step> steps = {
        fill(QRect(0, 0, 4111, 301), QColor(240, 240, 240)),
        fill(QRect(40, 20, 3900, 170), QColor(61, 186, 239)),
        lines(grid, QPen(QColor(128, 128, 128), 0), QRect(40, 20, 3900, 170)),
        lines(curve, thin, QRect(40, 20, 3900, 170)),
        lines(steep, QPen(QColor(200, 30, 60), 0), QRect()),
        lines(offPicture, QPen(QColor(0, 120, 0), 0), QRect()),
        fill(QRect(500, 30, 700, 100), QColor(255, 0, 0, 100)),
        lines(curve, QPen(QColor(90, 0, 90), 3), QRect()),
        fill(QRect(1000, 60, 2000, 90), QColor(250, 250, 0)),
        lines(grid, QPen(QColor(10, 10, 10), 0), QRect(1500, 0, 400, 301)),
        {[](QPainter& p) { p.translate(0.5, 0); }, [](QPainter& p, PixelBands&) { p.translate(0.5, 0); }},
        lines(steep, QPen(QColor(0, 0, 0), 0), QRect()),
        fill(QRect(3000, 150, 40, 40), QColor(0, 0, 255)),
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE("format " + std::to_string(format));
        QImage expected = patterned(size, format);
        QImage actual = expected.copy();
        {
            QPainter p(&expected);
            for (const Step& s : steps)
                s.painter(p);
        }
        {
            QPainter p(&actual);
            PixelBands bands(p);
            EXPECT_TRUE(bands.active());
            for (const Step& s : steps)
                s.banded(p, bands);
        }
        EXPECT_EQ(differingPixels(expected, actual), 0);
    }
}

namespace {

// A chart like the program's performance chart: several smooth plots (or straight ones), a legend,
// titles; a grid line style, markers (and a wider line) and a logarithmic axis as asked.
std::unique_ptr<Vexachart> performanceChart(QSize size, qint16 gridStyle, bool markers, bool logY, bool straight)
{
    auto c = std::make_unique<Vexachart>(nullptr);
    c->setLocale(QLocale::c());
    c->initNew();
    c->setMaxCountOfPlots(6);
    c->setTitle(QStringLiteral("Performance"));
    c->setXAxisLabel(QStringLiteral("Oil flow [l/min]"));
    c->setYAxisLabel(QStringLiteral("Heat [kW]"));
    c->setGridStyle(gridStyle);
    for (int p = 1; p <= 6; ++p) {
        std::vector<double> ys;
        for (int i = 0; i < 400; ++i)
            ys.push_back(straight ? 1.0 + p * i / 4.0 : 1.0 + p * 100.0 * (1.0 - std::exp(-i / 120.0)));
        c->InsertSingleDataArray(static_cast<qint16>(p), Variant::array1(ys));
        c->SetPlotAspects(static_cast<qint16>(p), QStringLiteral("Plot %1").arg(p), 40 * p, 255 - 40 * p, 120,
            markers && p == 2 ? 2 : 1, markers && p % 2 ? p : 0, 3, true);
    }
    c->resizeTo(size);
    c->SetGlobalBorders(0.0, 399.0, 1.0, 700.0, qint16(0), qint16(logY ? 1 : 0));
    return c;
}

} // namespace

// The whole chart drawn on an image, where background, grid and plots are written directly and in
// bands, has exactly the pixels of the same chart drawn by the painter alone (on an image of a
// format it is not written into directly).
TEST(PixelBands, ChartOnAnImageHasThePaintersPixels)
{
    // A desktop's dark palette and a black high-contrast one, for the colours that follow the desktop.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    QPalette contrast;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        contrast.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(role, Qt::white);
    struct Case {
        const char* name;
        QSize size;
        qint16 gridStyle;
        bool markers, logY, output, straight;
        double ratio = 1.0;           // device pixels per picture pixel
        const QPalette* palette = nullptr; // the screen picture on this desktop palette
        qint16 borderStyle = 1;
        bool darkChart = false; // the host's own dark colours for the plot area and the control
    };
    const std::vector<Case> cases = {
        {"program's chart", QSize(1920, 1080), 0, false, false, false, false},
        {"straight plots", QSize(1500, 900), 0, false, false, false, true},
        {"dotted grid, markers, log axis", QSize(1001, 707), 1, true, true, false, false},
        {"no grid, framed output picture", QSize(1283, 851), 2, false, false, true, false},
        {"4K, dotted grid, markers, log axis", QSize(3840, 2160), 1, true, true, false, false},
        {"4K output picture, markers, log axis", QSize(3840, 2160), 0, true, true, true, false},
        {"8K", QSize(7680, 4320), 0, false, false, false, false},
        {"twice the pixels on a 1920 x 1080 picture", QSize(1920, 1080), 1, true, false, false, false, 2.0},
        {"dark desktop, no border", QSize(2560, 1440), 1, true, true, false, false, 1.0, &dark, 0},
        {"high contrast desktop", QSize(2560, 1440), 0, false, false, false, true, 1.0, &contrast},
        {"host's dark colours, no border", QSize(1920, 1200), 0, true, false, false, false, 1.0, nullptr, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = performanceChart(k.size, k.gridStyle, k.markers, k.logY, k.straight);
        c->setBorderStyle(k.borderStyle);
        if (k.darkChart) {
            c->setClrChartBackGround(0x101010);
            c->setClrControlBackGround(0x202020);
            c->setClrGrid(0x606060);
        }
        RenderInput in;
        in.chart = c.get();
        in.scene = &c->scene();
        in.xScale = &c->xAxisScale();
        in.yScale = &c->yAxisScale();
        in.fonts = {c->FontTitle(), c->FontLabels(), c->FontPlot(), c->FontLegend()};
        in.twipsPerPixel = c->twipsPerPixel();
        in.size = k.size;
        in.output = k.output;
        in.penScale = k.output ? 2.0 : 1.0;
        in.colours = chartColours(*c, k.palette ? *k.palette : outputPalette());
        const QSize device = (QSizeF(k.size) * k.ratio).toSize();
        QImage byPainter(device, QImage::Format_ARGB32);
        QImage direct(device, QImage::Format_RGB32);
        byPainter.setDevicePixelRatio(k.ratio);
        direct.setDevicePixelRatio(k.ratio);
        {
            QPainter p(&byPainter);
            ASSERT_FALSE(imageTarget(p).has_value());
            paintChart(p, in);
        }
        {
            QPainter p(&direct);
            paintChart(p, in);
        }
        EXPECT_EQ(differingPixels(byPainter, direct), 0);
    }
}
