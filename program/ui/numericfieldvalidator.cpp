#include "program/ui/numericfieldvalidator.h"

#include "program/ui/keyfilter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolTip>

namespace ui {

NumericFieldValidator::NumericFieldValidator(QLineEdit* field, bool allowMinus, const QString& DezimalTrenner)
    : QValidator(field), m_field(field), m_allowMinus(allowMinus), m_DezimalTrenner(DezimalTrenner),
      m_text(field->text())
{
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_text = text;
        m_letzterHinweis.clear();
    });
    connect(field, &QLineEdit::inputRejected, this, &NumericFieldValidator::verweigert);
    field->setValidator(this);
    field->installEventFilter(this);
}

NumericFieldValidator* NumericFieldValidator::of(QLineEdit* field)
{
    return field == nullptr ? nullptr : field->findChild<NumericFieldValidator*>(QString(), Qt::FindDirectChildrenOnly);
}

void NumericFieldValidator::programText(const QString& text)
{
    m_programWrite = true;
    m_field->setText(text);
    m_programWrite = false;
}

QValidator::State NumericFieldValidator::validate(QString& input, int& pos) const
{
    if (m_programWrite)
        return Acceptable;
    if (keepInsertion(m_text, input, m_allowMinus, m_DezimalTrenner))
        return Acceptable;
    const Einfuegung e = eingefuegt(m_text, input);
    const qsizetype nachher = input.size();
    const QString neu = input.mid(e.anfang, nachher - e.anfang - e.ende);
    // A "." typed where the separator is "," means the separator (as on many keypads, and as
    // English habit types it): it becomes "," while the field holds none. Dropped, the digits
    // would run together into a value ten or a hundred times too large.
    if (neu == QLatin1String(".") && m_DezimalTrenner.startsWith(QLatin1Char(','))) {
        const QString rest = input.left(e.anfang) + input.right(e.ende);
        if (rest.contains(QLatin1Char(',')))
            return Invalid;
        input[e.anfang] = QLatin1Char(',');
        return keepInsertion(m_text, input, m_allowMinus, m_DezimalTrenner) ? Acceptable : Invalid;
    }
    // What was inserted, without the white space around it: a spreadsheet cell copies "25" with a
    // line break, a text often " 25 ". The rule then judges what was meant.
    const QString getrimmt = neu.trimmed();
    if (getrimmt.size() == neu.size())
        return Invalid;
    const QString kandidat = input.left(e.anfang) + getrimmt + input.right(e.ende);
    if (!keepInsertion(m_text, kandidat, m_allowMinus, m_DezimalTrenner))
        return Invalid;
    input = kandidat;
    pos = static_cast<int>(e.anfang + getrimmt.size());
    return Acceptable;
}

void NumericFieldValidator::verweigert()
{
    // A refused key or paste is not silent: the user hears it and reads why beside the field.
    QApplication::beep();
    m_letzterHinweis = m_hinweis ? m_hinweis() : QString();
    if (!m_letzterHinweis.isEmpty())
        QToolTip::showText(m_field->mapToGlobal(QPoint(0, m_field->height())), m_letzterHinweis, m_field);
}

bool NumericFieldValidator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            stepChecked(key->matches(QKeySequence::Undo));
            return true;
        }
    } else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Text from elsewhere that the rule would refuse where it would land is not offered a drop:
        // the pointer says so while dragging, and the source is told that nothing was taken.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->source() != m_field && drag->mimeData() != nullptr && drag->mimeData()->hasText()
            && !m_field->isReadOnly()) {
            const int an = m_field->cursorPositionAt(drag->position().toPoint());
            QString kandidat = m_text;
            kandidat.insert(an, drag->mimeData()->text());
            int pos = an;
            if (validate(kandidat, pos) != Acceptable) {
                drag->setDropAction(Qt::IgnoreAction);
                drag->ignore();
                return true;
            }
        }
    } else if (event->type() == QEvent::Drop) {
        // The field accepts every drop that carries text, whether its rule took the text or not; a
        // source offering a move would then delete what never arrived. A drop that changed nothing
        // (its own text dropped where it was, or one the drag did not foresee) is refused: no
        // action at all.
        auto* drop = static_cast<QDropEvent*>(event);
        const QString vorher = m_field->text();
        static_cast<QObject*>(m_field)->event(drop);
        if (m_field->text() == vorher) {
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
        }
        return true;
    } else if (event->type() == QEvent::ContextMenu) {
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

void NumericFieldValidator::stepChecked(bool undo)
{
    if (m_field->isReadOnly() || !(undo ? m_field->isUndoAvailable() : m_field->isRedoAvailable()))
        return;
    const auto step = [this](bool back) { back ? m_field->undo() : m_field->redo(); };
    // Tried quietly first and stepped back at once: the history stays as it was either way.
    bool passes = false;
    {
        const QSignalBlocker quiet(m_field);
        const int cursor = m_field->cursorPosition();
        const int selStart = m_field->selectionStart();
        const int selLength = int(m_field->selectedText().size());
        step(undo);
        QString text = m_field->text();
        int pos = m_field->cursorPosition();
        passes = validate(text, pos) == Acceptable;
        step(!undo);
        if (selLength == 0)
            m_field->setCursorPosition(cursor);
        else if (cursor == selStart)
            m_field->setSelection(selStart + selLength, -selLength);
        else
            m_field->setSelection(selStart, selLength);
    }
    if (passes)
        step(undo);
}

void NumericFieldValidator::showContextMenu(const QPoint& globalPos)
{
    // The field's own menu, with its undo and redo items held to the rule as the keys are. Qt
    // connects them by name (Qt 6.4) or by member pointer (later releases).
    QMenu* menu = m_field->createStandardContextMenu();
    for (QAction* item : menu->actions()) {
        if (disconnect(item, SIGNAL(triggered()), m_field, SLOT(undo()))
            || disconnect(item, &QAction::triggered, m_field, &QLineEdit::undo))
            connect(item, &QAction::triggered, this, [this] { stepChecked(true); });
        else if (disconnect(item, SIGNAL(triggered()), m_field, SLOT(redo()))
                 || disconnect(item, &QAction::triggered, m_field, &QLineEdit::redo))
            connect(item, &QAction::triggered, this, [this] { stepChecked(false); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace ui
