// Data export cases beyond the main paths: the exact clipboard form of the two-plot example, empty
// fields for short plots, log values as entered, non-Latin text in the file, a folder that cannot
// be written and a clipboard that refuses the text.
#include "chartfixture.h"
#include "exporttestsupport.h"
#include "testsupport.h"
#include "common/format.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using namespace vexachart;
using vexachart::testing::errorOf;

namespace {

// Plots A (three points) and B (one point), title T, axis labels X and Y.
struct ExportFixture {
    CountingServices services;
    std::unique_ptr<Vexachart> chart = vexachart::testing::makeChart();

    ExportFixture()
    {
        chart->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        services.fixedNow = QDateTime(QDate(2026, 12, 10), QTime(9, 5));
        chart->setServices(&services);
        chart->setMaxCountOfPlots(2);
        chart->ClearAllPlotData();
        chart->setTitle("T");
        chart->setXAxisLabel("X");
        chart->setYAxisLabel("Y");
        chart->SetPlotLegendText(1, "A");
        chart->SetPlotLegendText(2, "B");
        chart->AddNewDataPoint(1, 1.0, 10.0);
        chart->AddNewDataPoint(1, 2.0, 20.5);
        chart->AddNewDataPoint(1, 3.0, -0.00003);
        chart->AddNewDataPoint(2, 7.0, 1e20);
    }
};

QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(DataExport, ClipboardFormOfTheTwoPlotExample)
{
    ExportFixture f;
    f.chart->CopyDataToClipboard();
    EXPECT_EQ(f.services.clipboardText, QString("T\t12/10/26\nA.X\tA.Y\tB.X\tB.Y\n"
                                                "1\t10\t7\t1E+20\n"
                                                "2\t20.5\t\t\n"
                                                "3\t-3E-05\t\t\n"));
}

TEST(DataExport, FourPlotsWithOnlyTheFirstFilledGiveSevenTabsARecord)
{
    ExportFixture f;
    f.chart->setMaxCountOfPlots(4);
    f.chart->ClearSinglePlotDataArray(2);
    const QStringList lines = f.chart->exportText(true).split('\n');
    ASSERT_EQ(lines.size(), 6); // title, names, three records, nothing after the last line end
    EXPECT_EQ(lines[2], QString("1\t10\t\t\t\t\t\t"));
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(lines[i].count('\t'), 7);
}

TEST(DataExport, LogValuesComeBackAsEntered)
{
    ExportFixture f;
    f.chart->ClearAllPlotData();
    f.chart->SetGlobalBorders(0.001, 1000.0, 0.5, 2000.0, qint16(1), qint16(1));
    for (double v : {0.00123, 5.0, 100.0, 1000.0})
        f.chart->AddNewDataPoint(1, v, v);
    EXPECT_EQ(f.chart->exportText(true).section('\n', 2),
              QString("0.00123\t0.00123\t\t\n5\t5\t\t\n100\t100\t\t\n1000\t1000\t\t\n"));
}

TEST(DataExport, NonLatinTextSurvivesInTheFile)
{
    QTemporaryDir dir;
    ExportFixture f;
    f.chart->setTitle(QString::fromUtf8("Кривая мощности"));
    f.chart->SetPlotLegendText(1, QString::fromUtf8("油冷却器"));
    QString name = dir.filePath("data.txt");
    f.chart->SaveData(&name);
    const QString text = readFile(name);
    EXPECT_EQ(text, f.chart->exportText(false));
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Кривая мощности\t12/10/26\r油冷却器.X\t")));
}

TEST(DataExport, WriteAndClipboardFailuresAreRaisedWithTheEntrysSource)
{
    ExportFixture f;
    QString bad = QStringLiteral("/nonexistent-folder-of-the-test/data.txt");
    const auto w = errorOf([&] { f.chart->SaveData(&bad); });
    EXPECT_EQ(w.number, 75);
    EXPECT_EQ(w.source, QString("Vexachart.SaveData"));
    EXPECT_FALSE(QFileInfo::exists(bad));

    f.services.clipboardWorks = false;
    EXPECT_EQ(errorOf([&] { f.chart->CopyDataToClipboard(); }).source, QString("Vexachart.CopyDataToClipboard"));
    QString target = QStringLiteral("(Clipboard)");
    EXPECT_EQ(errorOf([&] { f.chart->SaveData(&target); }).source, QString("Vexachart.SaveData"));
}

// A long export with long numbers (more bytes than the buffer first takes) in a locale with a
// decimal comma: every field is the general form of its value, short plots leave empty fields,
// and the progress goes from 0 to the number of records.
TEST(DataExport, LongSeriesFileHoldsEveryValueAndReportsProgress)
{
    CountingServices services;
    auto chart = vexachart::testing::makeChart();
    const QLocale german(QLocale::German, QLocale::Germany);
    chart->setLocale(german);
    chart->setServices(&services);
    chart->setMaxCountOfPlots(3);
    chart->ClearAllPlotData();
    constexpr int N = 150000;
    std::vector<double> xy;
    for (int i = 0; i < N; ++i) {
        xy.push_back((i + 1) / 3.0);
        xy.push_back(-std::sqrt(2.0) * (i + 1) * 1e-9);
    }
    chart->InsertSingleDataArray(1, Variant::array2(N, 2, xy));
    chart->InsertSingleDataArray(2, Variant::array1({1e20, 0.5}));
    QTemporaryDir dir;
    QString name = dir.filePath("long.txt");
    chart->SaveData(&name);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 1 + N + 1); // head record, N records, nothing after the last line end
    EXPECT_TRUE(lines.back().isEmpty());
    for (int i = 1; i <= N; i += (i < 70000 ? 1 : 7)) {
        const QByteArray& line = lines[i];
        ASSERT_TRUE(line.endsWith('\r')) << i;
        const QList<QByteArray> fields = line.chopped(1).split('\t');
        ASSERT_EQ(fields.size(), 6) << i;
        ASSERT_EQ(QString::fromUtf8(fields[0]), common::formatGeneral(i / 3.0, german)) << i;
        ASSERT_EQ(QString::fromUtf8(fields[1]), common::formatGeneral(-std::sqrt(2.0) * i * 1e-9, german)) << i;
        if (i == 1) {
            EXPECT_EQ(fields[2], "1");
            EXPECT_EQ(fields[3], "1E+20");
        } else if (i == 2) {
            EXPECT_EQ(fields[3], "0,5");
        } else {
            EXPECT_TRUE(fields[2].isEmpty() && fields[3].isEmpty()) << i;
        }
        EXPECT_TRUE(fields[4].isEmpty() && fields[5].isEmpty()) << i;
    }
    EXPECT_EQ(lines[1].left(18), QByteArray("0,333333333333333\t")); // 1/3 to 15 digits, by hand
    // Progress: one unit per record and one for the write of the file; it starts at 0, never goes
    // back, reaches the record count before the write and ends only after it.
    ASSERT_GE(services.progressCalls.size(), 4u);
    EXPECT_EQ(services.progressCalls.front(), (std::pair<qint64, qint64>{0, N + 1}));
    EXPECT_EQ(services.progressCalls[services.progressCalls.size() - 2], (std::pair<qint64, qint64>{N, N + 1}));
    EXPECT_EQ(services.progressCalls.back(), (std::pair<qint64, qint64>{N + 1, N + 1}));
    for (size_t k = 1; k < services.progressCalls.size(); ++k) {
        EXPECT_GE(services.progressCalls[k].first, services.progressCalls[k - 1].first);
        EXPECT_EQ(services.progressCalls[k].second, N + 1);
    }
    // A write that fails (no such folder) ends the progress as well, and raises the file error.
    services.progressCalls.clear();
    QString missing = dir.filePath("missing/long.txt");
    EXPECT_EQ(errorOf([&] { chart->SaveData(&missing); }).number, 75);
    ASSERT_FALSE(services.progressCalls.empty());
    EXPECT_EQ(services.progressCalls.back(), (std::pair<qint64, qint64>{N + 1, N + 1}));
    EXPECT_FALSE(QFile::exists(missing));

    // A copy to the clipboard: the same records, and the progress also counts the making of the
    // text as its last unit, ending only once the clipboard has it.
    services.progressCalls.clear();
    chart->CopyDataToClipboard();
    const QStringList copied = services.clipboardText.split('\n');
    ASSERT_EQ(copied.size(), 2 + N + 1); // title line, heading line, the records, nothing after
    EXPECT_EQ(copied[2].section('\t', 0, 1), QStringLiteral("0,333333333333333\t") + common::formatGeneral(-std::sqrt(2.0) * 1e-9, german));
    ASSERT_GE(services.progressCalls.size(), 3u);
    EXPECT_EQ(services.progressCalls.front(), (std::pair<qint64, qint64>{0, N + 1}));
    EXPECT_EQ(services.progressCalls[services.progressCalls.size() - 2], (std::pair<qint64, qint64>{N, N + 1}));
    EXPECT_EQ(services.progressCalls.back(), (std::pair<qint64, qint64>{N + 1, N + 1}));
}

// Date-time text among numbers keeps every record whole (texts are longer than the room a number
// takes in the buffer).
TEST(DataExport, DateTextsBesideNumbersInALongExport)
{
    CountingServices services;
    auto chart = vexachart::testing::makeChart();
    chart->setServices(&services);
    chart->setMaxCountOfPlots(2);
    chart->ClearAllPlotData();
    chart->setXScalingNotation(2);
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i)
        chart->AddNewDataPoint(1, QStringLiteral("2005/03/07/14/05/09"), i * 0.25);
    chart->AddNewDataPoint(2, QStringLiteral("2030/12/31/23/59/59"), 1.0 / 7.0);
    const QString text = chart->exportText(false);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + N + 1);
    // The second point of equal X goes in front of the first (the equal-X rule).
    EXPECT_EQ(lines[1], QStringLiteral("2005/03/07/14/05/09\t0.25\t2030/12/31/23/59/59\t0.142857142857143"));
    EXPECT_EQ(lines[N], QStringLiteral("2005/03/07/14/05/09\t4999.75\t\t"));
}

// A host whose events, run while the progress is shown, remove plots or clear the data: the
// export goes on with empty fields for what is gone and reads nothing past the plot store.
TEST(DataExport, PlotsRemovedByTheHostDuringTheProgressGiveEmptyFields)
{
    struct ShrinkingServices : CountingServices {
        vexachart::Vexachart* chart = nullptr;
        void progress(qint64 done, qint64 total) override
        {
            CountingServices::progress(done, total);
            if (done > 0 && done < total && chart->MaxCountOfPlots() > 1) {
                chart->setMaxCountOfPlots(1);
                chart->ClearSinglePlotDataArray(1);
            }
        }
    } services;
    auto chart = vexachart::testing::makeChart();
    services.chart = chart.get();
    chart->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    chart->setServices(&services);
    chart->setMaxCountOfPlots(3);
    chart->ClearAllPlotData();
    constexpr int N = 200000; // more records than one progress step (65536)
    std::vector<double> xy;
    for (int i = 1; i <= N; ++i) {
        xy.push_back(i);
        xy.push_back(2.0 * i);
    }
    for (int plot = 1; plot <= 3; ++plot)
        chart->InsertSingleDataArray(plot, Variant::array2(N, 2, xy));
    const QList<QByteArray> lines = chart->exportBytes(true).split('\n');
    // Title line, heading line, the records, nothing after the last line end.
    ASSERT_EQ(lines.size(), 2 + N + 1);
    // Record 65536 was written before the host's change, 65537 after it: three empty plots.
    EXPECT_EQ(lines[1 + 65536], QByteArray("65536\t131072\t65536\t131072\t65536\t131072"));
    EXPECT_EQ(lines[1 + 65537], QByteArray("\t\t\t\t\t"));
    EXPECT_EQ(lines[1 + N], QByteArray("\t\t\t\t\t"));
}
