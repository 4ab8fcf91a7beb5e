#pragma once
// Reader and writer of profile files (INI format: "[Section]" lines, then "Key=Value" lines).
// Section and key names match ASCII case-insensitively, the first match wins. A write changes or
// adds exactly one line and keeps every other byte of the file (comments, unknown sections and
// keys, their order, the line endings). CR LF, a lone CR and a lone LF each end a line; added
// lines end as the file's first line does. Files are UTF-8 (a byte-order mark is kept and
// skipped); a line that is not valid UTF-8 is read as Latin-1. A UTF-16 file with a byte-order
// mark is read as well and written back in UTF-8, every line as it was. Values have no length
// limit; a file larger than ProfileSizeLimit, or one holding NUL bytes (no text: a binary file,
// UTF-16 without its mark), cannot be read and is never written.
#include "common/filefailure.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace platform {

enum class ProfileWrite {
    Written,
    IgnoredEmptyKey, // nothing to store under an empty key
    Refused,         // the key or section could inject another line: nothing written
    Failed,          // the file could not be read or written
};

// The value of key in section, blanks around it removed; empty when the file, the section or the
// key is missing or the key is empty (the file is not opened then).
QString readProfileString(const QString& filePath, const QString& section, const QString& key);

// Stores value under key in section, creating folder, file, section and key as needed. CR LF
// pairs and lone CR or LF inside the value become one blank each. A key holding "=", "[", CR or
// LF, or a section that is empty or holds "]", CR or LF, is refused. The file is replaced whole
// (see common/savefile.h), and not at all when the value is already stored. On Failed the file is
// as it was and why (when given) says what went wrong.
ProfileWrite writeProfileString(const QString& filePath, const QString& section, const QString& key,
                                const QString& value, common::FileFailure* why = nullptr);

// Far larger than any settings file a program writes (a few kilobytes): a larger file is refused
// unread (EFBIG), so that a start never waits on reading and indexing it.
inline constexpr qint64 ProfileSizeLimit = qint64(16) << 20;

// A profile file's bytes, UTF-16 turned into UTF-8: empty for a missing file, nothing when it
// cannot be read whole (it cannot be opened, it is no regular file, reading it fails, it is larger
// than ProfileSizeLimit or no text), with why when given. A named pipe or a device under the
// file's name is refused at once, never waited on.
std::optional<QByteArray> readProfileFile(const QString& filePath, common::FileFailure* why = nullptr);

// What identifies a version of a file on the disk (device, inode, size, change and modification
// times): a file replaced or written in place has another stamp. Nothing when it cannot be
// looked at (a missing file).
struct ProfileStamp {
    quint64 device = 0, inode = 0;
    qint64 size = 0, changed = 0, modified = 0; // times in nanoseconds
    bool operator==(const ProfileStamp&) const = default;
};
std::optional<ProfileStamp> profileStamp(const QString& filePath);
// Whether any later change of the file will show in its stamp: file systems keep times in steps
// of up to some milliseconds, so a change in the same step as the last one may keep the stamp.
// True once the last change is well older than that step.
bool profileStampSettled(const ProfileStamp& stamp);

// Every key of a profile file's bytes, read in one pass: a key is then found without another
// pass over the file. value() is what profileValue finds in the same bytes.
class ProfileIndex {
public:
    ProfileIndex() = default;
    explicit ProfileIndex(const QByteArray& content);
    QString value(const QString& section, const QString& key) const;
    // Whether profileWithValue would leave the bytes as they are: the key stands in the first of
    // the sections of that name with exactly this value.
    bool holds(const QString& section, const QString& key, const QString& value) const;

private:
    struct Entry {
        QByteArray raw;             // the bytes after "=", without the line ending
        bool latin1 = false;        // the line is no UTF-8 and reads as Latin-1
        bool firstSection = false;  // it stands in the first section of its name
    };
    QHash<QString, Entry> m_entries; // by section and key folded to lower case (see sameName)
};

// Replaces a profile file with content, creating its folder. No failure on success, else why it
// failed (the file is then as it was).
common::FileFailure storeProfileFile(const QString& filePath, const QByteArray& content);

// The same rules on a file's bytes: the value readProfileString finds in them, and the bytes
// writeProfileString stores (content set only when the result is Written).
QString profileValue(const QByteArray& content, const QString& section, const QString& key);
struct ProfileEdit {
    ProfileWrite result = ProfileWrite::Failed;
    QByteArray content;
};
ProfileEdit profileWithValue(const QByteArray& content, const QString& section, const QString& key,
                             const QString& value);

// The value as it will be stored: line breaks replaced by blanks.
QString profileValueOnOneLine(const QString& value);

} // namespace platform
