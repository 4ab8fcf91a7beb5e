// Why a file could not be read or written, as the user reads it: every reason a save, a read or
// the report can meet in the user's own language, never the C library's English after a
// sentence in another language.
#include "program/texts/dateifehler.h"
#include "program/texts/textcatalogue.h"

#include <QSet>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <locale.h>
#include <string.h>

namespace texts {
namespace {

using common::FileFailure;

// The C library's English text of an error, whatever the locale the tests run in (in German,
// glibc's own translation may read like the program's words).
QString englishSystemText(int code)
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return QString::fromLocal8Bit(::strerror_l(code, c));
}

TEST(DateiFehler, EveryReasonAFileCanMeetIsWordedInEveryLanguage)
{
    Texte texte;
    Init_MeldungsTexte(texte); // the program's own literals and compiled-in table
    // The reasons of writing a project, a copy, the settings or the report, and of reading them.
    const int codes[] = {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, ENOENT, ENOTDIR, EISDIR, ELOOP,
                         ENAMETOOLONG, EEXIST, EBUSY, ETXTBSY, EIO, EMFILE, ENFILE, EXDEV, EFBIG};
    for (qint16 sprache = 0; sprache <= 16; ++sprache) {
        SCOPED_TRACE(sprache);
        texte.SprachNr = sprache;
        QSet<QString> gesehen;
        for (const int code : codes) {
            const QString system = englishSystemText(code);
            const QString grund = DateiFehlerText(texte, common::systemFailure(code));
            EXPECT_FALSE(grund.trimmed().isEmpty()) << system.toStdString();
            if (sprache != 1) {
                EXPECT_NE(grund.toStdString(), system.toStdString()) << "the system's text stands in language " << sprache;
            }
            // Too many open files in the process or in the system: one wording for both.
            if (code != ENFILE) {
                EXPECT_FALSE(gesehen.contains(grund)) << "two reasons read alike: " << grund.toStdString();
            }
            gesehen.insert(grund);
        }
        // What the file writer itself refuses: no regular file, a link another user planted
        // (named in the reason).
        const QString keineDatei = DateiFehlerText(texte, {FileFailure::Kind::NotAFile, {}, {}});
        EXPECT_FALSE(keineDatei.trimmed().isEmpty());
        EXPECT_FALSE(gesehen.contains(keineDatei));
        const QString link = QStringLiteral("/srv/team/Q.tpj");
        const QString verweigert = DateiFehlerText(texte, {FileFailure::Kind::LinkRefused, {}, link, EACCES});
        EXPECT_TRUE(verweigert.contains(link)) << verweigert.toStdString();
        EXPECT_FALSE(verweigert.contains(englishSystemText(EACCES)));
        // A code without words of its own keeps the system's text rather than nothing.
        EXPECT_EQ(DateiFehlerText(texte, common::systemFailure(ENOTSOCK)).toStdString(), std::strerror(ENOTSOCK));
    }
}

} // namespace
} // namespace texts
