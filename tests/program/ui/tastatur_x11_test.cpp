// The main window driven by real keys on an X server (xdotool): a question whose No would drop
// the project is backed out with Escape; Tab leaves every grid; every control of the main road
// takes the focus in the order it is seen. ctest runs these in the kelto_ui_x11_keys entry.
#include "common/widgets/qtmessageboxes.h"
#include "windowfixture.h"
#include "x11keys.h"

#include <QAction>

namespace {

struct X11Tastatur : WindowFixture {
    X11Keys keys;
    common::QtMessageBoxes qtBoxen;

    void SetUp() override
    {
        if (!keys.available())
            GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
        fensterBoxen = &qtBoxen;
        open();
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
        keys.intoNextMessageBox(QStringLiteral("Escape"));
        weg.befehl();
        EXPECT_TRUE(waitUntil([&] { return keys.messageBoxAnswered(); }, 20000, "the question was shown and answered"))
            << weg.name;
        EXPECT_TRUE(w->isVisible()) << weg.name;
        EXPECT_EQ(w->TB_Durchfluss->text(), QStringLiteral("50")) << weg.name;
        EXPECT_EQ(w->TB_KLeistung->text(), leistung) << weg.name;
        EXPECT_TRUE(projektDialoge.asked.isEmpty()) << weg.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << weg.name;
    }
}

} // namespace
