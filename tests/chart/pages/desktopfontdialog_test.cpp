// The fonts page with the desktop's own font dialog (GTK's), answered by real key events: the
// attributes that dialog cannot show (underline, strike-out) stay as they were.
#include "chart/pages/fontspage.h"
#include "chart/pages/pagedialogs.h"
#include "desktopkeys.h"
#include "pagesfixture.h"
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace vexachart;
using namespace vexachart::testing;

namespace {

struct DesktopFontDialog : PageFixture {
    QtPageDialogs real; // the page's real dialogs: the desktop's own under the GTK theme
    QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));

    bool available() const
    {
        return QGuiApplication::platformName() == QLatin1String("xcb") && qgetenv("QT_QPA_PLATFORMTHEME") == "gtk3"
            && !xdotool.isEmpty();
    }

    // Runs the page's font button 0 while xdotool types keys into the dialog once its window is there.
    void chooseWithKeys(ProPage_AXGrph_P3& page, const QString& keys)
    {
        // The keys move sliders and lists: sent once only.
        QProcess keyboard;
        startDesktopDialogKeys(keyboard, xdotool, QStringLiteral("^Select Font$"), QStringLiteral("sleep 0.3 && ") + keys);
        page.CmdGetFont_Click(0);
        ASSERT_TRUE(desktopDialogKeysDone(keyboard));
        EXPECT_EQ(keyboard.exitCode(), 0) << keyboard.readAllStandardError().toStdString();
    }
};

QFont underlinedStruck(const char* family, double size)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(size);
    f.setUnderline(true);
    f.setStrikeOut(true);
    return f;
}

} // namespace

// What the developer does in the dialog, typed as keys, and the title font the chart then has. The
// dialog has no underline or strike-out: the ones set before stay whatever else is chosen.
TEST_F(DesktopFontDialog, KeysChangeOnlyWhatTheDialogShows)
{
    if (!available())
        GTEST_SKIP() << "needs an X server, the GTK theme and xdotool (ctest runs this under xvfb-run)";
    if (const QString absent = missingFontFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
        !absent.isEmpty())
        GTEST_SKIP() << "the font set lacks " << absent.toStdString();
    services.dialogs = &real;
    const struct {
        const char* what;
        const char* keys;
        const char* family;
        double size;
        bool bold;
        bool italic;
    } cases[] = {
        {"OK at once", "\"$0\" key Return", "DejaVu Serif", 12, false, false},
        // Three tabs from the search field (font list, preview) reach the size slider; each Up
        // moves it one point towards the small end, so two give 10 points.
        {"only a new size", "\"$0\" key Tab Tab Tab && sleep 0.3 && \"$0\" key Up Up && sleep 0.3 && \"$0\" key Return",
            "DejaVu Serif", 10, false, false},
        // The search field filters the list; Down selects the first face that matches, Return takes
        // it: a face of another family is family and style in one choice, both taken.
        {"a face of another family",
            "\"$0\" type --delay 80 'Sans Bold Oblique' && sleep 1 && \"$0\" key Down && sleep 0.5 && \"$0\" key Return",
            "DejaVu Sans", 12, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        chart->setFontTitle(underlinedStruck("DejaVu Serif", 12));
        ProPage_AXGrph_P3 page{services};
        open(page);
        chooseWithKeys(page, QString::fromLatin1(k.keys));
        ASSERT_TRUE(page.Changed());
        ASSERT_TRUE(page.PropertyPage_ApplyChanges());
        const QFont f = chart->FontTitle();
        EXPECT_EQ(f.family(), QString::fromLatin1(k.family));
        EXPECT_DOUBLE_EQ(f.pointSizeF(), k.size);
        EXPECT_EQ(f.bold(), k.bold);
        EXPECT_EQ(f.italic(), k.italic);
        EXPECT_TRUE(f.underline());
        EXPECT_TRUE(f.strikeOut());
    }
}
