/*
 * Builds the up-down control from two arrow buttons stacked in a vertical layout. Each click goes
 * through up or down, which signal the click and then step the held value by one within Min..Max.
 * The arrows never take the focus; the control does, so it receives the Up/Down keys. It draws its
 * own focus frame, repainting whenever the focus comes or goes.
 */
#include "program/ui/widgets/updown.h"

#include "program/ui/widgets/focusmark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

UpDown::UpDown(QWidget* parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // Only the control takes the focus, so Tab stops on it once and not on each arrow.
        b->setFocusPolicy(Qt::NoFocus);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(26);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Room around the arrows for the focus frame.
    layout->setContentsMargins(FocusMarkWidth, FocusMarkWidth, FocusMarkWidth, FocusMarkWidth);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &UpDown::up);
    connect(m_down, &QToolButton::clicked, this, &UpDown::down);
}

void UpDown::up()
{
    // The click signal goes out first and always, even when the value sits at a bound and step
    // emits nothing.
    emit upClicked();
    step(+1);
}

void UpDown::down()
{
    emit downClicked();
    step(-1);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    // Keypad arrows carry KeypadModifier; with Shift or Ctrl held the key goes on to QWidget.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            up();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            down();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void UpDown::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        paintFocusMark(p, rect(), backgroundBehind(this));
    }
}

void UpDown::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The frame is painted only while hasFocus holds, so each focus change repaints to add or
    // remove it.
    update();
}

void UpDown::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool UpDown::setValue(int v)
{
    if (v == m_value)
        return false;
    m_value = v;
    return true;
}

void UpDown::step(int delta)
{
    // The upper bound is never below Min, so Min wins: Min 5, Max 3, value 5 steps up to 5 and
    // signals nothing. A value left outside the range by setValue is pulled back in: value 15, Max
    // 10, step(-1) gives 10.
    const int next = qBound(m_min, m_value + delta, qMax(m_min, m_max));
    if (next == m_value)
        return;
    m_value = next;
    emit valueChanged(m_value);
}

} // namespace ui
