#pragma once

#include <QByteArray>

// The one step of the log writer that differs between systems.
namespace logfile {

// Appends a line to the day's file, opened by safefile::OpenForAppend:
// under a lock on the file that other processes writing the same log
// respect, the byte-order mark first when the file is empty. Closes the
// descriptor; returns the file's size afterwards (0 when unknown).
qint64 AppendLine(int fd, QByteArray bytes);

} // namespace logfile
