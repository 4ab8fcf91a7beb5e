#include "platform/profilefile.h"
#include "common/folders.h"
#include "common/readfile.h"
#include "common/savefile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <optional>
#include <vector>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace platform {
namespace {

// One line of the file: its bytes as found (line ending included) and its decoded text.
struct Line {
    QByteArray raw;
    QString text;
    bool latin1 = false; // the bytes are no UTF-8 and were read as Latin-1
};

QByteArray lineEnding(const QByteArray& raw)
{
    if (raw.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (raw.endsWith('\n'))
        return QByteArrayLiteral("\n");
    if (raw.endsWith('\r'))
        return QByteArrayLiteral("\r");
    return {};
}

QString decodeLine(const QByteArray& bytes, bool* latin1 = nullptr)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (latin1)
        *latin1 = utf8.hasError();
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// Where the line starting at start ends, its line ending included: CR LF, a lone CR and a lone LF
// each end a line.
qsizetype lineEnd(const QByteArray& content, qsizetype start)
{
    for (qsizetype i = start; i < content.size(); ++i) {
        if (content[i] == '\n')
            return i + 1;
        if (content[i] == '\r')
            return i + 1 < content.size() && content[i + 1] == '\n' ? i + 2 : i + 1;
    }
    return content.size();
}

// The UTF-8 byte-order mark: kept in the file's bytes, skipped where its first line is read.
qsizetype utf8MarkAt(const QByteArray& content, qsizetype start)
{
    return start == 0 && content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

std::vector<Line> splitLines(const QByteArray& content)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype end = lineEnd(content, start);
        Line line;
        line.raw = content.mid(start, end - start);
        const qsizetype mark = utf8MarkAt(content, start);
        const QByteArray body = line.raw.mid(mark, line.raw.size() - mark - lineEnding(line.raw).size());
        line.text = decodeLine(body, &line.latin1);
        lines.push_back(std::move(line));
        start = end;
    }
    return lines;
}

// A name with ASCII letters in lower case: two names are the same (sameName) when their folded
// forms are equal.
QString folded(QStringView name)
{
    QString f = name.toString();
    for (QChar& c : f)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + 32);
    return f;
}

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = static_cast<char16_t>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// The name of a section line "[Name]", or nothing for any other line.
std::optional<QString> sectionOf(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = t.size();
    return t.mid(1, close - 1).trimmed();
}

struct KeyValue {
    QString key;
    QString value;
};

// A "Key=Value" line; comments (";") and lines without "=" give nothing.
std::optional<KeyValue> keyValueOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return KeyValue{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
}

bool isBlank(const Line& line)
{
    return line.text.trimmed().isEmpty();
}

// The file's bytes (none when it does not exist); nothing when it exists but cannot be read.
// Why nothing can be stored under the key in the section, or nothing when it can.
std::optional<ProfileWrite> refusedName(const QString& section, const QString& key)
{
    if (key.isEmpty())
        return ProfileWrite::IgnoredEmptyKey;
    const auto holdsAny = [](const QString& s, QStringView chars) {
        for (QChar c : chars)
            if (s.contains(c))
                return true;
        return false;
    };
    if (holdsAny(key, u"=[\r\n") || section.trimmed().isEmpty() || holdsAny(section, u"]\r\n"))
        return ProfileWrite::Refused;
    return std::nullopt;
}

// The bytes of a file that is UTF-16 with its byte-order mark in UTF-8; the bytes as they are
// for any other text; nothing for bytes that are no text (NUL bytes, broken UTF-16).
std::optional<QByteArray> asProfileText(const QByteArray& bytes)
{
    const bool little = bytes.startsWith("\xFF\xFE");
    if (little || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        const QString text = utf16(QByteArrayView(bytes).sliced(2));
        if (utf16.hasError() || bytes.size() % 2 != 0 || text.contains(QChar(0)))
            return std::nullopt;
        return text.toUtf8();
    }
    if (bytes.contains('\0'))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> readProfileFile(const QString& filePath, common::FileFailure* why)
{
    // Only the whole file may be edited and written back: a read error (EIO on a failing disk or
    // a network home) would turn what was read into the new file, and every setting after it
    // would be lost. A pipe or a device under the file's name is refused without waiting on it.
    QByteArray content;
    const common::FileFailure failure = common::readWholeFile(filePath, content, ProfileSizeLimit);
    if (!failure.failed()) {
        if (std::optional<QByteArray> text = asProfileText(content))
            return text;
        // Written to, a file of another kind would become a file of two.
        if (why)
            *why = {common::FileFailure::Kind::CannotRead, {}, {}};
        return std::nullopt;
    }
    if (failure.kind == common::FileFailure::Kind::System && (failure.code == ENOENT || failure.code == ENOTDIR)) {
        struct stat st {};
        // Missing: nothing stored yet (also where a file stands in place of its folder; a write
        // then says the folder cannot be made). A link to nowhere is missing too; it is written
        // through.
        if (::lstat(QFile::encodeName(filePath).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            return QByteArray();
    }
    if (why)
        *why = failure;
    return std::nullopt;
}

QString profileValueOnOneLine(const QString& value)
{
    QString v = value;
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

QString profileValue(const QByteArray& content, const QString& section, const QString& key)
{
    if (key.isEmpty())
        return {};
    bool inSection = false;
    for (const Line& line : splitLines(content)) {
        if (const auto name = sectionOf(line.text)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto kv = keyValueOf(line.text); kv && sameName(kv->key, key))
            return kv->value;
    }
    return {};
}

std::optional<ProfileStamp> profileStamp(const QString& filePath)
{
    struct stat st {};
    if (::stat(QFile::encodeName(filePath).constData(), &st) != 0)
        return std::nullopt;
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return ProfileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), ns(st.st_ctim), ns(st.st_mtim)};
}

bool profileStampSettled(const ProfileStamp& stamp)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    constexpr qint64 Step = 100'000'000; // 100 ms, well above a kernel tick
    return std::max(stamp.changed, stamp.modified) + Step < qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

namespace {

QString indexKey(QStringView section, QStringView key)
{
    return folded(section) + QChar(u'\n') + folded(key); // no name holds a line break
}

} // namespace

ProfileIndex::ProfileIndex(const QByteArray& content)
{
    QSet<QString> sectionsSeen;
    bool inSection = false, firstSection = false;
    QString section;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype end = lineEnd(content, start);
        const qsizetype mark = utf8MarkAt(content, start);
        const QByteArrayView line = QByteArrayView(content).sliced(start + mark, end - start - mark);
        const qsizetype ending = line.endsWith("\r\n") ? 2 : (line.endsWith('\n') || line.endsWith('\r')) ? 1 : 0;
        const QByteArrayView body = line.first(line.size() - ending);
        start = end;
        bool latin1 = false;
        const QString text = decodeLine(body.toByteArray(), &latin1);
        if (const auto name = sectionOf(text)) {
            section = folded(*name);
            inSection = true;
            firstSection = !sectionsSeen.contains(section);
            sectionsSeen.insert(section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto kv = keyValueOf(text)) {
            const QString k = section + QChar(u'\n') + folded(kv->key);
            if (!m_entries.contains(k))
                m_entries.insert(k, Entry{body.sliced(body.indexOf('=') + 1).toByteArray(), latin1, firstSection});
        }
    }
}

QString ProfileIndex::value(const QString& section, const QString& key) const
{
    if (key.isEmpty())
        return {};
    const auto it = m_entries.constFind(indexKey(section, key));
    if (it == m_entries.cend())
        return {};
    return (it->latin1 ? QString::fromLatin1(it->raw) : QString::fromUtf8(it->raw)).trimmed();
}

bool ProfileIndex::holds(const QString& section, const QString& key, const QString& value) const
{
    if (refusedName(section, key))
        return false;
    const auto it = m_entries.constFind(indexKey(section, key));
    return it != m_entries.cend() && it->firstSection && !it->latin1 && it->raw == profileValueOnOneLine(value).toUtf8();
}

QString readProfileString(const QString& filePath, const QString& section, const QString& key)
{
    if (key.isEmpty())
        return {};
    const std::optional<QByteArray> content = readProfileFile(filePath);
    if (!content)
        return {};
    return profileValue(*content, section, key);
}

ProfileEdit profileWithValue(const QByteArray& content, const QString& section, const QString& key,
                             const QString& value)
{
    if (const auto refused = refusedName(section, key))
        return {*refused, {}};

    std::vector<Line> lines = splitLines(content);
    // Added lines end the way the file's first line does (LF for a new file).
    QByteArray eol = lines.empty() ? QByteArray() : lineEnding(lines.front().raw);
    if (eol.isEmpty())
        eol = QByteArrayLiteral("\n");
    const QByteArray storedValue = profileValueOnOneLine(value).toUtf8();

    // Find the first matching key inside a matching section, and where that section ends.
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> lastLineOfSection; // last non-blank line of the first matching section
    bool inSection = false;
    bool sectionSeen = false;
    for (std::size_t i = 0; i < lines.size() && !keyLine; ++i) {
        if (const auto name = sectionOf(lines[i].text)) {
            const bool matches = sameName(*name, section);
            inSection = matches && !sectionSeen;
            if (inSection) {
                sectionSeen = true;
                lastLineOfSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!isBlank(lines[i]))
            lastLineOfSection = i;
        if (const auto kv = keyValueOf(lines[i].text); kv && sameName(kv->key, key))
            keyLine = i;
    }

    if (keyLine) {
        // Keep the key as spelled in the file and everything before "=". The value is written in
        // UTF-8: a line read as Latin-1 gets its first part in UTF-8 too (the same characters), or
        // the line would be no UTF-8 and its value would read back as Latin-1.
        Line& line = lines[*keyLine];
        const QByteArray ending = lineEnding(line.raw);
        const QByteArray head = line.latin1 ? line.text.left(line.text.indexOf(QLatin1Char('=')) + 1).toUtf8()
                                            : line.raw.left(line.raw.indexOf('=') + 1);
        line.raw = head + storedValue + ending;
    } else {
        const QByteArray newKey = key.toUtf8() + '=' + storedValue + eol;
        if (lastLineOfSection) {
            Line& before = lines[*lastLineOfSection];
            if (lineEnding(before.raw).isEmpty())
                before.raw += eol;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastLineOfSection + 1), Line{newKey, {}});
        } else {
            if (!lines.empty() && lineEnding(lines.back().raw).isEmpty())
                lines.back().raw += eol;
            lines.push_back(Line{'[' + section.toUtf8() + ']' + eol, {}});
            lines.push_back(Line{newKey, {}});
        }
    }

    QByteArray out;
    for (const Line& line : lines)
        out += line.raw;
    return {ProfileWrite::Written, out};
}

common::FileFailure storeProfileFile(const QString& filePath, const QByteArray& content)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (common::FileFailure failure = common::makeFolder(folder); failure.failed())
        return failure;
    return common::replaceFile(filePath, content);
}

ProfileWrite writeProfileString(const QString& filePath, const QString& section, const QString& key,
                                const QString& value, common::FileFailure* why)
{
    if (const auto refused = refusedName(section, key))
        return *refused;
    common::FileFailure unread{common::FileFailure::Kind::CannotRead, {}, {}};
    const std::optional<QByteArray> content = readProfileFile(filePath, &unread);
    if (!content) {
        if (why)
            *why = unread;
        return ProfileWrite::Failed;
    }
    const ProfileEdit edit = profileWithValue(*content, section, key, value);
    if (edit.result != ProfileWrite::Written || edit.content == *content)
        return edit.result;
    if (const common::FileFailure failure = storeProfileFile(filePath, edit.content); failure.failed()) {
        if (why)
            *why = failure;
        return ProfileWrite::Failed;
    }
    return ProfileWrite::Written;
}

} // namespace platform
