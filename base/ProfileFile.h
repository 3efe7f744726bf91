#pragma once

#include <QString>
#include <optional>

// A reader and writer for INI files with the semantics of the Windows profile
// API, so that a file written by the Windows tool reads the same here:
// section and key names compare case-insensitively, names and values are
// trimmed, one pair of surrounding quotes is removed from a value, the first
// matching section and key win. Files starting with a UTF-16LE byte-order
// mark are read and written back as UTF-16LE; others as UTF-8. A write
// changes one line (or adds one, or a section): every other line keeps its
// bytes and its line break exactly.
class ProfileFile
{
public:
    // The value of key in section, or nothing when the file, the section or
    // the key is missing or the value is empty. At most maxChars - 1
    // characters are returned, as with a fixed read buffer.
    static std::optional<QString> read(const QString &path, const QString &section,
                                       const QString &key, int maxChars = 256);

    // Sets key in section, creating the file and the section when needed.
    static bool write(const QString &path, const QString &section, const QString &key,
                      const QString &value);
};
