#pragma once

#include <QJsonObject>

class QIODevice;
#include <QString>

// With --json, a command that fails also says so on standard output, as one
// object a program can read: {"error": {"message", "exitCode", and
// "argument" or "field" when the message names one}}. The message itself
// still goes to standard error, exactly as without --json.
namespace corvanectl {

// Standard error for corvanectl's messages: QTextStream(ErrorOutput()).
// Each write goes straight on to stderr; once StartKeepingErrorText has
// run, a copy is kept for the JSON error object.
QIODevice *ErrorOutput();
void StartKeepingErrorText();

// A command line that asks for JSON was recognised (the command's own
// --json, even when a later argument is refused).
void SetJsonRequested();
bool JsonRequested();

// {"error": ...} for the first line written to stderr; empty when nothing
// was written. 'text' is what stderr received.
QJsonObject ErrorJson(const QString &text, int exitCode);

// At the end of a command: the object on stdout when JSON was asked for,
// the command failed and said why on stderr.
void FinishJsonError(int exitCode);

} // namespace corvanectl
