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

namespace {

// With room on the screen, every control is in sight without scrolling, once the window system
// has given the window the size it asked for.
void erwarteAllesInSicht(ui::Kelto_VX_Menu& w)
{
    const QRect frei = w.screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(w.frameGeometry()));
    auto* rollen = qobject_cast<QScrollArea*>(w.centralWidget());
    ASSERT_NE(rollen, nullptr);
    const QSize braucht = w.zentral->minimumSizeHint();
    ASSERT_LT(braucht.height() + w.menuBar()->height() + 60, frei.height());
    EXPECT_TRUE(waitUntil([&] { return !rollen->verticalScrollBar()->isVisible(); }, 3000, "no vertical scroll bar"))
        << "contents " << braucht.height() << " high in a viewport of " << rollen->viewport()->height();
    EXPECT_FALSE(rollen->horizontalScrollBar()->isVisible())
        << "contents " << braucht.width() << " wide in a viewport of " << rollen->viewport()->width();
    const QRect sichtbar(rollen->viewport()->mapToGlobal(QPoint(0, 0)), rollen->viewport()->size());
    for (QWidget* ziel : std::initializer_list<QWidget*>{w.CBox_Kuehler_autom, w.CB_Kuehler_suchen, w.SSTab1})
        EXPECT_TRUE(sichtbar.contains(QRect(ziel->mapToGlobal(QPoint(0, 0)), ziel->size()))) << ziel->objectName().toStdString();
}

} // namespace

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
        erwarteAllesInSicht(*w);
        boxes.answers = {common::mb::No};
        w.reset();
        zustand.reset();
    }
}

// A switch to a language of taller glyphs or longer captions: the shown window grows to them where
// the screen has room, so that nothing goes behind a scroll bar; a size the user (or a window
// manager) gave the window stays as it is, and the contents scroll.
TEST_F(WindowFixture, GrosserBildschirmX11WindowGrowsToTheLanguageItIsSwitchedTo)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server (ctest runs this under xvfb-run)";
    open(1);
    ASSERT_TRUE(waitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000, "shown"));
    ASSERT_TRUE(waitUntil([&] { return w->firstActivationDone(); }, 5000, "first activation"));
    auto* rollen = qobject_cast<QScrollArea*>(w->centralWidget());
    ASSERT_NE(rollen, nullptr);
    for (const int sprache : {3, 12, 15, 4, 0}) { // Chinese, Korean, Japanese, Russian, German
        SCOPED_TRACE("language " + std::to_string(sprache));
        w->Sprache_setzen(sprache);
        QApplication::processEvents();
        erwarteAllesInSicht(*w);
    }
    // Made smaller by hand: a switch keeps that size.
    const QSize klein = w->size() - QSize(w->width() / 4, w->height() / 4);
    w->resize(klein);
    ASSERT_TRUE(waitUntil([&] { return w->size() == klein; }, 3000, "smaller"));
    w->Sprache_setzen(12);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), klein);
    EXPECT_TRUE(waitUntil([&] { return rollen->verticalScrollBar()->isVisible(); }, 3000, "the contents scroll"));
    boxes.answers = {common::mb::No};
}
