#include "program/ui/widgets/clearoutline.h"

#include "program/ui/widgets/focusmark.h"
#include "program/ui/widgets/readablecolours.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// Non-text contrast: a control's boundary against its surroundings, 3 : 1, with room for the
// faint shade some styles give a frame's inside (a group box's).
constexpr double OutlineContrast = 3.3;

QColor outlineFor(const QStyleOption* option, const QWidget* widget)
{
    const QColor surrounding = widget != nullptr ? backgroundBehind(widget) : option->palette.color(QPalette::Window);
    return clearOutlineColour(surrounding, option->palette.color(QPalette::Window), option->state & QStyle::State_Enabled);
}

void strokeBox(QPainter* painter, const QRectF& box, const QColor& colour, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

// The outlines alone, for the fields, lists and options that keep the desktop's style (those that
// take no keyboard focus: the result fields).
class ClearOutlineStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        paintClearOutline(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            paintClearListOutline(option, painter, widget);
    }
};

} // namespace

void outlineClearly(QWidget* root)
{
    // One proxy over the application's style, made again if the application's style changes.
    static QPointer<QStyle> style;
    static QPointer<QStyle> over;
    if (style == nullptr || over != QApplication::style()) {
        over = QApplication::style();
        auto* s = new ClearOutlineStyle(QApplication::style()->name());
        s->setParent(qApp);
        style = s;
    }
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->style() == QApplication::style()
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)
                || qobject_cast<QRadioButton*>(w)))
            w->setStyle(style);
}

QColor clearOutlineColour(const QColor& surrounding, const QColor& window, bool enabled)
{
    // The grey the desktop's style draws outlines in (a darker shade of the window colour).
    const QColor clear = readableOn(surrounding, window.darker(140), OutlineContrast);
    return enabled ? clear : disabledOn(surrounding, clear, QColor());
}

void paintClearOutline(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget)
{
    switch (element) {
    case QStyle::PE_FrameLineEdit:
        // A list's own field is framed by the list.
        if (widget != nullptr && qobject_cast<const QLineEdit*>(widget) != nullptr
            && widget->parentWidget() != nullptr && widget->parentWidget()->inherits("QComboBox"))
            return;
        strokeBox(painter, option->rect, outlineFor(option, widget), 2);
        return;
    case QStyle::PE_IndicatorCheckBox:
        strokeBox(painter, option->rect, outlineFor(option, widget), 0);
        return;
    case QStyle::PE_IndicatorRadioButton: {
        const QRectF r = option->rect;
        const qreal radius = std::min(r.width(), r.height()) / 2 - 0.5;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(outlineFor(option, widget), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(r.center(), radius, radius);
        painter->restore();
        return;
    }
    default:
        return;
    }
}

void paintClearListOutline(const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    strokeBox(painter, option->rect, outlineFor(option, widget), 2);
}

} // namespace ui
