#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvanectl {

// A file a command reads, or standard input when the name is "-": at most
// maxBytes, never blocking on a FIFO or device named as a file. False and
// the reason on failure.
bool ReadInput(const QString &path, qint64 maxBytes, QByteArray *data, QString *error);

// A saved WLAN configuration (.cvn) from a file or, for "-", from standard
// input: the whole of it, at most the work buffer, never empty.
bool ReadConfigurationInput(const QString &path, QByteArray *data, QString *error);

// FIELD=VALUE lines for wlan write --set-from, so that keys and passwords
// never stand on a command line where every user's process list shows them.
// Empty lines and lines starting with '#' are skipped; a line that names no
// field is refused with its number (never its text: it may hold a key).
bool ReadAssignments(const QString &path, QStringList *assignments, QString *error);

} // namespace corvanectl
