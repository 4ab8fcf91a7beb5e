#pragma once
// What the desktop's accessibility bus carries of the program's controls, where Qt's own
// interfaces fall short of what a screen reader (or voice control) needs:
// - a list box is read by its caption as name and its current entry as text, and tells a change
//   of the entry; an entry picked through the bus runs the list's handler as a click would;
// - a text field changed through the bus (set, insert, delete) is changed as typing changes it,
//   so that its handlers run and its validator holds;
// - an option button or check box toggled or pressed through the bus is clicked;
// - an up-down control is a spin button whose text is the value shown in its field.
// Install before the first control is made: a screen reader may ask for a control as soon as it
// exists.
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

void installScreenReaderInterfaces();

// Tells a screen reader a message as a notification of the window (spoken once, kept in the
// reader's message history), when an assistive technology listens.
void tellScreenReaders(QWidget* window, const QString& message);

// Tells a screen reader the values shown in `fields` with their names and units whenever they
// changed, once the events of the moment are done: one message per search or step, not one per
// field, and none when nothing changed.
void tellChangesOf(QWidget* window, const QList<QLineEdit*>& fields);

} // namespace ui
