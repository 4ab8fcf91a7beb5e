#include "fuzz/entries/fuzzentries.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fuzzing {

void require(bool ok, const char* promise)
{
    if (!ok)
        throw Finding(promise);
}

std::span<const Target> targets()
{
    static const std::array<Target, 6> all{{
        {"projectfile", projectFile, projectFileSeeds},
        {"numbers", numbers, numbersSeeds},
        {"chartproperties", chartProperties, chartPropertiesSeeds},
        {"chartinvoke", chartInvoke, chartInvokeSeeds},
        {"templatepackage", templatePackage, templatePackageSeeds},
        {"settingsfile", settingsFile, settingsFileSeeds},
    }};
    return all;
}

const Target* findTarget(std::string_view name)
{
    for (const Target& t : targets())
        if (name == t.name)
            return &t;
    return nullptr;
}

namespace {

// Gives the process folders of its own, inside one private temporary folder that goes when the
// process ends: the temporary folder (TMPDIR), the runtime folder (without one Qt makes a shared
// /tmp/runtime-<user> that stays behind), and home, config, cache and data folders, so that no
// input reaches the settings of whoever fuzzes. GLib's settings stay in memory: no dconf, and no
// warnings about a dconf folder that cannot be made.
void privateFolders()
{
    setenv("GSETTINGS_BACKEND", "memory", 1);
    static QTemporaryDir own(QDir::tempPath() + QStringLiteral("/kelto-fuzz-XXXXXX"));
    if (!own.isValid()) {
        std::fprintf(stderr, "no private temporary folder for the fuzz target: %s\n", qPrintable(own.errorString()));
        std::abort();
    }
    const std::pair<const char*, QString> folders[] = {
        {"TMPDIR", own.filePath(QStringLiteral("tmp"))},
        {"XDG_RUNTIME_DIR", own.filePath(QStringLiteral("run"))},
        {"HOME", own.filePath(QStringLiteral("home"))},
        {"XDG_CONFIG_HOME", own.filePath(QStringLiteral("home/.config"))},
        {"XDG_CACHE_HOME", own.filePath(QStringLiteral("home/.cache"))},
        {"XDG_DATA_HOME", own.filePath(QStringLiteral("home/.local/share"))},
    };
    for (const auto& [name, path] : folders) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv(name, QFile::encodeName(path).constData(), 1);
    }
}

} // namespace

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    privateFolders();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    static int argc = 1;
    static char name[] = "kelto-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

} // namespace fuzzing
