// The main window under a tiling window manager (i3 on a laptop's 1366 x 768 screen, beside
// another window): it lays out its contents for the size the window manager gives it, not for the
// one it would have liked, so that the scroll bars appear where the window is smaller than its
// contents and every control can be scrolled into sight on the screen, also after a search and a
// language switch. ctest runs this under i3 (tests/setup/under_i3.sh).
#include "windowfixture.h"

#include "waituntil.h"

#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWindow>

namespace {

// The size the X server holds for the window (the window manager's answer), in device pixels.
QSize xGroesse(const QWidget* fenster)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(fenster->winId())});
    if (!p.waitForFinished(10000))
        return {};
    const QString aus = QString::fromLocal8Bit(p.readAllStandardOutput());
    const auto zahl = [&](const char* was) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("%1: +(\\d+)").arg(QLatin1String(was))).match(aus);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return QSize(zahl("Width"), zahl("Height"));
}

} // namespace

TEST_F(WindowFixture, TilingWmWindowFollowsTheSizeItIsGiven)
{
    if (qgetenv("KELTO_TILING_WM").isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a tiling window manager on an X server (ctest runs this under i3)";
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        GTEST_SKIP() << "needs xwininfo (package x11-utils)";
    // Another window is open: the window manager splits the screen between the two.
    QWidget nachbar;
    nachbar.setWindowTitle(QStringLiteral("neighbour"));
    nachbar.show();
    ASSERT_TRUE(waitUntil([&] { return nachbar.windowHandle() && nachbar.windowHandle()->isExposed(); }, 5000, "neighbour shown"));
    open(1);
    ASSERT_TRUE(waitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000, "shown"));
    ASSERT_TRUE(waitUntil([&] { return w->firstActivationDone(); }, 5000, "first activation"));
    auto* rollen = qobject_cast<QScrollArea*>(w->centralWidget());
    ASSERT_NE(rollen, nullptr);
    const QRect bildschirm = w->screen()->geometry();
    const auto pruefen = [&](const std::string& wann) {
        SCOPED_TRACE(wann);
        // The window lays out what the window manager gave it.
        EXPECT_TRUE(waitUntil([&] { return xGroesse(w.get()) == w->size() * w->devicePixelRatio(); }, 5000,
            "the window's size is the one the window manager gave"))
            << "X: " << xGroesse(w.get()).width() << "x" << xGroesse(w.get()).height() << ", window "
            << w->width() << "x" << w->height();
        EXPECT_LE(w->width(), bildschirm.width() / 2 + 10) << "tiled beside its neighbour";
        QApplication::processEvents();
        // Contents larger than the viewport scroll, each way.
        const QSize braucht = w->zentral->minimumSizeHint();
        EXPECT_EQ(rollen->horizontalScrollBar()->isVisible(), braucht.width() > rollen->viewport()->width())
            << "contents " << braucht.width() << " wide in a viewport of " << rollen->viewport()->width();
        EXPECT_EQ(rollen->verticalScrollBar()->isVisible(), braucht.height() > rollen->viewport()->height())
            << "contents " << braucht.height() << " high in a viewport of " << rollen->viewport()->height();
        // Each part of the window can be brought into sight on the screen.
        for (QWidget* ziel : std::initializer_list<QWidget*>{w->TB_Durchfluss, w->TB_Kuehlertyp, w->TB_LeistgReserve,
                 w->CB_Kuehler_suchen, w->SSTab1}) {
            // The whole control, not only a field's text cursor (which ensureWidgetVisible shows).
            const QPoint ort = ziel->mapTo(rollen->widget(), ziel->rect().center());
            rollen->ensureVisible(ort.x(), ort.y(), ziel->width() / 2 + 10, ziel->height() / 2 + 10);
            QApplication::processEvents();
            const QRect sichtbar(rollen->viewport()->mapToGlobal(QPoint(0, 0)), rollen->viewport()->size());
            const QPoint mitte = ziel->mapToGlobal(ziel->rect().center());
            EXPECT_TRUE(sichtbar.contains(mitte)) << ziel->objectName().toStdString();
            EXPECT_TRUE(bildschirm.contains(mitte)) << ziel->objectName().toStdString();
        }
    };
    pruefen("at start");
    referencePoint();
    ASSERT_NE(w->TB_Kuehlertyp->text(), QStringLiteral("---"));
    pruefen("after a search");
    w->Sprache_setzen(15); // Japanese: taller glyphs
    pruefen("after a language switch");
    boxes.answers = {common::mb::No};
}
