#pragma once
// Program-wide values of the start-up module: the settings read at start, the start-up flags
// and the path of the settings file. One instance lives in the application state.
#include "common/filefailure.h"
#include "platform/profilefile.h"
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace texts {

struct System {
    // Full path of the settings file, found on the first read or write of a run.
    QString IniDatei;
    // While a batch of settings writes is open (see settings.h): how deep, and the writes held
    // back so far, in their order.
    struct IniWert {
        QString Section;
        QString Key;
        QString Value;
    };
    int IniStapelTiefe = 0;
    std::vector<IniWert> IniStapelWerte;
    // The settings file as last read, every key indexed: the keys of a pass over the settings
    // cost one read of the file, which is read again only once its stamp on the disk changed
    // (another program or a write of this one). Stamp nothing: the file was missing. A file
    // changed just before it was read (not Sicher) is read again at the next key: a change in the
    // same step of the file system's clock could keep its stamp.
    struct IniGelesen {
        QString Datei;
        std::optional<platform::ProfileStamp> Stempel;
        std::shared_ptr<const platform::ProfileIndex> Index;
        bool Sicher = false;
    };
    IniGelesen IniLetzteLesung;
    // Words the warning that the settings file cannot be written, in the user's language (see
    // IniFehlerMeldung); without it the warning names the file and the system's reason only.
    std::function<QString(const QString& datei, const common::FileFailure& grund)> IniFehlerText;
    // Tells the user that the settings file cannot be written; called once per run at most.
    std::function<void(const QString& meldung)> IniFehlerMelden;
    bool IniFehlerGemeldet = false;
    // Words the warning that the settings file cannot be read (see IniLeseFehlerMeldung); told
    // through IniFehlerMelden, once per run at most.
    std::function<QString(const QString& datei, const common::FileFailure& grund)> IniLeseFehlerText;
    bool IniLeseFehlerGemeldet = false;
    common::FileFailure IniLeseFehler; // a read failure not told yet (no words for it at the time)
    // A settings file that could not be read is never written in that run: what was not read
    // would be lost, and a pipe or a folder under its name takes no settings.
    bool IniNichtSchreiben = false;
    // False while the program starts: warnings about the settings file wait until the main
    // window is up (INI_Lesefehler_nachholen), so the user is not told over an empty screen.
    bool IniMeldungenFrei = true;
    QString IniFehlerGehalten; // a write warning held back until then

    // Start-up flags.
    qint16 BildID_Offset = 0; // added to the series banner ids 101 to 105
    bool Init_aktiv = false;  // while true the main window's list handlers do nothing
    bool Word_aktiv = false;  // true while the report is written

    // Settings taken over at start.
    QString Projekt_Pfad;     // user data folder for projects and report documents
    QString Vorlage_Datei;    // report template file
    bool Vorlage_benutzen = false;
    bool SW_Graphik_Flag = false;

    // The user's own address block.
    QString User_Firma;
    QString User_Abteilung;
    QString User_Vorname;
    QString User_Name;
    QString User_Strasse;
    QString User_PCode;
    QString User_Ort;
    QString User_Land;
    QString User_Tel;
    QString User_Fax;
    QString User_Email;
    QString User_Web;

    // The current project: full path and name without folder and extension (empty = untitled).
    QString Projekt_File;
    QString Projekt_Name;
};

} // namespace texts
