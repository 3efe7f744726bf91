#include "ProfileFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace {

struct LoadedProfile
{
    QStringList lines;
    bool utf16 = false;
};

LoadedProfile loadProfile(const QString &path)
{
    LoadedProfile profile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return profile;
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        profile.utf16 = true;
        QStringDecoder decode(QStringDecoder::Utf16LE);
        text = decode(bytes.mid(2));
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        text = QString::fromUtf8(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    profile.lines = text.split(QLatin1Char('\n'));
    if (!profile.lines.isEmpty() && profile.lines.last().isEmpty())
        profile.lines.removeLast();
    return profile;
}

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
    const LoadedProfile profile = loadProfile(path);
    const auto range = sectionRange(profile.lines, section);
    if (!range)
        return std::nullopt;
    const int line = keyLine(profile.lines, *range, key);
    if (line < 0)
        return std::nullopt;
    const QString &text = profile.lines[line];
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
    LoadedProfile profile = loadProfile(path);
    QStringList &lines = profile.lines;
    const QString entry = key + QLatin1Char('=') + value;

    if (const auto range = sectionRange(lines, section)) {
        const int line = keyLine(lines, *range, key);
        if (line >= 0) {
            lines[line] = entry;
        } else {
            // New keys go after the section's last non-blank line.
            int insertAt = range->second;
            while (insertAt > range->first && lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, entry);
        }
    } else {
        lines << (QLatin1Char('[') + section + QLatin1Char(']')) << entry;
    }

    const QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    QByteArray bytes;
    if (profile.utf16) {
        QStringEncoder encode(QStringEncoder::Utf16LE);
        bytes = QByteArray("\xFF\xFE", 2) + QByteArray(encode(text));
    } else {
        bytes = text.toUtf8();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
