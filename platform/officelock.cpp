#include "platform/officelock.h"

#include "common/readfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

namespace platform {

namespace {

// The fields of a LibreOffice lock line: separated by ",", the line ended by ";", with "\" escaping
// the next character.
QStringList lockFields(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line);
    QStringList fields(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\\') && i + 1 < text.size())
            fields.last() += text.at(++i);
        else if (ch == QLatin1Char(','))
            fields << QString();
        else if (ch == QLatin1Char(';'))
            break;
        else
            fields.last() += ch;
    }
    return fields;
}

// The host name as office programs write it into their locks (gethostname).
QString thisHost() { return QSysInfo::machineHostName(); }

} // namespace

bool officeProgramMayRun()
{
    // A /proc that hides the processes of other users also hides process 1.
    const QDir proc(QStringLiteral("/proc"));
    if (!QFileInfo(QStringLiteral("/proc/1/comm")).isReadable())
        return true;
    const QStringList names{QStringLiteral("soffice.bin"), QStringLiteral("soffice"), QStringLiteral("oosplash"),
                            QStringLiteral("libreoffice"), QStringLiteral("ooffice")};
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toLong(&number);
        if (!number)
            continue;
        QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        const QString name = QString::fromUtf8(comm.readAll()).trimmed();
        if (names.contains(name) || name.startsWith(QLatin1String("soffice")))
            return true;
    }
    return false;
}

std::optional<OfficeLock> officeLockOf(const QString& path)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString name = info.fileName();
    OfficeLock lock;
    const QString libreOffice = dir.filePath(QStringLiteral(".~lock.") + name + QLatin1Char('#'));
    const QFileInfo lo(libreOffice);
    if (lo.exists() || lo.isSymLink()) {
        lock.lockFile = libreOffice;
        QFile f;
        // Only a small regular file is read: a lock line is short, and a pipe put in its place
        // would hold the report up for as long as nobody writes to it.
        if (lo.isFile() && !lo.isSymLink() && lo.size() < 4096 && !common::openForReading(libreOffice, f).failed()) {
            const QStringList fields = lockFields(f.readLine(4096).trimmed());
            lock.user = fields.value(0).trimmed();
            if (lock.user.isEmpty())
                lock.user = fields.value(1).trimmed();
            lock.host = fields.value(2).trimmed();
            lock.time = fields.value(3).trimmed();
        }
        lock.stale = !lock.host.isEmpty() && lock.host == thisHost() && lo.isFile() && !lo.isSymLink()
                     && !officeProgramMayRun();
        return lock;
    }
    // Other office programs replace the first two characters of longer names.
    for (const QString& other : {QStringLiteral("~$") + name, QStringLiteral("~$") + (name.size() > 7 ? name.mid(2) : name)}) {
        const QFileInfo o(dir.filePath(other));
        if (o.exists() || o.isSymLink()) {
            lock.lockFile = o.absoluteFilePath();
            return lock;
        }
    }
    return std::nullopt;
}

} // namespace platform
