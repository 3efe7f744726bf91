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

// What ReplaceFile does with a symbolic link at the path.
enum class LinkPolicy {
    // The link itself is replaced by the new file; its target is untouched.
    ReplaceLink,
    // As editors and cp do: a link (or chain of links) to a regular file is
    // written through, the new file made in the target's folder with the
    // target's owner and mode; a link to anything else (a terminal, a FIFO,
    // a device, nothing at all, anything under /proc) is refused and left
    // as it is.
    WriteThrough,
};

// Replaces the file at path with data: a new file in the same folder with
// the given mode, flushed to disk, then renamed over the old one, so a
// failed write leaves the old file as it was and no temporary file behind.
// A FIFO, device, directory or socket at path is refused.
bool ReplaceFile(const QString &path, const QByteArray &data, int mode, QString *error = nullptr,
                 LinkPolicy links = LinkPolicy::ReplaceLink);

// The checks of ReplaceFile without writing: false with the reason when
// the path could not be replaced under the policy.
bool CanReplaceFile(const QString &path, LinkPolicy links, QString *error = nullptr);

// Opens a regular file (created with the mode if missing) for appending,
// without following a symbolic link and without blocking; -1 when the path
// holds anything else, the file has a second name (a hard link), its folder
// is a symbolic link, or it cannot be opened. The caller closes the
// descriptor.
int OpenForAppend(const QString &path, int mode);

} // namespace safefile
