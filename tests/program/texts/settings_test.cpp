/*
 * Tests how INI_lesen and INI_schreiben keep the user's settings in one INI file. The first use
 * fixes the file's path in sys.IniDatei: the file in the TempConfig folder, or a path set
 * beforehand. Writes create the file. Values are flattened to one line, and keys that could break
 * the file are refused. Reads reuse one parsed index, sys.IniLetzteLesung.Index, across keys while
 * the file stands unchanged, but still see in-place edits made by other programs.
 */
#include "platform/tempconfig.h"
#include "program/texts/settings.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

using texts::INI_lesen;
using texts::INI_schreiben;

TEST(Settings, FileLivesInTheUserConfigFolderAndIsCreatedOnFirstWrite)
{
    TempConfig env;
    texts::System sys;
    // A read before any file exists returns an empty string and settles the path, yet creates
    // nothing; only the first write makes the file.
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Sprache"), texts::ini::SysDaten), QString());
    EXPECT_EQ(sys.IniDatei, env.settingsFile());
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile()));

    INI_schreiben(sys, QStringLiteral("Sprache"), QStringLiteral("4"), texts::ini::SysDaten);
    EXPECT_EQ(env.settingsBytes(), QByteArray("[SysDaten]\nSprache=4\n"));
    // The key and the section are written in other cases here and still find the value, so the
    // lookup ignores case in both.
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("sprache"), QStringLiteral("SYSDATEN")), QStringLiteral("4"));
}

TEST(Settings, PathIsFoundOnceAndKeptForTheRun)
{
    TempConfig env;
    texts::System sys;
    // A path set before the first call is kept as it stands: the write goes there, and the default
    // settings file is never made.
    sys.IniDatei = env.root() + QStringLiteral("/elsewhere.ini");
    INI_schreiben(sys, QStringLiteral("Region"), QStringLiteral("US"), texts::ini::SysDaten);
    EXPECT_TRUE(QFileInfo::exists(env.root() + QStringLiteral("/elsewhere.ini")));
    EXPECT_FALSE(QFileInfo::exists(env.settingsFile()));
}

TEST(Settings, LongValuesAndLineBreaksAndUnsafeKeys)
{
    TempConfig env;
    texts::System sys;
    // The path is built longer than 280 characters so the round trip proves a value of that length
    // is stored and read back whole.
    const QString longPath = QStringLiteral("/home/someone/") + QString(280, QLatin1Char('d')) + QStringLiteral("/P.tpj");
    INI_schreiben(sys, QStringLiteral("Name1"), longPath, texts::ini::Projekte);
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Name1"), texts::ini::Projekte), longPath);

    // Left as they are, the CR LF pairs would start a new section line and plant a second Sprache
    // key. Read back, each pair has become a single blank: "1\r\n[SysDaten]" comes back as "1
    // [SysDaten]".
    INI_schreiben(sys, QStringLiteral("Strasse"), QStringLiteral("Hauptstr. 1\r\n[SysDaten]\r\nSprache=3"),
                  texts::ini::UserInfo);
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Strasse"), texts::ini::UserInfo),
              QStringLiteral("Hauptstr. 1 [SysDaten] Sprache=3"));

    // A key holding '=' and a line break, and an empty key, are both refused: the file keeps its
    // bytes. Sprache in SysDaten stays empty, so the text after the '=' was not stored as a key
    // either.
    const QByteArray before = env.settingsBytes();
    INI_schreiben(sys, QStringLiteral("Sprache=3\nx"), QStringLiteral("1"), texts::ini::SysDaten);
    INI_schreiben(sys, QString(), QStringLiteral("1"), texts::ini::SysDaten);
    EXPECT_EQ(env.settingsBytes(), before);
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Sprache"), texts::ini::SysDaten), QString());
}

// A pass over the settings reads the file once, however many keys it reads; what another program
// writes into the file in place, even the same number of bytes at once after a read, is what the
// next key read finds; and a key written is read back, inside a batch too.
TEST(Settings, APassReadsTheFileOnceAndSeesEveryChangeOnTheDisk)
{
    TempConfig env;
    env.writeSettings("[SysDaten]\nSprache=2\nRegion=EU\n");
    // Older than a step of the file system's clock: the index is kept between keys.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-60);
    {
        QFile f(env.settingsFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(vorher, QFileDevice::FileModificationTime));
    }
    QThread::msleep(150); // the change time too
    texts::System sys;
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Sprache"), texts::ini::SysDaten), QStringLiteral("2"));
    const platform::ProfileIndex* gelesen = sys.IniLetzteLesung.Index.get();
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Region"), texts::ini::SysDaten), QStringLiteral("EU"));
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Name1"), texts::ini::Projekte), QString());
    EXPECT_EQ(sys.IniLetzteLesung.Index.get(), gelesen) << "a key read read the file again";

    // Another program, in place, the same size, at once and again at once.
    for (const char* region : {"US", "CN", "EU"}) {
        QFile f(env.settingsFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // This seeks to the offset of the Region value and overwrites its two bytes, so the file's
        // size never changes. The three writes follow each other and the reads at once, yet each
        // read must return the new bytes.
        ASSERT_TRUE(f.seek(QByteArray("[SysDaten]\nSprache=2\nRegion=").size()));
        ASSERT_EQ(f.write(region), 2);
        f.close();
        EXPECT_EQ(INI_lesen(sys, QStringLiteral("Region"), texts::ini::SysDaten), QLatin1String(region));
    }
    // A single write outside a batch is read back at once.
    INI_schreiben(sys, QStringLiteral("Sprache"), QStringLiteral("5"), texts::ini::SysDaten);
    EXPECT_EQ(INI_lesen(sys, QStringLiteral("Sprache"), texts::ini::SysDaten), QStringLiteral("5"));
    {
        texts::INI_Stapel stapel(sys);
        INI_schreiben(sys, QStringLiteral("sprache"), QStringLiteral("6"), texts::ini::SysDaten);
        INI_schreiben(sys, QStringLiteral("Name1"), QStringLiteral("/a.tpj"), texts::ini::Projekte);
        EXPECT_EQ(INI_lesen(sys, QStringLiteral("Sprache"), texts::ini::SysDaten), QStringLiteral("6"));
        EXPECT_EQ(INI_lesen(sys, QStringLiteral("Name1"), texts::ini::Projekte), QStringLiteral("/a.tpj"));
        EXPECT_EQ(INI_lesen(sys, QStringLiteral("Region"), texts::ini::SysDaten), QStringLiteral("EU"));
    }
    // Region still reads EU, the last in-place edit, because the batch changed only its own two
    // keys.
    EXPECT_EQ(env.settingsBytes(), QByteArray("[SysDaten]\nSprache=6\nRegion=EU\n[Projekte]\nName1=/a.tpj\n"));
}
