// The main window on a screen with room to spare: it starts at the size its contents need in the
// current language and font (the scripts of Chinese, Japanese and Korean included), within the
// screen's free area, so that nothing lies behind a scroll bar. ctest runs this under a virtual X
// server of 1600 x 1000.
#include "windowfixture.h"

#include "waituntil.h"
#include "xtasten.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QTabWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

TEST_F(WindowFixture, GrosserBildschirmX11WindowFitsItsContentsInEveryLanguage)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server (ctest runs this under xvfb-run)";
    for (int sprache = 0; sprache <= 16; ++sprache) {
        SCOPED_TRACE("language " + std::to_string(sprache));
        open(sprache);
        ASSERT_TRUE(waitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000, "shown"));
        ASSERT_TRUE(waitUntil([&] { return w->firstActivationDone(); }, 5000, "first activation"));
        QApplication::processEvents();
        const QRect frei = w->screen()->availableGeometry();
        EXPECT_TRUE(frei.contains(w->frameGeometry()));
        auto* rollen = qobject_cast<QScrollArea*>(w->centralWidget());
        ASSERT_NE(rollen, nullptr);
        const QSize braucht = w->zentral->minimumSizeHint();
        // Room on the screen: every control in sight without scrolling, once the window system
        // has given the window the size it asked for.
        ASSERT_LT(braucht.height() + w->menuBar()->height() + 60, frei.height());
        EXPECT_TRUE(waitUntil([&] { return !rollen->verticalScrollBar()->isVisible(); }, 3000, "no vertical scroll bar"))
            << "contents " << braucht.height() << " high in a viewport of " << rollen->viewport()->height();
        EXPECT_FALSE(rollen->horizontalScrollBar()->isVisible())
            << "contents " << braucht.width() << " wide in a viewport of " << rollen->viewport()->width();
        for (QWidget* ziel : std::initializer_list<QWidget*>{w->CBox_Kuehler_autom, w->CB_Kuehler_suchen, w->SSTab1}) {
            const QRect sichtbar(rollen->viewport()->mapToGlobal(QPoint(0, 0)), rollen->viewport()->size());
            const QRect wo(ziel->mapToGlobal(QPoint(0, 0)), ziel->size());
            EXPECT_TRUE(sichtbar.contains(wo)) << ziel->objectName().toStdString();
        }
        boxes.answers = {common::mb::No};
        w.reset();
        zustand.reset();
    }
}
