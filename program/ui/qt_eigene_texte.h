#pragma once
// The texts of Qt's own controls that the program shows: a field's context menu and the buttons
// of its message boxes and input box, in every program language, each menu and box with access
// keys of its own. The system's Qt catalogue is missing for some languages and gives colliding
// access keys in others; installed above it, these texts win, and what they do not hold still
// comes from the system's catalogue.
#include <QTranslator>

namespace ui {

class QtEigeneTexte final : public QTranslator {
public:
    explicit QtEigeneTexte(int SprachNr, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    int m_sprache;
};

} // namespace ui
