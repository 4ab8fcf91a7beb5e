#include "program/ui/widgets/focusmark.h"
#include "program/ui/widgets/readablecolours.h"

#include <QAbstractButton>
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
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool whole = element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton;
        if (whole && widget != nullptr && (option->state & State_HasFocus))
            paintFocusMark(*painter, widget->rect(), backgroundBehind(widget));
    }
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

void paintFocusMark(QPainter& painter, const QRect& rect, const QColor& background)
{
    painter.save();
    QPen pen(focusMarkColour(background), FocusMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int half = FocusMarkWidth / 2;
    painter.drawRect(rect.adjusted(half, half, -half, -half));
    painter.restore();
}

void markFocusClearly(QWidget* root)
{
    QStyle* style = focusMarkStyle();
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->focusPolicy() != Qt::NoFocus)
            b->setStyle(style);
}

} // namespace ui
