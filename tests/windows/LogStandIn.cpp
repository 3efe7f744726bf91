// Until the diagnostic log is built for Windows, the tests that run code
// which logs link against this: every line is dropped.
#include "DiagnosticLog.h"

void WriteLog(const char *, ...) {}
void WriteLogText(const QString &) {}
bool IsLogEnabled() { return false; }
QString CurrentLogFilePath() { return {}; }
void SetLogClockForTesting(std::function<QDateTime()>) {}
void SetLogEnabledForTesting(bool) {}
