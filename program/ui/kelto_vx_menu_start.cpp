// What the start-up sequence fills: catalogue, medium lists, the charts' fonts; the exit command;
// the hand-over points to the result views.
#include "program/ui/kelto_vx_menu.h"

#include "common/messages.h"
#include "program/windowrules/projekt_befehle.h"
#include "program/catalogue/einbau.h"
#include "program/catalogue/kdaten_tab.h"
#include "program/catalogue/uebers.h"
#include "program/catalogue/zubehoer.h"
#include "program/texts/startup_forms.h"
#include "program/ui/ergebnis_ansichten.h"
#include "program/ui/programmzustand.h"
#include "chart/control/widget.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

namespace ui {

namespace {

// Picks language n's entry of a per-language text. n is clamped to the valid slots, so a negative
// number reads slot 0 and a number past the end reads the last slot; the index never leaves the
// array.
const QString& inSprache(const texts::SprachText& t, int n)
{
    return t[static_cast<std::size_t>(qBound(0, n, texts::SprachSlots - 1))];
}

} // namespace

void Kelto_VX_Menu::initMediumData()
{
    const texts::Texte& t = m_zustand.Texte;
    // Fills KDatenStrukt, including the Medium_Liste that Init_CBox_Auswahlen and Init_MediumListe
    // read to fill and rename the medium combo.
    catalogue::Init_MediumDaten(m_zustand.KDatenStrukt, t.Text_173, t.Text_174);
    catalogue::Init_OelSorten(m_zustand.KDatenStrukt);
}

void Kelto_VX_Menu::initCatalogue()
{
    Programmzustand& z = m_zustand;
    // The overview tables are given pointers to six of the cooler tables in KDaten_Tab (ziele),
    // which is filled just before them.
    catalogue::Init_EinbauTabellen(z.KDaten_Einbau);
    catalogue::Init_ZubehoerTabellen(z.Zubehoer);
    catalogue::Init_KuehlerTabellen(z.KDaten_Tab, z.KDaten_HC_Tab);
    catalogue::GeraeuschZiele ziele{&z.KDaten_Tab.KTab_DC_US, &z.KDaten_Tab.KTab_DC_EU, &z.KDaten_Tab.KTab_AC_Optim_US,
        &z.KDaten_Tab.KTab_AC_Optim_LowNoise_US, &z.KDaten_Tab.KTab_AC_Rough_US, &z.KDaten_Tab.KTab_AC_Rough_LowNoise_US};
    catalogue::Init_UebersichtTabellen(z.KDaten_Uebers, ziele);
    catalogue::Init_UebersichtTabellen(z.KDaten_Uebers, ziele);
    // Both captions are read from the overview texts just filled, in the current language.
    setMotorVarianteCaption();
    setNoiseCaption();
}

void Kelto_VX_Menu::setMotorVarianteCaption()
{
    const QString caption = inSprache(m_zustand.KDaten_Uebers.UebersText_MotorVariante, m_zustand.Texte.SprachNr);
    // A blank or empty text leaves the frame's existing title in place.
    if (!caption.trimmed().isEmpty())
        Fr_FanTyp->setTitle(caption);
}

void Kelto_VX_Menu::setNoiseCaption()
{
    // The overview's noise heading without its bracketed unit; the unit label stands beside the field.
    QString caption = inSprache(m_zustand.KDaten_Uebers.UebersText_Schalldruck, m_zustand.Texte.SprachNr);
    // Example: "Noise level [dB(A)]" has its bracket at index 12, is cut to "Noise level " and
    // trimmed to "Noise level". No bracket (-1) or a bracket at index 0 leaves the text whole.
    const qsizetype bracket = caption.indexOf(QLatin1Char('['));
    if (bracket > 0)
        caption.truncate(bracket);
    caption = caption.trimmed();
    if (!caption.isEmpty())
        LA_Noise->setText(caption);
}

bool Kelto_VX_Menu::regionUS() const
{
    return m_zustand.KDaten_Tab.Region_US;
}

void Kelto_VX_Menu::setRegionUS(bool us)
{
    m_zustand.KDaten_Tab.Region_US = us;
}

void Kelto_VX_Menu::Init_CBox_Auswahlen()
{
    // The combo's signals are blocked while it is refilled, so clearing and adding items runs no
    // change handler. Each item carries its medium's code as item data.
    const QSignalBlocker block(CBox_Medium);
    CBox_Medium->clear();
    for (const catalogue::MediumSatz& m : m_zustand.KDatenStrukt.Medium_Liste)
        CBox_Medium->addItem(inSprache(m.Name, m_zustand.Texte.SprachNr), int(m.Code));
    CBox_Medium->setCurrentIndex(0);
    // The location combo is likewise set to its first entry without emitting a change.
    const QSignalBlocker block2(CBox_Location);
    CBox_Location->setCurrentIndex(0);
    loadStep(QStringLiteral("Auswahlen"));
}

void Kelto_VX_Menu::Init_MediumListe()
{
    {
        const QSignalBlocker block(CBox_Medium);
        const auto& liste = m_zustand.KDatenStrukt.Medium_Liste;
        // Only existing items are renamed, up to the smaller of the combo's and the list's counts,
        // so the items' codes and the selection stay.
        for (int i = 0; i < CBox_Medium->count() && i < static_cast<int>(liste.size()); ++i)
            CBox_Medium->setItemText(i, inSprache(liste[static_cast<std::size_t>(i)].Name, m_zustand.Texte.SprachNr));
    }
    // The blocker's scope has ended here, so the handler runs with the combo's signals active
    // again.
    CBox_Medium_Click();
}

void Kelto_VX_Menu::fillOilGrades()
{
    // Oil grade names are added as stored, not per language, with their codes as item data. The
    // combo is not cleared here, so each call appends the whole list.
    for (const catalogue::OelSorteSatz& s : m_zustand.KDatenStrukt.OelSorten_Liste)
        CBox_Medium_Typ->addItem(s.Name, int(s.Code));
}

// Example: on a 9 pt desktop a 12 pt request stays 12 pt; on a 12 pt desktop it becomes 12 * 12 /
// 9 = 16 pt. When neither the font nor QFontInfo yields a positive size, the requested points are
// used unchanged.
QFont desktopSized(const QString& family, double points)
{
    // The sizes the window is designed with suit a desktop whose text is 9 pt (Qt's own default);
    // a desktop with larger or smaller text (a user's choice of a 16 pt font, say) scales them alike.
    constexpr double DesignPoints = 9.0;
    const QFont desktop = QApplication::font();
    double desktopPoints = desktop.pointSizeF();
    if (desktopPoints <= 0) // a font given in pixels
        desktopPoints = QFontInfo(desktop).pointSizeF();
    QFont f(family);
    f.setPointSizeF(desktopPoints > 0 ? points * desktopPoints / DesignPoints : points);
    return f;
}

void Kelto_VX_Menu::Init_Chart_Fonts()
{
    // Title 12 pt bold, axis labels 11 pt, plot and legend 10 pt, each scaled to the desktop. The
    // same four fonts go to both charts.
    QFont title = desktopSized(QStringLiteral("Arial"), 12);
    title.setBold(true);
    const QFont labels = desktopSized(QStringLiteral("Arial"), 11);
    const QFont plot = desktopSized(QStringLiteral("Arial"), 10);
    const QFont legend = desktopSized(QStringLiteral("Arial"), 10);
    for (vexachart::VexachartWidget* c : {LChart, pChart}) {
        c->chart().setFontTitle(title);
        c->chart().setFontLabels(labels);
        c->chart().setFontPlot(plot);
        c->chart().setFontLegend(legend);
    }
    loadStep(QStringLiteral("DiagrammSchriften"));
}

void Kelto_VX_Menu::clearCharts()
{
    // Both charts lose their plot data and are redrawn empty.
    for (vexachart::VexachartWidget* c : {pChart, LChart}) {
        c->chart().ClearAllPlotData();
        c->chart().Refresh();
    }
}

void Kelto_VX_Menu::initGrids()
{
    // The three grids are set up by the result-views object, so m_ergebnisAnsichten must exist
    // before this runs.
    m_ergebnisAnsichten->Init_Ersatzteil_DG();
    m_ergebnisAnsichten->IniT_EinbauMas_DG();
    m_ergebnisAnsichten->Init_DatenUebersicht_DG();
}

void Kelto_VX_Menu::TypSchluessel_anzeigen()
{
    m_ergebnisAnsichten->TypSchluessel_anzeigen();
}

void Kelto_VX_Menu::SSTab1_Click(int PreviousTab)
{
    // The new tab index is stored before the result views handle the switch away from PreviousTab.
    m_currentTab = SSTab1->currentIndex();
    m_ergebnisAnsichten->SSTab1_Click(PreviousTab);
}

void Kelto_VX_Menu::redrawOpenView()
{
    // Redraws the open result tab by replaying a switch from tab 0. While tab 0 itself is open,
    // nothing is redrawn.
    if (SSTab1->currentIndex() != 0)
        SSTab1_Click(0);
}

bool Kelto_VX_Menu::sicherungVorEnde()
{
    // The same question as before New and Open: Escape backs out, a save that did not complete
    // keeps the program running.
    return projektBefehle().Sicherungsfrage();
}

void Kelto_VX_Menu::Progexit()
{
    // A false answer from the save question cancels the exit and leaves the window open.
    if (!sicherungVorEnde())
        return;
    m_endeGefragt = true; // the close below asks no second time
    close();
}

} // namespace ui
