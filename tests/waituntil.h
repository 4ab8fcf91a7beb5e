#pragma once
// Waiting for something the event loop brings about (a timer, a window manager's answer), checked
// with GoogleTest's own assertions so that a condition that never holds fails the test:
//
//     ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }, 1000, "the tip is shown"));
//     EXPECT_TRUE(waitUntilEqual([&] { return caption(); }, window->windowTitle(), 3000));
#include "testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <gtest/gtest.h>

#include <string>

namespace waitdetail {

// One round of the event loop, deferred deletions included (as a running loop would do them).
inline void processOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace waitdetail

// Processes events until cond() holds or timeoutMs have passed. The condition is tried once more
// after the deadline, so a slow machine that got there at the last moment still passes.
template <class Cond>
::testing::AssertionResult waitUntil(Cond&& cond, int timeoutMs, const std::string& what)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        if (deadline.hasExpired()) {
            waitdetail::processOnce();
            if (cond())
                break;
            return ::testing::AssertionFailure()
                << "still not the case after " << timeoutMs << " ms: " << what;
        }
        waitdetail::processOnce();
        QThread::msleep(2);
    }
    return ::testing::AssertionSuccess();
}

// Processes events until get() equals expected or timeoutMs have passed; a failure prints the
// value last seen beside the expected one.
template <class Get, class T>
::testing::AssertionResult waitUntilEqual(Get&& get, const T& expected, int timeoutMs)
{
    auto seen = get();
    const bool equal = waitUntil([&] { seen = get(); return seen == expected; }, timeoutMs, "");
    if (equal)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << timeoutMs << " ms the value is "
        << ::testing::PrintToString(seen) << ", expected " << ::testing::PrintToString(expected);
}
