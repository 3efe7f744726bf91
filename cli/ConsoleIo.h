#pragma once

#include <QStringList>

// What corvanectl needs of the console and the process that differs between
// systems: the end signals (Ctrl+C, a kill, a closed terminal; on Windows
// the console's control events), whether standard output is a terminal, and
// what a write to a reader that has gone does.
namespace corvanectl::console {

// From now on Ctrl+C (and on Linux SIGTERM, SIGHUP, SIGQUIT; on Windows the
// console's break, close, log-off and shut-down events) first run 'last',
// once, and then end the process as they would have. 'last' may only do
// what a signal handler may: SayFromEndHandler and plain stores.
void RunBeforeEnding(void (*last)());

// Writes the text to standard error, unbuffered; safe inside 'last'.
void SayFromEndHandler(const char *text);

// Standard output, standard error is a terminal (a console window on
// Windows).
bool StandardOutputIsTerminal();
bool StandardErrorIsTerminal();

// A reader that goes away makes writes fail instead of ending the process
// (SIGPIPE on Linux; Windows has no such signal).
void KeepRunningWhenReaderGoes();

// A write over the file-size limit fails instead of ending the process
// (SIGXFSZ on Linux; Windows has no such signal).
void KeepRunningAboveFileSizeLimit();

// After a failed flush of stdout ('error' being its errno): standard output
// is a pipe or socket whose reader has gone, so the loss was wanted.
bool StandardOutputReaderGone(int error);

// The command's arguments, argv[0] left out, as the user typed them: on
// Linux the bytes (a file name that is not UTF-8 still names its file), on
// Windows the UTF-16 command line. Call after the QCoreApplication exists.
QStringList CommandArguments(int argc, char *argv[]);

// Writes all of the bytes to standard output, unbuffered; false with the
// reason when they could not all be written.
bool WriteStandardOutput(const QByteArray &bytes, QString *error);

} // namespace corvanectl::console
