/*
 * Decides which characters the operating-point fields accept. keepKey tests one typed character,
 * and keepInsertion finds the inserted stretch through eingefuegt's common start and end and tests
 * each of its characters with keepKey. The second group first turns incoming text into the field's
 * characters (alsFeldzeichen). It then checks the field's whole resulting text (feldNach), which
 * is accepted when it is a number, or the start of one, under the field's Zahlregel.
 */
#include "program/ui/keyfilter.h"

#include <algorithm>

namespace ui {

bool keepKey(QChar ch, bool allowMinus, const QString& DezimalTrenner)
{
    // Only ASCII '0'–'9' count as digits here. Only the first character of DezimalTrenner is
    // compared, and an empty one matches nothing.
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return true;
    if (!DezimalTrenner.isEmpty() && ch == DezimalTrenner.at(0))
        return true;
    if (ch == QChar(8)) // Backspace as a character
        return true;
    return allowMinus && ch == QLatin1Char('-');
}

Einfuegung eingefuegt(const QString& before, const QString& after)
{
    // Example: before "12.5", after "132.5": anfang stops at 1 ('2' against '3'), and ende counts
    // "2.5" up to its bound 4 - 1 = 3, so the insertion is the single "3". The bound stops start
    // and end from overlapping: before "11", after "111" gives anfang 2, ende 0, insertion "1".
    const qsizetype kuerzer = std::min(before.size(), after.size());
    Einfuegung e;
    while (e.anfang < kuerzer && before[e.anfang] == after[e.anfang])
        ++e.anfang;
    while (e.ende < kuerzer - e.anfang && before[before.size() - 1 - e.ende] == after[after.size() - 1 - e.ende])
        ++e.ende;
    return e;
}

bool keepInsertion(const QString& before, const QString& after, bool allowMinus, const QString& DezimalTrenner)
{
    const Einfuegung e = eingefuegt(before, after);
    // Since anfang + ende never exceeds the shorter text, the length is never negative. A pure
    // deletion yields an empty stretch, which all_of accepts.
    const QStringView neu = QStringView(after).mid(e.anfang, after.size() - e.anfang - e.ende);
    return std::all_of(neu.begin(), neu.end(),
        [&](QChar ch) { return ch != QChar(8) && keepKey(ch, allowMinus, DezimalTrenner); });
}

} // namespace ui

namespace ui {

namespace {

QChar trennerVon(const Zahlregel& r)
{
    // An empty separator rule counts as '.'.
    return r.DezimalTrenner.isEmpty() ? QLatin1Char('.') : r.DezimalTrenner.at(0);
}

bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Digits, one separator and a leading minus where allowed: a number or the start of one.
bool zahlImEntstehen(QStringView text, QChar trenner, bool minus)
{
    // Example with separator ',' and minus allowed: "-12," passes, and "-" or "" pass as
    // beginnings. "1,2,3" fails at the second separator, and "1-2" fails because '-' is read only
    // at the start.
    qsizetype i = 0;
    if (i < text.size() && text[i] == QLatin1Char('-')) {
        if (!minus)
            return false;
        ++i;
    }
    bool getrennt = false;
    for (; i < text.size(); ++i) {
        if (istZiffer(text[i]))
            continue;
        if (text[i] != trenner || getrennt)
            return false;
        getrennt = true;
    }
    return true;
}

} // namespace

QString alsFeldzeichen(QStringView neu, Eingabeart art, const Zahlregel& regel)
{
    const QChar trenner = trennerVon(regel);
    // Where the desktop groups digits with ',', a typed comma stays a comma. feldNach then refuses
    // it unless ',' is the field's separator.
    const bool kommaGruppiert = regel.Gruppentrenner.startsWith(QLatin1Char(','));
    if (art == Eingabeart::Eingefuegt)
        neu = neu.trimmed();
    QString aus;
    aus.reserve(neu.size());
    for (QChar c : neu) {
        // digitValue maps a digit of any script, a full-width '５' say, to the ASCII digit of the
        // same value.
        if (c.category() == QChar::Number_DecimalDigit && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
        else if (c == QChar(0xFF0E)) // full-width full stop
            c = QLatin1Char('.');
        else if (c == QChar(0xFF0C)) // full-width comma
            c = QLatin1Char(',');
        else if (c == QChar(0x066B)) // Arabic decimal separator
            c = trenner;
        else if (c == QChar(0x2212) || c == QChar(0xFF0D)) // minus sign, full-width hyphen-minus
            c = QLatin1Char('-');
        // Only typed input is remapped: on a field whose separator is ',', a typed '.' becomes
        // ','. A pasted "1.5" keeps its '.' and is therefore refused there.
        if (art == Eingabeart::Getippt && c != trenner
            && (c == QLatin1Char('.') || (c == QLatin1Char(',') && !kommaGruppiert)))
            c = trenner;
        aus += c;
    }
    return aus;
}

std::optional<Aenderung> feldNach(const QString& text, qsizetype von, qsizetype bis, QStringView neu, Eingabeart art,
                                  const Zahlregel& regel)
{
    // von is clamped into the text and bis into [von, size], so any selection becomes a valid
    // replacement span.
    von = std::clamp<qsizetype>(von, 0, text.size());
    bis = std::clamp<qsizetype>(bis, von, text.size());
    Aenderung a;
    a.eingesetzt = alsFeldzeichen(neu, art, regel);
    a.text = text.left(von) + a.eingesetzt + text.mid(bis);
    const QChar trenner = trennerVon(regel);
    // Each inserted character must be a digit, the separator or an allowed minus. The kept old
    // characters are judged by zahlImEntstehen over the whole result.
    for (QChar c : std::as_const(a.eingesetzt))
        if (!istZiffer(c) && c != trenner && !(regel.minus && c == QLatin1Char('-')))
            return std::nullopt;
    // A minus the program wrote (a converted -12.2 degC) stays, and digits may follow it.
    const bool minusDa = von > 0 && text.startsWith(QLatin1Char('-'));
    if (!zahlImEntstehen(a.text, trenner, regel.minus || minusDa))
        return std::nullopt;
    return a;
}

} // namespace ui
