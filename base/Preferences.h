#pragma once

#include <QString>
#include <optional>

struct AppEnvironment;
struct AppLocations;

// Process-wide preferences: a handful of integer switches in the INI file
// named after the executable (its file name with the extension replaced by
// "INI"), all in one section named after the executable's base name. The
// file lies beside the executable, or in the user's configuration folder
// when the executable's folder is not writable (AppLocations.h).

// Keys, and what a missing key means.
inline constexpr const char PREFERENCE_LOG[] = "PREFERENCE[0]";         // > 0: write the diagnostic log
inline constexpr const char PREFERENCE_LANGUAGE[] = "PREFERENCE[1]";    // language index; negative: follow the UI locale
inline constexpr const char PREFERENCE_HIDDEN_USB[] = "PREFERENCE[2]";  // > 0: offer excluded USB product ids too
inline constexpr const char PREFERENCE_SHOW_PASSWORD[] = "PREFERENCE[3]"; // > 0: enable "Show Password"

inline constexpr int PREFERENCE_READ_CHARS = 256;
inline constexpr int PREFERENCE_SHOW_PASSWORD_READ_CHARS = 32;

// First step of start-up: derives the base name from the running executable,
// reads PREFERENCE[0] and, when logging is on, creates the LOG folder.
void InitPreferences();
// The same for a given executable path; used by tools and tests.
void InitPreferencesForExecutable(const QString &executablePath);
// ... and with a given environment instead of the process's (tests).
void InitPreferencesForExecutable(const QString &executablePath, const AppEnvironment &environment);

// The value of a key, or nothing for a missing key or empty value.
std::optional<QString> ReadPreference(const QString &key, int bufferChars = PREFERENCE_READ_CHARS);
bool WritePreference(const QString &key, const QString &value);

// Decimal parse as the tool has always done it: leading blanks skipped,
// optional sign, digits up to the first non-digit; no digits gives 0.
int ParsePreferenceInt(const QString &text);
// ReadPreference + ParsePreferenceInt; 'missing' when the key has no value.
int ReadPreferenceInt(const QString &key, int missing, int bufferChars = PREFERENCE_READ_CHARS);

// State set by InitPreferences.
QString ApplicationBaseName();
QString ApplicationExecutablePath();
QString ApplicationDirectory();
QString PreferencesFilePath();
// The layout and the folders the programs use (AppLocations.h).
const AppLocations &ApplicationLocations();
// The folder of the daily log files; empty when there is none.
QString LogDirectory();
