#pragma once
// Room for a window's title. A window manager draws the title in the frame above the window,
// beside the frame's icon and buttons, and cuts it short where the window is narrower; the
// window is made wide enough to show it whole, within the screen's free area.
#include <QString>

class QWidget;

namespace common {

// The width a window needs for the title: the title in a bold face of the application font (as
// most frames draw it) and room for the frame's icon and buttons; never more than the free width
// of the window's screen.
int titleRoom(const QWidget* window, const QString& title);

// Makes the window at least titleRoom wide for its current title, and never narrower than its
// contents need; a window that is already wider keeps its width.
void giveTitleRoom(QWidget* window);

} // namespace common
