// links: vexachart Qt6::Widgets
// Three kinds of work measured side by side with a host of QCustomPlot (bench/peer/workloads_peer.cpp,
// same data and sizes): a plot given as 1,000,000 date-time texts, parsed and inserted; a redraw of
// 1,000,000 points on a logarithmic y axis at 800 x 600; and the program's small chart (six plots of
// 400 points) drawn at 3840 x 2160, where the axes, texts and legend cost most.
#include "chart/control/chart.h"
#include "chart/control/datetext.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>

using namespace vexachart;

namespace {

// One reading a second from 1 January 2024, y a slow wave: x as the chart's date-time text.
Variant dateTextTable(int rows)
{
    VariantArray a;
    a.dims = {{0, rows - 1}, {0, 1}};
    a.data.reserve(static_cast<size_t>(2 * rows));
    const double start = TimeStringToDate(QStringLiteral("2024/01/01/00/00/00"), QLocale::c());
    for (int i = 0; i < rows; ++i) {
        a.data.emplace_back(DateToTimeString(start + i / 86400.0));
        a.data.emplace_back(std::sin(i * 1e-4));
    }
    return Variant(std::move(a));
}

void BM_datetext(benchmark::State& state)
{
    const Variant table = dateTextTable(static_cast<int>(state.range(0)));
    Vexachart c;
    c.initNew();
    c.setMaxCountOfPlots(1);
    c.setXScalingNotation(2);
    c.resizeTo(QSize(800, 600));
    c.setPInit(true); // inserting, not drawing, is measured
    for (auto _ : state) {
        c.InsertSingleDataArray(1, table);
        benchmark::DoNotOptimize(c.plotData(1).count());
    }
    if (c.plotData(1).count() != state.range(0))
        state.SkipWithError("not every text was inserted");
}
BENCHMARK(BM_datetext)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Log-normal noise: y spans several decades around 1.
void BM_logy(benchmark::State& state)
{
    std::vector<double> ys(static_cast<size_t>(state.range(0)));
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (double& y : ys)
        y = std::pow(10.0, noise(rng));
    Vexachart c;
    c.initNew();
    c.setMaxCountOfPlots(1);
    c.SetGlobalBorders(1.0, 10.0, 0.1, 10.0, qint16(0), qint16(1));
    c.InsertSingleDataArray(1, Variant::array1(ys));
    c.SetPlotAspects(1, QStringLiteral("Signal"), 0, 0, 200, 1, 0, 3, true);
    c.resizeTo(QSize(800, 600));
    c.SetGlobalBordersToDataRange();
    for (auto _ : state)
        c.DrawChart();
}
BENCHMARK(BM_logy)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The program's performance chart, drawn on a 4K screen.
void BM_program(benchmark::State& state)
{
    Vexachart c;
    c.initNew();
    c.setMaxCountOfPlots(6);
    for (int p = 1; p <= 6; ++p) {
        std::vector<double> ys;
        for (int i = 0; i < 400; ++i)
            ys.push_back(p * 100.0 * (1.0 - std::exp(-i / 120.0)));
        c.InsertSingleDataArray(static_cast<qint16>(p), Variant::array1(ys));
        c.SetPlotAspects(static_cast<qint16>(p), QStringLiteral("Plot %1").arg(p), 40 * p, 255 - 40 * p, 120, 1, 0, 3, true);
    }
    c.resizeTo(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 9 / 16));
    c.SetGlobalBordersToDataRange();
    for (auto _ : state)
        c.DrawChart();
}
BENCHMARK(BM_program)->Arg(3840)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
