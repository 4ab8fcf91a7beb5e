#pragma once
// The chart's face to screen readers: an accessible interface of role Chart whose description
// tells its title, its axes and its plots, and whose text is the cursor read-out.

namespace vexachart {

// Installs the interface for every chart widget of the program; once, later calls do nothing.
void installChartAccessibility();

} // namespace vexachart
