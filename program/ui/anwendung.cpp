#include "program/ui/anwendung.h"

#include <QGuiApplication>
#include <QIcon>

namespace ui {

void anwendungBenennen()
{
    QCoreApplication::setApplicationName(QStringLiteral("kelto-line"));
    // The name users see, also in the print queue's job names.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kelto-Line"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelto-line"));
    QGuiApplication::setWindowIcon(QIcon(ProgrammSymbol));
}

} // namespace ui
