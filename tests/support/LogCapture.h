#pragma once

#include "DiagnosticLog.h"
#include "Preferences.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

// The diagnostic log switched on for one test: an executable's folder of
// its own with PREFERENCE[0]=1, and the lines written so far. The
// preferences are forgotten again when it goes.
class LogCapture
{
public:
    explicit LogCapture(const QString &base = QStringLiteral("tool"))
    {
        QFile ini(m_dir.filePath(base + QStringLiteral(".INI")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[" + base.toUtf8() + "]\r\nPREFERENCE[0]=1\r\n");
        ini.close();
        InitPreferencesForExecutable(m_dir.filePath(base));
    }
    ~LogCapture() { InitPreferencesForExecutable(QString()); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    bool ok() const { return m_dir.isValid() && IsLogEnabled(); }

    // The whole log of today as text (after the byte-order mark).
    QString text() const
    {
        QFile file(CurrentLogFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QStringDecoder(QStringDecoder::Utf16LE)(file.readAll().mid(2));
    }
    // Its lines without the time stamp ("HH:MM:SS:mmm: ") and the closing blank.
    QStringList lines() const
    {
        QStringList list;
        for (const QString &line : text().split(QStringLiteral(" \r\n"), Qt::SkipEmptyParts))
            list << line.mid(14);
        return list;
    }

private:
    QTemporaryDir m_dir;
};
