#pragma once
// A focus mark that can be seen on any background: a frame in black or white, whichever stands
// out more from the colour behind the control (the drive colours of the window's frames are
// light and dark blues, greens and greys). Buttons and check boxes get it through a style that
// draws it over what the desktop's style draws.
#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace ui {

inline constexpr int FocusMarkWidth = 2;

// Black or white, whichever contrasts more with the background.
QColor focusMarkColour(const QColor& background);
// The colour a control stands on: the background of the nearest of it and its parents that
// fills its background (a window fills its own).
QColor backgroundBehind(const QWidget* widget);
// Draws the mark along the inside of the rectangle; with a face colour given (a button's), a
// second ring inside it stands out from the face where the first does not.
void paintFocusMark(QPainter& painter, const QRect& rect, const QColor& background, const QColor& face = QColor());
// Gives every push button, tool button, check box, radio button, field, list box and tab bar
// under root the clear focus mark, and every grid and list view a clear mark on its current cell.
void markFocusClearly(QWidget* root);
// The same for every window of the program (dialogs, message boxes, file dialogs) as it is
// shown, and for every control shown later in it. Once per application; later calls do nothing.
void markFocusInEveryWindow();

} // namespace ui
