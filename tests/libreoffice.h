#pragma once
// A real LibreOffice for the tests that check what it makes of a document or how it holds one:
// conversions (to PDF, to a template), the text of each PDF page, and an office that keeps a
// document open as a user's editing session does. Each instance has its own HOME and profiles in a
// temporary folder, so that parallel runs never share a profile (a profile serves one office
// process at a time) and the user's own settings are never touched.
//
// An office keeps its single-instance socket in /tmp whatever the environment says (in /var/tmp
// only where /tmp may not be written) and leaves it there when it is killed; a session removes its
// office's socket once the office has ended.
//
// Tests that need it skip, saying why, where soffice or pdftotext is missing:
//     LibreOffice lo;
//     KELTO_NEED_LIBREOFFICE(lo);
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// An office started on a document and holding it open. soffice is a script that leaves the work
// to a launcher (oosplash) and the office process proper (soffice.bin); the office process is what
// holds the document, and what a crash ends. The launcher leads a process group of its own, which
// holds every process of the session: the helpers the office runs (a shell that asks paperconf for
// the paper size, ...) inherit its descriptors and may outlive it for a moment.
class OfficeSession {
public:
    OfficeSession(std::unique_ptr<QProcess> launcher, const QString& ipcSocket)
        : m_launcher(std::move(launcher)), m_ipcSocket(ipcSocket)
    {
    }
    OfficeSession(const OfficeSession&) = delete;
    OfficeSession& operator=(const OfficeSession&) = delete;
    ~OfficeSession() { crash(); }

    // The office process (soffice.bin) the launcher runs now, 0 while there is none. Looked up
    // each time: on a new profile the launcher may start the office a second time.
    qint64 officePid()
    {
        if (m_crashed || m_launcher->state() == QProcess::NotRunning)
            return 0;
        return descendantNamed(m_launcher->processId(), QStringLiteral("soffice.bin"));
    }

    // Where the office listens for a second start on the same profile.
    QString ipcSocket() const { return m_ipcSocket; }

    // Ends the office as a crash does: at once, without closing the document or removing its
    // lock. Then the rest of the session ends too, and is waited for, so that no helper the office
    // ran still has the document open: the launcher, and the office's own children. Last the
    // office's socket goes, which a killed office leaves behind.
    void crash()
    {
        const qint64 pid = officePid();
        const qint64 group = m_launcher->processId();
        m_crashed = true;
        if (pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        if (group > 0)
            ::kill(-pid_t(group), SIGKILL);
        m_launcher->waitForFinished(10000);
        for (int i = 0; group > 0 && i < 400 && groupLives(group); ++i)
            QThread::msleep(50);
        struct stat entry;
        const QByteArray socket = QFile::encodeName(m_ipcSocket);
        if (group > 0 && !groupLives(group) && ::lstat(socket.constData(), &entry) == 0 && S_ISSOCK(entry.st_mode))
            ::unlink(socket.constData());
    }

    QString output() { return QString::fromLocal8Bit(m_launcher->readAll()); }

private:
    // Whether a process of the group is still there and not yet ended (a zombie has nothing open).
    static bool groupLives(qint64 group)
    {
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray s = stat.readAll();
            const qsizetype close = s.lastIndexOf(')');
            const QList<QByteArray> rest = close > 0 ? s.mid(close + 2).split(' ') : QList<QByteArray>();
            if (rest.size() > 2 && rest[2].toLongLong() == group && rest[0] != "Z" && rest[0] != "X")
                return true;
        }
        return false;
    }

    // A process below pid (children first, then their children) whose command is name.
    static qint64 descendantNamed(qint64 pid, const QString& name)
    {
        QList<qint64> level{pid};
        for (int depth = 0; depth < 4 && !level.isEmpty(); ++depth) {
            QList<qint64> next;
            for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                bool number = false;
                const qint64 child = entry.toLongLong(&number);
                if (!number)
                    continue;
                QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
                if (!stat.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray s = stat.readAll();
                const qsizetype open = s.indexOf('('), close = s.lastIndexOf(')');
                if (open < 0 || close < open)
                    continue;
                const QList<QByteArray> rest = s.mid(close + 2).split(' ');
                if (rest.size() < 2 || !level.contains(rest[1].toLongLong()))
                    continue;
                if (QString::fromUtf8(s.mid(open + 1, close - open - 1)) == name)
                    return child;
                next << child;
            }
            level = next;
        }
        return 0;
    }

    std::unique_ptr<QProcess> m_launcher;
    QString m_ipcSocket;
    bool m_crashed = false;
};

class LibreOffice {
public:
    LibreOffice()
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("home")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("tmp")));
        m_program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    }

    // Empty when everything is there, else what is missing.
    QString missing() const
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        if (m_program.isEmpty())
            return QStringLiteral("LibreOffice (soffice) is not installed; scripts/setup installs libreoffice-writer-nogui");
        if (m_pdftotext.isEmpty())
            return QStringLiteral("pdftotext is not installed; scripts/setup installs poppler-utils");
        return {};
    }

    // Converts a document with the given filter ("pdf", "docx:MS Word 2007 XML", ...) into the
    // folder out; the written file's path, or empty, with the office's output in *log.
    QString convert(const QString& document, const QString& filter, const QString& extension, const QString& out,
                    QString* log = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(m_program, {profile(0), QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                            filter, QStringLiteral("--outdir"), out, QFileInfo(document).absoluteFilePath()});
        const bool done = p.waitForFinished(180000);
        if (!done) {
            p.kill();
            p.waitForFinished();
        }
        if (log)
            *log = QString::fromLocal8Bit(p.readAll());
        const QString written = QDir(out).filePath(QFileInfo(document).completeBaseName() + QLatin1Char('.') + extension);
        return done && p.exitCode() == 0 && QFileInfo::exists(written) ? written : QString();
    }

    QString toPdf(const QString& document, QString* log = nullptr) const
    {
        const QString out = m_dir.filePath(QStringLiteral("pdf"));
        QDir().mkpath(out);
        QFile::remove(QDir(out).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf")));
        return convert(document, QStringLiteral("pdf"), QStringLiteral("pdf"), out, log);
    }

    // The text of each page of a PDF, in page order.
    QStringList pdfPages(const QString& pdf) const
    {
        QProcess p;
        p.start(m_pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
        // pdftotext ends every page with a form feed: the piece after the last one is no page.
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // An office that opens the document for editing and keeps it open, invisible, until it ends.
    // Each session needs a profile of its own: index 1 and up (0 serves the conversions).
    std::unique_ptr<OfficeSession> open(const QString& document, int index) const
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment());
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setChildProcessModifier([] { ::setpgid(0, 0); });
        p->start(m_program, {profile(index), QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QFileInfo(document).absoluteFilePath()});
        return std::make_unique<OfficeSession>(std::move(p), ipcSocketOf(profileUrl(index)));
    }

    QString folder() const { return m_dir.path(); }

    // A variable the office runs with from now on (FONTCONFIG_FILE for the fonts a desktop has).
    void setEnvironment(const QString& name, const QString& value) { m_extra.insert(name, value); }

private:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        // The office's own temporary files stay in this folder too: a crashed office leaves them.
        env.insert(QStringLiteral("TMPDIR"), m_dir.filePath(QStringLiteral("tmp")));
        for (const QString& name : m_extra.keys())
            env.insert(name, m_extra.value(name));
        return env;
    }

    QString profileUrl(int index) const
    {
        return QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("profile%1").arg(index))).toString();
    }
    QString profile(int index) const { return QStringLiteral("-env:UserInstallation=") + profileUrl(index); }

    // The office's single-instance socket for a profile: OSL_PIPE_<uid>_SingleOfficeIPC_ and the
    // MD5 of the profile's URL in UTF-16, each byte in hex without a leading zero.
    static QString ipcSocketOf(const QString& profileUrl)
    {
        const QByteArray utf16(reinterpret_cast<const char*>(profileUrl.utf16()), profileUrl.size() * qsizetype(sizeof(char16_t)));
        QString hex;
        for (const char byte : QCryptographicHash::hash(utf16, QCryptographicHash::Md5))
            hex += QString::number(uchar(byte), 16);
        const QString folder = ::access("/tmp", W_OK) == 0 ? QStringLiteral("/tmp") : QStringLiteral("/var/tmp");
        return QStringLiteral("%1/OSL_PIPE_%2_SingleOfficeIPC_%3").arg(folder).arg(::getuid()).arg(hex);
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_extra;
    QString m_program;
    QString m_pdftotext;
};

#define KELTO_NEED_LIBREOFFICE(lo)                                                                                   \
    do {                                                                                                             \
        if (const QString kelto_why = (lo).missing(); !kelto_why.isEmpty())                                          \
            GTEST_SKIP() << kelto_why.toStdString();                                                                 \
    } while (false)
