#pragma once
// A folder in which writing fails the way it fails on a full disk: a small tmpfs of its own that
// fill() fills to the last byte, so write() fails with ENOSPC. It is the kernel that refuses the
// bytes, not a stand-in, and only in this folder: every other file the test or the program writes
// (a lock, a log, the settings elsewhere) is written as usual. Files put into the folder before
// fill() stay readable and unchanged.
//
// Mounting takes root. A case that uses a FullFolder therefore begins with
//     if (FullFolder::caseRunsInAChild())
//         return;
// which, where this process may not mount, runs the case in a child process of its own whose
// folder is mounted for it (tmpfschild.h) and takes the child's result; as root the case runs here.
#include "tmpfschild.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class FullFolder {
public:
    static constexpr char MountOptions[] = "size=256k,mode=0755";

    // Whether the current case was run in a child process instead (and has ended with it): true
    // where this process may not mount and is no such child itself.
    static bool caseRunsInAChild()
    {
        if (!tmpfschild::mountedFolder().isEmpty() || mayMount())
            return false;
        tmpfschild::runCurrentCase(MountOptions);
        return true;
    }

    FullFolder()
    {
        const QString given = tmpfschild::mountedFolder();
        if (!given.isEmpty()) {
            // The child's folder is mounted once, for the one case it runs: a second FullFolder
            // there would share it.
            static bool taken = false;
            EXPECT_FALSE(taken) << "one FullFolder per case: the child process has one tmpfs";
            taken = true;
            m_path = given;
            return;
        }
        m_path = m_own.path();
        m_mountedHere = mountOn(m_path);
        EXPECT_TRUE(m_mountedHere) << "no tmpfs can be mounted here; begin the case with "
                                      "`if (FullFolder::caseRunsInAChild()) return;`";
    }
    ~FullFolder()
    {
        release();
        if (m_mountedHere)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return QDir(m_path).filePath(name); }

    // Puts a file with exactly these bytes into the folder (before fill()).
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray bytesOf(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList entries() const
    {
        QStringList names =
            QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

    // From now on no byte more can be written in the folder. Returns the errno a write now gets.
    int fill()
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return 0;
        const QByteArray block(4096, 'f');
        int error = 0;
        while (error == 0) {
            if (::write(fd, block.constData(), size_t(block.size())) < 0)
                error = errno;
        }
        // The last partial block: byte by byte until the file system takes none.
        while (::write(fd, "f", 1) == 1) {}
        ::close(fd);
        return error;
    }

    // Writing works again (the filler removed).
    void release() { QFile::remove(filePath(QStringLiteral(".filler"))); }

private:
    static bool mountOn(const QString& folder)
    {
        return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, MountOptions) == 0;
    }
    // Tried once per process, on a folder of its own.
    static bool mayMount()
    {
        static const bool may = [] {
            const QTemporaryDir probe;
            if (!mountOn(probe.path()))
                return false;
            ::umount2(QFile::encodeName(probe.path()).constData(), MNT_DETACH);
            return true;
        }();
        return may;
    }

    QTemporaryDir m_own;
    QString m_path;
    bool m_mountedHere = false;
};
