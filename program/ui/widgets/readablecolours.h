#pragma once
// Text that stays readable on the backgrounds the program sets itself (drive colours, the menu
// bar's grey, the red of a missing reserve), whatever the desktop's palette: the chart's own rule.
#include "common/widgets/readablecolours.h"

namespace ui {

using common::contrastRatio;
using common::disabledOn;
using common::readableOn;

} // namespace ui
