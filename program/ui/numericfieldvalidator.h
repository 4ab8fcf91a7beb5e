#pragma once
// The one rule of the operating-point fields: what the user puts into a field leaves its text a
// number of the desktop's locale, or the beginning of one (digits, one decimal separator, a minus
// at the start where the field takes negative values); removing text is always allowed. It holds
// for every way text changes (typed keys with any modifier, paste by key, menu or middle button,
// drop, an input method, undo and redo); a refused change is discarded as a whole and the field
// keeps its text, and a refused drop is answered as ignored, so that the source of a move keeps
// what was dragged (a drag whose text would be refused where it points is not offered a drop at
// all). Typed text is read as meant (keyfilter.h): digits of any script, "." for the separator,
// "," too where the desktop does not group with it, the keypad's decimal key always. White space
// around an inserted text (a pasted " 25 " or "25" with a line break) is dropped. What the user
// does reaches the field's undo history as the user did it: a converted key is one typed key, a
// refused one leaves no trace. A refused change is answered with a beep and a short hint beside
// the field. The program's own text goes through programText() and stands as written: a converted
// value may hold what a user cannot type (the minus of -12.2 degC in the inlet field).
#include "program/ui/keyfilter.h"

#include <QClipboard>
#include <QValidator>

#include <functional>
#include <utility>

class QLineEdit;

namespace texts {
struct Texte;
}

namespace ui {

// The hint beside a field refused a change, in language sprachNr: it names the decimal separator
// `trenner` by its name and sign (a quoted comma alone reads as three commas), and the minus where
// the field takes negative values.
QString verweigerungsHinweis(const texts::Texte& t, int sprachNr, const QString& trenner, bool minus);

class NumericFieldValidator final : public QValidator {
public:
    // DezimalTrenner is read at every change (it follows the program's locale); Gruppentrenner is
    // the desktop's digit group separator.
    NumericFieldValidator(QLineEdit* field, bool allowMinus, const QString& DezimalTrenner,
                          const QString& Gruppentrenner = QString());

    // The validator of a numeric field; nullptr for any other field.
    static NumericFieldValidator* of(QLineEdit* field);

    // The hint shown beside the field when a change is refused (read at each refusal, so that it
    // follows the language).
    void setHinweis(std::function<QString()> hinweis) { m_hinweis = std::move(hinweis); }
    // The hint shown at the last refusal, until the text changes again.
    const QString& letzterHinweis() const { return m_letzterHinweis; }

    // Writes the program's own text into the field.
    void programText(const QString& text);

    State validate(QString& input, int& pos) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Undo or redo as the field would, but only when the text it brings passes the rule. The line
    // edit cannot take back an undo or redo the validator refuses; left standing, it would also
    // stop the field from taking back any later refused change.
    void stepChecked(bool undo);
    void showContextMenu(const QPoint& globalPos);
    void verweigert();
    Zahlregel regel() const;
    // Puts `neu` in place of the selection (or at the cursor) as the rule reads it: through the
    // field's own insert, so that its undo history holds what the user did; a refused text is
    // answered and never reaches the field. Returns false when the field's own handling of the
    // event would do the same (nothing to convert).
    bool eingeben(QStringView neu, Eingabeart art, bool selbstWennGleich);
    void einfuegen(QClipboard::Mode mode);
    void schrittBeenden();
    // The selection, or the cursor position twice, as [from, to).
    std::pair<qsizetype, qsizetype> auswahl() const;
    // Cursor and selection as they were (the cursor at one end of a selection of laenge > 0).
    void auswahlSetzen(int cursor, int anfang, int laenge);

    QLineEdit* m_field;
    bool m_allowMinus;
    const QString& m_DezimalTrenner;
    QString m_Gruppentrenner;
    QString m_text; // the field's text as it last stood
    bool m_programWrite = false;
    std::function<QString()> m_hinweis;
    QString m_letzterHinweis;
};

} // namespace ui
