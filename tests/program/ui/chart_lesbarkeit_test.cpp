// The performance and pressure-drop charts of the main window on a light, a dark and a
// high-contrast desktop: every text of both charts reads at 4.5 : 1 against what it is drawn on
// (measured on the screen), and their output pictures (printed page, report) are the same on
// every desktop.
#include "windowfixture.h"

#include "chart/control/chart.h"
#include "chart/control/widget.h"
#include "install/textcontrast.h"

#include <QTabWidget>

namespace {

struct ChartLesbarkeit : WindowFixture {
    QPalette vorher = QApplication::palette();
    void TearDown() override
    {
        w.reset();
        QApplication::setPalette(vorher);
    }
};

TEST_F(ChartLesbarkeit, BothChartsReadOnEveryDesktopAndPrintTheSame)
{
    const std::pair<const char*, QPalette> paletten[] = {{"light", textcontrast::lightPalette()},
        {"dark", textcontrast::darkPalette()}, {"high contrast", textcontrast::highContrastPalette()}};
    QImage ausgabe[2];
    for (const auto& [name, palette] : paletten) {
        QApplication::setPalette(palette);
        open();
        referencePoint();
        const std::pair<int, vexachart::VexachartWidget*> charts[] = {{3, w->LChart}, {2, w->pChart}};
        for (int i = 0; i < 2; ++i) {
            const auto [tab, chart] = charts[i];
            w->SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            ASSERT_TRUE(chart->isVisible()) << name;
            const QImage bild = chart->grab().toImage();
            const auto teile = textcontrast::chartTextParts(*chart);
            ASSERT_GE(teile.size(), 6u) << name; // titles, tick labels and the legend
            for (const auto& [teil, rechteck] : teile) {
                const textcontrast::Measure m = textcontrast::measure(bild, rechteck);
                EXPECT_GE(m.inkPixels, 5) << name << ": " << chart->objectName().toStdString() << " " << teil.toStdString();
                EXPECT_GE(m.ratio, 4.5) << name << ": " << chart->objectName().toStdString() << " " << teil.toStdString()
                                        << " " << m.ink.name().toStdString() << " on " << m.background.name().toStdString();
            }
            const QImage bildAusgabe = chart->chart().outputPicture();
            if (ausgabe[i].isNull())
                ausgabe[i] = bildAusgabe;
            EXPECT_TRUE(bildAusgabe == ausgabe[i]) << name << ": " << chart->objectName().toStdString()
                                                 << " prints otherwise than on a light desktop";
        }
        w.reset();
    }
}

} // namespace
