#pragma once
// Runs the current GoogleTest case once more, from its start, in a child process of its own: the
// same test program as the same user, but in a user and mount namespace of its own in which a
// small tmpfs is mounted on an empty folder before the program starts. This is how a process that
// may not mount (one that does not run as root) gets a file system it can fill without filling
// anything else: the mount is seen by the child alone and goes with it. The child finds the
// folder in the environment (tmpfschild::kFolderVariable), keeps no capability after it starts
// (it is no root in its namespace, so starting the program drops them) and checks every file
// access as the user's own process does. Its output is shown indented and its result is the
// case's, as in casechild.h. Where the system allows this user no namespace of its own, the case
// is skipped, saying so.
#include "casechild.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tmpfschild {

inline constexpr char kFolderVariable[] = "KELTO_TMPFS_FOLDER";

// The folder mounted for this process by its parent, or an empty string outside such a child.
inline QString mountedFolder()
{
    return qEnvironmentVariable(kFolderVariable);
}

namespace detail {

// Where the child's set-up stopped, sent to the parent through a pipe that starting the program
// closes; nothing arrives when the program started.
struct SetupFailure {
    int step = 0;
    int error = 0;
};
enum Step { Unshare = 1, Maps, Mount, Exec };
inline const char* stepName(int step)
{
    switch (step) {
    case Unshare: return "making a user and mount namespace";
    case Maps: return "mapping the user and group into the namespace";
    case Mount: return "mounting the tmpfs";
    default: return "starting the test program";
    }
}

inline bool writeFile(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto length = ssize_t(std::strlen(text));
    const bool written = ::write(fd, text, size_t(length)) == length;
    ::close(fd);
    return written;
}

// In the child, between fork and exec: system calls only, on data made before the fork.
[[noreturn]] inline void setUpAndStart(int report, int output, const char* uidMap, const char* gidMap, const char* folder,
                                       const char* mountOptions, char* const* argv, char* const* envp)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    SetupFailure failure;
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        failure = {Unshare, errno};
    else if (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", uidMap)
             || !writeFile("/proc/self/gid_map", gidMap))
        failure = {Maps, errno};
    else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
             || ::mount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, mountOptions) != 0)
        failure = {Mount, errno};
    else {
        ::execve(argv[0], argv, envp);
        failure = {Exec, errno};
    }
    [[maybe_unused]] const auto sent = ::write(report, &failure, sizeof failure);
    ::_exit(127);
}

} // namespace detail

// Runs the current case in the child described above, with a tmpfs mounted with these options.
// Failures and skips are reported on the current case; the caller returns after it.
inline void runCurrentCase(const char* mountOptions)
{
    using namespace detail;
    const std::string fullName = casechild::currentCase();
    ASSERT_FALSE(fullName.empty()) << "no GoogleTest case runs";

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/kelto-tmpfs-child-XXXXXX"));
    ASSERT_TRUE(work.isValid()) << work.errorString().toStdString();
    const QString folder = work.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString reportPath = work.filePath(QStringLiteral("report.json"));
    const QString outputPath = work.filePath(QStringLiteral("output"));

    // Everything the child needs, made before the fork.
    const QByteArray program = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    std::vector<std::string> args = {program.toStdString(), "--gtest_filter=" + fullName, "--gtest_color=no",
                                     "--gtest_output=json:" + QFile::encodeName(reportPath).toStdString()};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // A sharded run would leave the one case out; the folder is this child's own.
        if (entry.rfind("GTEST_SHARD", 0) == 0 || entry.rfind("GTEST_TOTAL_SHARDS=", 0) == 0
            || entry.rfind(std::string(kFolderVariable) + '=', 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back(std::string(kFolderVariable) + '=' + QFile::encodeName(folder).toStdString());
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& s : strings)
            list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    const std::string uidMap = std::to_string(::geteuid()) + ' ' + std::to_string(::geteuid()) + " 1";
    const std::string gidMap = std::to_string(::getegid()) + ' ' + std::to_string(::getegid()) + " 1";
    const QByteArray folderBytes = QFile::encodeName(folder);

    const int output = ::open(QFile::encodeName(outputPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0) << std::strerror(errno);
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0) << std::strerror(errno);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
        setUpAndStart(report[1], output, uidMap.c_str(), gidMap.c_str(), folderBytes.constData(), mountOptions, argv.data(),
                      envp.data());
    ::close(report[1]);
    ::close(output);
    ASSERT_GT(child, 0) << std::strerror(errno);
    SetupFailure failure;
    ssize_t got = 0;
    do
        got = ::read(report[0], &failure, sizeof failure);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}

    QFile outputFile(outputPath);
    casechild::showIndented(outputFile.open(QIODevice::ReadOnly) ? outputFile.readAll() : QByteArray());
    if (got == ssize_t(sizeof failure)) {
        // No namespace for this user (a kernel or container that forbids them): nothing to fill.
        if (failure.step == Unshare)
            GTEST_SKIP() << "this process may not mount a file system, and the system allows this user no user "
                            "namespace in which a child could ("
                         << std::strerror(failure.error) << "); run the tests as root to run this case";
        FAIL() << "the child stopped at " << stepName(failure.step) << ": " << std::strerror(failure.error);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended with signal " << WTERMSIG(status);
    casechild::takeResult(reportPath, WEXITSTATUS(status));
}

} // namespace tmpfschild
