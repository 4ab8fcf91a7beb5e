#pragma once
// Names of the temporary files a save writes beside its target. They are hidden and carry the
// program's own marker, so that a file of the user's own never looks like one:
// ".<target name>.kelto-save-XXXXXX", or, where that would not fit the file system's 255-byte
// limit for a name, ".kelto-save-<16 hex digits of a hash of the target name>-XXXXXX". A save
// killed before it renames its temporary file leaves it behind; the next save into the same folder
// (of any file) and the next start of the program remove it, so that a name never saved again
// leaves nothing for good.
#include <QString>

namespace common {

// The fixed part of target's temporary names; six ASCII letters or digits follow it.
QString saveTemporaryPrefix(const QString& targetName);

// True when fileName is a temporary name of some file: either form above, with a name.
bool isSaveLeftover(const QString& fileName);

// Removes from folder the leftovers of interrupted saves of any file: the user's own regular files
// whose names are temporary names (never symbolic links, folders, other users' files or any other
// name) and that no live save holds. A save holds an exclusive flock() on its temporary file until
// it is renamed or removed, and a file that cannot be locked is left alone. Returns how many were
// removed.
int removeSaveLeftoversIn(const QString& folder);

} // namespace common
