#pragma once
#include "common/filefailure.h"
#include <QString>

namespace common {

// The folder itself when it exists, else its nearest parent that does (a relative path counts
// from the working folder); the home folder when none does (an empty path included), "/" when
// even that has gone. Where a file dialog opens when the folder it should open in cannot be made.
QString nearestExistingFolder(const QString& folder);

// Makes the folder and the parents it lacks. On failure: FolderNotCreated naming the folder, with
// the system's reason of the step that failed (no right to write the parent, a file in the way, a
// read-only file system), so that the message can say why.
FileFailure makeFolder(const QString& folder);

} // namespace common
