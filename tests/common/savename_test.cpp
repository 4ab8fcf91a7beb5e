// The name a save dialog's answer is written as, and whether that file was asked about.
#include "common/folders.h"
#include "common/savename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SaveName, CompletedNameAndWhetherItExistsUnasked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path() + QLatin1Char('/');
    for (const char* name : {"pump.tpj", "chart.bmp", "Chart.BMP"}) {
        QFile f(d + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(d + "gone", d + "dangling.txt"));

    struct Fall {
        QString answer, extension;
        bool caseInsensitive;
        QString path;
        bool existsUnasked;
    };
    const Fall faelle[] = {
        // Completed, and the completed file stands there: the dialog never asked about it.
        {d + "pump", ".tpj", false, d + "pump.tpj", true},
        {d + "chart", ".bmp", true, d + "chart.bmp", true},
        {d + "dangling", ".txt", true, d + "dangling.txt", true}, // a dangling link is replaced too
        // Completed to a name that is free.
        {d + "Pump 3.5 kW", ".tpj", false, d + "Pump 3.5 kW.tpj", false},
        // The dialog's own name: it asked about that itself.
        {d + "pump.tpj", ".tpj", false, d + "pump.tpj", false},
        {d + "Chart.BMP", ".bmp", true, d + "Chart.BMP", false},
        // The project's extension is compared as it stands.
        {d + "pump.TPJ", ".tpj", false, d + "pump.TPJ.tpj", false},
        // Control characters never reach a file name; the folder part stays as given.
        {d + "pu\amp\n", ".tpj", false, d + "pump.tpj", true},
        {QString(), ".tpj", false, QString(), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.answer.toStdString());
        const common::SaveName n = common::saveName(f.answer, f.extension, f.caseInsensitive);
        EXPECT_EQ(n.path, f.path);
        EXPECT_EQ(n.existsUnasked, f.existsUnasked);
    }
}

TEST(NearestExistingFolder, WalksUpToAFolderThatExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    QFile file(d + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(common::nearestExistingFolder(d), d);
    EXPECT_EQ(common::nearestExistingFolder(d + "/"), d);
    EXPECT_EQ(common::nearestExistingFolder(d + "/Kelto-Line/Data/"), d);
    EXPECT_EQ(common::nearestExistingFolder(d + "/file/Data"), d); // a file is no folder
    EXPECT_EQ(common::nearestExistingFolder(QString()), QDir::homePath());
}

// Making a folder that cannot be made names the folder asked for and the system's reason of the
// step that failed; one that exists or can be made is no failure. (A parent the user may not
// write is tried as another user by the save and report tests of a home folder that is read-only.)
TEST(MakeFolder, SaysWhyAFolderCannotBeMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    QFile file(d + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString folder;
        common::FileFailure::Kind kind;
        int code;
    };
    const Case cases[] = {
        {d, common::FileFailure::Kind::None, 0},                                    // exists
        {d + "/a/b/c/", common::FileFailure::Kind::None, 0},                        // made with its parents
        {d + "/file", common::FileFailure::Kind::FolderNotCreated, ENOTDIR},        // a file in the way
        {d + "/file/Data", common::FileFailure::Kind::FolderNotCreated, ENOTDIR},   // a file as a parent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const common::FileFailure f = common::makeFolder(c.folder);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.code, c.code);
        if (c.kind == common::FileFailure::Kind::None) {
            EXPECT_TRUE(QFileInfo(c.folder).isDir());
        } else {
            EXPECT_EQ(f.path, c.folder);
            EXPECT_FALSE(f.reason.isEmpty());
        }
    }
}
