// What a screen reader hears of the two heat-load dialogs: every field named after its caption,
// with its unit as description, in the dialog's language.
#include "bildschirmleser.h"
#include "common/recordingmessageboxes.h"
#include "program/app/unitnames.h"
#include "program/texts/textcatalogue.h"
#include "program/ui/leistgvorg1_frm.h"
#include "program/ui/leistgvorg2_frm.h"
#include "program/ui/widgets/screenreadernames.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Fixture whose text catalogue, cooler data, recorded message boxes and US English locale are
// handed to each dialog through umgebung().
struct BildschirmleserDialoge : ::testing::Test {
    texts::Texte texte;
    rating::KuehlerDaten k;
    common::RecordingMessageBoxes boxes;
    QLocale locale{QLocale::English, QLocale::UnitedStates};

    BildschirmleserDialoge()
    {
        // The message and system texts are set up before the unit names are filled in from the
        // same catalogue.
        texts::Init_MeldungsTexte(texte);
        texts::Init_SysTexte(texte);
        app::fillUnitNames(k, texte);
    }
    // Builds a fresh Umgebung from the fixture's members on each call; the trailing callback does
    // nothing.
    ui::LeistgVorgBasis::Umgebung umgebung() { return {k, texte, boxes, locale, [] {}}; }

    static QString name(QWidget* c) { return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name); }
    static QString beschreibung(QWidget* c)
    {
        return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Description);
    }
};

TEST_F(BildschirmleserDialoge, EveryFieldIsNamedWithCaptionAndUnit)
{
    // Language numbers 0, 1 and 15 are the ones the main-window test uses for German, English and
    // Japanese.
    for (const int sprache : {0, 1, 15}) {
        texte.SprachNr = static_cast<qint16>(sprache);
        const std::string fall = "language " + std::to_string(sprache);
        {
            // Each dialog lives in its own block, so it is destroyed before the next one is built.
            ui::LeistgVorg1_frm dlg(umgebung());
            dlg.show();
            EXPECT_EQ(ohneNamen(&dlg), QStringList()) << fall;
            // Each entry pairs an input field with the caption label beside it and the label that
            // shows its unit.
            const std::tuple<QLineEdit*, QLabel*, QLabel*> felder[] = {
                {dlg.TB_Tankvolumen, dlg.LA_Tankvolumen, dlg.LA_Volumen_EH},
                {dlg.TB_d_T, dlg.LA_d_T, dlg.LA_Temp_EH[0]},
                {dlg.TB_d_Zeit, dlg.LA_d_Zeit, dlg.LA_Zeit_EH},
                {dlg.TB_VLeistg, dlg.LA_LeistgVorgabe, dlg.LA_Leistung_EH[0]},
            };
            for (const auto& [feld, caption, einheit] : felder) {
                EXPECT_EQ(name(feld), ui::spokenCaption(caption->text())) << fall << " " << feld->objectName().toStdString();
                // Needed beside the equality check: an empty caption would make both sides of that
                // check empty and let it pass.
                EXPECT_FALSE(name(feld).isEmpty()) << fall << " " << feld->objectName().toStdString();
                EXPECT_EQ(beschreibung(feld), einheit->text().trimmed()) << fall << " " << feld->objectName().toStdString();
            }
        }
        {
            // The second dialog is checked only for its outlet-temperature and heat-load fields.
            ui::LeistgVorg2_frm dlg(umgebung());
            dlg.show();
            EXPECT_EQ(ohneNamen(&dlg), QStringList()) << fall;
            EXPECT_EQ(name(dlg.TB_T_out), ui::spokenCaption(dlg.LA_T_out->text())) << fall;
            EXPECT_EQ(beschreibung(dlg.TB_T_out), dlg.LA_Temp_EH[0]->text().trimmed()) << fall;
            EXPECT_EQ(name(dlg.TB_VLeistg), ui::spokenCaption(dlg.LA_LeistgVorgabe->text())) << fall;
        }
    }
}

} // namespace
