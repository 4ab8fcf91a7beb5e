#include "program/texts/settings.h"
#include "platform/apppaths.h"
#include "platform/profilefile.h"
#include "program/texts/dateifehler.h"
#include <QDir>
#include <algorithm>
#include <utility>

namespace texts {
namespace {

const QString& iniDatei(System& sys)
{
    if (sys.IniDatei.isEmpty())
        sys.IniDatei = platform::AppPaths::settingsFile();
    return sys.IniDatei;
}

// Every failure goes to stderr; the user is told once in the run, and only about the first
// failure: a file that cannot be read is not written either.
void fehlerMelden(System& sys, const common::FileFailure& grund)
{
    const QString datei = iniDatei(sys);
    const QString meldung = sys.IniFehlerText
        ? sys.IniFehlerText(datei, grund)
        : QDir::toNativeSeparators(datei) + QStringLiteral(": ") + grund.reason;
    qWarning("%s", qUtf8Printable(QString(meldung).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified()));
    if (sys.IniFehlerGemeldet || sys.IniLeseFehlerGemeldet)
        return;
    sys.IniFehlerGemeldet = true;
    if (!sys.IniMeldungenFrei) {
        sys.IniFehlerGehalten = meldung;
        return;
    }
    if (sys.IniFehlerMelden)
        sys.IniFehlerMelden(meldung);
}

// A settings file that cannot be read (no permission, a pipe or a folder under its name): the
// program goes on with its defaults and writes nothing there; the user is told once in the run
// which file and why.
void leseFehlerMelden(System& sys, const common::FileFailure& grund)
{
    sys.IniNichtSchreiben = true;
    if (sys.IniLeseFehlerGemeldet)
        return;
    const QString datei = iniDatei(sys);
    const QString meldung = sys.IniLeseFehlerText
        ? sys.IniLeseFehlerText(datei, grund)
        : QDir::toNativeSeparators(datei) + QStringLiteral(": ") + grund.reason;
    // Before the texts are loaded there are no words for it yet, and before the window is up no
    // place for it: it is told as soon as there are both.
    if (meldung.isEmpty() || !sys.IniMeldungenFrei) {
        sys.IniLeseFehler = grund;
        return;
    }
    sys.IniLeseFehlerGemeldet = true;
    sys.IniLeseFehler = {};
    sys.IniFehlerGehalten.clear(); // the one message says it all
    qWarning("%s", qUtf8Printable(QString(meldung).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified()));
    if (sys.IniFehlerMelden)
        sys.IniFehlerMelden(meldung);
}

// The file's bytes with the batch's held-back writes applied, in their order.
QByteArray mitGehaltenenWerten(QByteArray inhalt, const std::vector<System::IniWert>& werte)
{
    for (const System::IniWert& w : werte) {
        platform::ProfileEdit edit = platform::profileWithValue(inhalt, w.Section, w.Key, w.Value);
        if (edit.result == platform::ProfileWrite::Written)
            inhalt = std::move(edit.content);
    }
    return inhalt;
}

// The keys of the settings file as it is on the disk now: read and indexed once, again only
// once the file changed. Nothing when it cannot be read (grund says why).
const platform::ProfileIndex* gelesen(System& sys, common::FileFailure& grund)
{
    const QString& datei = iniDatei(sys);
    System::IniGelesen& letzte = sys.IniLetzteLesung;
    const std::optional<platform::ProfileStamp> stempel = platform::profileStamp(datei);
    if (letzte.Index && letzte.Sicher && letzte.Datei == datei && letzte.Stempel == stempel)
        return letzte.Index.get();
    letzte = {};
    const std::optional<QByteArray> inhalt = platform::readProfileFile(datei, &grund);
    if (!inhalt)
        return nullptr;
    // Stamped before the read: a change while it was read makes the next pass read it again.
    letzte = {datei, stempel, std::make_shared<const platform::ProfileIndex>(*inhalt),
              !stempel || platform::profileStampSettled(*stempel)};
    return letzte.Index.get();
}

// Whether the file holds the value already, as far as the last read knows without reading again.
bool schonGespeichert(System& sys, const QString& Section, const QString& Key, const QString& Value)
{
    const System::IniGelesen& letzte = sys.IniLetzteLesung;
    return letzte.Index && letzte.Sicher && letzte.Datei == iniDatei(sys)
        && letzte.Stempel == platform::profileStamp(letzte.Datei)
        && letzte.Index->holds(Section, Key, Value);
}

} // namespace

QString IniFehlerMeldung(const Texte& texte, const QString& datei, const common::FileFailure& grund)
{
    const auto text = [&](const SprachText& t) { return textInSprache(t, texte.SprachNr); };
    const QChar lf(u'\n');
    return text(texte.Text_600) + lf + QDir::toNativeSeparators(datei) + lf + u'(' + DateiFehlerText(texte, grund)
        + QStringLiteral(").") + lf + lf + text(texte.Text_601);
}

void INI_Lesefehler_nachholen(System& sys)
{
    sys.IniMeldungenFrei = true;
    if (sys.IniLeseFehler.failed())
        leseFehlerMelden(sys, sys.IniLeseFehler);
    if (!sys.IniFehlerGehalten.isEmpty()) {
        const QString meldung = std::exchange(sys.IniFehlerGehalten, QString());
        if (sys.IniFehlerMelden)
            sys.IniFehlerMelden(meldung);
    }
}

QString IniLeseFehlerMeldung(const Texte& texte, const QString& datei, const common::FileFailure& grund)
{
    const QString satz = textInSprache(texte.Text_632, texte.SprachNr);
    if (satz.isEmpty())
        return {};
    return satz.arg(QDir::toNativeSeparators(datei), DateiFehlerText(texte, grund));
}

QString INI_lesen(System& sys, const QString& Key, const QString& Section)
{
    if (Key.isEmpty())
        return {};
    common::FileFailure grund;
    if (!sys.IniStapelWerte.empty()) {
        // Inside a batch that holds writes back: the file as it is now with them on top, in their
        // order (a batch holds a few keys; its reads are few).
        const std::optional<QByteArray> inhalt = platform::readProfileFile(iniDatei(sys), &grund);
        if (!inhalt)
            leseFehlerMelden(sys, grund);
        return platform::profileValue(mitGehaltenenWerten(inhalt.value_or(QByteArray()), sys.IniStapelWerte), Section,
                                      Key);
    }
    const platform::ProfileIndex* index = gelesen(sys, grund);
    if (!index)
        leseFehlerMelden(sys, grund);
    return index ? index->value(Section, Key) : QString();
}

void INI_schreiben(System& sys, const QString& Key, const QString& Value, const QString& Section)
{
    if (sys.IniStapelTiefe > 0) {
        if (!Key.isEmpty())
            sys.IniStapelWerte.push_back({Section, Key, Value});
        return;
    }
    if (sys.IniNichtSchreiben || schonGespeichert(sys, Section, Key, Value))
        return;
    common::FileFailure grund;
    if (platform::writeProfileString(iniDatei(sys), Section, Key, Value, &grund) == platform::ProfileWrite::Failed)
        fehlerMelden(sys, grund);
}

INI_Stapel::INI_Stapel(System& sys) : m_sys(sys)
{
    ++m_sys.IniStapelTiefe;
}

INI_Stapel::~INI_Stapel()
{
    if (--m_sys.IniStapelTiefe > 0)
        return;
    const std::vector<System::IniWert> werte = std::move(m_sys.IniStapelWerte);
    m_sys.IniStapelWerte.clear();
    if (m_sys.IniNichtSchreiben
        || std::all_of(werte.begin(), werte.end(),
                       [this](const System::IniWert& w) { return schonGespeichert(m_sys, w.Section, w.Key, w.Value); }))
        return;
    // The file is read again at the end, so that what another program wrote into it while the
    // batch was open stays; only the batch's own keys change.
    common::FileFailure grund{common::FileFailure::Kind::CannotRead, {}, {}};
    const std::optional<QByteArray> inhalt = platform::readProfileFile(iniDatei(m_sys), &grund);
    if (!inhalt) {
        fehlerMelden(m_sys, grund);
        return;
    }
    const QByteArray neu = mitGehaltenenWerten(*inhalt, werte);
    if (neu == *inhalt)
        return;
    if (const common::FileFailure grund = platform::storeProfileFile(iniDatei(m_sys), neu); grund.failed())
        fehlerMelden(m_sys, grund);
}

} // namespace texts
