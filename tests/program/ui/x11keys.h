#pragma once
// Real key presses, as a user types them: xdotool sends them through the X server's test
// extension to the window that has the input focus, so Qt sees what a keyboard gives it (focus
// chain, shortcuts, a message box's escape button). Only under an X server with xdotool.
#include "waituntil.h"
#include "xtasten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

struct X11Keys {
    QString xdotool = xdotoolFuerTasten();
    QProcess answering;
    QTimer watch;
    QElapsedTimer sentAt;

    bool available() const { return !xdotool.isEmpty(); }

    // Gives `window` the input focus and types `keys` (xdotool key names, "Tab shift+Tab"), then
    // lets the program handle them. A modal box the keys open runs meanwhile.
    ::testing::AssertionResult type(QWidget* window, const QString& keys)
    {
        ::testing::AssertionResult sent = xdotoolAnFenster(window,
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!sent)
            return sent << " (keys " << keys.toStdString() << ")";
        settle();
        return ::testing::AssertionSuccess();
    }

    // Types `keys` into the next modal window (message box, dialog) once it is on screen; again
    // after a second while it is still open (a key can reach a box before it takes keys on a
    // loaded machine), so only keys that close it belong at the end.
    void intoNextDialog(const QString& keys)
    {
        watch.disconnect();
        watch.setInterval(50);
        sentAt.invalidate();
        QObject::connect(&watch, &QTimer::timeout, [this, keys] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) {
                if (sentAt.isValid() && answering.state() == QProcess::NotRunning)
                    watch.stop(); // answered and gone
                return;
            }
            if (answering.state() != QProcess::NotRunning || (sentAt.isValid() && sentAt.elapsed() < 1000))
                return;
            QStringList args{QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(box->winId()),
                QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
            args += keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            sentAt.start();
            answering.start(xdotool, args);
        });
        watch.start();
    }

    // The dialog got its keys and has gone (or none was shown: the watch is still on).
    bool dialogAnswered() const { return !watch.isActive() && answering.state() == QProcess::NotRunning; }

    // A short while with the event loop running, for the keys the server sent to arrive.
    static void settle()
    {
        QDeadlineTimer until(150);
        while (!until.hasExpired())
            waitdetail::processOnce();
    }
};
