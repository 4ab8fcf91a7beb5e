// The keyboard through every window of the program, with real keys on an X server (xdotool):
// after a load, a dialog or a file dialog the main window is active again with the focus where
// it was; every Tab stop of every window wears the clear mark; Enter presses a focused button;
// F10 and Alt reach the menu bar and every menu title has its access key; the chart is a Tab
// stop whose popup menu opens from the keyboard. ctest runs these in the kelto_ui_x11_keys entry.
#include "common/widgets/qtmessageboxes.h"
#include "program/ui/info_hilfsfenster.h"
#include "program/ui/leistgvorg1_frm.h"
#include "program/ui/leistgvorg2_frm.h"
#include "program/ui/projekt_dialoge.h"
#include "windowfixture.h"
#include "x11keys.h"

#include "chart/control/widget.h"
#include "program/ui/widgets/readablecolours.h"
#include "program/ui/widgets/updown.h"
#include "program/ui/widgets/windowfocus.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Project dialogs that answer from the script or, once switched, are the desktop's real ones.
struct UmschaltbareDialoge : ui::ProjektDialoge {
    ui::ProjektDialoge* ziel = nullptr;
    QString speichernUnter(const QString& t, const QString& o, const QString& v) override
    {
        return ziel->speichernUnter(t, o, v);
    }
    QString oeffnen(const QString& t, const QString& o) override { return ziel->oeffnen(t, o); }
    QString eingabe(const QString& t, const QString& f) override { return ziel->eingabe(t, f); }
};

// The strongest contrast between the same pixel of two pictures of a control.
double markKontrast(const QImage& ohne, const QImage& mit)
{
    double best = 1;
    for (int y = 0; y < std::min(ohne.height(), mit.height()); ++y)
        for (int x = 0; x < std::min(ohne.width(), mit.width()); ++x)
            best = std::max(best, ui::contrastRatio(ohne.pixelColor(x, y), mit.pixelColor(x, y)));
    return best;
}

// The Tab stops of a window, in the order Tab reaches them.
std::vector<QWidget*> tabStops(QWidget* fenster)
{
    std::vector<QWidget*> stops;
    QWidget* w = fenster;
    for (int i = 0; i < 2000; ++i) {
        w = w->nextInFocusChain();
        if (w == fenster)
            break;
        // A widget whose focus goes to a proxy (a tab widget's tab bar) is no stop of its own.
        if (w->window() == fenster && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && w->focusProxy() == nullptr)
            stops.push_back(w);
    }
    return stops;
}

// Every Tab stop of the shown window whose look with the focus differs less than 3 : 1 from its
// look without, as "name (class) ratio".
QStringList schwacheMarken(QWidget* fenster)
{
    QStringList schwach;
    fenster->raise();
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster))
        return {QStringLiteral("the window did not become active")};
    const std::vector<QWidget*> stops = tabStops(fenster);
    if (stops.size() < 2)
        return {QStringLiteral("fewer than two Tab stops")};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        QWidget* f = stops[i];
        QWidget* anderer = stops[(i + 1) % stops.size()];
        const QString name = QStringLiteral("%1 (%2)").arg(f->objectName(), f->metaObject()->className());
        if (!f->isEnabled() || !f->isVisible())
            continue; // the window turned it off meanwhile (a choice of the control before it)
        anderer->setFocus(Qt::TabFocusReason);
        if (!waitUntil([&] { return !f->hasFocus(); }, 3000, "the control lost the focus")) {
            schwach << name + QStringLiteral(" keeps the focus");
            continue;
        }
        QTest::qWait(30);
        const QImage ohne = f->grab().toImage();
        f->setFocus(Qt::TabFocusReason);
        if (!waitUntil([&] { return f->hasFocus(); }, 3000, "the control has the focus")) {
            schwach << name + QStringLiteral(" takes no focus");
            continue;
        }
        QTest::qWait(30);
        const QImage mit = f->grab().toImage();
        const double k = markKontrast(ohne, mit);
        if (k < 3.0)
            schwach << QStringLiteral("%1 %2").arg(name).arg(k, 0, 'f', 2);
    }
    return schwach;
}

struct X11Fokus : WindowFixture {
    X11Keys keys;
    common::QtMessageBoxes qtBoxen;
    UmschaltbareDialoge dialoge;
    std::unique_ptr<ui::QtProjektDialoge> echteDialoge;
    std::unique_ptr<ui::Hilfsfenster> hilfe;
    // The load goes through Qt's own file dialog, whose keys and focus these tests drive; under a
    // desktop's platform theme the native one is a window of GTK's, which draws its own focus.
    const bool eigeneDialogeVorher = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);

    void SetUp() override
    {
        if (!keys.available())
            GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        fensterBoxen = &qtBoxen;
        dialoge.ziel = &projektDialoge;
        dienste.projektDialoge = &dialoge;
        dienste.showModal = [this](const QString& befehl) { EXPECT_TRUE(hilfe->zeigen(befehl)) << befehl.toStdString(); };
        open();
        echteDialoge = std::make_unique<ui::QtProjektDialoge>(w.get());
        hilfe = std::make_unique<ui::Hilfsfenster>(*w, *zustand, qtBoxen, nullptr);
        qtBoxen.setParentWindow(w.get());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        referencePoint();
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, eigeneDialogeVorher);
    }

    // How often `knopf` is pressed by the xdotool commands `tasten` sent with it focused, counted
    // until `warten` ms after they were sent.
    int druecke(QAbstractButton* knopf, const QString& tasten, int warten = 600)
    {
        QSignalSpy gedrueckt(knopf, &QAbstractButton::clicked);
        knopf->setFocus();
        if (!waitUntil([&] { return knopf->hasFocus(); }, 5000, "the button has the focus"))
            return -1;
        EXPECT_TRUE(xdotoolAnFenster(knopf->window(), tasten.split(QLatin1Char(' '))));
        QTest::qWait(warten);
        return static_cast<int>(gedrueckt.size());
    }

    // The main window active with the focus on `feld`.
    ::testing::AssertionResult fokusZurueck(QWidget* feld, const char* nach)
    {
        if (!waitUntil([&] { return QApplication::activeWindow() == w.get() && feld->hasFocus(); }, 10000, nach))
            return ::testing::AssertionFailure()
                << nach << ": active window " << (QApplication::activeWindow() ? "other" : "none") << ", focus on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        return ::testing::AssertionSuccess();
    }
};

// Ctrl+L, "No" at the save question, a name typed into the file dialog and Enter: the project
// is loaded and the main window is active with the focus on the field that had it, where Tab
// goes on. Options, the about box and a heat-load dialog give it back the same way.
TEST_F(X11Fokus, TheFocusComesBackAfterALoadAndEveryDialog)
{
    // A project to load, saved while the dialogs still answer from the script.
    const QString datei = start.System.Projekt_Pfad + QStringLiteral("Pumpe.tpj");
    projektDialoge.answers = {QStringLiteral("Pumpe"), datei};
    ASSERT_TRUE(w->Projekt_SaveAs());
    type(w->TB_Durchfluss, QStringLiteral("55")); // unsaved: the load asks first
    dialoge.ziel = echteDialoge.get();

    w->TB_T_Umgebung->setFocus();
    ASSERT_TRUE(fokusZurueck(w->TB_T_Umgebung, "before the load"));
    keys.intoNextDialog(QStringLiteral("alt+n"));
    bool dateiDialog = false;
    QTimer dateiWache;
    QObject::connect(&dateiWache, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || dateiDialog || !d->windowHandle() || !d->windowHandle()->isExposed())
            return;
        dateiDialog = true;
        keys.watch.stop();
        // "type" takes every word after it as text: the Enter goes in a second call.
        const QString id = QString::number(d->winId());
        QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"),
            QStringLiteral("\"$0\" windowfocus --sync %1 type --delay 20 \"$1\" && sleep 0.3 && "
                           "\"$0\" windowfocus --sync %1 key Return").arg(id),
            keys.xdotool, datei});
    });
    dateiWache.start(100);
    ASSERT_TRUE(keys.type(w.get(), QStringLiteral("ctrl+l")));
    ASSERT_TRUE(waitUntil([&] { return dateiDialog && QApplication::activeModalWidget() == nullptr; }, 30000,
        "the file dialog was shown and closed"));
    dateiWache.stop();
    EXPECT_EQ(w->windowTitle().contains(QStringLiteral("Pumpe")), true) << w->windowTitle().toStdString();
    EXPECT_EQ(zustand->KuehlerDaten.Durchfluss, 50.0) << "the saved flow is back";
    EXPECT_TRUE(fokusZurueck(w->TB_T_Umgebung, "after the load"));
    QWidget* vorher = QApplication::focusWidget();
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab")));
    EXPECT_NE(QApplication::focusWidget(), vorher) << "Tab moves on after the load";

    // A dialog closed with Escape gives the focus back to the control that opened it.
    w->CB_Leistung_T_out->setFocus();
    ASSERT_TRUE(fokusZurueck(w->CB_Leistung_T_out, "before the heat-load dialog"));
    keys.intoNextDialog(QStringLiteral("Escape"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("space")));
    EXPECT_TRUE(waitUntil([&] { return keys.dialogAnswered(); }, 20000, "the heat-load dialog was shown and closed"));
    EXPECT_TRUE(fokusZurueck(w->CB_Leistung_T_out, "after the heat-load dialog"));

    w->TB_T_in->setFocus();
    ASSERT_TRUE(fokusZurueck(w->TB_T_in, "before Options"));
    keys.intoNextDialog(QStringLiteral("Escape"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("ctrl+o")));
    EXPECT_TRUE(waitUntil([&] { return keys.dialogAnswered(); }, 20000, "Options was shown and closed"));
    EXPECT_TRUE(fokusZurueck(w->TB_T_in, "after Options"));
}

// A window left without a focus control (its control was taken away while a box stood over it)
// gets the focus on its first input field when the box closes.
TEST_F(X11Fokus, AWindowLeftWithoutAFocusControlGetsItOnItsFirstField)
{
    w->CB_Leistung_d_TempA->setFocus();
    ASSERT_TRUE(fokusZurueck(w->CB_Leistung_d_TempA, "before the question"));
    keys.intoNextDialog(QStringLiteral("Escape"));
    QTimer::singleShot(0, [&] {
        w->CB_Leistung_d_TempA->clearFocus();
        w->CB_Leistung_d_TempA->setEnabled(false);
        qtBoxen.show(QStringLiteral("?"), common::mb::YesNo, QStringLiteral("t"));
    });
    EXPECT_TRUE(waitUntil([&] { return keys.dialogAnswered() && QApplication::activeModalWidget() == nullptr; },
        20000, "the question was shown and answered"));
    QWidget* erstes = ui::focusReturnTarget(w.get(), nullptr);
    ASSERT_NE(erstes, nullptr);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(erstes) != nullptr || qobject_cast<QComboBox*>(erstes) != nullptr)
        << erstes->metaObject()->className();
    EXPECT_TRUE(fokusZurueck(erstes, "after the question"));
    w->CB_Leistung_d_TempA->setEnabled(true);
}

// Every Tab stop of every window wears the clear mark: Options (its fields, its "..." buttons, its
// page tabs), both heat-load dialogs, the name prompt, a question box and the file dialog.
TEST_F(X11Fokus, EveryTabStopOfEveryWindowShowsAClearMark)
{
    hilfe->modalAusfuehren = [&](QDialog& d) {
        d.show();
        EXPECT_EQ(schwacheMarken(&d), QStringList{}) << d.objectName().toStdString();
        if (auto* seiten = d.findChild<QTabWidget*>()) {
            for (int i = 1; i < seiten->count(); ++i) {
                seiten->setCurrentIndex(i);
                EXPECT_EQ(schwacheMarken(&d), QStringList{}) << d.objectName().toStdString() << " page " << i;
            }
        }
        d.hide();
    };
    for (const char* befehl : {"Optionen", "LeistgVorg1_frm", "LeistgVorg2_frm"}) {
        SCOPED_TRACE(befehl);
        EXPECT_TRUE(hilfe->zeigen(QString::fromLatin1(befehl)));
    }
    const auto name = ui::QtProjektDialoge::eingabeDialog(w.get(), QStringLiteral("Name"), QStringLiteral("Name?"));
    name->show();
    EXPECT_EQ(schwacheMarken(name.get()), QStringList{}) << "name prompt";
    name->hide();
    const auto frage = common::QtMessageBoxes::buildBox(QStringLiteral("?"), common::mb::YesNoCancel,
        QStringLiteral("t"), w.get());
    frage->show();
    EXPECT_EQ(schwacheMarken(frage.get()), QStringList{}) << "question box";
    frage->hide();
    QTemporaryDir ordner;
    QFile(ordner.filePath(QStringLiteral("a.tpj"))).open(QIODevice::WriteOnly);
    QFileDialog datei(w.get(), QStringLiteral("t"), ordner.path(), QStringLiteral("*.tpj"));
    datei.setOption(QFileDialog::DontUseNativeDialog);
    datei.show();
    EXPECT_EQ(schwacheMarken(&datei), QStringList{}) << "file dialog";
    datei.hide();
}

// Enter presses the focused button of the main window once, as Space does, under any platform theme:
// the keypad's Enter with NumLock on too, and Enter held down until the keyboard repeats it.
TEST_F(X11Fokus, EnterPressesTheFocusedButton)
{
    for (QPushButton* knopf : {w->CB_Kuehler_suchen, w->CB_Ergebnisdatei}) {
        // Only the press is watched: the report stays unwritten.
        QObject::disconnect(knopf, &QPushButton::clicked, nullptr, nullptr);
        for (const char* tasten : {"key Return", "key KP_Enter", "key Num_Lock KP_Enter Num_Lock",
                 "keydown Return sleep 1.5 keyup Return"}) {
            EXPECT_EQ(druecke(knopf, QString::fromLatin1(tasten)), 1)
                << knopf->objectName().toStdString() << " " << tasten;
        }
    }
}

// Enter held on a button that opens a box leaves the box to the user: the keyboard's repeats of
// that Enter do not answer it.
TEST_F(X11Fokus, EnterHeldOnAButtonDoesNotAnswerTheBoxItOpens)
{
    QPushButton* knopf = w->CB_Ergebnisdatei;
    QObject::disconnect(knopf, &QPushButton::clicked, nullptr, nullptr);
    int boxen = 0;
    bool offen = false;
    QObject::connect(knopf, &QPushButton::clicked, [&] {
        ++boxen;
        const auto box = common::QtMessageBoxes::buildBox(QStringLiteral("?"), common::mb::YesNo,
            QStringLiteral("t"), w.get());
        // Still open once the key is let go; answered by the repeats, it is gone and this never runs.
        QTimer::singleShot(3000, box.get(), [&, b = box.get()] {
            offen = b->isVisible();
            b->reject();
        });
        box->exec();
    });
    EXPECT_EQ(druecke(knopf, QStringLiteral("keydown Return sleep 1.5 keyup Return"), 3500), 1);
    EXPECT_EQ(boxen, 1);
    EXPECT_TRUE(offen) << "the repeats of the Enter that opened the box answered it";
}

// Enter presses the focused button of every window once under any platform theme: Options' buttons
// (none of them the window's default), Qt's file dialog's tool buttons, a box's buttons.
TEST_F(X11Fokus, EnterPressesTheFocusedButtonOfEveryDialog)
{
    const auto alleKnoepfe = [&](QDialog& d, const char* was) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d)) << was;
        int geprueft = 0;
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus)
                || (qobject_cast<QPushButton*>(b) == nullptr && qobject_cast<QToolButton*>(b) == nullptr))
                continue;
            // Only the press is watched: no chooser opens, the window stays.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            EXPECT_EQ(druecke(b, QStringLiteral("key Return")), 1) << was << " " << b->objectName().toStdString()
                                                                   << " " << b->text().toStdString();
            ++geprueft;
        }
        EXPECT_GE(geprueft, 2) << was;
        d.hide();
    };
    hilfe->modalAusfuehren = [&](QDialog& d) { alleKnoepfe(d, "Options"); };
    EXPECT_TRUE(hilfe->zeigen(QStringLiteral("Optionen")));
    QTemporaryDir ordner;
    QFileDialog datei(w.get(), QStringLiteral("t"), ordner.path(), QStringLiteral("*.tpj"));
    datei.setOption(QFileDialog::DontUseNativeDialog);
    alleKnoepfe(datei, "file dialog");
    const auto frage = common::QtMessageBoxes::buildBox(QStringLiteral("?"), common::mb::YesNoCancel,
        QStringLiteral("t"), w.get());
    alleKnoepfe(*frage, "question box");
}

// A search started from the keyboard leaves the focus where it was: Enter on the search button,
// a size step on the spinner, a language and a unit switch with the spinner focused. The search
// turns its own controls off while it runs; the focused one handing on its focus would leave the
// keyboard and a screen reader on another control.
TEST_F(X11Fokus, ASearchLeavesTheFocusOnItsControl)
{
    ASSERT_NE(w->TB_Kuehlertyp->text(), QStringLiteral("---"));
    w->CB_Kuehler_suchen->setFocus();
    ASSERT_TRUE(fokusZurueck(w->CB_Kuehler_suchen, "the search button has the focus"));
    const QString vorher = w->TB_Kuehlertyp->text();
    w->TB_Kuehlertyp->setText(QStringLiteral("---"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Return")));
    EXPECT_TRUE(waitUntil([&] { return w->TB_Kuehlertyp->text() == vorher; }, 5000, "Enter ran the search"));
    EXPECT_TRUE(fokusZurueck(w->CB_Kuehler_suchen, "after Enter on the search button"));

    w->UpDn_Kuehlertyp->setFocus();
    ASSERT_TRUE(fokusZurueck(w->UpDn_Kuehlertyp, "the size spinner has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Up")));
    EXPECT_TRUE(waitUntil([&] { return w->TB_Kuehlertyp->text() != vorher; }, 5000, "Up stepped the size"));
    EXPECT_TRUE(fokusZurueck(w->UpDn_Kuehlertyp, "after a size step"));
    w->Sprache_setzen(0);
    EXPECT_TRUE(fokusZurueck(w->UpDn_Kuehlertyp, "after a language switch"));
    w->Sprache_setzen(1);
    int fahrenheit = 1;
    w->Temp_EH_setzen(fahrenheit);
    EXPECT_TRUE(fokusZurueck(w->UpDn_Kuehlertyp, "after a unit switch"));
}

// F10 opens the first menu; Alt alone puts the keyboard on the bar; Alt and each title's access
// key open that menu.
TEST_F(X11Fokus, F10AltAndTheAccessKeysOpenTheMenus)
{
    QMenu* projekt = w->menuItem("Menu-Datei")->menu();
    w->TB_T_in->setFocus();
    ASSERT_TRUE(fokusZurueck(w->TB_T_in, "a field has the focus"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("F10")));
    EXPECT_TRUE(waitUntil([&] { return projekt->isVisible(); }, 3000, "F10 opened the Project menu"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Escape Escape")));
    EXPECT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == nullptr; }, 3000, "the menu closed"));

    ASSERT_TRUE(fokusZurueck(w->TB_T_in, "back in the field"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("alt Down")));
    EXPECT_TRUE(waitUntil([&] { return projekt->isVisible(); }, 3000, "Alt, Down opened the Project menu"));
    EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Escape Escape")));

    for (QAction* titel : w->menuBar()->actions()) {
        if (!titel->isVisible() || titel->menu() == nullptr)
            continue;
        const QKeySequence taste = QKeySequence::mnemonic(titel->text());
        ASSERT_FALSE(taste.isEmpty()) << titel->text().toStdString();
        const QString buchstabe = QString(QChar(taste[0].key())).toLower();
        if (!buchstabe.at(0).isLetter())
            continue; // "?" lies on another level of each keyboard
        ASSERT_TRUE(fokusZurueck(w->TB_T_in, "back in the field"));
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("alt+") + buchstabe));
        EXPECT_TRUE(waitUntil([&] { return titel->menu()->isVisible(); }, 3000, "the access key opened the menu"))
            << titel->text().toStdString();
        EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Escape Escape")));
        EXPECT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == nullptr; }, 3000, "the menu closed"));
    }
}

// The charts are Tab stops of their tabs; the Menu key and Shift+F10 open their popup menu with
// an item chosen, and Escape leaves the focus on the chart.
TEST_F(X11Fokus, TheChartIsATabStopAndItsMenuOpensFromTheKeyboard)
{
    for (const auto& [tab, chart] : {std::pair{2, w->pChart}, std::pair{3, w->LChart}}) {
        const std::string name = chart->objectName().toStdString();
        w->SSTab1->setCurrentIndex(tab);
        w->SSTab1->tabBar()->setFocus();
        ASSERT_TRUE(waitUntil([&] { return w->SSTab1->tabBar()->hasFocus(); }, 3000, "the tab bar has the focus"));
        bool erreicht = false;
        for (int i = 0; i < 5 && !erreicht; ++i) {
            EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Tab")));
            erreicht = chart->hasFocus();
        }
        ASSERT_TRUE(erreicht) << name << " is reached by Tab from its tab";
        for (const char* taste : {"Menu", "shift+F10"}) {
            EXPECT_TRUE(keys.type(w.get(), QString::fromLatin1(taste)));
            EXPECT_TRUE(waitUntil([&] { return chart->menu()->isVisible(); }, 3000, "the chart's menu opened"))
                << name << " " << taste;
            EXPECT_NE(chart->menu()->activeAction(), nullptr) << name << " " << taste;
            EXPECT_TRUE(keys.type(w.get(), QStringLiteral("Escape")));
            EXPECT_TRUE(waitUntil([&] { return !chart->menu()->isVisible() && chart->hasFocus(); }, 3000,
                "the menu closed, the chart keeps the focus")) << name << " " << taste;
        }
    }
}

} // namespace
