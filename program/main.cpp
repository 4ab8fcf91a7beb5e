// Kelto-Line: refuses a second running copy, reads the settings, shows the main window.
#include "common/widgets/qtmessageboxes.h"
#include "platform/singleinstance.h"
#include "program/app/startup_main.h"
#include "program/app/startup_sysdaten.h"
#include "program/ui/anwendung.h"
#include "program/ui/fenster_gezeigt.h"
#include "program/ui/kelto_vx_menu.h"
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <csignal>

int main(int argc, char** argv)
{
    // Past a file-size limit a write should fail and be reported like a full disk, not end the
    // program and with it the user's unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    ui::anwendungBenennen();
    // A display of 256 colours or fewer: the desktop's style cannot draw the window there. Said
    // on the terminal in the language of the settings (or of the desktop), before anything opens.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && screen->depth() < app::MindestFarbtiefe) {
        app::AppState settings;
        app::Init_SysDaten(settings, QLocale::system());
        std::fprintf(stderr, "%s\n", qUtf8Printable(app::FarbtiefeMeldung(screen->depth(), settings.Texte.SprachNr)));
        return 2;
    }

    common::QtMessageBoxes boxes(nullptr, ui::ProgrammTitel);
    platform::SingleInstance instance; // held until the program ends
    app::AppState state;

    const app::StartResult started = app::Main(state, instance, boxes, QLocale::system(), [&] {
        auto* window = new ui::Kelto_VX_Menu(state, boxes);
        state.Forms.add(window);
        boxes.setParentWindow(window); // messages stand over the main window
        // The program ends with its main window, whatever other window is still open.
        QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
        // Up and drawn before the start says anything about the settings over it.
        ui::zeigenBisSichtbar(window);
    });
    if (started == app::StartResult::AlreadyRunning)
        return 0;
    return QApplication::exec();
}
