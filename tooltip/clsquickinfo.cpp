/*
 * Gives registered widgets a shared plain-text tooltip popup. ControlAdd installs this object as
 * an event filter on a control; an Enter starts a single-shot timer whose timeout shows the label
 * near the cursor, and a second single-shot timer hides it again after the autopop time. Init must
 * run first, since most getters and setters do nothing or return a default until then. Leaving a
 * control while its tip is up opens a window in which the next control's tip appears after the
 * shorter reshow delay. Colours, margins and the maximum width are stored and pushed onto the
 * label by applyLook.
 */
#include "tooltip/clsquickinfo.h"

#include "common/widgets/qtcolour.h"
#include "tooltip/frmabout.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace quickinfo {

namespace {

// Width in pixels Init gives the popup; setMaxTipWidth stores zero or a negative width as -1,
// meaning no limit.
constexpr int DefaultMaxTipWidth = 800;
constexpr int DefaultAutoPop = 5000;

// System colours name roles of the desktop palette; everything else is a plain RGB value.
QColor resolve(common::ColourValue c)
{
    return common::toQColor(c, QApplication::palette());
}

} // namespace

// Turns "\r\n" and lone "\r" into "\n", so "a\r\nb\rc" becomes "a\nb\nc"; replacing "\r" first
// would turn each "\r\n" into two breaks.
QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

clsQuickInfo::clsQuickInfo(QObject* parent) : QObject(parent)
{
    // Each Enter arms the show timer once, and each shown tip arms the hide timer once.
    m_initialTimer.setSingleShot(true);
    m_autoPopTimer.setSingleShot(true);
    connect(&m_initialTimer, &QTimer::timeout, this, &clsQuickInfo::showPopup);
    connect(&m_autoPopTimer, &QTimer::timeout, this, &clsQuickInfo::hidePopup);
}

clsQuickInfo::~clsQuickInfo()
{
    // Controls that were destroyed have already been dropped from the map by forget.
    for (auto it = m_tools.constBegin(); it != m_tools.constEnd(); ++it)
        it.key()->removeEventFilter(this);
    // With an owner the label is only scheduled for deletion; m_popup reads as null if the owner
    // has already deleted it.
    if (m_ownsPopup)
        delete m_popup.data();
    else if (m_popup)
        m_popup->deleteLater();
}

bool clsQuickInfo::Init(QWidget* owner)
{
    // A second call keeps the first popup and settings and still reports success.
    if (initialised())
        return true;
    // A popup with an owner lives and dies with it; without one this object deletes it.
    auto* popup = new QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("zavQuickInfoPopup"));
    popup->setTextFormat(Qt::PlainText);
    popup->setAutoFillBackground(true);
    popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Showing the tip leaves the keyboard focus with the active window.
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    m_popup = popup;
    m_ownsPopup = owner == nullptr;
    const QPalette pal = QApplication::palette();
    m_backColor = common::fromQColor(pal.color(QPalette::ToolTipBase));
    m_foreColor = common::fromQColor(pal.color(QPalette::ToolTipText));
    const int wakeUp = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    // A style without a wake-up delay gets 700 ms, and the reshow delay is a fifth of it, here 140
    // ms.
    m_initialDelay = wakeUp > 0 ? wakeUp : 700;
    m_reshowDelay = m_initialDelay / 5;
    // Left, top, right and bottom, in the order applyLook passes them to setContentsMargins.
    m_margins[0] = m_margins[1] = m_margins[2] = m_margins[3] = 2;
    // These setters need initialised(), so they run only after m_popup is set.
    setMaxTipWidth(DefaultMaxTipWidth);
    setDelayTime(AutoPop, DefaultAutoPop);
    applyLook();
    return true;
}

bool clsQuickInfo::ControlAdd(QWidget* control, const QString& sToolTipText)
{
    // Refusing a control already present keeps one map entry, one filter and one destroyed
    // connection per control.
    if (!initialised() || control == nullptr || m_tools.contains(control))
        return false;
    m_tools.insert(control, sToolTipText);
    control->installEventFilter(this);
    // A control deleted without ControlRemove still leaves the map through forget.
    connect(control, &QObject::destroyed, this, &clsQuickInfo::forget);
    return true;
}

bool clsQuickInfo::ControlRemove(QWidget* control)
{
    if (!initialised() || control == nullptr || !m_tools.contains(control))
        return false;
    control->removeEventFilter(this);
    // Without this, destroying the control later would call forget for a pointer no longer
    // registered.
    disconnect(control, &QObject::destroyed, this, &clsQuickInfo::forget);
    forget(control);
    return true;
}

void clsQuickInfo::forget(QObject* control)
{
    // Called from destroyed as well: only the pointer value is used, never the object.
    m_tools.remove(static_cast<QWidget*>(control));
    // Also hides when m_current has gone null, that is when the current control was destroyed
    // before this slot ran.
    if (m_current.data() == control || m_current.isNull()) {
        m_current = nullptr;
        hidePopup();
    }
}

common::ColourValue clsQuickInfo::BackColor() const
{
    return initialised() ? m_backColor : 0;
}

void clsQuickInfo::setBackColor(common::ColourValue colour)
{
    if (!initialised())
        return;
    m_backColor = colour;
    applyLook();
}

common::ColourValue clsQuickInfo::ForeColor() const
{
    return initialised() ? m_foreColor : 0;
}

void clsQuickInfo::setForeColor(common::ColourValue colour)
{
    if (!initialised())
        return;
    m_foreColor = colour;
    applyLook();
}

QString clsQuickInfo::ToolTipText(QWidget* control) const
{
    if (!initialised() || control == nullptr)
        return {};
    return m_tools.value(control);
}

void clsQuickInfo::setToolTipText(QWidget* control, const QString& text)
{
    if (!initialised() || control == nullptr || !m_tools.contains(control))
        return;
    m_tools[control] = text;
    // Only a tip that is up on this control changes at once; empty text hides it, others see the
    // new text on their next Enter.
    if (m_current == control && m_popup->isVisible()) {
        if (text.isEmpty())
            hidePopup();
        else
            showText(text);
    }
}

bool clsQuickInfo::About()
{
    if (!initialised())
        return false;
    // The dialog's parent is the owner given to Init, or none; m_aboutRunner, when set, runs the
    // dialog instead of exec.
    frmAbout box(m_popup->parentWidget());
    if (m_aboutRunner)
        m_aboutRunner(box);
    else
        box.exec();
    return true;
}

int clsQuickInfo::ToolCount() const
{
    return initialised() ? static_cast<int>(m_tools.size()) : 0;
}

int clsQuickInfo::MaxTipWidth() const
{
    return initialised() ? m_maxTipWidth : 0;
}

void clsQuickInfo::setMaxTipWidth(int pixels)
{
    if (!initialised())
        return;
    m_maxTipWidth = pixels > 0 ? pixels : -1;
    applyLook();
}

int clsQuickInfo::DelayTime(int index) const
{
    if (!initialised())
        return 0;
    // Only the low two bits count, so any int selects one of the four cases.
    switch (index & 3) {
    case Reshow: return m_reshowDelay;
    case AutoPop: return m_autoPopDelay;
    default: return m_initialDelay; // Automatic reads as the initial delay
    }
}

void clsQuickInfo::setDelayTime(int index, int milliseconds)
{
    if (!initialised())
        return;
    // A negative time is stored as 0.
    const int ms = milliseconds < 0 ? 0 : milliseconds;
    switch (index & 3) {
    // Automatic derives all three: 500 gives initial 500, autopop 5000 and reshow 100.
    case Automatic:
        m_initialDelay = ms;
        m_autoPopDelay = 10 * ms;
        m_reshowDelay = ms / 5;
        break;
    case Reshow: m_reshowDelay = ms; break;
    case AutoPop: m_autoPopDelay = ms; break;
    case Initial: m_initialDelay = ms; break;
    }
}

int clsQuickInfo::Margin(int side) const
{
    // Sides outside 0..3 read as 0 and are ignored by setMargin.
    if (!initialised() || side < 0 || side > 3)
        return 0;
    return m_margins[side];
}

void clsQuickInfo::setMargin(int side, int pixels)
{
    if (!initialised() || side < 0 || side > 3)
        return;
    m_margins[side] = pixels;
    applyLook();
}

QWidget* clsQuickInfo::ToolTipHwnd() const
{
    return m_popup.data();
}

void clsQuickInfo::applyLook()
{
    if (!m_popup)
        return;
    QPalette pal = m_popup->palette();
    pal.setColor(QPalette::Window, resolve(m_backColor));
    pal.setColor(QPalette::WindowText, resolve(m_foreColor));
    m_popup->setPalette(pal);
    m_popup->setContentsMargins(m_margins[0], m_margins[1], m_margins[2], m_margins[3]);
    // -1 means no limit, expressed as QWIDGETSIZE_MAX.
    m_popup->setMaximumWidth(m_maxTipWidth > 0 ? m_maxTipWidth : QWIDGETSIZE_MAX);
}

bool clsQuickInfo::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || !m_tools.contains(control))
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        startFor(control);
        break;
    case QEvent::Leave:
        if (m_current == control) {
            // The pointer moves on from a tip that is up: the next control within the time this
            // tip had left shows its tip after the reshow delay.
            m_reshowPending = m_popup && m_popup->isVisible();
            if (m_reshowPending)
                m_reshowUntil = QDeadlineTimer(m_autoPopDelay > 0 ? qMax(0, m_autoPopTimer.remainingTime())
                                                                  : qint64(m_initialDelay));
            m_current = nullptr;
            hidePopup();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Hide:
        // A click, a key or hiding cancels any pending reshow, so the next control waits the full
        // initial delay.
        m_reshowPending = false;
        if (m_current == control) {
            m_current = nullptr;
            hidePopup();
        }
        break;
    default:
        break;
    }
    return false; // the control always sees its own events
}

void clsQuickInfo::startFor(QWidget* control)
{
    // A tip is up, or was up on the control the pointer has just left (that control's Leave comes
    // before this Enter).
    const bool tipUp = (m_popup && m_popup->isVisible()) || (m_reshowPending && !m_reshowUntil.hasExpired());
    m_reshowPending = false;
    m_autoPopTimer.stop();
    if (tipUp)
        m_popup->hide();
    m_current = control;
    // A control with empty text becomes current but starts no timer, so no tip appears.
    if (m_tools.value(control).isEmpty())
        return;
    // Moving on from a tip that is up shows the next one after the shorter reshow delay.
    m_initialTimer.start(tipUp ? m_reshowDelay : m_initialDelay);
}

void clsQuickInfo::showPopup()
{
    // The timer may fire after the control was hidden or destroyed.
    if (!m_popup || m_current.isNull() || !m_current->isVisible())
        return;
    const QString text = m_tools.value(m_current.data());
    if (text.isEmpty())
        return;
    showText(text);
    QPoint at = QCursor::pos() + QPoint(2, 20);
    if (const QScreen* screen = m_current->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = m_popup->size();
        // Clamped into the available area: right edge 1919, width 300 and cursor x 1800 give x
        // 1619; qMax keeps the left edge when the tip is wider than the screen.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - size.width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - size.height())));
    }
    m_popup->move(at);
    m_popup->show();
    m_popup->raise();
    // An autopop of 0 keeps the tip up until Leave, a click, a key or Hide.
    if (m_autoPopDelay > 0)
        m_autoPopTimer.start(m_autoPopDelay);
}

void clsQuickInfo::showText(const QString& text)
{
    // Lines that fit the maximum width stay whole, each on its own line; only a longer line is
    // wrapped, at the maximum width. (A word-wrapping label left to size itself breaks far earlier.)
    const QString shown = displayText(text);
    m_popup->setText(shown);
    const QFontMetrics fm(m_popup->font());
    int longest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        longest = qMax(longest, fm.horizontalAdvance(line));
    const QMargins m = m_popup->contentsMargins();
    // The horizontal space besides the text: contents margins plus frame and label margin on both
    // sides.
    const int rand = m.left() + m.right() + 2 * (m_popup->frameWidth() + m_popup->margin());
    // With maximum 800 and rand 6, a longest line of 790 stays whole; one of 798 makes 804 and
    // wraps.
    const bool wrap = m_maxTipWidth > 0 && longest + rand > m_maxTipWidth;
    m_popup->setWordWrap(wrap);
    if (wrap)
        m_popup->resize(m_maxTipWidth, m_popup->heightForWidth(m_maxTipWidth));
    else
        m_popup->adjustSize();
}

void clsQuickInfo::hidePopup()
{
    // Stopping the show timer keeps a pending tip from appearing after it was hidden.
    m_initialTimer.stop();
    m_autoPopTimer.stop();
    if (m_popup)
        m_popup->hide();
}

} // namespace quickinfo
