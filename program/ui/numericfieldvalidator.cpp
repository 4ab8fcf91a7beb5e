#include "program/ui/numericfieldvalidator.h"

#include "program/texts/texte.h"
#include "program/ui/keyfilter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolTip>

namespace ui {

QString verweigerungsHinweis(const texts::Texte& t, int sprachNr, const QString& trenner, bool minus)
{
    QString name = trenner; // a separator without a name of its own stands by its sign
    if (trenner == u",")
        name = texts::textInSprache(t.Text_693, sprachNr);
    else if (trenner == u".")
        name = texts::textInSprache(t.Text_694, sprachNr);
    else if (trenner == u"\u066B")
        name = texts::textInSprache(t.Text_695, sprachNr);
    return texts::textInSprache(minus ? t.Text_696 : t.Text_690, sprachNr).arg(name);
}

NumericFieldValidator::NumericFieldValidator(QLineEdit* field, bool allowMinus, const QString& DezimalTrenner,
                                             const QString& Gruppentrenner)
    : QValidator(field), m_field(field), m_allowMinus(allowMinus), m_DezimalTrenner(DezimalTrenner),
      m_Gruppentrenner(Gruppentrenner), m_text(field->text())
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

Zahlregel NumericFieldValidator::regel() const
{
    return Zahlregel{m_DezimalTrenner, m_Gruppentrenner, m_allowMinus};
}

QValidator::State NumericFieldValidator::validate(QString& input, int& pos) const
{
    if (m_programWrite)
        return Acceptable;
    const Einfuegung e = eingefuegt(m_text, input);
    const qsizetype neuLaenge = input.size() - e.anfang - e.ende;
    if (neuLaenge <= 0)
        return Acceptable; // only removed
    // The keys, pastes, drops and input methods the event filter sees arrive here as the rule
    // reads them already; what comes another way (the field's own paste slot) is read here: one
    // character as typed, more as inserted whole. A change of the text here costs the field its
    // undo history, which is why the event filter does the reading where it can.
    const Eingabeart art = neuLaenge == 1 ? Eingabeart::Getippt : Eingabeart::Eingefuegt;
    const std::optional<Aenderung> a =
        feldNach(m_text, e.anfang, m_text.size() - e.ende, QStringView(input).mid(e.anfang, neuLaenge), art, regel());
    if (!a)
        return Invalid;
    if (a->text != input) {
        input = a->text;
        pos = static_cast<int>(e.anfang + a->eingesetzt.size());
    }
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

bool NumericFieldValidator::eingeben(QStringView neu, Eingabeart art, bool selbstWennGleich)
{
    const auto [von, bis] = auswahl();
    const std::optional<Aenderung> a = feldNach(m_field->text(), von, bis, neu, art, regel());
    if (!a) {
        verweigert();
        return true;
    }
    if (!selbstWennGleich && a->eingesetzt == neu)
        return false;
    // An inserted text is one step of the undo history, as the field's own paste makes it; a typed
    // key joins the keys typed before it.
    if (art == Eingabeart::Eingefuegt)
        schrittBeenden();
    m_field->insert(a->eingesetzt);
    if (art == Eingabeart::Eingefuegt)
        schrittBeenden();
    return true;
}

void NumericFieldValidator::schrittBeenden()
{
    // The field ends an undo step where its cursor moves; there and back, the selection as it was.
    if (m_field->text().isEmpty())
        return;
    const int cursor = m_field->cursorPosition();
    const int anfang = m_field->selectionStart();
    const int laenge = m_field->hasSelectedText() ? int(m_field->selectedText().size()) : 0;
    m_field->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    auswahlSetzen(cursor, anfang, laenge);
}

void NumericFieldValidator::auswahlSetzen(int cursor, int anfang, int laenge)
{
    if (laenge == 0)
        m_field->setCursorPosition(cursor);
    else if (cursor == anfang)
        m_field->setSelection(anfang + laenge, -laenge);
    else
        m_field->setSelection(anfang, laenge);
}

std::pair<qsizetype, qsizetype> NumericFieldValidator::auswahl() const
{
    if (m_field->hasSelectedText())
        return {m_field->selectionStart(), m_field->selectionEnd()};
    return {m_field->cursorPosition(), m_field->cursorPosition()};
}

void NumericFieldValidator::einfuegen(QClipboard::Mode mode)
{
    if (m_field->isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !m_field->hasSelectedText())
        return;
    // The field's own paste keeps a paste one step of its own in the undo history; only a text
    // the rule reads otherwise (white space around it, other digits) goes in as read.
    if (mode == QClipboard::Clipboard) {
        const auto [von, bis] = auswahl();
        const std::optional<Aenderung> a = feldNach(m_field->text(), von, bis, clip, Eingabeart::Eingefuegt, regel());
        if (a && a->eingesetzt == clip) {
            m_field->paste();
            return;
        }
    }
    eingeben(clip, Eingabeart::Eingefuegt, true);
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
        if (m_field->isReadOnly())
            return false;
        if (key->matches(QKeySequence::Paste)) {
            einfuegen(QClipboard::Clipboard);
            return true;
        }
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::KeypadModifier) && text.size() == 1 && !text.at(0).isDigit()
            && !QStringLiteral("+-*/").contains(text.at(0))) {
            // The keypad's decimal key types the field's separator, whatever the layout puts on it
            // ("." on a US keypad, "," on a German one).
            const QString trenner = m_DezimalTrenner.isEmpty() ? QStringLiteral(".") : m_DezimalTrenner.left(1);
            eingeben(trenner, Eingabeart::Getippt, true);
            return true;
        }
        // Shortcuts are not typing (AltGr may come as Ctrl+Alt).
        if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier))
            return false;
        return eingeben(text, Eingabeart::Getippt, false);
    }
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty() || m_field->isReadOnly())
            return false;
        // What an input method commits is typed: full-width "２．５" is 2.5.
        auto [von, bis] = auswahl();
        if (!m_field->hasSelectedText() && im->replacementLength() > 0) {
            von += im->replacementStart();
            bis = von + im->replacementLength();
        }
        const std::optional<Aenderung> a =
            feldNach(m_field->text(), von, bis, im->commitString(), Eingabeart::Getippt, regel());
        if (a && a->eingesetzt == im->commitString())
            return false;
        QInputMethodEvent gelesen(im->preeditString(), im->attributes());
        if (a)
            gelesen.setCommitString(a->eingesetzt, im->replacementStart(), im->replacementLength());
        static_cast<QObject*>(m_field)->event(&gelesen);
        if (!a)
            verweigert();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // The middle button pastes the selection of the X server.
        const auto* maus = static_cast<QMouseEvent*>(event);
        if (maus->button() != Qt::MiddleButton || m_field->isReadOnly() || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        m_field->deselect();
        return eingeben(QGuiApplication::clipboard()->text(QClipboard::Selection), Eingabeart::Eingefuegt, false);
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Text from elsewhere that the rule would refuse where it would land is not offered a drop:
        // the pointer says so while dragging, and the source is told that nothing was taken.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->source() != m_field && drag->mimeData() != nullptr && drag->mimeData()->hasText()
            && !m_field->isReadOnly()) {
            const int an = m_field->cursorPositionAt(drag->position().toPoint());
            if (!feldNach(m_text, an, an, drag->mimeData()->text(), Eingabeart::Eingefuegt, regel())) {
                drag->setDropAction(Qt::IgnoreAction);
                drag->ignore();
                return true;
            }
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() != m_field && drop->mimeData() != nullptr && drop->mimeData()->hasText()
            && !m_field->isReadOnly()) {
            // Text from elsewhere goes in as the rule reads it, at the point of the drop.
            const int an = m_field->cursorPositionAt(drop->position().toPoint());
            const std::optional<Aenderung> a =
                feldNach(m_text, an, an, drop->mimeData()->text(), Eingabeart::Eingefuegt, regel());
            if (!a) {
                drop->setDropAction(Qt::IgnoreAction);
                drop->ignore();
                return true;
            }
            m_field->deselect();
            m_field->setCursorPosition(an);
            eingeben(drop->mimeData()->text(), Eingabeart::Eingefuegt, true);
            drop->acceptProposedAction();
            return true;
        }
        // The field accepts every drop that carries text, whether its rule took the text or not; a
        // source offering a move would then delete what never arrived. A drop that changed nothing
        // (its own text dropped where it was, or one the drag did not foresee) is refused: no
        // action at all.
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
        auswahlSetzen(cursor, selStart, selLength);
    }
    if (passes)
        step(undo);
}

void NumericFieldValidator::showContextMenu(const QPoint& globalPos)
{
    // The field's own menu, with its undo, redo and paste items held to the rule as the keys are. Qt
    // connects them by name (Qt 6.4) or by member pointer (later releases).
    QMenu* menu = m_field->createStandardContextMenu();
    for (QAction* item : menu->actions()) {
        if (disconnect(item, SIGNAL(triggered()), m_field, SLOT(undo()))
            || disconnect(item, &QAction::triggered, m_field, &QLineEdit::undo))
            connect(item, &QAction::triggered, this, [this] { stepChecked(true); });
        else if (disconnect(item, SIGNAL(triggered()), m_field, SLOT(redo()))
                 || disconnect(item, &QAction::triggered, m_field, &QLineEdit::redo))
            connect(item, &QAction::triggered, this, [this] { stepChecked(false); });
        else if (disconnect(item, SIGNAL(triggered()), m_field, SLOT(paste()))
                 || disconnect(item, &QAction::triggered, m_field, &QLineEdit::paste))
            connect(item, &QAction::triggered, this, [this] { einfuegen(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace ui
