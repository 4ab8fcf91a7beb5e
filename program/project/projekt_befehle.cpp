/*
 * Turns the disk layer's load and save results into messages for the user, and keeps the System
 * record in step with them. Each message is built from the current language's texts, joined by
 * line breaks, and shown through the given MessageBoxes before the call returns. Projekt_File and
 * Projekt_Name are written only on the success paths of Projekt_Schreiben and Projekt_Lesen, both
 * through Projekt_NameAusPfad, so a failed open or save leaves the current project as it was.
 */
#include "program/project/projekt_befehle.h"

#include "common/folders.h"
#include "common/savename.h"
#include "program/project/projektdatei_datei.h"
#include "program/texts/dateifehler.h"

#include <QDir>
#include <QFileInfo>

namespace project {

namespace {

// Line break placed between the parts of a message.
const QString CrLf = QStringLiteral("\r\n");

// The text of the current language; a language outside 0 to 16 reads English.
const QString& akt(const texts::SprachText& text, qint16 sprachNr)
{
    // The range check comes before the cast, so a negative language number never becomes a huge
    // unsigned index.
    return text[static_cast<std::size_t>(sprachNr >= 0 && sprachNr <= 16 ? sprachNr : 1)];
}

// Why a file was not taken as a project, in the current language.
QString ablehnungsGrund(const texts::Texte& texte, Ablehnung ablehnung)
{
    // Version and Keine have no text of their own and fall through to the general Text_613.
    switch (ablehnung) {
    case Ablehnung::Kurz: return akt(texte.Text_614, texte.SprachNr);
    case Ablehnung::Wert: return akt(texte.Text_615, texte.SprachNr);
    case Ablehnung::Version:
    case Ablehnung::Keine: break;
    }
    return akt(texte.Text_613, texte.SprachNr);
}

} // namespace

QString Projekt_NameAusPfad(const QString& pfad)
{
    const QString datei = QFileInfo(pfad).fileName();
    // The match is case-sensitive, so "pump.TPJ" keeps its whole name.
    return datei.endsWith(ProjektEndung) ? datei.chopped(ProjektEndung.size()) : datei;
}

QString Projekt_NameVorschlag(const QString& eingabe)
{
    QString name = common::withoutControls(eingabe);
    // Slashes are removed after the control characters, and trimming comes last, so " Pump/ "
    // becomes "Pump".
    name.remove(QLatin1Char('/'));
    return name.trimmed();
}

QString Projekt_DateiAusAntwort(const QString& antwort) { return common::saveName(antwort, ProjektEndung).path; }

bool Dateidialog_abgebrochen(const QString& dateiName)
{
    // "*.tpj" is the filter pattern coming back unchanged. ".tpj" alone has 4 characters and
    // counts as cancelled, while "a.tpj" has 5 and is accepted.
    return dateiName.isEmpty() || dateiName == QLatin1String("*.tpj") || QFileInfo(dateiName).fileName().size() < 5;
}

bool Projekt_DatenordnerBereit(texts::System& sys, const QString& standardOrdner, common::FileFailure* why)
{
    if (sys.Projekt_Pfad.isEmpty())
        sys.Projekt_Pfad = standardOrdner;
    // The slash is added before makeFolder, so it stays in Projekt_Pfad even when the folder
    // cannot be made.
    if (!sys.Projekt_Pfad.endsWith(QLatin1Char('/')))
        sys.Projekt_Pfad += QLatin1Char('/');
    const common::FileFailure failure = common::makeFolder(sys.Projekt_Pfad);
    if (why != nullptr)
        *why = failure;
    return !failure.failed();
}

QString Projekt_Speicherziel(const texts::System& sys)
{
    if (sys.Projekt_Name.isEmpty())
        return {};
    // A project opened from another folder is saved back to its own file, not into the data
    // folder.
    if (!sys.Projekt_File.isEmpty())
        return sys.Projekt_File;
    return QDir(sys.Projekt_Pfad).filePath(sys.Projekt_Name + ProjektEndung);
}

bool Projekt_Schreiben(texts::System& sys, const texts::Texte& texte, common::MessageBoxes& boxes,
                       const QString& pfad, const ProjektSatz& satz)
{
    const Speicherergebnis r = speichereProjektDatei(pfad, satz);
    if (!r.ok) {
        // The file and the reason tell the user what to change (a read-only file, a full disk).
        QString meldung = akt(texte.Text_109, texte.SprachNr) + CrLf + QDir::toNativeSeparators(pfad);
        // An empty reason text adds no extra line.
        if (const QString grund = texts::DateiFehlerText(texte, r.grund); !grund.isEmpty())
            meldung += CrLf + grund;
        boxes.show(meldung, common::mb::Critical);
        return false;
    }
    // The project is already written at this point; a failed backup only warns, and the call still
    // returns true.
    if (r.bakGrund.failed())
        boxes.show(akt(texte.Text_630, texte.SprachNr)
                       .arg(QDir::toNativeSeparators(r.bak), texts::DateiFehlerText(texte, r.bakGrund)),
                   common::mb::Exclamation);
    sys.Projekt_File = pfad;
    sys.Projekt_Name = Projekt_NameAusPfad(pfad);
    return true;
}

std::optional<ProjektSatz> Projekt_Lesen(texts::System& sys, const texts::Texte& texte,
                                         common::MessageBoxes& boxes, const QString& pfad)
{
    const qint16 nr = texte.SprachNr;
    const Ladeergebnis r = ladeProjektDatei(pfad);
    switch (r.status) {
    case LadeStatus::NichtGefunden:
        boxes.show(akt(texte.Text_106, nr) + QLatin1Char('\r') + pfad, common::mb::Critical);
        return std::nullopt;
    case LadeStatus::NichtLesbar:
        boxes.show(akt(texte.Text_111, nr) + CrLf + pfad + CrLf + texts::DateiFehlerText(texte, r.grund),
                   common::mb::Critical);
        return std::nullopt;
    case LadeStatus::Abgelehnt:
        // A rejected file's reason comes from the decoder's ablehnung and sits between the path
        // and Text_102.
        boxes.show(akt(texte.Text_101, nr) + CrLf + pfad + CrLf + ablehnungsGrund(texte, r.dekodiert.ablehnung) + CrLf
                       + akt(texte.Text_102, nr),
                   common::mb::Critical);
        return std::nullopt;
    case LadeStatus::Geladen:
        break;
    }
    const Dekodiert& d = r.dekodiert;
    // Both notes can appear, the version note first; neither one stops the load.
    if (d.alteStruktur())
        boxes.show(akt(texte.Text_103, nr) + QString::number(d.Version) + CrLf + akt(texte.Text_104, nr),
                   common::mb::Information);
    if (d.andereRevision())
        boxes.show(akt(texte.Text_105, nr) + QString::number(d.Revision) + CrLf, common::mb::Information);
    sys.Projekt_File = pfad;
    sys.Projekt_Name = Projekt_NameAusPfad(pfad);
    return d.satz;
}

} // namespace project
