#include "program/windowrules/eingabecheck.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

EingabeUmrechnung plain(const QLocale& loc)
{
    return {[loc](const QString& t) { return loc.toDouble(t); }, [loc](const QString& t, double) { return loc.toDouble(t); }};
}

EingabeDaten typed(const QString& tu, const QString& ti, const QString& q)
{
    return {{tu, true, 0}, {ti, true, 0}, {q, true, 0}};
}

} // namespace

TEST(EingabeCheck, ValidityAndMessageTable)
{
    const QLocale c(QLocale::C);
    struct Case { QString tu, ti, q; bool ok; bool message; };
    const Case cases[] = {
        {"30", "60", "50", true, false},
        {"30", "30", "50", false, true},   // equal temperatures are invalid
        {"40", "30", "50", false, true},
        {"30", "60", "0", false, false},
        {"30", "60", "-5", false, false},
        {"30", "60", "abc", false, false},
        {"30", "60", "", false, false},
        {"", "60", "50", false, false},
        {"30", "1e400", "50", false, false}, // not finite is not numeric
        {"-10", "60", "50", true, false},
        {"30", "60", "50x", false, false},
    };
    for (const Case& k : cases) {
        const EingabePruefung r = pruefeEingabe(typed(k.tu, k.ti, k.q), c, plain(c));
        EXPECT_EQ(r.Eingabe_OK, k.ok) << k.tu.toStdString() << "/" << k.ti.toStdString() << "/" << k.q.toStdString();
        EXPECT_EQ(r.temperaturMeldung, k.message) << k.tu.toStdString() << "/" << k.ti.toStdString();
    }
}

TEST(EingabeCheck, UsesTheLocaleSeparator)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_TRUE(pruefeEingabe(typed("30", "60", "3,5"), de, plain(de)).Eingabe_OK);
    const QLocale c(QLocale::C);
    EXPECT_FALSE(pruefeEingabe(typed("30", "60", "3,5"), c, plain(c)).Eingabe_OK);
}

TEST(EingabeCheck, UneditedFieldsKeepTheirExactValues)
{
    // 60 l/min of oil shows as "0.87" kg/s; re-reading that text would move the flow.
    const QLocale c(QLocale::C);
    EingabeDaten d{{"30.0", false, 30.0}, {"60.0", false, 60.0}, {"0.87", false, 60.0}};
    int reads = 0;
    EingabeUmrechnung counting{[&](const QString& t) { ++reads; return c.toDouble(t); },
        [&](const QString& t, double tIn) { ++reads; EXPECT_EQ(tIn, 60.0); return c.toDouble(t) * 69.0; }};
    EingabePruefung r = pruefeEingabe(d, c, counting);
    EXPECT_TRUE(r.Eingabe_OK);
    EXPECT_EQ(r.Durchfluss, 60.0);
    EXPECT_EQ(reads, 0);

    d.Durchfluss.bearbeitet = true;
    r = pruefeEingabe(d, c, counting);
    EXPECT_DOUBLE_EQ(r.Durchfluss, 0.87 * 69.0);
    EXPECT_EQ(r.T_in, 60.0);
    EXPECT_EQ(reads, 1);

    // An invalid point keeps the stored value of a field that is no number, and takes the value of
    // every edited field that is one: the fields are the operating point.
    d.T_in.text = "x";
    r = pruefeEingabe(d, c, counting);
    EXPECT_FALSE(r.Eingabe_OK);
    EXPECT_EQ(r.T_in, 60.0);
    EXPECT_FALSE(r.T_in_gelesen);
    EXPECT_DOUBLE_EQ(r.Durchfluss, 0.87 * 69.0);
    EXPECT_TRUE(r.Durchfluss_gelesen);
}

TEST(EingabeCheck, ConfirmedTemperaturesCountWhileTheFlowIsEmpty)
{
    // Ambient 25, inlet 70, the flow still empty: incomplete, yet both temperatures are the
    // operating point's from now on.
    const QLocale c(QLocale::C);
    EingabeDaten d{{"25", true, 0.0}, {"70", true, 0.0}, {"", false, 0.0}};
    const EingabePruefung r = pruefeEingabe(d, c, plain(c));
    EXPECT_FALSE(r.Eingabe_OK);
    EXPECT_FALSE(r.temperaturMeldung);
    EXPECT_EQ(r.T_Umgebung, 25.0);
    EXPECT_EQ(r.T_in, 70.0);
    EXPECT_TRUE(r.T_Umgebung_gelesen && r.T_in_gelesen);
    EXPECT_FALSE(r.Durchfluss_gelesen);
    EXPECT_EQ(r.Durchfluss, 0.0);
}

// A field the user emptied, or left without a number, holds 0, what an empty field holds in a new
// or a reopened project; the flow typed with it is read at an inlet of 0 degC. A field not touched
// keeps its value.
TEST(EingabeCheck, EmptiedFieldHoldsZeroAsAfterASave)
{
    const QLocale c(QLocale::C);
    struct Fall {
        const char* was;
        EingabeDaten d;
        double T_Umgebung, T_in, Durchfluss;
        double flowReadAt; // the inlet temperature the flow text was read at; -1: not read
    };
    const Fall faelle[] = {
        {"inlet emptied", {{"30", false, 30.0}, {"", true, 60.0}, {"0.72", false, 50.0}}, 30, 0, 50, -1},
        {"inlet emptied, flow typed", {{"30", false, 30.0}, {"", true, 60.0}, {"0.72", true, 50.0}}, 30, 0, 0.72 * 69, 0},
        {"inlet left as a separator", {{"30", false, 30.0}, {".", true, 60.0}, {"50", false, 50.0}}, 30, 0, 50, -1},
        {"ambient emptied", {{"", true, 30.0}, {"60", false, 60.0}, {"50", false, 50.0}}, 0, 60, 50, -1},
        {"flow emptied", {{"30", false, 30.0}, {"60", false, 60.0}, {"", true, 50.0}}, 30, 60, 0, -1},
        {"inlet empty, not edited", {{"30", false, 30.0}, {"", false, 60.0}, {"50", false, 50.0}}, 30, 60, 50, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        double readAt = -1;
        const EingabeUmrechnung u{[&](const QString& t) { return c.toDouble(t); },
            [&](const QString& t, double tIn) { readAt = tIn; return c.toDouble(t) * 69.0; }};
        const EingabePruefung r = pruefeEingabe(f.d, c, u);
        EXPECT_FALSE(r.Eingabe_OK);
        EXPECT_FALSE(r.temperaturMeldung);
        EXPECT_EQ(r.T_Umgebung, f.T_Umgebung);
        EXPECT_EQ(r.T_in, f.T_in);
        EXPECT_DOUBLE_EQ(r.Durchfluss, f.Durchfluss);
        EXPECT_EQ(readAt, f.flowReadAt);
        EXPECT_EQ(r.T_Umgebung_gelesen, f.d.T_Umgebung.bearbeitet);
        EXPECT_EQ(r.T_in_gelesen, f.d.T_in.bearbeitet);
        EXPECT_EQ(r.Durchfluss_gelesen, f.d.Durchfluss.bearbeitet);
    }
}
