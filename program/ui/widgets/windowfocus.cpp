#include "program/ui/widgets/windowfocus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace ui {

namespace {

bool canTakeFocus(const QWidget* w)
{
    return w != nullptr && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

bool isInputField(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && qobject_cast<const QComboBox*>(e->parentWidget()) == nullptr
            && qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) == nullptr;
    return qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

// A modal window of the program and where it came from.
struct Origin {
    QPointer<QWidget> window; // the window it stands over
    QPointer<QWidget> focus;  // that window's focus control when it opened
};

class FocusKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType())
                opened(static_cast<QWidget*>(watched));
            break;
        case QEvent::Hide:
            if (watched->isWidgetType())
                closed(static_cast<QWidget*>(watched));
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return enterKey(watched, static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    static bool isModalWindow(const QWidget* w)
    {
        return w->isWindow() && (w->isModal() || w->windowModality() != Qt::NonModal)
            && !w->testAttribute(Qt::WA_DontShowOnScreen);
    }

    void opened(QWidget* w)
    {
        if (!isModalWindow(w))
            return;
        QWidget* over = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr;
        if (over == nullptr || over == w) {
            // A box without a parent stands over the window that was active when it opened.
            over = QApplication::activeWindow();
            if (over == w)
                over = nullptr;
        }
        if (over == nullptr)
            return;
        // The focus control of a window stays its focusWidget() while the window is inactive.
        m_open.insert(w, Origin{over, over->focusWidget()});
    }

    void closed(QWidget* w)
    {
        const auto it = m_open.find(w);
        if (it == m_open.end())
            return;
        const Origin origin = *it;
        m_open.erase(it);
        // After the command that opened it has gone on (a load after its file dialog), once
        // no other modal window is up.
        QTimer::singleShot(0, this, [origin] {
            QWidget* window = origin.window;
            if (window == nullptr || !window->isVisible())
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != window)
                return; // the next dialog brings it back when it closes
            if (QApplication::activePopupWidget() != nullptr)
                return;
            if (QApplication::activeWindow() != window) {
                window->raise();
                window->activateWindow();
            }
            // A control the command put the focus on keeps it (the window gives it back on its
            // activation); a focus control that was disabled or hidden meanwhile, or none,
            // hands it on.
            if (canTakeFocus(window->focusWidget()))
                return;
            if (QWidget* target = focusReturnTarget(window, origin.focus))
                target->setFocus(Qt::ActiveWindowFocusReason);
        });
    }

    static bool pressOnButton(QObject* watched, QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || button != QApplication::focusWidget() || !button->isEnabled())
            return false;
        if (qobject_cast<QPushButton*>(button) == nullptr && qobject_cast<QToolButton*>(button) == nullptr)
            return false; // check boxes and option buttons change with Space
        if (auto* push = qobject_cast<QPushButton*>(button);
            push != nullptr && qobject_cast<QDialog*>(button->window()) != nullptr
            && (push->autoDefault() || push->isDefault()))
            return false; // a dialog presses such a focused button itself
        button->animateClick();
        return true;
    }

    // Enter on a focused button presses it once, however long it is held: its repeats and its
    // release go nowhere until it is let go. A repeat would otherwise answer the box the press
    // opened, and a desktop theme that presses a button on the release of Enter (GTK's) would
    // press it a second time.
    bool enterKey(QObject* watched, QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->type() == QEvent::KeyRelease) {
            if (!m_enterHeld)
                return false;
            if (!key->isAutoRepeat()) {
                m_enterHeld = false;
                m_letGoAt = key->timestamp();
            }
            return true;
        }
        if (key->isAutoRepeat())
            return m_enterHeld;
        // X sends a repeat as a release and a press of the same moment; on a busy machine the press
        // is not yet there when Qt looks for it, and both come as a key let go and pressed anew.
        if (m_letGoAt != 0 && key->timestamp() == m_letGoAt) {
            m_enterHeld = true;
            return true;
        }
        m_letGoAt = 0;
        m_enterHeld = pressOnButton(watched, key);
        return m_enterHeld;
    }

    QHash<QWidget*, Origin> m_open;
    bool m_enterHeld = false; // the Enter that pressed a button is still down
    quint64 m_letGoAt = 0;    // when that Enter was let go (the X server's time)
};

} // namespace

QWidget* focusReturnTarget(QWidget* window, QWidget* last)
{
    if (window == nullptr)
        return nullptr;
    if (canTakeFocus(last) && last->window() == window)
        return last;
    QWidget* w = window;
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (w == nullptr || w == window)
            break;
        if (w->window() == window && canTakeFocus(w) && isInputField(w))
            return w;
    }
    return nullptr;
}

void keepFocusInEveryWindow()
{
    static QPointer<FocusKeeper> keeper;
    if (keeper != nullptr || qApp == nullptr)
        return;
    keeper = new FocusKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace ui
