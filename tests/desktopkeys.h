#pragma once
// Keys for a desktop's own dialog (GTK's), sent by xdotool as a user at the keyboard types them:
// once the window titled `title` (a regular expression) is there and has the focus, the shell
// commands `keys` run, with "$0" standing for xdotool. On a loaded machine a key can reach the
// dialog before it takes keys; where sending the keys again does no harm (`tries` above 1), they
// are sent again while the dialog is still open after 10 seconds. A dialog still open after the
// last try is closed with Escape, so that the test fails, naming it, instead of waiting for ever.
#include "waituntil.h"
#include <QProcess>
#include <QString>
#include <QStringList>

inline void startDesktopDialogKeys(QProcess& process, const QString& xdotool, const QString& title, const QString& keys,
                                   int tries = 1)
{
    const QString script = QStringLiteral(
        "gone() { for i in $(seq 1 100); do \"$0\" search --onlyvisible --name \"$1\" >/dev/null 2>&1 || return 0;"
        " sleep 0.1; done; return 1; }\n"
        "try=0\n"
        "while [ $try -lt $2 ]; do\n"
        "  try=$((try + 1))\n"
        "  timeout 20 \"$0\" search --sync --onlyvisible --name \"$1\" windowfocus --sync >/dev/null || exit 1\n"
        "  sleep 0.5\n"
        "  %1\n"
        "  gone \"$1\" && exit 0\n"
        "done\n"
        "timeout 20 \"$0\" search --onlyvisible --name \"$1\" windowfocus --sync key Escape\n"
        "echo \"the dialog $1 was still open after the keys were sent $2 time(s)\" >&2\n"
        "exit 1\n")
                               .arg(keys);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, xdotool, title, QString::number(tries)});
}

// Waits, with the event loop running (the closed dialog's window goes only then), until the keys
// have been sent and the dialog has gone, or the keys gave up.
inline ::testing::AssertionResult desktopDialogKeysDone(QProcess& process)
{
    return waitUntil([&] { return process.state() == QProcess::NotRunning; }, 90000,
                     "the keys are sent and the dialog has gone");
}
