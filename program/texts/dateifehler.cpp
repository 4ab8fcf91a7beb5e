/*
 * Turns a failed file access into one message in the current language: a sentence chosen by the
 * failure's kind, then a colon and the reason. The helper grundText maps some errno codes to the
 * program's own wording. Any other code keeps the system's reason text as it stands.
 */
#include "program/texts/dateifehler.h"

#include <QDir>
#include <cerrno>

namespace texts {

namespace {

// The program's own wording of the system's reasons a save, a read or the report can meet; null
// for any other code, whose system text is shown as it stands.
const SprachText* grundText(const Texte& texte, int code)
{
    switch (code) {
    case EACCES: return &texte.Text_633;
    case EPERM: return &texte.Text_634;
    case EROFS: return &texte.Text_635;
    case ENOSPC: return &texte.Text_636;
    case EDQUOT: return &texte.Text_637;
    case ENOENT: return &texte.Text_638;
    case ENOTDIR: return &texte.Text_639;
    case EISDIR: return &texte.Text_640;
    case ELOOP: return &texte.Text_641;
    case ENAMETOOLONG: return &texte.Text_642;
    case EEXIST: return &texte.Text_643;
    case EBUSY: return &texte.Text_644;
    case ETXTBSY: return &texte.Text_645;
    case EIO: return &texte.Text_646;
    // EMFILE and ENFILE share one wording.
    case EMFILE:
    case ENFILE: return &texte.Text_647;
    case EXDEV: return &texte.Text_648;
    case EFBIG: return &texte.Text_649;
    default: return nullptr;
    }
}

} // namespace

QString DateiFehlerText(const Texte& texte, const common::FileFailure& fehler)
{
    const auto text = [&](const SprachText& t) { return textInSprache(t, texte.SprachNr); };
    using Kind = common::FileFailure::Kind;
    QString satz;
    switch (fehler.kind) {
    case Kind::None: return {};
    case Kind::NotAFile: satz = text(texte.Text_650); break;
    case Kind::NothingStaged: satz = text(texte.Text_605); break;
    case Kind::CannotRead: satz = text(texte.Text_602); break;
    case Kind::FolderNotCreated: satz = text(texte.Text_603).arg(QDir::toNativeSeparators(fehler.path)); break;
    // LinkRefused returns its sentence alone, with no reason appended.
    case Kind::LinkRefused: return text(texte.Text_631).arg(QDir::toNativeSeparators(fehler.path));
    case Kind::System: break; // the reason says it all
    }
    QString grund = fehler.reason;
    // The program's wording replaces the system reason only when it is non-empty in the current
    // language, so an untranslated text falls back to the system's own text.
    if (const SprachText* eigener = grundText(texte, fehler.code); eigener != nullptr) {
        if (const QString t = text(*eigener); !t.isEmpty())
            grund = t;
    }
    if (grund.isEmpty())
        return satz;
    // Example: Kind::System with code EACCES gives Text_633's wording alone, since satz is empty.
    // CannotRead with the same code gives Text_602, then ": ", then that wording.
    return satz.isEmpty() ? grund : satz + QStringLiteral(": ") + grund;
}

} // namespace texts
