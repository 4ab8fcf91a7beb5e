#include "program/ui/widgets/focusmark.h"
#include "program/ui/widgets/clearoutline.h"
#include "program/ui/widgets/readablecolours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QEvent>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>


namespace ui {
namespace {

// Draws the desktop style's button or check box, then the clear mark over it where it has the
// focus; the style's own faint focus rectangle is replaced by the mark.
class FocusMarkStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && widget != nullptr && qobject_cast<const QAbstractButton*>(widget))
            return; // drawn by drawControl below, around the whole control
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        paintClearOutline(element, option, painter, widget);
        if (element == PE_PanelLineEdit && widget != nullptr && qobject_cast<const QLineEdit*>(widget)
            && (option->state & State_HasFocus) && qobject_cast<const QComboBox*>(widget->parentWidget()) == nullptr
            && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) == nullptr)
            paintFocusMark(*painter, option->rect, backgroundBehind(widget), option->palette.color(QPalette::Base));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            paintClearListOutline(option, painter, widget);
        if ((control == CC_ComboBox || control == CC_ToolButton || control == CC_SpinBox) && widget != nullptr
            && (option->state & State_HasFocus))
            paintFocusMark(*painter, option->rect, backgroundBehind(widget), option->palette.color(QPalette::Button));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (widget == nullptr || !(option->state & State_HasFocus))
            return;
        if (element == CE_PushButton)
            paintFocusMark(*painter, widget->rect(), backgroundBehind(widget), option->palette.color(QPalette::Button));
        else if (element == CE_CheckBox || element == CE_RadioButton)
            paintFocusMark(*painter, widget->rect(), backgroundBehind(widget));
        else if (element == CE_TabBarTab) // the current tab of a tab bar with the focus, on its face
            paintFocusMark(*painter, option->rect, option->palette.color(QPalette::Button));
    }
};

// The clear mark around the current cell of a view with the focus, drawn over the view's cells
// whatever delegate draws them. A table taking the focus with its current cell out of sight
// starts at its top-left cell.
class FocusCellMark final : public QWidget {
public:
    explicit FocusCellMark(QAbstractItemView* view) : QWidget(view->viewport()), m_view(view)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        hide();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_view && m_view->model() != nullptr && qobject_cast<QTableView*>(m_view) != nullptr) {
                const QModelIndex current = m_view->currentIndex();
                if (!current.isValid() || !m_view->viewport()->rect().intersects(m_view->visualRect(current)))
                    m_view->setCurrentIndex(m_view->model()->index(0, 0));
            }
            follow();
            break;
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::Paint:
            if (watched == m_view->viewport() || event->type() == QEvent::FocusOut)
                follow();
            break;
        default:
            break;
        }
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintFocusMark(p, rect(), m_view->palette().color(QPalette::Base));
    }

private:
    // Over the current cell while the view has the focus, or along the inside of the view when
    // no current cell is in sight (an empty list, a folder view before its first choice); hidden
    // without the focus.
    void follow()
    {
        const QModelIndex current = m_view->currentIndex();
        QRect cell = current.isValid() ? m_view->visualRect(current) : QRect();
        if (!cell.intersects(m_view->viewport()->rect()))
            cell = m_view->viewport()->rect();
        if (!m_view->hasFocus() || cell.isEmpty()) {
            hide();
            return;
        }
        if (geometry() != cell)
            setGeometry(cell);
        if (!isVisible()) {
            show();
            raise();
        }
    }

    QAbstractItemView* m_view;
};

QStyle* focusMarkStyle()
{
    // One proxy over the application's style, made again if the application's style changes.
    static QPointer<QStyle> style;
    static QPointer<QStyle> over;
    if (style == nullptr || over != QApplication::style()) {
        over = QApplication::style();
        auto* s = new FocusMarkStyle(QApplication::style()->name());
        s->setParent(qApp);
        style = s;
    }
    return style;
}

} // namespace

QColor focusMarkColour(const QColor& background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                         : QColor(Qt::white);
}

QColor backgroundBehind(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return widget->palette().color(QPalette::Window);
}

void paintFocusMark(QPainter& painter, const QRect& rect, const QColor& background, const QColor& face)
{
    painter.save();
    QPen pen(focusMarkColour(background), FocusMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int half = FocusMarkWidth / 2;
    painter.drawRect(rect.adjusted(half, half, -half, -half));
    // A face that the outer ring does not stand out from gets a ring of its own inside.
    if (face.isValid() && focusMarkColour(face) != pen.color()) {
        pen.setColor(focusMarkColour(face));
        painter.setPen(pen);
        const int inset = FocusMarkWidth + half;
        painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

namespace {

bool takesFocus(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; }

// The mark for one control, when it is one of the kinds that show it.
void markOne(QWidget* w, QStyle* style)
{
    if (!takesFocus(w))
        return;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w)
        || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
        if (w->style() != style)
            w->setStyle(style);
        return;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && !v->property("keltoFocusCell").toBool()) {
        v->setProperty("keltoFocusCell", true);
        new FocusCellMark(v);
    }
}

// Marks every window of the program as it is shown, and every control shown later in it.
class EveryWindowMarker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow())
                markFocusClearly(w);
            else
                markOne(w, focusMarkStyle());
        }
        return false;
    }
};

} // namespace

void markFocusClearly(QWidget* root)
{
    QStyle* style = focusMarkStyle();
    markOne(root, style);
    for (QWidget* w : root->findChildren<QWidget*>())
        markOne(w, style);
}

void markFocusInEveryWindow()
{
    static QPointer<EveryWindowMarker> marker;
    if (marker != nullptr || qApp == nullptr)
        return;
    marker = new EveryWindowMarker(qApp);
    qApp->installEventFilter(marker);
}

} // namespace ui
