// The "Chart Range" page in the property dialog, driven by real pointer clicks and key presses
// from an X server (xdotool), as a developer edits it: switching logarithmic axes to date/time in
// one Apply, and the message that names a refused value.
#include "chart/pages/axespage.h"
#include "chart/pages/pagehost.h"
#include "pagesfixture.h"
#include "waituntil.h"
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace vexachart;
using namespace vexachart::testing;

namespace {

struct AxesPageX11 : PageFixture {
    QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    std::unique_ptr<PropertyPageHost> host;
    ProPage_AXGrph_P6* page = nullptr;

    bool available() const { return QGuiApplication::platformName() == QLatin1String("xcb") && !xdotool.isEmpty(); }

    // The dialog on screen with the "Chart Range" tab chosen by a click on it.
    void openDialog()
    {
        host = std::make_unique<PropertyPageHost>(SelectedControls{access}, services);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        page = static_cast<ProPage_AXGrph_P6*>(host->page(QStringLiteral("ProPage_AXGrph_P6")));
        clickTab(host->tabs(), 1);
        ASSERT_TRUE(waitUntil([&] { return host->tabs()->currentWidget() == page && page->isVisible(); }, 5000,
            "the Chart Range tab is shown"));
    }
    // Runs xdotool with the arguments and lets the events it sent arrive.
    void xdo(const QStringList& args)
    {
        QProcess p;
        p.start(xdotool, args);
        ASSERT_TRUE(p.waitForFinished(20000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QTest::qWait(50);
    }
    void clickAt(QWidget* w, QPoint local)
    {
        const QPoint at = w->mapToGlobal(local);
        xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1")});
    }
    void click(QWidget* w) { clickAt(w, w->rect().center()); }
    void clickTab(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        clickAt(bar, bar->tabRect(index).center());
        ASSERT_TRUE(waitUntil([&] { return tabs->currentIndex() == index; }, 5000, "the tab is chosen"));
    }
    // A radio button clicked where its label is; waits until it is checked.
    void choose(QRadioButton* option)
    {
        clickAt(option, QPoint(8, option->height() / 2));
        ASSERT_TRUE(waitUntil([&] { return option->isChecked(); }, 5000, "the option is chosen"));
    }
    // Clicks the box (which selects its whole text) and types the text over it.
    void typeInto(QLineEdit* box, const QString& text)
    {
        click(box);
        ASSERT_TRUE(waitUntil([&] { return box->hasFocus() && box->selectedText() == box->text(); }, 5000,
            "the box has the focus with its text selected"));
        xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
        ASSERT_TRUE(waitUntil([&] { return box->text() == text; }, 5000, "the text is typed"));
    }
    void pressApply()
    {
        ASSERT_TRUE(host->applyButton()->isEnabled());
        const size_t shown = messages.shown.size();
        const bool hadChanges = page->Changed();
        click(host->applyButton());
        ASSERT_TRUE(waitUntil([&] { return messages.shown.size() > shown || (hadChanges && !page->Changed()); }, 10000,
            "Apply has run"));
    }
};

} // namespace

TEST_F(AxesPageX11, LogarithmicAxesSwitchToDateTimeInOneApply)
{
    if (!available())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    chart->SetGlobalBorders(0.5, 5000.0, 2.0, 200.0, qint16(1), qint16(1));
    chart->setXAxisLabel(QStringLiteral("kept"));
    openDialog();
    ASSERT_TRUE(page->axis(0).log->isChecked());
    ASSERT_TRUE(page->axis(1).log->isChecked());

    choose(page->axis(0).notation[2]);
    EXPECT_TRUE(page->axis(0).lin->isChecked());
    EXPECT_FALSE(page->axis(0).log->isEnabled());
    clickTab(page->SSTab1, 1);
    choose(page->axis(1).notation[2]);
    pressApply();

    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? "" : messages.shown[0].prompt.toStdString());
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(host->applyButton()->isEnabled());
    for (int axis = 0; axis < 2; ++axis) {
        SCOPED_TRACE(axis == 0 ? "X" : "Y");
        EXPECT_EQ(axis == 0 ? chart->XScalingNotation() : chart->YScalingNotation(), 2);
        EXPECT_EQ(axis == 0 ? chart->XAxisLinLogMode() : chart->YAxisLinLogMode(), 0);
        EXPECT_EQ((axis == 0 ? chart->XMinGlobal() : chart->YMinGlobal()).toString(), "2001/01/01/00/00/00");
        EXPECT_EQ((axis == 0 ? chart->XMaxGlobal() : chart->YMaxGlobal()).toString(), "3000/12/31/23/59/59");
    }
    const auto shown = chart->GetDisplayBorders();
    EXPECT_EQ(shown.X_Left.toString(), "2001/01/01/00/00/00");
    EXPECT_EQ(shown.Y_Top.toString(), "3000/12/31/23/59/59");
    // The test curves of the design view lie in the new range.
    ASSERT_GT(chart->plotData(1).count(), 0);
    EXPECT_GE(chart->plotData(1).x(1), chart->globalBorders().X_Left);
    EXPECT_EQ(chart->XAxisLabel(), "kept");
}

TEST_F(AxesPageX11, ARefusedValueIsNamedWithItsReason)
{
    if (!available())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    openDialog();
    const Borders before = chart->globalBorders();
    const struct {
        const char* what;
        const char* box; // "X-min", "X-max"
        const char* typed;
        const char* named; // what the message must name
        const char* why;
    } cases[] = {
        // Refused by the page before anything is written.
        {"no number", "X-min", "abc", "X-min \"abc\"", "Type mismatch"},
        {"min not below max", "X-min", "200", "X-min 200 is not below X-max 100", ""},
        // A linear span above 2,000,000,000, which the chart would refuse, told in the page's terms.
        {"span too wide", "X-max", "3000000000", "X-max 3000000000: the span from X-min 0.01",
            "beyond what the chart takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        access->calls.clear();
        typeInto(page->axis(0).min, QStringLiteral("0.01"));
        typeInto(page->axis(0).max, QStringLiteral("100"));
        typeInto(QLatin1String(c.box) == QLatin1String("X-min") ? page->axis(0).min : page->axis(0).max,
            QString::fromLatin1(c.typed));
        pressApply();
        ASSERT_EQ(messages.shown.size(), 1u);
        const QString prompt = messages.shown[0].prompt;
        EXPECT_EQ(messages.shown[0].title, "Non valid changes");
        EXPECT_TRUE(prompt.startsWith(ProPage_AXGrph_P6::invalidChangesText())) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QLatin1String(c.named))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QLatin1String(c.why), Qt::CaseInsensitive)) << prompt.toStdString();
        EXPECT_TRUE(page->Changed());
        EXPECT_EQ(chart->globalBorders(), before);
        EXPECT_EQ(chart->XScalingNotation(), 0);
    }
}
