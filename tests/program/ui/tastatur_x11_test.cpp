// The main window driven by real keys on an X server (xdotool): a question whose No would drop
// the project is backed out with Escape; Tab leaves every grid; every control of the main road
// takes the focus in the order it is seen. ctest runs these in the kelto_ui_x11_keys entry.
#include "common/widgets/qtmessageboxes.h"
#include "program/ui/info_hilfsfenster.h"
#include "program/ui/leistgvorg1_frm.h"
#include "program/ui/leistgvorg2_frm.h"
#include "program/ui/optionen_dateiauswahl.h"
#include "windowfixture.h"
#include "x11keys.h"

#include "program/ui/widgets/focusmark.h"
#include "program/ui/widgets/readablecolours.h"
#include "program/ui/widgets/updown.h"

#include <QAction>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>

namespace {

// The window's message boxes, shown as in the program, with the texts they showed.
struct GezaehlteBoxen : common::QtMessageBoxes {
    QStringList gezeigt;

protected:
    int present(const QString& text, int style, const QString& titel) override
    {
        gezeigt << text;
        return QtMessageBoxes::present(text, style, titel);
    }
};

struct X11Tastatur : WindowFixture {
    X11Keys keys;
    GezaehlteBoxen qtBoxen;

    std::unique_ptr<ui::Hilfsfenster> hilfe;

    void SetUp() override
    {
        if (!keys.available())
            GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
        fensterBoxen = &qtBoxen;
        // The window's own dialogs, shown modally as in the program.
        dienste.showModal = [this](const QString& befehl) { EXPECT_TRUE(hilfe->zeigen(befehl)) << befehl.toStdString(); };
        open();
        hilfe = std::make_unique<ui::Hilfsfenster>(*w, *zustand, qtBoxen, nullptr);
        qtBoxen.setParentWindow(w.get());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        referencePoint();
    }
};

TEST_F(X11Tastatur, EscapeOnTheSaveQuestionBacksOutOfTheCommand)
{
    struct Weg {
        const char* name;
        std::function<void()> befehl;
    };
    const Weg wege[] = {
        {"Ctrl+L (open)", [&] { EXPECT_TRUE(keys.type(w.get(), "ctrl+l")); }},
        {"Alt+F4 (exit)", [&] { EXPECT_TRUE(keys.type(w.get(), "alt+F4")); }},
        {"Project menu, New", [&] { EXPECT_TRUE(keys.type(w.get(), "alt Down Return")); }},
        {"the window's close box", [&] { w->close(); }},
    };
    const QString leistung = w->TB_KLeistung->text();
    for (const Weg& weg : wege) {
        std::fprintf(stderr, "%s\n", weg.name);
        keys.intoNextDialog(QStringLiteral("Escape"));
        weg.befehl();
        EXPECT_TRUE(waitUntil([&] { return keys.dialogAnswered(); }, 20000, "the question was shown and answered"))
            << weg.name;
        EXPECT_TRUE(w->isVisible()) << weg.name;
        EXPECT_EQ(w->TB_Durchfluss->text(), QStringLiteral("50")) << weg.name;
        EXPECT_EQ(w->TB_KLeistung->text(), leistung) << weg.name;
        EXPECT_TRUE(projektDialoge.asked.isEmpty()) << weg.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << weg.name;
    }
}

// The first digits typed into a heat-load dialog go into its first input (the read-only result
// field before it took them and dropped them), replacing what it held.
TEST_F(X11Tastatur, HeatLoadDialogsStartInTheirFirstInput)
{
    const std::pair<QPushButton*, std::function<QLineEdit*()>> dialoge[] = {
        {w->CB_Leistung_d_TempA, [&] { return hilfe->tankDialog().TB_Tankvolumen; }},
        {w->CB_Leistung_T_out, [&] { return hilfe->austrittDialog().TB_T_out; }},
    };
    for (const auto& [knopf, erstesFeld] : dialoge) {
        keys.intoNextDialog(QStringLiteral("4 2 Escape"));
        knopf->click();
        EXPECT_TRUE(waitUntil([&] { return keys.dialogAnswered(); }, 20000, "the dialog was shown and closed"));
        EXPECT_EQ(erstesFeld()->text(), QStringLiteral("42")) << knopf->objectName().toStdString();
    }
}

// Tab and Shift+Tab leave every result grid for the next and previous control; the arrows move
// between its cells.
TEST_F(X11Tastatur, TabLeavesEveryGridAndArrowsMoveWithin)
{
    w->CB_Kuehler_suchen->click();
    const std::pair<int, QTableWidget*> grids[] = {
        {1, w->FG_EinbauMasse}, {4, w->FG_Datenuebersicht}, {4, w->FG_ErsatzTeile}};
    for (const auto& [tab, grid] : grids) {
        const std::string name = grid->objectName().toStdString();
        w->SSTab1->setCurrentIndex(tab);
        grid->setFocus();
        grid->setCurrentCell(1, 0);
        ASSERT_TRUE(waitUntil([grid = grid] { return grid->hasFocus(); }, 3000, "the grid has the focus")) << name;
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Down")));
        EXPECT_TRUE(grid->hasFocus()) << name;
        EXPECT_EQ(grid->currentRow(), 2) << name;
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab")));
        EXPECT_NE(QApplication::focusWidget(), grid) << name;
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("shift+Tab")));
        EXPECT_EQ(QApplication::focusWidget(), grid) << name;
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("shift+Tab")));
        EXPECT_NE(QApplication::focusWidget(), grid) << name;
        EXPECT_NE(QApplication::focusWidget(), nullptr) << name;
    }
}

// The size spinner and the hydraulic speed spinner come in the Tab order right after the control
// before them on screen and step with Up and Down.
TEST_F(X11Tastatur, SpinnersAreReachedByTabAndStepWithTheArrows)
{
    w->CB_Kuehler_suchen->click();
    w->SSTab1->setCurrentIndex(0);
    w->SSTab1->tabBar()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return w->SSTab1->tabBar()->hasFocus(); }, 3000, "the tab bar has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab")));
    EXPECT_EQ(QApplication::focusWidget(), w->UpDn_Kuehlertyp);
    const QString typ = w->TB_Kuehlertyp->text();
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Up")));
    const QString groesser = w->TB_Kuehlertyp->text();
    EXPECT_NE(groesser, typ);
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Down")));
    EXPECT_EQ(w->TB_Kuehlertyp->text(), typ);
    EXPECT_EQ(QApplication::focusWidget(), w->UpDn_Kuehlertyp);

    w->OBox_HC->click();
    w->OBox_HC_Optim->setFocus();
    ASSERT_TRUE(waitUntil([&] { return w->OBox_HC_Optim->hasFocus(); }, 3000, "the speed choice has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab")));
    EXPECT_EQ(QApplication::focusWidget(), w->UpDown_HydroRPM);
    const int stufe = w->UpDown_HydroRPM->Value();
    const QString drehzahl = w->TB_FanDrehzahl->text();
    EXPECT_TRUE(keys.type(w.get(), QString::fromLatin1(stufe < w->UpDown_HydroRPM->Max() ? "Up" : "Down")));
    EXPECT_NE(w->UpDown_HydroRPM->Value(), stufe);
    EXPECT_NE(w->TB_FanDrehzahl->text(), drehzahl);
}

// Every button, check box and spinner shows its focus with a mark that stands out from the colour
// around it, on each drive's colours: the pixels along its edge change with the focus and
// contrast with the background beside the control at least 3 : 1.
TEST_F(X11Tastatur, FocusMarkStandsOutOnEveryDriveColour)
{
    w->CB_Kuehler_suchen->click();
    w->SSTab1->setCurrentIndex(0);
    const auto randFarbe = [](const QImage& bild) { return bild.pixelColor(0, bild.height() / 2); };
    for (QRadioButton* antrieb : {w->OBox_DCD, w->OBox_AC, w->OBox_HC}) {
        antrieb->click();
        std::vector<QWidget*> controls{w->CB_Kuehler_suchen, w->CB_Ergebnisdatei, w->CBox_Kuehler_autom,
            w->UpDn_Kuehlertyp, w->CB_Leistung_d_TempA};
        if (antrieb == w->OBox_HC)
            controls.push_back(w->UpDown_HydroRPM);
        for (QWidget* c : controls) {
            const std::string name = c->objectName().toStdString() + " / " + antrieb->objectName().toStdString();
            w->SSTab1->setFocus();
            ASSERT_TRUE(waitUntil([&] { return !c->hasFocus(); }, 3000, "the control lost the focus")) << name;
            const QImage ohne = c->grab().toImage();
            // The background just beside the control, from the window's own picture.
            const QPoint links = c->mapTo(w.get(), QPoint(-2, c->height() / 2));
            const QColor daneben = w->grab(QRect(links, QSize(1, 1))).toImage().pixelColor(0, 0);
            c->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(waitUntil([&] { return c->hasFocus(); }, 3000, "the control has the focus")) << name;
            const QImage mit = c->grab().toImage();
            EXPECT_NE(randFarbe(mit), randFarbe(ohne)) << name;
            EXPECT_GE(ui::contrastRatio(randFarbe(mit), daneben), 3.0)
                << name << " mark " << randFarbe(mit).name().toStdString() << " on " << daneben.name().toStdString();
        }
    }
}

// One Tab cycle through the window on every tab, on the start colours and on a drive's: every
// stop is a control (never the scrolled area around them; the charts are stops of their own) and shows a mark that differs at least 3 : 1 from what
// the same pixels show without the focus; the grids' marks sit on a cell in sight.
TEST_F(X11Tastatur, EveryTabStopShowsAClearMark)
{
    w->CB_Kuehler_suchen->click();
    const auto markKontrast = [](const QImage& ohne, const QImage& mit) {
        double best = 1;
        for (int y = 0; y < std::min(ohne.height(), mit.height()); ++y)
            for (int x = 0; x < std::min(ohne.width(), mit.width()); ++x)
                best = std::max(best, ui::contrastRatio(ohne.pixelColor(x, y), mit.pixelColor(x, y)));
        return best;
    };
    for (const int tab : {0, 1, 2, 3, 4}) {
        w->SSTab1->setCurrentIndex(tab);
        w->CBox_Medium->setFocus();
        ASSERT_TRUE(waitUntil([&] { return w->CBox_Medium->hasFocus(); }, 3000, "the first list has the focus"));
        std::vector<QWidget*> stops;
        for (int i = 0; i < 60; ++i) {
            EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab")));
            QApplication::processEvents();
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            if (f == w->CBox_Medium)
                break;
            stops.push_back(f);
        }
        EXPECT_LT(stops.size(), 60u) << "the cycle returns to the first list, tab " << tab;
        for (QWidget* f : stops) {
            const std::string name = f->objectName().toStdString() + " (" + f->metaObject()->className() + "), tab "
                + std::to_string(tab);
            EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(f) != nullptr && qobject_cast<QAbstractItemView*>(f) == nullptr,
                false) << name;
            // The control with and without the focus, as drawn.
            f->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(waitUntil([&] { return f->hasFocus(); }, 3000, "the control has the focus")) << name;
            const QImage mit = f->grab().toImage();
            w->CBox_Medium->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(waitUntil([&] { return !f->hasFocus(); }, 3000, "the control lost the focus")) << name;
            const QImage ohne = f->grab().toImage();
            EXPECT_GE(markKontrast(ohne, mit), 3.0) << name;
            if (auto* grid = qobject_cast<QTableWidget*>(f)) {
                EXPECT_TRUE(grid->currentIndex().isValid()) << name;
                EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex()))) << name;
            }
        }
    }
    // The blue the window starts in, under the search button: the mark stands out from the blue
    // around the button and from the button's own face.
    w->Set_Start_Colors();
    QWidget* knopf = w->CB_Kuehler_suchen;
    w->CBox_Medium->setFocus();
    ASSERT_TRUE(waitUntil([&] { return !knopf->hasFocus(); }, 3000, "the button lost the focus"));
    const QImage ohne = knopf->grab().toImage();
    knopf->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return knopf->hasFocus(); }, 3000, "the button has the focus"));
    const QImage mit = knopf->grab().toImage();
    const int mitte = knopf->height() / 2;
    const QPoint links = knopf->mapTo(w.get(), QPoint(-2, mitte));
    const QColor daneben = w->grab(QRect(links, QSize(1, 1))).toImage().pixelColor(0, 0);
    EXPECT_GE(ui::contrastRatio(mit.pixelColor(0, mitte), daneben), 3.0) << "outer ring on " << daneben.name().toStdString();
    const QColor gesicht = ohne.pixelColor(3 * ui::FocusMarkWidth + 2, mitte);
    double innen = 1;
    for (int x = ui::FocusMarkWidth; x < 3 * ui::FocusMarkWidth; ++x)
        innen = std::max(innen, ui::contrastRatio(mit.pixelColor(x, mitte), gesicht));
    EXPECT_GE(innen, 3.0) << "inner ring on the face " << gesicht.name().toStdString();
}

} // namespace

// A user who fills in the three inputs of an empty project with Tab between them reaches the
// heat-load field next: it is switched on as the focus leaves the last of them, not after the
// focus has passed it by.
TEST_F(X11Tastatur, TabFromTheLastInputReachesTheHeatLoadField)
{
    for (QLineEdit* feld : {w->TB_Durchfluss, w->TB_T_in, w->TB_T_Umgebung}) {
        feld->clear();
        feld->setModified(false);
    }
    w->EingabeDat_Check();
    ASSERT_FALSE(w->TB_KLeistung->isEnabled()) << "an empty project starts with the heat-load field off";
    w->TB_Durchfluss->setFocus();
    ASSERT_TRUE(waitUntil([&] { return w->TB_Durchfluss->hasFocus(); }, 3000, "the flow field has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("6 0 Tab 6 0 Tab 4 0 Tab")));
    EXPECT_TRUE(waitUntil([&] { return w->TB_KLeistung->hasFocus(); }, 3000, "the heat-load field has the focus"))
        << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("shift+Tab")));
    EXPECT_EQ(QApplication::focusWidget(), w->TB_T_Umgebung);
}

namespace {

// Tab and Shift+Tab take what was typed into a field once, before the next control is chosen: a
// message the value brings comes once, and the focus goes on to the next control that is on.
TEST_F(X11Tastatur, TabTakesATypedValueOnceAndGoesOn)
{
    struct Fall {
        const char* name;
        QLineEdit* feld;
        const char* tasten;
        bool meldung; // the value brings a message, answered with Enter
        QWidget* danach;
        std::function<bool()> genommen;
    };
    const Fall faelle[] = {
        {"ambient above inlet", w->TB_T_Umgebung, "7 0 Tab", true, w->OBox_DCD,
            [&] { return k().T_Umgebung == 70 && !w->TB_KLeistung->isEnabled(); }},
        {"ambient back below inlet, Shift+Tab", w->TB_T_Umgebung, "3 0 shift+Tab", false, w->TB_T_in,
            [&] { return k().T_Umgebung == 30 && w->TB_KLeistung->isEnabled(); }},
        {"a flow too low for any size", w->TB_Durchfluss, "0 period 1 Tab", true, w->TB_T_in,
            [&] { return k().Durchfluss == 0.1; }},
        {"the flow again", w->TB_Durchfluss, "5 0 Tab", false, w->TB_T_in, [&] { return k().Durchfluss == 50; }},
        {"the heat load itself", w->TB_KLeistung, "2 Tab", false, w->CB_Leistung_d_TempA,
            [&] { return k().KLeistung == 2000 && w->TB_Kuehlertyp->text() != QLatin1String("---"); }},
    };
    for (const Fall& f : faelle) {
        f.feld->setFocus();
        ASSERT_TRUE(waitUntil([&] { return f.feld->hasFocus(); }, 3000, "the field has the focus")) << f.name;
        qtBoxen.gezeigt.clear();
        if (f.meldung)
            keys.intoNextDialog(QStringLiteral("Return"));
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("ctrl+a ") + QLatin1String(f.tasten)));
        if (f.meldung) {
            EXPECT_TRUE(waitUntil([&] { return keys.dialogAnswered(); }, 20000, "the message was shown and answered"))
                << f.name;
        }
        X11Keys::settle();
        EXPECT_EQ(qtBoxen.gezeigt.size(), f.meldung ? 1 : 0) << f.name << ": " << qtBoxen.gezeigt.join(" | ").toStdString();
        EXPECT_TRUE(f.genommen()) << f.name;
        EXPECT_EQ(QApplication::focusWidget(), f.danach)
            << f.name << ": focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    }
}

// A typed field left by a click takes its value as Tab does; a field passed by Tab without a
// change starts no search.
TEST_F(X11Tastatur, AFieldLeftByAClickTakesItsValueAndAnUntouchedOneNoSearch)
{
    const QString vorher = w->TB_T_out->text();
    w->TB_Durchfluss->setFocus();
    ASSERT_TRUE(waitUntil([&] { return w->TB_Durchfluss->hasFocus(); }, 3000, "the flow field has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("ctrl+a 7 0")));
    const QPoint mitte = w->TB_T_in->mapTo(w.get(), w->TB_T_in->rect().center());
    EXPECT_TRUE(xdotoolAnFenster(w.get(), {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(w->winId()),
        QString::number(mitte.x()), QString::number(mitte.y()), QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(waitUntil([&] { return w->TB_T_in->hasFocus(); }, 5000, "the click moved the focus"));
    EXPECT_EQ(k().Durchfluss, 70);
    EXPECT_NE(w->TB_T_out->text(), vorher) << "the search ran with the new flow";

    // A search rewrites the result; a mark in its place shows whether one ran.
    w->TB_T_out->setText(QStringLiteral("unchanged"));
    w->TB_Durchfluss->setFocus();
    ASSERT_TRUE(waitUntil([&] { return w->TB_Durchfluss->hasFocus(); }, 3000, "the flow field has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab Tab Tab shift+Tab")));
    EXPECT_EQ(QApplication::focusWidget(), w->TB_T_Umgebung);
    EXPECT_EQ(w->TB_T_out->text(), QStringLiteral("unchanged"));
    EXPECT_TRUE(qtBoxen.gezeigt.isEmpty()) << qtBoxen.gezeigt.join(" | ").toStdString();
}

} // namespace
