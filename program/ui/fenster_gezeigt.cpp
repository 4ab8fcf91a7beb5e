/*
 * Shows and raises the widget, then runs the event loop without user input until its native window
 * is exposed or the deadline passes.
 */
#include "program/ui/fenster_gezeigt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

namespace ui {

bool zeigenBisSichtbar(QWidget* fenster, int grenzeMs)
{
    fenster->show();
    fenster->raise();
    const QDeadlineTimer frist(grenzeMs);
    const auto exponiert = [fenster] { return fenster->windowHandle() != nullptr && fenster->windowHandle()->isExposed(); };
    while (!exponiert() && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(2);
    }
    if (!exponiert())
        return false;
    // repaint draws at once rather than queuing, so the window has content before the caller's
    // long work blocks the loop.
    fenster->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

} // namespace ui
