#pragma once
// Keys as a user at the keyboard of an X server types them: xdotool sends them as XTEST events to
// the window that has the focus, and the program handles them through its own event path. For
// tests that run under a virtual X server (ctest's xvfb-run entries).
#include "waituntil.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>
#include <QWindow>

// xdotool, when the program runs on an X server and xdotool is there; empty otherwise.
inline QString xdotoolFuerTasten()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// Focuses the window `fenster` and runs the xdotool commands `befehle` there, until xdotool ends.
inline ::testing::AssertionResult xdotoolAnFenster(QWidget* fenster, const QStringList& befehle)
{
    const QString xdotool = xdotoolFuerTasten();
    if (xdotool.isEmpty())
        return ::testing::AssertionFailure() << "no X server or no xdotool";
    QProcess p;
    p.start(xdotool, QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                 QString::number(fenster->winId())} + befehle);
    if (auto r = waitUntil([&] { return p.state() == QProcess::NotRunning; }, 30000, "xdotool has sent the keys"); !r)
        return r;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return ::testing::AssertionFailure() << "xdotool failed: " << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// Gives `ziel` the keyboard focus, sends the xdotool commands `befehle` (such as "type", "150",
// "key", "Return") to its window and runs the event loop until `fertig` holds.
template <class Fertig>
::testing::AssertionResult xTasten(QWidget* ziel, const QStringList& befehle, Fertig&& fertig, const std::string& was)
{
    const QString xdotool = xdotoolFuerTasten();
    if (xdotool.isEmpty())
        return ::testing::AssertionFailure() << "no X server or no xdotool";
    QWidget* fenster = ziel->window();
    fenster->raise();
    fenster->activateWindow();
    const auto aktiv = [&] { return QGuiApplication::focusWindow() == fenster->windowHandle(); };
    if (auto r = waitUntil(aktiv, 10000, "the window has the focus"); !r)
        return r;
    ziel->setFocus(Qt::OtherFocusReason);
    if (auto r = waitUntil([&] { return ziel->hasFocus(); }, 5000, "the control has the focus"); !r)
        return r;
    if (auto r = xdotoolAnFenster(fenster, befehle); !r)
        return r;
    return waitUntil(fertig, 10000, was);
}
