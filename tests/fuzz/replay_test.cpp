// Every input that ever made a fuzz target fail is kept in fuzz/regressions/<target>/ and runs
// here through the same entry function; so does every starting input the program's writers make.
#include "fuzz/entries/fuzzentries.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <gtest/gtest.h>

namespace {

struct KeptInput {
    std::string target;
    QString path;
};

// The folder of the kept inputs: that of the source tree, or KELTO_FUZZ_REGRESSIONS when set.
QString regressionsFolder()
{
    return qEnvironmentVariable("KELTO_FUZZ_REGRESSIONS", QStringLiteral(KELTO_FUZZ_REGRESSIONS));
}

std::vector<KeptInput> keptInputs()
{
    std::vector<KeptInput> kept;
    const QDir root(regressionsFolder());
    for (const QString& target : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QDirIterator files(root.filePath(target), QDir::Files);
        while (files.hasNext())
            kept.push_back({target.toStdString(), files.next()});
    }
    return kept;
}

// The promise the input broke, or empty.
std::string findingOf(const fuzzing::Target& target, const QByteArray& input)
{
    try {
        target.run(reinterpret_cast<const std::uint8_t*>(input.constData()), static_cast<std::size_t>(input.size()));
    } catch (const fuzzing::Finding& f) {
        return f.what();
    }
    return {};
}

class FuzzRegression : public ::testing::TestWithParam<KeptInput> {};

TEST_P(FuzzRegression, RunsWithoutFinding)
{
    const KeptInput& kept = GetParam();
    const fuzzing::Target* target = fuzzing::findTarget(kept.target);
    ASSERT_NE(target, nullptr) << "no fuzz target named " << kept.target;
    QFile file(kept.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kept.path.toStdString();
    EXPECT_EQ(findingOf(*target, file.readAll()), "") << kept.path.toStdString();
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);
INSTANTIATE_TEST_SUITE_P(Kept, FuzzRegression, ::testing::ValuesIn(keptInputs()),
    [](const ::testing::TestParamInfo<KeptInput>& info) {
        std::string name = info.param.target + "_" + QFileInfo(info.param.path).fileName().toStdString();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// A replay that finds nothing to replay checks nothing: a moved or emptied folder fails here,
// naming the folder it read, and so does a target's folder without inputs.
TEST(FuzzRegressionInputs, EveryTargetFolderHoldsInputs)
{
    const QString folder = regressionsFolder();
    const QDir root(folder);
    ASSERT_TRUE(root.exists()) << "the folder of kept fuzz inputs does not exist: " << folder.toStdString();
    const QStringList targets = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(targets.isEmpty()) << "no target folders (<target>/) in " << folder.toStdString();
    for (const QString& target : targets)
        EXPECT_FALSE(QDir(root.filePath(target)).entryList(QDir::Files).isEmpty())
            << "no inputs in " << root.filePath(target).toStdString();
    EXPECT_FALSE(keptInputs().empty()) << "no inputs to replay in " << folder.toStdString();
}

class FuzzSeeds : public ::testing::TestWithParam<fuzzing::Target> {};

// The writers' own output keeps every promise the target checks (read back unchanged, and so on).
TEST_P(FuzzSeeds, WritersOutputKeepsThePromises)
{
    const fuzzing::Target& target = GetParam();
    const std::vector<QByteArray> seeds = target.seeds();
    ASSERT_FALSE(seeds.empty());
    for (const QByteArray& seed : seeds)
        EXPECT_EQ(findingOf(target, seed), "") << target.name << " seed of " << seed.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzSeeds, ::testing::ValuesIn(fuzzing::targets().begin(), fuzzing::targets().end()),
    [](const ::testing::TestParamInfo<fuzzing::Target>& info) { return std::string(info.param.name); });

} // namespace
