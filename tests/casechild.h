#pragma once
// Runs the current GoogleTest case once more, from its start, in a child process of its own: the
// same test program, given only this case. For a case that needs a process in which nothing ran
// before it (a library that keeps the server it first talked to, an environment variable that
// only takes effect the first time it is read): run whole, the program has done all that before.
// The child's output is shown indented and its result, read from GoogleTest's report, is the
// case's: passed, failed or skipped.
//
//     if (!casechild::isChild())
//         return casechild::runCurrentCase();
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

namespace casechild {

// The case a child process was started for ("Suite.Name").
inline constexpr char kCaseVariable[] = "KELTO_CASE_CHILD";

inline std::string currentCase()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info == nullptr ? std::string() : std::string(info->test_suite_name()) + '.' + info->name();
}

// Whether this process is the child started for the current case.
inline bool isChild()
{
    const std::string name = currentCase();
    return !name.empty() && qgetenv(kCaseVariable).toStdString() == name;
}

namespace detail {

// The child's GoogleTest report: whether it ran exactly the case named, and how that ended.
enum class Outcome { NotRun, Completed, Skipped };
inline Outcome outcomeOf(const QString& reportPath, const std::string& fullName)
{
    QFile file(reportPath);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::NotRun;
    int runs = 0;
    Outcome outcome = Outcome::NotRun;
    for (const auto suiteValue : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("testsuites")).toArray()) {
        for (const auto caseValue : suiteValue.toObject().value(QStringLiteral("testsuite")).toArray()) {
            const QJsonObject c = caseValue.toObject();
            if (c.value(QStringLiteral("status")).toString() != QStringLiteral("RUN"))
                continue;
            ++runs;
            if ((suiteValue.toObject().value(QStringLiteral("name")).toString() + QLatin1Char('.')
                 + c.value(QStringLiteral("name")).toString()).toStdString()
                == fullName)
                outcome = c.value(QStringLiteral("result")).toString() == QStringLiteral("SKIPPED") ? Outcome::Skipped
                                                                                                   : Outcome::Completed;
        }
    }
    return runs == 1 ? outcome : Outcome::NotRun;
}

} // namespace detail

inline void showIndented(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty())
            std::printf("    | %s\n", line.constData());
    std::fflush(stdout);
}

// The child's result as the current case's: its report at reportPath, its exit status. The caller
// returns after it.
inline void takeResult(const QString& reportPath, int exitStatus)
{
    const std::string fullName = currentCase();
    switch (detail::outcomeOf(reportPath, fullName)) {
    case detail::Outcome::NotRun:
        FAIL() << "the child did not run " << fullName << " alone (exit status " << exitStatus << ")";
    case detail::Outcome::Skipped:
        GTEST_SKIP() << "skipped in the child process (its output above says why)";
    case detail::Outcome::Completed:
        EXPECT_EQ(exitStatus, 0) << "the case failed in the child process (its output above says where)";
    }
}

// Runs the current case in a child process as described above, waiting at most timeoutMs for it.
inline void runCurrentCase(int timeoutMs = 110000)
{
    const std::string fullName = currentCase();
    ASSERT_FALSE(fullName.empty()) << "no GoogleTest case runs";
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/kelto-case-child-XXXXXX"));
    ASSERT_TRUE(work.isValid()) << work.errorString().toStdString();
    const QString reportPath = work.filePath(QStringLiteral("report.json"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A sharded run would leave the one case out.
    for (const char* sharding : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QString::fromLatin1(sharding));
    env.insert(QString::fromLatin1(kCaseVariable), QString::fromStdString(fullName));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
        {QStringLiteral("--gtest_filter=") + QString::fromStdString(fullName), QStringLiteral("--gtest_color=no"),
            QStringLiteral("--gtest_output=json:") + reportPath});
    ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
    const bool ended = child.waitForFinished(timeoutMs);
    if (!ended) {
        child.kill();
        child.waitForFinished(10000);
    }
    showIndented(child.readAll());
    ASSERT_TRUE(ended) << "the child did not end within " << timeoutMs / 1000 << " s";
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << "the child crashed";
    takeResult(reportPath, child.exitCode());
}

} // namespace casechild
