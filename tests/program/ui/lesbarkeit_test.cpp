// Every text of the main window stays readable (contrast of at least 4.5 : 1) where the program
// sets a background of its own (drive colours, menu bar, the reserve field), with a light, a dark
// and a high-contrast desktop palette, on each drive's colours.
#include "program/ui/widgets/focusmark.h"
#include "program/ui/widgets/readablecolours.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStyleFactory>

namespace {

QPalette dunkel()
{
    QPalette p;
    for (auto [rolle, farbe] : {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
             {QPalette::WindowText, QColor(Qt::white)}, {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
             {QPalette::Text, QColor(Qt::white)}, {QPalette::Button, QColor(0x35, 0x35, 0x35)},
             {QPalette::ButtonText, QColor(Qt::white)}, {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
             {QPalette::HighlightedText, QColor(Qt::white)}})
        p.setColor(rolle, farbe);
    return p;
}

QPalette kontrast()
{
    QPalette p;
    for (auto [rolle, farbe] : {std::pair{QPalette::Window, QColor(Qt::black)}, {QPalette::WindowText, QColor(Qt::white)},
             {QPalette::Base, QColor(Qt::black)}, {QPalette::Text, QColor(Qt::white)},
             {QPalette::Button, QColor(Qt::black)}, {QPalette::ButtonText, QColor(Qt::white)},
             {QPalette::Highlight, QColor(Qt::yellow)}, {QPalette::HighlightedText, QColor(Qt::black)}})
        p.setColor(rolle, farbe);
    return p;
}

// The largest contrast between a pixel of the rectangle and the colour at its first pixel (the
// background the text is drawn on): the text's solid strokes.
double textKontrast(const QImage& bild, const QRect& r)
{
    const QColor grund = bild.pixelColor(r.topLeft());
    double best = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, ui::contrastRatio(bild.pixelColor(x, y), grund));
    return best;
}

struct Lesbarkeit : WindowFixture {
    QPalette vorher = QApplication::palette();
    void TearDown() override
    {
        w.reset();
        QApplication::setPalette(vorher);
    }
};

TEST_F(Lesbarkeit, EveryTextOnTheProgramsOwnBackgroundsIsReadable)
{
    const std::pair<const char*, QPalette> paletten[] = {
        {"light", QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette()},
        {"dark", dunkel()},
        {"high contrast", kontrast()},
    };
    for (const auto& [name, palette] : paletten) {
        QApplication::setPalette(palette);
        open(1);
        referencePoint();
        for (QRadioButton* antrieb : {w->OBox_DCD, w->OBox_AC, w->OBox_HC}) {
            antrieb->click();
            const std::string fall = std::string(name) + " / " + antrieb->objectName().toStdString();
            // Captions, units and choices: their text colour on the background behind them.
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w.get()) || c->window() != w.get())
                    continue;
                if (!qobject_cast<QLabel*>(c) && !qobject_cast<QCheckBox*>(c) && !qobject_cast<QRadioButton*>(c))
                    continue;
                if (auto* l = qobject_cast<QLabel*>(c); l != nullptr && (l->text().isEmpty() || !l->pixmap().isNull()))
                    continue;
                if (!c->isEnabled())
                    continue; // switched-off controls may look switched off
                const QColor text = c->palette().color(QPalette::WindowText);
                EXPECT_GE(ui::contrastRatio(text, ui::backgroundBehind(c)), 4.5)
                    << fall << ": " << c->objectName().toStdString() << " " << text.name().toStdString() << " on "
                    << ui::backgroundBehind(c).name().toStdString();
            }
            // The frame titles in the drive colour, as drawn.
            for (QGroupBox* f : w->findChildren<QGroupBox*>()) {
                if (!f->isVisibleTo(w.get()) || f->title().isEmpty() || !f->isEnabled())
                    continue;
                QStyleOptionGroupBox option;
                option.initFrom(f);
                option.text = f->title();
                option.subControls = QStyle::SC_GroupBoxLabel;
                const QRect titel = f->style()->subControlRect(QStyle::CC_GroupBox, &option,
                    QStyle::SC_GroupBoxLabel, f);
                const QImage bild = f->grab().toImage();
                EXPECT_GE(textKontrast(bild, titel.intersected(bild.rect())), 4.5)
                    << fall << ": title of " << f->objectName().toStdString();
            }
            // The menu bar's titles on its grey, and the highlighted one.
            const QPalette bar = w->menuBar()->palette();
            EXPECT_GE(ui::contrastRatio(bar.color(QPalette::ButtonText), bar.color(QPalette::Button)), 4.5) << fall;
            EXPECT_GE(ui::contrastRatio(bar.color(QPalette::HighlightedText), bar.color(QPalette::Highlight)), 4.5)
                << fall;
        }
        // The reserve field turned red.
        const QPalette reserve = w->TB_LeistgReserve->palette();
        if (reserve.color(QPalette::Base) == QColor(255, 0, 0)) {
            EXPECT_GE(ui::contrastRatio(reserve.color(QPalette::Text), reserve.color(QPalette::Base)), 4.5) << name;
        }
        w.reset();
    }
}

} // namespace
