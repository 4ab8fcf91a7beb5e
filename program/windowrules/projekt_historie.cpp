/*
 * Builds the recent-project list and its menu captions from plain values. The newest file comes
 * first, empty and repeated entries are dropped, and the list is cut or padded to
 * ProjektHistorieLaenge.
 */
#include "program/windowrules/projekt_historie.h"

#include <QFileInfo>

namespace ui {

QStringList Projekt_History_neu(const QStringList& gelesen, const QString& ProjFile)
{
    QStringList liste;
    // An empty ProjFile adds nothing, so the entries read keep their order.
    if (!ProjFile.isEmpty())
        liste << ProjFile;
    for (const QString& e : gelesen)
        if (!e.isEmpty() && !liste.contains(e, Qt::CaseSensitive))
            liste << e;
    while (liste.size() > ProjektHistorieLaenge)
        liste.removeLast();
    while (liste.size() < ProjektHistorieLaenge)
        liste << QString();
    return liste;
}

QString Projekt_History_Caption(int n, const QString& pfad, const std::function<QString(const QString&)>& kuerzen)
{
    QString name = pfad.isEmpty() ? QString() : QFileInfo(pfad).fileName();
    if (kuerzen && !name.isEmpty())
        name = kuerzen(name);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("%1: %2").arg(n).arg(name);
}

} // namespace ui
