// Printing a chart through a real print system: a CUPS server of the test's own (its socket and
// spool in a temporary folder) with one queue as the default printer. A print reaches the queue
// under the job name "<program> – <chart title>"; a queue that refuses jobs (cupsreject) is
// reported with the printer error and its reason, and nothing is queued. The CUPS client library
// keeps the server it first talked to (and the program's CUPS_SERVER points at the test's), so
// each case runs again in a child process of its own, where nothing printed before it.
#include "casechild.h"
#include "chart/control/widget.h"
#include "common/error.h"
#include "waituntil.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RealCups : ::testing::Test {
    // A short path: the server's socket name has a length limit.
    QTemporaryDir dir{QStringLiteral("/tmp/kc-XXXXXX")};
    QProcess cupsd;
    QString server;

    QString pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    static void schreiben(const QString& file, const QString& text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    // A CUPS program by name: the administration tools live in sbin, which a user's PATH often
    // leaves out.
    static QString werkzeug(const QString& name)
    {
        const QString found = QStandardPaths::findExecutable(name);
        return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}) : found;
    }

    // Runs a CUPS client command against the test's server.
    int cups(const QString& name, const QStringList& args)
    {
        const QString program = werkzeug(name);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), server);
        p.setProcessEnvironment(env);
        p.start(program, args);
        p.waitForFinished(20000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QString pageLog() const
    {
        QFile f(pfad(QStringLiteral("page_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    void SetUp() override
    {
        // The server is the child's, started where the case runs.
        if (!casechild::isChild())
            return;
        const QString daemon = werkzeug(QStringLiteral("cupsd"));
        if (daemon.isEmpty() || werkzeug(QStringLiteral("lpadmin")).isEmpty() || werkzeug(QStringLiteral("cupsreject")).isEmpty())
            GTEST_SKIP() << "needs cupsd and lpadmin (cups-daemon, cups-client)";
        ASSERT_TRUE(dir.isValid());
        for (const char* sub : {"spool", "tmp", "cache", "state", "ppd"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        server = pfad(QStringLiteral("cups.sock"));
        schreiben(pfad(QStringLiteral("cupsd.conf")),
            QStringLiteral("Listen %1\nLogLevel info\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(server));
        schreiben(pfad(QStringLiteral("cups-files.conf")),
            QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                           "ErrorLog %1/error_log\nAccessLog %1/access_log\nPageLog %1/page_log\n"
                           "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n")
                .arg(dir.path()));
        cupsd.start(daemon, {QStringLiteral("-f"), QStringLiteral("-c"), pfad(QStringLiteral("cupsd.conf")),
                                QStringLiteral("-s"), pfad(QStringLiteral("cups-files.conf"))});
        if (!cupsd.waitForStarted(10000)
            || !waitUntil([&] { return QFile::exists(server) || cupsd.state() == QProcess::NotRunning; }, 15000,
                "the print server listens"))
            GTEST_SKIP() << "the print server did not start here";
        if (!QFile::exists(server))
            GTEST_SKIP() << "the print server did not start here: " << cupsd.readAllStandardError().toStdString();
        // The program's own CUPS client talks to the test's server from now on.
        qputenv("CUPS_SERVER", server.toLocal8Bit());
        ASSERT_EQ(cups(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("kelto"), QStringLiteral("-E"),
                      QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-m"), QStringLiteral("raw")}),
            0);
        ASSERT_EQ(cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("kelto")}), 0);
    }

    void TearDown() override
    {
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            if (!cupsd.waitForFinished(10000))
                cupsd.kill();
        }
    }
};

TEST_F(RealCups, PrintReachesTheQueueUnderItsNameAndARefusingQueueIsReported)
{
    if (!casechild::isChild())
        return casechild::runCurrentCase();
    vexachart::VexachartWidget widget;
    widget.chart().setTitle(QStringLiteral("Pressure drop"));
    widget.chart().setPrintJobPrefix(QStringLiteral("Kelto-Line"));

    widget.chart().PrintChart();
    EXPECT_TRUE(waitUntil([&] { return pageLog().contains(QStringLiteral("Kelto-Line \u2013 Pressure drop")); }, 20000,
        "the job is in the queue's log under its name"))
        << pageLog().toStdString();

    ASSERT_EQ(cups(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("paper jam"), QStringLiteral("kelto")}), 0);
    widget.chart().setTitle(QStringLiteral("Heat rejection"));
    long number = 0;
    QString description;
    try {
        widget.chart().PrintChart();
    } catch (const common::Error& e) {
        number = e.number();
        description = e.description();
    }
    EXPECT_EQ(number, 482);
    EXPECT_TRUE(description.contains(QStringLiteral("not accepting jobs"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("kelto"))) << description.toStdString();
    EXPECT_FALSE(pageLog().contains(QStringLiteral("Heat rejection")));
}

} // namespace
