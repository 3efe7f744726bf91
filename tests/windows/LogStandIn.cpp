// The diagnostic log for the Windows tests while base's log has no Windows
// version yet: the same functions. Lines are dropped, unless
// CORVANE_TEST_LOG is set: then each goes to standard error, so that a
// failing test under Wine shows what the code did.

#include "DiagnosticLog.h"

#include <QByteArray>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

std::mutex g_mutex;
bool g_enabled = !qgetenv("CORVANE_TEST_LOG").isEmpty();

} // namespace

void WriteLog(const char *format, ...)
{
    if (!g_enabled)
        return;
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const std::lock_guard<std::mutex> lock(g_mutex);
    std::fprintf(stderr, "log: %s\n", line);
}

void WriteLogText(const QString &message)
{
    WriteLog("%s", message.toUtf8().constData());
}

bool IsLogEnabled()
{
    return g_enabled;
}

QString CurrentLogFilePath()
{
    return QString();
}

void SetLogClockForTesting(std::function<QDateTime()>) {}

void SetLogEnabledForTesting(bool enabled)
{
    g_enabled = enabled;
}
