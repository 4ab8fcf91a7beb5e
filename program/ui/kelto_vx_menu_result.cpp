// Validation of the operating point, the search driver, the no-cooler state, the result
// computation and the hydraulic speed.
#include "program/ui/kelto_vx_menu.h"
#include "program/ui/widgets/readablecolours.h"

#include "common/error.h"
#include "common/format.h"
#include "common/messages.h"
#include "program/rating/curves.h"
#include "program/rating/enginemessages.h"
#include "program/rating/selection.h"
#include "program/rating/sizesearch.h"
#include "program/rating/stoffwerte.h"
#include "program/rating/units.h"
#include "program/windowrules/durchflussgrenze.h"
#include "program/windowrules/eingabecheck.h"
#include "program/windowrules/ergebnisaufruf.h"
#include "program/windowrules/groessensuche.h"
#include "program/ui/programmzustand.h"
#include "program/windowrules/seriescode.h"
#include "program/ui/widgets/updown.h"
#include "tooltip/clsquickinfo.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const QString& inSprache(const texts::SprachText& t, int n)
{
    return t[static_cast<std::size_t>(qBound(0, n, texts::SprachSlots - 1))];
}

} // namespace

void Kelto_VX_Menu::EingabeDat_Check()
{
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    const QLocale& loc = m_zustand.locale;
    EingabeDaten d{{TB_T_Umgebung->text(), userEdited(TB_T_Umgebung), k.T_Umgebung},
        {TB_T_in->text(), userEdited(TB_T_in), k.T_in}, {TB_Durchfluss->text(), userEdited(TB_Durchfluss), k.Durchfluss}};
    EingabeUmrechnung u{[&](const QString& t) { return rating::Temp_EH_einlesen(k, t, loc); },
        [&](const QString& t, double tIn) {
            rating::KuehlerDaten mitTin = k;
            mitTin.T_in = tIn;
            return rating::Durchfluss_EH_einlesen(mitTin, t, loc);
        }};
    EingabePruefung r;
    try {
        r = pruefeEingabe(d, loc, u);
    } catch (const std::exception&) {
        r = EingabePruefung{}; // a value the unit cannot take counts as invalid input
        r.T_Umgebung = k.T_Umgebung;
        r.T_in = k.T_in;
        r.Durchfluss = k.Durchfluss;
    }
    k.Eingabe_OK = r.Eingabe_OK;
    const bool andereDichte = r.T_in != k.T_in;
    // The values of the fields that were read, complete point or not: one operating point, the
    // one the fields show.
    // A typed "-0" is 0: a negative zero marks a field left empty in a project file.
    k.T_Umgebung = r.T_Umgebung + 0.0;
    k.T_in = r.T_in + 0.0;
    k.Durchfluss = r.Durchfluss + 0.0;
    if (r.T_Umgebung_gelesen)
        m_edited[TB_T_Umgebung] = false;
    if (r.T_in_gelesen)
        m_edited[TB_T_in] = false;
    if (r.Durchfluss_gelesen)
        m_edited[TB_Durchfluss] = false;
    for (QWidget* w : std::initializer_list<QWidget*>{FR_Leistung, TB_KLeistung, CB_Leistung_d_TempA, CB_Leistung_T_out})
        w->setEnabled(r.Eingabe_OK);
    if (r.temperaturMeldung)
        m_boxes.show(LA_T_Umgebung->text() + QStringLiteral(" > ") + LA_T_in->text(), common::mb::Information);
    k.T_mittel = (k.T_in + k.T_Umgebung) / 2;
    k.Dichte_Medium = rating::Stoffwert_Dichte(k.T_mittel, k.medium());
    if (andereDichte)
        Durchfluss_nachfuehren();
    if (m_zustand.Menu.Auto_Suche)
        CB_Kuehler_suchen_Click();
    else if (!k.Eingabe_OK)
        Set_no_CoolerInfo();
}

long Kelto_VX_Menu::currentSeries() const
{
    AntriebsWahl w;
    if (OBox_DCD->isChecked()) {
        w.antrieb = Antrieb::DC;
        w.ersteVariante = OBox_12V->isChecked();
        w.zweiteVariante = OBox_24V->isChecked();
    } else if (OBox_AC->isChecked()) {
        w.antrieb = Antrieb::AC;
        w.ersteVariante = OBox_AC_Optim->isChecked();
        w.zweiteVariante = OBox_AC_Rough->isChecked();
        w.lowNoise = CBox_AC_LowNoise->isChecked();
    } else if (OBox_HC->isChecked()) {
        w.antrieb = Antrieb::Hydraulik;
        w.ersteVariante = OBox_HC_Optim->isChecked();
        w.zweiteVariante = OBox_HC_Rough->isChecked();
    }
    return serienCode(w).Kuehler_Baureihe;
}

int Kelto_VX_Menu::currentBanner() const
{
    AntriebsWahl w;
    if (OBox_DCD->isChecked())
        w = {Antrieb::DC, OBox_12V->isChecked(), OBox_24V->isChecked(), false};
    else if (OBox_AC->isChecked())
        w = {Antrieb::AC, OBox_AC_Optim->isChecked(), OBox_AC_Rough->isChecked(), CBox_AC_LowNoise->isChecked()};
    else if (OBox_HC->isChecked())
        w = {Antrieb::Hydraulik, OBox_HC_Optim->isChecked(), OBox_HC_Rough->isChecked(), false};
    return serienCode(w).banner;
}

void Kelto_VX_Menu::showBanner(int number)
{
    // Banners are resources named by id (BildID_Offset + 101..105).
    const int id = m_zustand.System().BildID_Offset + number;
    const QPixmap pic(QStringLiteral(":/banner/%1.png").arg(id));
    if (pic.isNull())
        PicBox_VX_Typ->clear();
    else
        PicBox_VX_Typ->setPixmap(pic.scaledToHeight(PicBox_VX_Typ->maximumHeight(), Qt::SmoothTransformation));
    m_bannerShown = number;
}

void Kelto_VX_Menu::CB_Kuehler_suchen_Click()
{
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    // The search's own controls are off while it runs, except the one with the focus: a disabled
    // focus control hands the focus on, and a search started from the button, the size spinner
    // or a language switch would leave the keyboard and a screen reader elsewhere. Their state
    // after the search is set below on every way out.
    const auto pause = [](QWidget* w) { w->setEnabled(w->hasFocus()); };
    pause(CB_Kuehler_suchen);
    pause(TB_Kuehlertyp);
    pause(UpDn_Kuehlertyp);
    k.Kuehler_Baureihe = 0;
    PicBox_VX_Typ->setVisible(true);

    const bool driveChosen = OBox_DCD->isChecked() || OBox_AC->isChecked() || OBox_HC->isChecked();
    const int banner = currentBanner();
    k.Kuehler_Baureihe = currentSeries();
    if (k.Kuehler_Baureihe == catalogue::Hydro_Optim || k.Kuehler_Baureihe == catalogue::Hydro_Rough)
        hydroStufenDerBaureihe(); // the result narrows them to its size's speeds

    if (banner != 0)
        showBanner(banner);
    if (!driveChosen)
        PicBox_VX_Typ->setVisible(false);

    int ergebnis = 0;
    try {
        catalogue::KDaten_Tab& kd = m_zustand.KDaten_Tab;
        // Only a search whose result is shown may move the hydraulic speed to the one it shows.
        const bool ergebnisFolgt = FR_Leistung->isEnabledTo(this) && k.Eingabe_OK && k.KLeistung > 0;
        if (k.Kuehler_Baureihe != 0)
            ergebnis = ergebnisFolgt ? sucheGroesse(k, kd, m_zustand.KDaten_HC_Tab, m_boxes)
                                     : sucheBeiStufe(k, kd, m_zustand.KDaten_HC_Tab, m_boxes);

        if (!FR_Leistung->isEnabledTo(this)) {
            for (QLineEdit* f : {TB_T_out, TB_Abgef_Leistg, TB_LeistgReserve, TB_DruckVerlust})
                f->clear();
            Set_no_CoolerInfo();
            CB_Kuehler_suchen->setEnabled(false);
            TB_Kuehlertyp->setEnabled(false);
            return;
        }
        if (ergebnis >= 0 && k.Kuehler_Baureihe != 0) {
            k.Typ_Index = ergebnis;
            rating::KuehlerErgebnis_berechnen(k, kd, m_boxes);
            KuehlerDaten_Ergebnis();
        } else {
            Set_no_CoolerInfo();
        }
    } catch (const common::Error& e) {
        m_boxes.show(e.description(), common::mb::Critical);
        Set_no_CoolerInfo();
    } catch (const std::exception&) {
        Set_no_CoolerInfo(); // never a half-shown result
    }
    CB_Kuehler_suchen->setEnabled(m_zustand.KuehlerDaten.KLeistung > 0);
    TB_Kuehlertyp->setEnabled(true);
    UpDn_Kuehlertyp->setEnabled(TB_Kuehlertyp->text() != QLatin1String("---"));
}

void Kelto_VX_Menu::Set_no_CoolerInfo()
{
    const bool hadCooler = TB_Kuehlertyp->text() != QLatin1String("---");
    TB_Info->hide();
    TB_Kuehlertyp->setText(QStringLiteral("---"));
    TB_T_out->clear();
    TB_Abgef_Leistg->clear();
    TB_LeistgReserve->clear();
    setReserveColour(false);
    TB_DruckVerlust->clear();
    tb_Noise->clear();
    UpDn_Kuehlertyp->setEnabled(false);
    TypSchluessel_anzeigen();
    // An open result tab shows the empty state, not the last cooler.
    if (hadCooler)
        redrawOpenView();
}

void Kelto_VX_Menu::setReserveColour(bool red)
{
    QPalette pal = TB_LeistgReserve->palette();
    const QColor base = red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Base);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, readableOn(base, QApplication::palette().color(QPalette::Text)));
    TB_LeistgReserve->setPalette(pal);
    m_reserveRed = red;
}

void Kelto_VX_Menu::KuehlerDaten_Ergebnis()
{
    try {
        ergebnisBerechnen();
    } catch (const common::Error& e) {
        m_boxes.show(e.description(), common::mb::Critical);
        Set_no_CoolerInfo();
    } catch (const std::exception&) {
        Set_no_CoolerInfo(); // never a half-shown result
    }
}

void Kelto_VX_Menu::ergebnisBerechnen()
{
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    const texts::Texte& t = m_zustand.Texte;
    const QLocale& loc = m_zustand.locale;
    k.Stoffwert_Fehler = false;

    // The table first: it fixes Typ_MaxIndex, so a size beyond it or a missing series is no result.
    const catalogue::KTabelle& tabelle = rating::Get_KuehlerTabelle(k, m_zustand.KDaten_Tab);
    if (k.KLeistung <= 0 || !k.Eingabe_OK || k.Typ_Index < 0 || k.Kuehler_Baureihe == 0 || tabelle.empty()
        || k.Typ_Index > k.Typ_MaxIndex || k.Typ_Index >= static_cast<int>(tabelle.size())) {
        TB_Info->hide();
        Set_no_CoolerInfo();
        return;
    }
    const auto idx = static_cast<std::size_t>(k.Typ_Index);
    const bool hydraulik = k.Kuehler_Baureihe == catalogue::Hydro_Optim || k.Kuehler_Baureihe == catalogue::Hydro_Rough;
    if (hydraulik) {
        rating::KErgebnisSatz& e = k.KErgebnis[idx];
        UpDown_HydroRPM->setMin(e.Drehzahl_Min);
        UpDown_HydroRPM->setMax(e.Drehzahl_Max);
        int& stufe = m_zustand.KDaten_HC_Tab.Hydro_Drehzahl;
        stufe = stufeDerGroesse(e, stufe);
        if (!m_zustand.Menu.HydroRPM_in_Arbeit && UpDown_HydroRPM->setValue(stufe))
            UpDown_HydroRPM_Change(); // computes and shows this size at the new speed
    }
    // The current speed step is in the tables before anything is read from them, and the result
    // list is that table's: type code, pressure drop, flow limits and noise of every size follow the
    // speed shown, whatever the last search was run at.
    catalogue::Hydro_Stufe_anwenden(m_zustand.KDaten_Tab, m_zustand.KDaten_HC_Tab);
    if (hydraulik)
        ergebnisListeAusTabelle();
    const catalogue::KTabSatz& satz = catalogue::oelSatz(tabelle, k.Typ_Index);
    if (!satz.isAvailable() || k.KErgebnis[idx].TypCode.isEmpty()) {
        TB_Info->hide();
        Set_no_CoolerInfo();
        return;
    }

    const rating::Meldungen meldungen = rating::meldungenAus(t, m_boxes);
    rating::KErgebnisSatz& e = k.KErgebnis[idx];
    const QString einheit = LA_Q_EH[0]->text();
    const auto grenzeAnzeigen = [&](DurchflussWarnung grenze) {
        const double wert = grenze == DurchflussWarnung::ZuHoch ? e.Durchfluss_Max : e.Durchfluss_Min;
        return anzeige([&] { return rating::Durchfluss_EH_anzeigen(k, wert, loc); });
    };
    const ErgebnisWerte w = berechneErgebnis(ergebnisEingang(k), ergebnisFunktionen(k, m_zustand.KDaten_Tab, meldungen));

    m_zustand.Menu.Iter_Zaehler = w.Iter_Zaehler;
    if (w.keineLeistung) {
        // Nothing to show, and the user learns why (with the fields already empty): the size's
        // curve gives no heat at this flow.
        TB_Info->hide();
        Set_no_CoolerInfo();
        m_boxes.show(keineLeistungText(t, wasHilft(w.ausserBereich, grenzeAnzeigen(w.ausserBereich))),
                     common::mb::Information);
        return;
    }
    if (w.leistungNichtAbfuehrbar)
        m_boxes.show(inSprache(t.Text_132, t.SprachNr), common::mb::Information);
    // Outside the range the curves and the medium's properties hold (a property error, or a
    // capacity that is not a positive number) there is no result to show, only the no-cooler state.
    if (k.Stoffwert_Fehler || !std::isfinite(w.Abgef_Leistg) || w.Abgef_Leistg <= 0) {
        TB_Info->hide();
        Set_no_CoolerInfo();
        return;
    }
    k.T_out = w.T_out;
    k.Abgef_Leistg = w.Abgef_Leistg;
    k.T_mittel = w.T_mittel;
    k.T_mittel_Ergebnis = w.T_mittel;

    // Flow check and the advice tooltip of the information field.
    TB_Info->hide();
    QString rat;
    const QString crlf = QStringLiteral("\r\n");
    if (w.warnung != DurchflussWarnung::Keine) {
        TB_Info->setText(durchflussGrenzeText(t, w.warnung, grenzeAnzeigen(w.warnung), einheit));
        TB_Info->show();
    }
    if (w.warnung == DurchflussWarnung::ZuNiedrig)
        rat = inSprache(t.Text_180, t.SprachNr) + crlf + inSprache(t.Text_181, t.SprachNr) + crlf + inSprache(t.Text_184, t.SprachNr);
    else if (w.warnung == DurchflussWarnung::ZuHoch)
        rat = inSprache(t.Text_180, t.SprachNr) + crlf + inSprache(t.Text_182, t.SprachNr) + crlf + inSprache(t.Text_183, t.SprachNr);
    if (m_QuickInfo == nullptr) {
        m_QuickInfo = new quickinfo::clsQuickInfo(this);
        m_QuickInfo->Init(this);
        m_QuickInfo->ControlAdd(TB_Info, QString());
    }
    m_QuickInfo->setToolTipText(TB_Info, rat);

    k.Visk_Faktor = w.Visk_Faktor;
    k.DruckVerlust = w.DruckVerlust;
    k.Leistg_Reserve = w.Leistg_Reserve;

    TB_DruckVerlust->setText(anzeige([&] { return rating::Druck_EH_anzeigen(k, k.DruckVerlust, loc); }));
    TB_Abgef_Leistg->setText(anzeige([&] { return rating::Leistung_EH_anzeigen(k, k.Abgef_Leistg, loc); }));
    TB_T_out->setText(anzeige([&] { return rating::Temp_EH_anzeigen(k, k.T_out, loc); }));
    TB_LeistgReserve->setText(common::formatValue(100 * k.Leistg_Reserve, QStringLiteral("#0.0"), loc));
    setReserveColour(!TB_LeistgReserve->text().isEmpty() && reserveRot(w));
    if (hydraulik) {
        e.Geraeusch = rating::normierterGeraeuschText(satz.Geraeusch);
        e.Zusatzwert = satz.Drehzahl;
        // The fan speed of the size shown (some sizes run at a speed of their own), also when the
        // size spinner, not the speed, changed.
        const int stufe = m_zustand.KDaten_HC_Tab.Hydro_Drehzahl;
        TB_FanDrehzahl->setText(QString::number(satz.Drehzahl > 0 ? int(satz.Drehzahl) : catalogue::drehzahlDerStufe(stufe)));
    }
    tb_Noise->setText(e.Geraeusch);
    TB_Kuehlertyp->setText(e.TypCode + (OBox_drueckend->isChecked() ? QStringLiteral("B") : QString()));
    UpDn_Kuehlertyp->setEnabled(true);
    TypSchluessel_anzeigen();
    SSTab1_Click(0);
}

QString Kelto_VX_Menu::wasHilft(DurchflussWarnung grenze, const QString& grenzWert)
{
    // Not the one size's limit, which may lie far above what the series needs: the lowest flow at
    // which some size of the series rejects the heat at this speed, as shown (rounded so that the
    // flow shown does it too, with more decimals where the unit's step is too coarse), else the
    // flows the series is made for.
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    catalogue::KDaten_Tab& kd = m_zustand.KDaten_Tab;
    catalogue::KDaten_HC_Tab& hc = m_zustand.KDaten_HC_Tab;
    const texts::Texte& t = m_zustand.Texte;
    const QLocale& loc = m_zustand.locale;
    const QString einheit = LA_Q_EH[0]->text();
    const auto zeigen = [&](double lpm) { return anzeige([&] { return rating::Durchfluss_EH_anzeigen(k, lpm, loc); }); };
    QString hilfe;
    if (const std::optional<QString> q = tragenderDurchflussAlsText(k, kd, hc, k.Durchfluss, loc)) {
        hilfe = tragenderDurchflussText(t, *q, einheit);
    } else if (const auto bereich = durchflussBereich(k, kd, hc)) {
        hilfe = durchflussBereichText(t, zeigen(bereich->first), zeigen(bereich->second), einheit);
    } else {
        hilfe = durchflussGrenzeText(t, grenze, grenzWert, einheit);
    }
    return hilfe;
}

void Kelto_VX_Menu::hydroStufenDerBaureihe()
{
    // Only the speeds some size of the series runs at are offered: at any other there is nothing
    // to find (no size runs at 4500 1/min).
    const rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    int typMax = 0;
    catalogue::Hydro_Stufe_anwenden(m_zustand.KDaten_Tab, m_zustand.KDaten_HC_Tab);
    const catalogue::KTabelle* tabelle = catalogue::waehleTabelle(m_zustand.KDaten_Tab, k.Kuehler_Baureihe, typMax);
    if (tabelle == nullptr)
        return;
    const auto [tief, hoch] = stufenDerBaureihe(*tabelle, typMax);
    if (hoch <= 0)
        return;
    UpDown_HydroRPM->setMin(tief);
    UpDown_HydroRPM->setMax(hoch);
    catalogue::KDaten_HC_Tab& hc = m_zustand.KDaten_HC_Tab;
    const int stufe = std::clamp(hc.Hydro_Drehzahl, tief, hoch);
    UpDown_HydroRPM->setValue(stufe);
    if (stufe != hc.Hydro_Drehzahl) {
        catalogue::setzeHydroStufe(hc, stufe);
        TB_FanDrehzahl->setText(QString::number(catalogue::drehzahlDerStufe(stufe)));
    }
}

void Kelto_VX_Menu::ergebnisListeAusTabelle()
{
    // The completion pass over the table as it stands; the shown size and the operating point's
    // results are the caller's, not the pass's choice.
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    const int typ = k.Typ_Index;
    const double tOut = k.T_out;
    const double abgef = k.Abgef_Leistg;
    rating::KuehlerErgebnis_berechnen(k, m_zustand.KDaten_Tab, m_boxes);
    k.Typ_Index = typ;
    k.T_out = tOut;
    k.Abgef_Leistg = abgef;
}

int Kelto_VX_Menu::naechsteGroesse(int richtung)
{
    // The neighbouring size that exists at the current speed; the size itself when there is none.
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    catalogue::Hydro_Stufe_anwenden(m_zustand.KDaten_Tab, m_zustand.KDaten_HC_Tab);
    const catalogue::KTabelle& tabelle = rating::Get_KuehlerTabelle(k, m_zustand.KDaten_Tab);
    const int letzte = qMin(k.Typ_MaxIndex, static_cast<int>(tabelle.size()) - 1);
    // A hydraulic size exists at a speed when its record there is available and the speed lies in
    // the size's own range (showing it would move the speed otherwise).
    const bool hydraulik = k.Kuehler_Baureihe == catalogue::Hydro_Optim || k.Kuehler_Baureihe == catalogue::Hydro_Rough;
    const int stufe = m_zustand.KDaten_HC_Tab.Hydro_Drehzahl;
    const auto existiert = [&](const catalogue::KTabSatz& r) {
        return r.isAvailable() && (!hydraulik || (stufe >= qRound(r.Stufe_min) && stufe <= qRound(r.Stufe_max)));
    };
    for (int i = k.Typ_Index + richtung; i >= 0 && i <= letzte; i += richtung)
        if (existiert(catalogue::oelSatz(tabelle, i)))
            return i;
    return qBound(0, k.Typ_Index, qMax(0, k.Typ_MaxIndex));
}

void Kelto_VX_Menu::UpDown_HydroRPM_Change()
{
    rating::KuehlerDaten& k = m_zustand.KuehlerDaten;
    catalogue::KDaten_HC_Tab& hc = m_zustand.KDaten_HC_Tab;
    catalogue::KDaten_Tab& kd = m_zustand.KDaten_Tab;
    const int stufe = qBound(0, UpDown_HydroRPM->Value(), catalogue::HydroStufen - 1);
    TB_FanDrehzahl->setText(QString::number(catalogue::drehzahlDerStufe(stufe)));
    catalogue::setzeHydroStufe(hc, stufe);
    const bool hydraulik = k.Kuehler_Baureihe == catalogue::Hydro_Optim || k.Kuehler_Baureihe == catalogue::Hydro_Rough;
    if (hydraulik) {
        catalogue::Hydro_Stufe_anwenden(kd, hc);
        int typMax = 0;
        if (const catalogue::KTabelle* tab = catalogue::waehleTabelle(kd, k.Kuehler_Baureihe, typMax)) {
            // Fan speed of the size's record at this step (some sizes run at a speed of their own).
            if (k.Typ_Index >= 0 && k.Typ_Index <= typMax) {
                const qint16 n = catalogue::oelSatz(*tab, k.Typ_Index).Drehzahl;
                if (n > 0)
                    TB_FanDrehzahl->setText(QString::number(n));
            }
        }
        // The result computation below builds the result list from the table of this step.
    }
    m_zustand.Menu.HydroRPM_in_Arbeit = true;
    KuehlerDaten_Ergebnis();
    m_zustand.Menu.HydroRPM_in_Arbeit = false;
}

} // namespace ui
