// The chart's Save picture and Save data through the desktop's own (GTK) save dialog, filled in
// by real X key events: GTK asks about the name as typed, so a file under the completed name
// (chart -> chart.bmp) must be asked about before it is replaced.
#include "chart/control/chart.h"
#include "chart/control/widget.h"

#include "desktopkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Works from folder while it lives (the chart's dialog opens in the working folder).
struct ArbeitsOrdner {
    explicit ArbeitsOrdner(const QString& folder) : alt(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~ArbeitsOrdner() { QDir::setCurrent(alt); }
    QString alt;
};

TEST(ChartDesktopDialog, ExportsAskBeforeReplacingTheCompletedName)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qgetenv("QT_QPA_PLATFORMTHEME") != "gtk3"
        || xdotool.isEmpty())
        GTEST_SKIP() << "needs an X server, the GTK theme and xdotool (ctest runs this under xvfb-run)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ArbeitsOrdner arbeit(dir.path());
    vexachart::VexachartWidget widget;
    widget.resize(400, 300);
    widget.show();

    struct Fall {
        const char* titel; // the chart's own dialog title
        const char* datei; // the file the typed "chart" becomes
        std::function<void(QString*)> export_;
    };
    const Fall faelle[] = {
        {"Save displayed Graph to File", "chart.bmp", [&](QString* n) { widget.chart().SavePic(n); }},
        {"Save numeric Data to File", "chart.txt", [&](QString* n) { widget.chart().SaveData(n); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString ziel = dir.path() + QLatin1Char('/') + QLatin1String(f.datei);
        for (const bool ersetzen : {false, true}) {
            SCOPED_TRACE(ersetzen ? "Yes" : "No");
            QFile alt(ziel);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly | QIODevice::Truncate));
            alt.write("kept");
            alt.close();

            // Types "chart" into the dialog once its window is there, as a user at the keyboard does.
            QProcess tastatur;
            startDesktopDialogKeys(tastatur, xdotool, QStringLiteral("^%1$").arg(QLatin1String(f.titel)),
                QStringLiteral("\"$0\" key ctrl+a && \"$0\" type chart && sleep 0.3 && \"$0\" key Return"), 3);
            // The question about the completed name is answered as the case says.
            QString frage;
            QTimer beantworter;
            QObject::connect(&beantworter, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    frage = box->text();
                    box->button(ersetzen ? QMessageBox::Yes : QMessageBox::No)->click();
                }
            });
            beantworter.start(50);
            QString name;
            f.export_(&name);
            beantworter.stop();
            ASSERT_TRUE(desktopDialogKeysDone(tastatur));
            EXPECT_EQ(tastatur.exitCode(), 0) << tastatur.readAllStandardError().toStdString();

            EXPECT_TRUE(frage.contains(QLatin1String(f.datei))) << frage.toStdString();
            if (ersetzen) {
                EXPECT_EQ(name, ziel);
                EXPECT_NE(inhalt(ziel), QByteArray("kept"));
            } else {
                EXPECT_EQ(inhalt(ziel), QByteArray("kept")); // replaced unasked before
                EXPECT_TRUE(name.isEmpty()) << name.toStdString();
            }
            EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/chart"))); // never the bare name
        }
    }
}

} // namespace
