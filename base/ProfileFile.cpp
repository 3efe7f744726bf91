#include "ProfileFile.h"

#include "DiagnosticLog.h"
#include "SafeFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Far more than any preferences file; a larger one is not read.
constexpr qint64 MAX_PROFILE_BYTES = 4 * 1024 * 1024;

// One line as it stands in the file: its bytes and its line break, kept
// exactly so that lines the tool never touches are written back unchanged
// (another code page, a lone CR, no break at the end). 'text' is the decoded
// copy used for matching only.
struct RawLine
{
    QByteArray content;
    QByteArray eol;
    QString text;
};

struct LoadedProfile
{
    QByteArray bom;
    QList<RawLine> lines;
    bool utf16 = false;

    QStringList texts() const
    {
        QStringList list;
        list.reserve(lines.size());
        for (const RawLine &line : lines)
            list << line.text;
        return list;
    }
    QByteArray encode(const QString &text) const
    {
        if (!utf16)
            return text.toUtf8();
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        return encoder(text);
    }
    QByteArray lineBreak() const { return utf16 ? QByteArray("\r\0\n\0", 4) : QByteArray("\r\n"); }
};

LoadedProfile parseProfile(const QByteArray &bytes)
{
    LoadedProfile profile;
    qsizetype pos = 0;
    if (bytes.startsWith("\xFF\xFE")) {
        profile.utf16 = true;
        profile.bom = bytes.left(2);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        profile.bom = bytes.left(3);
    }
    pos = profile.bom.size();
    // Code units of the file's encoding: CR and LF are one byte, or two
    // (low byte first) in UTF-16LE.
    const int unit = profile.utf16 ? 2 : 1;
    auto isUnit = [&](qsizetype at, char c) {
        return at + unit <= bytes.size() && bytes[at] == c && (unit == 1 || bytes[at + 1] == '\0');
    };
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    while (pos < bytes.size()) {
        qsizetype at = pos;
        while (at < bytes.size() && !isUnit(at, '\r') && !isUnit(at, '\n'))
            at += unit;
        RawLine line;
        line.content = bytes.mid(pos, at - pos);
        if (isUnit(at, '\r') && isUnit(at + unit, '\n'))
            line.eol = bytes.mid(at, 2 * unit);
        else if (at < bytes.size())
            line.eol = bytes.mid(at, unit);
        line.text = profile.utf16 ? QString(utf16(line.content)) : QString::fromUtf8(line.content);
        pos = at + line.eol.size();
        profile.lines << line;
    }
    return profile;
}

LoadedProfile loadProfile(const QString &path)
{
    // A FIFO or a device at the path reads as no file rather than hanging.
    QByteArray bytes;
    if (!safefile::ReadRegularFile(path, MAX_PROFILE_BYTES, &bytes))
        return {};
    return parseProfile(bytes);
}

// Writes over the file's own bytes instead of truncating it first: the file
// is grown to its new size before anything is overwritten, so a write that
// fails (a full disk, a size limit) leaves the old contents whole.
bool rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    if (bytes.size() > oldSize) {
        if (!file.seek(oldSize) || file.write(bytes.mid(oldSize)) != bytes.size() - oldSize || !file.flush()) {
            file.resize(oldSize);
            return false;
        }
    }
    const QByteArray head = bytes.left(qMin<qint64>(oldSize, bytes.size()));
    if (!file.seek(0) || file.write(head) != head.size() || !file.flush())
        return false;
    if (bytes.size() < oldSize && !file.resize(bytes.size()))
        return false;
    return true;
}

#ifdef Q_OS_UNIX
// The new file takes the old one's owner, group and mode, so that a write
// made as another user (root, once) does not take the file from its owner.
void keepOwnerAndMode(int fd, const QString &path)
{
    struct stat old;
    if (::stat(safefile::EncodeName(path).constData(), &old) != 0)
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        WriteLog("ProfileFile::write : owner of %s not kept (%d)", qUtf8Printable(path), errno);
    ::fchmod(fd, old.st_mode & 07777);
}
#endif

// "[name]" with optional blanks around; returns the trimmed name.
std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [first, end) of the lines inside the first matching section,
// or nothing when the section is absent. 'header' receives the header line.
std::optional<std::pair<int, int>> sectionRange(const QStringList &lines, const QString &section,
                                                int *header = nullptr)
{
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        int end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        if (header)
            *header = i;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

int keyLine(const QStringList &lines, std::pair<int, int> range, const QString &key)
{
    for (int i = range.first; i < range.second; ++i) {
        const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (sameName(lines[i].left(eq).trimmed(), key))
            return i;
    }
    return -1;
}

} // namespace

std::optional<QString> ProfileFile::read(const QString &path, const QString &section,
                                         const QString &key, int maxChars)
{
    if (maxChars <= 1)
        return std::nullopt;
    const QStringList lines = loadProfile(path).texts();
    const auto range = sectionRange(lines, section);
    if (!range)
        return std::nullopt;
    const int line = keyLine(lines, *range, key);
    if (line < 0)
        return std::nullopt;
    const QString &text = lines[line];
    QString value = text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    value.truncate(maxChars - 1);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

bool ProfileFile::write(const QString &path, const QString &section, const QString &key,
                        const QString &value)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    const safefile::Kind kind = safefile::KindAt(path);
    if (kind == safefile::Kind::Other)
        return false; // never write into a FIFO, a device or a folder
    // The file is saved through a link as editors do (QSaveFile resolves it
    // itself), so the kernel's rule for links in shared folders is ours to keep.
    if (QString reason; kind == safefile::Kind::SymLink && !safefile::LinksMayBeFollowed(path, &reason)) {
        WriteLog("ProfileFile::write : %s left alone: %s", qUtf8Printable(path), qUtf8Printable(reason));
        return false;
    }
    LoadedProfile profile;
    if (kind != safefile::Kind::Missing) {
        // A file that is there but cannot be read (no permission, too large)
        // is left as it is: writing would replace it with one section.
        QByteArray existing;
        QString error;
        if (!safefile::ReadRegularFile(path, MAX_PROFILE_BYTES, &existing, &error)) {
            WriteLog("ProfileFile::write : %s left alone: %s", qUtf8Printable(path), qUtf8Printable(error));
            return false;
        }
        profile = parseProfile(existing);
    }
    QList<RawLine> &lines = profile.lines;
    const QStringList texts = profile.texts();
    auto newLine = [&](const QString &text) { return RawLine{profile.encode(text), profile.lineBreak(), text}; };
    // A line that gets a successor needs a break of its own.
    auto endLineBefore = [&](int index) {
        if (index > 0 && lines[index - 1].eol.isEmpty())
            lines[index - 1].eol = profile.lineBreak();
    };
    const QString entry = key + QLatin1Char('=') + value;

    if (const auto range = sectionRange(texts, section)) {
        const int line = keyLine(texts, *range, key);
        if (line >= 0) {
            lines[line].content = profile.encode(entry);
            lines[line].text = entry;
            if (lines[line].eol.isEmpty())
                lines[line].eol = profile.lineBreak();
        } else {
            // New keys go after the section's last non-blank line.
            int insertAt = range->second;
            while (insertAt > range->first && texts[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            endLineBefore(insertAt);
            lines.insert(insertAt, newLine(entry));
        }
    } else {
        endLineBefore(int(lines.size()));
        lines << newLine(QLatin1Char('[') + section + QLatin1Char(']')) << newLine(entry);
    }

    QByteArray bytes = profile.bom;
    for (const RawLine &line : lines)
        bytes += line.content + line.eol;

    // Replaced whole through a new file in the same folder where that folder
    // lets us, keeping the old file's owner and mode; an INI file that is
    // writable in a folder that is not is rewritten in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
#ifdef Q_OS_UNIX
        if (kind != safefile::Kind::Missing)
            keepOwnerAndMode(file.handle(), path);
#endif
        file.write(bytes);
        return file.commit();
    }
    if (kind == safefile::Kind::Missing)
        return false;
    return rewriteInPlace(path, bytes);
}
