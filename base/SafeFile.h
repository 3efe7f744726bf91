#pragma once

#include <QByteArray>
#include <QString>

// Files the tool reads and writes as files (preferences, the log, .cvn files,
// certificates), opened so that whatever stands at the path cannot make it
// hang or write elsewhere: special files (FIFOs, devices, sockets,
// directories) are refused instead of opened for real, and symbolic links
// are never followed where a file is replaced or appended to.
namespace safefile {

// File names are bytes. A name that is not valid UTF-8 keeps its bytes
// through a QString: each byte that is not part of a UTF-8 character becomes
// U+DC80..U+DCFF on the way in and that byte again on the way out.
QString DecodeName(const QByteArray &bytes);
QByteArray EncodeName(const QString &name);

// What stands at a path, without following a final symbolic link.
enum class Kind { Missing, Regular, SymLink, Other };
Kind KindAt(const QString &path);

// The whole regular file (a link to one is followed), at most maxBytes;
// never blocks on a FIFO or a device. On failure false and a reason:
// missing, not a regular file, unreadable, too large.
bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *data, QString *error = nullptr);

// Replaces the file at path with data: a new file in the same folder with
// the given mode, flushed to disk, then renamed over the old one, so a
// failed write leaves the old file as it was. A symbolic link at path is
// replaced by the file, never followed; a FIFO, device, directory or socket
// at path is refused.
bool ReplaceFile(const QString &path, const QByteArray &data, int mode, QString *error = nullptr);

// Opens a regular file (created with the mode if missing) for appending,
// without following a symbolic link and without blocking; -1 when the path
// holds anything else or cannot be opened. The caller closes the descriptor.
int OpenForAppend(const QString &path, int mode);

} // namespace safefile
