#pragma once

#include <QByteArray>
#include <QString>

// Files the tool reads and writes as files (preferences, the log, .cvn files,
// certificates), opened so that whatever stands at the path cannot make it
// hang or write elsewhere: special files (FIFOs, devices, sockets,
// directories) are refused instead of opened for real, and symbolic links
// are never followed where a file is replaced or appended to, unless the
// caller asks for it and the link passes LinksMayBeFollowed.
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

// Everything left to read on an open descriptor, at most maxBytes: false
// with the reason when reading fails or there is more. The caller closes it.
bool ReadOpenFile(int fd, qint64 maxBytes, QByteArray *data, QString *error = nullptr);

// What ReplaceFile does with a symbolic link at the path.
enum class LinkPolicy {
    // The link itself is replaced by the new file; its target is untouched.
    ReplaceLink,
    // As editors and cp do: a link (or chain of links) to a regular file is
    // written through, the new file made in the target's folder with the
    // target's owner and mode (never wider than the mode asked for); a link
    // to anything else (a terminal, a FIFO, a device, nothing at all,
    // anything under /proc), or one that LinksMayBeFollowed refuses, is
    // refused and left as it is.
    WriteThrough,
};

// The rule the kernel applies to links in shared folders
// (fs.protected_symlinks), for the links the tool resolves itself, which the
// kernel never sees: a symbolic link in a sticky folder that everyone may
// write to (/tmp) is followed only when it belongs to the caller or to the
// folder's owner, so that no other user's link there can steer a write of
// root's (or anyone's) to a file of their choosing. Each link of a chain is
// judged on its own. True for anything that is not a link; false with the
// reason when a link of the chain that starts at path must not be
// followed (the walk stops at the first path that is not a link or not there).
bool LinksMayBeFollowed(const QString &path, QString *error = nullptr);

// What ReplaceFile wrote, for callers that tell the user.
struct ReplaceReport
{
    QString writtenPath;   // the path, or the file a link led to
    int previousMode = -1; // permission bits of the file replaced; -1 for a new file
    int newMode = -1;      // permission bits of the file written
};

// Replaces the file at path with data: a new file in the same folder with
// the given mode, flushed to disk, then renamed over the old one, so a
// failed write leaves the old file as it was and no temporary file behind.
// A FIFO, device, directory or socket at path is refused.
bool ReplaceFile(const QString &path, const QByteArray &data, int mode, QString *error = nullptr,
                 LinkPolicy links = LinkPolicy::ReplaceLink, ReplaceReport *report = nullptr);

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
