// links: vexachart Qt6::Widgets
// Four kinds of work measured side by side with a host of QCustomPlot (bench/peer/workloads_peer.cpp,
// same data and sizes): a plot given as 1,000,000 date-time texts, parsed and inserted; redraws of
// 1,000,000 points on logarithmic axes at 800 x 600, one for each shape of data; the program's small
// chart (six plots of 400 points) drawn at 3840 x 2160, where the axes, texts and legend cost most;
// and 1,000,000 points appended one at a time.
#include "chart/control/chart.h"
#include "chart/control/datetext.h"
#include "bench/peer/shapes.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>

using namespace vexachart;
using namespace peershapes;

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

void logRedraw(benchmark::State& state, LogShape shape)
{
    const std::vector<double> ys = logShape(shape, static_cast<size_t>(state.range(0)));
    Vexachart c;
    c.initNew();
    c.setMaxCountOfPlots(1);
    c.SetGlobalBorders(1.0, 10.0, 0.1, 10.0, qint16(shape == LogShape::Both ? 1 : 0), qint16(1));
    c.InsertSingleDataArray(1, Variant::array1(ys));
    c.SetPlotAspects(1, QStringLiteral("Signal"), 0, 0, 200, 1, 0, 3, true);
    c.resizeTo(QSize(800, 600));
    c.SetGlobalBordersToDataRange();
    for (auto _ : state)
        c.DrawChart();
}

void BM_logy(benchmark::State& state) { logRedraw(state, LogShape::Noisy); }
void BM_logsweep(benchmark::State& state) { logRedraw(state, LogShape::Sweep); }
void BM_logsmooth(benchmark::State& state) { logRedraw(state, LogShape::Smooth); }
void BM_logxy(benchmark::State& state) { logRedraw(state, LogShape::Both); }
BENCHMARK(BM_logy)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_logsweep)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_logsmooth)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_logxy)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A plot filled one point at a time, as a host that reads a measurement appends it: 1,000,000
// points of noise in ascending x, no redraw.
void BM_append(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    const std::vector<double> ys = noise(n);
    for (auto _ : state) {
        // Only the appending is measured: making and dropping the chart are not.
        state.PauseTiming();
        auto c = std::make_unique<Vexachart>();
        c->initNew();
        c->setMaxCountOfPlots(1);
        c->resizeTo(QSize(800, 600));
        state.ResumeTiming();
        for (size_t i = 0; i < n; ++i)
            c->AddNewDataPoint(1, Variant(double(i + 1)), Variant(ys[i]));
        benchmark::DoNotOptimize(c->plotData(1).count());
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_append)->Arg(1000000)->Unit(benchmark::kMillisecond);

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
