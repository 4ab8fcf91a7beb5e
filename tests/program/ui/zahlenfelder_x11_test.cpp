// Numbers typed and pasted into the operating-point fields through real key events of an X server
// (ctest runs this under a virtual one), on the desktops of several countries: a field's text is
// always a number of the desktop's locale or the beginning of one, typed separators and digits of
// other scripts are read as meant, what the program reads is what the field shows, and undo steps
// back through what the user did.
#include "windowfixture.h"

#include "program/ui/info_hilfsfenster.h"
#include "program/ui/leistgvorg1_frm.h"
#include "program/ui/leistgvorg2_frm.h"
#include "program/ui/numericfieldvalidator.h"
#include "x11keys.h"
#include "xtasten.h"

#include <QClipboard>
#include <QPushButton>
#include <QRegularExpression>

namespace {

struct Desktop {
    const char* name;
    QLocale locale;
};

const Desktop desktops[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
    {"de_CH", QLocale(QLocale::German, QLocale::Switzerland)},
    {"fr_FR", QLocale(QLocale::French, QLocale::France)},
    {"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt)},
};

struct ZahlenfelderX11 : WindowFixture {
    void oeffnen(const QLocale& locale)
    {
        w.reset();
        desktop = locale;
        dienste.showModal = [this](const QString& c) { w->runCommand(c); };
        open(1);
    }

    QString trenner() const { return zustand->Texte.DezimalTrenner; }
    bool kommaGruppiert() const { return desktop.groupSeparator() == QLatin1String(","); }
    // `muster` with "#" standing for the desktop's decimal separator.
    QString mitTrenner(const char* muster) const { return QString::fromUtf8(muster).replace('#', trenner()); }

    QString hinweis(QLineEdit* f) const
    {
        const ui::NumericFieldValidator* rule = ui::NumericFieldValidator::of(f);
        return rule == nullptr ? QStringLiteral("(no rule)") : rule->letzterHinweis();
    }

    // Empties the field and sends the xdotool key names `tasten`; done when the field shows
    // `steht` and, when `verweigert`, the hint of a refused key is up (it goes with the next change
    // of the text, so a refused key is the last of its case).
    ::testing::AssertionResult tippen(QLineEdit* f, const QString& tasten, const QString& steht, bool verweigert)
    {
        // xdotool types a character the keyboard map lacks (U0662) by mapping it to a spare key for
        // the moment of the press; slower, so that the program reads the key while it is mapped.
        const bool zeichen = tasten.contains(QRegularExpression(QStringLiteral("\\bU[0-9A-F]{4}\\b")));
        QStringList befehle{"key", "--delay", zeichen ? "200" : "40", "ctrl+a", "BackSpace"};
        befehle += tasten.split(' ', Qt::SkipEmptyParts);
        const auto fertig = [&] { return f->text() == steht && hinweis(f).isEmpty() != verweigert; };
        const std::string was = "keys " + tasten.toStdString() + " show \"" + steht.toStdString() + "\"";
        ::testing::AssertionResult r = xTasten(f, befehle, fertig, was);
        // A loaded X server now and then drops a synthetic key press; the keys start by emptying
        // the field, so a second round shows the same as the first would have.
        if (!r)
            r = xTasten(f, befehle, fertig, was);
        if (!r)
            r << " (the field shows \"" << f->text().toStdString() << "\", hint \"" << hinweis(f).toStdString() << "\")";
        return r;
    }

    // The field's text after each of `n` Ctrl+Z.
    QStringList rueckgaengig(QLineEdit* f, int n)
    {
        QStringList texte;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(xdotoolAnFenster(f->window(), {"key", "ctrl+z"}));
            X11Keys::settle();
            texte << f->text();
        }
        return texte;
    }
};

} // namespace

// Typed keys on each desktop: "." and, where the desktop does not group digits with it, "," stand
// for the separator; the keypad's decimal key always types it (the US keypad gives ".", the German
// one ","); full-width and Arabic-Indic digits are digits. A key that would leave no number in the
// field is refused with the hint, and the field keeps its text.
TEST_F(ZahlenfelderX11, TypedKeysLeaveANumberOfTheDesktop)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    struct Fall {
        bool umgebung; // the ambient field (takes negative values), else the flow field
        const char* tasten;
        const char* steht; // "#" is the desktop's separator; "," where the desktop groups with ","
        const char* stehtKommaGruppiert;
        bool verweigert;
        bool verweigertKommaGruppiert;
    };
    const Fall faelle[] = {
        {false, "1 2 period 5", "12#5", "12#5", false, false},
        {false, "5 0 period 5 period", "50#5", "50#5", true, true},
        {false, "1 2 comma", "12#", "12", false, true},
        {false, "1 2 comma 5 comma", "12#5", "125", true, true},
        {false, "1 2 period 5 comma", "12#5", "12#5", true, true},
        {false, "1 2 KP_Decimal 5", "12#5", "12#5", false, false},
        {false, "1 2 KP_Separator 5", "12#5", "12#5", false, false},
        {false, "1 2 KP_Separator 5 KP_Decimal", "12#5", "12#5", true, true},
        {false, "2 U066B 5", "2#5", "2#5", false, false},
        {false, "UFF12 UFF0E UFF15", "2#5", "2#5", false, false},
        {false, "UFF11 UFF10 UFF10 UFF10", "1000", "1000", false, false},
        {false, "U0662 U066B U0665", "2#5", "2#5", false, false},
        {false, "U0661 U0660 U0660 U0660", "1000", "1000", false, false},
        {false, "U06F2 period U06F5", "2#5", "2#5", false, false}, // Persian digits
        {false, "5 minus", "5", "5", true, true},
        {false, "minus", "", "", true, true},
        {false, "5 a", "5", "5", true, true},
        {true, "minus 5 period 5", "-5#5", "-5#5", false, false},
        {true, "minus 5 minus", "-5", "-5", true, true},
        {true, "5 minus", "5", "5", true, true},
        {true, "minus minus", "-", "-", true, true},
        {true, "5 Home minus", "-5", "-5", false, false},
        {true, "5 Home minus Home minus", "-5", "-5", true, true},
    };
    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.name);
        oeffnen(d.locale);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.tasten);
            QLineEdit* feld = f.umgebung ? w->TB_T_Umgebung : w->TB_Durchfluss;
            const bool gruppiert = kommaGruppiert();
            EXPECT_TRUE(tippen(feld, QString::fromLatin1(f.tasten),
                mitTrenner(gruppiert ? f.stehtKommaGruppiert : f.steht),
                gruppiert ? f.verweigertKommaGruppiert : f.verweigert));
        }
    }
}

// Pasted with Ctrl+V into "7": taken only as the desktop writes a number (white space around it
// dropped, digits of any script read); a text that would leave no number is refused whole.
TEST_F(ZahlenfelderX11, PastedTextLeavesANumberOfTheDesktop)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    struct Fall {
        bool umgebung;
        const char* eingefuegt; // "#" is the desktop's separator
        const char* steht;
    };
    const Fall faelle[] = {
        {false, "12,5,3", "7"},
        {false, "12#5#3", "7"},
        {false, "2#5", "72#5"},
        {false, " 25\n", "725"},
        {false, "２５", "725"},
        {false, "٢٥", "725"},
        {false, "-5", "7"},
        {true, "-5", "7"},
        {true, "5-3", "7"},
        {false, "1e3", "7"},
    };
    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.name);
        oeffnen(d.locale);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.eingefuegt);
            QLineEdit* feld = f.umgebung ? w->TB_T_Umgebung : w->TB_Durchfluss;
            ASSERT_TRUE(tippen(feld, "7", "7", false));
            QApplication::clipboard()->setText(mitTrenner(f.eingefuegt));
            const bool verweigert = QLatin1String(f.steht) == QLatin1String("7");
            EXPECT_TRUE(xTasten(feld, {"key", "End", "ctrl+v"},
                [&] { return feld->text() == mitTrenner(f.steht) && hinweis(feld).isEmpty() != verweigert; },
                "pasted"))
                << feld->text().toStdString();
        }
        // A "." pasted where it is no separator is not read as one: "1.000" may be a thousand.
        if (trenner() != QLatin1String(".")) {
            QApplication::clipboard()->setText(QStringLiteral("1.000"));
            EXPECT_TRUE(xTasten(w->TB_Durchfluss, {"key", "End", "ctrl+v"},
                [&] { return w->TB_Durchfluss->text() == "7" && !hinweis(w->TB_Durchfluss).isEmpty(); }, "refused"));
        }
    }
}

// What the program reads is what the field shows: "2.5" typed into the heat-load field is 2.5 kW on
// every desktop (never 25 kW), "50.5" in the flow field 50.5 l/min, and the two heat-load dialogs
// read "2.5" min and "55.5" degC as their fields show them.
TEST_F(ZahlenfelderX11, ValueReadIsTheValueShown)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.name);
        oeffnen(d.locale);
        w->hilfsfenster().modalAusfuehren = [](QDialog& dialog) { dialog.show(); };
        referencePoint();
        ASSERT_NE(w->TB_Kuehlertyp->text(), "---");

        ASSERT_TRUE(tippen(w->TB_KLeistung, "2 period 5 Return", mitTrenner("2#5"), false));
        EXPECT_DOUBLE_EQ(k().KLeistung, 2500);
        const QString fuer2komma5 = w->TB_Kuehlertyp->text();
        ASSERT_TRUE(tippen(w->TB_KLeistung, "2 5 Return", mitTrenner("25#0"), false));
        EXPECT_DOUBLE_EQ(k().KLeistung, 25000);
        EXPECT_NE(w->TB_Kuehlertyp->text(), fuer2komma5);
        ASSERT_TRUE(tippen(w->TB_KLeistung, "2 KP_Decimal 5 Return", mitTrenner("2#5"), false));
        EXPECT_DOUBLE_EQ(k().KLeistung, 2500);
        EXPECT_EQ(w->TB_Kuehlertyp->text(), fuer2komma5);

        ASSERT_TRUE(tippen(w->TB_Durchfluss, "5 0 period 5 Return", mitTrenner("50#5"), false));
        EXPECT_DOUBLE_EQ(k().Durchfluss, 50.5);

        // Tank test: 100 l, 10 K, then 2 and "2.5" min: the load goes with 1/time.
        QTest::mouseClick(w->CB_Leistung_d_TempA, Qt::LeftButton);
        ui::LeistgVorg1_frm& tank = w->hilfsfenster().tankDialog();
        ASSERT_TRUE(tank.isVisible());
        ASSERT_TRUE(tippen(tank.TB_Tankvolumen, "1 0 0 Return", "100", false));
        ASSERT_TRUE(tippen(tank.TB_d_T, "1 0 Return", "10", false));
        ASSERT_TRUE(tippen(tank.TB_d_Zeit, "2", "2", false));
        const double fuer2 = tank.gespeicherteLeistung().value_or(-1);
        ASSERT_GT(fuer2, 0);
        ASSERT_TRUE(tippen(tank.TB_d_Zeit, "2 period 5", mitTrenner("2#5"), false));
        EXPECT_NEAR(tank.gespeicherteLeistung().value_or(-1), fuer2 * 2 / 2.5, 1e-9 * fuer2);
        ASSERT_TRUE(tippen(tank.TB_d_Zeit, "2 period 5 period", mitTrenner("2#5"), true));
        EXPECT_NEAR(tank.gespeicherteLeistung().value_or(-1), fuer2 * 2 / 2.5, 1e-9 * fuer2);
        tank.reject();

        // Outlet temperature: "55.5" is 55.5 degC, between 55 and 56.
        QTest::mouseClick(w->CB_Leistung_T_out, Qt::LeftButton);
        ui::LeistgVorg2_frm& austritt = w->hilfsfenster().austrittDialog();
        ASSERT_TRUE(austritt.isVisible());
        ASSERT_TRUE(tippen(austritt.TB_T_out, "5 5", "55", false));
        const double bei55 = austritt.gespeicherteLeistung().value_or(-1);
        ASSERT_TRUE(tippen(austritt.TB_T_out, "5 6", "56", false));
        const double bei56 = austritt.gespeicherteLeistung().value_or(-1);
        ASSERT_TRUE(tippen(austritt.TB_T_out, "5 5 period 5", mitTrenner("55#5"), false));
        const double bei55komma5 = austritt.gespeicherteLeistung().value_or(-1);
        EXPECT_NEAR(bei55komma5, (bei55 + bei56) / 2, 0.01 * std::abs(bei55 - bei56));
        austritt.reject();
    }
}

// Undo steps back through what the user did: a converted key is the key typed, a refused key
// leaves no trace, a paste whose white space was dropped is one step of its own.
TEST_F(ZahlenfelderX11, UndoStepsBackThroughWhatTheUserDid)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    // German desktop: 30 confirmed, then "12.5" shown "12,5": Ctrl+Z gives 30 back.
    oeffnen(desktops[1].locale);
    QLineEdit* flow = w->TB_Durchfluss;
    ASSERT_TRUE(tippen(flow, "3 0 Return", "30", false));
    ASSERT_TRUE(xTasten(flow, {"key", "--delay", "40", "ctrl+a", "1", "2", "period", "5"},
        [&] { return flow->text() == "12,5"; }, "12,5 typed"));
    EXPECT_EQ(rueckgaengig(flow, 1), QStringList{"30"});
    ASSERT_TRUE(xTasten(flow, {"key", "ctrl+shift+z"}, [&] { return flow->text() == "12,5"; }, "redone"));

    // French desktop, the sequence of a plain line edit: 50, Tab and back, 925 over it, 12,5 over
    // that, a refused "x"; five times Ctrl+Z.
    oeffnen(desktops[3].locale);
    flow = w->TB_Durchfluss;
    ASSERT_TRUE(xTasten(flow, {"key", "--delay", "40", "5", "0", "Tab", "shift+Tab", "ctrl+a", "BackSpace", "9", "2",
                                  "5", "ctrl+a", "BackSpace", "1", "2", "comma", "5", "x"},
        [&] { return flow->text() == "12,5" && !hinweis(flow).isEmpty(); }, "typed, x refused"));
    EXPECT_EQ(rueckgaengig(flow, 5), (QStringList{"925", "50", "", "", ""}));

    // English desktop: " 25 " pasted after a typed 7 is undone alone; so is "٢٥" read as 25.
    oeffnen(desktops[0].locale);
    flow = w->TB_Durchfluss;
    for (const char* eingefuegt : {" 25 ", "٢٥", "25"}) {
        SCOPED_TRACE(eingefuegt);
        ASSERT_TRUE(tippen(flow, "7", "7", false));
        QApplication::clipboard()->setText(QString::fromUtf8(eingefuegt));
        ASSERT_TRUE(xTasten(flow, {"key", "End", "ctrl+v", "1"}, [&] { return flow->text() == "7251"; }, "pasted"));
        EXPECT_EQ(rueckgaengig(flow, 3), (QStringList{"725", "7", ""}));
    }
}
