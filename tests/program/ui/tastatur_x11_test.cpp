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

#include <QAction>
#include <QPushButton>

namespace {

struct X11Tastatur : WindowFixture {
    X11Keys keys;
    common::QtMessageBoxes qtBoxen;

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

} // namespace
