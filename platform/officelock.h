#pragma once
// The lock files office programs leave beside a document they have open: LibreOffice's
// ".~lock.<name>#", whose one line names who holds the document (office user, system user,
// host, time), and "~$<name>" of other office programs. A program that ends without closing the
// document (a crash, a power cut) leaves its lock behind, and a lock may be copied along with a
// folder: such a lock is stale, and only a stale lock that can be proven so may be removed.
// LibreOffice shows that it has a document open by keeping a descriptor of it open in its office
// process (it takes no record lock on it), so a lock of this host is judged by the open
// descriptors of the processes of the user who wrote it, not by whether some office runs.
#include <QString>
#include <optional>

namespace platform {

struct OfficeLock {
    QString lockFile; // full path of the lock file
    QString user;     // the office user's name, else the system user's; empty when not known
    QString host;     // the host the lock names; empty when not known
    QString time;     // the time the lock names, as written ("11.12.2026 22:50"); empty when not known
    // The lock names this host, and its holder has been seen to let go of the document: no
    // process of the system user it names has the document open (nor holds a record lock on it),
    // and every process of that user could be looked at.
    bool stale = false;
};

// The office lock beside the document path, if one lies there.
std::optional<OfficeLock> officeLockOf(const QString& path);

// Whether any lock conflicts with a write lock over the whole file open on fd. Open-file-description
// queries also see the locks of this process taken through other descriptors.
bool lockedByAnyone(int fd);

} // namespace platform
