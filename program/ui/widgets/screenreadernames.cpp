#include "program/ui/widgets/screenreadernames.h"
#include "program/ui/widgets/screenreaderinterfaces.h"
#include "program/ui/widgets/updown.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace ui {
namespace {

// Marks a name this routine gave, so that a later run may replace it; a name the owner set stays.
constexpr const char* OwnName = "keltoScreenReaderName";

bool hasOwnCaption(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return !spokenCaption(b->text()).isEmpty() && spokenCaption(b->text()) != QStringLiteral("...");
    return false;
}

bool needsName(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) != nullptr && qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr)
        return false; // the editor of an editable list: the list carries the name
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const UpDown*>(w) || (qobject_cast<const QPushButton*>(w) && !hasOwnCaption(w));
}

QString captionText(const QWidget* w)
{
    if (w == nullptr)
        return {};
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return spokenCaption(l->text());
    if (const auto* c = qobject_cast<const QCheckBox*>(w))
        return spokenCaption(c->text()); // a check box that switches the control beside it
    return {};
}

// A label or check box with a caption.
QWidget* captionLabel(QLayoutItem* item)
{
    if (item == nullptr)
        return nullptr;
    QWidget* w = item->widget();
    return w != nullptr && !captionText(w).isEmpty() ? w : nullptr;
}

// The layout that holds `item` (a widget or a nested layout) directly, and its index there.
QLayout* holder(QLayout* layout, const QObject* item, int& index)
{
    if (layout == nullptr)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* it = layout->itemAt(i);
        if (it->widget() == item || it->layout() == item) {
            index = i;
            return layout;
        }
        if (QLayout* inner = it->layout())
            if (QLayout* found = holder(inner, item, index))
                return found;
    }
    return nullptr;
}

struct Beside {
    QWidget* caption = nullptr;
    QWidget* unit = nullptr;
};

// The caption before the item (left in its row, else above it) and the unit after it.
Beside besideInLayout(QLayout* layout, int index)
{
    Beside b;
    if (auto* g = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, col = 0, rows = 1, cols = 1;
        g->getItemPosition(index, &row, &col, &rows, &cols);
        for (int c = col - 1; c >= 0 && b.caption == nullptr; --c)
            b.caption = captionLabel(g->itemAtPosition(row, c));
        if (b.caption == nullptr && row > 0)
            b.caption = captionLabel(g->itemAtPosition(row - 1, col));
        if (col + cols < g->columnCount())
            b.unit = captionLabel(g->itemAtPosition(row, col + cols));
        return b;
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const bool across = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        for (int i = index - 1; i >= 0 && b.caption == nullptr; --i) {
            b.caption = captionLabel(box->itemAt(i));
            if (!across)
                break; // only the caption right above
        }
        if (across)
            for (int i = index + 1; i < box->count() && b.unit == nullptr; ++i)
                if (box->itemAt(i)->widget() != nullptr)
                    b.unit = captionLabel(box->itemAt(i));
    }
    return b;
}

Beside besideOf(QWidget* w)
{
    Beside found;
    const QObject* item = w;
    QWidget* parent = w->parentWidget();
    if (parent == nullptr)
        return found;
    int index = -1;
    QLayout* layout = holder(parent->layout(), item, index);
    // Outwards through nested layouts until a caption is found (a field and its spinner share a
    // row of their own beside the caption).
    while (layout != nullptr) {
        const Beside b = besideInLayout(layout, index);
        if (found.unit == nullptr)
            found.unit = b.unit;
        if (b.caption != nullptr) {
            found.caption = b.caption;
            break;
        }
        item = layout;
        layout = holder(parent->layout(), item, index);
    }
    return found;
}

void setName(QWidget* w, const QString& name, const QString& description)
{
    if (!w->accessibleName().isEmpty() && !w->property(OwnName).toBool())
        return;
    setAccessibleNameIfChanged(w, name);
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
    w->setProperty(OwnName, true);
}

// The (hidden) header item of a grid, made where missing, with the text of a cell.
void setHeader(QTableWidget* grid, Qt::Orientation o, int section, const QString& text)
{
    QTableWidgetItem* header = o == Qt::Horizontal ? grid->horizontalHeaderItem(section) : grid->verticalHeaderItem(section);
    if (header == nullptr) {
        header = new QTableWidgetItem;
        if (o == Qt::Horizontal)
            grid->setHorizontalHeaderItem(section, header);
        else
            grid->setVerticalHeaderItem(section, header);
    }
    if (header->text() != text)
        header->setText(text);
}

QString cellText(const QTableWidget* grid, int row, int col)
{
    const QTableWidgetItem* cell = grid->item(row, col);
    return cell != nullptr ? spokenCaption(cell->text()) : QString();
}

// Re-runs the naming of a window once the events of the moment are done, when a caption under it
// changed its text (its layout is asked to lay out again) or a grid its cells.
class NameKeeper final : public QObject {
public:
    NameKeeper(QWidget* root, std::function<void()> rename) : QObject(root), m_rename(std::move(rename))
    {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            if (w->layout() != nullptr)
                w->installEventFilter(this);
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view != nullptr && view->model() != nullptr)
                connect(view->model(), &QAbstractItemModel::dataChanged, this, &NameKeeper::later);
        }
    }

    void later()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            m_rename();
        });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            later();
        return false;
    }

private:
    std::function<void()> m_rename;
    bool m_pending = false;
};

} // namespace

QString spokenCaption(const QString& caption)
{
    QString s = caption;
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    s = s.simplified();
    while (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s.trimmed();
}

void nameControlsForScreenReaders(QWidget* root)
{
    installScreenReaderInterfaces();
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!needsName(w) || w->window() != root->window())
            continue; // a list box's popup list is not a control of the window
        const Beside b = besideOf(w);
        QString name = captionText(b.caption);
        if (auto* label = qobject_cast<QLabel*>(b.caption); label != nullptr && label->buddy() == nullptr)
            label->setBuddy(w);
        // Alone in a titled frame: the frame's title.
        for (QWidget* p = w->parentWidget(); name.isEmpty() && p != nullptr && p != root->parentWidget();
             p = p->parentWidget())
            if (auto* frame = qobject_cast<QGroupBox*>(p))
                name = spokenCaption(frame->title());
        if (name.isEmpty())
            name = spokenCaption(w->toolTip());
        setName(w, name, captionText(b.unit));
        if (auto* spinner = qobject_cast<UpDown*>(w)) {
            setAccessibleNameIfChanged(spinner->upButton(), spinner->accessibleName() + QStringLiteral(" +"));
            setAccessibleNameIfChanged(spinner->downButton(), spinner->accessibleName() + QStringLiteral(" -"));
        }
    }
}


void setAccessibleNameIfChanged(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

void keepScreenReaderNamesCurrent(QWidget* root, std::function<void()> rename)
{
    new NameKeeper(root, std::move(rename));
}

void headingsForScreenReaders(QTableWidget* grid, bool headingRow)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        setHeader(grid, Qt::Horizontal, c, headingRow ? cellText(grid, 0, c) : QString());
    for (int r = 0; r < grid->rowCount(); ++r)
        setHeader(grid, Qt::Vertical, r, cellText(grid, r, 0));
}

} // namespace ui
