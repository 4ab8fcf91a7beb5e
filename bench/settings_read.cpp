// links: kelto_core
// Reading the settings at start (every start-up key, as Init_SysDaten reads them) from settings
// files of growing size, the program's keys first and many other keys after them: the time grows
// with the file's size, not with size times keys. The counter peak_rss_MB is the process's
// largest resident size so far (the benchmarks run from the smallest file up), file_MB the file's
// size. A file larger than the reader takes is refused unread: its time is that of a stat.
#include "platform/profilefile.h"
#include "program/app/appstate.h"
#include "program/app/startup_sysdaten.h"
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

QByteArray settingsOfSize(qint64 bytes)
{
    QByteArray content = "[SysDaten]\r\nSprache=2\r\nUserPath=/home/u/Kelto-Line/Data\r\nRegion=EU\r\n"
                         "[UserInfo]\r\nFirma=Firma\r\nName=Name\r\nOrt=Ort\r\n"
                         "[Projekte]\r\nName1=/home/u/Kelto-Line/Data/Pumpe.tpj\r\n[Andere]\r\n";
    for (int i = 0; content.size() < bytes; ++i)
        content += "Schluessel" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\r\n";
    return content;
}

void BM_SettingsReadAtStart(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kelto_VX.ini"));
    const QByteArray content = settingsOfSize(state.range(0));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    for (auto _ : state) {
        app::AppState app;
        app.System.IniDatei = file;
        app::Init_SysDaten(app, QLocale(QLocale::English));
        benchmark::DoNotOptimize(app.Texte.SprachNr);
    }
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["file_MB"] = double(content.size()) / (1 << 20);
}
// 64 KB, 1 MB, 10 MB (the size at which every key once read the whole file again), and 30 MB,
// larger than the reader takes.
BENCHMARK(BM_SettingsReadAtStart)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Arg(30 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
