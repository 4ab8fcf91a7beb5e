// The reshow delay through the real pointer: under an X server the pointer is warped, so the X
// server sends the motion events from which the controls get their enter and leave events.
#include "tooltip/clsquickinfo.h"
#include "waituntil.h"
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using quickinfo::clsQuickInfo;

namespace {

constexpr int InitialMs = 1500;
constexpr int ReshowMs = 100;
constexpr int AutoPopMs = 1200;

struct PointerFixture {
    QWidget owner;
    QLabel* first = new QLabel(QStringLiteral("first control"), &owner);
    QLabel* second = new QLabel(QStringLiteral("second control"), &owner);
    clsQuickInfo tips;

    PointerFixture()
    {
        owner.resize(420, 220);
        first->setGeometry(20, 20, 160, 60);
        second->setGeometry(240, 20, 160, 60);
    }
    QLabel* popup() { return qobject_cast<QLabel*>(tips.ToolTipHwnd()); }
    bool showing(const QString& text) { return popup()->isVisible() && popup()->text() == text; }
    void pointTo(QWidget* w, QPoint at) { QCursor::setPos(w->mapToGlobal(at)); }
};

} // namespace

TEST(QuickInfoRealPointer, MovingOnFromAShownTipWaitsOnlyTheReshowDelay)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (ctest runs this under xvfb-run)";
    PointerFixture f;
    f.owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.owner));
    ASSERT_TRUE(f.tips.Init(&f.owner));
    ASSERT_TRUE(f.tips.ControlAdd(f.first, QStringLiteral("tip one")));
    ASSERT_TRUE(f.tips.ControlAdd(f.second, QStringLiteral("tip two")));
    f.tips.setDelayTime(clsQuickInfo::Initial, InitialMs);
    f.tips.setDelayTime(clsQuickInfo::Reshow, ReshowMs);
    f.tips.setDelayTime(clsQuickInfo::AutoPop, AutoPopMs);

    // Start outside both controls, then rest on the first one: its tip comes after the initial delay.
    f.pointTo(&f.owner, QPoint(10, 200));
    ASSERT_TRUE(waitUntil([&] { return QCursor::pos() == f.owner.mapToGlobal(QPoint(10, 200)); }, 2000, "pointer moved"));
    QTest::qWait(100);
    QElapsedTimer sinceEnter;
    sinceEnter.start();
    f.pointTo(f.first, QPoint(60, 30));
    ASSERT_TRUE(waitUntil([&] { return f.showing(QStringLiteral("tip one")); }, 4000, "the first tip is shown"));
    EXPECT_GE(sinceEnter.elapsed(), InitialMs - 100);

    // On to the second control while the first tip is up (well inside its auto-pop time).
    QElapsedTimer sinceMove;
    sinceMove.start();
    f.pointTo(f.second, QPoint(60, 30));
    ASSERT_TRUE(waitUntil([&] { return f.showing(QStringLiteral("tip two")); }, 4000, "the second tip is shown"));
    // The reshow delay (100 ms) and not the initial one (1500 ms), with room for a slow machine.
    EXPECT_LT(sinceMove.elapsed(), InitialMs - 500);

    // Once the tip has gone by itself, the next control waits for the initial delay again.
    ASSERT_TRUE(waitUntil([&] { return !f.popup()->isVisible(); }, AutoPopMs + 2000, "the second tip pops"));
    QElapsedTimer afterPop;
    afterPop.start();
    f.pointTo(f.first, QPoint(60, 30));
    ASSERT_TRUE(waitUntil([&] { return f.showing(QStringLiteral("tip one")); }, 4000, "the first tip again"));
    EXPECT_GE(afterPop.elapsed(), InitialMs - 100);
}
