#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and input dialogs) in the
// program's language: from the translations Qt ships, with the program's own texts for the
// context menu and the buttons above them.
#include <QString>
#include <memory>

class QTranslator;

namespace ui {

// The name of Qt's catalogue for a program language ("de", "zh_CN", ...); empty for English and
// for any language number outside the list, which need none.
QString qtKatalogSprache(int SprachNr);

// Holds the installed translators of Qt's texts; switching loads the catalogue of the new language
// and drops the previous one. The program's own texts (QtEigeneTexte) stand above the catalogue,
// also where the system has none for the language.
class QtUebersetzung {
public:
    QtUebersetzung();
    ~QtUebersetzung();
    QtUebersetzung(const QtUebersetzung&) = delete;
    QtUebersetzung& operator=(const QtUebersetzung&) = delete;

    // True when a catalogue of the language is installed now.
    bool setzen(int SprachNr);

private:
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_eigene;
};

} // namespace ui
