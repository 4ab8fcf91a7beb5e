// The options window against a temporary settings file, fake report data and scripted choosers:
// which handler writes which key when, what KB_close stores, what the close box does not, the
// template rules and the dealer list of each region.
#include "platform/tempconfig.h"
#include "program/texts/settings.h"
#include "program/app/appstate.h"
#include "program/texts/textcatalogue.h"
#include "program/ui/optionen.h"
#include "program/ui/widgets/screenreadernames.h"
#include "bildschirmleser.h"
#include "program/ui/optionen_berichtdaten.h"
#include "program/ui/optionen_dateiauswahl.h"
#include "gezeichnet.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Report data kept in plain arrays, one flag and one extra text for each of the nine sections; the
// tests read the flags back to see what the window wrote.
class FakeBericht : public ui::OptionenBerichtDaten {
public:
    std::array<qint16, 9> flags{};
    std::array<QString, 9> zusatz{};
    // Counts calls of Init_Word_Optionen_Texte, so that a test can show one opening loads the
    // texts exactly once.
    int textAufrufe = 0;

    void Init_Word_Optionen_Texte() override { ++textAufrufe; }
    // The caption is built from the section index and the language number, so a check can read
    // which section and language a box was labelled with; for example, "Abschnitt 3/0".
    QString optionText(int i, int sprachNr) const override { return QStringLiteral("Abschnitt %1/%2").arg(i).arg(sprachNr); }
    QString optionZusatz(int i) const override { return zusatz[static_cast<std::size_t>(i)]; }
    qint16 optionFlag(int i) const override { return flags[static_cast<std::size_t>(i)]; }
    void setOptionFlag(int i, qint16 flag) override { flags[static_cast<std::size_t>(i)] = flag; }
    // Three entries per region: the "---" placeholder, one dealer, and an empty last entry that
    // the list must leave out.
    std::vector<Haendler> haendlerTabelle(bool regionUS) const override
    {
        if (regionUS)
            return {{QStringLiteral("---"), QStringLiteral("-")}, {QStringLiteral("Prairie Cooling"), QStringLiteral("Springfield, IL 62701")}, {}};
        return {{QStringLiteral("---"), QStringLiteral("-")}, {QStringLiteral("Nordkühl GmbH"), QStringLiteral("24103 Kiel")}, {}};
    }
};

// Answers the window's file and folder dialogs from a queue and records the title, start folder
// and filter of each file dialog.
class ScriptedChooser : public ui::OptionenDateiauswahl {
public:
    std::deque<QString> antworten;
    QStringList titel;
    QStringList filter;
    QStringList startOrdner;
    // The folder choice only takes an answer; nothing about the call is recorded.
    QString GetPath(QWidget*) override { return naechste(); }
    QString dateiOeffnen(QWidget*, const QString& t, const QString& start, const QString& f) override
    {
        titel << t;
        startOrdner << start;
        filter << f;
        return naechste();
    }

private:
    // An empty queue answers an empty string, which the tests treat as a cancelled dialog.
    QString naechste()
    {
        if (antworten.empty())
            return {};
        QString a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// Each test gets its own temporary settings file and a fresh state; a new window is built on each
// opening, so reopening reads only what was stored.
struct OptionenTest : ::testing::Test {
    TempConfig config;
    app::AppState state;
    FakeBericht bericht;
    ScriptedChooser chooser;
    // Assigning a new dialog in oeffnen() destroys the previous one.
    std::unique_ptr<ui::Optionen> dlg;

    OptionenTest()
    {
        // The message and system texts must be filled in before the window reads its captions from
        // them.
        texts::Init_MeldungsTexte(state.Texte);
        texts::Init_SysTexte(state.Texte);
        state.System.Projekt_Pfad = config.root() + QStringLiteral("/Data/");
        ui::Word_Optionen_Standard(bericht); // as at start-up without a project
    }

    ui::Optionen& oeffnen()
    {
        dlg = std::make_unique<ui::Optionen>(state, bericht, chooser);
        // Showing runs the window's show-time checks, such as whether the template file exists,
        // which some tests depend on.
        dlg->show();
        return *dlg;
    }
    // Reads through the program's own INI reader, so values are seen as the program sees them.
    QString ini(const QString& key, const QString& section = texts::ini::SysDaten)
    {
        return texts::INI_lesen(state.System, key, section);
    }
    bool iniHat(const QString& key) { return config.settingsBytes().contains(key.toUtf8() + "="); }
    // Writes a two-byte file, so that a template of that name exists on disk; only its existence
    // is used.
    QString vorlage(const QString& name)
    {
        const QString path = config.root() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("PK");
        return path;
    }
    // The check states of all nine section boxes in order, comparable as one vector.
    std::vector<bool> haken(const ui::Optionen& o) const
    {
        std::vector<bool> r;
        for (QCheckBox* b : o.CBox_Anz_Optionen)
            r.push_back(b->isChecked());
        return r;
    }
};

TEST_F(OptionenTest, OpensWithTextsValuesAndTheStandardChoice)
{
    state.System.User_Firma = QStringLiteral("Müller & Söhne; Nord=Süd");
    state.System.SW_Graphik_Flag = true;
    bericht.zusatz[3] = QStringLiteral("nur Metrisch");
    ui::Optionen& o = oeffnen();
    EXPECT_EQ(o.windowTitle(), QStringLiteral(" Programm Einstellungen"));
    EXPECT_EQ(o.SST_Optionen->tabText(0), QStringLiteral("Allgemein"));
    EXPECT_EQ(o.SST_Optionen->tabText(1), QStringLiteral("Datenblatt"));
    EXPECT_EQ(o.KB_close->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(o.LA_Firma->text(), state.Texte.Text_190[0]);
    EXPECT_EQ(o.TB_UserPfad->text(), state.System.Projekt_Pfad);
    EXPECT_EQ(o.TB_Userinfo[0]->text(), state.System.User_Firma);
    EXPECT_TRUE(o.CBox_SW_graphik->isChecked());
    EXPECT_EQ(bericht.textAufrufe, 1);
    EXPECT_EQ(o.CBox_Anz_Optionen[3]->text(), QStringLiteral("Abschnitt 3/0  ( nur Metrisch )"));
    EXPECT_EQ(o.CBox_Anz_Optionen[4]->text(), QStringLiteral("Abschnitt 4/0"));
    // The standard choice has sections 0 to 7 checked and section 8 unchecked.
    EXPECT_EQ(haken(o), (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
}

TEST_F(OptionenTest, ChoicesOfAnUntitledProjectSurviveReopening)
{
    ASSERT_TRUE(state.System.Projekt_Name.isEmpty());
    // Untitled project: KB_close writes the flag into the report data, and the next window reads
    // its check marks from there.
    oeffnen().CBox_Anz_Optionen[1]->setChecked(false);
    QTest::mouseClick(dlg->KB_close, Qt::LeftButton);
    EXPECT_EQ(bericht.flags[1], 0);
    ui::Optionen& wieder = oeffnen();
    EXPECT_FALSE(wieder.CBox_Anz_Optionen[1]->isChecked());
    EXPECT_TRUE(wieder.CBox_Anz_Optionen[0]->isChecked());
}

TEST_F(OptionenTest, SelectionButtons)
{
    ui::Optionen& o = oeffnen();
    // "Select all" writes all nine flags at once, without waiting for KB_close.
    QTest::mouseClick(o.CB_all_select, Qt::LeftButton);
    EXPECT_EQ(bericht.flags, (std::array<qint16, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(o.CBox_Anz_Optionen[8]->isChecked());
    o.CBox_Anz_Optionen[2]->setChecked(false);
    // The standard choice resets the flags, undoing the hand-made uncheck of section 2 and
    // unchecking section 8 again.
    QTest::mouseClick(o.CB_AnzAuswahl_Standard, Qt::LeftButton);
    EXPECT_EQ(bericht.flags, (std::array<qint16, 9>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(haken(o), (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
}

TEST_F(OptionenTest, CloseButtonStoresAddressAndFlagsCloseBoxDoesNot)
{
    const QString firma = QStringLiteral("Müller & Söhne; Nord=Süd");
    {
        ui::Optionen& o = oeffnen();
        o.TB_Userinfo[0]->setText(QStringLiteral("Verworfen"));
        o.CBox_Anz_Optionen[0]->setChecked(false);
        // The graphic box is written to the settings on the click itself, unlike the address and
        // the flags, which wait for KB_close.
        o.CBox_SW_graphik->click(); // written at once
        // reject() is what the close box does: the address text and the flag change are dropped,
        // so User_Firma stays empty and flag 0 stays 1.
        o.reject();
        EXPECT_TRUE(state.System.User_Firma.isEmpty());
        EXPECT_EQ(bericht.flags[0], 1);
        EXPECT_FALSE(iniHat(QStringLiteral("Firma")));
        EXPECT_EQ(ini(QStringLiteral("SW_Graphik")), QStringLiteral("1"));
    }
    ui::Optionen& o = oeffnen();
    // Twelve address fields, 0 to 11; field 11 ends up in User_Web.
    for (std::size_t i = 0; i < 12; ++i)
        o.TB_Userinfo[i]->setText(QStringLiteral("Feld %1").arg(i));
    // A company name with "&", ";" and "=" shows that such signs are stored and read back
    // unchanged.
    o.TB_Userinfo[0]->setText(firma);
    o.CBox_Anz_Optionen[0]->setChecked(false);
    QTest::mouseClick(o.KB_close, Qt::LeftButton);
    EXPECT_EQ(o.result(), QDialog::Accepted);
    EXPECT_EQ(bericht.flags[0], 0);
    EXPECT_EQ(state.System.User_Firma, firma);
    EXPECT_EQ(state.System.User_Web, QStringLiteral("Feld 11"));
    const QStringList keys = {"Firma", "Abteilung", "Vorname", "Name", "Strasse", "PCode", "Ort", "Land", "Tel", "Fax", "Email", "Web"};
    EXPECT_EQ(ini(QStringLiteral("Firma"), texts::ini::UserInfo), firma);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(ini(keys[i], texts::ini::UserInfo), QStringLiteral("Feld %1").arg(i)) << keys[i].toStdString();
    // The keys stand in the file in the order of the fields.
    const QByteArray bytes = config.settingsBytes();
    // Each key's line must come before the next key's line, following the field order of the list
    // above.
    for (int i = 1; i < 12; ++i)
        EXPECT_LT(bytes.indexOf("\n" + keys[i - 1].toUtf8() + "="), bytes.indexOf("\n" + keys[i].toUtf8() + "="));
}

TEST_F(OptionenTest, FolderChoice)
{
    ui::Optionen& o = oeffnen();
    const QString vorher = state.System.Projekt_Pfad;
    // An empty answer cancels: the path is unchanged and UserPath is not written.
    chooser.antworten = {QString()}; // cancelled
    QTest::mouseClick(o.CB_VerzPfad_Sel, Qt::LeftButton);
    EXPECT_EQ(state.System.Projekt_Pfad, vorher);
    EXPECT_FALSE(iniHat(QStringLiteral("UserPath")));

    chooser.antworten = {config.root() + QStringLiteral("/Projekte")};
    // A double click on the field opens the same chooser; a slash is added to the chosen folder,
    // "/Projekte" becoming "/Projekte/".
    QTest::mouseDClick(o.TB_UserPfad, Qt::LeftButton);
    EXPECT_EQ(state.System.Projekt_Pfad, config.root() + QStringLiteral("/Projekte/"));
    EXPECT_EQ(o.TB_UserPfad->text(), state.System.Projekt_Pfad);
    EXPECT_EQ(ini(QStringLiteral("UserPath")), state.System.Projekt_Pfad);

    // A path that already ends in a slash is kept as it is; the field stays read-only and changes
    // only through the chooser.
    chooser.antworten = {QStringLiteral("/srv/daten/")};
    QTest::mouseClick(o.CB_VerzPfad_Sel, Qt::LeftButton);
    EXPECT_EQ(state.System.Projekt_Pfad, QStringLiteral("/srv/daten/"));
    EXPECT_TRUE(o.TB_UserPfad->isReadOnly());
}

TEST_F(OptionenTest, TemplateChoiceAndCheck)
{
    ui::Optionen& o = oeffnen();
    chooser.antworten = {QString()};
    // Even when cancelled, the dialog call is recorded: the title is text 121, the start is the
    // project folder, and the filter names both extensions.
    QTest::mouseClick(o.CB_VorlDatei_Sel, Qt::LeftButton);
    EXPECT_FALSE(iniHat(QStringLiteral("DokVorlage")));
    ASSERT_EQ(chooser.titel.size(), 1);
    EXPECT_EQ(chooser.titel[0], state.Texte.Text_121[0]);
    EXPECT_EQ(chooser.startOrdner[0], state.System.Projekt_Pfad);
    EXPECT_EQ(chooser.filter[0], QStringLiteral("*.dotx *.docx"));

    const QString datei = vorlage(QStringLiteral("firma.dotx"));
    chooser.antworten = {datei};
    // The chosen file is stored at once in the state and the settings, and the box becomes
    // enabled, but UseVorlage stays 0 until the box is confirmed.
    QTest::mouseDClick(o.TB_DokVorlage, Qt::LeftButton);
    EXPECT_EQ(state.System.Vorlage_Datei, datei);
    EXPECT_EQ(ini(QStringLiteral("DokVorlage")), datei);
    EXPECT_TRUE(o.CBox_DokVorlage->isEnabled());
    EXPECT_EQ(ini(QStringLiteral("UseVorlage")), QStringLiteral("0"));

    // Checked with an existing file: the sections a template brings are locked and unchecked.
    o.CBox_DokVorlage->click();
    ASSERT_TRUE(o.CBox_DokVorlage->isChecked());
    for (int i = 5; i < 9; ++i) {
        EXPECT_FALSE(o.CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isEnabled()) << i;
        EXPECT_FALSE(o.CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isChecked()) << i;
    }
    // UseVorlage is written when the box loses focus, not on the click; the focus-out event is
    // sent directly to the box.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(o.CBox_DokVorlage, &leave);
    EXPECT_TRUE(state.System.Vorlage_benutzen);
    EXPECT_EQ(ini(QStringLiteral("UseVorlage")), QStringLiteral("1"));

    // Unchecked again: free, but the check marks are not brought back.
    o.CBox_DokVorlage->click();
    for (int i = 5; i < 9; ++i) {
        EXPECT_TRUE(o.CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isEnabled()) << i;
        EXPECT_FALSE(o.CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isChecked()) << i;
    }
}

TEST_F(OptionenTest, MissingOrShortTemplateSwitchesTheTemplateOff)
{
    struct Fall {
        const char* name;
        QString text;
        bool boxFrei;
    };
    const Fall faelle[] = {
        {"shorter than 4 characters", QStringLiteral("a.d"), false},
        {"file missing", QStringLiteral("/nicht/da/vorlage.dotx"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        state.System.Vorlage_Datei = f.text;
        // Use is switched on beforehand, so the checks show that opening switches it off.
        state.System.Vorlage_benutzen = true;
        ui::Optionen& o = oeffnen();
        // The missing file was found on showing: box unchecked, sections 5 to 8 untouched.
        EXPECT_FALSE(o.CBox_DokVorlage->isChecked());
        EXPECT_EQ(haken(o), (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
        // The click cannot check the box; sections 5 to 7 stay checked (8 is unchecked in the
        // standard choice) and all four stay enabled.
        o.CBox_DokVorlage->click();
        EXPECT_FALSE(o.CBox_DokVorlage->isChecked());
        for (int i = 5; i < 8; ++i)
            EXPECT_TRUE(o.CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isChecked()) << i;
        for (int i = 5; i < 9; ++i)
            EXPECT_TRUE(o.CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isEnabled()) << i;
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(o.CBox_DokVorlage, &leave);
        // Only the missing-file case leaves the box enabled; a name under 4 characters disables
        // the box itself.
        EXPECT_EQ(o.CBox_DokVorlage->isEnabled(), f.boxFrei);
        EXPECT_FALSE(o.TB_DokVorlage->isEnabled());
        EXPECT_FALSE(state.System.Vorlage_benutzen);
        EXPECT_EQ(ini(QStringLiteral("UseVorlage")), QStringLiteral("0"));
    }
}

TEST_F(OptionenTest, EnterClearsTheTemplateAndItsUse)
{
    const QString datei = vorlage(QStringLiteral("firma.dotx"));
    state.System.Vorlage_Datei = datei;
    state.System.Vorlage_benutzen = true;
    texts::INI_schreiben(state.System, QStringLiteral("DokVorlage"), datei, texts::ini::SysDaten);
    ui::Optionen& o = oeffnen();
    ASSERT_TRUE(o.CBox_DokVorlage->isChecked());
    EXPECT_FALSE(o.CBox_Anz_Optionen[6]->isEnabled());
    // Return clears the field, the template and its use, writes DokVorlage empty and UseVorlage 0,
    // and frees section 6, while the window stays open.
    QTest::keyClick(o.TB_DokVorlage, Qt::Key_Return);
    EXPECT_TRUE(o.TB_DokVorlage->text().isEmpty());
    EXPECT_TRUE(state.System.Vorlage_Datei.isEmpty());
    EXPECT_FALSE(state.System.Vorlage_benutzen);
    EXPECT_TRUE(iniHat(QStringLiteral("DokVorlage")));
    EXPECT_TRUE(ini(QStringLiteral("DokVorlage")).isEmpty());
    EXPECT_EQ(ini(QStringLiteral("UseVorlage")), QStringLiteral("0"));
    EXPECT_FALSE(o.CBox_DokVorlage->isChecked());
    EXPECT_FALSE(o.CBox_DokVorlage->isEnabled());
    EXPECT_TRUE(o.CBox_Anz_Optionen[6]->isEnabled());
    EXPECT_TRUE(o.isVisible()); // Enter does not close the window
}

TEST_F(OptionenTest, DealerListOfEachRegion)
{
    struct Fall {
        bool us;
        const char* eintrag1;
    };
    for (const Fall f : {Fall{false, "Nordkühl GmbH 24103 Kiel"}, Fall{true, "Prairie Cooling Springfield, IL 62701"}}) {
        SCOPED_TRACE(f.us ? "US" : "EU");
        state.KDaten_Tab.Region_US = f.us;
        state.Haendler_EU_Idx = 0;
        state.Haendler_US_Idx = 0;
        ui::Optionen& o = oeffnen();
        ASSERT_EQ(o.CBox_Dealer->count(), 2); // the empty last entry is not offered
        EXPECT_EQ(o.CBox_Dealer->itemText(0), QStringLiteral("--- -"));
        EXPECT_EQ(o.CBox_Dealer->itemText(1), QString::fromUtf8(f.eintrag1));
        EXPECT_FALSE(o.CBox_Dealer->isEditable());
        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
        // choice would emit it.
        o.CBox_Dealer->setCurrentIndex(1);
        emit o.CBox_Dealer->activated(1);
        EXPECT_EQ(f.us ? state.Haendler_US_Idx : state.Haendler_EU_Idx, 1);
        EXPECT_EQ(f.us ? state.Haendler_EU_Idx : state.Haendler_US_Idx, 0);
        // Only the chosen region's key holds 1; the other key reads 0.
        EXPECT_EQ(ini(QStringLiteral("DealerUSIdx")), f.us ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(ini(QStringLiteral("DealerEUIdx")), f.us ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST_F(OptionenTest, DealerEntryZeroSwitchesPrintingOff)
{
    state.Haendler_EU_Idx = 1;
    state.Haendler_drucken = true;
    ui::Optionen& o = oeffnen();
    // With the region as the state starts, the stored EU index 1 is preselected and printing is
    // checked.
    EXPECT_EQ(o.CBox_Dealer->currentIndex(), 1); // the stored choice is shown
    EXPECT_TRUE(o.ChkBox_Dealer->isChecked());
    o.CBox_Dealer->setCurrentIndex(0);
    // Choosing entry 0, the "---" placeholder, switches printing off and writes both DealerFlag
    // and DealerEUIdx.
    emit o.CBox_Dealer->activated(0);
    EXPECT_FALSE(o.ChkBox_Dealer->isChecked());
    EXPECT_FALSE(state.Haendler_drucken);
    EXPECT_EQ(ini(QStringLiteral("DealerFlag")), QStringLiteral("0"));
    EXPECT_EQ(ini(QStringLiteral("DealerEUIdx")), QStringLiteral("0"));

    // The check box turns printing on again on its own, whatever entry is chosen.
    o.ChkBox_Dealer->click();
    EXPECT_TRUE(state.Haendler_drucken);
    EXPECT_EQ(ini(QStringLiteral("DealerFlag")), QStringLiteral("1"));
}

TEST_F(OptionenTest, StoredDealerIndexOutsideTheListShowsNoDealer)
{
    // 2 is one past the two offered entries, 7 is far past them, and -1 is below them; each shows
    // entry 0.
    for (qint16 idx : {qint16(2), qint16(7), qint16(-1)}) {
        SCOPED_TRACE(idx);
        state.Haendler_EU_Idx = idx;
        ui::Optionen& o = oeffnen();
        EXPECT_EQ(o.CBox_Dealer->currentIndex(), 0);
        EXPECT_EQ(state.Haendler_EU_Idx, idx); // showing writes nothing
    }
}

// A screen reader names every field, list and "..." button of both tabs after the caption
// beside or above it, in the window's language.
TEST_F(OptionenTest, EveryControlHasANameForAScreenReader)
{
    for (const int sprache : {0, 1, 15}) {
        state.Texte.SprachNr = static_cast<qint16>(sprache);
        ui::Optionen& o = oeffnen();
        for (int tab = 0; tab < o.SST_Optionen->count(); ++tab) {
            o.SST_Optionen->setCurrentIndex(tab);
            // Each tab is made current before ohneNamen() lists the controls without a name there.
            EXPECT_EQ(ohneNamen(&o), QStringList()) << "language " << sprache << ", tab " << tab;
        }
        const auto name = [](QWidget* c) { return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name); };
        // The field and its "..." button are both named after the caption of the same label.
        EXPECT_EQ(name(o.TB_UserPfad), ui::spokenCaption(o.LA_UserPfad->text()));
        EXPECT_EQ(name(o.CB_VerzPfad_Sel), ui::spokenCaption(o.LA_UserPfad->text()));
        EXPECT_EQ(name(o.TB_Userinfo[0]), ui::spokenCaption(o.LA_Firma->text()));
        EXPECT_EQ(name(o.TB_Userinfo[8]), ui::spokenCaption(o.LA_Phone->text()));
        EXPECT_EQ(name(o.TB_DokVorlage), ui::spokenCaption(o.CBox_DokVorlage->text()));
        // The dealer list is named after the check box beside it, since it has no label of its
        // own.
        EXPECT_EQ(name(o.CBox_Dealer), ui::spokenCaption(o.ChkBox_Dealer->text()));
        EXPECT_FALSE(name(o.TB_Userinfo[0]).isEmpty());
        // Destroyed before the next language, so that two windows never exist at once.
        dlg.reset();
    }
}

// What a screen reader reads a field by: the caption that labels it (labelled-by), else its name.
QString gelesenAls(QWidget* feld)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(feld);
    const auto beschriftungen = i->relations(QAccessible::Label);
    // Only the first label relation counts; without one, the field's own accessible name is what
    // is read.
    return beschriftungen.isEmpty() ? i->text(QAccessible::Name) : beschriftungen.first().first->text(QAccessible::Name);
}

// In every language each address field is read by a name of its own: the two fields of the name
// row and of the postcode row too, also where a row's caption is the word for its second field
// (a screen reader reads the caption that labels a field before the field's own name).
TEST_F(OptionenTest, EveryAddressFieldHasANameOfItsOwnInEveryLanguage)
{
    // All 17 languages, 0 to 16.
    for (int sprache = 0; sprache < 17; ++sprache) {
        state.Texte.SprachNr = static_cast<qint16>(sprache);
        ui::Optionen& o = oeffnen();
        QStringList namen, gelesen;
        for (QLineEdit* feld : o.TB_Userinfo) {
            namen << feld->accessibleName();
            gelesen << gelesenAls(feld);
        }
        // Both the fields' own names and what a reader reads are checked; a count above 1 means
        // two fields read the same.
        for (const QStringList& liste : {namen, gelesen}) {
            for (const QString& n : liste) {
                EXPECT_FALSE(n.trimmed().isEmpty()) << "language " << sprache;
                EXPECT_EQ(liste.count(n), 1) << "language " << sprache << ": " << n.toStdString();
            }
        }
        dlg.reset();
    }
}

} // namespace

TEST_F(OptionenTest, EveryControlCarriesItsCaptionAndEveryAddressFieldALabel)
{
    for (const int sprache : {0, 1, 15}) {
        state.Texte.SprachNr = static_cast<qint16>(sprache);
        ui::Optionen& o = oeffnen();
        // Events are processed so the layout settles and the mapTo positions used below are final.
        QApplication::processEvents();
        const std::vector<QWidget*> beschriftet{o.LA_UserPfad, o.LA_Userinfo, o.LA_Firma, o.LA_Abt, o.LA_Name,
            o.LA_Strasse, o.LA_PLZ, o.LA_Land, o.LA_Phone, o.LA_Fax, o.LA_Email, o.LA_Web, o.LB_Anz_Optionen,
            o.CB_all_select, o.CB_AnzAuswahl_Standard, o.CBox_DokVorlage, o.CBox_SW_graphik, o.ChkBox_Dealer,
            o.KB_close, o.CB_VerzPfad_Sel, o.CB_VorlDatei_Sel};
        for (QWidget* c : beschriftet) {
            const auto* l = qobject_cast<QLabel*>(c);
            // The list holds only labels and buttons, so anything that is not a label is read as a
            // button.
            const QString text = l ? l->text() : qobject_cast<QAbstractButton*>(c)->text();
            EXPECT_FALSE(text.trimmed().isEmpty()) << sprache << " " << c->objectName().toStdString();
        }
        for (QCheckBox* b : o.CBox_Anz_Optionen)
            EXPECT_FALSE(b->text().trimmed().isEmpty()) << sprache;
        // Each address field has a label with a caption on its row, to its left.
        const QList<QLabel*> labels = o.findChildren<QLabel*>();
        for (std::size_t i = 0; i < o.TB_Userinfo.size(); ++i) {
            // The field's rectangle in dialog coordinates, comparable with the label rectangles
            // mapped the same way.
            const QRect feld(o.TB_Userinfo[i]->mapTo(&o, QPoint(0, 0)), o.TB_Userinfo[i]->size());
            const bool hatLabel = std::any_of(labels.begin(), labels.end(), [&](QLabel* l) {
                const QRect r(l->mapTo(&o, QPoint(0, 0)), l->size());
                // The label must end left of the field, with its vertical centre between the
                // field's top and bottom, that is, on the same row.
                return l->isVisible() && !l->text().trimmed().isEmpty() && r.right() < feld.left()
                    && r.center().y() >= feld.top() && r.center().y() <= feld.bottom();
            });
            EXPECT_TRUE(hatLabel) << sprache << " field " << i;
        }
        dlg.reset();
    }
}

// Which options there are and where to type can be seen on every desktop: the frame of every field
// and list and the box of every check box on the shown page stands out 3 : 1 from what surrounds
// it, in a light and in a high-contrast palette.
TEST_F(OptionenTest, FramesAndCheckBoxesStandOutFromTheDialog)
{
    // The palette is saved and set back at the end, so the tests that run later keep the default
    // palette.
    const QPalette vorher = QApplication::palette();
    for (const auto& [name, palette] : gezeichnet::hellUndKontrast) {
        QApplication::setPalette(palette);
        ui::Optionen& o = oeffnen();
        QApplication::processEvents();
        const gezeichnet::Bild bild(o);
        int gemessen = 0;
        for (QWidget* c : o.findChildren<QWidget*>()) {
            // Hidden and disabled widgets are skipped, and so is anything inside a combo box, such
            // as its editor.
            if (!c->isVisible() || !c->isEnabled() || qobject_cast<QComboBox*>(c->parentWidget()) != nullptr)
                continue;
            QRect kante; // the outer edge's middle, with the three pixels outside it
            if (auto* e = qobject_cast<QLineEdit*>(c); (e != nullptr && e->hasFrame()) || qobject_cast<QComboBox*>(c)) {
                // The strip from x = -3 to 0 (three pixels outside the left edge and one on it)
                // over the middle half of the height; for a height of 24, it runs from y 6 to y
                // 17.
                kante = QRect(-3, c->height() / 4, 4, c->height() / 2);
            } else if (qobject_cast<QCheckBox*>(c) != nullptr) {
                QStyleOptionButton opt;
                opt.initFrom(c);
                const QRect box = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, c);
                // A 4 by 3 patch at the indicator's left edge, centred on its vertical middle.
                kante = QRect(box.left() - 3, box.center().y() - 1, 4, 3);
            } else {
                continue;
            }
            ++gemessen;
            const QRect r(c->mapTo(&o, kante.topLeft()), kante.size());
            // messen() compares the ink of the patch with the background around it and gives their
            // contrast ratio.
            const textcontrast::Measure m = bild.messen(r);
            EXPECT_GE(m.ratio, 3.0) << name << ": " << c->objectName().toStdString() << ": " << m.ink.name().toStdString()
                                    << " around " << m.background.name().toStdString();
        }
        // At least three measurements, so a palette in which the widget checks matched almost
        // nothing still fails.
        EXPECT_GE(gemessen, 3) << name;
        dlg.reset();
    }
    QApplication::setPalette(vorher);
}
