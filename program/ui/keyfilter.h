#pragma once
// Key filters of the operating-point fields: digits, the locale's decimal separator and, for the
// ambient temperature, the minus sign. The fields' validator (numericfieldvalidator.h) holds
// every change of their text to this test, however the text arrives.
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace ui {

// True when a typed character may reach the field. Only the first character of DezimalTrenner
// counts as the separator.
bool keepKey(QChar ch, bool allowMinus, const QString& DezimalTrenner);

// Where a change of a field's text from `before` to `after` put new text: what stands between the
// common start (`anfang` characters) and the common end (`ende` characters) of the two texts.
struct Einfuegung {
    qsizetype anfang = 0;
    qsizetype ende = 0;
};
Einfuegung eingefuegt(const QString& before, const QString& after);

// True when every character that a change of a field's text from `before` to `after` inserts may
// be typed there (Backspace is a key, never a character of the text). What stands between the
// common start and the common end of the two texts was inserted; removing text is always allowed.
bool keepInsertion(const QString& before, const QString& after, bool allowMinus, const QString& DezimalTrenner);

} // namespace ui

namespace ui {

// How text reaches a field: typed (a key, or what an input method commits) or inserted whole (a
// paste or a drop). A typed "." stands for the field's separator, as does a typed "," where the
// desktop does not group digits with it; an inserted text is taken only as the locale writes it.
enum class Eingabeart { Getippt, Eingefuegt };

// The number rule of one field: its decimal separator (the first character counts), the desktop's
// group separator and whether the field takes negative values.
struct Zahlregel {
    QString DezimalTrenner;
    QString Gruppentrenner;
    bool minus = false;
};

// The field's characters for `neu`: digits of any script (full-width, Arabic-Indic, ...) become
// "0"–"9", the full-width "．" and "，" and the Arabic decimal sign are read as what they are, and
// other minus signs become "-"; typed separators become the field's (see Eingabeart). White space
// around an inserted text is dropped.
QString alsFeldzeichen(QStringView neu, Eingabeart art, const Zahlregel& regel);

// The text of the field after `neu` replaces [von, bis) of `text`, with the characters it stands
// for; none when the result would be no number, or no beginning of one, of the field: an optional
// minus (at the start only, and only where the field takes negative values or its text had one
// there already), digits, at most one separator, digits.
struct Aenderung {
    QString text;       // the field's text afterwards
    QString eingesetzt; // what stands in place of [von, bis)
};
std::optional<Aenderung> feldNach(const QString& text, qsizetype von, qsizetype bis, QStringView neu, Eingabeart art,
                                  const Zahlregel& regel);

} // namespace ui
