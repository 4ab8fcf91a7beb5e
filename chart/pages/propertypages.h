#pragma once
// Opening the chart's property pages from a program: one modal dialog with the six pages as tabs
// and OK, Cancel and Apply, editing the given chart through its members by name.
#include "chart/control/vexachart_export.h"

class QWidget;

namespace vexachart {

class Vexachart;

// Opens the property dialog for one chart with the Qt message boxes and dialogs; returns the
// dialog's result (accepted after OK). The pages edit the chart as a designer does: Apply (or OK)
// on the "Plot Aspects" page or the "Chart Range" page replaces the data of every plot with the
// test curves of the design view, so a program that offers the pages at run time inserts its
// data again afterwards. The other pages leave the data alone.
VEXACHART_EXPORT int showPropertyPages(Vexachart& chart, QWidget* parent = nullptr);

} // namespace vexachart
