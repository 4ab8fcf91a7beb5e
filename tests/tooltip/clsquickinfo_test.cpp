/*
 * Checks clsQuickInfo, a registry that maps widgets to tip texts and shows them in one shared
 * popup. Before Init, the calls checked here do nothing and report zeros. Init creates the popup
 * once; ControlAdd, ControlRemove and setToolTipText then manage the entries, and the accessors
 * clamp or derive widths, delays, margins and colours. The fixture cases drive the popup with
 * enter and leave events sent straight to the controls. They poll with waitUntil, because showing
 * and hiding run on timers that fire only while the event loop runs. Init must come before
 * registration, and delays are set before hovering so the timers use them.
 */
#include "tooltip/clsquickinfo.h"
#include "waituntil.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using quickinfo::clsQuickInfo;

// Without Init, even a valid widget cannot be registered, every setter is ignored and every getter
// reads as empty or zero, so all registry state depends on Init having run.
TEST(QuickInfoRegistry, EveryMemberIsIdleBeforeInit)
{
    clsQuickInfo tips;
    QLineEdit field;
    EXPECT_FALSE(tips.ControlAdd(&field, "x"));
    EXPECT_FALSE(tips.ControlRemove(&field));
    tips.setToolTipText(&field, "y");
    EXPECT_EQ(tips.ToolTipText(&field), "");
    // Distinct nonzero colours are set so that reading 0 back shows the setters stored nothing.
    tips.setBackColor(0x123456);
    tips.setForeColor(0x654321);
    EXPECT_EQ(tips.BackColor(), 0u);
    EXPECT_EQ(tips.ForeColor(), 0u);
    tips.setMaxTipWidth(300);
    tips.setDelayTime(clsQuickInfo::Initial, 10);
    tips.setMargin(0, 5);
    EXPECT_EQ(tips.MaxTipWidth(), 0);
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::Initial), 0);
    EXPECT_EQ(tips.Margin(0), 0);
    EXPECT_EQ(tips.ToolCount(), 0);
    EXPECT_EQ(tips.ToolTipHwnd(), nullptr);
    EXPECT_FALSE(tips.About());
}

// A second Init with the same owner returns true and keeps the same popup instead of making
// another one.
TEST(QuickInfoRegistry, InitCreatesOnePopupWithItsDefaults)
{
    QWidget owner;
    clsQuickInfo tips;
    ASSERT_TRUE(tips.Init(&owner));
    QWidget* popup = tips.ToolTipHwnd();
    ASSERT_NE(popup, nullptr);
    // The popup is its own Qt::ToolTip window, so it floats above the owner rather than being laid
    // out inside it.
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::ToolTip));
    EXPECT_TRUE(tips.Init(&owner));
    EXPECT_EQ(tips.ToolTipHwnd(), popup);
    // Defaults after Init: 800 px maximum width and 5000 ms until the tip pops by itself.
    EXPECT_EQ(tips.MaxTipWidth(), 800);
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::AutoPop), 5000);
}

TEST(QuickInfoRegistry, RegistrySemantics)
{
    QWidget owner;
    auto* a = new QLineEdit(&owner);
    auto* b = new QLineEdit(&owner);
    QLineEdit stranger;
    clsQuickInfo tips;
    ASSERT_TRUE(tips.Init(&owner));

    // A null widget is refused, and a second ControlAdd for a registered widget returns false and
    // keeps the first text.
    EXPECT_FALSE(tips.ControlAdd(nullptr, "x"));
    EXPECT_TRUE(tips.ControlAdd(a, "first"));
    EXPECT_FALSE(tips.ControlAdd(a, "second"));
    EXPECT_EQ(tips.ToolTipText(a), "first");

    // Empty text is accepted at registration and can be set later. Stored text is kept exactly as
    // given, CR LF and 10000 characters included; turning it into display lines is left to
    // displayText.
    EXPECT_TRUE(tips.ControlAdd(b, ""));
    tips.setToolTipText(b, "a\r\nb");
    EXPECT_EQ(tips.ToolTipText(b), "a\r\nb");
    const QString longText(10000, QLatin1Char('w'));
    tips.setToolTipText(b, longText);
    EXPECT_EQ(tips.ToolTipText(b), longText);

    // For an unregistered widget the setter is a no-op, the getter returns empty and removal
    // returns false.
    tips.setToolTipText(&stranger, "nothing");
    EXPECT_EQ(tips.ToolTipText(&stranger), "");
    EXPECT_FALSE(tips.ControlRemove(&stranger));

    EXPECT_EQ(tips.ToolCount(), 2);
    // Removal succeeds only once; afterwards the widget reads as unregistered and the count drops
    // from 2 to 1.
    EXPECT_TRUE(tips.ControlRemove(a));
    EXPECT_FALSE(tips.ControlRemove(a));
    EXPECT_EQ(tips.ToolTipText(a), "");
    EXPECT_EQ(tips.ToolCount(), 1);

    // A destroyed control leaves the registry; a new widget at the same address starts unregistered.
    delete b;
    // Only b was still registered, so the count falling from 1 to 0 shows that destroying a
    // control removes its entry without ControlRemove.
    EXPECT_EQ(tips.ToolCount(), 0);
    // c may be allocated at b's old address; it must not inherit b's entry, so its text is empty
    // and ControlAdd succeeds.
    auto* c = new QLineEdit(&owner);
    EXPECT_EQ(tips.ToolTipText(c), "");
    EXPECT_TRUE(tips.ControlAdd(c, "c"));
}

TEST(QuickInfoRegistry, AccessorRules)
{
    QWidget owner;
    clsQuickInfo tips;
    ASSERT_TRUE(tips.Init(&owner));
    struct Case { int let; int expected; };
    // Widths of zero or below are stored as -1 and positive widths are kept: 0 gives -1, -5 gives
    // -1, 320 gives 320.
    for (const Case& c : {Case{0, -1}, Case{-5, -1}, Case{320, 320}}) {
        tips.setMaxTipWidth(c.let);
        EXPECT_EQ(tips.MaxTipWidth(), c.expected) << c.let;
    }
    tips.setDelayTime(6, 1234); // 6 And 3 = auto-pop
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::AutoPop), 1234);
    // Automatic sets the initial delay and derives the others from it: with 100 ms, AutoPop
    // becomes 1000 and Reshow 20, and reading Automatic returns the initial delay.
    tips.setDelayTime(clsQuickInfo::Automatic, 100);
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::Initial), 100);
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::AutoPop), 1000);
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::Reshow), 20);
    EXPECT_EQ(tips.DelayTime(clsQuickInfo::Automatic), 100);

    // Index 4 lies outside the margins the class keeps, so setting it is ignored, reading it gives
    // 0 and index 2 keeps its 7.
    tips.setMargin(2, 7);
    EXPECT_EQ(tips.Margin(2), 7);
    tips.setMargin(4, 9);
    EXPECT_EQ(tips.Margin(4), 0);
    EXPECT_EQ(tips.Margin(2), 7);

    // Colours are stored as given, including a value with the high bit set. The foreground value
    // is read with red in the lowest byte, so 0x00FF0000 paints the popup's text blue (0, 0, 255).
    tips.setBackColor(0x80000018u);
    tips.setForeColor(0x00FF0000u);
    EXPECT_EQ(tips.BackColor(), 0x80000018u);
    EXPECT_EQ(tips.ForeColor(), 0x00FF0000u);
    EXPECT_EQ(tips.ToolTipHwnd()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(QuickInfoRegistry, LineBreaksForDisplay)
{
    // CR LF becomes one newline, and a lone CR or a lone LF each becomes one newline, so "a\rb\nc"
    // gives three lines.
    EXPECT_EQ(quickinfo::displayText("a\r\nb"), "a\nb");
    EXPECT_EQ(quickinfo::displayText("a\rb\nc"), "a\nb\nc");
}

namespace {

// Members are built in declaration order: owner first, so field and other can be its children and
// are deleted with it. tips is declared last, so it is destroyed first, while the widgets it
// watches still exist.
struct PopupFixture : ::testing::Test {
    QWidget owner;
    QLineEdit* field = new QLineEdit(&owner);
    QLineEdit* other = new QLineEdit(&owner);
    clsQuickInfo tips;

    void SetUp() override
    {
        // The owner is shown so the fields have real geometry and mapToGlobal gives screen
        // positions for the enter events.
        owner.resize(300, 100);
        field->setGeometry(10, 10, 100, 24);
        other->setGeometry(10, 50, 100, 24);
        owner.show();
        // Delays are shortened only after Init, since setters before it are ignored: 10 ms until
        // the tip shows, 200 ms until it pops.
        ASSERT_TRUE(tips.Init(&owner));
        tips.setDelayTime(clsQuickInfo::Initial, 10);
        tips.setDelayTime(clsQuickInfo::AutoPop, 200);
    }
    // qobject_cast gives null if the popup is not a QLabel, and the cases dereference the result
    // without checking.
    QLabel* popup() { return qobject_cast<QLabel*>(tips.ToolTipHwnd()); }
    void enter(QWidget* w)
    {
        // Local and scene position (5, 5), with the matching global position, as if the pointer
        // had just arrived inside the widget.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &e);
    }
    void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
};

} // namespace

// With a 10 ms initial delay the tip cannot be up right after enter; it appears only once the
// event loop runs the timer. The stored CR LF shows as one newline, and the 200 ms AutoPop then
// hides it without any leave event.
TEST_F(PopupFixture, HoverShowsTwoLinesThenAutoPopHides)
{
    ASSERT_TRUE(tips.ControlAdd(field, ""));
    tips.setToolTipText(field, "a\r\nb");
    enter(field);
    EXPECT_FALSE(popup()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return popup()->isVisible(); }, 1000, "the tip is shown"));
    EXPECT_EQ(popup()->text(), "a\nb");
    EXPECT_EQ(popup()->text().split('\n').size(), 2);
    ASSERT_TRUE(waitUntil([&] { return !popup()->isVisible(); }, 2000, "the tip is hidden again"));
}

TEST_F(PopupFixture, LeaveBeforeTheDelayAndEmptyTextsShowNothing)
{
    ASSERT_TRUE(tips.ControlAdd(field, "tip"));
    ASSERT_TRUE(tips.ControlAdd(other, ""));
    // With 60 ms to wait, a leave right after enter must cancel the pending show, so nothing is up
    // 150 ms later. A control with empty text shows nothing even after its delay has passed.
    tips.setDelayTime(clsQuickInfo::Initial, 60);
    enter(field);
    leave(field);
    QTest::qWait(150);
    EXPECT_FALSE(popup()->isVisible());

    enter(other);
    QTest::qWait(150);
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(PopupFixture, LeaveAndRemovalHideAShownTip)
{
    // A leave hides a shown tip at once, without running the event loop. Deleting the control
    // under a shown tip also hides it and empties the registry.
    tips.setDelayTime(clsQuickInfo::AutoPop, 0); // stays until something hides it
    ASSERT_TRUE(tips.ControlAdd(field, "tip"));
    enter(field);
    ASSERT_TRUE(waitUntil([&] { return popup()->isVisible(); }, 1000, "the tip is shown"));
    leave(field);
    EXPECT_FALSE(popup()->isVisible());

    enter(field);
    ASSERT_TRUE(waitUntil([&] { return popup()->isVisible(); }, 1000, "the tip is shown"));
    delete field;
    field = nullptr;
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(tips.ToolCount(), 0);
}

TEST_F(PopupFixture, LinesUpToTheMaximumWidthStayWholeAndANewTextResizes)
{
    tips.setDelayTime(clsQuickInfo::AutoPop, 0);
    ASSERT_TRUE(tips.ControlAdd(field, ""));
    const QFontMetrics fm(popup()->font());
    // An advice line of about 280 px: shown on one line, the popup as wide as the line.
    QString line = QStringLiteral("Pressure drop can be lowered a lot with less flow!");
    // The line is padded with " x" until it is at least 270 px wide in the popup's font, about 280
    // px, well under the 800 px default maximum.
    while (fm.horizontalAdvance(line) < 270)
        line += QStringLiteral(" x");
    const QString advice = QStringLiteral("Cooler not working in its best range!\r\n") + line;
    tips.setToolTipText(field, advice);
    enter(field);
    ASSERT_TRUE(waitUntil([&] { return popup()->isVisible(); }, 1000, "the tip is shown"));
    const int twoLines = popup()->height();
    EXPECT_GE(popup()->width(), fm.horizontalAdvance(line));
    // Less than three line spacings high means the two lines were not wrapped into more.
    EXPECT_LT(twoLines, 3 * fm.lineSpacing()) << "two lines, none of them wrapped";

    // A new text on the shown popup resizes it: a longer single line widens it.
    QString longer = line + line.left(line.size() / 2);
    ASSERT_LT(fm.horizontalAdvance(longer), tips.MaxTipWidth() - 20);
    // New text on a shown popup resizes it at once: the width grows to the longer line and the
    // height drops to a single line.
    tips.setToolTipText(field, longer);
    EXPECT_GE(popup()->width(), fm.horizontalAdvance(longer));
    EXPECT_LT(popup()->height(), 2 * fm.lineSpacing());

    // A line longer than the maximum width wraps at that width.
    QString lang;
    // Words are added until the text is at least twice the maximum width, so it must wrap; the
    // popup is then exactly the maximum width and at least two lines high.
    while (fm.horizontalAdvance(lang) < 2 * tips.MaxTipWidth())
        lang += QStringLiteral("flow too high ");
    tips.setToolTipText(field, lang);
    EXPECT_EQ(popup()->width(), tips.MaxTipWidth());
    EXPECT_GE(popup()->height(), 2 * fm.lineSpacing());
}
