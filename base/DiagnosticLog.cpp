#include "DiagnosticLog.h"
#include "DiagnosticLogFile.h"

#include "Preferences.h"
#include "PrintableText.h"
#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringEncoder>

#include <cstdarg>
#include <cstdio>

namespace {

QMutex g_logMutex;
std::function<QDateTime()> g_clock;

QDateTime now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

QString logFilePathAt(const QDateTime &when)
{
    const QString dir = LogDirectory();
    if (dir.isEmpty())
        return {};
    // Concatenated, not substituted: a "%1" in a folder or file name stays text.
    const QDate d = when.date();
    const QString stamp = QString::asprintf("%02d%02d%04d", d.month(), d.day(), d.year());
    return dir + QLatin1Char('/') + ApplicationBaseName() + QLatin1Char('_') + stamp
        + QStringLiteral(".LOG");
}

// Cut to at most 'chars' UTF-16 units without splitting a surrogate pair.
QString cut(QString text, qsizetype chars)
{
    if (text.size() > chars) {
        if (chars > 0 && text[chars - 1].isHighSurrogate())
            --chars;
        text.truncate(chars);
    }
    return text;
}

} // namespace

QString CurrentLogFilePath()
{
    return logFilePathAt(now());
}

void SetLogClockForTesting(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&g_logMutex);
    g_clock = std::move(clock);
}

void WriteLog(const char *format, ...)
{
    if (!IsLogEnabled())
        return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    WriteLogText(QString::fromUtf8(buffer));
}

void WriteLogText(const QString &message)
{
    if (!IsLogEnabled())
        return;
    QMutexLocker lock(&g_logMutex);
    const QDateTime when = now();
    const QString path = logFilePathAt(when);
    if (path.isEmpty())
        return;
    // The folder is made at start-up only; if it went away the line is
    // dropped. Anything but a regular file at the path (a link, a FIFO, a
    // device) is left alone: no log rather than a write elsewhere or a hang.
    const int fd = safefile::OpenForAppend(path, 0644);
    if (fd < 0)
        return;

    const QTime t = when.time();
    const QString line = cut(QStringLiteral("%1:%2:%3:%4: %5 \r\n")
                                 .arg(t.hour(), 2, 10, QLatin1Char('0'))
                                 .arg(t.minute(), 2, 10, QLatin1Char('0'))
                                 .arg(t.second(), 2, 10, QLatin1Char('0'))
                                 .arg(t.msec(), 3, 10, QLatin1Char('0'))
                                 .arg(cut(PrintableText(message), LOG_TEXT_CHARS)),
                             LOG_TEXT_CHARS);
    QStringEncoder encode(QStringEncoder::Utf16LE);
    const qint64 size = logfile::AppendLine(fd, encode(line));
    if (size > LOG_SIZE_CAP)
        QFile::remove(path);
}
