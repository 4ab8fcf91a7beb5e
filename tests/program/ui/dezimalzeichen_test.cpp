// Numbers are read as they were typed: a "." typed where the decimal separator is "," stands for
// the separator while the field has none; a change the field refuses is answered with a hint.
#include "program/texts/textcatalogue.h"
#include "program/texts/texte.h"
#include "program/ui/numericfieldvalidator.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Feld {
    QString trenner;
    QLineEdit field;
    ui::NumericFieldValidator* rule;
    int verweigert = 0; // changes refused so far
    // The desktop groups digits with "." where its separator is ",", and with "," where it is ".".
    explicit Feld(const char* sep, bool minus = false) : trenner(QString::fromUtf8(sep))
    {
        rule = new ui::NumericFieldValidator(&field, minus, trenner,
                                             trenner == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(","));
        rule->setHinweis([this] {
            ++verweigert;
            return QStringLiteral("only digits and ") + trenner;
        });
        field.show();
        field.setFocus();
    }
};

} // namespace

TEST(Dezimalzeichen, TypedPointIsTheSeparatorWhereItIsAComma)
{
    struct Fall {
        const char* trenner;
        const char* getippt;
        const char* steht;
        bool hinweis; // some key was refused
    };
    const Fall faelle[] = {
        {",", "2.5", "2,5", false},
        {",", "2,5", "2,5", false},
        {",", ".5", ",5", false},
        {",", "2,5.1", "2,51", true},  // the field has its separator already
        {",", "1.2.3", "1,23", true},
        {",", "25", "25", false},
        {".", "2.5", "2.5", false},
        {".", "2,5", "25", true},      // "," is no separator here: refused with a hint
        {".", "2a5", "25", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.trenner) + " " + f.getippt);
        Feld feld(f.trenner);
        QTest::keyClicks(&feld.field, QString::fromLatin1(f.getippt));
        EXPECT_EQ(feld.field.text(), QString::fromLatin1(f.steht));
        EXPECT_EQ(feld.verweigert > 0, f.hinweis);
    }

    // A "." typed over a selection that holds the separator: the separator it replaces is gone.
    Feld feld(",");
    QTest::keyClicks(&feld.field, QStringLiteral("1,5"));
    feld.field.setSelection(1, 2);
    QTest::keyClicks(&feld.field, QStringLiteral("."));
    EXPECT_EQ(feld.field.text(), QStringLiteral("1,"));
}

TEST(Dezimalzeichen, RefusedPasteLeavesTheFieldAndSaysSo)
{
    struct Fall {
        const char* trenner;
        const char* eingefuegt;
        const char* steht; // after pasting into "7"
    };
    const Fall faelle[] = {
        {",", "12.5", "7"},   // a text with "." is no number of this locale: refused, never run together
        {",", "1 234,5", "7"},
        {",", "1.234,5", "7"},
        {",", "12,5", "712,5"},
        {",", " 25\n", "725"},
        {".", "12,5", "7"},
        {".", "12.5", "712.5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.trenner) + " " + f.eingefuegt);
        Feld feld(f.trenner);
        QTest::keyClicks(&feld.field, QStringLiteral("7"));
        QApplication::clipboard()->setText(QString::fromLatin1(f.eingefuegt));
        feld.field.paste();
        EXPECT_EQ(feld.field.text(), QString::fromLatin1(f.steht));
        const bool refused = QString::fromLatin1(f.steht) == QLatin1String("7");
        EXPECT_EQ(feld.verweigert, refused ? 1 : 0);
        EXPECT_EQ(feld.rule->letzterHinweis(), refused ? QStringLiteral("only digits and ") + f.trenner : QString());
    }
}

// The refusal hint in every language names the field's separator by its name as well as its sign,
// never a bare quoted sign (a low quote around a comma reads as three commas), names the minus only
// where the field takes negative values, and leaves no place unfilled.
TEST(Dezimalzeichen, RefusalHintNamesTheSeparatorAndTheMinusInEveryLanguage)
{
    texts::Texte t;
    texts::Init_MeldungsTexte(t);
    texts::Init_SysTexte(t);
    const QString trenner[] = {QStringLiteral(","), QStringLiteral("."), QStringLiteral("\u066B")};
    const QString quotes = QStringLiteral("\"'\u201A\u2018\u2019\u201E\u201C\u201D\u00AB\u00BB\u300C\u300D");
    for (int sprache = 0; sprache < texts::SprachSlots - 1; ++sprache) {
        for (const bool minus : {false, true}) {
            QStringList ohneZeichen; // each hint without its separator in brackets
            for (const QString& sep : trenner) {
                const QString h = ui::verweigerungsHinweis(t, sprache, sep, minus);
                SCOPED_TRACE(QStringLiteral("language %1, \"%2\", minus %3: %4").arg(sprache).arg(sep).arg(minus).arg(h).toStdString());
                EXPECT_FALSE(h.contains(QLatin1Char('%')));
                qsizetype at = -1;
                for (const QString& klammer : {QStringLiteral("(%1)"), QStringLiteral("\uFF08%1\uFF09")})
                    if (at < 0)
                        at = h.indexOf(klammer.arg(sep));
                ASSERT_GE(at, 1) << "the sign in brackets";
                const qsizetype vorName = h[at - 1] == QLatin1Char(' ') ? at - 2 : at - 1;
                ASSERT_GE(vorName, 0);
                EXPECT_TRUE(h[vorName].isLetter()) << "a name before the sign";
                for (qsizetype i = h.indexOf(sep); i >= 0; i = h.indexOf(sep, i + 1)) {
                    EXPECT_FALSE(i > 0 && quotes.contains(h[i - 1])) << "the sign in quotes";
                    EXPECT_FALSE(i + 1 < h.size() && quotes.contains(h[i + 1])) << "the sign in quotes";
                }
                const bool nenntMinus = h.contains(QStringLiteral("(-)")) || h.contains(QStringLiteral("\uFF08-\uFF09"));
                EXPECT_EQ(nenntMinus, minus);
                ohneZeichen << QString(h).remove(at, 3);
            }
            // Each separator has a name of its own.
            EXPECT_EQ(ohneZeichen.removeDuplicates(), 0) << "language " << sprache << ": " << ohneZeichen.join(" | ").toStdString();
        }
    }
    EXPECT_EQ(ui::verweigerungsHinweis(t, 0, QStringLiteral(","), false),
              QStringLiteral("Nicht übernommen: Dieses Feld nimmt nur Ziffern und das Komma (,) als Dezimalzeichen an."));
    EXPECT_EQ(ui::verweigerungsHinweis(t, 1, QStringLiteral("."), true),
              QStringLiteral("Not accepted: this field accepts only digits, a minus sign (-) at the start and the point (.) "
                             "as the decimal separator."));
}

// What an input method commits is typed: full-width digits and "．" (Japanese or Chinese input in
// full-width mode) are the digits and the separator they stand for; what is no number is refused,
// and the field's undo history holds the commit as one typed text.
TEST(Dezimalzeichen, InputMethodCommitsAreReadAsTheDigitsTheyAre)
{
    struct Fall {
        const char* trenner;
        const char* commit;
        const char* steht; // after committing into "7"
    };
    const Fall faelle[] = {
        {",", "２．５", "72,5"},
        {".", "２．５", "72.5"},
        {"\xD9\xAB", "\xD9\xA2\xD9\xAB\xD9\xA5", "72\xD9\xAB" "5"}, // Arabic-Indic 2٫5 on an Arabic desktop
        {",", "１０００", "71000"},
        {",", "ｘ", "7"},
        {",", "２，５，", "7"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.trenner) + " " + f.commit);
        Feld feld(f.trenner);
        QTest::keyClicks(&feld.field, QStringLiteral("7"));
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(f.commit));
        QApplication::sendEvent(&feld.field, &commit);
        EXPECT_EQ(feld.field.text(), QString::fromUtf8(f.steht));
        EXPECT_EQ(feld.verweigert, QString::fromUtf8(f.steht) == QLatin1String("7") ? 1 : 0);
        feld.field.undo();
        EXPECT_EQ(feld.field.text(), QString());
    }
}
