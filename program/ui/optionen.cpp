/*
 * Builds and runs the program's options dialog: one tab holds the data folder and the user's
 * address, the other the report sections, the document template, black-and-white graphics and the
 * dealer. The constructor builds the controls, connects them and runs Form_Load, which fills
 * texts, paths and the dealer list; Form_Activate, run on each show the program causes, fills the
 * check boxes and address fields from the shared state and names fields for screen readers. Most
 * handlers write their setting to the state and the settings file at once. Closing saves the
 * section flags and address fields together.
 */
#include "program/ui/optionen.h"
#include "program/ui/widgets/clearoutline.h"

#include "program/texts/restexte.h"
#include "program/texts/settings.h"
#include "program/app/appstate.h"
#include "program/ui/info_zeichensatz.h"
#include "program/ui/optionen_berichtdaten.h"
#include "program/ui/optionen_dateiauswahl.h"
#include "program/ui/widgets/screenreadernames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// Keys of section UserInfo, in the order of the twelve address fields.
const std::array<QString, 12> UserInfoKeys = {
    QStringLiteral("Firma"), QStringLiteral("Abteilung"), QStringLiteral("Vorname"), QStringLiteral("Name"),
    QStringLiteral("Strasse"), QStringLiteral("PCode"), QStringLiteral("Ort"), QStringLiteral("Land"),
    QStringLiteral("Tel"), QStringLiteral("Fax"), QStringLiteral("Email"), QStringLiteral("Web"),
};

// Pointers into s in the order of UserInfoKeys and of TB_Userinfo, so one index joins a field of
// s, its settings key and its line edit; they stay valid only as long as s.
std::array<QString*, 12> userFelder(texts::System& s)
{
    return {&s.User_Firma, &s.User_Abteilung, &s.User_Vorname, &s.User_Name, &s.User_Strasse, &s.User_PCode,
            &s.User_Ort,   &s.User_Land,      &s.User_Tel,     &s.User_Fax,  &s.User_Email,   &s.User_Web};
}

// The second fields of the name row (the surname) and of the postcode row (the town) show no
// caption of their own; a screen reader reads them by these, in the program's language order.
const std::array<const char*, 17> Nachname = {"Nachname", "Surname", "Nom de famille", "姓", "Фамилия", "Nazwisko",
    "Sukunimi", "Apellidos", "Cognome", "Apelido", "Příjmení", "Soyadı", "성", "Achternaam", "Фамилия", "姓",
    "Efternamn"};
// Nachname, Ort and Vorname are indexed by the same clamped language number as text(): a number
// outside 0..16 reads entry 1.
const std::array<const char*, 17> Ort = {"Ort", "Town", "Ville", "城市", "Город", "Miejscowość", "Paikkakunta",
    "Localidad", "Località", "Localidade", "Obec", "Şehir", "도시", "Plaats", "Град", "市区町村", "Ort"};

// The first field of the name row, where the row's caption already names the surname (Polish):
// the given name, so that the two fields of the row are not read alike.
const std::array<const char*, 17> Vorname = {"Vorname", "First name", "Prénom", "名", "Имя", "Imię", "Etunimi",
    "Nombre", "Nome", "Nome", "Jméno", "Adı", "이름", "Voornaam", "Име", "名", "Förnamn"};

// The settings file holds switches as "1" or "0".
QString einsNull(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Sets the object name and hands back the same pointer, typed as it came, so a widget is created,
// named and stored in one expression.
template <typename W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

// The order matters: the controls must exist before outlineClearly and connectHandlers reach them,
// and Form_Load fills them last. Form_Activate is not run here but from showEvent.
Optionen::Optionen(app::AppState& state, OptionenBerichtDaten& bericht, OptionenDateiauswahl& dateien,
                   QWidget* parent)
    : QDialog(parent), m_state(state), m_bericht(bericht), m_dateien(dateien)
{
    setObjectName(QStringLiteral("Optionen"));
    setModal(true);
    createControls();
    // Fields, lists and check boxes that can be seen on a dark or high-contrast desktop too.
    outlineClearly(this);
    connectHandlers();
    m_state.Forms.add(this);
    Form_Load();
}

void Optionen::zeigen(app::AppState& state, OptionenBerichtDaten& bericht, OptionenDateiauswahl& dateien,
                      QWidget* parent)
{
    // On the heap: the program's end unloads registered windows with deleteLater.
    auto* fenster = new Optionen(state, bericht, dateien, parent);
    // The dialog deletes itself once closed, so fenster must not be used after exec returns.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->exec();
}

// ---------------------------------------------------------------- building

void Optionen::createControls()
{
    // Both tab captions stay empty here; Form_Load sets them from texts 403 and 404.
    SST_Optionen = named(new QTabWidget(this), QStringLiteral("SST_Optionen"));
    auto* allgemein = new QWidget;
    auto* datenblatt = new QWidget;
    SST_Optionen->addTab(allgemein, QString());
    SST_Optionen->addTab(datenblatt, QString());

    // Tab 0: the data folder and the user's address.
    LA_UserPfad = named(new QLabel, QStringLiteral("LA_UserPfad"));
    TB_UserPfad = named(new QLineEdit, QStringLiteral("TB_UserPfad"));
    TB_UserPfad->setReadOnly(true); // chosen with the folder chooser only
    CB_VerzPfad_Sel = named(new QPushButton(QStringLiteral("...")), QStringLiteral("CB_VerzPfad_Sel"));
    // Not an auto-default button, so Enter on the focused button does not open the folder chooser.
    CB_VerzPfad_Sel->setAutoDefault(false);
    LA_Userinfo = named(new QLabel, QStringLiteral("LA_Userinfo"));
    // The bold font is taken from the label's own font and reused for LB_Anz_Optionen.
    QFont fett = LA_Userinfo->font();
    fett.setBold(true);
    LA_Userinfo->setFont(fett);
    LA_Firma = named(new QLabel, QStringLiteral("LA_Firma"));
    LA_Abt = named(new QLabel, QStringLiteral("LA_Abt"));
    LA_Name = named(new QLabel, QStringLiteral("LA_Name"));
    LA_Strasse = named(new QLabel, QStringLiteral("LA_Strasse"));
    LA_PLZ = named(new QLabel, QStringLiteral("LA_PLZ"));
    LA_Land = named(new QLabel, QStringLiteral("LA_Land"));
    LA_Phone = named(new QLabel, QStringLiteral("LA_Phone"));
    LA_Fax = named(new QLabel, QStringLiteral("LA_Fax"));
    LA_Email = named(new QLabel, QStringLiteral("LA_Email"));
    // The only caption with a fixed text; Form_Load never sets it.
    LA_Web = named(new QLabel(QStringLiteral("Web")), QStringLiteral("LA_Web"));
    // Indices 0 to 11 are used below, in the order of UserInfoKeys: 3 is the surname, 6 the town.
    for (std::size_t i = 0; i < TB_Userinfo.size(); ++i)
        TB_Userinfo[i] = named(new QLineEdit, QStringLiteral("TB_Userinfo_%1").arg(i));

    auto* pfad = new QHBoxLayout;
    pfad->addWidget(TB_UserPfad, 1);
    pfad->addWidget(CB_VerzPfad_Sel);

    auto* adresse = new QGridLayout;
    // A row with one field spans columns 1 and 2; a row with two puts one in each column (rows 2
    // and 4: given name and surname, postcode and town).
    const auto zeile = [adresse](int r, QLabel* label, QLineEdit* a, QLineEdit* b = nullptr) {
        adresse->addWidget(label, r, 0);
        if (b == nullptr) {
            adresse->addWidget(a, r, 1, 1, 2);
            return;
        }
        adresse->addWidget(a, r, 1);
        adresse->addWidget(b, r, 2);
    };
    zeile(0, LA_Firma, TB_Userinfo[0]);
    zeile(1, LA_Abt, TB_Userinfo[1]);
    zeile(2, LA_Name, TB_Userinfo[2], TB_Userinfo[3]);
    zeile(3, LA_Strasse, TB_Userinfo[4]);
    zeile(4, LA_PLZ, TB_Userinfo[5], TB_Userinfo[6]);
    zeile(5, LA_Land, TB_Userinfo[7]);
    zeile(6, LA_Phone, TB_Userinfo[8]);
    zeile(7, LA_Fax, TB_Userinfo[9]);
    zeile(8, LA_Email, TB_Userinfo[10]);
    zeile(9, LA_Web, TB_Userinfo[11]);
    adresse->setColumnStretch(2, 1);
    // Column 2 takes the spare width, while column 1 keeps at least 110 pixels for the first field
    // of a two-field row.
    adresse->setColumnMinimumWidth(1, 110);

    auto* tab0 = new QVBoxLayout(allgemein);
    tab0->addWidget(LA_UserPfad);
    tab0->addLayout(pfad);
    tab0->addSpacing(8);
    tab0->addWidget(LA_Userinfo);
    tab0->addLayout(adresse);
    tab0->addStretch(1);

    // Tab 1: the report's sections, template, graphics and dealer.
    LB_Anz_Optionen = named(new QLabel, QStringLiteral("LB_Anz_Optionen"));
    LB_Anz_Optionen->setFont(fett);
    // One box per report section; the handlers index this array up to
    // OptionenBerichtDaten::AnzahlOptionen.
    for (std::size_t i = 0; i < CBox_Anz_Optionen.size(); ++i)
        CBox_Anz_Optionen[i] = named(new QCheckBox, QStringLiteral("CBox_Anz_Optionen_%1").arg(i));
    CB_all_select = named(new QPushButton, QStringLiteral("CB_all_select"));
    CB_AnzAuswahl_Standard = named(new QPushButton(QStringLiteral("Standard")), QStringLiteral("CB_AnzAuswahl_Standard"));
    CBox_DokVorlage = named(new QCheckBox, QStringLiteral("CBox_DokVorlage"));
    TB_DokVorlage = named(new QLineEdit, QStringLiteral("TB_DokVorlage"));
    TB_DokVorlage->setReadOnly(true); // chosen with the file chooser only; Enter clears it
    CB_VorlDatei_Sel = named(new QPushButton(QStringLiteral("...")), QStringLiteral("CB_VorlDatei_Sel"));
    CBox_SW_graphik = named(new QCheckBox, QStringLiteral("CBox_SW_graphik"));
    ChkBox_Dealer = named(new QCheckBox, QStringLiteral("ChkBox_Dealer"));
    CBox_Dealer = named(new QComboBox, QStringLiteral("CBox_Dealer"));
    // Not editable: only entries of the region's dealer table can be chosen.
    CBox_Dealer->setEditable(false);
    // None of these buttons becomes the default, so Enter in a field presses none of them.
    for (QPushButton* b : {CB_all_select, CB_AnzAuswahl_Standard, CB_VorlDatei_Sel})
        b->setAutoDefault(false);

    auto* optionen = new QVBoxLayout;
    for (QCheckBox* box : CBox_Anz_Optionen)
        optionen->addWidget(box);
    auto* auswahl = new QHBoxLayout;
    auswahl->addWidget(CB_all_select);
    auswahl->addWidget(CB_AnzAuswahl_Standard);
    auswahl->addStretch(1);

    auto* vorlage = new QHBoxLayout;
    vorlage->addWidget(TB_DokVorlage, 1);
    vorlage->addWidget(CB_VorlDatei_Sel);

    auto* haendler = new QHBoxLayout;
    haendler->addWidget(ChkBox_Dealer);
    haendler->addWidget(CBox_Dealer, 1);

    auto* tab1 = new QVBoxLayout(datenblatt);
    tab1->addWidget(LB_Anz_Optionen);
    tab1->addLayout(optionen);
    tab1->addLayout(auswahl);
    tab1->addSpacing(8);
    tab1->addWidget(CBox_DokVorlage);
    tab1->addLayout(vorlage);
    tab1->addWidget(CBox_SW_graphik);
    tab1->addLayout(haendler);
    tab1->addStretch(1);

    KB_close = named(new QPushButton, QStringLiteral("KB_close"));
    // Not auto-default either, so Enter does not close the dialog; only a click, or the key on the
    // focused button, runs KB_close_Click.
    KB_close->setAutoDefault(false);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(KB_close);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SST_Optionen, 1);
    haupt->addLayout(unten);
    setMinimumWidth(460);
}

void Optionen::connectHandlers()
{
    connect(KB_close, &QPushButton::clicked, this, &Optionen::KB_close_Click);
    connect(CB_all_select, &QPushButton::clicked, this, &Optionen::CB_all_select_Click);
    connect(CB_AnzAuswahl_Standard, &QPushButton::clicked, this, &Optionen::CB_AnzAuswahl_Standard_Click);
    // The two "..." buttons run the same choosers as a double-click on their fields.
    connect(CB_VerzPfad_Sel, &QPushButton::clicked, this, &Optionen::TB_UserPfad_DblClick);
    connect(CB_VorlDatei_Sel, &QPushButton::clicked, this, &Optionen::TB_DokVorlage_DblClick);
    connect(CBox_DokVorlage, &QCheckBox::clicked, this, &Optionen::CBox_DokVorlage_Click);
    connect(CBox_SW_graphik, &QCheckBox::clicked, this, &Optionen::CBox_SW_graphik_Click);
    connect(ChkBox_Dealer, &QCheckBox::clicked, this, &Optionen::ChkBox_Dealer_Click);
    // activated is emitted for a user's choice only, not for setCurrentIndex, so Form_Load's
    // preselection stores nothing.
    connect(CBox_Dealer, &QComboBox::activated, this, &Optionen::CBox_Dealer_Change);
    // The filter adds the double-click, Enter and focus-loss handling these widgets do not have.
    TB_UserPfad->installEventFilter(this);
    TB_DokVorlage->installEventFilter(this);
    CBox_DokVorlage->installEventFilter(this);
}

bool Optionen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A double-click on either read-only field opens its chooser and is consumed, so the field
    // does not also select a word.
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == TB_UserPfad) {
            TB_UserPfad_DblClick();
            return true;
        }
        if (watched == TB_DokVorlage) {
            TB_DokVorlage_DblClick();
            return true;
        }
    } else if (type == QEvent::KeyPress && watched == TB_DokVorlage) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The handler takes the key code 13 for Return and Enter alike.
            TB_DokVorlage_KeyPress(13);
            return true;
        }
    } else if (type == QEvent::FocusOut && watched == CBox_DokVorlage) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to a popup or to another window (the file chooser, another application) is
        // not leaving the box, so the template check runs only when focus moves within the dialog.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            CBox_DokVorlage_LostFocus();
    }
    // Every other event, the focus loss included, goes on to the widget.
    return QDialog::eventFilter(watched, event);
}

void Optionen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimizing; only the
    // program's own show refills the controls, so such a restore keeps what the user changed.
    if (!event->spontaneous())
        Form_Activate();
}

const QString& Optionen::text(const texts::SprachText& s) const
{
    // The language number is clamped: 0..16 is used as is, any other, for example 20, reads entry
    // 1. The reference points into s.
    const int n = m_state.Texte.SprachNr;
    return s[static_cast<std::size_t>(n >= 0 && n < 17 ? n : 1)];
}

// Chooses between the US and the EU dealer table and stored index.
bool Optionen::regionUS() const { return m_state.KDaten_Tab.Region_US; }

// ---------------------------------------------------------------- texts

void Optionen::Init_OptionenTexte()
{
    struct Literal {
        const char* de;
        const char* en;
        const char* fr;
    };
    // German, English and French base texts for OptionenTexte entries 0 to 9; each is then
    // overlaid from resource number 400 + i, the same numbers Form_Load passes to eigenerText.
    static const std::array<Literal, 10> literale = {{
        {" Programm Einstellungen", " Program Options", " Paramètres programme"},
        {"Verzeichnis-Pfad Benutzer-Daten", "User data path", "Liste des données de l'utilisateur"},
        {"Benutzerinformationen", "User informations", "Informations à l'utilisateur"},
        {"Allgemein", "General", "Généralités"},
        {"Datenblatt", "Document", "Données techniques"},
        {"Schließen", "Close", "Quitter"},
        {"Alle auswählen", "Select all", "Sélectionner tout"},
        {"Ergebnisse im Ausdruck anzeigen", "Show results in output document", " Indiquer les résultats sur le document"},
        {"Word-Vorlage-Datei verwenden", "use Word template", "Utiliser données modèle Word"},
        {"SW-Graphik", "BW-graphics", "Graphique SW"},
    }};
    for (std::size_t i = 0; i < literale.size(); ++i) {
        texts::SprachText& t = OptionenTexte[i];
        texts::setzeLiterale(t, literale[i].de, literale[i].en, literale[i].fr);
        try {
            texts::Lade_ResTexte(t, static_cast<qint16>(400 + i));
        } catch (const std::exception&) {
            // A missing translation leaves that language empty; the window still opens.
        }
    }
}

// Only stores the number; nothing here applies it to a font.
void Optionen::Setze_FontCharset(int& ChrSetNr) { m_fontCharset = ChrSetNr; }

// ---------------------------------------------------------------- load and activation

void Optionen::Form_Load()
{
    const texts::Texte& t = m_state.Texte;
    // The character set follows the program's language.
    int zeichensatz = Zeichensatz_der_Sprache(t.SprachNr);
    Setze_FontCharset(zeichensatz);
    Init_OptionenTexte();
    TB_UserPfad->setText(m_state.System.Projekt_Pfad);
    TB_DokVorlage->setText(m_state.System.Vorlage_Datei);

    setWindowTitle(eigenerText(400));
    SST_Optionen->setTabText(0, eigenerText(403));
    SST_Optionen->setTabText(1, eigenerText(404));
    LA_UserPfad->setText(eigenerText(401));
    LA_Userinfo->setText(eigenerText(402));
    LA_Firma->setText(text(t.Text_190));
    LA_Abt->setText(text(t.Text_191));
    LA_Name->setText(text(t.Text_193));
    LA_Strasse->setText(text(t.Text_194));
    LA_PLZ->setText(text(t.Text_195));
    LA_Land->setText(text(t.Text_197));
    LA_Phone->setText(text(t.Text_198));
    LA_Fax->setText(text(t.Text_199));
    LA_Email->setText(text(t.Text_200));
    LB_Anz_Optionen->setText(eigenerText(407));
    CB_all_select->setText(eigenerText(406));
    CBox_DokVorlage->setText(eigenerText(408));
    CBox_SW_graphik->setText(eigenerText(409));
    ChkBox_Dealer->setText(text(t.Text_513));
    KB_close->setText(eigenerText(405));

    // The dealer table of the region, without its last (empty) entry; the stored choice shown.
    const auto tabelle = m_bericht.haendlerTabelle(regionUS());
    // The loop bound i + 1 < size leaves out the last entry and never underflows: a table of 5
    // entries gives 4 items, an empty table none.
    for (std::size_t i = 0; i + 1 < tabelle.size(); ++i)
        CBox_Dealer->addItem(tabelle[i].nameZeile + QLatin1Char(' ') + tabelle[i].ortZeile);
    const int gespeichert = regionUS() ? m_state.Haendler_US_Idx : m_state.Haendler_EU_Idx;
    const QSignalBlocker block(CBox_Dealer);
    // A stored index outside the list, for example -1 or one past its end, shows entry 0; the
    // blocker keeps the change from reaching any handler.
    CBox_Dealer->setCurrentIndex(gespeichert >= 0 && gespeichert < CBox_Dealer->count() ? gespeichert : 0);
}

void Optionen::Form_Activate()
{
    texts::System& sys = m_state.System;
    m_bericht.Init_Word_Optionen_Texte();
    const int sprache = m_state.Texte.SprachNr;
    for (int i = 0; i < OptionenBerichtDaten::AnzahlOptionen; ++i) {
        // The same clamp as text(): an unknown language reads the texts of language 1.
        QString caption = m_bericht.optionText(i, sprache >= 0 && sprache < 17 ? sprache : 1);
        const QString zusatz = m_bericht.optionZusatz(i);
        if (!zusatz.isEmpty())
            caption += QStringLiteral("  ( ") + zusatz + QStringLiteral(" )");
        QCheckBox* box = CBox_Anz_Optionen[static_cast<std::size_t>(i)];
        box->setText(caption);
        // Only a flag of exactly 1 checks the box; any other value leaves it unchecked.
        box->setChecked(m_bericht.optionFlag(i) == 1);
    }
    const auto felder = userFelder(sys);
    for (std::size_t i = 0; i < felder.size(); ++i)
        TB_Userinfo[i]->setText(*felder[i]);
    TB_DokVorlage->setText(sys.Vorlage_Datei);
    {
        // setChecked emits no clicked, so these settings are shown without being written back; the
        // blockers also silence the boxes' other change signals.
        const QSignalBlocker a(CBox_SW_graphik), b(ChkBox_Dealer), c(CBox_DokVorlage);
        CBox_SW_graphik->setChecked(sys.SW_Graphik_Flag);
        ChkBox_Dealer->setChecked(m_state.Haendler_drucken);
        CBox_DokVorlage->setChecked(sys.Vorlage_benutzen);
    }
    // Setting the template box runs its handler, as a click would.
    CBox_DokVorlage_Click();
    const auto eigene = static_cast<std::size_t>(sprache >= 0 && sprache < 17 ? sprache : 1);
    // The two fields without a caption of their own are named first, before the whole dialog is
    // named for screen readers.
    setAccessibleNameIfChanged(TB_Userinfo[3], QString::fromUtf8(Nachname[eigene]));
    setAccessibleNameIfChanged(TB_Userinfo[6], QString::fromUtf8(Ort[eigene]));
    nameControlsForScreenReaders(this);
    // Equal names mean both name fields read as the surname; the first then becomes the given
    // name.
    if (TB_Userinfo[2]->accessibleName() == TB_Userinfo[3]->accessibleName()) {
        setAccessibleNameIfChanged(TB_Userinfo[2], QString::fromUtf8(Vorname[eigene]));
        // A screen reader reads a field by the caption that labels it before its own name: the
        // caption that names the surname labels the surname's field.
        LA_Name->setBuddy(TB_Userinfo[3]);
    } else if (LA_Name->buddy() != TB_Userinfo[2]) {
        LA_Name->setBuddy(TB_Userinfo[2]); // back to the row's first field in another language
    }
}

// ---------------------------------------------------------------- report sections

void Optionen::CB_all_select_Click()
{
    // Writes each flag to m_bericht at once, not only at close.
    for (int i = 0; i < OptionenBerichtDaten::AnzahlOptionen; ++i) {
        CBox_Anz_Optionen[static_cast<std::size_t>(i)]->setChecked(true);
        m_bericht.setOptionFlag(i, 1);
    }
}

void Optionen::CB_AnzAuswahl_Standard_Click()
{
    for (int i = 0; i < OptionenBerichtDaten::AnzahlOptionen; ++i) {
        QCheckBox* box = CBox_Anz_Optionen[static_cast<std::size_t>(i)];
        // The first eight sections are checked and all later ones unchecked; the template handler
        // then locks the template's sections again when a template is in use.
        box->setChecked(i < 8);
        m_bericht.setOptionFlag(i, box->isChecked() ? 1 : 0);
    }
    CBox_DokVorlage_Click();
}

void Optionen::setVorlagenOptionenFrei(bool frei)
{
    // Only the sections from ErsteVorlagenOption on; locking also unchecks them, freeing leaves
    // their check marks as they are.
    for (int i = OptionenBerichtDaten::ErsteVorlagenOption; i < OptionenBerichtDaten::AnzahlOptionen; ++i) {
        QCheckBox* box = CBox_Anz_Optionen[static_cast<std::size_t>(i)];
        if (!frei)
            box->setChecked(false);
        box->setEnabled(frei);
    }
}

// ---------------------------------------------------------------- template

// A template brings its own header, footer, address and frame, so those sections are locked
// while it is used. The file is tested first: a missing file unchecks the box and leaves the
// sections as they were.
void Optionen::CBox_DokVorlage_Click()
{
    if (CBox_DokVorlage->isChecked()) {
        // An empty or vanished path is no file either, so the box is unchecked.
        if (!QFileInfo(TB_DokVorlage->text()).isFile()) {
            const QSignalBlocker block(CBox_DokVorlage);
            CBox_DokVorlage->setChecked(false);
            setVorlagenOptionenFrei(true);
            return;
        }
        setVorlagenOptionenFrei(false);
    } else {
        setVorlagenOptionenFrei(true);
    }
}

void Optionen::CBox_DokVorlage_LostFocus()
{
    texts::System& sys = m_state.System;
    const bool wasChecked = CBox_DokVorlage->isChecked();
    {
        const QSignalBlocker block(CBox_DokVorlage);
        // A name of fewer than four characters, for example the empty one Enter leaves, disables
        // and unchecks the box.
        if (TB_DokVorlage->text().size() < 4) {
            CBox_DokVorlage->setEnabled(false);
            CBox_DokVorlage->setChecked(false);
        } else {
            CBox_DokVorlage->setEnabled(true);
        }
        // A name that is not an existing file also disables the template field; the "..." button
        // still reaches the chooser, which enables it again.
        if (!QFileInfo(TB_DokVorlage->text()).isFile()) {
            CBox_DokVorlage->setChecked(false);
            TB_DokVorlage->setEnabled(false);
        }
    }
    // Only a change from checked to unchecked runs the handler, which frees the locked sections.
    if (wasChecked && !CBox_DokVorlage->isChecked())
        CBox_DokVorlage_Click();
    sys.Vorlage_benutzen = CBox_DokVorlage->isChecked();
    // The switch is written even when it did not change.
    texts::INI_schreiben(sys, QStringLiteral("UseVorlage"), einsNull(sys.Vorlage_benutzen), texts::ini::SysDaten);
}

void Optionen::TB_DokVorlage_DblClick()
{
    texts::System& sys = m_state.System;
    const QString datei = m_dateien.dateiOeffnen(this, text(m_state.Texte.Text_121), sys.Projekt_Pfad,
                                                 QStringLiteral("*.dotx *.docx"));
    if (datei.isEmpty())
        return; // cancelled
    sys.Vorlage_Datei = datei;
    TB_DokVorlage->setText(datei);
    // The file is stored in the state and written under DokVorlage before the check below runs.
    texts::INI_schreiben(sys, QStringLiteral("DokVorlage"), datei, texts::ini::SysDaten);
    // Focus moves to the close button before the check, so focus does not stay on a field the
    // check may disable.
    KB_close->setFocus();
    TB_DokVorlage->setEnabled(true);
    // Runs the same check as a focus loss: it may uncheck the box for the new file and writes
    // UseVorlage.
    CBox_DokVorlage_LostFocus();
}

// Enter clears the template: the file name, its settings key and the switch to use it.
void Optionen::TB_DokVorlage_KeyPress(int KeyAscii)
{
    if (KeyAscii != 13)
        return;
    texts::System& sys = m_state.System;
    TB_DokVorlage->clear();
    sys.Vorlage_Datei.clear();
    sys.Vorlage_benutzen = false;
    {
        // Both keys are written under one INI_Stapel.
        const texts::INI_Stapel einSchreiben(sys);
        texts::INI_schreiben(sys, QStringLiteral("DokVorlage"), QString(), texts::ini::SysDaten);
        texts::INI_schreiben(sys, QStringLiteral("UseVorlage"), einsNull(false), texts::ini::SysDaten);
    }
    // Read before unchecking: only a box that was checked needs its handler to free the sections.
    const bool wasChecked = CBox_DokVorlage->isChecked();
    {
        const QSignalBlocker block(CBox_DokVorlage);
        CBox_DokVorlage->setChecked(false);
        CBox_DokVorlage->setEnabled(false);
    }
    if (wasChecked)
        CBox_DokVorlage_Click();
}

// ---------------------------------------------------------------- data folder

void Optionen::TB_UserPfad_DblClick()
{
    texts::System& sys = m_state.System;
    QString pfad;
    try {
        // A chooser that throws is treated like a cancel.
        pfad = m_dateien.GetPath(this);
    } catch (const std::exception&) {
        return; // a chooser that fails chooses nothing
    }
    if (pfad.isEmpty())
        return; // cancelled
    // Example: "C:/Daten" is stored as "C:/Daten/"; a path already ending in '/' is kept.
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    sys.Projekt_Pfad = pfad;
    TB_UserPfad->setText(pfad);
    // The folder is stored and written under UserPath at once; TB_UserPfad only shows it.
    texts::INI_schreiben(sys, QStringLiteral("UserPath"), pfad, texts::ini::SysDaten);
    KB_close->setFocus();
}

// ---------------------------------------------------------------- graphics and dealer

void Optionen::CBox_SW_graphik_Click()
{
    texts::System& sys = m_state.System;
    // Written at once; closing sets the same flag again from the box.
    sys.SW_Graphik_Flag = CBox_SW_graphik->isChecked();
    texts::INI_schreiben(sys, QStringLiteral("SW_Graphik"), einsNull(sys.SW_Graphik_Flag), texts::ini::SysDaten);
}

void Optionen::ChkBox_Dealer_Click()
{
    // Written at once under DealerFlag; Form_Activate shows it again next time.
    m_state.Haendler_drucken = ChkBox_Dealer->isChecked();
    texts::INI_schreiben(m_state.System, QStringLiteral("DealerFlag"), einsNull(m_state.Haendler_drucken),
                         texts::ini::SysDaten);
}

void Optionen::CBox_Dealer_Click()
{
    const int index = CBox_Dealer->currentIndex();
    if (index < 0)
        return; // nothing chosen: a stored index is never replaced by "none"
    if (regionUS())
        m_state.Haendler_US_Idx = static_cast<qint16>(index);
    else
        m_state.Haendler_EU_Idx = static_cast<qint16>(index);
    // Both indices are written under one INI_Stapel each time, the unchanged one included.
    const texts::INI_Stapel einSchreiben(m_state.System);
    texts::INI_schreiben(m_state.System, QStringLiteral("DealerUSIdx"), QString::number(m_state.Haendler_US_Idx),
                         texts::ini::SysDaten);
    texts::INI_schreiben(m_state.System, QStringLiteral("DealerEUIdx"), QString::number(m_state.Haendler_EU_Idx),
                         texts::ini::SysDaten);
}

// A choice in the list: the index is stored, and the entry for no dealer switches printing off.
void Optionen::CBox_Dealer_Change()
{
    CBox_Dealer_Click();
    // Entry 0 switches printing off only when it is on; the blocker and the explicit call leave
    // exactly one write of DealerFlag.
    if (CBox_Dealer->currentIndex() == 0 && ChkBox_Dealer->isChecked()) {
        {
            const QSignalBlocker block(ChkBox_Dealer);
            ChkBox_Dealer->setChecked(false);
        }
        ChkBox_Dealer_Click();
    }
}

// ---------------------------------------------------------------- closing

void Optionen::KB_close_Click()
{
    texts::System& sys = m_state.System;
    const texts::INI_Stapel einSchreiben(sys); // closing writes the settings file once
    // A close by keyboard need not move the focus off the template box: check it here too.
    CBox_DokVorlage_LostFocus();
    // Sections that are locked and unchecked are saved as 0.
    for (int i = 0; i < OptionenBerichtDaten::AnzahlOptionen; ++i)
        m_bericht.setOptionFlag(i, CBox_Anz_Optionen[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0);
    // Only the state is set here; the template and graphics keys were written by their own
    // handlers.
    sys.Vorlage_benutzen = CBox_DokVorlage->isChecked();
    sys.SW_Graphik_Flag = CBox_SW_graphik->isChecked();
    const auto felder = userFelder(sys);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        *felder[i] = TB_Userinfo[i]->text();
        // Address fields are saved only here, under section UserInfo; closing the window any other
        // way keeps the old values.
        texts::INI_schreiben(sys, UserInfoKeys[i], *felder[i], texts::ini::UserInfo);
    }
    // Ends exec; a dialog opened by zeigen is then deleted, as it carries WA_DeleteOnClose.
    accept();
}

} // namespace ui
