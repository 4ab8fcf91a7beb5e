/*
 * Tests for the axes range page ProPage_AXGrph_P6 against the chart and access objects that
 * PageFixture supplies. Each test arranges the chart, loads the page with open(), and edits it the
 * way a user would through the helpers below. It then calls PropertyPage_ApplyChanges and checks
 * the recorded writes and call arguments, the chart's state and the messages shown. Covered:
 * loading lin/log modes, notations, borders and time formats; the fixed write order; refusing
 * invalid or too-wide ranges with one "Non valid changes" message and no writes; putting state
 * back when the control refuses; format examples that follow an injected clock.
 */
#include "chart/pages/axespage.h"
#include "pagesfixture.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace vexachart;
using namespace vexachart::testing;

namespace {

// A fixed clock makes the format examples predictable, e.g. "yyyy" shows "2024" and the cursor
// pattern below shows "17.05.2024 09:05".
const QDateTime FixedNow(QDate(2024, 5, 17), QTime(9, 5, 42));

struct AxesPage : PageFixture {
    ProPage_AXGrph_P6 page{services};
    // The clock lambda reads this field on every call, so a test can move time after opening the
    // page, as the examples test does.
    QDateTime now = FixedNow;
    void SetUp() override
    {
        // Captures this rather than a copy of now, so later changes to now reach the page.
        page.setClock([this] { return now; });
        // US English makes borders show with a dot, e.g. "0.01"; the locale test sets German
        // before open().
        page.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        chart->setTimeFormat(1, QStringLiteral("yyyy"));
        // Slot 0 of the example boxes shows this cursor pattern; in it "mm" is the month and "nn"
        // the minutes, as the expected "17.05.2024 09:05" shows.
        chart->setTimeFormatCursor(QStringLiteral("dd.mm.yyyy hh:nn"));
    }
    void putDateAxisOnChart()
    {
        // Notation 2 is the date/time notation that the tests pick with notation[2].
        chart->setXScalingNotation(2);
        // Date borders are slash-separated year/month/day/hour/minute/second. The last two
        // arguments are the X and Y lin/log modes, here both 0.
        chart->SetGlobalBorders(QStringLiteral("2001/01/05/09/03/07"), QStringLiteral("2001/03/01/00/00/00"), 1.0, 50.0, qint16(0), qint16(0));
    }
    void type(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        // setText alone does not emit textEdited; emitting it makes the edit look typed, so the
        // page counts it as a change.
        emit box->textEdited(text);
    }
    // Returns the six date-part boxes' texts in box order, year through second.
    std::vector<QString> texts(const std::array<QLineEdit*, 6>& boxes)
    {
        std::vector<QString> out;
        for (QLineEdit* b : boxes)
            out.push_back(b->text());
        return out;
    }
    bool invalidMessageShown() const
    {
        // True only when exactly one message was shown, and it has this title, style and opening
        // text.
        return messages.shown.size() == 1 && messages.shown[0].title == "Non valid changes"
            && messages.shown[0].style == (common::mb::Information | common::mb::OkOnly)
            && messages.shown[0].prompt.startsWith("\nSorry, the selected values are not valid. The\n");
    }
};

} // namespace

TEST_F(AxesPage, LoadsModesNotationsBordersAndFormatsThenIsUnchanged)
{
    // X runs 0.01 to 100 and is linear; Y runs 2 to 5000 and is logarithmic (the final 1).
    chart->SetGlobalBorders(0.01, 100.0, 2.0, 5000.0, qint16(0), qint16(1));
    open(page);
    auto& x = page.axis(0);
    auto& y = page.axis(1);
    EXPECT_TRUE(x.lin->isChecked());
    EXPECT_TRUE(y.log->isChecked());
    EXPECT_EQ(page.selectedNotation(0), 0);
    EXPECT_EQ(x.min->text(), "0.01");
    // 5000.0 is shown without decimals.
    EXPECT_EQ(y.max->text(), "5000");
    EXPECT_FALSE(x.limits->isHidden());
    // A numeric axis shows its limit boxes and hides the date-part boxes.
    EXPECT_TRUE(x.dateBorder[0]->isHidden());
    EXPECT_EQ(page.txtTimeFormat[1]->text(), "yyyy");
    EXPECT_EQ(page.txtFormatExample[1]->text(), "2024");
    EXPECT_EQ(page.txtFormatExample[0]->text(), "17.05.2024 09:05");
    // Loading alone must not mark the page as changed.
    EXPECT_FALSE(page.Changed());
}

TEST_F(AxesPage, DateAxisLoadsItsPartsAndAppliesThemUnchanged)
{
    putDateAxisOnChart();
    open(page);
    EXPECT_EQ(texts(page.axis(0).lowerBorder), (std::vector<QString>{"2001", "1", "5", "9", "3", "7"}));
    EXPECT_EQ(texts(page.axis(0).upperBorder), (std::vector<QString>{"2001", "3", "1", "0", "0", "0"}));
    EXPECT_FALSE(page.axis(0).dateBorder[1]->isHidden());
    EXPECT_TRUE(page.axis(0).limits->isHidden());
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    const auto args = access->lastArgs(QStringLiteral("SetGlobalBorders"));
    // The parts are written as the boxes hold them, without leading zeros, while the chart reports
    // them zero-padded.
    EXPECT_EQ(args[0].toString(), "2001/1/5/9/3/7");
    EXPECT_EQ(args[1].toString(), "2001/3/1/0/0/0");
    EXPECT_EQ(chart->XMinGlobal().toString(), "2001/01/05/09/03/07");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AxesPage, SwitchingToDateTimeUsesTheInitialDatePartsAndForcesLinear)
{
    open(page);
    auto& x = page.axis(0);
    // Log is chosen first so that the switch to date/time can be seen forcing linear.
    x.log->click();
    x.notation[2]->click();
    EXPECT_TRUE(x.lin->isChecked());
    EXPECT_FALSE(x.log->isEnabled());
    EXPECT_TRUE(page.Changed());
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    const auto args = access->lastArgs(QStringLiteral("SetGlobalBorders"));
    // With no stored date borders, the page uses its initial parts, 2001/01/01 00:00:00 to
    // 3000/12/31 23:59:59.
    EXPECT_EQ(args[0].toString(), "2001/01/01/00/00/00");
    EXPECT_EQ(args[1].toString(), "3000/12/31/23/59/59");
    // Argument 4 is the X lin/log mode, 0 after the forced linear.
    EXPECT_EQ(args[4].toInt16(), 0);
    EXPECT_EQ(chart->XScalingNotation(), 2);
    EXPECT_EQ(chart->XAxisLinLogMode(), 0);
    // Back to normal: linear stays, logarithmic is offered again.
    x.notation[0]->click();
    EXPECT_TRUE(x.lin->isChecked());
    EXPECT_TRUE(x.log->isEnabled());
    EXPECT_FALSE(x.limits->isHidden());
}

TEST_F(AxesPage, ValidValuesAreWrittenInOrder)
{
    open(page);
    type(page.axis(1).min, QStringLiteral("0.5"));
    type(page.axis(1).max, QStringLiteral("2000"));
    page.axis(1).log->click();
    page.axis(0).notation[1]->click();
    type(page.txtTimeFormat[6], QStringLiteral("nn:ss"));
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    // Notations come first, then the cursor format, then every time format 1 to 6 even if only
    // format 6 changed, and finally the range calls.
    EXPECT_EQ(access->writes(),
        QStringList({"Let XScalingNotation", "Let YScalingNotation", "Let TimeFormatCursor", "Let TimeFormat1",
            "Let TimeFormat2", "Let TimeFormat3", "Let TimeFormat4", "Let TimeFormat5", "Let TimeFormat6",
            "Call SetGlobalBorders", "Call CreateTestData", "Call SetDisplayBorders"}));
    EXPECT_EQ(chart->XScalingNotation(), 1);
    EXPECT_EQ(chart->YAxisLinLogMode(), 1);
    EXPECT_EQ(chart->YMinGlobal().toDouble(), 0.5);
    EXPECT_EQ(chart->TimeFormat(6), "nn:ss");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AxesPage, InvalidValuesShowTheMessageAndWriteNothing)
{
    using Page = ProPage_AXGrph_P6;
    struct Case {
        const char* what;
        std::function<void(AxesPage&, Page&)> edit;
    };
    const std::vector<Case> cases{
        {"letters in X-min", [](AxesPage& t, Page& p) { t.type(p.axis(0).min, QStringLiteral("abc")); }},
        {"Y-min above Y-max", [](AxesPage& t, Page& p) { t.type(p.axis(1).min, QStringLiteral("500")); }},
        {"logarithmic Y from 0",
            [](AxesPage& t, Page& p) {
                p.axis(1).log->click();
                t.type(p.axis(1).min, QStringLiteral("0"));
            }},
        {"X-min equal to X-max", [](AxesPage& t, Page& p) { t.type(p.axis(0).min, p.axis(0).max->text()); }},
        {"a date part that is no number",
            [](AxesPage& t, Page& p) {
                p.axis(0).notation[2]->click();
                t.type(p.axis(0).lowerBorder[1], QStringLiteral("Jan"));
            }},
    };
    for (const Case& c : cases) {
        // Each case gets a new page and a cleared message list, so one case's edits and messages
        // do not carry into the next.
        Page fresh{services};
        messages.clear();
        open(fresh);
        const auto before = chart->globalBorders();
        c.edit(*this, fresh);
        EXPECT_FALSE(fresh.PropertyPage_ApplyChanges()) << c.what;
        EXPECT_TRUE(invalidMessageShown()) << c.what;
        // A refusal writes nothing, keeps the page marked as changed, and leaves no override
        // cursor set.
        EXPECT_TRUE(access->writes().isEmpty()) << c.what;
        EXPECT_EQ(chart->globalBorders(), before) << c.what;
        EXPECT_EQ(chart->XScalingNotation(), 0) << c.what;
        EXPECT_TRUE(fresh.Changed()) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
}

// A range the chart would refuse is told as the page's own checks tell theirs: the field, its
// text as typed and the reason, before anything is written.
TEST_F(AxesPage, ARangeTheChartRefusesNamesTheFieldAsTypedAndWhy)
{
    using Page = ProPage_AXGrph_P6;
    struct Case {
        const char* what;
        std::function<void(AxesPage&, Page&)> edit;
        const char* reason; // empty: the range is taken
    };
    const std::vector<Case> cases{
        {"a logarithmic X axis turned to date/time, Y up to 3e9",
            [](AxesPage& t, Page& p) {
                p.axis(0).notation[2]->click();
                t.type(p.axis(1).min, QStringLiteral("0"));
                t.type(p.axis(1).max, QStringLiteral("3e9"));
            },
            "Y-max 3e9: the span from Y-min 0 is beyond what the chart takes (at most 2000000000)"},
        {"a linear X axis wider than the chart takes",
            [](AxesPage& t, Page& p) {
                p.axis(0).lin->click();
                // The span is 1e9 - (-1.5e9) = 2.5e9, above the 2000000000 limit.
                t.type(p.axis(0).min, QStringLiteral("-1500000000"));
                t.type(p.axis(0).max, QStringLiteral("1E9"));
            },
            "X-max 1E9: the span from X-min -1500000000 is beyond what the chart takes (at most 2000000000)"},
        {"the widest span it takes", [](AxesPage& t, Page& p) { t.type(p.axis(1).max, QStringLiteral("2000000000")); }
            , ""},
        {"a logarithmic Y axis from 0 (the page's own check)",
            [](AxesPage& t, Page& p) {
                p.axis(1).log->click();
                t.type(p.axis(1).min, QStringLiteral("0"));
            },
            "Y-min 0: a logarithmic axis takes only values above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from X 0.5 to 200 logarithmic and Y 1 to 50 linear, with the access
        // call log emptied.
        chart->SetGlobalBorders(0.5, 200.0, 1.0, 50.0, qint16(1), qint16(0));
        chart->setYScalingNotation(0);
        access->calls.clear();
        Page fresh{services};
        fresh.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        messages.clear();
        open(fresh);
        const auto before = chart->globalBorders();
        c.edit(*this, fresh);
        const bool applied = fresh.PropertyPage_ApplyChanges();
        if (*c.reason == 0) {
            EXPECT_TRUE(applied);
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        EXPECT_FALSE(applied);
        ASSERT_TRUE(invalidMessageShown());
        // The reason follows a blank line at the end of the prompt.
        EXPECT_TRUE(messages.shown[0].prompt.endsWith(QStringLiteral("\n\n") + QString::fromUtf8(c.reason)))
            << messages.shown[0].prompt.toStdString();
        EXPECT_TRUE(access->writes().isEmpty());
        EXPECT_EQ(chart->globalBorders(), before);
        // The chart keeps its logarithmic X even where the page forced linear, because nothing was
        // written.
        EXPECT_EQ(chart->XAxisLinLogMode(), 1);
        EXPECT_EQ(chart->XScalingNotation(), 0);
    }
}

TEST_F(AxesPage, ADateAxisSwitchedBackToNumbersNeedsNewLimits)
{
    putDateAxisOnChart();
    open(page);
    page.axis(0).notation[0]->click();
    // The date borders give no numeric limits, so the numeric axis has none that pass the page's
    // checks.
    EXPECT_FALSE(page.PropertyPage_ApplyChanges());
    EXPECT_TRUE(invalidMessageShown());
    EXPECT_TRUE(access->writes().isEmpty());
    EXPECT_EQ(chart->XScalingNotation(), 2);
}

TEST_F(AxesPage, ARefusalOfTheControlPutsNotationsAndFormatsBack)
{
    open(page);
    // Makes the access refuse SetGlobalBorders, which runs after the notation and format writes.
    access->failingMember = QStringLiteral("SetGlobalBorders");
    page.axis(1).notation[1]->click();
    type(page.txtTimeFormat[3], QStringLiteral("dd"));
    EXPECT_FALSE(page.PropertyPage_ApplyChanges());
    ASSERT_TRUE(invalidMessageShown());
    // The range as typed on the page, not as the numbers the chart was handed.
    EXPECT_TRUE(messages.shown[0].prompt.contains(QStringLiteral("The chart refused the range X-min %1 to X-max %2, Y-min %3 to Y-max %4: ")
                                                      .arg(page.axis(0).min->text(), page.axis(0).max->text(),
                                                          page.axis(1).min->text(), page.axis(1).max->text())))
        << messages.shown[0].prompt.toStdString();
    // The notation and format written before the refusal are put back on the chart.
    EXPECT_EQ(chart->YScalingNotation(), 0);
    EXPECT_NE(chart->TimeFormat(3), "dd");
    // The refusal stops the calls that follow SetGlobalBorders.
    EXPECT_FALSE(access->writes().contains("Call CreateTestData"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AxesPage, ExamplesFollowTheClockAndTheirPattern)
{
    open(page);
    type(page.txtTimeFormat[4], QStringLiteral("hh:nn:ss"));
    // From the fixed clock: 09:05:42.
    EXPECT_EQ(page.txtFormatExample[4]->text(), "09:05:42");
    EXPECT_TRUE(page.Changed());
    // An empty pattern shows the general form, as the ticks and the cursor read-out do.
    type(page.txtTimeFormat[5], QString());
    EXPECT_EQ(page.txtFormatExample[5]->text(), "5/17/2024 09:05:42");
    // Apply refreshes every example from the clock, so the moved time shows in formats 1 and 4.
    now = QDateTime(QDate(2030, 1, 2), QTime(23, 0, 1));
    page.PropertyPage_ApplyChanges();
    EXPECT_EQ(page.txtFormatExample[1]->text(), "2030");
    EXPECT_EQ(page.txtFormatExample[4]->text(), "23:00:01");
}

TEST_F(AxesPage, RedrawsKeepEditsAndASelectionChangeReloads)
{
    open(page);
    type(page.axis(0).min, QStringLiteral("3"));
    // Repainting, hiding and showing must not reload the page, so the typed 3 stays.
    page.repaint();
    page.hide();
    page.show();
    EXPECT_EQ(page.axis(0).min->text(), "3");
    auto other = makeChart();
    other->SetGlobalBorders(7.0, 9.0, 1.0, 2.0, qint16(0), qint16(0));
    // A new selection reloads from the other chart, drops the edit and clears Changed.
    page.setSelectedControls({std::make_shared<ChartAccess>(*other)});
    EXPECT_EQ(page.axis(0).min->text(), "7");
    EXPECT_FALSE(page.Changed());
}

TEST_F(AxesPage, BordersFollowTheLocalesDecimalSeparator)
{
    page.setLocale(QLocale(QLocale::German, QLocale::Germany));
    open(page);
    // The German locale uses a comma, both when showing and when reading back typed text.
    EXPECT_EQ(page.axis(0).min->text(), "0,01");
    type(page.axis(0).min, QStringLiteral("0,25"));
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    EXPECT_DOUBLE_EQ(chart->XMinGlobal().toDouble(), 0.25);
}

TEST_F(AxesPage, AnUnreadableStoredDateIsReportedAndKeepsTheInitialParts)
{
    chart->setXScalingNotation(2);
    // Makes the stored X minimum read back as text that does not parse as a date.
    access->reads[QStringLiteral("XMinGlobal")] = Variant(QStringLiteral("not a date"));
    open(page);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.contains("12001"));
    // The initial parts stay zero-padded, unlike parts loaded from a valid date.
    EXPECT_EQ(texts(page.axis(0).lowerBorder), (std::vector<QString>{"2001", "01", "01", "00", "00", "00"}));
    EXPECT_EQ(page.selectedNotation(0), 2);
}

TEST_F(AxesPage, FocusSelectsTheWholeText)
{
    open(page);
    page.activateWindow();
    page.axis(0).max->setFocus();
    QTest::qWait(20);
    QApplication::processEvents();
    // Headless platforms may never give the focus, so the test skips rather than fails.
    if (!page.axis(0).max->hasFocus())
        GTEST_SKIP() << "the platform gives no focus";
    EXPECT_EQ(page.axis(0).max->selectedText(), page.axis(0).max->text());
}
