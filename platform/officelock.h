#pragma once
// The lock files office programs leave beside a document they have open: LibreOffice's
// ".~lock.<name>#", whose one line names who holds the document (office user, system user,
// host, time), and "~$<name>" of other office programs. A program that ends without closing the
// document (a crash, a power cut) leaves its lock behind, and a lock may be copied along with a
// folder: such a lock is stale, and only a stale lock that can be proven so may be removed.
#include <QString>
#include <optional>

namespace platform {

struct OfficeLock {
    QString lockFile; // full path of the lock file
    QString user;     // the office user's name, else the system user's; empty when not known
    QString host;     // the host the lock names; empty when not known
    QString time;     // the time the lock names, as written ("11.12.2026 22:50"); empty when not known
    // The lock names this host, and no office program runs there: nothing can hold the document.
    bool stale = false;
};

// The office lock beside the document path, if one lies there.
std::optional<OfficeLock> officeLockOf(const QString& path);

// Whether an office program runs on this host, as far as this process can tell: true also when it
// cannot see every process (a /proc that hides other users' processes).
bool officeProgramMayRun();

} // namespace platform
