#pragma once
// Names for a screen reader: every control that shows no caption of its own (fields, lists,
// grids, spinners, "..." buttons) takes the caption beside it in its layout as its accessible
// name and the unit after it as its description, in whatever language the captions are now.
// Run again whenever captions or units change.
#include <QString>

#include <functional>

class QTableWidget;
class QWidget;

namespace ui {

// A caption as a screen reader should read it: without "&" marks, line breaks and a trailing ":".
QString spokenCaption(const QString& caption);

// Names every control under root from the caption and unit beside it; each caption becomes the
// control's buddy, spinners' arrows take the spinner's name. A control with a name set by its
// owner (setAccessibleName before the first call) keeps it.
void nameControlsForScreenReaders(QWidget* root);

// Qt tells the bus of every name set, changed or not; a screen reader would hear each again.
void setAccessibleNameIfChanged(QWidget* w, const QString& name);

// Runs rename again, once the events of the moment are done, whenever a caption under root
// changes its text.
void keepScreenReaderNamesCurrent(QWidget* root, std::function<void()> rename);

// The grid's hidden headers, which a screen reader announces with a cell: its first column as
// row headers, and its first row as column headers where that row holds headings (else none,
// rather than the numbers Qt puts there).
void headingsForScreenReaders(QTableWidget* grid, bool headingRow);

} // namespace ui
