// The window on a German desktop, driven by real key events of an X server (ctest runs this under
// a virtual one): numbers are read as typed, the heat-load dialogs hand over what they show, the
// current project is not reloaded over edits without a question, and a hydraulic speed at which
// no size runs is never offered.
#include "windowfixture.h"
#include "program/windowrules/durchflussgrenze.h"

#include "program/rating/units.h"
#include "program/texts/sprachtext.h"
#include "program/ui/info_hilfsfenster.h"
#include "program/ui/leistgvorg1_frm.h"
#include "program/ui/leistgvorg2_frm.h"
#include "program/ui/numericfieldvalidator.h"
#include "program/ui/widgets/updown.h"
#include "xtasten.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct DeutscherDesktopX11 : WindowFixture {
    DeutscherDesktopX11() { desktop = QLocale(QLocale::German, QLocale::Germany); }

    // A fresh start with the hydraulic drive chosen.
    void hydraulik()
    {
        open(0);
        QTest::mouseClick(w->OBox_HC, Qt::LeftButton);
        ASSERT_TRUE(w->OBox_HC->isChecked());
        ASSERT_TRUE(w->OBox_HC_Optim->isChecked());
        ASSERT_EQ(w->TB_FanDrehzahl->text(), "1000");
    }

    // Empties the field, types `text` with real keys and, when `enter`, confirms it with Enter; done
    // when the field shows `steht` (the text typed unless given) and, after Enter, the focus has
    // moved on (the heat-load field keeps it).
    ::testing::AssertionResult tippen(QLineEdit* field, const QString& text, bool enter = true, QString steht = {})
    {
        if (steht.isNull())
            steht = text;
        QStringList keys{"key", "ctrl+a", "BackSpace"};
        for (const QChar c : text)
            keys << (c == '.' ? QStringLiteral("period") : c == ',' ? QStringLiteral("comma")
                     : c == '-' ? QStringLiteral("minus") : QString(c));
        if (enter)
            keys << "Return";
        return xTasten(field, keys,
            [&] { return field->text() == steht && (!enter || field == w->TB_KLeistung || !field->hasFocus()); },
            "typed: " + text.toStdString());
    }

};

} // namespace

// "2.5" is 2.5, in every numeric field, whatever the program's language; "12.5" pasted is refused
// with a hint, never run together into 125.
TEST_F(DeutscherDesktopX11, DecimalPointIsTheSeparatorInEveryField)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    for (int sprache : {0, 1}) {
        SCOPED_TRACE(sprache == 0 ? "German" : "English");
        w.reset();
        open(sprache);
        ASSERT_EQ(zustand->Texte.DezimalTrenner, ",");
        referencePoint();
        ASSERT_NE(w->TB_Kuehlertyp->text(), "---");

        struct Fall {
            QLineEdit* field;
            const char* getippt;
            const char* steht;
            std::function<double()> wert;
            double erwartet;
        };
        const Fall faelle[] = {
            {w->TB_Durchfluss, "50.5", "50,5", [&] { return k().Durchfluss; }, 50.5},
            {w->TB_T_in, "60.5", "60,5", [&] { return k().T_in; }, 60.5},
            {w->TB_T_Umgebung, "-5.5", "-5,5", [&] { return k().T_Umgebung; }, -5.5},
            {w->TB_KLeistung, "2.5", "2,5", [&] { return k().KLeistung; }, 2500},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.getippt);
            ASSERT_TRUE(tippen(f.field, QString::fromLatin1(f.getippt), true, QString::fromLatin1(f.steht)));
            EXPECT_EQ(f.field->text(), QString::fromLatin1(f.steht));
            EXPECT_DOUBLE_EQ(f.wert(), f.erwartet);
        }
        // The search ran for 2.5 kW: the size typing "2,5" gives, not the one of 25 kW.
        const QString fuer2komma5 = w->TB_Kuehlertyp->text();
        ASSERT_TRUE(tippen(w->TB_KLeistung, QStringLiteral("25"), true, QStringLiteral("25,0")));
        const QString fuer25 = w->TB_Kuehlertyp->text();
        EXPECT_NE(fuer25, fuer2komma5);
        ASSERT_TRUE(tippen(w->TB_KLeistung, QStringLiteral("2,5")));
        EXPECT_EQ(w->TB_Kuehlertyp->text(), fuer2komma5);

        // A second "." in a field that has its separator: refused, with a hint.
        ASSERT_TRUE(tippen(w->TB_Durchfluss, QStringLiteral("50.5."), false, QStringLiteral("50,5")));
        const ui::NumericFieldValidator* rule = ui::NumericFieldValidator::of(w->TB_Durchfluss);
        ASSERT_NE(rule, nullptr);
        const QString hinweis = ui::verweigerungsHinweis(zustand->Texte, sprache, QStringLiteral(","), false);
        EXPECT_TRUE(hinweis.contains(texts::textInSprache(zustand->Texte.Text_693, sprache)));
        EXPECT_EQ(rule->letzterHinweis(), hinweis);

        // The ambient field takes negative values: its hint names the minus as well.
        const QString umgebungVorher = w->TB_T_Umgebung->text();
        ASSERT_TRUE(tippen(w->TB_T_Umgebung, QStringLiteral("2-"), false, QStringLiteral("2")));
        const ui::NumericFieldValidator* umgebung = ui::NumericFieldValidator::of(w->TB_T_Umgebung);
        ASSERT_NE(umgebung, nullptr);
        EXPECT_EQ(umgebung->letzterHinweis(), ui::verweigerungsHinweis(zustand->Texte, sprache, QStringLiteral(","), true));
        EXPECT_NE(umgebung->letzterHinweis(), hinweis);
        ASSERT_TRUE(tippen(w->TB_T_Umgebung, umgebungVorher));

        // Pasted with Ctrl+V: what is no number of the desktop's locale is refused as a whole.
        for (const char* eingefuegt : {"12.5", "1 234,5"}) {
            SCOPED_TRACE(eingefuegt);
            ASSERT_TRUE(tippen(w->TB_Durchfluss, QStringLiteral("7"), false));
            QApplication::clipboard()->setText(QString::fromLatin1(eingefuegt));
            ASSERT_TRUE(xTasten(w->TB_Durchfluss, {"key", "End", "ctrl+v"},
                [&] { return rule->letzterHinweis() == hinweis; }, "the paste refused with a hint"));
            EXPECT_EQ(w->TB_Durchfluss->text(), "7");
        }
        ASSERT_TRUE(tippen(w->TB_Durchfluss, QStringLiteral("50")));
    }
}

// Whatever the heat-load dialogs' inputs show is what their result shows and hands over; without a
// number there is no result and nothing is handed over.
TEST_F(DeutscherDesktopX11, HeatLoadDialogsHandOverWhatTheirInputsShow)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    dienste.showModal = [this](const QString& c) { w->runCommand(c); };
    open(0);
    w->hilfsfenster().modalAusfuehren = [](QDialog& d) { d.show(); };
    referencePoint();
    const double lastBefore = k().KLeistung;

    // Tank test: 100 l, 10 K, then "2.5" min.
    QTest::mouseClick(w->CB_Leistung_d_TempA, Qt::LeftButton);
    ui::LeistgVorg1_frm& tank = w->hilfsfenster().tankDialog();
    ASSERT_TRUE(tank.isVisible());
    ASSERT_TRUE(tippen(tank.TB_Tankvolumen, QStringLiteral("100")));
    ASSERT_TRUE(tippen(tank.TB_d_T, QStringLiteral("10")));
    ASSERT_TRUE(tippen(tank.TB_d_Zeit, QStringLiteral("2"), false));
    const double fuer2 = tank.gespeicherteLeistung().value_or(-1);
    ASSERT_GT(fuer2, 0);
    ASSERT_TRUE(tippen(tank.TB_d_Zeit, QStringLiteral("2.5"), false, QStringLiteral("2,5")));
    ASSERT_TRUE(tank.gespeicherteLeistung());
    EXPECT_NEAR(*tank.gespeicherteLeistung(), fuer2 * 2 / 2.5, 1e-9 * fuer2); // the load goes with 1/time
    EXPECT_EQ(tank.TB_VLeistg->text(), rating::Leistung_EH_anzeigen(k(), *tank.gespeicherteLeistung(), zustand->locale));

    // Inputs without a number: no result, and the take-over hands over nothing.
    for (const char* keineZahl : {"", ","}) {
        SCOPED_TRACE(keineZahl);
        ASSERT_TRUE(tippen(tank.TB_d_Zeit, QString::fromLatin1(keineZahl), false));
        EXPECT_TRUE(tank.TB_VLeistg->text().isEmpty());
        EXPECT_FALSE(tank.CB_zurueck->isEnabled());
        QTest::mouseClick(tank.CB_zurueck, Qt::LeftButton);
        EXPECT_TRUE(tank.isVisible());
        EXPECT_EQ(k().KLeistung, lastBefore);
    }

    // "2.5" again, Enter on to the button and Enter there: the load shown is the load taken over.
    ASSERT_TRUE(tippen(tank.TB_d_Zeit, QStringLiteral("2.5"), true, QStringLiteral("2,5")));
    ASSERT_TRUE(tank.CB_zurueck->hasFocus());
    const QString gezeigt = tank.TB_VLeistg->text();
    const double wert = tank.gespeicherteLeistung().value_or(-1);
    ASSERT_TRUE(xTasten(tank.CB_zurueck, {"key", "Return"}, [&] { return !tank.isVisible(); }, "taken over"));
    EXPECT_EQ(k().KLeistung, wert);
    EXPECT_EQ(w->TB_KLeistung->text(), gezeigt);
    EXPECT_NE(w->TB_Kuehlertyp->text(), "---");

    // Outlet temperature "55.5": the result of 55.5, the same as typed "55,5".
    QTest::mouseClick(w->CB_Leistung_T_out, Qt::LeftButton);
    ui::LeistgVorg2_frm& austritt = w->hilfsfenster().austrittDialog();
    ASSERT_TRUE(austritt.isVisible());
    ASSERT_TRUE(tippen(austritt.TB_T_out, QStringLiteral("55,5"), false));
    const double fuer55komma5 = austritt.gespeicherteLeistung().value_or(-1);
    ASSERT_TRUE(tippen(austritt.TB_T_out, QStringLiteral("55"), false));
    const double fuer55 = austritt.gespeicherteLeistung().value_or(-1);
    ASSERT_TRUE(tippen(austritt.TB_T_out, QStringLiteral("55.5"), false, QStringLiteral("55,5")));
    EXPECT_EQ(austritt.gespeicherteLeistung().value_or(-1), fuer55komma5);
    EXPECT_NE(fuer55komma5, fuer55);
    ASSERT_TRUE(tippen(austritt.TB_T_out, QStringLiteral("-"), false));
    EXPECT_TRUE(austritt.TB_VLeistg->text().isEmpty());
    EXPECT_FALSE(austritt.CB_zurueck->isEnabled());
    const double vorher = k().KLeistung;
    QTest::mouseClick(austritt.CB_zurueck, Qt::LeftButton);
    EXPECT_EQ(k().KLeistung, vorher);
    austritt.reject();
}

// Choosing the current project from the recent list over edits asks first (Escape keeps the
// edits); with nothing changed it reloads at once.
TEST_F(DeutscherDesktopX11, CurrentProjectFromTheRecentListAsksOverEdits)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    open(0);
    referencePoint();
    projektDialoge.answers = {"Pump2", start.System.Projekt_Pfad + "Pump2.tpj"};
    ASSERT_TRUE(w->Projekt_SaveAs());
    QAction* eins = w->menuItem(QStringLiteral("Projekt1"));
    ASSERT_NE(eins, nullptr);
    ASSERT_TRUE(eins->text().contains("Pump2.tpj"));

    // Nothing changed: reloaded without a question.
    boxes.clear();
    eins->trigger();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w->TB_T_Umgebung->text(), "30,0");

    struct Fall {
        const char* was;
        bool enter; // confirmed in the field, or only typed when the menu is chosen
    };
    for (const Fall& f : {Fall{"ambient changed", true}, Fall{"ambient typed, not confirmed", false}}) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(tippen(w->TB_T_Umgebung, QStringLiteral("35"), f.enter));
        // Escape backs out: the edit stays.
        boxes.clear();
        boxes.answers = {common::mb::Cancel};
        eins->trigger();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, zustand->Texte.Text_100[0]);
        EXPECT_EQ(w->TB_T_Umgebung->text(), "35");
        EXPECT_EQ(k().T_Umgebung, 35);
        // No: the file as saved.
        boxes.clear();
        boxes.answers = {common::mb::No};
        eins->trigger();
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(w->TB_T_Umgebung->text(), "30,0");
        EXPECT_EQ(k().T_Umgebung, 30);
    }
}

// Hydraulic drive at a fresh start: the speed spinner stops at the highest speed some size runs
// at, so "Get cooler data" finds a size.
TEST_F(DeutscherDesktopX11, HydraulicSpeedsOfferedAreThoseOfTheSizes)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    hydraulik();
    QStringList hoch{"key"};
    for (int i = 0; i < 7; ++i)
        hoch << "Up";
    ASSERT_TRUE(xTasten(w->UpDown_HydroRPM, hoch, [&] { return w->UpDown_HydroRPM->Value() == 6; },
        "the spinner at its highest speed"));
    EXPECT_EQ(zustand->KDaten_HC_Tab.Hydro_Drehzahl, 6); // 3500 1/min
    EXPECT_NE(w->TB_FanDrehzahl->text(), "4500");
    referencePoint();
    QTest::mouseClick(w->CB_Kuehler_suchen, Qt::LeftButton);
    EXPECT_NE(w->TB_Kuehlertyp->text(), "---");
    EXPECT_TRUE(boxes.shown.empty());

}

// No size rejects the heat at the flow given: the message names the flow at which one does, in
// the window's language, and at that flow there is a result.
TEST_F(DeutscherDesktopX11, NoResultNamesTheFlowThatHelps)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    // 1500 1/min, ISO VG46, 20/10 degC, 0.3 kW at 1 l/min.
    hydraulik();
    ASSERT_TRUE(xTasten(w->UpDown_HydroRPM, {"key", "Up"}, [&] { return zustand->KDaten_HC_Tab.Hydro_Drehzahl == 2; },
        "the spinner at 1500 1/min"));
    pick(w->CBox_Medium_Typ, 1);
    ASSERT_TRUE(tippen(w->TB_T_in, QStringLiteral("20")));
    ASSERT_TRUE(tippen(w->TB_T_Umgebung, QStringLiteral("10")));
    ASSERT_TRUE(tippen(w->TB_Durchfluss, QStringLiteral("1")));
    ASSERT_TRUE(tippen(w->TB_KLeistung, QStringLiteral("0.3"), true, QStringLiteral("0,3")));
    boxes.clear();
    QTest::mouseClick(w->CB_Kuehler_suchen, Qt::LeftButton);
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "---");
    ASSERT_FALSE(boxes.shown.empty());
    const QStringList zeilen = boxes.shown.back().prompt.split("\r\n");
    ASSERT_EQ(zeilen.size(), 3);
    const QString vorlage = zustand->Texte.Text_691[0];
    const QString anfang = vorlage.left(vorlage.indexOf("%1"));
    ASSERT_TRUE(zeilen[2].startsWith(anfang)) << zeilen[2].toStdString();
    const QString durchfluss = zeilen[2].mid(anfang.size()).section(QChar(0x00A0), 0, 0);
    EXPECT_EQ(zeilen[2], vorlage.arg(durchfluss, ui::einheitOhneUmbruch(w->LA_Q_EH[0]->text())));
    EXPECT_NE(durchfluss, "50,0"); // not the largest size's lower limit

    // Typed into the flow field, the flow named gives a result that carries the load.
    boxes.clear();
    ASSERT_TRUE(tippen(w->TB_Durchfluss, durchfluss));
    QTest::mouseClick(w->CB_Kuehler_suchen, Qt::LeftButton);
    EXPECT_NE(w->TB_Kuehlertyp->text(), "---");
    EXPECT_GE(k().Leistg_Reserve, 0);
    EXPECT_TRUE(boxes.shown.empty());
}
