// The peer of bench/chart_export.cpp: QCustomPlot has no data export and no array read-back, so a
// host of it writes its graphs' data itself. This is that host's equivalent, done well: the same
// table (title line, name line, one record of four x/y pairs a line, CR LF) with QTextStream into
// a buffered file, and the data copied out of the graphs into one array of numbers.
// Usage: export_peer [points]   (prints "qcustomplot <workload> median_ms=...")
#include <qcustomplot.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

static void report(const char* name, long long points, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("qcustomplot %s_%lld median_ms=%9.3f n=%zu\n", name, points, ms[ms.size() / 2], ms.size());
    std::fflush(stdout);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long points = argc > 1 ? atoll(argv[1]) : 400000;
    const int reps = points > 1000000 ? 1 : 5;
    QCustomPlot plot;
    const int perPlot = static_cast<int>(points / 4);
    for (int p = 1; p <= 4; ++p) {
        QVector<double> x(perPlot), y(perPlot);
        for (int i = 0; i < perPlot; ++i) {
            x[i] = i * 0.001;
            y[i] = p + std::sin(i * 0.0013);
        }
        plot.addGraph();
        plot.graph(p - 1)->setData(x, y, true);
        plot.graph(p - 1)->setName(QStringLiteral("Plot %1").arg(p));
    }
    QTemporaryDir dir;
    std::vector<double> save, get;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer t;
        t.start();
        QFile f(dir.filePath(QStringLiteral("data%1.txt").arg(r)));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QTextStream out(&f);
        out.setRealNumberPrecision(15);
        out << "Title\t12/12/26\r";
        for (int p = 0; p < 4; ++p)
            out << (p ? "\t" : "") << plot.graph(p)->name() << ".X\t" << plot.graph(p)->name() << ".Y";
        out << "\r\n";
        std::vector<QCPGraphDataContainer::const_iterator> it;
        for (int p = 0; p < 4; ++p)
            it.push_back(plot.graph(p)->data()->constBegin());
        for (int i = 0; i < perPlot; ++i) {
            for (int p = 0; p < 4; ++p) {
                out << (p ? "\t" : "") << it[p]->key << '\t' << it[p]->value;
                ++it[p];
            }
            out << "\r\n";
        }
        out.flush();
        f.flush();
        f.close();
        save.push_back(t.nsecsElapsed() / 1e6);
        QFile::remove(f.fileName());

        t.restart();
        for (int p = 0; p < 4; ++p) {
            const auto data = plot.graph(p)->data();
            std::vector<double> xy;
            xy.reserve(static_cast<size_t>(2 * data->size()));
            for (auto d = data->constBegin(); d != data->constEnd(); ++d) {
                xy.push_back(d->key);
                xy.push_back(d->value);
            }
            if (xy.size() != static_cast<size_t>(2 * perPlot))
                return 1;
        }
        get.push_back(t.nsecsElapsed() / 1e6);
    }
    report("SaveData", points, save);
    report("GetData", points, get);
    return 0;
}
