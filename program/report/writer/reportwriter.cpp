#include "program/report/writer/reportwriter.h"
#include "common/error.h"
#include "common/filefailure.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/readfile.h"
#include "common/savename.h"
#include "program/report/writer/sections.h"
#include "platform/officelock.h"
#include "platform/sysfiles.h"
#include "program/texts/dateifehler.h"
#include "program/texts/sprachtext.h"
#include "wp/zippackage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <optional>

namespace report {

namespace {

QString fileInFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// Holds the hourglass and input lock of the main window for one run.
class BusyScope {
public:
    explicit BusyScope(ReportWindow& window) : m_window(window) { m_window.setBusy(true); }
    ~BusyScope() { m_window.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ReportWindow& m_window;
};

// Word_aktiv and the progress window, from the start of the writing to the end of the run.
class WritingScope {
public:
    WritingScope(ReportContext& ctx, const QString& text) : m_ctx(ctx)
    {
        m_ctx.window.showProgress(text);
        m_ctx.app.System.Word_aktiv = true;
    }
    ~WritingScope() { end(); }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

    // Ends the writing early: a message that ends the run comes after the progress window is gone.
    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        m_ctx.app.System.Word_aktiv = false;
        m_ctx.window.hideProgress();
        m_ctx.window.refreshResultView();
    }

private:
    ReportContext& m_ctx;
    bool m_ended = false;
};

QString fehlerText(const std::exception& e)
{
    if (const auto* err = dynamic_cast<const common::Error*>(&e))
        return err->description();
    return QString::fromLocal8Bit(e.what());
}

// Why the document could not be saved: the program's words where the package says what failed,
// and for the system's reason, passed on as its text, the program's words for it where it has them.
QString speicherFehlerText(const texts::Texte& tx, const std::exception& e)
{
    const auto* err = dynamic_cast<const common::Error*>(&e);
    if (err && err->number() == wp::PackageTargetNotAFile)
        return texts::DateiFehlerText(tx, {common::FileFailure::Kind::NotAFile, {}, {}});
    if (err && err->number() == wp::PackageLinkRefused)
        return texts::DateiFehlerText(tx, {common::FileFailure::Kind::LinkRefused, {}, err->description()});
    if (err && err->number() == wp::PackageNotStored)
        return texts::DateiFehlerText(tx, common::systemFailureOfText(err->description()));
    return fehlerText(e);
}

void quitQuietly(std::unique_ptr<wp::Application>& word)
{
    if (!word)
        return;
    try {
        if (!word->hasQuit())
            word->Quit(false);
    } catch (...) { // the run is failing already; nothing more to report
    }
    word.reset();
}

void schreibeAbschnitte(SectionWriter& w)
{
    const ErgbAusgabe& e = w.ctx.app.ErgbAusgabe;
    if (e.optionOn(option::Rahmen) && !w.templateInUse)
        seitenRahmen(w);
    absatzVorgaben(w);
    if (e.optionOn(option::Kopfzeile) && !w.templateInUse)
        kopfzeile(w);
    datenteil(w);
    if (e.optionOn(option::Zeichnung))
        geometrieZeichnung(w);
    diagramme(w);
    if (e.optionOn(option::Ersatzteile))
        ersatzteile(w);
    if (e.optionOn(option::TechnDaten)) {
        datenuebersicht(w);
        adresstabelle(w);
    }
    if (e.optionOn(option::Fusszeile))
        fusszeile(w);
}

} // namespace

QLocale sprachLocale(int SprachNr)
{
    static const QLocale::Language sprachen[] = {
        QLocale::German,  QLocale::English,    QLocale::French,  QLocale::Chinese, QLocale::Russian, QLocale::Polish,
        QLocale::Finnish, QLocale::Spanish,    QLocale::Italian, QLocale::Portuguese, QLocale::Czech, QLocale::Turkish,
        QLocale::Korean,  QLocale::Dutch,      QLocale::Bulgarian, QLocale::Japanese, QLocale::Swedish};
    if (SprachNr < 0 || SprachNr >= int(std::size(sprachen)))
        return QLocale(QLocale::English);
    return QLocale(sprachen[SprachNr]);
}

long wpColour(common::ColourValue colour)
{
    return common::isSystemColour(colour) ? wp::ColorAutomatic : long(colour & 0xFFFFFF);
}

QString SectionWriter::t(const texts::SprachText& text) const
{
    return texts::textInSprache(text, ctx.app.Texte.SprachNr);
}

QString SectionWriter::upper(const QString& text) const
{
    return sprachLocale(ctx.app.Texte.SprachNr).toUpper(text);
}

bool SectionWriter::region_US() const
{
    return ctx.app.KDaten_Tab.Region_US;
}

common::ColourValue SectionWriter::farbeAntrieb() const
{
    return ctx.app.KuehlerDaten.Farbe_Antrieb;
}

QString SectionWriter::systemFile(const QString& name) const
{
    return ctx.paths.systemFile(name);
}

QString SectionWriter::programFile(const QString& name) const
{
    return fileInFolder(ctx.paths.programFolder(), name);
}

namespace {

// The default folder cannot be made (a home folder that cannot be written): says so, and lets the
// user pick the document's place in a save dialog that opens in the nearest folder that exists.
// Empty when the user cancels or no dialog is at hand.
QString anderenOrtWaehlen(ReportContext& ctx, const QString& name, const common::FileFailure& fehler)
{
    const texts::Texte& tx = ctx.app.Texte;
    auto text = [&](const texts::SprachText& t) { return texts::textInSprache(t, tx.SprachNr); };
    const QString ordner = ctx.app.System.Projekt_Pfad;
    if (!ctx.saveDialog) {
        ctx.boxes.show(text(tx.Text_108) + QStringLiteral("\r\n") + ordner, common::mb::Critical);
        return {};
    }
    // The dialog is the user's: no hourglass over it.
    ctx.window.setBusy(false);
    ctx.boxes.show(texts::DateiFehlerText(tx, fehler), common::mb::Exclamation);
    const QString antwort = ctx.saveDialog(text(tx.Titel_Text), common::nearestExistingFolder(ordner), name);
    ctx.window.setBusy(true);
    const common::SaveName ziel = common::saveName(antwort, QStringLiteral(".docx"), true);
    if (ziel.path.isEmpty() || QFileInfo(ziel.path).fileName() == QLatin1String(".docx"))
        return {};
    if (ziel.existsUnasked
        && ctx.boxes.show(text(tx.Text_623).arg(QFileInfo(ziel.path).fileName()),
               common::mb::YesNo | common::mb::Exclamation | common::mb::DefaultButton2, text(tx.Titel_Text))
               != common::mb::Yes)
        return {};
    return QFileInfo(ziel.path).absoluteFilePath();
}

// Whether the report may write datei: free, freed of a lock that provably nothing holds any more
// (the user is told), or in use and the user chose to write it anyway. A document that cannot be
// examined is left to the save, which says why it fails.
bool dokumentFrei(ReportContext& ctx, const QString& datei)
{
    const texts::Texte& tx = ctx.app.Texte;
    auto text = [&](const texts::SprachText& t) { return texts::textInSprache(t, tx.SprachNr); };
    const platform::clsSysFiles files;
    const auto inUse = [&] {
        try {
            return QFileInfo::exists(datei) && files.FileInUse(datei);
        } catch (const common::Error&) {
            return false;
        }
    };
    if (!inUse())
        return true;
    const QString name = QDir::toNativeSeparators(datei);
    std::optional<platform::OfficeLock> lock = platform::officeLockOf(datei);
    if (lock && lock->stale && QFile::remove(lock->lockFile)) {
        ctx.boxes.show(text(tx.Text_673).arg(QDir::toNativeSeparators(lock->lockFile)), common::mb::Information);
        if (!inUse())
            return true;
        lock.reset(); // another program holds it all the same
    }
    const QString wer = lock && !lock->user.isEmpty() && !lock->host.isEmpty() && !lock->time.isEmpty()
                            ? text(tx.Text_670).arg(name, lock->user, lock->host, lock->time)
                            : text(tx.Text_671).arg(name);
    // The choice is the user's: no hourglass over it.
    ctx.window.setBusy(false);
    const int antwort = ctx.boxes.show(text(tx.Text_107) + QStringLiteral("\r\n") + wer + QStringLiteral("\r\n")
                                           + text(tx.Text_672),
        common::mb::YesNo | common::mb::Exclamation | common::mb::DefaultButton2);
    ctx.window.setBusy(true);
    return antwort == common::mb::Yes;
}

} // namespace

// A name's length is counted in the characters a user sees (grapheme clusters): an emoji, a
// letter with a combining accent or a flag is one character, however many code units it takes.
QString reportBaseName(const QString& Projekt_Name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Projekt_Name);
    int zeichen = 0;
    while (zeichen < 3 && finder.toNextBoundary() > 0)
        ++zeichen;
    return zeichen >= 3 ? Projekt_Name : QStringLiteral("Kelto-Line");
}

void Word_Dokument_erstellen(ReportContext& ctx, int printFlag)
{
    texts::System& sys = ctx.app.System;
    const texts::Texte& tx = ctx.app.Texte;
    const int sprache = tx.SprachNr;
    auto text = [&](const texts::SprachText& t) { return texts::textInSprache(t, sprache); };
    BusyScope busy(ctx.window);

    // The data folder: when it is missing, the default folder serves for the rest of the run of
    // the program (the settings keep the user's choice).
    QString datei;
    if (!QFileInfo(sys.Projekt_Pfad).isDir()) {
        sys.Projekt_Pfad = ctx.defaultDataFolder;
        if (const common::FileFailure fehler = common::makeFolder(sys.Projekt_Pfad); fehler.failed()) {
            datei = anderenOrtWaehlen(ctx, reportBaseName(sys.Projekt_Name) + QStringLiteral(".docx"), fehler);
            if (datei.isEmpty())
                return;
        }
    }
    if (datei.isEmpty())
        datei = QDir(sys.Projekt_Pfad).absoluteFilePath(reportBaseName(sys.Projekt_Name) + QStringLiteral(".docx"));
    ctx.app.ErgbAusgabe.Word_Dokument_Datei = datei;

    if (!dokumentFrei(ctx, datei))
        return;

    WritingScope writing(ctx, text(tx.Text_114));
    std::unique_ptr<wp::Application> word;
    bool speichern = false;
    try {
        word = ctx.createApplication(ctx.programs);
        word->Documents().setPaper(ctx.paper);
        // A template name that leads to nothing is no template; anything else there (also a
        // folder or a pipe) is tried, so that what cannot be used is named with why.
        bool templateInUse = sys.Vorlage_benutzen && QFileInfo::exists(sys.Vorlage_Datei);
        if (templateInUse) {
            try {
                word->Documents().Add(sys.Vorlage_Datei);
            } catch (const common::Error& e) {
                // An unreadable template gives a blank document, and says so once, naming the
                // file and why: the system's refusal (no right to read it), a limit of what the
                // program reads, or no package in it.
                QString meldung = text(tx.Text_606) + QStringLiteral("\r\n") + sys.Vorlage_Datei;
                QFile probe;
                const common::FileFailure why = common::openForReading(sys.Vorlage_Datei, probe);
                meldung += QStringLiteral("\r\n")
                           + (why.failed()                                    ? texts::DateiFehlerText(tx, why)
                              : e.number() == wp::PackageTooManyParts    ? text(tx.Text_682).arg(wp::MaxPackageParts)
                              : e.number() == wp::PackageTooLarge        ? text(tx.Text_683).arg(wp::MaxPackageMegabytes)
                              : e.number() == wp::PackageInflatesTooMuch ? text(tx.Text_684).arg(wp::MaxPackageInflation)
                                                                         : text(tx.Text_680));
                ctx.boxes.show(meldung, common::mb::Exclamation);
                templateInUse = false;
                word->Documents().Add();
            }
        } else {
            word->Documents().Add();
        }
        wp::Document& doc = word->ActiveDocument();
        wp::PageSetup& ps = doc.PageSetup();
        ps.TopMargin = wp::Application::CentimetersToPoints(2.5);
        ps.LeftMargin = wp::Application::CentimetersToPoints(2.5);
        ps.RightMargin = wp::Application::CentimetersToPoints(2.5);
        ps.BottomMargin = wp::Application::CentimetersToPoints(2.0);
        doc.setViewType(wp::view::PrintLayout);
        doc.setLanguage(sprachLocale(sprache));

        SectionWriter w{ctx, *word, doc, doc.Selection(), templateInUse, false};
        schreibeAbschnitte(w);

        doc.Selection().PageSetup().HeaderDistance = wp::Application::CentimetersToPoints(1.0);
        doc.Selection().PageSetup().FooterDistance = wp::Application::CentimetersToPoints(1.0);

        speichern = true;
        doc.setShowAll(!doc.showAll());
        doc.SaveAs(datei);
    } catch (const std::exception& e) {
        // One message, which names the document and why; the half-written document is discarded
        // and an earlier report stays as it was.
        const QString prompt = speichern
                                   ? text(tx.Text_607) + QStringLiteral("\r\n") + datei + QStringLiteral("\r\n") + speicherFehlerText(tx, e)
                                   : text(tx.Text_108) + QStringLiteral("\r\n") + fehlerText(e);
        writing.end();
        ctx.boxes.show(prompt, common::mb::Critical);
        quitQuietly(word);
        return;
    }

    // The document is saved; a failure to print or show it leaves it in place and says where.
    try {
        if (printFlag == DruckenSofort) {
            word->Documents().Close(word->ActiveDocument(), true);
            word->PrintOut(datei);
            word->Quit(false);
        } else {
            word->setVisible(true);
            word->PrintPreview();
        }
    } catch (const common::Error& e) {
        const QString prompt = e.number() == wp::NoPrintingProgram ? text(tx.Text_608)
                             : e.number() == wp::ViewerFailed    ? text(tx.Text_609)
                                                                 : text(tx.Text_610);
        writing.end();
        ctx.boxes.show(prompt + QStringLiteral("\r\n") + datei, common::mb::Exclamation);
    }
    quitQuietly(word);
}

} // namespace report
