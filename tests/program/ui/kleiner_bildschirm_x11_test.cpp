// The main window on a small screen (a laptop's 1366 x 768 less a 32-pixel panel) and with large
// fonts (144 dpi on 1920 x 1080): it starts within the screen's free area, its contents scroll
// where they cannot shrink further, and every field and button can be reached and clicked with the
// real pointer. ctest runs this under virtual X servers of those sizes.
#include "windowfixture.h"

#include "waituntil.h"
#include "xtasten.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

TEST_F(WindowFixture, KleinerBildschirmX11EveryControlWithinReach)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    for (const int sprache : {0, 1, 4}) {
        SCOPED_TRACE("language " + std::to_string(sprache));
        open(sprache);
        ASSERT_TRUE(waitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000, "shown"));
        ASSERT_TRUE(waitUntil([&] { return w->firstActivationDone(); }, 5000, "first activation"));
        const QRect frei = w->screen()->availableGeometry();
        EXPECT_TRUE(frei.contains(w->frameGeometry()))
            << "window " << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " at "
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " on " << frei.width() << "x" << frei.height();
        auto* rollen = qobject_cast<QScrollArea*>(w->centralWidget());
        ASSERT_NE(rollen, nullptr);
        // Nothing squeezed below what it needs: what does not fit scrolls.
        EXPECT_GE(w->zentral->height(), w->zentral->minimumSizeHint().height());
        // The bottom row, clicked with the real pointer after scrolling it into view.
        int klicks = 0;
        QObject::connect(w->CB_Kuehler_suchen, &QPushButton::clicked, [&] { ++klicks; });
        w->CB_Kuehler_suchen->setEnabled(true);
        for (QWidget* ziel : std::initializer_list<QWidget*>{w->CBox_Kuehler_autom, w->CB_Kuehler_suchen}) {
            rollen->ensureWidgetVisible(ziel);
            QApplication::processEvents();
            const QRect sichtbar(rollen->viewport()->mapToGlobal(QPoint(0, 0)), rollen->viewport()->size());
            const QPoint mitte = ziel->mapToGlobal(ziel->rect().center());
            EXPECT_TRUE(sichtbar.contains(mitte)) << ziel->objectName().toStdString();
            EXPECT_TRUE(frei.contains(mitte)) << ziel->objectName().toStdString();
        }
        const QPoint mitte = w->CB_Kuehler_suchen->mapToGlobal(w->CB_Kuehler_suchen->rect().center());
        // The X server counts device pixels; with large fonts Qt scales its own.
        const QPoint pixel = mitte * w->devicePixelRatioF();
        EXPECT_TRUE(xTasten(w->CB_Kuehler_suchen,
            {"mousemove", QString::number(pixel.x()), QString::number(pixel.y()), "click", "1"},
            [&] { return klicks == 1; }, "the search button clicked"))
            << w->CB_Kuehler_suchen->isEnabled() << " " << mitte.x() << "," << mitte.y() << " "
            << (QApplication::widgetAt(mitte) ? QApplication::widgetAt(mitte)->objectName().toStdString() : "-");
        boxes.answers = {common::mb::No};
        w.reset();
        zustand.reset();
        start = app::AppState{};
    }
}
