// Every text of the main window stays readable (contrast of at least 4.5 : 1) where the program
// sets a background of its own (drive colours, menu bar, the reserve field), with a light, a dark
// and a high-contrast desktop palette, on each drive's colours.
#include "program/ui/widgets/focusmark.h"
#include "program/ui/widgets/readablecolours.h"
#include "windowfixture.h"
#include "install/textcontrast.h"
#include "program/ui/widgets/updown.h"
#include "chart/control/chart.h"
#include "chart/control/widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// Every text the window shows, measured in the picture the window draws of itself: in the start
// colours with a result, on each drive, after a load and after a language switch, on every result
// tab, with a light, a dark and a high-contrast desktop palette.
TEST_F(Lesbarkeit, EveryDrawnTextStandsOutFromWhatItIsDrawnOn)
{
    const std::pair<const char*, QPalette> paletten[] = {
        {"light", QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette()},
        {"dark", dunkel()},
        {"high contrast", kontrast()},
    };
    const auto pruefen = [this](const std::string& fall) {
        QWidget* inhalt = w->findChild<QWidget*>(QStringLiteral("zentral"));
        ASSERT_NE(inhalt, nullptr);
        w->UpDn_Kuehlertyp->setFocus(); // no focus mark over a caption, no selected field
        for (int tab = 0; tab < w->SSTab1->count(); ++tab) {
            w->SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            // Drawn at three times the resolution, so that a stroke's inner pixels show its full
            // colour and not a blend with the background.
            constexpr int Fach = 3;
            QImage bild(inhalt->size() * Fach, QImage::Format_RGB32);
            bild.setDevicePixelRatio(Fach);
            inhalt->render(&bild);
            bild.setDevicePixelRatio(1);
            const auto messen = [&](QWidget* c, QRect r, const QString& was, double mindestens = 4.5) {
                r = QRect(c->mapTo(inhalt, r.topLeft()) * Fach, r.size() * Fach).intersected(bild.rect());
                if (r.width() < 4 || r.height() < 4)
                    return;
                EXPECT_GE(textcontrast::measure(bild, r).ratio, mindestens)
                    << fall << ", tab " << tab << ": " << c->objectName().toStdString() << " \"" << was.toStdString()
                    << "\"";
            };
            for (QWidget* c : inhalt->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(inhalt) || !c->isEnabled() || c == w->pChart || c == w->LChart
                    || w->pChart->isAncestorOf(c) || w->LChart->isAncestorOf(c))
                    continue;
                if (auto* l = qobject_cast<QLabel*>(c); l != nullptr && !l->text().trimmed().isEmpty()) {
                    messen(l, l->contentsRect(), l->text());
                } else if (auto* b = qobject_cast<QCheckBox*>(c); b != nullptr && !b->text().isEmpty()) {
                    QStyleOptionButton o;
                    o.initFrom(b);
                    messen(b, b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b), b->text());
                } else if (auto* r = qobject_cast<QRadioButton*>(c); r != nullptr && !r->text().isEmpty()) {
                    QStyleOptionButton o;
                    o.initFrom(r);
                    messen(r, r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r), r->text());
                } else if (auto* pfeil = qobject_cast<QToolButton*>(c); pfeil != nullptr && pfeil->arrowType() != Qt::NoArrow) {
                    // A spinner's arrow: a symbol, at least 3 : 1 on the button's face.
                    messen(pfeil, pfeil->rect().adjusted(2, 2, -2, -2), QStringLiteral("arrow"), 3.0);
                } else if (auto* p = qobject_cast<QPushButton*>(c); p != nullptr && !p->text().isEmpty()) {
                    messen(p, p->rect().adjusted(6, 5, -6, -5), p->text());
                } else if (auto* e = qobject_cast<QLineEdit*>(c); e != nullptr && !e->text().isEmpty()) {
                    messen(e, e->rect().adjusted(3, 3, -3, -3), e->text());
                } else if (auto* t = qobject_cast<QTabBar*>(c)) {
                    for (int i = 0; i < t->count(); ++i)
                        messen(t, t->tabRect(i).adjusted(6, 5, -6, -4), t->tabText(i));
                } else if (auto* f = qobject_cast<QGroupBox*>(c); f != nullptr && !f->title().isEmpty()) {
                    QStyleOptionGroupBox o;
                    o.initFrom(f);
                    o.text = f->title();
                    o.subControls = QStyle::SC_GroupBoxLabel;
                    messen(f, f->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, f), f->title());
                }
            }
        }
        w->SSTab1->setCurrentIndex(0);
    };
    for (const auto& [name, palette] : paletten) {
        QApplication::setPalette(palette);
        open(1);
        referencePoint();
        ASSERT_NE(w->TB_Kuehlertyp->text(), QStringLiteral("---")) << name;
        pruefen(std::string(name) + " / start");
        for (QRadioButton* antrieb : {w->OBox_DCD, w->OBox_HC, w->OBox_AC}) {
            antrieb->click();
            pruefen(std::string(name) + " / " + antrieb->objectName().toStdString());
        }
        // Saved on AC, the drive changed, the project loaded again.
        const QString datei = start.System.Projekt_Pfad + QStringLiteral("farben.tpj");
        projektDialoge.answers = {datei};
        if (start.System.Projekt_Name.isEmpty())
            projektDialoge.answers.push_front(QStringLiteral("farben")); // a new project is named first
        ASSERT_TRUE(w->Projekt_SaveAs()) << name;
        EXPECT_TRUE(projektDialoge.answers.empty()) << name;
        w->OBox_HC->click();
        boxes.answers = {common::mb::No};
        projektDialoge.answers = {datei};
        w->Projekt_Load();
        ASSERT_TRUE(w->OBox_AC->isChecked()) << name;
        pruefen(std::string(name) + " / after a load");
        w->Sprache_setzen(0);
        pruefen(std::string(name) + " / German");
        w.reset();
    }
}

// The performance and pressure-drop charts on each palette: every text of both charts reads at
// 4.5 : 1 against what it is drawn on (measured on the screen), and their output pictures (printed
// page, report) are the same on every desktop.
TEST_F(Lesbarkeit, BothChartsReadOnEveryDesktopAndPrintTheSame)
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

namespace {

// The desktop's high-contrast palette with a colour of its own for switched-off text.
QPalette kontrastMitAusFarbe()
{
    QPalette p = textcontrast::highContrastPalette();
    for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, QColor(0x00, 0xFF, 0x00));
    return p;
}

// The window's contents as drawn, at three times the resolution (a stroke's inner pixels show its
// full colour), and the measure of a part of one control in it.
struct Bild {
    static constexpr int Fach = 3;
    QWidget* inhalt;
    QImage bild;
    explicit Bild(QWidget* i) : inhalt(i), bild(i->size() * Fach, QImage::Format_RGB32)
    {
        bild.setDevicePixelRatio(Fach);
        inhalt->render(&bild);
        bild.setDevicePixelRatio(1);
    }
    textcontrast::Measure messen(const QWidget* c, const QRect& r) const
    {
        return textcontrast::measure(bild, QRect(c->mapTo(inhalt, r.topLeft()) * Fach, r.size() * Fach));
    }
};

// The largest difference of two colours in one channel.
int abstand(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

bool sichtbarAnders(const QColor& a, const QColor& b)
{
    return abstand(a, b) >= 48;
}

} // namespace

// The controls that are switched off at start (the search and both heat-load buttons, the
// heat-load field, the size spinner and the 50/60 Hz list) are drawn otherwise than when switched
// on: in the desktop's colour for switched-off text where its palette has one, else in a paler
// shade; still to be made out on their face.
TEST_F(Lesbarkeit, ASwitchedOffControlLooksSwitchedOff)
{
    const std::pair<const char*, QPalette> paletten[] = {
        {"light", QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette()},
        {"dark", textcontrast::darkPalette()},
        {"high contrast", kontrastMitAusFarbe()},
    };
    for (const auto& [name, palette] : paletten) {
        QApplication::setPalette(palette);
        open(1);
        w->TB_KLeistung->setText(QStringLiteral("3"));
        QWidget* inhalt = w->findChild<QWidget*>(QStringLiteral("zentral"));
        ASSERT_NE(inhalt, nullptr);
        struct Teil {
            QWidget* control;
            QWidget* gemessen;
            QRect rechteck;
            QPalette::ColorRole rolle;
        };
        const std::vector<Teil> teile{
            {w->CB_Kuehler_suchen, w->CB_Kuehler_suchen, w->CB_Kuehler_suchen->rect().adjusted(6, 5, -6, -5), QPalette::ButtonText},
            {w->CB_Leistung_d_TempA, w->CB_Leistung_d_TempA, w->CB_Leistung_d_TempA->rect().adjusted(6, 5, -6, -5), QPalette::ButtonText},
            {w->CB_Leistung_T_out, w->CB_Leistung_T_out, w->CB_Leistung_T_out->rect().adjusted(6, 5, -6, -5), QPalette::ButtonText},
            {w->TB_KLeistung, w->TB_KLeistung, w->TB_KLeistung->rect().adjusted(3, 3, -3, -3), QPalette::Text},
            {w->UpDn_Kuehlertyp, w->UpDn_Kuehlertyp->upButton(), w->UpDn_Kuehlertyp->upButton()->rect().adjusted(2, 2, -2, -2), QPalette::ButtonText},
            {w->CBox_Location, w->CBox_Location, w->CBox_Location->rect().adjusted(3, 3, -3, -3), QPalette::ButtonText},
        };
        std::vector<textcontrast::Measure> aus;
        for (const Teil& t : teile)
            ASSERT_FALSE(t.control->isEnabled()) << name << ": " << t.control->objectName().toStdString() << " is on at start";
        w->UpDn_Kuehlertyp->setFocus(); // no focus mark over a caption
        {
            const Bild bild(inhalt);
            for (const Teil& t : teile)
                aus.push_back(bild.messen(t.gemessen, t.rechteck));
        }
        for (const Teil& t : teile)
            for (QWidget* c = t.control; c != inhalt; c = c->parentWidget())
                c->setEnabled(true);
        QApplication::processEvents();
        const Bild bild(inhalt);
        for (std::size_t i = 0; i < teile.size(); ++i) {
            const std::string fall = std::string(name) + ": " + teile[i].control->objectName().toStdString();
            const textcontrast::Measure an = bild.messen(teile[i].gemessen, teile[i].rechteck);
            EXPECT_GE(an.ratio, 4.5) << fall << " switched on, " << an.ink.name().toStdString() << " on "
                                     << an.background.name().toStdString();
            EXPECT_TRUE(sichtbarAnders(aus[i].ink, an.ink))
                << fall << " looks the same switched off (" << aus[i].ink.name().toStdString() << ") and on ("
                << an.ink.name().toStdString() << ")";
            // A text at 1.5 : 1 at least; the spinner's small arrow, drawn without a solid stroke, a little less.
            const bool pfeil = teile[i].gemessen != teile[i].control;
            EXPECT_GE(aus[i].ratio, pfeil ? 1.3 : 1.5) << fall << " switched off cannot be made out: "
                                                       << aus[i].ink.name().toStdString() << " on "
                                                       << aus[i].background.name().toStdString();
            // In the desktop's colour for switched-off text, where it has one of its own.
            const QColor desktopAus = palette.color(QPalette::Disabled, teile[i].rolle);
            if (sichtbarAnders(desktopAus, palette.color(QPalette::Active, teile[i].rolle))) {
                EXPECT_LT(abstand(aus[i].ink, desktopAus), pfeil ? abstand(aus[i].ink, an.ink) : 24)
                    << fall << " switched off in " << aus[i].ink.name().toStdString() << ", not in the desktop's "
                    << desktopAus.name().toStdString();
            }
        }
        w.reset();
    }
}

// Where to type and which options there are can be seen on every desktop: the frame of every field
// and list and the outline of every check box and option circle stands out 3 : 1 from what
// surrounds it, with each drive's frames, in a light, a dark and a high-contrast palette.
TEST_F(Lesbarkeit, FieldFramesAndOptionCirclesStandOutFromWhatSurroundsThem)
{
    const std::pair<const char*, QPalette> paletten[] = {
        {"light", QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette()},
        {"light (desktop)", textcontrast::lightPalette()},
        {"dark", textcontrast::darkPalette()},
        {"high contrast", textcontrast::highContrastPalette()},
    };
    for (const auto& [name, palette] : paletten) {
        QApplication::setPalette(palette);
        open(1);
        referencePoint();
        QWidget* inhalt = w->findChild<QWidget*>(QStringLiteral("zentral"));
        ASSERT_NE(inhalt, nullptr);
        for (QRadioButton* antrieb : {w->OBox_DCD, w->OBox_AC, w->OBox_HC}) {
            antrieb->click();
            w->UpDn_Kuehlertyp->setFocus();
            QApplication::processEvents();
            const Bild bild(inhalt);
            if (const QByteArray dir = qgetenv("KELTO_SCREENSHOT_DIR"); !dir.isEmpty()) // for a look by eye
                bild.bild.save(QStringLiteral("%1/frames_%2_%3.png")
                                   .arg(QString::fromLocal8Bit(dir), QString::fromUtf8(name).replace(QLatin1Char(' '), QLatin1Char('_')),
                                       antrieb->objectName()));
            int gemessen = 0;
            for (QWidget* c : inhalt->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(inhalt) || !c->isEnabled() || qobject_cast<QComboBox*>(c->parentWidget()) != nullptr)
                    continue;
                const std::string fall = std::string(name) + " / " + antrieb->objectName().toStdString() + ": "
                                         + c->objectName().toStdString();
                // The outer edge's middle, with the three pixels outside it.
                QRect kante;
                if (auto* e = qobject_cast<QLineEdit*>(c); (e != nullptr && e->hasFrame()) || qobject_cast<QComboBox*>(c)) {
                    kante = QRect(-3, c->height() / 4, 4, c->height() / 2);
                } else if (qobject_cast<QCheckBox*>(c) != nullptr || qobject_cast<QRadioButton*>(c) != nullptr) {
                    QStyleOptionButton o;
                    o.initFrom(c);
                    const QRect anzeige = c->style()->subElementRect(qobject_cast<QCheckBox*>(c) != nullptr
                            ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &o, c);
                    kante = QRect(anzeige.left() - 3, anzeige.center().y() - 1, 4, 3);
                } else {
                    continue;
                }
                ++gemessen;
                const textcontrast::Measure m = bild.messen(c, kante);
                EXPECT_GE(m.ratio, 3.0) << fall << ": " << m.ink.name().toStdString() << " around "
                                        << m.background.name().toStdString();
            }
            EXPECT_GE(gemessen, 12) << name; // the fields, lists and options of the input side
        }
        w.reset();
    }
}
