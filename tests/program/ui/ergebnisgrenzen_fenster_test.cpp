// What the main window shows at the edges of the catalogue: a flow that limits the heat, a flow at
// which the size needed gives no heat, and a hydraulic speed the size found cannot run at.
#include "windowfixture.h"
#include "program/windowrules/durchflussgrenze.h"

#include "program/ui/widgets/updown.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using namespace ui;

namespace {

// English, the operating point typed as a user does; the heat load last, with the boxes of the
// earlier, incomplete points cleared.
struct Grenzfenster : WindowFixture {
    void punkt(const char* tIn, const char* tUmgebung, const char* flow, const char* kw)
    {
        pick(w->CBox_Medium_Typ, 0); // ISO VG 32
        type(w->TB_T_in, tIn);
        type(w->TB_T_Umgebung, tUmgebung);
        type(w->TB_Durchfluss, flow);
        boxes.clear();
        type(w->TB_KLeistung, kw);
    }
    QStringList gezeigt() const
    {
        QStringList p;
        for (const auto& s : boxes.shown)
            p << s.prompt;
        return p;
    }
};

} // namespace

TEST_F(Grenzfenster, FlowLimitedHeatAndItsReserve)
{
    open(1);
    ASSERT_TRUE(w->OBox_12V->isChecked());
    punkt("40", "20", "5", "3");
    // 5 l/min cooled by 20 K carry 2.75 kW; D26 could reject 3.4 kW with more flow.
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "D26");
    EXPECT_EQ(w->TB_T_out->text(), "20.0");
    EXPECT_EQ(w->TB_Abgef_Leistg->text(), "2.7");
    EXPECT_EQ(w->TB_LeistgReserve->text(), "-8.4");
    EXPECT_TRUE(w->reserveIsRed());
    EXPECT_EQ(gezeigt(), QStringList{zustand->Texte.Text_132[1]});
    // The report reads the same heat and reserve.
    EXPECT_NEAR(k().Abgef_Leistg, 2747.7, 0.1);
    EXPECT_NEAR(k().Leistg_Reserve, -0.0841, 1e-4);

    // A larger load on the same size: the same heat, a larger shortfall.
    boxes.clear();
    type(w->TB_KLeistung, "3.3");
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "D26");
    EXPECT_EQ(w->TB_Abgef_Leistg->text(), "2.7");
    EXPECT_EQ(w->TB_LeistgReserve->text(), "-16.7");
    EXPECT_TRUE(w->reserveIsRed());
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(Grenzfenster, NoSizeWithHeatAtTheFlowSaysWhy)
{
    open(1, true);
    w->OBox_AC->click();
    ASSERT_EQ(k().Kuehler_Baureihe, catalogue::AC_Optim);
    punkt("60", "30", "10", "20");
    // Nothing fits 20 kW at 10 l/min. The message names the lowest flow at which a size of the
    // series rejects the heat, far below the 113.6 l/min from which the largest size works, and
    // at most the 50 l/min at which A140 does it.
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "---");
    EXPECT_TRUE(w->TB_Abgef_Leistg->text().isEmpty());
    EXPECT_TRUE(w->TB_LeistgReserve->text().isEmpty());
    EXPECT_FALSE(w->reserveIsRed());
    // The flow named by the message's last line, read through the template of the language.
    const auto genannt = [&](int sprache) {
        const QStringList p = gezeigt();
        if (p.size() != 1)
            return QString();
        const QStringList zeilen = p[0].split("\r\n");
        const QString vorlage = zustand->Texte.Text_691[static_cast<std::size_t>(sprache)];
        const QString anfang = vorlage.left(vorlage.indexOf("%1"));
        if (zeilen.size() != 3 || !zeilen[2].startsWith(anfang))
            return QString();
        const QString wert = zeilen[2].mid(anfang.size()).section(QChar(0x00A0), 0, 0);
        return zeilen[2] == vorlage.arg(wert, einheitOhneUmbruch(w->LA_Q_EH[0]->text())) ? wert : QString();
    };
    const QString englisch = genannt(1);
    ASSERT_FALSE(englisch.isEmpty()) << gezeigt().join("|").toStdString();
    EXPECT_TRUE(gezeigt()[0].startsWith("Heat rejection not possible with this medium flow!\r\n"
                                         "Heat rejection or medium flow has to be adapted!\r\n"));
    EXPECT_GT(englisch.toDouble(), 10);
    EXPECT_LE(englisch.toDouble(), 50);

    // German, and a flow the smaller sizes carry but still none of them the load: the same flow.
    w->Sprache_setzen(0);
    boxes.clear();
    type(w->TB_Durchfluss, "20");
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "---");
    EXPECT_EQ(genannt(0), englisch);
    EXPECT_TRUE(gezeigt()[0].startsWith("Leistung kann mit dieser Durchfluss-Menge nicht abgeführt werden!\r\n"));

    // The flow named is a result that carries the load.
    boxes.clear();
    type(w->TB_Durchfluss, englisch);
    EXPECT_NE(w->TB_Kuehlertyp->text(), "---");
    EXPECT_GE(k().Leistg_Reserve, 0);
    EXPECT_TRUE(boxes.shown.empty());
    type(w->TB_Durchfluss, "20");

    // A load that a size carries at this flow is a result again.
    boxes.clear();
    type(w->TB_KLeistung, "2");
    EXPECT_NE(w->TB_Kuehlertyp->text(), "---");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Grenzfenster, HydraulicSizeIsTheFirstFitAtTheSpeedShown)
{
    open(1, true);
    w->OBox_HC->click();
    ASSERT_EQ(k().Kuehler_Baureihe, catalogue::Hydro_Optim);
    punkt("120", "40", "100", "5");
    // The user sets 3500 1/min for the small size found.
    for (int n = 0; n < 10 && w->UpDown_HydroRPM->Value() < 6; ++n)
        w->UpDown_HydroRPM->upButton()->click();
    ASSERT_EQ(w->TB_FanDrehzahl->text(), "3500");

    // A search with no result to show leaves the user's speed alone: an ambient above the inlet
    // rates every size at nothing, and the largest size there (H228) runs up to 3000 only.
    type(w->TB_T_Umgebung, "130");
    ASSERT_EQ(w->TB_Kuehlertyp->text(), "---");
    EXPECT_EQ(zustand->KDaten_HC_Tab.Hydro_Drehzahl, 6);
    EXPECT_EQ(w->TB_FanDrehzahl->text(), "3500");
    type(w->TB_T_Umgebung, "40");
    ASSERT_EQ(w->TB_FanDrehzahl->text(), "3500");

    // 50 kW: no size fits at 3500 1/min, the largest there runs up to 3000 only. At 3000 H233 fits.
    boxes.clear();
    type(w->TB_KLeistung, "50");
    EXPECT_EQ(w->TB_FanDrehzahl->text(), "3000");
    EXPECT_EQ(w->UpDown_HydroRPM->Value(), 5);
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "H233");
    EXPECT_EQ(w->TB_LeistgReserve->text(), "11.8");
    EXPECT_FALSE(w->reserveIsRed());
    EXPECT_TRUE(boxes.shown.empty());
    // The next smaller size at this speed does not fit.
    w->UpDn_Kuehlertyp->downButton()->click();
    EXPECT_EQ(w->TB_Kuehlertyp->text(), "H228");
    EXPECT_EQ(w->TB_FanDrehzahl->text(), "3000");
    EXPECT_TRUE(w->TB_LeistgReserve->text().startsWith("-"));
    EXPECT_TRUE(w->reserveIsRed());
}
