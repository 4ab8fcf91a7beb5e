// Dialogs as wide as their titles: the heat-load dialogs, the project-name prompt and the
// program's question boxes, shown in every language, leave room for the whole title in the frame
// (the text in the bold face frames draw titles in, beside the frame's icon and buttons),
// and stay within the screen.
#include "common/recordingmessageboxes.h"
#include "common/widgets/qtmessageboxes.h"
#include "program/app/unitnames.h"
#include "program/texts/textcatalogue.h"
#include "program/ui/leistgvorg1_frm.h"
#include "program/ui/leistgvorg2_frm.h"
#include "program/ui/projekt_dialoge.h"
#include "testsupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

struct TitelBreite : ::testing::Test {
    texts::Texte texte;
    rating::KuehlerDaten k;
    common::RecordingMessageBoxes boxes;

    TitelBreite()
    {
        texts::Init_MeldungsTexte(texte);
        texts::Init_SysTexte(texte);
        app::fillUnitNames(k, texte);
    }
    ui::LeistgVorgBasis::Umgebung umgebung()
    {
        return {k, texte, boxes, QLocale(QLocale::English, QLocale::UnitedStates), [] {}};
    }
    const QString& text(const texts::SprachText& s) const { return s[static_cast<std::size_t>(texte.SprachNr)]; }

    // What the window shows against what its title takes, as one line for the failure report.
    static std::string breiten(const QWidget& w)
    {
        return w.windowTitle().toStdString() + ": window " + std::to_string(w.width()) + ", title text "
            + std::to_string(titelText(w.windowTitle()));
    }
    static int titelText(const QString& title)
    {
        QFont font = QApplication::font();
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(title.trimmed());
    }
    // The title's text and the frame's icon and buttons beside it: an Openbox frame takes some
    // six lines' height.
    static void pruefen(const QWidget& w)
    {
        QFont font = QApplication::font();
        font.setBold(true);
        const int frame = 6 * QFontMetrics(font).height();
        const int screen = w.screen()->availableGeometry().width();
        EXPECT_GE(w.width(), std::min(titelText(w.windowTitle()) + frame, screen)) << breiten(w);
        EXPECT_LE(w.width(), screen) << breiten(w);
    }
};

} // namespace

TEST_F(TitelBreite, DialogsAndQuestionBoxesShowTheirTitleWholeInEveryLanguage)
{
    for (qint16 sprache = 0; sprache <= 16; ++sprache) {
        SCOPED_TRACE(sprache);
        texte.SprachNr = sprache;

        ui::LeistgVorg1_frm anstieg(umgebung());
        anstieg.show();
        ASSERT_EQ(anstieg.windowTitle(), text(texte.Text_123));
        pruefen(anstieg);
        ui::LeistgVorg2_frm austritt(umgebung());
        austritt.show();
        ASSERT_EQ(austritt.windowTitle(), text(texte.Text_124));
        pruefen(austritt);

        const auto name = ui::QtProjektDialoge::eingabeDialog(nullptr, text(texte.Text_120), text(texte.Text_120));
        name->show();
        pruefen(*name);
        name->reject();

        // The questions the program asks under its title, and a note under the default title.
        for (const auto& [frage, style] : {std::pair{&texte.Text_100, common::mb::YesNo | common::mb::Question},
                 std::pair{&texte.Text_672, common::mb::YesNo | common::mb::Exclamation | common::mb::DefaultButton2},
                 std::pair{&texte.Text_681, common::mb::OkOnly | common::mb::Information}}) {
            const auto box = common::QtMessageBoxes::buildBox(text(*frage), style, text(texte.Titel_Text));
            box->show();
            pruefen(*box);
            box->done(0);
        }
    }
}

TEST_F(TitelBreite, AShorterTitleLaterLeavesTheDialogFittingItsContents)
{
    // Russian first (a long title), then English: the dialog still holds its contents and may be
    // made narrower again, down to what the English title needs; a title longer than the screen
    // is wide makes a box no wider than the screen.
    texte.SprachNr = 4;
    ui::LeistgVorg1_frm dlg(umgebung());
    dlg.show();
    const int russisch = dlg.width();
    dlg.hide();
    texte.SprachNr = 1;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), text(texte.Text_123));
    EXPECT_GE(dlg.width(), dlg.minimumSizeHint().width());
    pruefen(dlg);
    EXPECT_LT(dlg.minimumWidth(), russisch);

    const QString lang = QString(400, QChar(u'W'));
    const auto box = common::QtMessageBoxes::buildBox(QStringLiteral("?"), common::mb::YesNo, lang);
    box->show();
    EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
}
