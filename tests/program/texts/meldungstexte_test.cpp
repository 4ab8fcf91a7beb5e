// The messages the program shows, as the running program holds them: every one in all seventeen
// languages, none left in English where a translation belongs, and the place the program fills in
// (a folder's name, a reason) kept in every language.
#include "program/texts/textcatalogue.h"
#include "program/texts/textliterals.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace texts {
namespace {

// Every place %n the program fills, as often as the text holds it, in order of n.
std::multiset<int> plaetze(const QString& text)
{
    std::multiset<int> n;
    static const QRegularExpression platz(QStringLiteral("%(\\d+)"));
    for (auto it = platz.globalMatch(text); it.hasNext();)
        n.insert(it.next().captured(1).toInt());
    return n;
}

TEST(Meldungstexte, APlaceMissingInATranslationIsFound)
{
    EXPECT_NE(plaetze(QStringLiteral("от %1 до %2")), plaetze(QStringLiteral("from %1 to %2 %3")));
    EXPECT_NE(plaetze(QStringLiteral("%1 %1 %2")), plaetze(QStringLiteral("%1 %2")));
    EXPECT_EQ(plaetze(QStringLiteral("%3: %2–%1")), plaetze(QStringLiteral("%1 to %2 %3")));
    EXPECT_NE(plaetze(QStringLiteral("%12")), plaetze(QStringLiteral("%1")));
}

TEST(Meldungstexte, EveryMessageIsTranslatedIntoAllSeventeenLanguages)
{
    Texte texte;
    Init_MeldungsTexte(texte); // the program's own literals and compiled-in table
    for (const TextLiteral& literal : meldungsLiterals()) {
        const SprachText& text = texte.*literal.array;
        const QString englisch = text[1].trimmed();
        ASSERT_FALSE(englisch.isEmpty()) << literal.textNr;
        for (int sprache = 0; sprache <= 16; ++sprache) {
            const QString t = text[static_cast<std::size_t>(sprache)].trimmed();
            EXPECT_FALSE(t.isEmpty()) << "text " << literal.textNr << ", language " << sprache;
            if (sprache != 1) {
                EXPECT_NE(t, englisch) << "text " << literal.textNr << " is English in language " << sprache;
            }
            EXPECT_EQ(plaetze(t), plaetze(englisch)) << "text " << literal.textNr << ", language " << sprache;
        }
    }
}

} // namespace
} // namespace texts
