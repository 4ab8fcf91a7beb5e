#pragma once
// The project commands' dialogs on the desktop: Qt's file dialogs and its one-line input box.
#include "program/windowrules/projekt_befehle.h"

#include <memory>

class QInputDialog;
class QWidget;

namespace ui {

class QtProjektDialoge final : public ProjektDialoge {
public:
    explicit QtProjektDialoge(QWidget* owner) : m_owner(owner) {}
    QString speichernUnter(const QString& titel, const QString& ordner, const QString& vorschlag) override;
    QString oeffnen(const QString& titel, const QString& ordner) override;
    QString eingabe(const QString& titel, const QString& frage) override;

    // The one-line input box eingabe shows, not yet opened: as wide as its title needs.
    static std::unique_ptr<QInputDialog> eingabeDialog(QWidget* owner, const QString& titel, const QString& frage);

private:
    QWidget* m_owner;
};

} // namespace ui
