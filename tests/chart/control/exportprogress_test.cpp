// The desktop's progress for a long data export: no dialog for a short one, a dialog once the
// export has run for about a second, windows that keep painting meanwhile, nothing left after it.
#include "chart/control/widget.h"
#include <QPaintEvent>
#include <QProgressDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vexachart;

namespace {
struct PaintCounter : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};
}

TEST(ExportProgress, DialogAfterAboutASecondWhileTheWindowKeepsPainting)
{
    PaintCounter owner;
    owner.resize(200, 100);
    owner.show();
    QtChartServices services(&owner);
    services.progress(0, 1000);
    services.progress(100, 1000);
    EXPECT_EQ(services.progressDialog(), nullptr); // a short export shows nothing
    QTest::qSleep(1100);
    const int paintsBefore = owner.paints;
    owner.update();
    services.progress(600, 1000);
    ASSERT_NE(services.progressDialog(), nullptr);
    EXPECT_TRUE(services.progressDialog()->isVisible());
    EXPECT_EQ(services.progressDialog()->value(), 600);
    EXPECT_GT(owner.paints, paintsBefore); // the pending paint ran during the export
    services.progress(1000, 1000);
    EXPECT_EQ(services.progressDialog(), nullptr);
    // The next export starts its own second.
    services.progress(0, 1000);
    services.progress(500, 1000);
    EXPECT_EQ(services.progressDialog(), nullptr);
    services.progress(1000, 1000);
}
