/*
 * Maps a program language number to the name of Qt's shipped catalogue and installs the
 * translators for it. setzen first drops both previous translators. It then loads qt_<name> from
 * Qt's translations folder if one exists, and installs QtEigeneTexte after it so its texts are
 * consulted first.
 */
#include "program/ui/qt_uebersetzung.h"
#include "program/ui/qt_eigene_texte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace ui {

QString qtKatalogSprache(int SprachNr)
{
    // In the order of the program's language numbers; English needs no catalogue.
    static const std::array<const char*, 17> namen = {"de", "", "fr", "zh_CN", "ru", "pl", "fi", "es", "it", "pt_PT",
        "cs", "tr", "ko", "nl", "bg", "ja", "sv"};
    if (SprachNr < 0 || SprachNr >= static_cast<int>(namen.size()))
        return {};
    return QString::fromLatin1(namen[static_cast<std::size_t>(SprachNr)]);
}

QtUebersetzung::QtUebersetzung() = default;

QtUebersetzung::~QtUebersetzung() = default; // the translator removes itself from the application

bool QtUebersetzung::setzen(int SprachNr)
{
    // Deleting the old translators takes them out of the application before the new ones go in.
    m_eigene.reset();
    m_translator.reset();
    const QString sprache = qtKatalogSprache(SprachNr);
    // English and unknown numbers stop here with no translator at all, so Qt's source texts show.
    if (sprache.isEmpty() || QCoreApplication::instance() == nullptr)
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qt_") + sprache, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
    // Installed last, so asked first.
    m_eigene = std::make_unique<QtEigeneTexte>(SprachNr);
    QCoreApplication::installTranslator(m_eigene.get());
    // The own texts are installed even when no catalogue loaded, yet the result is then false.
    return m_translator != nullptr;
}

} // namespace ui
