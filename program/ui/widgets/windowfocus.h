#pragma once
// The keyboard's way through the program's windows, the same in every window:
// - when a dialog, message box or file dialog closes, the window it stood over is the active
//   window again, with the focus on the control that had it (or on its first input field when
//   that control is gone), so that the next key and a screen reader find their place;
// - Enter presses a push or tool button that has the focus, outside dialogs too (in a dialog
//   the focused button is its default button and Enter already presses it).
class QWidget;

namespace ui {

// Installs both on the application. Once per application; later calls do nothing.
void keepFocusInEveryWindow();

// The control a window's focus returns to: its last focus control when it can still take the
// focus, otherwise its first input field (line edit, list or spin box), otherwise nullptr.
QWidget* focusReturnTarget(QWidget* window, QWidget* last);

} // namespace ui
