// links: vexachart Qt6::Widgets
// The data export (SaveData into a file) and GetData at 4e5 and 2e7 points: four plots of a
// quarter each, numbers with all their digits, as a measured series gives them.
#include "chart/control/chart.h"
#include "chart/control/textmetrics.h"
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// Builds four plots of points / 4 rows each, so a count not divisible by four loses its remainder:
// 400000 gives 100000 rows a plot, 20000000 gives 5000000. Plot p has y = p + sin(i * 0.0013), so
// it stays within p - 1 to p + 1, while x steps by 0.001.
std::unique_ptr<vexachart::Vexachart> chartWith(qint64 points)
{
    auto c = std::make_unique<vexachart::Vexachart>(nullptr, std::make_shared<vexachart::FixedTextMetrics>());
    c->setPainting(false);
    // The C locale keeps the decimal point and digit grouping of the written numbers independent
    // of the machine's settings.
    c->setLocale(QLocale::c());
    c->initNew();
    c->setMaxCountOfPlots(4);
    c->ClearAllPlotData();
    const int perPlot = static_cast<int>(points / 4);
    for (int p = 1; p <= 4; ++p) {
        std::vector<double> xy;
        xy.reserve(static_cast<size_t>(2 * perPlot));
        for (int i = 0; i < perPlot; ++i) {
            xy.push_back(i * 0.001);
            xy.push_back(p + std::sin(i * 0.0013));
        }
        c->InsertSingleDataArray(static_cast<qint16>(p), vexachart::Variant::array2(perPlot, 2, xy));
    }
    return c;
}

void BM_SaveData(benchmark::State& state)
{
    auto c = chartWith(state.range(0));
    QTemporaryDir dir;
    int run = 0;
    for (auto _ : state) {
        // Each iteration writes a new file (data0.txt, data1.txt and so on), and removing it is
        // kept out of the timed part.
        QString name = dir.filePath(QStringLiteral("data%1.txt").arg(run++));
        c->SaveData(&name);
        state.PauseTiming();
        QFile::remove(name);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveData)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveData)->Arg(20000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GetData(benchmark::State& state)
{
    auto c = chartWith(state.range(0));
    for (auto _ : state)
        for (qint16 p = 1; p <= 4; ++p)
            benchmark::DoNotOptimize(c->GetData(p));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetData)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetData)->Arg(20000000)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object exists, because it picks its platform when
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
