#pragma once
#include <QString>

namespace common {

// The folder itself when it exists, else its nearest parent that does (a relative path counts
// from the working folder); the home folder when none does (an empty path included), "/" when
// even that has gone. Where a file dialog opens when the folder it should open in cannot be made.
QString nearestExistingFolder(const QString& folder);

} // namespace common
