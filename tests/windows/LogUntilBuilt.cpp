// The diagnostic log for Windows test programs while base/DiagnosticLog.cpp
// does not build there yet: nothing is logged. Linked only in that case
// (tests/windows/CMakeLists.txt).
#include "DiagnosticLog.h"

void WriteLog(const char *, ...) {}
void WriteLogText(const QString &) {}
bool IsLogEnabled() { return false; }
