#include "common/widgets/titleroom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {

int titleRoom(const QWidget* window, const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon, up to three buttons (minimise, maximise, close), the margins between them and the
    // label's own: about eight lines' height (an Openbox frame takes some 105 px beside a title
    // of a 17 px font, and other frames draw larger buttons).
    const int frame = 8 * metrics.height();
    int room = metrics.horizontalAdvance(title.trimmed()) + frame;
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        room = std::min(room, screen->availableGeometry().width());
    return room;
}

void giveTitleRoom(QWidget* window)
{
    const int room = std::max(titleRoom(window, window->windowTitle()), window->minimumSizeHint().width());
    window->setMinimumWidth(room);
    if (window->width() < room)
        window->resize(room, window->height());
}

} // namespace common
