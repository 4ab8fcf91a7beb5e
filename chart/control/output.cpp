// Picture output (printer, bitmap file, clipboard) and data export (text file, clipboard).
#include "chart/control/chart.h"
#include "chart/control/chartmath.h"
#include "chart/control/chartservices.h"
#include "chart/control/datetext.h"
#include "chart/control/errortexts.h"
#include "common/error.h"
#include "common/format.h"
#include "common/savefile.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <new>
#include <string_view>
#include <thread>

namespace vexachart {

using common::Error;

namespace {

// Error code raised by both clipboard paths, data and picture, when the services refuse the
// clipboard.
constexpr long ErrClipboard = 521;

// Called before any use of m_services that needs a dialog, the clipboard or a printer; being
// noreturn, it lets the caller go on as if the services were there.
[[noreturn]] void noServices() { common::raise(texts::ErrPrinter, {}, QStringLiteral("No output services installed")); }

} // namespace

// ---------------------------------------------------------------- data export

QString Vexachart::exportText(bool clipboard) const
{
    // The export with no extra progress units, decoded from UTF-8; withMemoryGuard wraps the whole
    // build.
    return withMemoryGuard("exportText", [&] { return QString::fromUtf8(exportBytes(clipboard, 0)); });
}

QByteArray Vexachart::exportBytes(bool clipboard) const
{
    // The same export as raw UTF-8 bytes, also under withMemoryGuard.
    return withMemoryGuard("exportBytes", [&] { return exportBytes(clipboard, 0); });
}

// Builds a title line and a heading line, then one record per point index up to the longest plot,
// with an x and a y field per plot. extraUnits adds to the progress total, so that work the caller
// does after the records can count as the last units.
QByteArray Vexachart::exportBytes(bool clipboard, qint64 extraUnits) const
{
    // Each record ends in a bare newline for the clipboard and in CR LF for a file.
    const std::string_view end = clipboard ? std::string_view("\n") : std::string_view("\r\n");
    // The date in the title comes from the services' clock when they are installed, so a host can
    // fix it.
    const QDate today = m_services ? m_services->now().date() : QDate::currentDate();
    const QByteArray point = m_locale.decimalPoint().toUtf8();
    const std::string_view pointView(point.constData(), static_cast<size_t>(point.size()));
    // A column is written as a number unless its axis mode is 0 and its notation is 2; then
    // DateToTimeString gives it as a date text.
    const bool xNumbers = m_xMode != 0 || m_xNotation != 2;
    const bool yNumbers = m_yMode != 0 || m_yNotation != 2;

    // The longest plot sets the record count; with no plots, or only empty ones, the result is
    // just the two heading lines.
    int records = 0;
    for (const PlotPoints& p : m_data)
        records = std::max(records, p.count());

    QByteArray head;
    head += (m_title + QLatin1Char('\t') + m_locale.toString(today, QLocale::ShortFormat)).toUtf8();
    head += clipboard ? "\n" : "\r";
    const QString xl = m_xLabel.trimmed();
    const QString yl = m_yLabel.trimmed();
    for (size_t p = 0; p < m_styles.size(); ++p) {
        const QString l = m_styles[p].Label.trimmed();
        if (p > 0)
            head += '\t';
        // Each plot heads two columns, its label joined to the axis label by a full stop: plot "A"
        // with axis labels "t" and "v" gives "A.t" and "A.v".
        head += (l + QLatin1Char('.') + xl + QLatin1Char('\t') + l + QLatin1Char('.') + yl).toUtf8();
    }
    head.append(end.data(), static_cast<qsizetype>(end.size()));

    // The records are written straight into one growing buffer: a number costs one formatting
    // into the buffer, no text object of its own.
    QByteArray out;
    // The most bytes one number can take: the general form plus a decimal point, which can be more
    // than one byte in UTF-8.
    const qsizetype numberRoom = static_cast<qsizetype>(common::GeneralFormMax + pointView.size());
    const qsizetype plots = static_cast<qsizetype>(m_data.size());
    // Only a first guess of about 12 bytes per field; ensure grows the buffer whenever a record
    // needs more.
    out.reserve(head.size() + static_cast<qsizetype>(records) * (plots * 2 * 12 + 2) + 64);
    out += head;
    // used is the length written so far; out.size() is the room, and the slack beyond used is cut
    // off at the end.
    qsizetype used = out.size();
    // Room for one more record of numbers; a date text is appended separately.
    auto ensure = [&](qsizetype room) {
        if (used + room > out.size()) {
            // Growth is by at least half again plus 4096 bytes: with size 10000, used 9990 and
            // room 100, the buffer becomes max(10090, 19096) = 19096.
            const qsizetype grown = std::max(used + room, out.size() + out.size() / 2 + 4096);
            out.resize(grown);
        }
    };
    auto putText = [&](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        ensure(bytes.size());
        std::memcpy(out.data() + used, bytes.constData(), static_cast<size_t>(bytes.size()));
        used += bytes.size();
    };
    auto putValue = [&](int axis, bool number, double stored) {
        if (!number) {
            putText(DateToTimeString(stored));
            return;
        }
        // On a logarithmic axis the axis value as entered, not the logarithm's rounding error.
        const double v = (axis == 0 ? m_xMode : m_yMode) != 0 ? roundDigits(chartPow10(stored), 12) : stored;
        // writeGeneral writes in place and returns the end pointer; the room for it was made sure
        // of by ensure beforehand.
        used = common::writeGeneral(out.data() + used, v, pointView) - out.data();
    };
    constexpr int ProgressStep = 1 << 16;
    const qint64 progressTotal = records + extraUnits;
    if (m_services)
        m_services->progress(0, progressTotal);
    // i is 1-based, as PlotPoints::x and y number their points.
    for (int i = 1; i <= records; ++i) {
        // Room for a whole record of numbers: two numbers and two tabs per plot, plus at most two
        // bytes of line end.
        ensure(plots * (2 * numberRoom + 2) + 2);
        for (qsizetype p = 0; p < plots; ++p) {
            if (p > 0)
                out.data()[used++] = '\t';
            // The progress lets the host's events run: a plot it removed meanwhile (a smaller
            // MaxCountOfPlots) gives empty fields, never a read past the plot store.
            if (static_cast<size_t>(p) >= m_data.size()) {
                // Together with the separator above, a removed plot leaves two empty fields, as a
                // short plot does.
                out.data()[used++] = '\t';
                continue;
            }
            const PlotPoints& data = m_data[static_cast<size_t>(p)];
            if (i <= data.count()) {
                putValue(0, xNumbers, data.x(i));
                // A date text used up the reserved room through putText, so room for the tab and
                // the y value is made again.
                if (!xNumbers || !yNumbers)
                    ensure(numberRoom + 1);
                out.data()[used++] = '\t';
                putValue(1, yNumbers, data.y(i));
                if (!xNumbers || !yNumbers)
                    ensure(plots * (2 * numberRoom + 2) + 2);
            } else {
                // A plot shorter than i gives two empty fields: the separator tab and this one.
                out.data()[used++] = '\t';
            }
        }
        // No check here: the two bytes counted for the line end in the record's reservation cover
        // it.
        std::memcpy(out.data() + used, end.data(), end.size());
        used += static_cast<qsizetype>(end.size());
        // Progress goes out every 65536 records, and once more after the last.
        if (m_services && i % ProgressStep == 0)
            m_services->progress(i, progressTotal);
    }
    out.truncate(used);
    if (m_services)
        m_services->progress(records, progressTotal);
    return out;
}

// An empty or null name opens a save dialog, and the chosen name is written back; "(Clipboard)"
// sends the text to the clipboard; any other name must not exist yet.
void Vexachart::SaveData(QString* XFileName)
try {
    const QString given = XFileName ? *XFileName : QString();
    try {
        const bool toClipboard = given == QLatin1String("(Clipboard)");
        QString path = given;
        if (given.isEmpty()) {
            if (!m_services)
                noServices();
            const auto chosen = m_services->saveFileName(QStringLiteral("Save numeric Data to File"),
                QStringLiteral("Text (*.txt)"), QStringLiteral("txt"));
            // A cancelled dialog returns without an error.
            if (!chosen)
                return; // Cancel ends the operation silently
            path = *chosen;
            if (XFileName)
                *XFileName = path;
        } else if (!toClipboard && QFileInfo::exists(given)) {
            // Only a given name is checked: a name picked in the dialog is replaced by
            // writeExport.
            fail("SaveData", texts::fileExists());
        }
        if (toClipboard) {
            if (!m_services)
                noServices();
            if (!m_services->setClipboardText(clipboardExport()))
                common::raise(ErrClipboard, {}, QStringLiteral("Can't open Clipboard"));
            return;
        }
        if (!writeExport(path))
            common::raise(texts::ErrFileAccess, {}, QStringLiteral("Path/File access error"));
    } catch (const Error& e) {
        // Errors leave tagged with SaveData as their source.
        throw e.withSource(texts::source("SaveData"));
    }
} catch (...) {
    // Anything else that leaves the body, the tagged error rethrown above included, goes to
    // rethrowOutOfMemory.
    rethrowOutOfMemory("SaveData");
}

// Needs m_services, which it uses without a check. The export is built with one extra progress
// unit; work then runs on a second thread, while this thread reports progress every 20 ms until it
// ends.
void Vexachart::exportLastUnit(const std::function<void(const QByteArray&)>& work, bool clipboard) const
{
    int records = 0;
    for (const PlotPoints& p : m_data)
        records = std::max(records, p.count());
    // The same total that exportBytes reports with one extra unit.
    const qint64 total = static_cast<qint64>(records) + 1;
    const QByteArray bytes = exportBytes(clipboard, 1);
    // What follows the records (a write and sync, or a text of hundreds of megabytes) is the
    // progress's last unit: it runs on a thread of its own while the progress keeps the windows
    // painting.
    std::atomic<bool> done{false};
    // work must not throw: an exception that leaves a thread ends the program, so both callers
    // catch everything inside it.
    std::thread worker([&] {
        work(bytes);
        done = true;
    });
    // Each progress call lets the host's events run while the work goes on.
    while (!done) {
        m_services->progress(records, total);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Joined before bytes and done go out of scope.
    worker.join();
    m_services->progress(total, total);
}

bool Vexachart::writeExport(const QString& path) const
{
    // With no services, the file is written straight away, without progress.
    if (!m_services)
        return !common::replaceFile(path, exportBytes(false)).failed();
    bool ok = false;
    exportLastUnit(
        [&](const QByteArray& bytes) {
            try {
                ok = !common::replaceFile(path, bytes).failed();
            } catch (...) {
                ok = false; // out of memory while staging: the file is as it was
            }
        },
        false);
    return ok;
}

// Converts on the worker thread; a failed conversion comes back as bad_alloc on the calling
// thread.
QString Vexachart::clipboardExport() const
{
    QString text;
    bool converted = false;
    exportLastUnit(
        [&](const QByteArray& bytes) {
            try {
                text = QString::fromUtf8(bytes);
                converted = true;
            } catch (...) {
                converted = false; // out of memory: raised below, on the caller's thread
            }
        },
        true);
    if (!converted)
        throw std::bad_alloc();
    return text;
}

void Vexachart::CopyDataToClipboard()
{
    try {
        QString name = QStringLiteral("(Clipboard)");
        // The clipboard name sends the data through SaveData's clipboard path.
        SaveData(&name);
    } catch (const Error& e) {
        throw e.withSource(texts::source("CopyDataToClipboard"));
    }
}

// ---------------------------------------------------------------- picture output

void Vexachart::printPage(QPrinter& printer, const QImage& picture) const
{
    // A printer that prints into a file (a PDF printer, print to file) fails like a file does,
    // and says which file.
    const QString file = printer.outputFileName();
    auto fileFailure = [&file]() {
        common::raise(texts::ErrFileAccess, {},
            QStringLiteral("Path/File access error: %1").arg(QDir::toNativeSeparators(file)));
    };
    // The folder of the output file must exist before printing begins.
    if (!file.isEmpty() && !QFileInfo(QFileInfo(file).absolutePath()).isDir())
        fileFailure();
    // The print queue shows the job as "<program> – <chart title>".
    const QString program = m_printJobPrefix.isEmpty() ? QGuiApplication::applicationDisplayName() : m_printJobPrefix;
    // With program "Plotter" and title "Sales", the job is named "Plotter – Sales"; with no
    // program name, just "Sales".
    printer.setDocName(program.isEmpty() ? m_title : program + QStringLiteral(" \u2013 ") + m_title);
    QPainter p;
    // A printer that prints into a file reports a file error; any other printer reports a printer
    // error.
    if (!p.begin(&printer)) {
        if (!file.isEmpty())
            fileFailure();
        common::raise(texts::ErrPrinter, {}, QStringLiteral("Printer error: no usable printer was found"));
    }
    // The printable area in device pixels at the printer's resolution.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double w = page.width();
    const double h = page.height();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture fills the width but for 10% on each side, from 15% to 58% of the height: with w
    // 4800 and h 6600, it is a box at (480, 990), 3840 by 2838.
    const QRectF box(0.1 * w, 0.15 * h, 0.8 * w, 0.43 * h);
    p.drawImage(box, picture);
    // A pen of width 0 draws one device pixel wide, whatever the resolution.
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(QPointF(0.1 * w, 0.15 * h), QPointF(0.9 * w, 0.15 * h));
    p.drawLine(QPointF(0.9 * w, 0.15 * h), QPointF(0.9 * w, 0.58 * h));
    p.drawLine(QPointF(0.9 * w, 0.58 * h), QPointF(0.1 * w, 0.58 * h));
    p.drawLine(QPointF(0.1 * w, 0.58 * h), QPointF(0.1 * w, 0.15 * h));
    const QDateTime now = m_services ? m_services->now() : QDateTime::currentDateTime();
    // "dd.mmm.yyyy": a month abbreviation that ends in a full stop of its own ("Dez.") takes none more.
    const QDate day = now.date();
    QString month = m_locale.toString(day, QStringLiteral("MMM"));
    if (!month.endsWith(QLatin1Char('.')))
        month += QLatin1Char('.');
    const QString stamp = m_locale.toString(day, QStringLiteral("dd")) + QLatin1Char('.') + month
        + m_locale.toString(day, QStringLiteral("yyyy")) + QStringLiteral(" / ") + m_locale.toString(now.time(), QStringLiteral("h:mm"));
    QFont f = p.font();
    f.setPointSizeF(8.0);
    p.setFont(f);
    const QFontMetricsF fm(f, p.device());
    // The time stamp ends at the frame's right edge, with its top at 93% of the page height.
    p.drawText(QPointF(0.9 * w - fm.horizontalAdvance(stamp), 0.93 * h + fm.ascent()), stamp);
    if (!p.end()) {
        if (!file.isEmpty())
            fileFailure();
        common::raise(texts::ErrPrinter, {}, QStringLiteral("Printer error"));
    }
    // A page that was to go into a file is there, or the print failed.
    if (!file.isEmpty() && !QFileInfo(file).isFile())
        fileFailure();
}

// Mode 1 prints after a print dialog, 2 saves a BMP file, 3 copies the picture to the clipboard, 4
// prints on the default printer; any other mode renders the picture and outputs nothing.
// m_outputInProgress is cleared on every way out.
void Vexachart::OutputChartPicture(int mode, QString* fileName)
{
    m_outputInProgress = true;
    try {
        if (!m_services)
            noServices();
        QPrinter printer(QPrinter::HighResolution);
        // A cancelled print dialog returns without an error.
        if (mode == 1 && !m_services->printDialog(printer)) {
            m_outputInProgress = false;
            return;
        }
        // The default printer then takes the printing path of mode 1.
        if (mode == 4) {
            mode = 1;
            if (!m_services->defaultPrinter(printer))
                common::raise(texts::ErrPrinter, {}, QStringLiteral("Printer error: no usable printer was found"));
        }
        QString path = fileName ? *fileName : QString();
        if (mode == 2) {
            if (path.isEmpty()) {
                const auto chosen = m_services->saveFileName(QStringLiteral("Save displayed Graph to File"),
                    QStringLiteral("Picture (*.bmp)"), QStringLiteral("bmp"));
                if (!chosen) {
                    m_outputInProgress = false;
                    return;
                }
                path = *chosen;
                if (fileName)
                    *fileName = path;
            } else if (QFileInfo::exists(path)) {
                // As for data, only a given name must not exist; a name picked in the dialog is
                // replaced.
                common::raise(texts::ErrControl, QStringLiteral("Vexachart.SavePic"), texts::fileExists());
            }
        }
        // Rendered only after the dialogs, so a cancel costs no rendering.
        const QImage picture = outputPicture();
        if (mode == 1) {
            printPage(printer, picture);
        } else if (mode == 2) {
            // The bitmap is encoded in memory first, so a failed encoding leaves the file
            // untouched.
            QByteArray bitmap;
            QBuffer buffer(&bitmap);
            if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")
                || common::replaceFile(path, bitmap).failed())
                common::raise(texts::ErrFileAccess, {}, QStringLiteral("Path/File access error"));
        } else if (mode == 3) {
            if (!m_services->setClipboardImage(picture))
                common::raise(ErrClipboard, {}, QStringLiteral("Can't open Clipboard"));
        }
        m_outputInProgress = false;
    } catch (const Error& e) {
        m_outputInProgress = false;
        // The wrappers below add their own source on top.
        throw e.withSource(QStringLiteral("Vexachart.PrintPic"));
    } catch (...) {
        m_outputInProgress = false;
        rethrowOutOfMemory("PrintPic");
    }
}

void Vexachart::SavePic(QString* XFileName)
{
    try {
        OutputChartPicture(2, XFileName);
    } catch (const Error& e) {
        throw e.withSource(texts::source("SavePic"));
    }
}

void Vexachart::CopyPicToClipboard()
{
    try {
        OutputChartPicture(3, nullptr);
    } catch (const Error& e) {
        throw e.withSource(texts::source("CopyPicToClipboard"));
    }
}

// Its errors carry only the source set by OutputChartPicture.
void Vexachart::PrintChart() { OutputChartPicture(4, nullptr); }

} // namespace vexachart
