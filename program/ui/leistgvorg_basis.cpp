/*
 * Shared frame of the heat-load dialogs: a modal dialog with an input group that the subclasses
 * fill through eingabeZeile, a read-only result field with its power unit, and the take-over
 * button. A non-spontaneous showing focuses the first field and calls the subclass's
 * Form_Activate. The subclasses compute and call leistungZeigen or leistungLeeren, which keep
 * m_leistung, the result field and the button's enabled state in step. leistungUebergeben writes
 * m_leistung to KLeistung, hides the dialog and calls the main window's callback.
 */
#include "program/ui/leistgvorg_basis.h"
#include "program/ui/widgets/focusmark.h"

#include "common/numread.h"
#include "common/widgets/titleroom.h"
#include "program/rating/enginemessages.h"
#include "program/rating/stoffwerte.h"
#include "program/rating/units.h"
#include "program/ui/info_zeichensatz.h"
#include "program/ui/numericfieldvalidator.h"
#include "program/ui/widgets/screenreadernames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace ui {

LeistgVorgBasis::LeistgVorgBasis(Umgebung umgebung, const QString& objectName, QWidget* parent)
    : QDialog(parent), m_u(std::move(umgebung)), m_trenner(m_u.locale.decimalPoint())
{
    setObjectName(objectName);
    setModal(true);
    const auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    FR_LeistgVorgabe = named(new QGroupBox(this), "FR_LeistgVorgabe");
    LA_LeistgVorgabe = named(new QLabel(this), "LA_LeistgVorgabe");
    TB_VLeistg = named(new QLineEdit(this), "TB_VLeistg");
    // The result field is read-only; only leistungZeigen and leistungLeeren change it.
    TB_VLeistg->setReadOnly(true);
    TB_VLeistg->setAlignment(Qt::AlignRight);
    LA_Leistung_EH[0] = named(new QLabel(this), "LA_Leistung_EH_0");
    LA_Temp_EH[0] = named(new QLabel(this), "LA_Temp_EH_0");
    CB_zurueck = named(new QPushButton(this), "CB_zurueck");
    CB_zurueck->setDefault(true);

    // Inputs go in a three-column grid (label, field, unit) with the field column stretching; the
    // result row below uses the same columns.
    m_eingaben = new QGridLayout(FR_LeistgVorgabe);
    m_eingaben->setColumnStretch(1, 1);
    auto* result = new QGridLayout;
    result->addWidget(LA_LeistgVorgabe, 0, 0);
    result->addWidget(TB_VLeistg, 0, 1);
    result->addWidget(LA_Leistung_EH[0], 0, 2);
    result->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CB_zurueck);
    auto* main = new QVBoxLayout(this);
    main->addWidget(FR_LeistgVorgabe);
    main->addLayout(result);
    main->addLayout(buttons);

    connect(CB_zurueck, &QPushButton::clicked, this, [this] {
        common::UserActionScope scope(m_u.boxes);
        CB_zurueck_Click();
    });
    // The button starts disabled with an empty result until a subclass shows a load.
    leistungLeeren();
    markFocusClearly(this);
}

void LeistgVorgBasis::eingabeZeile(int row, QLabel* label, QLineEdit* field, QLabel* unit, bool minus)
{
    // The refusal hint is built when asked for, from the current language number, so a language
    // switched between showings is used.
    auto* rule = new NumericFieldValidator(field, minus, m_trenner, m_u.locale.groupSeparator());
    rule->setHinweis([this, minus] {
        return verweigerungsHinweis(m_u.Texte, m_u.Texte.SprachNr, m_trenner, minus);
    });
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(90);
    m_eingaben->addWidget(label, row, 0);
    m_eingaben->addWidget(field, row, 1);
    m_eingaben->addWidget(unit, row, 2);
    // Each new field is placed before CB_zurueck in the tab order; the subclasses chain their
    // fields among themselves.
    setTabOrder(field, CB_zurueck);
    field->installEventFilter(this);
    // Only the first field added becomes the focus target on showing.
    if (m_erstesFeld == nullptr)
        m_erstesFeld = field;
    // The dialogs add their fields after this base marked its own: this one too gets the clear
    // focus mark and frame.
    markFocusClearly(this);
}

bool LeistgVorgBasis::eventFilter(QObject* watched, QEvent* event)
{
    // Without this, Enter in a field would press the default button: a half-typed input would be
    // taken over as a load of 0 and replace the main window's heat load.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Return and keypad Enter move focus, and returning true consumes the key so the
        // dialog never receives it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LeistgVorgBasis::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Only program-initiated showings reset the focus and rerun Form_Activate.
    if (!event->spontaneous()) {
        // The first digits typed go into the first input, not into the read-only result, and
        // replace what it holds.
        if (m_erstesFeld != nullptr) {
            m_erstesFeld->setFocus(Qt::ActiveWindowFocusReason);
            m_erstesFeld->selectAll();
        }
        Form_Activate();
        common::giveTitleRoom(this); // the title of the current language whole
        nameControlsForScreenReaders(this);
    }
}

const QString& LeistgVorgBasis::text(const texts::SprachText& s) const
{
    const int n = m_u.Texte.SprachNr;
    // Language numbers 0–16 index directly; any other number falls back to slot 1.
    return s[static_cast<std::size_t>(n >= 0 && n < 17 ? n : 1)];
}

void LeistgVorgBasis::Temp_EH_setzen(int& /*Index*/)
{
    const rating::KuehlerDaten& k = m_u.KuehlerDaten;
    const auto unit = static_cast<std::size_t>(k.EH_Temp);
    // A unit index outside the name table leaves the label empty.
    LA_Temp_EH[0]->setText(unit < k.EH_Temp_Namen.size() ? text(k.EH_Temp_Namen[unit]) : QString());
}

void LeistgVorgBasis::gemeinsameTexteSetzen()
{
    const texts::Texte& t = m_u.Texte;
    const rating::KuehlerDaten& k = m_u.KuehlerDaten;
    m_fontCharset = Zeichensatz_der_Sprache(t.SprachNr);
    LA_LeistgVorgabe->setText(text(t.Text_161));
    const auto unit = static_cast<std::size_t>(k.EH_Leistung);
    LA_Leistung_EH[0]->setText(unit < k.EH_Leistung_Namen.size() ? text(k.EH_Leistung_Namen[unit]) : QString());
    CB_zurueck->setText(text(t.Text_415));
    // Temp_EH_setzen takes an int reference, so the unit is copied into a local.
    int index = k.EH_Temp;
    Temp_EH_setzen(index);
    // A unit switched while the dialog was hidden: the stored load in the current unit.
    if (m_leistung)
        leistungZeigen(*m_leistung);
    else
        leistungLeeren();
}

Stoffwertfunktionen LeistgVorgBasis::stoffwerte(bool mitMeldungen)
{
    // Fixed property functions set by setStoffwerte take precedence in both modes.
    if (m_festeStoffwerte)
        return *m_festeStoffwerte;
    rating::KuehlerDaten& k = m_u.KuehlerDaten;
    const rating::Medium medium = k.medium();
    if (mitMeldungen) {
        const rating::Meldungen meldungen = rating::meldungenAus(m_u.Texte, m_u.boxes);
        // The loud cp function captures the operating point by reference and reports through the
        // real message boxes. The quiet one passes m_schmierzettel in its place and shows nothing.
        // Both capture references, so they must not outlive the dialog or the operating point.
        return {[&k, medium, meldungen](double T) { return rating::Stoffwert_cp(T, medium, k, meldungen); },
                [medium](double T) { return rating::Stoffwert_Dichte(T, medium); }};
    }
    const rating::Meldungen still = rating::meldungenAus(m_u.Texte, m_still);
    return {[this, medium, still](double T) { return rating::Stoffwert_cp(T, medium, m_schmierzettel, still); },
            [medium](double T) { return rating::Stoffwert_Dichte(T, medium); }};
}

void LeistgVorgBasis::leistungZeigen(double watt)
{
    QString shown;
    try {
        shown = rating::Leistung_EH_anzeigen(m_u.KuehlerDaten, watt, m_u.locale);
    } catch (const std::exception&) {
        shown.clear();
    }
    // A load whose conversion throws, gives empty text or is not finite clears the result, so the
    // button can never hand over a value that is not shown.
    if (shown.isEmpty() || !std::isfinite(watt)) {
        leistungLeeren();
        return;
    }
    // The load is stored in W, so gemeinsameTexteSetzen can show it again in another power unit.
    m_leistung = watt;
    TB_VLeistg->setText(shown);
    CB_zurueck->setEnabled(true);
}

void LeistgVorgBasis::leistungLeeren()
{
    m_leistung.reset();
    TB_VLeistg->clear();
    CB_zurueck->setEnabled(false);
}

bool LeistgVorgBasis::numerisch(const QLineEdit* field) const
{
    return common::isNumeric(field->text(), m_u.locale);
}

void LeistgVorgBasis::leistungUebergeben()
{
    if (!m_leistung)
        return;
    // KLeistung is written before the dialog hides and the callback runs, since the callback reads
    // it.
    m_u.KuehlerDaten.KLeistung = *m_leistung;
    hide();
    if (m_u.leistungUebernommen)
        m_u.leistungUebernommen();
}

} // namespace ui
