#pragma once
// The window as a screen reader sees it: Qt's accessibility tree, walked from a window down.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QStringList>
#include <QWidget>

// One control of the tree that a screen reader names.
struct LeserEintrag {
    QAccessible::Role rolle;
    QString name;
    QString beschreibung;
    QString wert;
    QObject* objekt;
};

inline void leserBaum(QAccessibleInterface* i, QList<LeserEintrag>& out, int tiefe = 0)
{
    if (i == nullptr || !i->isValid() || tiefe > 40 || i->state().invisible)
        return;
    out.push_back({i->role(), i->text(QAccessible::Name), i->text(QAccessible::Description),
        i->text(QAccessible::Value), i->object()});
    for (int c = 0; c < i->childCount(); ++c)
        leserBaum(i->child(c), out, tiefe + 1);
}

inline QList<LeserEintrag> leserBaum(QWidget* fenster)
{
    QList<LeserEintrag> out;
    leserBaum(QAccessible::queryAccessibleInterface(fenster), out);
    return out;
}

// The controls a user operates or reads values from; each needs a name of its own.
inline bool brauchtNamen(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::PushButton:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Controls without a usable name: none, "...", or just the value they show.
inline QStringList ohneNamen(QWidget* fenster)
{
    QStringList fehlt;
    for (const LeserEintrag& e : leserBaum(fenster)) {
        if (!brauchtNamen(e.rolle))
            continue;
        const QString n = e.name.trimmed();
        // A field or list named by the value it shows says nothing of what it is.
        const bool zeigtWert = e.rolle == QAccessible::EditableText || e.rolle == QAccessible::ComboBox
            || e.rolle == QAccessible::SpinBox;
        if (n.isEmpty() || n == QStringLiteral("...") || (zeigtWert && !e.wert.isEmpty() && n == e.wert.trimmed()))
            fehlt << (e.objekt != nullptr ? e.objekt->objectName() : QStringLiteral("?")) + QStringLiteral(" (role ")
                    + QString::number(e.rolle) + QStringLiteral(", name \"") + n + QStringLiteral("\")");
    }
    return fehlt;
}
