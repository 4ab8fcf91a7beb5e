#pragma once
// Outlines of fields, lists, check boxes and option circles that stand out from what surrounds
// them (3 : 1) whatever the desktop's palette: the desktop's style derives its outline from the
// window colour, which on a black or dark desktop leaves a field's frame and an unselected option
// unseen. Drawn over what the desktop's style draws, on the line the style draws its own.
#include <QStyle>

class QPainter;
class QStyleOption;
class QWidget;

namespace ui {

// The outline's colour on the colour around the control: the style's own grey where it stands
// out 3 : 1, else the nearest shade towards black or white that does; switched off, paler.
QColor clearOutlineColour(const QColor& surrounding, const QColor& window, bool enabled);
// After the style drew a field's frame or a check or option indicator: its outline again in the
// clear colour. Other elements are left alone.
void paintClearOutline(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget);
// Gives every field, list, check box and option button under root that still draws with the
// application's own style (no focus mark of its own) the clear outline.
void outlineClearly(QWidget* root);
// After the style drew a list's box (a combo box): its outline in the clear colour.
void paintClearListOutline(const QStyleOption* option, QPainter* painter, const QWidget* widget);

} // namespace ui
