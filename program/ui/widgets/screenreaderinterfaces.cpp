#include "program/ui/widgets/screenreaderinterfaces.h"
#include "program/ui/widgets/updown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace ui {
namespace {

// Set on a control once its text changes are told to the bus (an interface may be made again).
constexpr const char* Watched = "keltoScreenReaderWatched";
constexpr const char* LastText = "keltoScreenReaderText";

QString withoutMarks(QString s)
{
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

bool firstTime(QObject* o)
{
    if (o->property(Watched).toBool())
        return false;
    o->setProperty(Watched, true);
    return true;
}

// Tells the bus that the text a control shows changed from the one told last (a screen reader
// reads the new text of the focused control).
void tellTextChange(QObject* o, const QString& now)
{
    const QString before = o->property(LastText).toString();
    if (before == now)
        return;
    o->setProperty(LastText, now);
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent event(o, 0, before, now);
    QAccessible::updateAccessibility(&event);
}

// A control whose value is a text that can be read but not edited: a list's entry, a spinner's
// value.
class ShownText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownText(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    virtual QString shown() const = 0;

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString s = shown();
        if (end < 0 || end > s.size())
            end = s.size();
        start = qBound(0, start, end);
        return s.mid(start, end - start);
    }
    int characterCount() const override { return shown().size(); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A list box named by its caption where it has one (Qt's own names a list box by its current
// entry on this platform, so that a field reads "ISO VG46" instead of "Oil grade"), with the
// entry as its value and text.
class AccessibleComboBox final : public ShownText {
public:
    explicit AccessibleComboBox(QComboBox* box) : ShownText(box, QAccessible::ComboBox)
    {
        if (!firstTime(box))
            return;
        box->setProperty(LastText, current(box));
        QObject::connect(box, &QComboBox::currentTextChanged, box, [box] { tellTextChange(box, current(box)); });
        if (box->view() != nullptr && box->view()->selectionModel() != nullptr)
            QObject::connect(box->view()->selectionModel(), &QItemSelectionModel::selectionChanged, box, [box] {
                // Once the change of the moment is done: the list syncs its own view as well.
                QTimer::singleShot(0, box, [box] { pickedThroughTheBus(box); });
            });
    }

    static QString current(const QComboBox* box)
    {
        return box->isEditable() && box->lineEdit() != nullptr ? box->lineEdit()->text() : box->currentText();
    }

    // An entry selected in the closed list (a screen reader's or voice control's pick) becomes the
    // list's entry, and the list's handler runs as for a click on it.
    static void pickedThroughTheBus(QComboBox* box)
    {
        QAbstractItemView* view = box->view();
        if (view == nullptr || view->isVisible() || !box->isEnabled())
            return; // the open list: the keys and Enter pick there
        const QModelIndexList picked = view->selectionModel()->selectedIndexes();
        if (picked.size() != 1)
            return;
        const int row = picked.first().row();
        if (row == box->currentIndex() || !(box->model()->flags(picked.first()) & Qt::ItemIsEnabled))
            return;
        box->setCurrentIndex(row);
        emit box->activated(row);
        emit box->textActivated(box->itemText(row));
    }

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString shown() const override { return current(box()); }

    using ShownText::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return box()->accessibleName().isEmpty() ? shown() : box()->accessibleName();
        return ShownText::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() != nullptr && box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A text field. Qt's own interface sets the text of the field directly, which runs no handler
// that typing runs and passes by the field's validator; here a change through the bus replaces
// the text as typing or pasting does (textEdited, the validator, the length limit).
class AccessibleLineEdit final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    QString shown() const { return edit()->displayText(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return edit()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        const QString s = QAccessibleWidget::text(t);
        // An empty field's hint says what it wants.
        return s.isEmpty() && t == QAccessible::Description ? edit()->placeholderText() : s;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        replaceText(0, characterCount(), text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    // Text
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + edit()->selectedText().size();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(clamped(start), clamped(end) - clamped(start));
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }
    QString text(int start, int end) const override
    {
        if (end < 0)
            end = characterCount();
        return shown().mid(clamped(start), clamped(end) - clamped(start));
    }
    int characterCount() const override { return shown().size(); }
    QRect characterRect(int offset) const override
    {
        // From the cursor's place, which already holds the field's alignment and scrolling.
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics fm(edit()->font());
        const QString s = shown();
        const int at = edit()->cursorPosition();
        offset = clamped(offset);
        const int x = cursor.x()
            + (offset >= at ? fm.horizontalAdvance(s.mid(at, offset - at)) : -fm.horizontalAdvance(s.mid(offset, at - offset)));
        const int width = offset < s.size() ? fm.horizontalAdvance(s.mid(offset, 1)) : 0;
        return {edit()->mapToGlobal(QPoint(x, cursor.y())), QSize(width, cursor.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(clamped(end));
        edit()->setCursorPosition(clamped(start));
    }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // EditableText: as typed, so that the field's handlers run and its validator holds.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (edit()->isReadOnly() || !edit()->isEnabled())
            return;
        start = clamped(start);
        end = qMax(start, clamped(end));
        if (end > start)
            edit()->setSelection(start, end - start);
        else
            edit()->setCursorPosition(start);
        if (text.isEmpty())
            edit()->del();
        else
            edit()->insert(text);
        // Changed from outside the field (voice control, automation), the entry is complete, as if
        // typed and left; in the focused field it is complete when the user leaves it or presses
        // Enter, as typing is.
        if (!edit()->hasFocus()) {
            QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(edit(), &left);
        }
    }

private:
    int clamped(int offset) const { return qBound(0, offset, characterCount()); }
};

// An option button or check box: toggled or pressed through the bus it is clicked, so that its
// handler runs (Qt's own interface only flips its state).
class AccessibleOptionButton final : public QAccessibleWidget {
public:
    AccessibleOptionButton(QAbstractButton* b, QAccessible::Role role) : QAccessibleWidget(b, role) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return button()->accessibleName().isEmpty() ? withoutMarks(button()->text()) : button()->accessibleName();
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        const auto* box = qobject_cast<const QCheckBox*>(button());
        if (box != nullptr && box->checkState() == Qt::PartiallyChecked)
            s.checkStateMixed = true;
        else
            s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (button()->isEnabled())
                button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString key = text(QAccessible::Accelerator);
        return action == actionNames().first() && !key.isEmpty() ? QStringList{key} : QStringList{};
    }
};

// An up-down control: a spin button whose text is the value shown in its field (a size, a speed),
// stepped by its arrows' actions.
class AccessibleUpDown final : public ShownText {
public:
    explicit AccessibleUpDown(UpDown* u) : ShownText(u, QAccessible::SpinBox)
    {
        if (!firstTime(u) || u->valueField() == nullptr)
            return;
        QLineEdit* field = u->valueField();
        u->setProperty(LastText, field->text());
        QObject::connect(field, &QLineEdit::textChanged, u, [u](const QString& now) { tellTextChange(u, now); });
    }

    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }
    QString shown() const override
    {
        return upDown()->valueField() != nullptr ? upDown()->valueField()->text() : QString::number(upDown()->Value());
    }
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (!upDown()->isEnabled())
            return;
        if (action == increaseAction())
            upDown()->upButton()->click();
        else if (action == decreaseAction())
            upDown()->downButton()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The message of a notification: not a widget, never in the window's tree of children, but its
// source for the bus.
class AccessibleNotice final : public QAccessibleObject {
public:
    AccessibleNotice(QObject* notice, QWidget* window) : QAccessibleObject(notice), m_window(window) {}

    void setMessage(const QString& message) { m_message = message; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_message : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_message;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QRadioButton"))
        return new AccessibleOptionButton(static_cast<QAbstractButton*>(object), QAccessible::RadioButton);
    if (className == QLatin1String("QCheckBox"))
        return new AccessibleOptionButton(static_cast<QAbstractButton*>(object), QAccessible::CheckBox);
    if (className == QLatin1String("ui::UpDown"))
        return new AccessibleUpDown(static_cast<UpDown*>(object));
    return nullptr;
}

// One notice per window, made on the first message; it goes with the window.
AccessibleNotice* noticeOf(QWidget* window)
{
    auto* holder = window->findChild<QObject*>(QStringLiteral("keltoScreenReaderNotice"), Qt::FindDirectChildrenOnly);
    if (holder == nullptr) {
        holder = new QObject(window);
        holder->setObjectName(QStringLiteral("keltoScreenReaderNotice"));
        auto* notice = new AccessibleNotice(holder, window);
        QAccessible::registerAccessibleInterface(notice);
        holder->setProperty("keltoNotice", QVariant::fromValue(static_cast<void*>(notice)));
    }
    return static_cast<AccessibleNotice*>(holder->property("keltoNotice").value<void*>());
}

QString spokenValue(const QLineEdit* field)
{
    const QString value = field->text().trimmed();
    if (value.isEmpty())
        return {};
    QString s = field->accessibleName().isEmpty() ? value : field->accessibleName() + QLatin1Char(' ') + value;
    if (!field->accessibleDescription().isEmpty())
        s += QLatin1Char(' ') + field->accessibleDescription();
    return s;
}

} // namespace

void installScreenReaderInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void tellScreenReaders(QWidget* window, const QString& message)
{
    if (window == nullptr || message.isEmpty() || !QAccessible::isActive())
        return;
    AccessibleNotice* notice = noticeOf(window);
    QAccessibleEvent hide(notice, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hide);
    notice->setMessage(message);
    QAccessibleEvent show(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
}

void tellChangesOf(QWidget* window, const QList<QLineEdit*>& fields)
{
    auto* pending = new QTimer(window);
    pending->setSingleShot(true);
    pending->setInterval(0);
    QObject::connect(pending, &QTimer::timeout, window, [window, fields, last = QString()]() mutable {
        QStringList parts;
        for (const QLineEdit* f : fields)
            if (f->isVisibleTo(window))
                if (const QString s = spokenValue(f); !s.isEmpty())
                    parts << s;
        const QString message = parts.join(QStringLiteral(", "));
        if (message == last)
            return;
        last = message;
        tellScreenReaders(window, message);
    });
    for (QLineEdit* f : fields)
        QObject::connect(f, &QLineEdit::textChanged, pending, qOverload<>(&QTimer::start));
}

} // namespace ui
