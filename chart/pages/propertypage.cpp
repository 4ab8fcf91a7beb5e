/*
 * Carries the page behaviour that every property page shares. The host hands over a selection with
 * setSelectedControls, which reloads through PropertyPage_Paint only when the page has already
 * loaded or is visible; otherwise the first showEvent does the loading. Loading and applying call
 * the subclass's load and apply on the first selected control only. A common::Error that either
 * throws becomes one critical message box with the page caption as its title. The file also holds
 * the wait-cursor guard and the select-all behaviour for line edits.
 */
#include "chart/pages/propertypage.h"
#include "common/error.h"
#include "common/messages.h"
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace vexachart {

PropertyPage::PropertyPage(const QString& objectName, const QString& caption, PageServices services, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_services(services)
{
    setObjectName(objectName);
}

void PropertyPage::setChanged(bool on)
{
    // Emits changedChanged only when the value really changes, so listeners see each change once.
    if (m_changed == on)
        return;
    m_changed = on;
    emit changedChanged(on);
}

void PropertyPage::setSelectedControls(SelectedControls controls)
{
    m_selected = std::move(controls);
    PropertyPage_SelectionChanged();
}

void PropertyPage::PropertyPage_SelectionChanged()
{
    // A hidden page that was never loaded reads nothing here; its first showEvent loads it
    // instead.
    if (m_loaded || isVisible())
        PropertyPage_Paint();
}

ControlAccess* PropertyPage::firstControl() const
{
    return m_selected.empty() ? nullptr : m_selected.front().get();
}

void PropertyPage::PropertyPage_Paint()
{
    ControlAccess* control = firstControl();
    if (!control)
        return;
    try {
        load(*control);
        m_loaded = true;
        // Filling the controls is no edit.
        setChanged(false);
    } catch (const common::Error& e) {
        // m_loaded and the Changed flag stay as they were, because load fills no control before
        // its reads succeed.
        reportError(e);
    }
}

bool PropertyPage::PropertyPage_ApplyChanges()
{
    ControlAccess* control = firstControl();
    // With no selection there is nothing to write, and that counts as success.
    if (!control)
        return true;
    // Cleared first, so that any refused write named in the report comes from this apply and not
    // from an earlier one.
    control->clearRefusedWrite();
    // Such a page catches its own errors, so the result comes from applySucceeded rather than from
    // a catch here.
    if (handlesApplyErrors()) {
        apply(*control);
        return applySucceeded();
    }
    try {
        apply(*control);
        return true;
    } catch (const common::Error& e) {
        reportError(e, control->refusedWrite());
        return false;
    }
}

void PropertyPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded)
        PropertyPage_Paint();
}

void PropertyPage::reportError(const common::Error& error, const QString& refusedWrite)
{
    // Without a message service, errors are not shown at all.
    if (!m_services.messages)
        return;
    QString text = QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description());
    if (!error.source().isEmpty())
        text += QStringLiteral("\n(%1)").arg(error.source());
    if (!refusedWrite.isEmpty())
        text += QStringLiteral("\nRefused: %1").arg(refusedWrite);
    m_services.messages->show(text, common::mb::Critical | common::mb::OkOnly, m_caption);
}

QLabel* PropertyPage::makeHeading(const QString& name, const QString& text)
{
    auto* heading = new QLabel(text, this);
    heading->setObjectName(name);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    return heading;
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

namespace {

class SelectAllFilter : public QObject {
public:
    SelectAllFilter(QLineEdit* box, bool onClick) : QObject(box), m_box(box), m_onClick(onClick) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Deferred: the mouse press that gave the focus would otherwise place the caret again.
        if (e->type() == QEvent::FocusIn || (m_onClick && e->type() == QEvent::MouseButtonRelease))
            QTimer::singleShot(0, m_box, [box = m_box] { box->selectAll(); });
        return false;
    }

private:
    QLineEdit* m_box;
    bool m_onClick;
};

} // namespace

void selectAllOnFocus(QLineEdit* box, bool onClick)
{
    // The filter has the box as its QObject parent, so it is deleted together with the box.
    box->installEventFilter(new SelectAllFilter(box, onClick));
}

} // namespace vexachart
