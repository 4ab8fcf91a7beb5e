// The windows the main window opens by command: the report run, the options window, the about
// box and the two heat-load dialogs.
#include "program/ui/kelto_vx_menu.h"

#include "common/messages.h"
#include "platform/apppaths.h"
#include "program/report/writer/reportwriter.h"
#include "program/ui/bericht_fenster.h"
#include "program/ui/info_hilfsfenster.h"
#include "program/ui/programmzustand.h"

#include <QFileDialog>
#include <QtGlobal>

namespace ui {

namespace {
const QString reportCommand = QStringLiteral("Word_Dokument_erstellen ");
}

bool Kelto_VX_Menu::runCommand(const QString& command)
{
    if (command.startsWith(reportCommand)) {
        bool ok = false;
        const int flag = command.mid(reportCommand.size()).toInt(&ok);
        if (!ok)
            return false;
        Word_Dokument_erstellen(flag);
        return true;
    }
    return hilfsfenster().zeigen(command);
}

void Kelto_VX_Menu::Word_Dokument_erstellen(int printFlag)
{
    common::UserActionScope scope(m_boxes);
    // Numbers in the document as in the window's fields.
    report::ReportContext ctx{app::reportDaten(m_zustand.Start), berichtFenster(), m_boxes, platform::AppPaths::forRunningProgram(),
        m_zustand.locale};
    ctx.defaultDataFolder = m_services.dataFolderDefault();
    ctx.saveDialog = [this](const QString& titel, const QString& ordner, const QString& vorschlag) {
        // No default suffix: the report completes the name and asks about the file it becomes.
        QFileDialog d(this, titel, ordner, QStringLiteral("*.docx"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.selectFile(vorschlag);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().constFirst() : QString();
    };
    m_services.berichtKontext(ctx);
    report::Word_Dokument_erstellen(ctx, printFlag);
}

BerichtFenster& Kelto_VX_Menu::berichtFenster()
{
    if (!m_berichtFenster)
        m_berichtFenster = std::make_shared<BerichtFenster>(*this, m_zustand);
    return *m_berichtFenster;
}

Hilfsfenster& Kelto_VX_Menu::hilfsfenster()
{
    if (!m_hilfsfenster)
        m_hilfsfenster = std::make_shared<Hilfsfenster>(*this, m_zustand, m_boxes);
    return *m_hilfsfenster;
}

void Kelto_VX_Menu::KLeistung_uebernehmen()
{
    Hilfsfenster::KLeistungUebernehmen(*this, m_zustand);
}

} // namespace ui
