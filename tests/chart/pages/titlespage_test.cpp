/*
 * Tests the titles page, which loads the chart's title and axis labels into three boxes and writes
 * them back on apply. Each test opens the page on a chart whose texts SetUp has set, through the
 * fixture's recording access, so the order of writes and the messages shown can be checked. open
 * clears the recorded calls, so only what follows the load is seen. A read or write is made to
 * fail by naming the member that the access refuses with error 438.
 */
#include "chart/pages/titlespage.h"
#include "pagesfixture.h"
#include <QLineEdit>
#include <QTest>

using namespace vexachart;
using namespace vexachart::testing;

namespace {

struct TitlesPage : PageFixture {
    // The page is built before SetUp runs but loads nothing until open or setSelectedControls, so
    // it still sees the texts set below.
    ProPage_AXGrph_P1 page{services};
    void SetUp() override
    {
        chart->setTitle(QStringLiteral("Pressure drop"));
        chart->setXAxisLabel(QStringLiteral("Flow [l/min]"));
        chart->setYAxisLabel(QStringLiteral("dp [bar]"));
    }
};

} // namespace

TEST_F(TitlesPage, LoadsTheTextsUnchangedAndTypingMarksThePageChanged)
{
    open(page);
    EXPECT_EQ(page.TxtTitle->text(), "Pressure drop");
    EXPECT_EQ(page.TxtXAxis->text(), "Flow [l/min]");
    EXPECT_EQ(page.TxtYAxis->text(), "dp [bar]");
    // Loading fills the boxes without counting as an edit; one typed key is enough to mark the
    // page changed.
    EXPECT_FALSE(page.Changed());
    QTest::keyClicks(page.TxtYAxis, "x");
    EXPECT_TRUE(page.Changed());
}

TEST_F(TitlesPage, ApplyWritesAllThreeTextsInOrderEvenUnedited)
{
    open(page);
    page.TxtTitle->clear();
    // The change handler is called directly so that the emptied box counts as an edit before
    // apply.
    page.TxtTitle_Change();
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    // writes() skips reads, and open cleared the load's calls, so only apply's writes are left:
    // all three, the two untouched ones included.
    EXPECT_EQ(access->writes(), QStringList({"Let Title", "Let XAxisLabel", "Let YAxisLabel"}));
    EXPECT_EQ(chart->Title(), "");
    EXPECT_EQ(chart->XAxisLabel(), "Flow [l/min]");
}

TEST_F(TitlesPage, OnlyTheFirstSelectedChartIsReadAndWritten)
{
    auto second = makeChart();
    second->setTitle(QStringLiteral("Second"));
    // The second chart goes through a plain ChartAccess, so its title can only change if the page
    // writes to it.
    page.setSelectedControls({access, std::make_shared<ChartAccess>(*second)});
    page.show();
    EXPECT_EQ(page.TxtTitle->text(), "Pressure drop");
    QTest::keyClicks(page.TxtTitle, " 2");
    page.PropertyPage_ApplyChanges();
    EXPECT_EQ(chart->Title(), "Pressure drop 2");
    EXPECT_EQ(second->Title(), "Second");
}

TEST_F(TitlesPage, SelectionChangeReloadsButARedrawKeepsTheEdits)
{
    open(page);
    QTest::keyClicks(page.TxtTitle, " typed");
    // A repaint with its events processed must not reload the boxes from the chart and lose the
    // typed text.
    page.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.TxtTitle->text(), "Pressure drop typed");
    page.PropertyPage_ApplyChanges();
    EXPECT_EQ(chart->Title(), "Pressure drop typed");

    auto other = makeChart();
    other->setTitle(QStringLiteral("Other"));
    // A new selection does reload: the box takes the other chart's title and the page is no longer
    // changed.
    page.setSelectedControls({std::make_shared<ChartAccess>(*other)});
    EXPECT_EQ(page.TxtTitle->text(), "Other");
    EXPECT_FALSE(page.Changed());
}

TEST_F(TitlesPage, AFailingReadIsShownAndLeavesTheBoxesAlone)
{
    access->failingMember = QStringLiteral("YAxisLabel");
    open(page);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.contains("438"));
    EXPECT_TRUE(messages.shown[0].prompt.contains("Vexachart.YAxisLabel"));
    // The Title read comes before the failing one, yet the box keeps its earlier text and not
    // "Pressure drop": no box is filled unless every read succeeds.
    EXPECT_EQ(page.TxtTitle->text(), "Graph-Title");
    EXPECT_EQ(page.TxtXAxis->text(), "X-Axis [1]");
}

TEST_F(TitlesPage, AFailingWriteIsShownAndReportedAsFailed)
{
    open(page);
    // The member fails only after the load, so the three reads succeed and apply's Let XAxisLabel
    // is refused.
    access->failingMember = QStringLiteral("XAxisLabel");
    EXPECT_FALSE(page.PropertyPage_ApplyChanges());
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the refused value as well as the reason and the member.
    const QString prompt = messages.shown[0].prompt;
    EXPECT_TRUE(prompt.contains("member not supported")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("Refused: XAxisLabel = \"Flow [l/min]\"")) << prompt.toStdString();
    // A later failure of a read names no write.
    access->failingMember = QStringLiteral("Title");
    messages.clear();
    // Reselecting reloads, and the Title read now fails, so a message is shown without a refused
    // write.
    page.setSelectedControls({access});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].prompt.contains("Refused")) << messages.shown[0].prompt.toStdString();
}
