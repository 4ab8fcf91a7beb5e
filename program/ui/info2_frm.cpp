/*
 * Info2_frm is a non-modal dialog holding one centred, word-wrapped label, and Info2Halter builds
 * it on the first call and reuses it after that. Each zeigen call sets the text, fits the dialog
 * to it and returns only once the dialog is on screen or the wait has timed out. entladen closes
 * the dialog and forgets the pointer. The character set is read from the language number when the
 * dialog is built and again each time it is shown.
 */
#include "program/ui/info2_frm.h"

#include "program/ui/fenster_gezeigt.h"
#include "program/ui/info_zeichensatz.h"

#include <QCoreApplication>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ui {

Info2_frm::Info2_frm(int sprachNr, QWidget* parent) : QDialog(parent), m_sprachNr(sprachNr)
{
    setObjectName(QStringLiteral("Info2_frm"));
    setModal(false);
    setWindowTitle(QStringLiteral("Info"));
    LA_InfoTxt = new QLabel(this);
    LA_InfoTxt->setObjectName(QStringLiteral("LA_InfoTxt"));
    LA_InfoTxt->setAlignment(Qt::AlignCenter);
    LA_InfoTxt->setWordWrap(true);
    LA_InfoTxt->setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(LA_InfoTxt);
    m_fontCharset = Zeichensatz_der_Sprache(m_sprachNr); // on loading
}

void Info2_frm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_fontCharset = Zeichensatz_der_Sprache(m_sprachNr); // and on each activation
}

void Info2_frm::zeigen(const QString& text)
{
    LA_InfoTxt->setText(text);
    adjustSize();
    // The long work that follows keeps the event loop from running: the window is drawn first.
    zeigenBisSichtbar(this);
}

void Info2Halter::zeigen(int sprachNr, const QString& text, QWidget* parent)
{
    if (!m_fenster) {
        m_fenster = new Info2_frm(sprachNr, parent);
        // With this attribute, the close in entladen also deletes the dialog, so the next zeigen
        // after entladen builds a new one.
        m_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_fenster->zeigen(text);
}

void Info2Halter::entladen()
{
    if (m_fenster)
        m_fenster->close();
    m_fenster = nullptr;
}

} // namespace ui
