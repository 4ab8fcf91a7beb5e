// The fonts page with the desktop's own font dialog (GTK's), answered by real key events: the
// attributes that dialog cannot show (underline, strike-out) stay as they were.
#include "chart/pages/fontspage.h"
#include "chart/pages/pagedialogs.h"
#include "pagesfixture.h"
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace vexachart;
using namespace vexachart::testing;

namespace {

struct DesktopFontDialog : PageFixture {
    QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));

    bool available() const
    {
        return QGuiApplication::platformName() == QLatin1String("xcb") && qgetenv("QT_QPA_PLATFORMTHEME") == "gtk3"
            && !xdotool.isEmpty();
    }

    // Runs the page's font button 0 while xdotool types keys into the dialog once its window is there.
    void chooseWithKeys(ProPage_AXGrph_P3& page, const QString& keys)
    {
        QProcess keyboard;
        keyboard.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
                QStringLiteral("timeout 20 \"$0\" search --sync --onlyvisible --name '^Select Font$' windowfocus --sync"
                               " && sleep 0.8 && %1")
                    .arg(keys),
                xdotool});
        page.CmdGetFont_Click(0);
        ASSERT_TRUE(keyboard.state() == QProcess::NotRunning || keyboard.waitForFinished(30000));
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

TEST_F(DesktopFontDialog, OkKeepsUnderlineAndStrikeOut)
{
    if (!available())
        GTEST_SKIP() << "needs an X server, the GTK theme and xdotool (ctest runs this under xvfb-run)";
    QtPageDialogs real;
    services.dialogs = &real;
    const QFont before = underlinedStruck("DejaVu Serif", 12);
    chart->setFontTitle(before);
    ProPage_AXGrph_P3 page{services};
    open(page);
    chooseWithKeys(page, QStringLiteral("\"$0\" key Return"));
    ASSERT_TRUE(page.Changed());
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    const QFont f = chart->FontTitle();
    EXPECT_EQ(f.family(), before.family());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 12.0);
    EXPECT_EQ(f.weight(), before.weight());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_TRUE(f.strikeOut());
}

// Only a new size chosen in the dialog (the case): the size changes, the underline and the
// strike-out that the dialog cannot show stay.
TEST_F(DesktopFontDialog, NewSizeKeepsUnderlineAndStrikeOut)
{
    if (!available())
        GTEST_SKIP() << "needs an X server, the GTK theme and xdotool (ctest runs this under xvfb-run)";
    QtPageDialogs real;
    services.dialogs = &real;
    chart->setFontTitle(underlinedStruck("DejaVu Serif", 12));
    ProPage_AXGrph_P3 page{services};
    open(page);
    // Three tabs from the search field (font list, preview) reach GTK's size slider; each Up
    // moves it one point towards the small end, so two give 10 points.
    chooseWithKeys(page, QStringLiteral("\"$0\" key Tab Tab Tab && sleep 0.3 && \"$0\" key Up Up && sleep 0.3"
                                        " && \"$0\" key Return"));
    ASSERT_TRUE(page.Changed());
    ASSERT_TRUE(page.PropertyPage_ApplyChanges());
    const QFont f = chart->FontTitle();
    EXPECT_EQ(f.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10.0);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_TRUE(f.strikeOut());
}
