// The chart's texts against the backgrounds they are drawn on, measured on the screen picture: a
// desktop that changes its theme while the chart is shown gets readable texts without a call of
// the host, and a text colour that already reads well is drawn as chosen.
#include "chart/control/widget.h"
#include "install/textcontrast.h"
#include <QApplication>
#include <gtest/gtest.h>

using namespace vexachart;

namespace {

struct ReadableTexts : ::testing::Test {
    QPalette before = QApplication::palette();
    VexachartWidget w;
    void TearDown() override { QApplication::setPalette(before); }

    // The chart shown with the control's, the chart's, the labels' and the scales' colours.
    void show(common::ColourValue control, common::ColourValue chart, common::ColourValue labels, common::ColourValue scales)
    {
        Vexachart& c = w.chart();
        c.initNew();
        c.setClrControlBackGround(control);
        c.setClrChartBackGround(chart);
        c.setClrLabels(labels);
        c.setClrScales(scales);
        w.resize(640, 420);
        w.show();
        QApplication::processEvents();
    }

    // The texts of the widget that read at less than 4.5 : 1, or show no ink at all.
    static std::vector<std::string> unreadable(VexachartWidget& w)
    {
        const QImage screen = w.grab().toImage();
        std::vector<std::string> out;
        for (const auto& [part, rect] : textcontrast::chartTextParts(w)) {
            const textcontrast::Measure m = textcontrast::measure(screen, rect);
            if (m.inkPixels < 5 || m.ratio < 4.5)
                out.push_back(QStringLiteral("%1 at %2 : 1 (%3 on %4)")
                                  .arg(part)
                                  .arg(m.ratio, 0, 'f', 2)
                                  .arg(m.ink.name(), m.background.name())
                                  .toStdString());
        }
        return out;
    }
};

} // namespace

TEST_F(ReadableTexts, ADesktopThatTurnsDarkWhileShownKeepsEveryTextReadable)
{
    QApplication::setPalette(textcontrast::lightPalette());
    // System colours for the control and its texts, a grey of its own behind the plots and scales.
    show(0x8000000Fu, 0xE0E0E0u, 0x80000012u, 0x80000012u);
    EXPECT_EQ(unreadable(w), std::vector<std::string>{});
    const QPoint corner(2, 2); // the control's background
    EXPECT_EQ(w.grab().toImage().pixelColor(corner), textcontrast::lightPalette().color(QPalette::Button));

    for (const QPalette& p : {textcontrast::darkPalette(), textcontrast::highContrastPalette(), textcontrast::lightPalette()}) {
        QApplication::setPalette(p);
        QApplication::processEvents();
        EXPECT_EQ(w.grab().toImage().pixelColor(corner), p.color(QPalette::Button)) << "the picture follows the desktop";
        EXPECT_EQ(unreadable(w), std::vector<std::string>{}) << p.color(QPalette::Button).name().toStdString();
    }
}

TEST_F(ReadableTexts, AColourThatReadsWellIsDrawnAsChosen)
{
    QApplication::setPalette(textcontrast::darkPalette());
    // Dark red on the grey reads at 6.4 : 1, light yellow on dark blue at 12 : 1.
    show(common::rgbColour(0x20, 0x20, 0x60), 0xE0E0E0u, common::rgbColour(0xFF, 0xFF, 0x80), common::rgbColour(0xA0, 0, 0));
    const QImage screen = w.grab().toImage();
    const auto parts = textcontrast::chartTextParts(w);
    for (const auto& [part, rect] : parts) {
        const textcontrast::Measure m = textcontrast::measure(screen, rect);
        const QColor chosen = part.endsWith(QLatin1String("tick labels")) ? QColor(0xA0, 0, 0) : QColor(0xFF, 0xFF, 0x80);
        EXPECT_EQ(m.ink, chosen) << part.toStdString();
    }
}

// Black set by the host for the texts is drawn black, also after the chart's settings went through
// a saved bag into another control; a chart whose host set no text colour keeps following the desktop.
TEST_F(ReadableTexts, AHostsBlackTextsComeBackFromASavedBagAsSet)
{
    QApplication::setPalette(textcontrast::darkPalette());
    // The desktop's control colour (dark) and a light plot area, texts and scales black.
    show(0x8000000Fu, 0xE0E0E0u, 0u, 0u);
    VexachartWidget restored;
    restored.chart().initNew();
    ASSERT_EQ(restored.chart().ReadProperties(PropertyBag::fromText(w.chart().WriteProperties().toText())), QStringList{});
    restored.resize(w.size());
    restored.show();
    QApplication::processEvents();
    for (VexachartWidget* shown : {&w, &restored}) {
        const QImage screen = shown->grab().toImage();
        for (const auto& [part, rect] : textcontrast::chartTextParts(*shown))
            EXPECT_EQ(textcontrast::measure(screen, rect).ink, QColor(Qt::black))
                << part.toStdString() << (shown == &restored ? " (restored)" : "");
    }

    VexachartWidget own;
    own.chart().initNew();
    own.chart().setClrControlBackGround(0x8000000Fu);
    ASSERT_EQ(restored.chart().ReadProperties(PropertyBag::fromText(own.chart().WriteProperties().toText())), QStringList{});
    QApplication::processEvents();
    const QImage screen = restored.grab().toImage();
    for (const auto& [part, rect] : textcontrast::chartTextParts(restored)) {
        const textcontrast::Measure m = textcontrast::measure(screen, rect);
        if (m.background.lightness() < 128) { // texts on the desktop's dark colour
            EXPECT_NE(m.ink, QColor(Qt::black)) << part.toStdString() << ": the desktop's text colour";
        }
    }
}

// A text colour in a bag that cannot be used is reported and leaves the colour to the chart, as a
// bag without it does: the texts stay readable on a dark desktop instead of turning black.
TEST_F(ReadableTexts, ATextColourABagCannotUseLeavesTheColourToTheChart)
{
    QApplication::setPalette(textcontrast::darkPalette());
    // Both backgrounds the desktop's dark control colour, so that black would not read on either.
    show(0x8000000Fu, 0x8000000Fu, 0u, 0u);
    VexachartWidget own;
    own.chart().initNew();
    own.chart().setClrControlBackGround(0x8000000Fu);
    own.chart().setClrChartBackGround(0x8000000Fu);
    const QString stored = own.chart().WriteProperties().toText();
    ASSERT_FALSE(stored.contains(QStringLiteral("ClrLabels"))) << "a chart of its own colours stores none";
    for (const char* value : {"abc", "-5", "1e20"}) {
        const QString text = stored + QStringLiteral("\nClrLabels = %1\nClrScales = %1\n").arg(QLatin1String(value));
        EXPECT_EQ(w.chart().ReadProperties(PropertyBag::fromText(text)),
            (QStringList{QStringLiteral("ClrLabels"), QStringLiteral("ClrScales")})) << value;
        QApplication::processEvents();
        EXPECT_EQ(unreadable(w), std::vector<std::string>{}) << value;
    }
}
