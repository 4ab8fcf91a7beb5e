// Access keys of the menus as the window builds them: in every language every menu title has one,
// and each key chooses one item of its menu (a key used twice only moves between the two items),
// on the menu bar itself as well as in every menu and submenu.
#include "waituntil.h"
#include "windowfixture.h"

#include "program/windowrules/menutree.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <map>

using namespace ui;

namespace {

// The key that chooses an item, as the menus read it from the caption ("&&" is a plain "&"); 0 when
// the caption names none.
int zugriffstaste(const QAction* a)
{
    const QKeySequence taste = QKeySequence::mnemonic(a->text());
    return taste.isEmpty() ? 0 : taste[0].key();
}

// Every item of one menu (or of the bar) that its access key reaches: visible, no separator.
QList<QAction*> erreichbar(const QList<QAction*>& actions)
{
    QList<QAction*> r;
    for (QAction* a : actions)
        if (a->isVisible() && !a->isSeparator())
            r << a;
    return r;
}

// The access keys used twice among the items, as "menu: 'caption' and 'caption'".
QStringList doppelteTasten(const QString& menue, const QList<QAction*>& actions)
{
    QStringList doppelt;
    std::map<int, const QAction*> erster;
    for (const QAction* a : erreichbar(actions)) {
        const int taste = zugriffstaste(a);
        if (taste == 0)
            continue;
        const auto [it, neu] = erster.emplace(taste, a);
        if (!neu)
            doppelt << QStringLiteral("%1: '%2' and '%3'").arg(menue, it->second->text(), a->text());
    }
    return doppelt;
}

// The bar and every menu under it, submenus included, checked menu by menu.
QStringList doppelteTastenImMenue(const QMenuBar& bar)
{
    QStringList doppelt = doppelteTasten(QStringLiteral("menu bar"), bar.actions());
    QList<const QMenu*> offen;
    for (const QAction* a : erreichbar(bar.actions()))
        if (a->menu() != nullptr)
            offen << a->menu();
    while (!offen.isEmpty()) {
        const QMenu* m = offen.takeFirst();
        doppelt << doppelteTasten(m->title(), m->actions());
        for (const QAction* a : erreichbar(m->actions()))
            if (a->menu() != nullptr)
                offen << a->menu();
    }
    return doppelt;
}

struct MenueZugriffstasten : WindowFixture {
    // A recent project whose name holds "&" followed by a letter the Project menu already uses
    // ("&Speichern"): the menu must show the sign, not take it as a second key "S".
    void letztesProjekt()
    {
        const QString datei = start.System.Projekt_Pfad + QStringLiteral("R&S cooler.tpj");
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        w->Set_ProjHistory(datei);
        ASSERT_TRUE(w->menuItem("Projekt1")->isEnabled());
    }
};

} // namespace

TEST_F(MenueZugriffstasten, EveryKeyChoosesOneItemInEveryMenuAndLanguage)
{
    open();
    letztesProjekt();
    const auto& sprachen = sprachSchluessel();
    for (int n = 0; n <= 16; ++n) {
        w->menuItem(sprachen[static_cast<std::size_t>(n)])->trigger();
        ASSERT_EQ(zustand->Texte.SprachNr, n);
        EXPECT_EQ(doppelteTastenImMenue(*w->menuBar()), QStringList{}) << "language " << n;
        // Every title of the bar has a key of its own (units and language live only in menus).
        for (const QAction* titel : erreichbar(w->menuBar()->actions()))
            EXPECT_NE(zugriffstaste(titel), 0) << "language " << n << ": " << titel->text().toStdString();
    }
}

// The walk reads the keys as the menu does: a real key press in the open Project menu chooses the
// item whose caption names that key, in every language.
TEST_F(MenueZugriffstasten, AKeyPressedInTheOpenProjectMenuChoosesItsItem)
{
    open();
    QMenu* projekt = w->menuItem("Menu-Datei")->menu();
    ASSERT_NE(projekt, nullptr);
    // The items' commands stay idle: only the menu's choice is watched.
    for (QAction* a : projekt->actions())
        QObject::disconnect(a, &QAction::triggered, w.get(), nullptr);
    const auto& sprachen = sprachSchluessel();
    for (int n = 0; n <= 16; ++n) {
        w->MenuBar1_ItemClick(sprachen[static_cast<std::size_t>(n)]);
        for (QAction* item : erreichbar(projekt->actions())) {
            const int taste = zugriffstaste(item);
            if (taste == 0 || !item->isEnabled())
                continue;
            projekt->popup(w->mapToGlobal(QPoint(0, 0)));
            ASSERT_TRUE(waitUntil([&] { return projekt->isVisible(); }, 5000, "the Project menu opens"));
            QSignalSpy gewaehlt(projekt, &QMenu::triggered);
            // The letter as the keyboard types it (lower case, any script).
            QTest::sendKeyEvent(QTest::Click, projekt, static_cast<Qt::Key>(taste),
                QString(QChar(taste)).toLower(), Qt::NoModifier);
            EXPECT_EQ(gewaehlt.size(), 1) << "language " << n << ": " << item->text().toStdString();
            if (gewaehlt.size() == 1) {
                EXPECT_EQ(gewaehlt.at(0).at(0).value<QAction*>(), item)
                    << "language " << n << ": " << item->text().toStdString();
            }
            projekt->hide();
        }
    }
}
