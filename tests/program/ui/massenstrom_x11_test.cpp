// A flow shown as a mass flow follows the density it is shown at: after the inlet temperature, the
// medium or the grade changed, the field shows the stored flow (l/min) at the new density, as the
// result was computed from it; unit switches and a saved and reopened project show the same.
// Real key events of an X server (ctest runs this under a virtual one).
#include "windowfixture.h"

#include "program/rating/units.h"
#include "xtasten.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>

namespace {

struct MassenstromX11 : WindowFixture {
    QString flowText() const { return w->TB_Durchfluss->text(); }
    // The stored flow as the field's unit shows it at the present density.
    QString fromStored() { return rating::Durchfluss_EH_anzeigen(k(), k().Durchfluss, zustand->locale); }
    void unit(const char* key) { w->menuItem(QString::fromLatin1(key))->trigger(); }
};

struct Change {
    const char* what;
    bool densityChanges;
    // Makes the change with real keys; true when the window took it.
    std::function<::testing::AssertionResult(MassenstromX11&)> make;
};

} // namespace

TEST_F(MassenstromX11, MassFlowFieldFollowsEveryChangeOfItsDensity)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    const std::vector<Change> changes{
        {"inlet temperature 150", true,
            [](MassenstromX11& f) {
                return xTasten(f.w->TB_T_in, {"key", "ctrl+a", "1", "5", "0", "Return"},
                    [&] { return f.k().T_in == 150 && !f.w->TB_T_in->hasFocus(); }, "150 taken");
            }},
        {"medium water-glycol", true,
            [](MassenstromX11& f) {
                return xTasten(f.w->CBox_Medium, {"key", "Down"}, [&] { return f.k().Medium_Typ == 1; },
                    "water-glycol chosen");
            }},
        {"grade ISO VG68", false,
            [](MassenstromX11& f) {
                return xTasten(f.w->CBox_Medium_Typ, {"key", "Down"}, [&] { return f.k().Medium_Subindex == 2; },
                    "the next grade chosen");
            }},
    };
    open(1);
    for (const char* massUnit : {"Menu_EH_Q_kgs", "Menu_EH_Q_kgh"}) {
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(massUnit) + ", " + c.what);
            boxes.answers = {common::mb::No};
            w->Projekt_Neu();
            unit("Menu_EH_Q_lm");
            pick(w->CBox_Medium, 0);
            referencePoint();
            ASSERT_NE(w->TB_Kuehlertyp->text(), "---");
            unit(massUnit);
            const QString before = flowText();
            ASSERT_EQ(before, fromStored());
            ASSERT_TRUE(c.make(*this));
            // The stored flow is the truth; the field shows it at the density now in use.
            EXPECT_EQ(k().Durchfluss, 50.0);
            EXPECT_EQ(flowText(), fromStored());
            if (c.densityChanges) {
                EXPECT_NE(flowText(), before) << "the change leaves the density as it was";
            }
            const QString after = flowText();
            const QString result = w->TB_T_out->text() + " " + w->TB_DruckVerlust->text();
            // Choosing the unit again, or going through l/min, shows what the field showed.
            unit(massUnit);
            EXPECT_EQ(flowText(), after);
            unit("Menu_EH_Q_lm");
            EXPECT_EQ(flowText(), "50.0");
            unit(massUnit);
            EXPECT_EQ(flowText(), after);
            EXPECT_EQ(w->TB_T_out->text() + " " + w->TB_DruckVerlust->text(), result);
            // Saved and reopened: the same field, the same result.
            projektDialoge.answers = {"mass", start.System.Projekt_Pfad + "mass.tpj"};
            ASSERT_TRUE(w->Projekt_SaveAs());
            boxes.answers = {common::mb::No};
            w->Projekt_load_Liste(1);
            EXPECT_EQ(flowText(), after);
            EXPECT_EQ(w->TB_T_out->text() + " " + w->TB_DruckVerlust->text(), result);
        }
    }
}

namespace {

struct LeeresFeldX11 : WindowFixture {
    QString file() const { return start.System.Projekt_Pfad + "fields.tpj"; }
    void saveAndReopen()
    {
        projektDialoge.answers = {"fields", file()};
        // Ctrl+S as the user presses it: a project without a file asks for its name first.
        ASSERT_TRUE(xTasten(w->TB_T_in, {"key", "ctrl+s"}, [&] { return QFile::exists(file()); }, "the project saved"));
        boxes.answers = {common::mb::No};
        w->Projekt_load_Liste(1);
    }
};

} // namespace

// A field the user emptied is saved empty and reopens empty, under automatic search too; a value
// typed as 0 reopens as 0.
TEST_F(LeeresFeldX11, EmptiedFieldIsSavedEmptyAndATypedZeroAsZero)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    struct Fall {
        const char* what;
        bool autoSearch;
        QLineEdit* ui::Kelto_VX_Menu::*field;
        QStringList typed; // the keys typed into the emptied field
        const char* reopened;
    };
    const Fall faelle[] = {
        {"ambient emptied", false, &ui::Kelto_VX_Menu::TB_T_Umgebung, {}, ""},
        {"flow emptied under automatic search", true, &ui::Kelto_VX_Menu::TB_Durchfluss, {}, ""},
        {"inlet emptied", false, &ui::Kelto_VX_Menu::TB_T_in, {}, ""},
        {"ambient typed 0", false, &ui::Kelto_VX_Menu::TB_T_Umgebung, {"0"}, "0.0"},
        {"ambient typed -0", false, &ui::Kelto_VX_Menu::TB_T_Umgebung, {"minus", "0"}, "0.0"},
    };
    open(1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.what);
        boxes.answers = {common::mb::No};
        w->Projekt_Neu();
        QFile::remove(file());
        if (w->CBox_Kuehler_autom->isChecked() != f.autoSearch)
            w->CBox_Kuehler_autom->click();
        referencePoint();
        QLineEdit* field = (*w).*(f.field);
        ASSERT_FALSE(field->text().isEmpty());
        const QStringList keys = QStringList{"key", "ctrl+a", "BackSpace"} + f.typed + QStringList{"Return"};
        ASSERT_TRUE(xTasten(field, keys, [&] { return !field->hasFocus(); }, "the field confirmed"));
        const QStringList others = [&] {
            QStringList s;
            for (QLineEdit* o : {w->TB_T_Umgebung, w->TB_T_in, w->TB_Durchfluss, w->TB_KLeistung})
                if (o != field)
                    s << QString::number(o->text().toDouble());
            return s;
        }();
        saveAndReopen();
        EXPECT_EQ(field->text(), f.reopened);
        const QStringList othersReopened = [&] {
            QStringList s;
            for (QLineEdit* o : {w->TB_T_Umgebung, w->TB_T_in, w->TB_Durchfluss, w->TB_KLeistung})
                if (o != field)
                    s << QString::number(o->text().toDouble());
            return s;
        }();
        EXPECT_EQ(othersReopened, others);
        EXPECT_EQ(w->TB_Kuehlertyp->text() == "---", f.typed.isEmpty()) << "only an incomplete point has no result";
    }
    // A new project's fields are saved empty and reopen empty.
    boxes.answers = {common::mb::No};
    w->Projekt_Neu();
    QFile::remove(file());
    saveAndReopen();
    for (QLineEdit* o : {w->TB_T_Umgebung, w->TB_T_in, w->TB_Durchfluss, w->TB_KLeistung})
        EXPECT_EQ(o->text(), "") << o->objectName().toStdString();
}

// A mass flow while the inlet temperature is empty: the field shows the stored flow at the density
// an empty inlet stands for (0 degC, as a saved and reopened project reads it), the same before the
// save as after it; typing the inlet again brings the first text back.
TEST_F(LeeresFeldX11, MassFlowWithAnEmptiedInletIsTheSameBeforeAndAfterASave)
{
    if (xdotoolFuerTasten().isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool (ctest runs this under xvfb-run)";
    open(1);
    for (const char* massUnit : {"Menu_EH_Q_kgs", "Menu_EH_Q_kgh"}) {
        SCOPED_TRACE(massUnit);
        boxes.answers = {common::mb::No};
        w->Projekt_Neu();
        QFile::remove(file());
        w->menuItem("Menu_EH_Q_lm")->trigger();
        referencePoint();
        w->menuItem(QString::fromLatin1(massUnit))->trigger();
        const QString bei60 = w->TB_Durchfluss->text();
        ASSERT_EQ(bei60, rating::Durchfluss_EH_anzeigen(k(), 50, zustand->locale));

        ASSERT_TRUE(xTasten(w->TB_T_in, {"key", "ctrl+a", "BackSpace", "Return"},
            [&] { return !w->TB_T_in->hasFocus(); }, "the inlet emptied"));
        ASSERT_EQ(w->TB_T_in->text(), "");
        rating::KuehlerDaten bei0 = k();
        bei0.T_in = 0;
        const QString leer = w->TB_Durchfluss->text();
        EXPECT_EQ(leer, rating::Durchfluss_EH_anzeigen(bei0, 50, zustand->locale));
        EXPECT_NE(leer, bei60);
        EXPECT_EQ(k().Durchfluss, 50.0);

        saveAndReopen();
        EXPECT_EQ(w->TB_T_in->text(), "");
        EXPECT_EQ(w->TB_Durchfluss->text(), leer);
        EXPECT_EQ(k().Durchfluss, 50.0);

        ASSERT_TRUE(xTasten(w->TB_T_in, {"key", "ctrl+a", "6", "0", "Return"},
            [&] { return !w->TB_T_in->hasFocus(); }, "the inlet typed again"));
        EXPECT_EQ(w->TB_Durchfluss->text(), bei60);
        EXPECT_EQ(k().Durchfluss, 50.0);
    }
}
