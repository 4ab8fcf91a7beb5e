/*
 * Builds the flow-limit texts in the language t.SprachNr. A warning joins the low or high opening
 * with the limit and unit. Two texts take the flows and a unit that cannot break as arguments. The
 * no-result message keeps the first two lines of the flow text.
 */
#include "program/windowrules/durchflussgrenze.h"

#include <QStringList>

namespace ui {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString inSprache(const texts::Texte& t, const texts::SprachText& text) { return texts::textInSprache(text, t.SprachNr); }

} // namespace

QString durchflussGrenzeText(const texts::Texte& t, DurchflussWarnung grenze, const QString& wert,
                             const QString& einheit)
{
    if (grenze == DurchflussWarnung::Keine)
        return {};
    const texts::SprachText& anfang = grenze == DurchflussWarnung::ZuNiedrig ? t.Text_133 : t.Text_134;
    return inSprache(t, anfang) + wert + QLatin1Char(' ') + einheit + QLatin1Char(')');
}

QString einheitOhneUmbruch(const QString& einheit)
{
    // A word joiner (U+2060) after each slash forbids a line break there.
    return QString(einheit).replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
}

QString tragenderDurchflussText(const texts::Texte& t, const QString& wert, const QString& einheit)
{
    return inSprache(t, t.Text_691).arg(wert, einheitOhneUmbruch(einheit));
}

QString durchflussBereichText(const texts::Texte& t, const QString& von, const QString& bis, const QString& einheit)
{
    return inSprache(t, t.Text_692).arg(von, bis, einheitOhneUmbruch(einheit));
}

QString keineLeistungText(const texts::Texte& t, const QString& hilfe)
{
    // The flow message's third line (outlet below ambient) does not apply: no outlet is computed.
    QStringList zeilen = inSprache(t, t.Text_132).split(CrLf);
    // Keeps at most two lines; a shorter text stays whole, and each line loses surrounding blanks
    // before the join.
    zeilen = zeilen.mid(0, 2);
    for (QString& z : zeilen)
        z = z.trimmed();
    if (!hilfe.isEmpty())
        zeilen << hilfe;
    return zeilen.join(CrLf);
}

} // namespace ui
