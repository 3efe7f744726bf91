/*
 * Fetches a command's input as bytes, from a named file or from standard input, under a size
 * limit. The bounded read is ReadInput; ReadAssignments cuts its result into lines, and
 * ReadConfigurationInput uses it for standard input only. Callers test the returned bool first,
 * since the output may be partly filled on failure.
 */
#include "InputFile.h"

#include "SafeFile.h"
#include "WlanConfigFile.h"

#include <QFile>

#include <cstdio>

namespace corvanectl {

namespace {

// FIELD=VALUE lines are a few hundred bytes; anything near this is no such file.
constexpr qint64 kMaxAssignmentBytes = 64 * 1024;

} // namespace

bool ReadInput(const QString &path, qint64 maxBytes, QByteArray *data, QString *error)
{
    if (path != QLatin1String("-"))
        return safefile::ReadRegularFile(path, maxBytes, data, error);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        *error = QStringLiteral("standard input cannot be read");
        return false;
    }
    // One byte more than allowed tells a too-long input from one that fits.
    *data = in.read(maxBytes + 1);
    // With a limit of 10, up to 11 bytes are read, and 11 is refused. The excess is still in *data
    // then.
    if (data->size() > maxBytes) {
        *error = QStringLiteral("standard input is larger than %1 bytes").arg(maxBytes);
        return false;
    }
    return true;
}

bool ReadConfigurationInput(const QString &path, QByteArray *data, QString *error)
{
    // The reader for named files must return more than 0 to succeed. Standard input has no such
    // result, so emptiness is tested separately below.
    if (path != QLatin1String("-"))
        return wlan::ReadWiFiConfigurationDataFromFile(path, data, error) > 0;
    if (!ReadInput(path, wlan::CONFIG_WORK_BUFFER, data, error))
        return false;
    if (data->isEmpty()) {
        *error = QStringLiteral("standard input is empty");
        return false;
    }
    return true;
}

bool ReadAssignments(const QString &path, QStringList *assignments, QString *error)
{
    QByteArray bytes;
    if (!ReadInput(path, kMaxAssignmentBytes, &bytes, error))
        return false;
    const QList<QByteArray> lines = bytes.split('\n');
    // Skipped lines count too, so i + 1 is the line's place in the input.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Lines ending in CR LF would otherwise carry the CR into the value, and a blank one would
        // not count as empty.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // "=x" gives 0 and "x" gives -1, both refused; "A=" passes with an empty value.
        if (line.indexOf('=') <= 0) {
            *error = QStringLiteral("line %1 is not FIELD=VALUE").arg(i + 1);
            return false;
        }
        assignments->append(QString::fromUtf8(line));
    }
    return true;
}

} // namespace corvanectl
