/*
 * Joins the chart model to a Qt widget. QtChartServices supplies the desktop side the chart calls:
 * save and print dialogs, the clipboard, error boxes, a beep and a progress dialog that appears
 * after a delay. VexachartWidget owns the chart and a ChartInteraction. It draws the chart's
 * picture and then the zoom band, cross-hair and read-out label over it. Mouse positions become
 * user units, 0..50000 across the plot client area with y upward, before they reach the
 * interaction. Chart signals keep the scroll bars and context menu in step. Menu, scroll and timer
 * commands run through runMenuCommand, which shows a common::Error through the services instead of
 * letting it leave the handler.
 */
#include "chart/control/widget.h"
#include "chart/control/errortexts.h"
#include "chart/control/printqueue.h"
#include "chart/control/render.h"
#include "chart/control/widgetaccess.h"
#include "common/error.h"
#include "common/folders.h"
#include "common/savename.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace vexachart {

// ---------------------------------------------------------------- Qt services

void QtChartServices::pumpMessages()
{
    // Repaints the owning widget at once, so the window stays drawn during a long operation;
    // without an owner it does nothing.
    if (m_owner)
        m_owner->repaint();
}

void QtChartServices::beep() { QApplication::beep(); }

// Deletes a progress dialog that is still open when the services go away.
QtChartServices::~QtChartServices() { delete m_progress; }

// A call with done at or below zero, or with no running clock, starts the clock, so the dialog
// shows only when a run lasts a second or more. Reaching done ≥ total closes the dialog and
// invalidates the clock for the next run. The value is scaled to 0..1000: 3 of 8 gives 375.
void QtChartServices::progress(qint64 done, qint64 total)
{
    constexpr qint64 ShowAfterMs = 1000;
    if (done <= 0 || !m_progressClock.isValid())
        m_progressClock.start();
    if (done >= total) {
        delete m_progress;
        m_progress = nullptr;
        m_progressClock.invalidate();
        return;
    }
    if (!m_progress && m_progressClock.elapsed() >= ShowAfterMs) {
        // With no cancel button, auto-close and auto-reset off, the dialog stays up until progress
        // reports done ≥ total.
        m_progress = new QProgressDialog(QStringLiteral("Writing the data ..."), QString(), 0, 1000, m_owner);
        m_progress->setWindowTitle(QStringLiteral("Save Data"));
        m_progress->setCancelButton(nullptr);
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->show();
    }
    if (m_progress) {
        m_progress->setValue(static_cast<int>(1000.0 * static_cast<double>(done) / static_cast<double>(total)));
        // The windows paint; mouse and keys wait (the dialog is modal as well).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

std::optional<QString> QtChartServices::saveFileName(const QString& title, const QString& filter, const QString& suffix)
{
    // Opens in the working folder, or when that has gone in the nearest folder that still exists.
    QFileDialog dialog(m_owner, title, common::nearestExistingFolder(QDir::currentPath()), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // No default suffix: the desktop's dialog would ask about the name as typed and get the
    // suffix only afterwards. The name is completed here, and a file under the completed name
    // that the dialog did not ask about is asked about now.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The chosen name is completed with the suffix and a dot. An empty path means nothing is to be
    // saved.
    const common::SaveName target = common::saveName(dialog.selectedFiles().constFirst(), QLatin1Char('.') + suffix, true);
    if (target.path.isEmpty())
        return std::nullopt;
    if (target.existsUnasked) {
        const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(target.path).fileName());
        // The default answer is No, so pressing Enter keeps the existing file.
        if (QMessageBox::warning(m_owner, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return std::nullopt;
    }
    return target.path;
}

bool QtChartServices::printDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, m_owner);
    // Page ranges are switched off in the dialog.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

bool QtChartServices::defaultPrinter(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    // A queue that refuses jobs would take the page without printing it and without a word.
    if (const std::optional<QString> refusal = printQueueRefusal(info.printerName()))
        common::raise(texts::ErrPrinter, {}, QStringLiteral("Printer error: ") + *refusal);
    printer.setPrinterName(info.printerName());
    // With no default printer the result is false; otherwise the named printer's validity decides
    // it.
    return printer.isValid();
}

bool QtChartServices::setClipboardImage(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // False only when the application has no clipboard object.
    if (!clipboard)
        return false;
    clipboard->setImage(image);
    return true;
}

bool QtChartServices::setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

void QtChartServices::showError(const QString& text) { QMessageBox::warning(m_owner, QStringLiteral("Vexachart"), text); }

// ---------------------------------------------------------------- widget

namespace {

// The read-out label's rectangle in widget pixels: its caption in the legend font and a margin.
QRectF cursorLabelRect(const VexachartWidget& w, const CursorOverlay& o)
{
    const QPointF topLeft = w.fromUser(QPointF(o.labelLeft, o.labelTop));
    const QRectF text =
        QFontMetricsF(w.chart().FontLegend(), &w).boundingRect(QRectF(0, 0, 2000, 2000), Qt::AlignLeft, o.caption);
    // The 2000-pixel box leaves room for text on several lines. The 4 pixels added are a 2-pixel
    // margin on each side, which paintEvent insets again and TimerCursor also adds when it
    // measures.
    return QRectF(topLeft, text.size() + QSizeF(4, 4));
}

} // namespace

// The chart is made with no parent and is owned through m_chart. The interaction works on that
// chart, and the chart gets this widget's Qt services, locale and palette.
VexachartWidget::VexachartWidget(QWidget* parent, std::shared_ptr<const TextMetrics> metrics)
    : QWidget(parent), m_chart(std::make_unique<Vexachart>(nullptr, std::move(metrics))), m_interaction(*m_chart),
      m_qtServices(std::make_unique<QtChartServices>(this))
{
    setObjectName(QStringLiteral("Vexachart"));
    m_chart->setServices(m_qtServices.get());
    m_chart->setLocale(locale());
    m_chart->setPalette(palette());
    setMouseTracking(true);
    // A Tab stop of its window: the Menu key and Shift+F10 open its menu.
    setFocusPolicy(Qt::StrongFocus);
    installChartAccessibility();
    m_scrH = new QScrollBar(Qt::Horizontal, this);
    m_scrV = new QScrollBar(Qt::Vertical, this);
    m_scrH->setObjectName(QStringLiteral("scrH"));
    m_scrV->setObjectName(QStringLiteral("scrV"));
    // With tracking off, valueChanged fires when the slider is released rather than during a drag,
    // so a drag scrolls once.
    m_scrH->setTracking(false);
    m_scrV->setTracking(false);
    m_timerZoom = new QTimer(this);
    m_timerZoom->setObjectName(QStringLiteral("TimerZoom"));
    // The zoom timer fires once, 350 ms after a band is released; the cursor timer repeats every
    // 50 ms while a cursor mode is on.
    m_timerZoom->setSingleShot(true);
    m_timerZoom->setInterval(350);
    m_timerCursor = new QTimer(this);
    m_timerCursor->setObjectName(QStringLiteral("TimerCursor"));
    m_timerCursor->setInterval(50);
    connect(m_timerZoom, &QTimer::timeout, this, &VexachartWidget::TimerZoom_Timer);
    connect(m_timerCursor, &QTimer::timeout, this, &VexachartWidget::TimerCursor_Timer);
    // Scroll bars: their change events do nothing while the redraw sets them.
    connect(m_scrH, &QScrollBar::valueChanged, this, [this](int v) {
        // m_scrollUpdating is set while updateControls writes the bars, so values the chart itself
        // sets do not come back as scroll commands. Scrolling is also ignored while a message is
        // pending.
        if (!m_scrollUpdating && !m_chart->flashPending())
            runMenuCommand([&] { m_interaction.scrollH(v); });
    });
    connect(m_scrV, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_scrollUpdating && !m_chart->flashPending())
            runMenuCommand([&] { m_interaction.scrollV(v); });
    });
    connect(m_chart.get(), &Vexachart::pictureChanged, this, &VexachartWidget::updateControls);
    connect(m_chart.get(), &Vexachart::menuChanged, this, &VexachartWidget::updateMenu);
    connect(m_chart.get(), &Vexachart::propertyChanged, this, [this](const QString& key) {
        if (key == QLatin1String("Enabled"))
            setEnabled(m_chart->Enabled());
    });
    // Turning the cursor off, or a pending message, stops the ticks, clears the overlay, restores
    // the pointer and tells listeners. Any other mode starts the ticks.
    connect(m_chart.get(), &Vexachart::cursorModeChanged, this, [this] {
        updateMenu();
        if (m_chart->cursorMode() == CursorMode::Off || m_chart->flashPending()) {
            m_timerCursor->stop();
            m_overlay = CursorOverlay{};
            unsetCursor();
            tellListeners();
        } else {
            m_timerCursor->start();
        }
        update();
    });
    buildMenu();
    updateMenu();
}

VexachartWidget::~VexachartWidget() = default;

void VexachartWidget::setServices(ChartServices* services)
{
    // Passing null restores the widget's own Qt services.
    m_chart->setServices(services ? services : m_qtServices.get());
}

QAction* VexachartWidget::menuItem(const QString& name) const
{
    const auto it = m_items.find(name);
    return it == m_items.end() ? nullptr : it->second;
}

// Only common::Error is caught; without services the error passes silently.
void VexachartWidget::runMenuCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const common::Error& e) {
        // A failed save, print or copy started by the user is said, never swallowed.
        if (m_chart->services())
            m_chart->services()->showError(e.description());
    }
}

// Each item is named, routed through runMenuCommand and registered in m_items, where updateMenu
// and menuItem find it. Separators are registered too, because updateMenu hides them.
void VexachartWidget::buildMenu()
{
    m_menu = new QMenu(QStringLiteral("Menu"), this);
    m_menu->setObjectName(QStringLiteral("mnuMain"));
    m_menu->setSeparatorsCollapsible(false);
    auto item = [this](const char* name, const char* caption, std::function<void()> handler) {
        QAction* a = m_menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { runMenuCommand(handler); });
        m_items[a->objectName()] = a;
        return a;
    };
    auto separator = [this](const char* name) {
        QAction* a = m_menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        m_items[a->objectName()] = a;
    };
    Vexachart& c = *m_chart;
    item("mnuShowCursor", "Show Cursor", [&c] { c.SelectCursor(qint16(1)); })->setCheckable(true);
    item("mnuShowPlotName", "Show PlotName", [&c] { c.SelectCursor(qint16(0)); })->setCheckable(true);
    separator("mnuSeparator0");
    item("mnuShowLegend", "Show Legend", [&c] { c.setShowLegend(!c.ShowLegend()); })->setCheckable(true);
    separator("mnuSeparator1");
    item("mnuZoomFitted", "Zoom Fitted", [this] { m_interaction.zoomFitted(); });
    item("mnuZoomReset", "Zoom Reset", [this] { m_interaction.zoomReset(); });
    item("mnuZoomOut", "Zoom Out", [this] { m_interaction.zoomOut(); });
    item("mnuZoomIn", "Zoom In", [this] { m_interaction.zoomIn(); });
    separator("mnuSeparator2");
    item("mnuPrintGraph", "Print Picture", [&c] { c.OutputChartPicture(1, nullptr); });
    item("mnuSavePicture", "Save Picture to File", [&c] { c.SavePic(); });
    item("mnucCopyPicToClipBoard", "Copy Pic to Clipboard", [&c] { c.OutputChartPicture(3, nullptr); });
    separator("mnuSeparator3");
    item("mnuSaveData", "Save Data to File", [&c] { c.SaveData(); });
    item("mnucCopyDataToClipBoard", "Copy Data to Clipboard", [&c] { c.CopyDataToClipboard(); });
}

void VexachartWidget::updateMenu()
{
    const Vexachart& c = *m_chart;
    const bool cur = c.EnableMenuOptionCursor(), leg = c.EnableMenuOptionLegend(), zoom = c.EnableMenuOptionZoom(),
               save = c.EnableMenuOptionSave();
    for (const char* n : {"mnuShowCursor", "mnuShowPlotName"})
        m_items[QLatin1String(n)]->setVisible(cur);
    m_items[QStringLiteral("mnuShowLegend")]->setVisible(leg);
    for (const char* n : {"mnuZoomFitted", "mnuZoomIn", "mnuZoomOut", "mnuZoomReset"})
        m_items[QLatin1String(n)]->setVisible(zoom);
    for (const char* n : {"mnuPrintGraph", "mnuSavePicture", "mnucCopyPicToClipBoard", "mnuSaveData", "mnucCopyDataToClipBoard"})
        m_items[QLatin1String(n)]->setVisible(save);
    // A separator shows only between groups that are both visible: separator0 needs cursor and
    // legend, separator1 needs zoom and something before it, and separator2 needs save and
    // something before it. Separator3 splits the picture items from the data items.
    m_items[QStringLiteral("mnuSeparator0")]->setVisible(cur && leg);
    m_items[QStringLiteral("mnuSeparator1")]->setVisible(zoom && (cur || leg));
    m_items[QStringLiteral("mnuSeparator2")]->setVisible(save && (zoom || cur || leg));
    m_items[QStringLiteral("mnuSeparator3")]->setVisible(save);
    m_items[QStringLiteral("mnuShowCursor")]->setChecked(c.cursorMode() == CursorMode::Values);
    m_items[QStringLiteral("mnuShowPlotName")]->setChecked(c.cursorMode() == CursorMode::PlotName);
    m_items[QStringLiteral("mnuShowLegend")]->setChecked(c.ShowLegend());
    // The scroll bars follow the zoom option, because they scroll a zoomed view.
    m_scrH->setVisible(zoom);
    m_scrV->setVisible(zoom);
}

QRect VexachartWidget::graphRect() const { return toPixels(m_chart->scene().layout.graph, m_chart->twipsPerPixel()); }

QRect VexachartWidget::clientRect() const { return m_chart->plotClientPixels(); }

QPointF VexachartWidget::toUser(QPointF pos) const
{
    const QRect g = clientRect();
    const double w = std::max(1, g.width() - 1);
    const double h = std::max(1, g.height() - 1);
    // The client rect's left column and bottom row map to 0, and its last column and top row map
    // to 50000. With width 501, a position 250 pixels right of the left edge gives 25000. max(1,
    // ...) avoids dividing by zero in a 1-pixel rect.
    return QPointF((pos.x() - g.left()) * 50000.0 / w, (g.bottom() - pos.y()) * 50000.0 / h);
}

QPointF VexachartWidget::fromUser(QPointF user) const
{
    const QRect g = clientRect();
    return QPointF(g.left() + user.x() * (g.width() - 1) / 50000.0, g.bottom() - user.y() * (g.height() - 1) / 50000.0);
}

void VexachartWidget::updateControls()
{
    const ChartLayout& l = m_chart->scene().layout;
    const double tpp = m_chart->twipsPerPixel();
    // Every setter below can emit valueChanged; the flag makes the connected lambdas ignore them.
    m_scrollUpdating = true;
    m_scrH->setGeometry(toPixels(l.scrH, tpp));
    m_scrV->setGeometry(toPixels(l.scrV, tpp));
    const ScrollValues h = m_chart->scrollH();
    const ScrollValues v = m_chart->scrollV();
    m_scrH->setRange(h.min, h.max);
    m_scrH->setPageStep(h.largeChange);
    m_scrH->setSingleStep(h.smallChange);
    m_scrH->setValue(h.value);
    m_scrV->setRange(v.min, v.max);
    m_scrV->setPageStep(v.largeChange);
    m_scrV->setSingleStep(v.smallChange);
    m_scrV->setValue(v.value);
    m_scrollUpdating = false;
    update();
    tellListeners();
}

void VexachartWidget::paintEvent(QPaintEvent*)
{
    // The picture is drawn first and is not clipped. The band, cross-hair and label are clipped to
    // the client rect.
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_chart->picture());
    const QRect g = clientRect();
    p.setClipRect(g);
    if (m_interaction.dragging()) {
        const QRectF b = m_interaction.band();
        const QPointF tl = fromUser(QPointF(b.left(), b.top()));
        // The band is in user units with y upward, so its top is the higher value and the lower
        // corner sits at top - height.
        const QPointF br = fromUser(QPointF(b.left() + b.width(), b.top() - b.height()));
        // Dashes that stand out from the plot area's background, light or dark.
        p.setPen(QPen(chartColours(*m_chart, palette()).band, 0, Qt::DashLine));
        p.drawRect(QRectF(tl, br));
    }
    if (m_overlay.linesVisible) {
        // The cross-hair inverts what lies below it, so it stands out from the grid, the plots and
        // the background alike. The crossing pixel belongs to the horizontal line only: inverted
        // twice it would vanish.
        const QPointF c = fromUser(QPointF(m_overlay.u, m_overlay.w));
        const int x = static_cast<int>(std::floor(c.x()));
        const int y = static_cast<int>(std::floor(c.y() + 0.5)); // the row a plot at this height is drawn in
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.fillRect(QRect(g.left(), y, g.width(), 1), Qt::white);
        if (y > g.top())
            p.fillRect(QRect(QPoint(x, g.top()), QPoint(x, std::min(y, g.bottom() + 1) - 1)), Qt::white);
        if (y < g.bottom())
            p.fillRect(QRect(QPoint(x, std::max(y, g.top() - 1) + 1), QPoint(x, g.bottom())), Qt::white);
        // Source-over is restored so that the label fills and draws normally.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (m_overlay.labelVisible) {
        p.setFont(m_chart->FontLegend());
        const QRectF box = cursorLabelRect(*this, m_overlay);
        const ChartColours colours = chartColours(*m_chart, palette());
        p.fillRect(box, colours.controlBack);
        p.setPen(QPen(colours.labelText, 0));
        p.drawRect(box);
        p.drawText(box.adjusted(2, 2, -2, -2), Qt::AlignLeft, m_overlay.caption);
    }
    // The focus frame is drawn only with the keyboard-focus flag set. Clipping is turned off so
    // the frame can lie outside the plot area.
    if (hasFocus() && m_keyboardFocus) {
        p.setClipping(false);
        paintFocusFrame(p);
    }
}

void VexachartWidget::changeEvent(QEvent* event)
{
    // A desktop that changes its theme gives the system colours and the texts on them new shades.
    if (event->type() == QEvent::PaletteChange) {
        m_chart->setPalette(palette());
        update();
    }
    QWidget::changeEvent(event);
}

void VexachartWidget::resizeEvent(QResizeEvent*)
{
    // The ratio is set before resizing, so the new picture is made at the screen's current ratio.
    m_chart->setDevicePixelRatio(devicePixelRatioF());
    try {
        m_chart->resizeTo(size());
    } catch (const common::Error&) {
        // Memory ran out for a picture of the new size: the chart keeps its picture and size and
        // the widget shows that; nothing leaves an event handler.
    }
}

void VexachartWidget::mousePressEvent(QMouseEvent* e)
{
    if (m_chart->flashPending())
        return; // the control takes no input while a message is shown
    const QPointF pos = e->position();
    const auto button = e->button() == Qt::LeftButton ? ChartInteraction::Button::Left
        : e->button() == Qt::RightButton             ? ChartInteraction::Button::Right
                                                      : ChartInteraction::Button::Middle;
    // The plot rect is tested before the legend, and the legend counts only when it is shown;
    // everything else is frame.
    ChartInteraction::Area area = ChartInteraction::Area::Frame;
    if (graphRect().contains(pos.toPoint()))
        area = ChartInteraction::Area::Plot;
    else if (m_chart->ShowLegend() && toPixels(m_chart->scene().layout.legend, m_chart->twipsPerPixel()).contains(pos.toPoint()))
        area = ChartInteraction::Area::Legend;
    // A left press on the plot is remembered so that its release can count as a click. Both
    // movement and the double-click mark are reset for the new press.
    m_pressedOnPlot = area == ChartInteraction::Area::Plot && button == ChartInteraction::Button::Left;
    m_moved = false;
    m_afterDoubleClick = false;
    const QPointF u = toUser(pos);
    // A true result from press means the menu is asked for, and it opens at the pointer.
    if (m_interaction.press(area, button, u.x(), u.y())) {
        m_menu->popup(e->globalPosition().toPoint());
        return;
    }
    if (m_interaction.dragging()) {
        setCursor(Qt::CrossCursor);
        // In the x/y read-out the label and the lines give way to the band until the next tick.
        if (m_chart->cursorMode() == CursorMode::Values)
            m_overlay = CursorOverlay{};
    }
    update();
}

void VexachartWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    const QPointF u = toUser(pos);
    // During a drag the band follows the pointer even outside the plot. Otherwise moves reach the
    // interaction only inside the plot rect.
    if (m_interaction.dragging()) {
        m_moved = true;
        m_interaction.move(u.x(), u.y());
        update();
        return;
    }
    if (m_overlay.labelVisible && cursorLabelRect(*this, m_overlay).contains(pos)) {
        // The pointer over the read-out hides it until the next tick places it anew.
        m_overlay.labelVisible = false;
        update();
    }
    if (graphRect().contains(pos.toPoint()))
        m_interaction.move(u.x(), u.y());
}

void VexachartWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const bool wasDragging = m_interaction.dragging();
    // A band that ends a drag starts the zoom timer; the zoom itself waits for TimerZoom_Timer.
    if (m_interaction.release()) {
        unsetCursor();
        m_timerZoom->start();
    }
    // A click needs a left press on the plot, no drag under way at release, and no double click
    // since the press.
    if (m_pressedOnPlot && !wasDragging && !m_afterDoubleClick)
        m_interaction.click();
    m_pressedOnPlot = false;
    update();
}

void VexachartWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only marks the double click: the zoom timer then resets instead of zooming.
    if (e->button() == Qt::LeftButton && graphRect().contains(e->position().toPoint())) {
        m_interaction.doubleClick();
        m_afterDoubleClick = true;
    }
}

void VexachartWidget::TimerZoom_Timer()
{
    // The timer is stopped first, then zoomTick runs through runMenuCommand so its errors are
    // shown rather than escaping the slot.
    m_timerZoom->stop();
    runMenuCommand([this] { m_interaction.zoomTick(); });
}

void VexachartWidget::TimerCursor_Timer()
{
    if (m_chart->cursorMode() == CursorMode::Off)
        return;
    const QRect g = clientRect();
    const QFontMetricsF fm(m_chart->FontLegend(), this);
    // ux and uy are user units per pixel. They convert the label size, with its 4-pixel margin,
    // and the size of an "X" in the plot font into the units cursorTick works in.
    const double ux = 50000.0 / std::max(1, g.width());
    const double uy = 50000.0 / std::max(1, g.height());
    const QFontMetricsF plotFm(m_chart->FontPlot(), this);
    const CursorOverlay o = m_interaction.cursorTick(
        [&](const QString& caption) {
            const QRectF text = fm.boundingRect(QRectF(0, 0, 2000, 2000), Qt::AlignLeft, caption);
            return QSizeF((text.width() + 4) * ux, (text.height() + 4) * uy);
        },
        QSizeF(plotFm.horizontalAdvance(QStringLiteral("X")) * ux, plotFm.height() * uy));
    setCursor(Qt::CrossCursor);
    // The overlay is replaced, and listeners told, only when something they show has changed, so a
    // resting pointer causes no repaint every 50 ms.
    if (o.linesVisible != m_overlay.linesVisible || o.u != m_overlay.u || o.w != m_overlay.w
        || o.caption != m_overlay.caption || o.labelVisible != m_overlay.labelVisible) {
        m_overlay = o;
        update();
        tellListeners();
    }
}

} // namespace vexachart
