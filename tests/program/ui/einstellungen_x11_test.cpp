// A settings file that is a pipe or a folder is told once, over the shown main window, naming the
// file; the program runs on its defaults and writes nothing there, also when a setting changes.
// Runs on a real X server (ctest starts it under a virtual one).
#include "common/recordingmessageboxes.h"
#include "platform/tempconfig.h"
#include "program/app/startup_main.h"
#include "program/texts/dateifehler.h"
#include "program/ui/fenster_gezeigt.h"
#include "program/ui/kelto_vx_menu.h"
#include "waituntil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Records, with each message, whether the main window was on screen under it.
struct BoxesOverTheWindow : common::RecordingMessageBoxes {
    std::vector<bool> windowUp;

protected:
    int present(const QString& prompt, int style, const QString& title) override
    {
        bool up = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ui::Kelto_VX_Menu*>(w) && w->windowHandle() && w->windowHandle()->isExposed())
                up = true;
        windowUp.push_back(up);
        return RecordingMessageBoxes::present(prompt, style, title);
    }
};

} // namespace

TEST(EinstellungenX11, UnreadableSettingsFileIsToldOnceOverTheWindowAndNeverWritten)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (ctest runs this under xvfb-run)";
    for (const char* kind : {"pipe", "folder"}) {
        SCOPED_TRACE(kind);
        TempConfig env;
        ASSERT_TRUE(QDir().mkpath(env.configFolder()));
        const QByteArray path = QFile::encodeName(env.settingsFile());
        if (QByteArray(kind) == "pipe")
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkpath(env.settingsFile()));
        app::AppState state;
        platform::SingleInstance instance;
        BoxesOverTheWindow boxes;
        QPointer<ui::Kelto_VX_Menu> window;
        app::Main(state, instance, boxes, QLocale(QLocale::English), [&] {
            window = new ui::Kelto_VX_Menu(state, boxes);
            state.Forms.add(window);
            ui::zeigenBisSichtbar(window);
        });
        ASSERT_TRUE(window);
        ASSERT_TRUE(waitUntil([&] { return window->firstActivationDone(); }, 5000, "the first activation"));
        // Settings the user changes: none of them is written there, and none is told again.
        window->menuItem(QStringLiteral("Menu_Ex_Sp_Fran"))->trigger();
        window->menuItem(QStringLiteral("Menu_Ex_Sp_Engl"))->trigger();

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.windowUp[0]) << "told over an empty screen";
        const QString reason = texts::DateiFehlerText(state.Texte,
            common::FileFailure{common::FileFailure::Kind::NotAFile, {}, {}});
        EXPECT_EQ(boxes.shown[0].prompt, state.Texte.Text_632[1].arg(QDir::toNativeSeparators(env.settingsFile()), reason));
        EXPECT_TRUE(boxes.shown[0].prompt.contains("writes nothing to that file"));
        struct stat st {};
        ASSERT_EQ(::lstat(path.constData(), &st), 0);
        EXPECT_TRUE(QByteArray(kind) == "pipe" ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
        if (S_ISDIR(st.st_mode)) {
            EXPECT_TRUE(QDir(env.settingsFile()).isEmpty()) << "something was written into the folder";
        }
        boxes.answers = {common::mb::No};
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
