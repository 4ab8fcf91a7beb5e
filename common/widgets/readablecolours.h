#pragma once
// Text that stays readable on the background it is drawn on, whatever the desktop's palette: a
// text colour is kept when it contrasts at least 4.5 : 1 with its background, else it is moved
// towards black or white until it does.
#include <QColor>

namespace common {

// The contrast ratio of two colours after WCAG 2 (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
// The preferred text colour, or the nearest shade of it towards black or white that reaches
// 4.5 : 1 on the background (black or white at the end, one of which always does).
QColor readableOn(const QColor& background, const QColor& preferred);

} // namespace common
