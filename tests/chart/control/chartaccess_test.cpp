// The chart for a screen reader and from the keyboard: its accessible interface tells its title,
// its axes' captions and shown ranges and its plots' names, its text is the cursor read-out; the
// Menu key and Shift+F10 open its popup menu.
#include "chart/control/widget.h"
#include "testsupport.h"
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace vexachart;

namespace {

// Builds a 600 by 400 chart titled "Heat rejection" with two three-point plots named D12 and D16.
// The title, axis captions, borders and plot names set here are the exact texts the description
// checks below expect.
struct ChartAccessFixture {
    VexachartWidget w;

    ChartAccessFixture()
    {
        w.resize(600, 400);
        w.chart().initNew();
        // The chart is sized to the widget, so pointer positions given to the widget map onto the
        // drawn chart.
        w.chart().resizeTo(w.size());
        w.chart().setTitle(QStringLiteral("Heat rejection"));
        w.chart().setXAxisLabel(QStringLiteral("Flow [l/min]"));
        w.chart().setYAxisLabel(QStringLiteral("Power [kW]"));
        // Clearing first leaves points only in plots 1 and 2, so the description lists just D12
        // and D16.
        w.chart().ClearAllPlotData();
        for (double x : {0.0, 40.0, 80.0}) {
            w.chart().AddNewDataPoint(1, x, 5.0);
            w.chart().AddNewDataPoint(2, x, 9.0);
        }
        w.chart().SetPlotLegendText(1, QStringLiteral("D12"));
        w.chart().SetPlotLegendText(2, QStringLiteral("D16"));
        // These borders come back in the description as "0 to 80" and "0 to 12.5".
        w.chart().SetGlobalBorders(0.0, 80.0, 0.0, 12.5);
    }

    // The tests keep this one pointer while they change the chart, so each text must be computed
    // when it is asked for.
    QAccessibleInterface* access() { return QAccessible::queryAccessibleInterface(&w); }
};

} // namespace

TEST(ChartAccess, TellsItsTitleAxesAndPlots)
{
    ChartAccessFixture f;
    QAccessibleInterface* a = f.access();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Chart);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Heat rejection")) << "named by its title";
    const QString d = a->text(QAccessible::Description);
    EXPECT_TRUE(d.startsWith(QStringLiteral("Heat rejection. "))) << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("X axis Flow [l/min], 0 to 80"))) << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("Y axis Power [kW], 0 to 12.5"))) << d.toStdString();
    EXPECT_TRUE(d.endsWith(QStringLiteral("Plots: D12, D16"))) << d.toStdString();
    // Its popup menu and the menu's items are in the tree under it.
    QAccessibleInterface* menu = a->child(a->childCount() - 1);
    ASSERT_NE(menu, nullptr);
    // The popup menu is expected as the last child, after any others.
    EXPECT_EQ(menu->object(), f.w.menu());
    EXPECT_EQ(a->indexOfChild(menu), a->childCount() - 1);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i)
        items << menu->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(items.contains(QStringLiteral("Show Cursor"))) << items.join(", ").toStdString();

    // A hidden plot is not told; a name the program gives wins over the title, which the
    // description still tells.
    f.w.chart().SetPlotVisible(2, false);
    // An accessible name set on the widget replaces the title as the Name, while the Description
    // still starts with the title.
    f.w.setAccessibleName(QStringLiteral("Performance chart"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Performance chart"));
    EXPECT_TRUE(a->text(QAccessible::Description).endsWith(QStringLiteral("Plots: D12")))
        << a->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(a->text(QAccessible::Description).startsWith(QStringLiteral("Heat rejection. ")));
}

TEST(ChartAccess, TheReadOutIsItsTextWhileTheCursorIsOn)
{
    ChartAccessFixture f;
    QAccessibleInterface* a = f.access();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->textInterface()->characterCount(), 0) << "nothing while the cursor is off";

    // Turns the cursor on, so a pointer move and a timer tick produce a read-out.
    f.w.chart().SelectCursor(qint16(1));
    // The point 25000, 25000 in user units is mapped to widget pixels, so the move event lands
    // inside the chart.
    const QPointF at = f.w.fromUser(QPointF(25000, 25000));
    QMouseEvent move(QEvent::MouseMove, at, f.w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&f.w, &move);
    // The tick is called directly, so the overlay label is built without waiting for the timer.
    f.w.TimerCursor_Timer();
    ASSERT_TRUE(f.w.cursorOverlay().labelVisible);
    const QString text = a->textInterface()->text(0, -1);
    EXPECT_EQ(text, a->text(QAccessible::Value));
    EXPECT_TRUE(text.startsWith(QStringLiteral("x = "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(", y = "))) << text.toStdString();
    // The overlay caption puts x and y on two lines; the accessible text must keep them on one.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));

    // Cursor mode 0 turns the cursor off, which empties the text again.
    f.w.chart().SetCursor(0);
    EXPECT_EQ(a->textInterface()->characterCount(), 0) << "nothing once the cursor is off again";
}

TEST(ChartAccess, TheMenuKeyAndShiftF10OpenThePopupMenu)
{
    ChartAccessFixture f;
    EXPECT_EQ(f.w.focusPolicy(), Qt::StrongFocus) << "a Tab stop";
    f.w.show();
    // Each chord is tried in turn on the same shown widget.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
        {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, mods] : keys) {
        QTest::keyClick(&f.w, key, mods);
        EXPECT_TRUE(f.w.menu()->isVisible()) << key;
        // A chosen item lets the arrow keys move through the menu at once.
        EXPECT_NE(f.w.menu()->activeAction(), nullptr) << "an item is chosen for the arrows";
        // Hiding the menu keeps the next chord's visibility check about that chord alone.
        f.w.menu()->hide();
    }
    QTest::keyClick(&f.w, Qt::Key_F10);
    EXPECT_FALSE(f.w.menu()->isVisible()) << "F10 alone is the menu bar's";

    Vexachart& c = f.w.chart();
    // With all four options off the menu has no item, so the Menu key opens nothing.
    c.setEnableMenuOptionCursor(false);
    c.setEnableMenuOptionLegend(false);
    c.setEnableMenuOptionZoom(false);
    c.setEnableMenuOptionSave(false);
    QTest::keyClick(&f.w, Qt::Key_Menu);
    EXPECT_FALSE(f.w.menu()->isVisible()) << "no item to show";
}
