#include "common/recordingmessageboxes.h"
#include "fullfolder.h"
#include "platform/tempconfig.h"
#include "program/app/startup_main.h"
#include "program/project/projektdatei.h"
#include "program/texts/stringtable.h"
#include "program/ui/kelto_vx_menu.h"
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <QDir>
#include <atomic>
#include <functional>
#include <cstring>
#include <iostream>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts the program as its entry does, with the given settings file, and returns the shown
// main window (nullptr when the start was refused).
QPointer<ui::Kelto_VX_Menu> start(app::AppState& state, platform::SingleInstance& instance,
                                  common::MessageBoxes& boxes)
{
    QPointer<ui::Kelto_VX_Menu> shown;
    app::Main(state, instance, boxes, QLocale(QLocale::English), [&] {
        auto* window = new ui::Kelto_VX_Menu(state, boxes);
        state.Forms.add(window);
        window->show();
        shown = window;
    });
    // The first activation follows once the window is on screen.
    for (int i = 0; i < 300 && shown && !shown->firstActivationDone(); ++i)
        QTest::qWait(10);
    return shown;
}

} // namespace

TEST(StartupWindow, ShowsTheCaptionOfTheStoredLanguageAndProject)
{
    struct Case {
        QByteArray settings;
        QString caption; // after the language's title
        int titleLanguage;
    };
    const Case cases[] = {
        {"[SysDaten]\nSprache=1\n[Projekte]\nName1=@/Pump3.tpj\n",
         QStringLiteral("Kelto-Line  V-1.4 i     active project:  Pump3"), -1},
        {"[SysDaten]\nSprache=0\n", QStringLiteral("Kelto-Line  V-1.4 i     Geladenes Projekt:  unbenannt"), -1},
        {"[SysDaten]\nSprache=4\n", QStringLiteral(" V-1.4 i     Geladenes Projekt:  unbenannt"), 4},
    };
    for (const Case& c : cases) {
        TempConfig env;
        QByteArray settings = c.settings;
        if (settings.contains('@')) {
            // The stored project exists and loads at the first activation.
            project::ProjektSatz satz;
            satz.T_in = 60;
            satz.T_Umgebung = 30;
            satz.Durchfluss = 50;
            satz.KLeistung = 3000;
            satz.Knoepfe[project::OBox_DCD] = satz.Knoepfe[project::OBox_12V] = satz.Knoepfe[project::OBox_Saugend] = true;
            QFile f(env.root() + "/Pump3.tpj");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(project::kodiereProjekt(satz));
            f.close();
            settings.replace('@', env.root().toUtf8());
        }
        env.writeSettings(settings);
        app::AppState state;
        platform::SingleInstance instance;
        common::RecordingMessageBoxes boxes;
        const QPointer<ui::Kelto_VX_Menu> window = start(state, instance, boxes);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->objectName(), QStringLiteral("Kelto_VX_Menu"));
        EXPECT_TRUE(window->isVisible());
        QString expected = c.caption;
        if (c.titleLanguage >= 0)
            expected.prepend(texts::compiledStringTable().entry(c.titleLanguage, 500).value_or(QStringLiteral("?")));
        EXPECT_EQ(window->windowTitle(), expected);
        EXPECT_TRUE(boxes.shown.empty()) << "the word-processor layer is always there";
        EXPECT_FALSE(state.System.Init_aktiv);

        // Closing the main window asks the save question; No unloads it.
        boxes.answers = {common::mb::No};
        window->close();
        EXPECT_EQ(boxes.shown.size(), 1u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

TEST(StartupWindow, SecondStartOpensNoWindow)
{
    TempConfig env;
    env.writeSettings("[SysDaten]\nSprache=1\n");
    platform::SingleInstance first;
    ASSERT_EQ(first.tryAcquire(), platform::SingleInstance::Outcome::Acquired);
    app::AppState state;
    platform::SingleInstance instance;
    common::RecordingMessageBoxes boxes;
    EXPECT_TRUE(start(state, instance, boxes).isNull());
    EXPECT_TRUE(boxes.contains(QStringLiteral(" Programm wurde schon gestartet")));
    EXPECT_EQ(env.settingsBytes(), QByteArray("[SysDaten]\nSprache=1\n"));
}

// The program as started: a settings file that can no longer be written is reported once, in the
// window's messages, and stays whole while the user goes on changing settings.
TEST(StartupWindow, ASettingsFileThatCannotBeWrittenIsReportedOnceAndKept)
{
    if (FullFolder::caseRunsInAChild())
        return;
    TempConfig env;
    FullFolder config;
    const QByteArray settings = "[SysDaten]\nSprache=1\n";
    ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("kelto-line"))));
    config.put(QStringLiteral("kelto-line/Kelto_VX.ini"), settings);
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); // TempConfig puts it back
    app::AppState state;
    platform::SingleInstance instance;
    common::RecordingMessageBoxes boxes;
    const QPointer<ui::Kelto_VX_Menu> window = start(state, instance, boxes);
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(boxes.shown.empty());
    ASSERT_EQ(config.fill(), ENOSPC);

    window->menuItem(QStringLiteral("Menu_Ex_Sp_FI"))->trigger();
    window->menuItem(QStringLiteral("Menu_Ex_Sp_Fran"))->trigger();
    config.release();

    // In the language just chosen (Finnish), with the reason in the program's words after its sentence.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].style, common::mb::Exclamation);
    const QString finnisch = texts::compiledStringTable().entry(6, 600).value_or(QString());
    ASSERT_FALSE(finnisch.isEmpty());
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(finnisch + u'\n' + config.filePath(QStringLiteral("kelto-line/Kelto_VX.ini"))
                                                 + u'\n' + u'('
                                                 + texts::compiledStringTable().entry(6, 636).value_or(QString())
                                                 + u')'))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(config.bytesOf(QStringLiteral("kelto-line/Kelto_VX.ini")), settings);
    EXPECT_EQ(state.Texte.SprachNr, 2); // the window follows the choice all the same

    boxes.answers = {common::mb::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A named pipe under the settings file's name: the program starts at once with its defaults
// (nobody ever writes to the pipe), tells the user which file it cannot read and why, and leaves
// the pipe as it is when it would store a setting. A watchdog frees a reader that waits on the
// pipe, so that a start that hangs fails here instead of hanging the test run.
TEST(StartupWindow, ASettingsPathThatIsAPipeStartsWithTheDefaultsAndIsLeftAlone)
{
    TempConfig env;
    ASSERT_TRUE(QDir().mkpath(env.configFolder()));
    const QByteArray fifo = QFile::encodeName(env.settingsFile());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> freed{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!done) { // 30 s gone: someone waits on the pipe
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                freed = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    app::AppState state;
    platform::SingleInstance instance;
    common::RecordingMessageBoxes boxes;
    boxes.answers = {common::mb::Ok, common::mb::Ok, common::mb::Ok};
    const QPointer<ui::Kelto_VX_Menu> window = start(state, instance, boxes);
    const bool started = !window.isNull();
    if (window)
        window->menuItem(QStringLiteral("Menu_Ex_Sp_Fran"))->trigger(); // a setting to store
    done = true;
    watchdog.join();
    EXPECT_FALSE(freed) << "the start waited on the pipe";
    ASSERT_TRUE(started);

    EXPECT_EQ(state.Texte.SprachNr, 2);
    // Which file and why, in the user's words: "cannot read ... (not a regular file ...)".
    const auto sagt = [&](int sprache) {
        const QString satz = state.Texte.Text_632[sprache];
        const QString grund = state.Texte.Text_650[sprache];
        for (const auto& m : boxes.shown)
            if (!satz.isEmpty() && m.prompt == QString(satz).arg(env.settingsFile(), grund))
                return true;
        return false;
    };
    bool gesagt = false;
    for (const auto& m : boxes.shown)
        gesagt = gesagt || m.prompt.contains(env.settingsFile());
    EXPECT_TRUE(gesagt);
    // English (the user's locale) or French: read before or after the choice.
    EXPECT_TRUE(sagt(1) || sagt(2) || [&] {
        for (const auto& m : boxes.shown)
            std::cerr << m.prompt.toStdString() << "\n";
        return false;
    }());
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was written over";

    boxes.answers = {common::mb::No};
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A settings file of another kind than the program writes: UTF-16 with its byte-order mark (as a
// Windows editor saves it) is read, and a setting changed afterwards is stored with every other
// line as it was, in UTF-8 alone; a file that is no text, or far larger than any settings file the
// program writes, is said once (which file and why) and never written to.
TEST(StartupWindow, ASettingsFileInAnotherEncodingIsReadOrLeftAloneWithAWord)
{
    const QString lines = QStringLiteral("[SysDaten]\r\nSprache=2\r\n[UserInfo]\r\nName=Müller-Lüdenscheidt\r\n");
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (QChar c : lines) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        utf16le.append(lo).append(hi);
        utf16be.append(hi).append(lo);
    }
    QByteArray binary(8192, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919 + 13) % 256);
    QByteArray huge = "[SysDaten]\nSprache=2\n";
    while (huge.size() <= platform::ProfileSizeLimit)
        huge += QByteArray(1023, ';') + '\n';
    struct Case {
        const char* name;
        QByteArray bytes;
        bool read;
        std::function<QString(const texts::Texte&, int)> grund; // why it is not read, in a language
    };
    const Case cases[] = {
        {"UTF-16 LE", utf16le, true, {}},
        {"UTF-16 BE", utf16be, true, {}},
        {"binary", binary, false, [](const texts::Texte& t, int s) { return t.Text_602[s]; }},
        {"too large", huge, false, [](const texts::Texte& t, int s) { return t.Text_649[s]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempConfig env;
        env.writeSettings(c.bytes);
        app::AppState state;
        platform::SingleInstance instance;
        common::RecordingMessageBoxes boxes;
        boxes.answers = {common::mb::Ok, common::mb::Ok, common::mb::Ok};
        const QPointer<ui::Kelto_VX_Menu> window = start(state, instance, boxes);
        ASSERT_FALSE(window.isNull());
        window->menuItem(QStringLiteral("Menu_Ex_Sp_Engl"))->trigger(); // a setting to store
        const QByteArray after = env.settingsBytes();
        int said = 0;
        for (const auto& m : boxes.shown)
            said += m.prompt.contains(env.settingsFile()) ? 1 : 0;
        if (c.read) {
            EXPECT_EQ(state.System.User_Name, QStringLiteral("Müller-Lüdenscheidt"));
            EXPECT_EQ(said, 0);
            // Stored in UTF-8 alone, every other line as it was, with the file's CR LF.
            EXPECT_EQ(QString::fromUtf8(after),
                      QString(lines).replace(QStringLiteral("Sprache=2"), QStringLiteral("Sprache=1")));
        } else {
            EXPECT_EQ(said, 1);
            bool warum = false;
            for (const auto& m : boxes.shown)
                for (int sprache : {1, 2}) // English (the locale) or French (read before or after the choice)
                    warum = warum
                        || m.prompt
                            == QString(state.Texte.Text_632[sprache])
                                   .arg(QDir::toNativeSeparators(env.settingsFile()), c.grund(state.Texte, sprache));
            EXPECT_TRUE(warum);
            EXPECT_TRUE(after == c.bytes) << "the file was written to";
        }
        boxes.answers = {common::mb::No};
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
