#include "wp/externalprograms.h"
#include "common/error.h"
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace wp {

bool openWithDesktop(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!mimeTool.isEmpty()) {
        const QString type = QMimeDatabase().mimeTypeForFile(absolute).name();
        QProcess query;
        query.start(mimeTool, {QStringLiteral("query"), QStringLiteral("default"), type});
        if (query.waitForFinished(10000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
            && query.readAllStandardOutput().trimmed().isEmpty())
            return false; // the tool answered: nothing is set to open this kind of file
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

bool DesktopPrograms::openInViewer(const QString& path)
{
    return openWithDesktop(path);
}

void DesktopPrograms::print(const QString& path)
{
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        common::raise(NoPrintingProgram, QStringLiteral("wp.Application.PrintOut"),
                      QStringLiteral("No printing program was found: LibreOffice is not installed."));
    // A private profile keeps the job apart from a LibreOffice the user has open; the absolute
    // path keeps a name that starts with "-" from being read as an option.
    QTemporaryDir profile;
    QProcess process;
    process.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                           QStringLiteral("-p"), QFileInfo(path).absoluteFilePath()});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        common::raise(PrintingFailed, QStringLiteral("wp.Application.PrintOut"),
                      QStringLiteral("Printing %1 failed.").arg(path));
    }
}

} // namespace wp
