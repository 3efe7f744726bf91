/*
 * Holds the process-wide start-up state and reads and writes the INI file through it.
 * Initialization fills the executable path, base name and locations, and the other functions
 * derive their paths from these on each call. Until it has run, paths are empty, reads find
 * nothing and writes fail. The state has no lock, so initialization belongs before other threads
 * start.
 */
#include "Preferences.h"

#include "AppLocations.h"
#include "DiagnosticLog.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString g_executablePath;
QString g_baseName;
AppLocations g_locations;
bool g_logEnabled = false;

} // namespace

void InitPreferences()
{
    InitPreferencesForExecutable(RunningExecutablePath());
}

void InitPreferencesForExecutable(const QString &executablePath)
{
    // Made absolute first, so that a bare file name still yields a folder for OfProcess to
    // examine.
    const QString path = executablePath.isEmpty() ? QString() : QFileInfo(executablePath).absoluteFilePath();
    InitPreferencesForExecutable(executablePath,
                                 AppEnvironment::OfProcess(path.isEmpty() ? QString() : QFileInfo(path).absolutePath()));
}

void InitPreferencesForExecutable(const QString &executablePath, const AppEnvironment &environment)
{
    // Everything is reset first, so a repeated call with an empty path leaves nothing from the
    // earlier one. Logging also stays off while the settings are being worked out.
    g_logEnabled = false;
    g_executablePath.clear();
    g_baseName.clear();
    g_locations = AppLocations();
    if (executablePath.isEmpty())
        return;
    g_executablePath = QDir::cleanPath(QFileInfo(executablePath).absoluteFilePath());
    const QString fileName = QFileInfo(g_executablePath).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    g_baseName = dot < 0 ? fileName : fileName.left(dot);
    // Must come before the read below, which finds the INI file through these locations and its
    // section through the base name.
    g_locations = ResolveAppLocations(g_executablePath, environment);

    if (ReadPreferenceInt(QString::fromLatin1(PREFERENCE_LOG), 0) > 0)
        g_logEnabled = true;
    if (g_logEnabled && !g_locations.logParentDirectory.isEmpty()) {
        // Beside the executable the folder is made as it always was; in the
        // user's state folder the new folders are the user's alone.
        if (g_locations.layout == AppLayout::Portable)
            QDir(g_locations.logParentDirectory).mkpath(QStringLiteral("LOG"));
        else
            MakePrivateFolder(LogDirectory());
    }
}

QString ApplicationBaseName() { return g_baseName; }
QString ApplicationExecutablePath() { return g_executablePath; }
bool IsLogEnabled() { return g_logEnabled; }

QString ApplicationDirectory()
{
    if (g_executablePath.isEmpty())
        return {};
    return QFileInfo(g_executablePath).absolutePath();
}

// The reference is to the shared state itself, so a later initialization changes what the holder
// sees.
const AppLocations &ApplicationLocations() { return g_locations; }

// Gives the path whether or not logging is on or the folder exists.
QString LogDirectory()
{
    if (g_locations.logParentDirectory.isEmpty())
        return {};
    return g_locations.logParentDirectory + QStringLiteral("/LOG");
}

QString PreferencesFilePath()
{
    if (g_executablePath.isEmpty() || g_locations.preferencesDirectory.isEmpty())
        return {};
    // Replace the extension of the file name only: a dot in a folder name
    // must not move the file elsewhere. No extension: append ".INI".
    const QString fileName = QFileInfo(g_executablePath).fileName();
    // Cuts at the last dot, as the base name does: "tool.v2.exe" gives "tool.v2.INI" with the
    // section "tool.v2".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString iniName = dot < 0 ? fileName + QStringLiteral(".INI")
                                    : fileName.left(dot + 1) + QStringLiteral("INI");
    return g_locations.preferencesDirectory + QLatin1Char('/') + iniName;
}

std::optional<QString> ReadPreference(const QString &key, int bufferChars)
{
    const QString path = PreferencesFilePath();
    if (path.isEmpty())
        return std::nullopt;
    return ProfileFile::read(path, g_baseName, key, bufferChars);
}

bool WritePreference(const QString &key, const QString &value)
{
    const QString path = PreferencesFilePath();
    if (path.isEmpty())
        return false;
    // The user's configuration folder may not exist yet.
    if (g_locations.layout == AppLayout::Installed && !MakePrivateFolder(g_locations.preferencesDirectory))
        return false;
    return ProfileFile::write(path, g_baseName, key, value);
}

int ParsePreferenceInt(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give nonsense,
    // hence the ASCII limit.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // "99999999999" gives 2147483647, and with a minus sign -2147483647.
        if (value > 0x7fffffffLL) {
            value = 0x7fffffffLL;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

int ReadPreferenceInt(const QString &key, int missing, int bufferChars)
{
    const auto text = ReadPreference(key, bufferChars);
    // 'missing' stands in only for an absent value: text without digits, such as "abc", still
    // gives 0.
    return text ? ParsePreferenceInt(*text) : missing;
}

void SetLogEnabledForTesting(bool enabled)
{
    // Flips the flag only; no LOG folder is created here.
    g_logEnabled = enabled;
}
