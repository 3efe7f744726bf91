#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The daily diagnostic log: LOG/<base>_MMDDYYYY.LOG beside the executable
// or in the user's state folder (AppLocations.h), UTF-16LE with a byte-order
// mark, one "HH:MM:SS:mmm: message \r\n" line per call, deleted whole when
// it grows past LOG_SIZE_CAP bytes. Written only when
// PREFERENCE[0] > 0; otherwise WriteLog costs one flag test.
// Safe to call from several threads; lines never interleave.
//
// Passwords, keys and PIN codes never go through here: log their length.
// Control characters in a message are written escaped ("\n", "\x1b"), so a
// printer's text can never split or forge a line.

inline constexpr qint64 LOG_SIZE_CAP = 1024000;
inline constexpr int LOG_TEXT_CHARS = 259;

// printf-style; the format and %s arguments are UTF-8.
void WriteLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
void WriteLogText(const QString &message);

// PREFERENCE[0] > 0, as read at start-up: callers skip building log-only
// texts when it is off.
bool IsLogEnabled();

// Path of the file a line written now would go to.
QString CurrentLogFilePath();

// Tests replace the clock to cross midnight; an empty function restores it.
void SetLogClockForTesting(std::function<QDateTime()> clock);
// Tests switch logging on or off without an INI file.
void SetLogEnabledForTesting(bool enabled);
