#pragma once
// The one rule of the operating-point fields: a change the user makes may insert only digits, the
// locale's decimal separator and, where allowed, the minus sign; removing text is always allowed.
// It holds for every way text changes (typed keys with any modifier, paste by key, menu or middle
// button, drop, an input method, undo and redo); a refused change is discarded as a whole and the
// field keeps its text, and a refused drop is answered as ignored, so that the source of a move
// keeps what was dragged (a drag whose text would be refused where it points is not offered a
// drop at all). A "." typed into a field whose separator is "," stands for the separator while the
// field holds none. A refused change is answered with a beep and a short hint beside the field.
// White space around an inserted text (a pasted " 25 " or "25" with a
// line break) is dropped before the rule judges it. The program's own text goes through
// programText() and stands as written: a converted value may hold what a user cannot type (the
// minus of -12.2 degC in the inlet field).
#include <QValidator>

#include <functional>

class QLineEdit;

namespace ui {

class NumericFieldValidator final : public QValidator {
public:
    // DezimalTrenner is read at every change (it follows the program's locale).
    NumericFieldValidator(QLineEdit* field, bool allowMinus, const QString& DezimalTrenner);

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

    QLineEdit* m_field;
    bool m_allowMinus;
    const QString& m_DezimalTrenner;
    QString m_text; // the field's text as it last stood
    bool m_programWrite = false;
    std::function<QString()> m_hinweis;
    QString m_letzterHinweis;
};

} // namespace ui
