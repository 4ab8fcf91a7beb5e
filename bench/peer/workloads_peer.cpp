// The peer of bench/chart_peer.cpp: the same kinds of work done by a host of QCustomPlot, done
// well. QCustomPlot takes no date-time text, so its host parses the texts itself with a
// hand-written reader (six numbers between slashes, days from the civil date) into seconds for
// QCPAxisTickerDateTime; the log axis uses QCPAxisTickerLog; pictures are made with toPixmap.
// Usage: workloads_peer [repetitions [workload]]   (prints "qcustomplot <workload> median_ms=...")
// A workload is named as printed without its size (datetext, logy, logsweep, logsmooth, logxy,
// program, append); without one, all of them run.
#include "bench/peer/shapes.h"
#include <qcustomplot.h>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using peershapes::LogShape;

namespace {

void report(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("qcustomplot %s median_ms=%9.3f n=%zu\n", name, ms[ms.size() / 2], ms.size());
    std::fflush(stdout);
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// "YYYY/MM/DD/HH/NN/SS" to seconds since 1970; false on anything else.
bool parseDateText(const QString& text, double& seconds)
{
    int field[6] = {};
    int k = 0;
    bool digit = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('/')) {
            if (!digit || ++k > 5)
                return false;
            digit = false;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            field[k] = field[k] * 10 + (c.unicode() - u'0');
            digit = true;
        } else {
            return false;
        }
    }
    if (k != 5 || !digit)
        return false;
    seconds = static_cast<double>(daysFromCivil(field[0], field[1], field[2])) * 86400.0 + field[3] * 3600.0
        + field[4] * 60.0 + field[5];
    return true;
}

QString dateText(long long secondsFrom2024)
{
    const QDateTime t = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(secondsFrom2024);
    return t.toString(QStringLiteral("yyyy/MM/dd/HH/mm/ss"));
}

void programGraphs(QCustomPlot& plot)
{
    for (int p = 1; p <= 6; ++p) {
        QVector<double> x, y;
        for (int i = 0; i < 400; ++i) {
            x.push_back(i + 1);
            y.push_back(p * 100.0 * (1.0 - std::exp(-i / 120.0)));
        }
        plot.addGraph();
        plot.graph(p - 1)->setData(x, y, true);
        plot.graph(p - 1)->setPen(QPen(QColor(40 * p, 255 - 40 * p, 120)));
        plot.graph(p - 1)->setName(QStringLiteral("Plot %1").arg(p));
    }
    plot.legend->setVisible(true);
    plot.plotLayout()->insertRow(0);
    plot.plotLayout()->addElement(0, 0, new QCPTextElement(&plot, QStringLiteral("Vexachart")));
    plot.xAxis->setLabel(QStringLiteral("X-Axis [1]"));
    plot.yAxis->setLabel(QStringLiteral("Y-Axis [1]"));
    plot.rescaleAxes();
}

// 1,000,000 date-time texts parsed and set as the graph's data; false when a text is lost.
bool dateTexts(int reps)
{
    const int rows = 1000000;
    std::vector<QString> texts;
    std::vector<double> values;
    texts.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        texts.push_back(dateText(i));
        values.push_back(std::sin(i * 1e-4));
    }
    QCustomPlot plot;
    plot.addGraph();
    plot.xAxis->setTicker(QSharedPointer<QCPAxisTickerDateTime>(new QCPAxisTickerDateTime));
    std::vector<double> ms;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer t;
        t.start();
        QVector<double> keys(rows), vals(rows);
        int n = 0;
        for (int i = 0; i < rows; ++i) {
            if (!parseDateText(texts[static_cast<size_t>(i)], keys[n]))
                continue;
            vals[n++] = values[static_cast<size_t>(i)];
        }
        keys.resize(n);
        vals.resize(n);
        plot.graph(0)->setData(keys, vals);
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (plot.graph(0)->dataCount() != rows)
            return false;
    }
    report("datetext_1000000", ms);
    return true;
}

// Redraws of 1,000,000 points of one shape on logarithmic axes at 800 x 600.
void logRedraw(LogShape shape, const char* name, int reps)
{
    const std::vector<double> ys = peershapes::logShape(shape, 1000000);
    QVector<double> x(static_cast<int>(ys.size())), y(static_cast<int>(ys.size()));
    for (size_t i = 0; i < ys.size(); ++i) {
        x[static_cast<int>(i)] = double(i + 1);
        y[static_cast<int>(i)] = ys[i];
    }
    QCustomPlot plot;
    plot.resize(800, 600);
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.addGraph();
    plot.graph(0)->setData(x, y, true);
    plot.graph(0)->setPen(QPen(QColor(0, 0, 200)));
    plot.graph(0)->setName(QStringLiteral("Signal"));
    plot.yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    if (shape == LogShape::Both) {
        plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
        plot.xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    }
    plot.legend->setVisible(true);
    plot.rescaleAxes();
    { QPixmap warm = plot.toPixmap(800, 600); }
    std::vector<double> ms;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer t;
        t.start();
        QPixmap pm = plot.toPixmap(800, 600);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report((std::string(name) + "_1000000").c_str(), ms);
}

// The program's chart at 3840 x 2160.
void program(int reps)
{
    QCustomPlot plot;
    plot.resize(3840, 2160);
    plot.setNotAntialiasedElements(QCP::aeAll);
    programGraphs(plot);
    { QPixmap warm = plot.toPixmap(3840, 2160); }
    std::vector<double> ms;
    for (int r = 0; r < reps * 4; ++r) {
        QElapsedTimer t;
        t.start();
        QPixmap pm = plot.toPixmap(3840, 2160);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report("program_3840", ms);
}

// 1,000,000 points of noise appended one at a time, as in bench/chart_peer.cpp; false when a
// point is lost.
bool append(int reps)
{
    const std::vector<double> ys = peershapes::noise(1000000);
    std::vector<double> ms;
    for (int r = 0; r < reps; ++r) {
        auto plot = std::make_unique<QCustomPlot>();
        plot->resize(800, 600);
        plot->addGraph();
        QElapsedTimer t;
        t.start();
        for (size_t i = 0; i < ys.size(); ++i)
            plot->graph(0)->addData(double(i + 1), ys[i]);
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (plot->graph(0)->dataCount() != static_cast<int>(ys.size()))
            return false;
    }
    report("append_1000000", ms);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const std::string only = argc > 2 ? argv[2] : "";
    auto wanted = [&](const char* name) { return only.empty() || only == name; };
    bool any = false;
    if (wanted("datetext")) {
        any = true;
        if (!dateTexts(reps))
            return 1;
    }
    const std::pair<LogShape, const char*> shapes[] = {
        {LogShape::Noisy, "logy"}, {LogShape::Sweep, "logsweep"}, {LogShape::Smooth, "logsmooth"}, {LogShape::Both, "logxy"}};
    for (const auto& [shape, name] : shapes)
        if (wanted(name)) {
            any = true;
            logRedraw(shape, name, reps);
        }
    if (wanted("program")) {
        any = true;
        program(reps);
    }
    if (wanted("append")) {
        any = true;
        if (!append(reps))
            return 1;
    }
    if (!any) {
        std::fprintf(stderr, "no workload %s\n", only.c_str());
        return 2;
    }
    return 0;
}
