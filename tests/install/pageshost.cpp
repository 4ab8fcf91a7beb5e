// A program outside the project that opens the chart's property pages through the installed
// library and headers only, types a new title on the General page as a user would and presses
// OK. Exit code 0 when the page showed the chart's title, the dialog was accepted and the chart
// then carries the typed title, when a title written while pInit holds back redraws is on
// screen at once, and when a range the chart cannot take, typed on the Chart Range page, is
// refused with a message that names the field, its value as typed and why, the chart unchanged.
#include <chart/control/vexachart.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

void key(QWidget* w, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(w, &release);
}

void type(QWidget* w, const QString& text)
{
    for (const QChar c : text)
        key(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_Space, Qt::NoModifier, QString(c));
}

void click(QWidget* w)
{
    const QPointF centre = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vexachart::VexachartWidget widget;
    widget.resize(480, 320);
    widget.show();
    vexachart::Vexachart& chart = widget.chart();
    chart.setTitle(QStringLiteral("Old title"));

    const QString typed = QStringLiteral("Pressure drop");
    QString shown = QStringLiteral("(no title box)");
    // Runs inside the dialog's own event loop, once the dialog is up.
    QTimer::singleShot(0, &widget, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* title = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("TxtTitle")) : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (!title || !buttons) {
            if (dialog)
                dialog->close();
            return;
        }
        shown = title->text();
        key(title, Qt::Key_A, Qt::ControlModifier);
        type(title, typed);
        click(buttons->button(QDialogButtonBox::Ok));
    });
    // A dialog left open (no title box, or OK did not close it) is closed, so the check ends.
    QTimer::singleShot(30000, &widget, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    const int result = vexachart::showPropertyPages(chart, &widget);

    std::printf("page showed \"%s\", dialog %s, chart title \"%s\"\n", qPrintable(shown),
        result == QDialog::Accepted ? "accepted" : "not accepted", qPrintable(chart.Title()));
    const bool pagesOk = shown == QStringLiteral("Old title") && result == QDialog::Accepted && chart.Title() == typed;

    // A batch of values written without redraws: the title is a label and shows at once.
    const QImage before = widget.grab().toImage();
    chart.setPInit(true);
    chart.setTitle(QStringLiteral("Batch title"));
    const bool titleShown = widget.grab().toImage() != before;
    chart.setPInit(false);
    std::printf("title written during pInit %s\n", titleShown ? "shown at once" : "not shown");

    // A logarithmic X axis from 0.5 to 200 turned to date/time, with a Y axis from 0 to 3e9: the
    // span of Y is more than the chart takes.
    chart.SetGlobalBorders(0.5, 200.0, 1.0, 50.0, qint16(1), qint16(0));
    QString refusal = QStringLiteral("(no message)");
    QTimer::singleShot(0, &widget, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* tabs = dialog ? dialog->findChild<QTabWidget*>() : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        QWidget* range = dialog ? dialog->findChild<QWidget*>(QStringLiteral("ProPage_AXGrph_P6")) : nullptr;
        if (!tabs || !buttons || !range) {
            if (dialog)
                dialog->close();
            return;
        }
        tabs->setCurrentWidget(range);
        auto* dateTime = range->findChild<QRadioButton*>(QStringLiteral("OptXScaleNotation_2"));
        auto* yMin = range->findChild<QLineEdit*>(QStringLiteral("TxtYMin"));
        auto* yMax = range->findChild<QLineEdit*>(QStringLiteral("TxtYMax"));
        if (!dateTime || !yMin || !yMax) {
            dialog->close();
            return;
        }
        click(dateTime);
        for (const auto& [box, text] : {std::pair{yMin, QStringLiteral("0")}, std::pair{yMax, QStringLiteral("3e9")}}) {
            box->setFocus();
            key(box, Qt::Key_A, Qt::ControlModifier);
            for (const QChar c : text)
                key(box, c.isLetter() ? Qt::Key_E : Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
        }
        // The message comes up inside the apply; it is read and closed there (given up after 20 s).
        auto* watch = new QTimer(dialog);
        int tries = 0;
        QObject::connect(watch, &QTimer::timeout, dialog, [&refusal, &tries, watch] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusal = box->text();
                box->close();
                watch->stop();
            } else if (++tries > 400) {
                watch->stop();
            }
        });
        watch->start(50);
        click(buttons->button(QDialogButtonBox::Apply));
        dialog->close();
    });
    vexachart::showPropertyPages(chart, &widget);
    const QString reason = QStringLiteral("Y-max 3e9: the span from Y-min 0 is beyond what the chart takes");
    const bool refusedAsTyped = refusal.contains(reason) && !refusal.contains(QStringLiteral("36892"))
        && chart.XAxisLinLogMode() == 1 && chart.XScalingNotation() == 0 && chart.XMinGlobal().toDouble() == 0.5
        && chart.YMaxGlobal().toDouble() == 50.0;
    std::printf("a range beyond the chart's: \"%s\"\n", qPrintable(refusal.simplified()));
    return pagesOk && titleShown && refusedAsTyped ? 0 : 1;
}
