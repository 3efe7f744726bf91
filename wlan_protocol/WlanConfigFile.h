#pragma once

#include "WlanRecords.h"

#include <QByteArray>
#include <QString>

// .cvn configuration files: exactly one "IF__CUR" message in transport form,
// the same bytes a printer sends in reply to a configuration request, so a
// file goes through the same receive path as a live read.

namespace wlan {

// The receive work buffer; no valid configuration message is longer than 1284.
inline constexpr int CONFIG_WORK_BUFFER = 2048;

enum class ConfigDecodeStatus { Ok, TooLong, TooShort, NoEndByte, Checksum, Rejected, NotConfig };

struct DecodedConfiguration
{
    ConfigDecodeStatus status = ConfigDecodeStatus::TooShort;
    ConfigVariant variant = ConfigVariant::None;
    CapabilityFlags flags;                 // set by the length rule, also on failure
    WLAN_ADVANCED_CONFIG_INFO record{};    // valid only for Ok
};

// Classifies, decodes, verifies and stores one raw "IF__CUR" message.
DecodedConfiguration DecodeConfigurationMessage(const QByteArray &raw);
const char *ConfigDecodeStatusText(ConfigDecodeStatus status);

// The whole file, or 0 with a reason (missing, unreadable, larger than the
// work buffer, short read).
int ReadWiFiConfigurationDataFromFile(const QString &path, QByteArray *data, QString *error = nullptr);

// Why a configuration file could not be read, used or written: a code the
// window words in the user's language (the log keeps the system's words).
enum class ConfigFileProblem {
    None,
    // reading
    Missing, NoPermission, NotRegularFile, TooLarge, Empty, Unreadable,
    // the contents
    TooShort, NoEndByte, Checksum, Rejected, NotConfig,
    // writing
    FolderMissing, NoWritePermission, WriteFailed,
};
ConfigFileProblem ProblemOf(ConfigDecodeStatus status);
// Reads and decodes the file as File Open loads it: None with its bytes,
// or what is wrong with it.
ConfigFileProblem CheckConfigurationFile(const QString &path, QByteArray *raw = nullptr);
// After ReadWiFiConfigurationDataFromFile or WriteConfigurationFile failed
// for the path: the likely reason, from what stands there now.
ConfigFileProblem ReadProblem(const QString &path);
ConfigFileProblem WriteProblem(const QString &path);

// Writes a configuration message, replacing any existing file. The file
// holds passwords and keys in the clear, so it ends up readable and
// writable by its owner only, whatever mode an existing file had. A symbolic
// link to a regular file is written through (the target keeps its owner);
// a link to anything else, or another user's link in a shared sticky
// folder, is refused. When an existing file lost rights of others,
// 'notice' gets a sentence saying so (the log has it too).
bool WriteConfigurationFile(const QString &path, const QByteArray &message, QString *error = nullptr,
                            QString *notice = nullptr);

} // namespace wlan
