// The search and the result computation at the edges of the catalogue, on the real tables: the heat
// a flow can carry, sizes whose curves give no heat at the flow, and the hydraulic speed.
#include "common/recordingmessageboxes.h"
#include "program/catalogue/kdaten_hc_tab.h"
#include "program/catalogue/kdaten_tab.h"
#include "program/rating/selection.h"
#include "program/rating/stoffwerte.h"
#include "program/rating/units.h"
#include "program/texts/textcatalogue.h"
#include "program/windowrules/durchflussgrenze.h"
#include "program/windowrules/ergebnisaufruf.h"
#include "program/windowrules/groessensuche.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace ui;

namespace {

struct Punkt {
    bool us;
    long baureihe;
    int stufe; // hydraulic speed step before the search
    double Q, T_in, T_Umgebung, KLeistung;
    int sorte = 0; // ISO VG 32
    int medium = rating::MediumOel;
};

struct Ergebnis {
    int zeile = -1;
    int stufe = 0; // hydraulic step after the search
    ErgebnisWerte w;
    double tragbar = 0; // W the flow carries from inlet down to ambient
};

struct Grenzen : ::testing::Test {
    static inline catalogue::KDaten_Tab kd;
    static inline catalogue::KDaten_HC_Tab hc;
    static inline texts::Texte texte;
    static void SetUpTestSuite()
    {
        catalogue::Init_KuehlerTabellen(kd, hc);
        texts::Init_MeldungsTexte(texte);
        texts::Init_SysTexte(texte);
        texte.SprachNr = 1;
    }

    common::RecordingMessageBoxes boxes;
    rating::KuehlerDaten k;
    int einheit = rating::eh::Durchfluss_l_min; // the flow unit of the window

    // The search command's order: search, completion pass, result computation of the row found.
    Ergebnis rechnen(const Punkt& p)
    {
        kd.Region_US = p.us;
        catalogue::setzeHydroStufe(hc, p.stufe);
        k = rating::KuehlerDaten{};
        k.EH_Durchfluss = einheit;
        k.Kuehler_Baureihe = p.baureihe;
        k.Durchfluss = p.Q;
        k.T_in = p.T_in;
        k.T_Umgebung = p.T_Umgebung;
        k.KLeistung = p.KLeistung;
        k.Medium_Typ = p.medium;
        k.Medium_Subindex = p.medium == rating::MediumOel ? p.sorte : 0;
        k.Eingabe_OK = true;
        boxes.clear();
        Ergebnis r;
        r.zeile = sucheGroesse(k, kd, hc, boxes);
        r.stufe = hc.Hydro_Drehzahl;
        if (r.zeile < 0)
            return r;
        k.Typ_Index = r.zeile;
        EXPECT_EQ(rating::KuehlerErgebnis_berechnen(k, kd, boxes), r.zeile);
        const rating::Meldungen m = rating::meldungenAus(texte, boxes);
        r.w = berechneErgebnis(ergebnisEingang(k), ergebnisFunktionen(k, kd, m));
        rating::KuehlerDaten frei; // properties without touching k's error flag
        const double cp = rating::Stoffwert_cp((p.T_in + p.T_Umgebung) / 2, k.medium(), frei, m);
        r.tragbar = p.Q / 60 * rating::Stoffwert_Dichte(p.T_in, k.medium()) * cp * (p.T_in - p.T_Umgebung);
        return r;
    }

    QString typ(const Ergebnis& r) const { return k.KErgebnis[static_cast<std::size_t>(r.zeile)].TypCode; }
};

// The series, regions and hydraulic steps of the catalogue, and operating points around the edges
// of their flow ranges, with ISO VG 150 and with water-glycol.
template <class F>
void ueberAllePunkte(F&& pruefen)
{
    const long serien[] = {catalogue::DC_12V, catalogue::AC_Optim, catalogue::AC_Optim_LowNoise, catalogue::AC_Rough,
        catalogue::AC_Rough_LowNoise, catalogue::Hydro_Optim, catalogue::Hydro_Rough};
    for (bool us : {false, true})
        for (long s : serien) {
            const bool hydraulik = s == catalogue::Hydro_Optim || s == catalogue::Hydro_Rough;
            for (int stufe = hydraulik ? 0 : 1; stufe <= (hydraulik ? catalogue::HydroStufen - 1 : 1); ++stufe)
                for (double Q : {1.0, 5.0, 10.0, 30.0, 100.0, 400.0, 1000.0})
                    for (double last : {300.0, 3000.0, 20000.0, 50000.0, 300000.0})
                        for (auto [tIn, tU] : {std::pair{40.0, 20.0}, {60.0, 30.0}, {120.0, 40.0}, {30.0, -20.0}})
                            for (int medium : {rating::MediumOel, rating::MediumWasserGlykol})
                                pruefen(Punkt{us, s, stufe, Q, tIn, tU, last, 4, medium});
        }
}

} // namespace

// When the oil leaves at ambient the flow is the limit: the heat shown is what the flow carries,
// and when that is below the load the message comes with a negative, red reserve.
TEST_F(Grenzen, FlowLimitedHeatIsWhatTheFlowCarries)
{
    struct Fall {
        Punkt p;
        const char* typ;
        double waerme; // W
        double reserve; // %
    };
    // DC 12 V: 5 l/min of ISO VG 32 from 40 to 20 degC carries 5/60 · 888.73 · 1.8544 · 20 = 2747.7 W,
    // D26 could reject 3.4 kW with more flow; the same size at a larger load shows the same heat.
    // AC Optim: A80 could reject 32.8 kW at 40 K, the 5 l/min carry 5.5 kW of it.
    const Fall faelle[] = {
        {{false, catalogue::DC_12V, 1, 5, 40, 20, 3000}, "D26", 2747.7, -8.4},
        {{false, catalogue::DC_12V, 1, 5, 40, 20, 3300}, "D26", 2747.7, -16.7},
        {{false, catalogue::AC_Optim, 1, 5, 60, 20, 20000}, "A80", 5520.2, -72.4},
    };
    for (const Fall& f : faelle) {
        const Ergebnis r = rechnen(f.p);
        SCOPED_TRACE(f.typ);
        ASSERT_GE(r.zeile, 0);
        EXPECT_EQ(typ(r), f.typ);
        EXPECT_EQ(r.w.T_out, f.p.T_Umgebung);
        EXPECT_TRUE(r.w.leistungNichtAbfuehrbar);
        EXPECT_NEAR(r.w.Abgef_Leistg, f.waerme, 0.1);
        EXPECT_NEAR(100 * r.w.Leistg_Reserve, f.reserve, 0.05);
        EXPECT_TRUE(reserveRot(r.w));
        EXPECT_DOUBLE_EQ(r.w.T_mittel, (f.p.T_in + f.p.T_Umgebung) / 2);
    }

    // Over the whole catalogue: never more heat than the flow carries; the message always with a
    // negative reserve. The cp of the last pass may lie up to 0.005 K above the mean: 2e-5 of slack.
    int mitMeldung = 0;
    ueberAllePunkte([&](const Punkt& p) {
        const Ergebnis r = rechnen(p);
        if (r.zeile < 0 || r.w.keineLeistung || r.w.T_out != p.T_Umgebung)
            return;
        EXPECT_LE(r.w.Abgef_Leistg, r.tragbar * (1 + 2e-5)) << typ(r).toStdString() << " " << p.Q << " l/min";
        if (r.w.leistungNichtAbfuehrbar) {
            ++mitMeldung;
            EXPECT_LT(r.w.Leistg_Reserve, 0) << typ(r).toStdString() << " " << p.Q << " l/min";
            EXPECT_TRUE(reserveRot(r.w));
        }
    });
    EXPECT_GT(mitMeldung, 0); // the grid reaches the case
}

// A size whose curve gives no heat at the flow is no result: no outlet iteration (so no specific-heat
// message for a temperature the oil never has), and the reason names a flow that would help.
TEST_F(Grenzen, NoHeatAtTheFlowIsNoResultAndSaysWhy)
{
    // US AC Optim, 10 l/min, 60/30 degC, 20 kW: nothing fits; the largest size A186 needs 113.6 l/min.
    const Ergebnis r = rechnen({true, catalogue::AC_Optim, 1, 10, 60, 30, 20000});
    ASSERT_EQ(r.zeile, 14);
    EXPECT_EQ(typ(r), "A186");
    EXPECT_TRUE(r.w.keineLeistung);
    EXPECT_EQ(r.w.ausserBereich, DurchflussWarnung::ZuNiedrig);
    EXPECT_EQ(r.w.Iter_Zaehler, 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_DOUBLE_EQ(k.KErgebnis[14].Durchfluss_Min, 113.6);
    EXPECT_EQ(keineLeistungText(texte, tragenderDurchflussText(texte, "42.0", "l/min")),
              QStringLiteral("Heat rejection not possible with this medium flow!\r\n"
                             "Heat rejection or medium flow has to be adapted!\r\n"
                             "Lowest flow at which a size of this series rejects the heat: 42.0\u00A0l/\u2060min"));

    // Over the whole catalogue: a size without heat lies outside its flow range, and no point whose
    // oil stays between 0 and 300 degC gets a specific-heat message.
    int ohneWaerme = 0;
    ueberAllePunkte([&](const Punkt& p) {
        const Ergebnis r = rechnen(p);
        if (r.zeile < 0)
            return;
        const std::string wo = typ(r).toStdString() + " " + std::to_string(p.Q) + " l/min";
        if (r.w.keineLeistung) {
            ++ohneWaerme;
            EXPECT_NE(r.w.ausserBereich, DurchflussWarnung::Keine) << wo;
        } else {
            EXPECT_GT(r.w.Abgef_Leistg, 0) << wo;
            EXPECT_GE(r.w.T_out, p.T_Umgebung) << wo;
            EXPECT_LE(r.w.T_out, p.T_in) << wo;
        }
        if (p.T_Umgebung >= 0) {
            EXPECT_TRUE(boxes.shown.empty()) << wo << ": " << boxes.shown.front().prompt.toStdString();
        }
    });
    EXPECT_GT(ohneWaerme, 0);
}

// A search whose size cannot run at the speed shown runs once more at the speed the result shows:
// the size shown is the first that fits there.
TEST_F(Grenzen, HydraulicSizeIsTheFirstFitAtTheSpeedShown)
{
    // US hydraulic Optim at 3500 1/min (step 6), 100 l/min, 120/40 degC, 50 kW: no size fits at
    // 3500; the largest there runs up to 3000 only, where H233 fits and H228 falls short.
    const Ergebnis r = rechnen({true, catalogue::Hydro_Optim, 6, 100, 120, 40, 50000});
    EXPECT_EQ(r.stufe, 5);
    ASSERT_GE(r.zeile, 1);
    EXPECT_EQ(typ(r), "H233");
    EXPECT_GT(r.w.Leistg_Reserve, 0);
    EXPECT_LT(k.KErgebnis[static_cast<std::size_t>(r.zeile - 1)].Leistung, 50000);

    ueberAllePunkte([&](const Punkt& p) {
        const Ergebnis r = rechnen(p);
        const bool hydraulik = p.baureihe == catalogue::Hydro_Optim || p.baureihe == catalogue::Hydro_Rough;
        if (!hydraulik) {
            EXPECT_EQ(r.stufe, p.stufe); // other drives leave the speed alone
            return;
        }
        if (r.zeile < 0)
            return;
        const std::string wo = typ(r).toStdString() + " " + std::to_string(p.Q) + " l/min, step "
            + std::to_string(p.stufe) + " -> " + std::to_string(r.stufe);
        // The result shows the size at the step of the search ...
        EXPECT_EQ(stufeDerGroesse(k.KErgebnis[static_cast<std::size_t>(r.zeile)], r.stufe), r.stufe) << wo;
        // ... and a plain search at that step finds the same size.
        rating::KuehlerDaten frei = k;
        catalogue::Hydro_Stufe_anwenden(kd, hc);
        EXPECT_EQ(rating::Kuehler_suchen(frei, kd, boxes), r.zeile) << wo;
    });
}

// The reason for no result in every language: the first two lines of the flow message, then what
// would help.
TEST(KeineLeistungText, EveryLanguageHasBothLinesAndWhatHelps)
{
    texts::Texte t;
    texts::Init_MeldungsTexte(t);
    texts::Init_SysTexte(t);
    for (int sprache = 0; sprache < texts::SprachSlots - 1; ++sprache) {
        t.SprachNr = static_cast<qint16>(sprache);
        const auto slot = static_cast<std::size_t>(sprache);
        const QStringList text132 = t.Text_132[slot].split("\r\n");
        ASSERT_EQ(text132.size(), 3) << sprache;
        const QStringList niedrig = keineLeistungText(t, tragenderDurchflussText(t, "1.5", "gpm")).split("\r\n");
        ASSERT_EQ(niedrig.size(), 3) << sprache;
        EXPECT_EQ(niedrig[0], text132[0].trimmed()) << sprache;
        EXPECT_EQ(niedrig[1], text132[1].trimmed()) << sprache;
        EXPECT_FALSE(niedrig[1].isEmpty()) << sprache;
        EXPECT_EQ(niedrig[2], QString(t.Text_691[slot]).arg("1.5", "gpm")) << sprache;
        // The value and its unit, the range and its unit, stay on one line: no breaking blank
        // between them, no break inside the unit.
        EXPECT_TRUE(niedrig[2].contains(QStringLiteral("1.5\u00A0gpm"))) << sprache;
        const QStringList bereich = keineLeistungText(t, durchflussBereichText(t, "19.0", "1136.0", "l/min")).split("\r\n");
        ASSERT_EQ(bereich.size(), 3) << sprache;
        const qsizetype von = bereich[2].indexOf(QStringLiteral("19.0"));
        const qsizetype einheit = bereich[2].indexOf(QStringLiteral("l/\u2060min"));
        ASSERT_GE(von, 0) << sprache;
        ASSERT_GT(einheit, von) << sprache;
        EXPECT_TRUE(bereich[2].contains(QStringLiteral("1136.0"))) << sprache;
        EXPECT_FALSE(bereich[2].mid(von, einheit - von).contains(QLatin1Char(' '))) << sprache;
        EXPECT_EQ(keineLeistungText(t, QString()).split("\r\n").size(), 2) << sprache;
        EXPECT_FALSE(t.Text_690[slot].isEmpty()) << sprache;
        EXPECT_TRUE(t.Text_690[slot].contains("%1")) << sprache;
    }
}

// No result at the flow given: the message names the lowest flow at which some size of the series
// rejects the heat at this speed, not the largest size's lower limit (113.6 and 50.0 l/min here,
// several times what is needed). At that flow a result carries the load, a little below it none.
TEST_F(Grenzen, NoResultNamesTheLowestFlowThatHelps)
{
    struct Fall {
        const char* was;
        Punkt p;
        double alteGrenze; // the largest size's lower flow limit the message used to name
        double bekannt;    // a flow known to carry the load
        const char* typBekannt;
        double reserveBekannt; // %
    };
    const Fall faelle[] = {
        {"US AC Optim, VG32, 60/30 degC, 20 kW at 10 l/min", {true, catalogue::AC_Optim, 1, 10, 60, 30, 20000, 0},
            113.6, 50, "A140", 14.1},
        {"EU hydraulic Optim at 1500 1/min, VG46, 20/10 degC, 0.3 kW at 1 l/min",
            {false, catalogue::Hydro_Optim, 2, 1, 20, 10, 300, 1}, 50.0, 2, "H15", 80},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Ergebnis ohne = rechnen(f.p);
        ASSERT_GE(ohne.zeile, 0);
        EXPECT_TRUE(ohne.w.keineLeistung);
        EXPECT_DOUBLE_EQ(k.KErgebnis[static_cast<std::size_t>(ohne.zeile)].Durchfluss_Min, f.alteGrenze);

        // The point as the issue found it at a larger flow: the series does carry the load.
        Punkt mehr = f.p;
        mehr.Q = f.bekannt;
        const Ergebnis mit = rechnen(mehr);
        ASSERT_GE(mit.zeile, 0);
        EXPECT_EQ(typ(mit), f.typBekannt);
        EXPECT_NEAR(100 * mit.w.Leistg_Reserve, f.reserveBekannt, 0.5);

        rechnen(f.p); // k as the failed search left it
        const rating::KuehlerDaten vorher = k;
        const std::optional<double> q = kleinsterTragenderDurchfluss(k, kd, hc, f.p.Q);
        ASSERT_TRUE(q);
        EXPECT_GT(*q, f.p.Q);
        EXPECT_LE(*q, f.bekannt);
        EXPECT_LT(*q, f.alteGrenze / 2);
        EXPECT_EQ(k.Durchfluss, vorher.Durchfluss);
        EXPECT_EQ(k.Typ_Index, vorher.Typ_Index);
        EXPECT_TRUE(baureiheTraegtLast(k, kd, hc, *q));
        EXPECT_FALSE(baureiheTraegtLast(k, kd, hc, *q * 0.995));

        // The search command at that flow: a size with a result that carries the load.
        Punkt genug = f.p;
        genug.Q = *q;
        const Ergebnis r = rechnen(genug);
        ASSERT_GE(r.zeile, 0);
        EXPECT_FALSE(r.w.keineLeistung);
        EXPECT_FALSE(r.w.leistungNichtAbfuehrbar);
        EXPECT_GE(r.w.Leistg_Reserve, 0);
    }

    // A load no size carries at any flow: no such flow; the series' flows are what is left to name.
    const Punkt zuViel{false, catalogue::AC_Optim, 1, 10, 40, 35, 5e6, 0};
    rechnen(zuViel);
    EXPECT_FALSE(kleinsterTragenderDurchfluss(k, kd, hc, zuViel.Q));
    const auto bereich = durchflussBereich(k, kd, hc);
    ASSERT_TRUE(bereich);
    EXPECT_LT(bereich->first, bereich->second);
}

// The flow the no-result message names, typed into the field in its unit, is a result that carries
// the load: in kg/s and l/s too, whose step of 0.01 is coarse for small flows (rounded to the step,
// 0.01 kg/s named for the point below carried nothing).
TEST_F(Grenzen, NamedFlowCarriesTheLoadAsTypedInEveryUnit)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // What the field reads from `text` and what the search command shows at that flow.
    const auto getippt = [&](Punkt p, const QString& text) {
        p.Q = rating::Durchfluss_EH_einlesen(k, text, deutsch);
        return rechnen(p);
    };
    const auto traegt = [](const Ergebnis& r) {
        return r.zeile >= 0 && !r.w.keineLeistung && !r.w.leistungNichtAbfuehrbar && r.w.Leistg_Reserve >= 0;
    };

    // EU, DC 12 V, ISO VG 32, 90/40 degC, 1 kW at 0.005 kg/s: no result. 0.01 kg/s does not carry
    // the load either, so the message names more.
    einheit = rating::eh::Durchfluss_kg_s;
    Punkt punkt{false, catalogue::DC_12V, 1, 0, 90, 40, 1000, 0};
    rechnen(punkt);
    punkt.Q = rating::Durchfluss_EH_einlesen(k, QStringLiteral("0,005"), deutsch);
    const Ergebnis ohne = rechnen(punkt);
    ASSERT_GE(ohne.zeile, 0);
    ASSERT_TRUE(ohne.w.keineLeistung);
    const Ergebnis bei001 = getippt(punkt, QStringLiteral("0,01"));
    EXPECT_FALSE(traegt(bei001));
    rechnen(punkt);
    const std::optional<QString> genannt = tragenderDurchflussAlsText(k, kd, hc, punkt.Q, deutsch);
    ASSERT_TRUE(genannt);
    EXPECT_NE(*genannt, "0,01");
    EXPECT_TRUE(traegt(getippt(punkt, *genannt))) << genannt->toStdString();

    // Every series, both regions, both units, small flows and loads around the smallest sizes.
    const long serien[] = {catalogue::DC_12V, catalogue::DC_24V, catalogue::AC_Optim, catalogue::AC_Optim_LowNoise,
        catalogue::AC_Rough, catalogue::AC_Rough_LowNoise, catalogue::Hydro_Optim, catalogue::Hydro_Rough};
    int ohneErgebnis = 0;
    for (int e : {rating::eh::Durchfluss_kg_s, rating::eh::Durchfluss_l_s}) {
        einheit = e;
        for (bool us : {false, true})
            for (long s : serien)
                for (double q : {0.002, 0.005, 0.01, 0.02, 0.05, 0.1})
                    for (double last : {300.0, 1000.0, 3000.0, 10000.0})
                        for (auto [tIn, tU] : {std::pair{90.0, 40.0}, {60.0, 30.0}, {40.0, 20.0}}) {
                            const bool hydraulik = s == catalogue::Hydro_Optim || s == catalogue::Hydro_Rough;
                            Punkt p{us, s, hydraulik ? 2 : 1, 0, tIn, tU, last, 0};
                            rechnen(p);
                            p.Q = rating::durchflussNachLpm(q, e, rating::dichteBeiTin(k));
                            const Ergebnis r = rechnen(p);
                            if (r.zeile < 0 || !r.w.keineLeistung)
                                continue;
                            ++ohneErgebnis;
                            const std::optional<QString> text = tragenderDurchflussAlsText(k, kd, hc, p.Q, deutsch);
                            if (!text)
                                continue; // no flow helps: the message names the series' flows
                            const std::string wo = std::to_string(s) + (us ? " US " : " EU ") + std::to_string(q)
                                + (e == rating::eh::Durchfluss_kg_s ? " kg/s " : " l/s ") + std::to_string(last)
                                + " W " + std::to_string(tIn) + "/" + std::to_string(tU) + ": " + text->toStdString();
                            const qsizetype stellen = text->size() - text->indexOf(QLatin1Char(',')) - 1;
                            EXPECT_GE(stellen, 2) << wo;
                            p.stufe = r.stufe; // the search typing goes on from the speed shown
                            EXPECT_TRUE(traegt(getippt(p, *text))) << wo;
                        }
    }
    EXPECT_GT(ohneErgebnis, 0);
}

// The same in the window's other flow units (l/min, l/h, kg/h, US gal/min), on an English desktop:
// the named flow, read back as the field reads it, carries the load, and it is shown with at least
// the unit's own decimals.
TEST_F(Grenzen, NamedFlowCarriesTheLoadInTheOtherUnits)
{
    const QLocale englisch(QLocale::English, QLocale::UnitedStates);
    const long serien[] = {catalogue::DC_12V, catalogue::DC_24V, catalogue::AC_Optim, catalogue::AC_Rough_LowNoise,
        catalogue::Hydro_Optim, catalogue::Hydro_Rough};
    for (int e : {rating::eh::Durchfluss_l_min, rating::eh::Durchfluss_l_h, rating::eh::Durchfluss_kg_h,
             rating::eh::Durchfluss_USgal_min}) {
        einheit = e;
        int genannt = 0;
        for (bool us : {false, true})
            for (long s : serien)
                for (double lpm : {0.1, 0.3, 1.0, 3.0, 10.0})
                    for (double last : {300.0, 3000.0, 10000.0})
                        for (auto [tIn, tU] : {std::pair{90.0, 40.0}, {40.0, 20.0}}) {
                            const bool hydraulik = s == catalogue::Hydro_Optim || s == catalogue::Hydro_Rough;
                            Punkt p{us, s, hydraulik ? 2 : 1, lpm, tIn, tU, last, 0};
                            const Ergebnis r = rechnen(p);
                            if (r.zeile < 0 || !r.w.keineLeistung)
                                continue;
                            if (!kleinsterTragenderDurchfluss(k, kd, hc, p.Q))
                                continue; // no flow helps: the message names the series' flows
                            const std::optional<QString> text = tragenderDurchflussAlsText(k, kd, hc, p.Q, englisch);
                            const std::string wo = std::to_string(s) + (us ? " US " : " EU ") + std::to_string(lpm)
                                + " l/min in unit " + std::to_string(e) + ", " + std::to_string(last) + " W "
                                + std::to_string(tIn) + "/" + std::to_string(tU) + ": " + text.value_or("-").toStdString();
                            ASSERT_TRUE(text) << wo; // some flow helps, so the message names one
                            ++genannt;
                            const qsizetype punkt = text->indexOf(QLatin1Char('.'));
                            EXPECT_GE(punkt < 0 ? 0 : text->size() - punkt - 1, rating::durchflussStellen(e)) << wo;
                            EXPECT_FALSE(text->contains(QLatin1Char(','))) << wo; // no digit groups to type
                            p.stufe = r.stufe;
                            p.Q = rating::Durchfluss_EH_einlesen(k, *text, englisch);
                            const Ergebnis getippt = rechnen(p);
                            EXPECT_TRUE(getippt.zeile >= 0 && !getippt.w.keineLeistung
                                        && !getippt.w.leistungNichtAbfuehrbar && getippt.w.Leistg_Reserve >= 0)
                                << wo;
                        }
        EXPECT_GT(genannt, 0) << "unit " << e;
    }
}

// The speed spinner offers the speeds some size of a series runs at; no size runs at step 8.
TEST_F(Grenzen, SeriesSpeedStepsAreThoseOfItsSizes)
{
    struct Fall {
        bool us;
        long baureihe;
        int tief, hoch;
    };
    const Fall faelle[] = {
        {false, catalogue::Hydro_Optim, 1, 6}, {false, catalogue::Hydro_Rough, 1, 6},
        {true, catalogue::Hydro_Optim, 1, 7}, {true, catalogue::Hydro_Rough, 1, 7},
    };
    for (const Fall& f : faelle) {
        kd.Region_US = f.us;
        for (int stufe : {1, 8}) {
            catalogue::setzeHydroStufe(hc, stufe);
            catalogue::Hydro_Stufe_anwenden(kd, hc);
            int typMax = 0;
            const catalogue::KTabelle* tabelle = catalogue::waehleTabelle(kd, f.baureihe, typMax);
            ASSERT_NE(tabelle, nullptr);
            EXPECT_EQ(stufenDerBaureihe(*tabelle, typMax), (std::pair{f.tief, f.hoch})) << f.us << " " << f.baureihe;
        }
    }
    catalogue::setzeHydroStufe(hc, 1);
}
