#include "program/ui/keyfilter.h"

#include <algorithm>

namespace ui {

bool keepKey(QChar ch, bool allowMinus, const QString& DezimalTrenner)
{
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
    const QStringView neu = QStringView(after).mid(e.anfang, after.size() - e.anfang - e.ende);
    return std::all_of(neu.begin(), neu.end(),
        [&](QChar ch) { return ch != QChar(8) && keepKey(ch, allowMinus, DezimalTrenner); });
}

} // namespace ui
