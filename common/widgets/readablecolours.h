#pragma once
// Text that stays readable on the background it is drawn on, whatever the desktop's palette: a
// text colour is kept when it contrasts at least 4.5 : 1 with its background, else it is moved
// towards black or white until it does.
#include <QColor>

namespace common {

// The contrast ratio of two colours after WCAG 2 (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
// The preferred text colour, or the nearest shade of it towards black or white that reaches
// the ratio (4.5 : 1 for text, 3 : 1 for outlines) on the background (black or white at the end, one of
// which always reaches 4.5 : 1).
QColor readableOn(const QColor& background, const QColor& preferred, double ratio = 4.5);
// The colour of a switched-off control's text on the background, beside the enabled text colour:
// the desktop's own colour for switched-off text where it differs from the enabled one and can be
// made out on the background, else halfway between the enabled text and the background.
QColor disabledOn(const QColor& background, const QColor& enabled, const QColor& desktopDisabled);

} // namespace common
