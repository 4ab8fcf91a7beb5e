#pragma once
// Zip packages of Office Open XML: writing the parts of a document, reading those of a template.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace wp {

using PackageParts = std::vector<std::pair<QString, QByteArray>>;

// Error raised when a package cannot be written or read.
inline constexpr long PackageError = 5096;
// Errors raised when a written package cannot be put in place: the path names no file, or the
// system refused the write (the error's text is then the system's reason).
inline constexpr long PackageTargetNotAFile = 5097;
inline constexpr long PackageNotStored = 5098;
// A link on the way to the path that another user may have planted was not followed (the
// error's text names the link).
inline constexpr long PackageLinkRefused = 5099;

// Writes the parts, in order, to a temporary file beside path and renames it over path, so a
// failure leaves an existing file as it was.
void writeZipPackage(const QString& path, const PackageParts& parts);

// Limits of what a package may hold when read, each refused with an error of its own: more parts
// than MaxPackageParts, more than MaxPackageMegabytes unpacked in all, or parts that unpack to more
// than MaxPackageInflation times their packed size (counted once they make more than a few
// megabytes), which no office document does, only a file made to fill the memory.
inline constexpr long PackageTooManyParts = 5100;
inline constexpr long PackageTooLarge = 5101;
inline constexpr long PackageInflatesTooMuch = 5102;
inline constexpr int MaxPackageParts = 1000;
inline constexpr int MaxPackageMegabytes = 512;
inline constexpr int MaxPackageInflation = 100;

// Reads every part of a package within the limits above.
PackageParts readZipPackage(const QString& path);
// The same for a package held in memory; `name` names it in errors.
PackageParts readZipPackageData(const QByteArray& bytes, const QString& name);

} // namespace wp
