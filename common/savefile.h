#pragma once
// The one way the program and its libraries replace a file. The new bytes go to a hidden temporary
// file beside the target (see saveleftovers.h), are written, flushed and synced to the disk, and
// only then renamed over the target; every step is checked. So either the target holds the new
// bytes, or it is as it was, byte for byte, and the caller learns why. QSaveFile is not used: its
// commit() can report success after its buffered write failed, and put an empty file in place of
// the old one.
#include "common/filefailure.h"
#include <QByteArray>
#include <QString>
#include <functional>

namespace common {

// New contents of a file, on the disk beside it but not yet in its place. Destroying a staged file
// that was not committed removes its temporary file.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // How the last name of a target is taken when it is a symbolic link.
    enum class Name {
        FollowLinks, // the file the link names is replaced, the link stays
        AsEntry,     // the link itself is replaced by the new file (a backup copy, a name of its own)
    };

    // Writes bytes to a new temporary file for target, syncs it and keeps it. The file replaced is
    // the one the kernel opens under target: symbolic links are followed, each relative one from
    // the real folder it lies in, and stay links; a link to a missing file creates that file.
    // A link the kernel would not follow for this user is refused (LinkRefused, naming the link):
    // one in a folder with the sticky bit that others may write (/tmp, a team folder) that neither
    // the user nor the folder's owner owns. With Name::AsEntry the target's own last name is
    // replaced as it stands, never written through; links in the folders above it are followed.
    // Temporary files of target that an interrupted save left behind are removed first; the new
    // one stays locked while it lives, so that no other save removes it (saveleftovers.h). False,
    // with failure(), when any step fails; the target is untouched either way. A file the user
    // may not write is refused, as an open() for writing would refuse it.
    // The new file keeps the rights of the file it replaces: its mode, its group where the user
    // may set it, its ACL and its user.* attributes, never ending with wider rights (see
    // takeAttributes in the source); with like given it takes those of that file instead (a copy
    // takes its original's rights).
    bool stage(const QString& target, const QByteArray& bytes, const QString& like = {},
               Name name = Name::FollowLinks);
    // As stage, with the bytes of the regular file source as they are now, copied without being
    // held in memory whole (the file may be larger than memory): by the kernel where it can, and
    // its holes stay holes. Taken are the rights of like, or of the target where like is empty.
    bool stageCopy(const QString& target, const QString& source, const QString& like = {},
                   Name name = Name::FollowLinks);

    // The file the staged contents will replace (links resolved); empty before a stage.
    const QString& target() const { return m_target; }

    // Renames the staged file over its target. False, with failure(), when that fails; the
    // target is then as it was.
    bool commit();

    // Removes the staged file, if any.
    void discard();

    // Why the last step failed.
    const FileFailure& failure() const { return m_error; }

private:
    void release();
    // stage and stageCopy: write gives the new file its content.
    bool stageWith(const QString& target, const QString& like, Name name, const std::function<bool(int fd)>& write);

    QString m_target;
    QString m_temporary;
    FileFailure m_error;
    int m_lock = -1; // holds the temporary file's lock while it lives
};

// Stages bytes for target and commits them at once. No failure on success, else why it failed
// (the target is then as it was).
FileFailure replaceFile(const QString& target, const QByteArray& bytes);

} // namespace common
