// The report's progress window is on screen and drawn when showing it returns: the report that
// follows keeps the event loop from running, and a Wayland window is drawn only after the
// compositor has answered. Runs on a real window system (ctest runs it under a virtual X server
// and under a headless Wayland compositor).
#include "program/ui/info2_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>
#include <gtest/gtest.h>

TEST(WaylandX11, ProgressWindowIsDrawnBeforeTheWorkStarts)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "needs a window system (ctest runs this under xvfb-run and Weston)";
    QMainWindow owner;
    owner.resize(400, 300);
    owner.show();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ui::Info2Halter halter;
        halter.zeigen(1, QStringLiteral("generating word-document! Please wait"), &owner);
        // No event processing between showing and checking, as in the report.
        ASSERT_NE(halter.fenster(), nullptr);
        ASSERT_NE(halter.fenster()->windowHandle(), nullptr);
        EXPECT_TRUE(halter.fenster()->windowHandle()->isExposed());
        EXPECT_TRUE(halter.fenster()->LA_InfoTxt->isVisible());
        halter.entladen();
    }
}
