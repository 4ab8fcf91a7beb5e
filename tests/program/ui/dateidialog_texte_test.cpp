// Qt's file dialog in the window's language: where the system holds no catalogue of it (Swedish)
// or a wrong one (Portuguese), its labels come from the program's own; elsewhere the system's
// stay (German).
#include "windowfixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {

struct DateiDialogTexte : WindowFixture {
    // The labels, buttons and column headings of an open dialog, as the user reads them.
    static QStringList gezeigt(QFileDialog::AcceptMode modus)
    {
        QFileDialog d(nullptr, QStringLiteral("Kelto-Line"), QDir::tempPath(), QStringLiteral("Projekt (*.tpj)"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(modus);
        d.show();
        QStringList r;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (const auto* l = d.findChild<QLabel*>(QLatin1String(name)))
                r << l->text();
        for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton"})
            if (const auto* b = d.findChild<QAbstractButton*>(QLatin1String(name)))
                r << b->toolTip();
        // The dialog's own button (Cancel is the platform theme's, worded as the desktop words it).
        if (const auto* box = d.findChild<QDialogButtonBox*>())
            for (const QAbstractButton* b : box->buttons())
                if (box->buttonRole(const_cast<QAbstractButton*>(b)) == QDialogButtonBox::AcceptRole)
                    r << b->text();
        if (const auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView")))
            for (int c = 0; c < tree->header()->count(); ++c)
                r << tree->model()->headerData(c, Qt::Horizontal).toString();
        d.reject();
        return r;
    }
};

} // namespace

TEST_F(DateiDialogTexte, LabelsAreInTheWindowsLanguage)
{
    open(1);
    const struct {
        int sprache;
        QStringList oeffnen, speichern;
    } faelle[] = {
        {9,
            {"Procurar em:", "&Nome do ficheiro:", "Ficheiros do tipo:", "Anterior", "Seguinte", "Pasta superior",
                "Criar nova pasta", "&Abrir", "Nome", "Tamanho", "Tipo", "Data de modificação"},
            {"Procurar em:", "&Nome do ficheiro:", "Ficheiros do tipo:", "Anterior", "Seguinte", "Pasta superior",
                "Criar nova pasta", "&Guardar", "Nome", "Tamanho", "Tipo", "Data de modificação"}},
        {16,
            {"Leta i:", "Fil&namn:", "Filer av typen:", "Bakåt", "Framåt", "Överordnad mapp", "Skapa ny mapp",
                "&Öppna", "Namn", "Storlek", "Typ", "Ändringsdatum"},
            {"Leta i:", "Fil&namn:", "Filer av typen:", "Bakåt", "Framåt", "Överordnad mapp", "Skapa ny mapp",
                "&Spara", "Namn", "Storlek", "Typ", "Ändringsdatum"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        w->Sprache_setzen(f.sprache);
        EXPECT_EQ(gezeigt(QFileDialog::AcceptOpen), f.oeffnen);
        EXPECT_EQ(gezeigt(QFileDialog::AcceptSave), f.speichern);
    }
    // German keeps the system's catalogue: no label is left in English.
    w->Sprache_setzen(1);
    const QStringList englisch = gezeigt(QFileDialog::AcceptOpen);
    w->Sprache_setzen(0);
    const QStringList deutsch = gezeigt(QFileDialog::AcceptOpen);
    ASSERT_EQ(deutsch.size(), englisch.size());
    for (qsizetype i = 0; i < deutsch.size(); ++i) {
        if (englisch[i] != QLatin1String("Name")) { // the same word in both
            EXPECT_NE(deutsch[i], englisch[i]);
        }
    }
}
