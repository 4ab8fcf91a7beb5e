#pragma once
// Waiting for a window to be really on screen. A shown window is drawn only once the window
// system has mapped it (on Wayland, once the compositor has answered); work that keeps the event
// loop from running would otherwise leave it undrawn, or put a message over an empty screen.
#include <QWidget>

namespace ui {

// Shows the window and runs the event loop, without user input, until the window is exposed and
// drawn, or until grenzeMs have passed; false when it was not exposed in time.
bool zeigenBisSichtbar(QWidget* fenster, int grenzeMs = 3000);

} // namespace ui
