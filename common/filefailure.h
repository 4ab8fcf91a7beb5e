#pragma once
// Why a file could not be read or written. The libraries say what failed as a kind, and pass on
// the system's own reason; the program words the kind for the user in the user's language.
#include <QString>

namespace common {

struct FileFailure {
    enum class Kind {
        None,             // nothing failed
        NotAFile,         // the path names a folder, a pipe, a device or another thing that is no regular file
        NothingStaged,    // a commit without new contents on the disk
        CannotRead,       // the file exists but cannot be read
        FolderNotCreated, // the folder for the file cannot be created (path names it)
        System,           // the system refused a step; code and reason say why
        LinkRefused,      // a symbolic link (path names it) that another user may have planted: in a folder
                          // with the sticky bit that others may write, owned neither by the user nor by
                          // the folder's owner. It is not followed, as the kernel does not follow it.
    };
    Kind kind = Kind::None;
    QString reason; // the C library's text for the system's error; empty when it gave none
    QString path;   // the folder a FolderNotCreated failure names, the link a LinkRefused one names
    int code = 0;   // the system's error number (errno) behind reason; 0 when there is none

    bool failed() const { return kind != Kind::None; }
};

// The failure the system reports with an errno value.
FileFailure systemFailure(int error);

// The failure whose system text is reason, as it was handed on through a text alone (an error's
// description): the errno value whose text it is, else 0 with reason kept as it stands.
FileFailure systemFailureOfText(const QString& reason);

} // namespace common
