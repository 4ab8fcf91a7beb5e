// The operating point as the window's fields show it, and the sizes the size spinner offers: typed
// with real key events on the real window, switched through the menu, saved and reopened.
#include "windowfixture.h"

#include "program/catalogue/kdaten_hc_tab.h"
#include "program/project/projektdatei.h"
#include "program/ui/widgets/updown.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// Every unit of a quantity with a value typed in it. Temperatures: 25 degC ambient and 70 degC
// inlet are 77 / 158 degF and 298.15 / 343.15 K; the other values are round numbers of the unit.
struct UnitCase {
    const char* key; // units menu item
    const char* value;
};

struct FieldCase {
    const char* name;
    QLineEdit* ui::Kelto_VX_Menu::*field;
    std::vector<UnitCase> units;
    const char* otherUnitKey; // a unit of the same quantity to switch to and back from
};

const std::vector<UnitCase> ambientUnits{{"Menu_EH_Temp_C", "25"}, {"Menu_EH_Temp_F", "77"}, {"Menu_EH_Temp_K", "298.15"}};
const std::vector<UnitCase> inletUnits{{"Menu_EH_Temp_C", "70"}, {"Menu_EH_Temp_F", "158"}, {"Menu_EH_Temp_K", "343.15"}};
const std::vector<UnitCase> flowUnits{{"Menu_EH_Q_kgs", "2.2"}, {"Menu_EH_Q_ls", "2.5"}, {"Menu_EH_Q_lm", "150"},
    {"Menu_EH_Q_lh", "9000"}, {"Menu_EH_Q_kgh", "7800"}, {"Menu_EH_Q_gpm", "40"}};
const std::vector<UnitCase> powerUnits{
    {"Menu_EH_Leist_kW", "1"}, {"Menu_EH_Leist_kch", "860"}, {"Menu_EH_Leist_BTUh", "3412"}, {"Menu_EH_Leist_HP", "1.3"}};

enum class Stand { NurGetippt, Bestaetigt, Gesucht };
enum class Aktion { Einheit, Sprache, SpeichernUndOeffnen };

const char* name(Stand s)
{
    return s == Stand::NurGetippt ? "typed only" : s == Stand::Bestaetigt ? "confirmed" : "searched";
}
const char* name(Aktion a)
{
    return a == Aktion::Einheit ? "unit switch" : a == Aktion::Sprache ? "language switch" : "Save As and reopen";
}

// The number a field shows and the half step of its last decimal: what display rounding may move.
std::pair<double, double> shown(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(text.size() - dot - 1);
    return {text.toDouble(), 0.5 * std::pow(10.0, -decimals) + 1e-9};
}

// A number of a unit in its quantity's base unit (degC, l/min, W), with the physical factors; a
// mass flow with an oil density of 0.87 kg/l.
double basis(const std::string& key, double v)
{
    static const std::map<std::string, std::pair<double, double>> einheiten{
        {"Menu_EH_Temp_C", {1, 0}}, {"Menu_EH_Temp_F", {5.0 / 9, -32.0 * 5 / 9}}, {"Menu_EH_Temp_K", {1, -273.15}},
        {"Menu_EH_Q_kgs", {60 / 0.87, 0}}, {"Menu_EH_Q_ls", {60, 0}}, {"Menu_EH_Q_lm", {1, 0}},
        {"Menu_EH_Q_lh", {1.0 / 60, 0}}, {"Menu_EH_Q_kgh", {1 / 60.0 / 0.87, 0}}, {"Menu_EH_Q_gpm", {3.785412, 0}},
        {"Menu_EH_Leist_kW", {1000, 0}}, {"Menu_EH_Leist_kch", {1.163, 0}}, {"Menu_EH_Leist_BTUh", {0.29307, 0}},
        {"Menu_EH_Leist_HP", {745.7, 0}}};
    const auto& [faktor, versatz] = einheiten.at(key);
    return v * faktor + versatz;
}

// How far two readings of one value in these units may differ in the base unit: the density of a
// mass flow is the medium's at its temperature, the other factors are exact to a few parts in 1000.
double basisToleranz(const std::string& a, const std::string& b, double wert)
{
    const auto masse = [](const std::string& k) { return k == "Menu_EH_Q_kgs" || k == "Menu_EH_Q_kgh"; };
    if (a.rfind("Menu_EH_Temp", 0) == 0)
        return 0;
    return std::abs(wert) * (masse(a) || masse(b) ? 0.06 : 0.005);
}

struct Betriebspunkt : WindowFixture {
    // Types a text as a user does, without confirming it.
    void typeOnly(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QApplication::processEvents();
    }
    void menu(const char* key)
    {
        QAction* a = w->menuItem(QString::fromLatin1(key));
        ASSERT_NE(a, nullptr) << key;
        a->trigger();
        QApplication::processEvents();
    }
};

TEST_F(Betriebspunkt, FieldsAreTheOperatingPointForEveryUnitStateAndAction)
{
    const std::vector<FieldCase> fields{
        {"ambient", &ui::Kelto_VX_Menu::TB_T_Umgebung, ambientUnits, "Menu_EH_Temp_F"},
        {"inlet", &ui::Kelto_VX_Menu::TB_T_in, inletUnits, "Menu_EH_Temp_F"},
        {"flow", &ui::Kelto_VX_Menu::TB_Durchfluss, flowUnits, "Menu_EH_Q_gpm"},
        {"heat load", &ui::Kelto_VX_Menu::TB_KLeistung, powerUnits, "Menu_EH_Leist_BTUh"},
    };
    int projekt = 0;
    open(1);
    for (const FieldCase& fc : fields) {
        for (const UnitCase& uc : fc.units) {
            for (Stand stand : {Stand::NurGetippt, Stand::Bestaetigt, Stand::Gesucht}) {
                SCOPED_TRACE(std::string(fc.name) + " in " + uc.key + ", " + name(stand));
                // A new untitled project, the last one not saved.
                boxes.answers = {common::mb::No};
                menu("ProjNeu");
                boxes.clear();
                QLineEdit* field = (*w).*fc.field;
                ASSERT_TRUE(field->text().isEmpty()) << "a new project starts with empty fields";
                w->OBox_12V->click();
                menu("Menu_EH_Temp_C");
                menu("Menu_EH_Q_lm");
                menu("Menu_EH_Leist_kW");
                // The heat-load field takes input only beside a valid point: it is typed or
                // confirmed there, and searched with the load.
                const bool lastFeld = fc.field == &ui::Kelto_VX_Menu::TB_KLeistung;
                if (stand == Stand::Gesucht || lastFeld) {
                    // A complete point in the start units first (degC, l/min, kW).
                    type(w->TB_T_Umgebung, "25");
                    type(w->TB_T_in, "70");
                    type(w->TB_Durchfluss, "150");
                    if (stand == Stand::Gesucht)
                        type(w->TB_KLeistung, "1");
                    ASSERT_TRUE(k().Eingabe_OK);
                }
                menu(uc.key);
                const QString wert = QString::fromLatin1(uc.value);
                for (Aktion aktion : {Aktion::Einheit, Aktion::Sprache, Aktion::SpeichernUndOeffnen}) {
                    SCOPED_TRACE(name(aktion));
                    if (stand == Stand::NurGetippt)
                        typeOnly(field, wert);
                    else
                        type(field, wert);
                    if (stand == Stand::Gesucht) {
                        EXPECT_TRUE(k().Eingabe_OK);
                        EXPECT_NE(w->TB_Kuehlertyp->text(), "---");
                    } else if (!lastFeld) {
                        EXPECT_FALSE(k().Eingabe_OK); // the point is incomplete
                    }
                    switch (aktion) {
                    case Aktion::Einheit: {
                        // In the other unit the field shows the same value, converted.
                        const std::string zwischen =
                            std::string(fc.otherUnitKey) == uc.key ? fc.units.front().key : fc.otherUnitKey;
                        menu(zwischen.c_str());
                        const auto [z, halb] = shown(field->text());
                        const double soll = basis(uc.key, wert.toDouble());
                        const double ist = basis(zwischen, z);
                        EXPECT_NEAR(ist, soll, std::abs(basis(zwischen, z + halb) - ist) + basisToleranz(uc.key, zwischen, soll) + 1e-9)
                            << "in " << zwischen << " the field shows " << field->text().toStdString();
                        menu(uc.key);
                        break;
                    }
                    case Aktion::Sprache:
                        menu("Menu_Ex_Sp_dt");
                        menu("Menu_Ex_Sp_Engl");
                        break;
                    case Aktion::SpeichernUndOeffnen: {
                        const QString file = start.System.Projekt_Pfad + QStringLiteral("p%1.tpj").arg(++projekt);
                        projektDialoge.answers = {file};
                        if (start.System.Projekt_Name.isEmpty())
                            projektDialoge.answers.push_front(QStringLiteral("p%1").arg(projekt));
                        menu("ProjSaveAs");
                        ASSERT_TRUE(QFileInfo(file).isFile());
                        // Another value in the field, then the saved project back.
                        type(field, QStringLiteral("9"));
                        boxes.answers = {common::mb::No};
                        projektDialoge.answers = {file};
                        menu("ProjLoad");
                        ASSERT_EQ(start.System.Projekt_File, file);
                        break;
                    }
                    }
                    const auto [zahl, toleranz] = shown(field->text());
                    EXPECT_NEAR(zahl, wert.toDouble(), toleranz) << "the field shows " << field->text().toStdString();
                }
            }
        }
    }
}

// As a user met it: ambient 25 and inlet 70 confirmed (with Enter, or by leaving the field with
// Tab) while the flow is empty, then Fahrenheit: 77.0 and 158.0 (25 degC x 9/5 + 32; 70 degC x
// 9/5 + 32), never 32.0 for both; a language switch keeps them, and Save As writes 25 and 70.
TEST_F(Betriebspunkt, IncompletePointKeepsConfirmedTemperaturesThroughFahrenheit)
{
    for (Qt::Key bestaetigen : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(bestaetigen == Qt::Key_Return ? "Enter" : "Tab");
        w.reset();
        zustand.reset();
        start = app::AppState{};
        open(1);
        for (auto [feld, text] : {std::pair{w->TB_T_Umgebung, "25"}, std::pair{w->TB_T_in, "70"}}) {
            typeOnly(feld, QString::fromLatin1(text));
            QTest::keyClick(feld, bestaetigen);
            QApplication::processEvents();
            if (bestaetigen == Qt::Key_Tab) {
                EXPECT_FALSE(feld->hasFocus());
            }
        }
        ASSERT_TRUE(w->TB_Durchfluss->text().isEmpty());
        EXPECT_EQ(k().T_Umgebung, 25.0);
        EXPECT_EQ(k().T_in, 70.0);
        menu("Menu_EH_Temp_F");
        EXPECT_EQ(w->TB_T_Umgebung->text(), "77.0");
        EXPECT_EQ(w->TB_T_in->text(), "158.0");
        menu("Menu_Ex_Sp_dt");
        EXPECT_EQ(w->TB_T_Umgebung->text(), "77.0");
        EXPECT_EQ(w->TB_T_in->text(), "158.0");
        const QString file = start.System.Projekt_Pfad + QStringLiteral("unvollstaendig.tpj");
        QFile::remove(file);
        projektDialoge.answers = {QStringLiteral("unvollstaendig"), file};
        menu("ProjSaveAs");
        QFile gespeichert(file);
        ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
        const project::Dekodiert d = project::dekodiereProjekt(gespeichert.readAll());
        ASSERT_TRUE(d.angenommen());
        EXPECT_EQ(d.satz.T_Umgebung, 25.0);
        EXPECT_EQ(d.satz.T_in, 70.0);
        EXPECT_EQ(d.satz.EH_Temp, rating::eh::Temp_F);
    }
}

// ------------------------------------------------------------------ hydraulic sizes and speeds

struct HydraulikGroessen : Betriebspunkt {
    const catalogue::HydroVarTabelle& werkTabelle(bool us, bool optim) const
    {
        const catalogue::KDaten_HC_Tab& hc = zustand->KDaten_HC_Tab;
        return us ? (optim ? hc.HydroVarTab_Optim_US : hc.HydroVarTab_Rough_US)
                  : (optim ? hc.HydroVarTab_Optim_EU : hc.HydroVarTab_Rough_EU);
    }

    // Region, metric units, hydraulic drive of the fin version, water-glycol (no viscosity factor),
    // 80/30 degC, 150 l/min, 1 kW.
    void hydraulik(bool us, bool optim)
    {
        open(1);
        pick(w->CBox_Location, us ? 1 : 0);
        menu("Menu_EH_Temp_C");
        menu("Menu_EH_Q_lm");
        menu("Menu_EH_Leist_kW");
        menu("Menu_EH_Druck_mbar");
        w->OBox_HC->click();
        (optim ? w->OBox_HC_Optim : w->OBox_HC_Rough)->click();
        for (int i = 0; i < w->CBox_Medium->count(); ++i)
            if (w->CBox_Medium->itemData(i).toInt() == 1)
                pick(w->CBox_Medium, i);
        ASSERT_EQ(k().Medium_Typ, 1);
        type(w->TB_T_Umgebung, "30");
        type(w->TB_T_in, "80");
        type(w->TB_Durchfluss, "150");
        type(w->TB_KLeistung, "1");
        ASSERT_EQ(k().Kuehler_Baureihe, optim ? catalogue::Hydro_Optim : catalogue::Hydro_Rough);
    }

    // The shown result is the record of the work table at the shown size and speed step: its type
    // code, a pressure drop e^a * Q^b of that record (water-glycol: 100 x mbar in Pa), its noise or
    // nothing, its fan speed.
    void pruefeGezeigt(bool us, bool optim, int stufe)
    {
        const int row = k().Typ_Index;
        ASSERT_GE(row, 0);
        const catalogue::KTabSatz& r =
            werkTabelle(us, optim)[static_cast<std::size_t>(row)][static_cast<std::size_t>(stufe)];
        ASSERT_TRUE(r.isAvailable()) << "row " << row << " is not available at step " << stufe;
        EXPECT_EQ(zustand->KDaten_HC_Tab.Hydro_Drehzahl, stufe);
        EXPECT_EQ(w->TB_Kuehlertyp->text(), r.TypBez);
        const double Q = 150;
        const bool bereich1 = Q < r.Q_Umschalt_DP;
        const double mbar = std::exp(bereich1 ? r.DP_Ln_1 : r.DP_Ln_2) * std::pow(Q, bereich1 ? r.DP_Exp_1 : r.DP_Exp_2);
        EXPECT_NEAR(k().DruckVerlust, 100 * mbar, 1e-6 * 100 * mbar) << r.TypBez.toStdString();
        EXPECT_EQ(w->TB_DruckVerlust->text(), QString::number(std::floor(mbar + 0.5), 'f', 0));
        if (r.Geraeusch.trimmed().isEmpty())
            EXPECT_TRUE(w->tb_Noise->text().isEmpty()) << "invented noise " << w->tb_Noise->text().toStdString();
        else
            EXPECT_EQ(w->tb_Noise->text().toInt(), r.Geraeusch.trimmed().toInt());
        const int drehzahl = r.Drehzahl > 0 ? r.Drehzahl : (stufe + 1) * 500;
        EXPECT_EQ(w->TB_FanDrehzahl->text(), QString::number(drehzahl));
    }
};

TEST_F(HydraulikGroessen, SpinnerOffersExactlyTheSizesOfTheSpeedInBothRegionsAndTables)
{
    std::set<int> gezeigteStufen;
    for (bool us : {false, true}) {
        for (bool optim : {true, false}) {
            w.reset();
            zustand.reset();
            start = app::AppState{};
            hydraulik(us, optim);
            const int letzte = us ? catalogue::TypMaxUS : catalogue::TypMaxEU;
            const std::string tabelle = std::string(us ? "US " : "EU ") + (optim ? "Optim" : "Rough");
            // The size spinner down to the smallest size of the speed shown, up to the largest and
            // down again; every size it shows is a record of that speed, and it offers them all.
            const auto spinner = [&](const std::string& wie) {
                const int stufe = zustand->KDaten_HC_Tab.Hydro_Drehzahl;
                SCOPED_TRACE(tabelle + ", " + wie + ", shown at step " + std::to_string(stufe));
                // The sizes of that speed: an available record, and the speed within the size's range.
                std::vector<int> erwartet;
                for (int i = 0; i <= letzte; ++i) {
                    const catalogue::KTabSatz& r =
                        werkTabelle(us, optim)[static_cast<std::size_t>(i)][static_cast<std::size_t>(stufe)];
                    if (r.isAvailable() && stufe >= r.Stufe_min && stufe <= r.Stufe_max)
                        erwartet.push_back(i);
                }
                if (erwartet.empty()) {
                    // No size at that speed: no result, and no size to step to.
                    EXPECT_EQ(w->TB_Kuehlertyp->text(), "---");
                    EXPECT_FALSE(w->UpDn_Kuehlertyp->isEnabled());
                    return;
                }
                gezeigteStufen.insert(stufe);
                pruefeGezeigt(us, optim, stufe);
                for (int n = 0; n < 20; ++n) {
                    w->UpDn_Kuehlertyp->downButton()->click();
                    pruefeGezeigt(us, optim, stufe);
                }
                EXPECT_EQ(k().Typ_Index, erwartet.front());
                std::vector<int> gesehen{k().Typ_Index};
                for (int n = 0; n < 20; ++n) {
                    w->UpDn_Kuehlertyp->upButton()->click();
                    pruefeGezeigt(us, optim, stufe);
                    if (k().Typ_Index != gesehen.back())
                        gesehen.push_back(k().Typ_Index);
                }
                EXPECT_EQ(gesehen, erwartet);
                for (int n = 0; n < 20; ++n) {
                    w->UpDn_Kuehlertyp->downButton()->click();
                    pruefeGezeigt(us, optim, stufe);
                }
                EXPECT_EQ(k().Typ_Index, erwartet.front());
            };
            for (int gesucht = 0; gesucht < catalogue::HydroStufen; ++gesucht) {
                // A search at each step; the size it finds may raise or lower the speed to its own
                // range, and the spinner then offers the sizes of the speed shown.
                catalogue::setzeHydroStufe(zustand->KDaten_HC_Tab, gesucht);
                w->CB_Kuehler_suchen->click();
                spinner("searched at step " + std::to_string(gesucht));
                // Then the speed through its spinner, as a user changes it, to both ends: down with
                // the largest size of each speed (it runs slowest), up with the smallest (spinner()
                // leaves it). The result list follows every new speed.
                if (w->TB_Kuehlertyp->text() == QLatin1String("---"))
                    continue;
                for (bool runter : {true, false}) {
                    for (int n = 0; n < catalogue::HydroStufen; ++n) {
                        if (runter)
                            for (int m = 0; m < 20; ++m)
                                w->UpDn_Kuehlertyp->upButton()->click();
                        const int vorher = zustand->KDaten_HC_Tab.Hydro_Drehzahl;
                        (runter ? w->UpDown_HydroRPM->downButton() : w->UpDown_HydroRPM->upButton())->click();
                        if (zustand->KDaten_HC_Tab.Hydro_Drehzahl == vorher)
                            break;
                        spinner("searched at step " + std::to_string(gesucht) + ", speed " + (runter ? "down" : "up")
                                + " from step " + std::to_string(vorher));
                    }
                }
            }
        }
    }
    // Every speed step at which the catalogue has a size was shown somewhere.
    std::set<int> stufenMitGroesse;
    for (bool us : {false, true})
        for (bool optim : {true, false})
            for (int i = 0; i <= (us ? catalogue::TypMaxUS : catalogue::TypMaxEU); ++i)
                for (int stufe = 0; stufe < catalogue::HydroStufen; ++stufe) {
                    const catalogue::KTabSatz& r =
                        werkTabelle(us, optim)[static_cast<std::size_t>(i)][static_cast<std::size_t>(stufe)];
                    if (r.isAvailable() && stufe >= r.Stufe_min && stufe <= r.Stufe_max)
                        stufenMitGroesse.insert(stufe);
                }
    EXPECT_EQ(gezeigteStufen, stufenMitGroesse);
}

// As a user met it: English, US, hydraulic Optim, 150 l/min, 80/30 degC, 1 kW gives H205 at
// 2500 1/min; one speed step up; 500 kW gives H233; the size spinner up shows a size of that
// speed (or stays), never an empty size with the pressure drop of a record that is not there.
TEST_F(HydraulikGroessen, SpeedUpThenLargeLoadThenSpinnerUp)
{
    open(1, true);
    pick(w->CBox_Location, 1);
    menu("Menu_EH_Temp_C");
    menu("Menu_EH_Q_lm");
    menu("Menu_EH_Leist_kW");
    menu("Menu_EH_Druck_mbar");
    w->OBox_HC->click();
    w->OBox_HC_Optim->click();
    type(w->TB_T_Umgebung, "30");
    type(w->TB_T_in, "80");
    type(w->TB_Durchfluss, "150");
    type(w->TB_KLeistung, "1");
    ASSERT_EQ(w->TB_Kuehlertyp->text(), "H205");
    ASSERT_EQ(w->TB_FanDrehzahl->text(), "2500");
    w->UpDown_HydroRPM->upButton()->click();
    EXPECT_EQ(w->TB_FanDrehzahl->text(), "3000");
    type(w->TB_KLeistung, "500");
    ASSERT_EQ(w->TB_Kuehlertyp->text(), "H233");
    const int vorher = k().Typ_Index;
    w->UpDn_Kuehlertyp->upButton()->click();
    const int stufe = zustand->KDaten_HC_Tab.Hydro_Drehzahl;
    const catalogue::KTabSatz& r =
        zustand->KDaten_HC_Tab.HydroVarTab_Optim_US[static_cast<std::size_t>(k().Typ_Index)][static_cast<std::size_t>(stufe)];
    EXPECT_TRUE(r.isAvailable());
    EXPECT_FALSE(w->TB_Kuehlertyp->text().isEmpty());
    EXPECT_EQ(w->TB_Kuehlertyp->text(), r.TypBez);
    EXPECT_NE(w->TB_DruckVerlust->text(), "1");
    EXPECT_TRUE(w->tb_Noise->text().isEmpty()) << "the US hydraulic records carry no noise";
    EXPECT_GE(k().Typ_Index, vorher);
    // The data overview follows: no noise level where the catalogue has none.
    w->SSTab1->setCurrentIndex(4);
    const QTableWidgetItem* laerm = w->FG_Datenuebersicht->item(2, 1);
    EXPECT_TRUE(laerm == nullptr || laerm->text().isEmpty()) << laerm->text().toStdString();
    const QTableWidgetItem* drehzahl = w->FG_Datenuebersicht->item(1, 1);
    ASSERT_NE(drehzahl, nullptr);
    EXPECT_EQ(drehzahl->text(), w->TB_FanDrehzahl->text());
}

} // namespace

