#pragma once
// Vexachart for containers: include this one header.
//
// A bare VexachartWidget has no plots and draws none: InsertSingleDataArray(1, ...) fails with
// error 9 until initNew() (a newly placed control: four plots with test curves) or
// ReadProperties (a stored control: its plots, also with test curves) has run. The smallest
// working chart:
//
//   auto* w = new vexachart::VexachartWidget(parent);   // the placed control
//   vexachart::Vexachart& chart = w->chart();           // its automation members
//   chart.initNew();                                    // or chart.ReadProperties(bag)
//   chart.ClearAllPlotData();                           // the test curves go
//   chart.InsertSingleDataArray(1, vexachart::Variant::array1({1.0, 4.0, 9.0, 16.0}));
//   chart.SetGlobalBordersToDataRange();                // fits and draws
//   w->show();
//
// Further members:
//
//   chart.ReadProperties(vexachart::PropertyBag::fromText(storedText));
//   chart.InsertSingleDataArray(1, vexachart::Variant::array1(values), 1.0f, "Curve");
//   QImage picture = chart.renderImage(QSize(800, 500)); // a picture for a report
//   vexachart::showPropertyPages(chart, parent);          // its property pages in a dialog
//
// Applying the "Plot Aspects" or the "Chart Range" page replaces every plot's data with test
// curves (see showPropertyPages). Errors are thrown as common::Error (number, source,
// description), from "common/error.h"; a member that runs out of memory throws error 7.
#include "chart/control/chart.h"
#include "chart/control/dispatch.h"
#include "chart/control/membertable.h"
#include "chart/control/propertybag.h"
#include "chart/control/widget.h"
#include "chart/pages/propertypages.h"
