// The chart widget by keyboard and for screen readers: its focus frame, its popup menu from the
// Menu key and Shift+F10, and the accessible interface that tells its title, axes, plots and
// cursor read-out.
#include "chart/control/widgetaccess.h"
#include "chart/control/render.h"
#include "chart/control/widget.h"
#include "common/widgets/readablecolours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>

namespace vexachart {

namespace {

constexpr int FocusFrameWidth = 2;

QString plainText(const QString& s) { return s.simplified(); }

QString numberText(const Variant& v, const QLocale& locale)
{
    if (v.isText())
        return v.toString(locale);
    return locale.toString(v.toDouble(), 'g', 6);
}

// Read-only text interface over the read-out: what a screen reader reads as the chart's text.
class ChartAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChartAccessible(VexachartWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString named = QAccessibleWidget::text(t);
            if (!named.isEmpty())
                return named;
            const QString title = plainText(chart()->chart().Title());
            return title.isEmpty() ? QStringLiteral("Chart") : title;
        }
        case QAccessible::Description:
            return chart()->accessibleDescription().isEmpty() ? chart()->accessibleSummary()
                                                              : QAccessibleWidget::text(t);
        case QAccessible::Value:
            return chart()->readOut();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The popup menu is a child of the chart: a popup window is no child of the application, and
    // its items reach a screen reader only through the control it belongs to.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(chart()->menu());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child != nullptr && child->object() == chart()->menu())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    // QAccessibleTextInterface, read-only, no caret of its own.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString r = chart()->readOut();
        if (endOffset < 0 || endOffset > r.size())
            endOffset = static_cast<int>(r.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return r.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(chart()->readOut().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    VexachartWidget* chart() const { return static_cast<VexachartWidget*>(widget()); }
};

QAccessibleInterface* chartFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("vexachart::VexachartWidget") && object != nullptr && object->isWidgetType())
        return new ChartAccessible(static_cast<VexachartWidget*>(object));
    return nullptr;
}

} // namespace

void installChartAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(chartFactory);
}

QString VexachartWidget::accessibleSummary() const
{
    const Vexachart& c = *m_chart;
    const QLocale loc = c.locale();
    const Vexachart::BorderValues b = c.GetDisplayBorders();
    QStringList parts;
    const QString title = plainText(c.Title());
    if (!title.isEmpty())
        parts << title;
    const auto axis = [&](const QString& which, const QString& caption, const Variant& from, const Variant& to) {
        QString s = which;
        if (!plainText(caption).isEmpty())
            s += QStringLiteral(" ") + plainText(caption);
        return s + QStringLiteral(", %1 to %2").arg(numberText(from, loc), numberText(to, loc));
    };
    parts << axis(QStringLiteral("X axis"), c.XAxisLabel(), b.X_Left, b.X_Right);
    parts << axis(QStringLiteral("Y axis"), c.YAxisLabel(), b.Y_Bottom, b.Y_Top);
    QStringList plots;
    for (int i = 1; i <= c.MaxCountOfPlots(); ++i) {
        const PlotStyle& style = c.plotStyle(i);
        const QString name = plainText(style.Label);
        if (style.Visible && !c.plotData(i).empty())
            plots << (name.isEmpty() ? QStringLiteral("plot %1").arg(i) : name);
    }
    if (!plots.isEmpty())
        parts << QStringLiteral("Plots: ") + plots.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(". "));
}

QString VexachartWidget::readOut() const
{
    if (m_chart->cursorMode() == CursorMode::Off || !m_overlay.labelVisible)
        return {};
    return m_overlay.caption.split(QLatin1Char('\n')).replaceInStrings(QStringLiteral("  "), QStringLiteral(" "))
        .join(QStringLiteral(", ")).simplified();
}

bool VexachartWidget::openMenuFromKeyboard()
{
    if (m_chart->flashPending())
        return false;
    bool any = false;
    for (const QAction* a : m_menu->actions())
        any = any || (a->isVisible() && !a->isSeparator());
    if (!any)
        return false;
    const QRect g = clientRect();
    QPoint at = g.isValid() ? g.center() : rect().center();
    if (m_overlay.linesVisible)
        at = fromUser(QPointF(m_overlay.u, m_overlay.w)).toPoint();
    m_menu->popup(mapToGlobal(at));
    // The first item is chosen, so that the arrows and Enter work at once.
    for (QAction* a : m_menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            m_menu->setActiveAction(a);
            break;
        }
    return true;
}

void VexachartWidget::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        openMenuFromKeyboard();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VexachartWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse opens the menu on its press, by the chart's own rule; a desktop that sends the
    // keyboard's context-menu request (the Menu key) opens it here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuFromKeyboard();
        event->accept();
        return;
    }
    event->ignore();
}

void VexachartWidget::focusInEvent(QFocusEvent* event)
{
    // The frame marks a focus the keyboard brought (Tab, a shortcut) and stays while the focus
    // comes back from the popup menu or another window; a click gives the focus without it.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_keyboardFocus = true;
        break;
    case Qt::MouseFocusReason:
        m_keyboardFocus = false;
        break;
    default:
        break;
    }
    QWidget::focusInEvent(event);
    update();
}

void VexachartWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void VexachartWidget::paintFocusFrame(QPainter& painter) const
{
    // Black or white, whichever stands out more from the control's background.
    const QColor back = chartColours(*m_chart, palette()).controlBack;
    const QColor mark = common::contrastRatio(back, Qt::black) >= common::contrastRatio(back, Qt::white)
        ? QColor(Qt::black) : QColor(Qt::white);
    painter.save();
    QPen pen(mark, FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inside the control's own one-pixel border (BorderStyle 1), which stays visible.
    const int inset = 1 + FocusFrameWidth / 2;
    painter.drawRect(QRect(QPoint(0, 0), size()).adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void VexachartWidget::tellListeners()
{
    if (!QAccessible::isActive())
        return;
    if (accessibleDescription().isEmpty()) {
        const QString summary = accessibleSummary();
        if (summary != m_toldSummary) {
            m_toldSummary = summary;
            QAccessibleEvent e(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&e);
        }
    }
    const QString value = readOut();
    if (value != m_toldReadOut) {
        QAccessibleTextUpdateEvent text(this, 0, m_toldReadOut, value);
        QAccessible::updateAccessibility(&text);
        m_toldReadOut = value;
    }
}

} // namespace vexachart
