// What a screen reader hears of the main window, read from Qt's accessibility tree (the tree the
// desktop's accessibility bus is fed from): every control has a name in the current language,
// fields carry their unit as description, grids their headings, charts their tab's caption.
#include "bildschirmleser.h"
#include "program/ui/widgets/screenreadernames.h"
#include "program/ui/widgets/updown.h"
#include "windowfixture.h"
#include "chart/control/widget.h"

#include <QAction>
#include <QAccessibleTableInterface>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

QString name(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i != nullptr ? i->text(QAccessible::Name) : QString();
}

QString beschreibung(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i != nullptr ? i->text(QAccessible::Description) : QString();
}

struct Bildschirmleser : WindowFixture {
    struct Feld {
        QWidget* feld;
        QString caption; // the caption beside it, as shown
        QLabel* einheit; // nullptr: none
    };
    // Every field with the caption and unit a user sees beside it.
    std::vector<Feld> felder() const
    {
        return {
            {w->TB_Durchfluss, w->LA_Durchfluss->text(), w->LA_Q_EH[0]},
            {w->TB_T_in, w->LA_T_in->text(), w->LA_Temp_EH[1]},
            {w->TB_T_Umgebung, w->LA_T_Umgebung->text(), w->LA_Temp_EH[3]},
            {w->TB_KLeistung, w->FR_Leistung->title(), w->LA_Leistung_EH[1]},
            {w->TB_Kuehlertyp, w->LA_Kuehlerdaten->text(), nullptr},
            {w->UpDn_Kuehlertyp, w->LA_Kuehlerdaten->text(), nullptr},
            {w->TB_T_out, w->LA_T_out->text(), w->LA_Temp_EH[2]},
            {w->TB_Abgef_Leistg, w->LA_Abgf_Leistg->text(), w->LA_Leistung_EH[0]},
            {w->TB_LeistgReserve, w->LA_Leistg_Reserve->text(), w->LA_Proz_EH[0]},
            {w->TB_DruckVerlust, w->LA_DruckVerlust->text(), w->LA_Druck_EH[0]},
            {w->tb_Noise, w->LA_Noise->text(), w->LA_dB[1]},
            {w->CBox_Medium, w->LA_Medium->text(), nullptr},
            {w->CBox_Medium_Typ, w->LA_Medium_Subindex->text(), nullptr},
            {w->FG_Datenuebersicht, w->LA_DatenUebersicht->text(), nullptr},
            {w->FG_ErsatzTeile, w->LA_Zubehoer->text(), nullptr},
            {w->FG_EinbauMasse, w->LA_Einbaumase->text(), nullptr},
        };
    }

    void pruefeFelder(const std::string& fall)
    {
        QApplication::processEvents(); // captions rewritten by the views are named once they are done
        for (const Feld& f : felder()) {
            const std::string n = fall + ": " + f.feld->objectName().toStdString();
            EXPECT_EQ(name(f.feld), ui::spokenCaption(f.caption)) << n;
            EXPECT_FALSE(name(f.feld).isEmpty()) << n;
            if (f.einheit != nullptr) {
                EXPECT_EQ(beschreibung(f.feld), f.einheit->text().trimmed()) << n;
            }
        }
        // The charts and the drawing are named after their tabs.
        EXPECT_EQ(name(w->pChart), ui::spokenCaption(w->SSTab1->tabText(2))) << fall;
        EXPECT_EQ(name(w->LChart), ui::spokenCaption(w->SSTab1->tabText(3))) << fall;
        // Grids announce their headings with a cell: the first column as row headers, the heading
        // row (dimensions, spare parts) as column headers; the overview has none, not "1" and "2".
        const auto zelle = [](QTableWidget* g, int r, int c) {
            return g->item(r, c) != nullptr ? g->item(r, c)->text().trimmed() : QString();
        };
        for (QTableWidget* g : {w->FG_EinbauMasse, w->FG_Datenuebersicht, w->FG_ErsatzTeile}) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(g);
            ASSERT_NE(i, nullptr);
            ASSERT_NE(i->tableInterface(), nullptr);
            const bool kopfzeile = g != w->FG_Datenuebersicht;
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(i->tableInterface()->columnDescription(c), kopfzeile ? zelle(g, 0, c) : QString())
                    << fall << ": " << g->objectName().toStdString() << " column " << c;
            for (int r = 0; r < g->rowCount(); ++r)
                EXPECT_EQ(i->tableInterface()->rowDescription(r), zelle(g, r, 0))
                    << fall << ": " << g->objectName().toStdString() << " row " << r;
        }
        EXPECT_FALSE(zelle(w->FG_ErsatzTeile, 0, 1).isEmpty()) << fall;
        // The spinners' arrows.
        for (ui::UpDown* u : {w->UpDn_Kuehlertyp, w->UpDown_HydroRPM})
            for (QToolButton* b : {u->upButton(), u->downButton()})
                EXPECT_TRUE(name(b).startsWith(name(u)) && name(b).size() > name(u).size())
                    << fall << ": " << name(b).toStdString();
    }
};

TEST_F(Bildschirmleser, EveryControlIsNamedFromItsCaptionAndUnitInTheCurrentLanguage)
{
    open(1);
    referencePoint();
    w->SSTab1->setCurrentIndex(4);
    QApplication::processEvents();
    pruefeFelder("English");
    for (QRadioButton* antrieb : {w->OBox_DCD, w->OBox_AC, w->OBox_HC}) {
        antrieb->click();
        for (int tab = 0; tab < w->SSTab1->count(); ++tab) {
            w->SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_EQ(ohneNamen(w.get()), QStringList())
                << antrieb->objectName().toStdString() << ", tab " << tab;
        }
    }

    // Another language: every name follows at once.
    const QString englisch = name(w->TB_T_in);
    w->Sprache_setzen(0);
    EXPECT_NE(name(w->TB_T_in), englisch);
    pruefeFelder("German");
    // Japanese, whose captions come from the string tables.
    w->Sprache_setzen(15);
    pruefeFelder("Japanese");
    EXPECT_EQ(ohneNamen(w.get()), QStringList());
    // Water-glycol: the grade list's caption changes with the medium, and so does its name.
    pick(w->CBox_Medium, 1);
    pruefeFelder("Japanese, water-glycol");

    // Another unit: the description follows.
    w->Sprache_setzen(1);
    w->menuItem(QStringLiteral("Menu_EH_Temp_F"))->trigger();
    EXPECT_EQ(beschreibung(w->TB_T_in), w->LA_Temp_EH[1]->text().trimmed());
    EXPECT_TRUE(beschreibung(w->TB_T_in).contains(QStringLiteral("F"))) << beschreibung(w->TB_T_in).toStdString();
    pruefeFelder("English, Fahrenheit");
}

TEST(ScreenReaderCaption, SpokenAsShownWithoutMarksAndColon)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"&Flow:", "Flow"},
        {"Oil inlet\ntemperature ", "Oil inlet temperature"},
        {"Save && close", "Save & close"},
        {"  ", ""},
        {"°C", "°C"},
    };
    for (const auto& [roh, gesprochen] : faelle)
        EXPECT_EQ(ui::spokenCaption(QString::fromUtf8(roh)), QString::fromUtf8(gesprochen)) << roh;
}

} // namespace
