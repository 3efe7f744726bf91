#pragma once

#include "CWlanConfigSession.h"
#include "CommandLine.h"
#include "DeviceOption.h"
#include "WlanConfigFile.h"

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

// Shared by "corvanectl wlan" and "corvanectl cvn": connection options,
// readable and JSON views of the records, and the exit codes of WLAN failures.
namespace corvanectl::wlancli {

// Exit codes of WLAN commands, besides ExitOk (0), ExitFailure (1) and
// ExitUsage (2).
enum WlanExitCode {
    ExitPortOpen = 10,      // the serial or USB port would not open
    ExitNoAnswer = 11,      // the printer did not answer (or stopped answering)
    ExitRefused = 12,       // the printer refused the configuration start
    ExitDamaged = 13,       // an answer failed its checksum or had the wrong shape
    ExitRejected = 14,      // the printer rejected the request (write, certificate)
    ExitBadFile = 15,       // a .cvn or certificate file could not be used
};

inline constexpr const char kExitCodeHelp[] =
    "Exit codes: 0 done, 1 failed, 2 bad arguments, 10 port would not open, 11 no answer,\n"
    "12 start refused, 13 damaged answer (checksum), 14 rejected by the printer,\n"
    "15 unusable file or standard output that could not be written.\n";

int ExitCodeFor(CWlanConfigSession::Error error);
QString FailureText(const CWlanConfigSession &session);
// Why a .cvn file's message did not decode, as a sentence for the user.
QString DecodeFailureText(wlan::ConfigDecodeStatus status);
// "1 byte", "1250 bytes".
QString ByteCountText(qint64 bytes);

struct Connection
{
    DEVICE_OPTION option;
};

// The connection options every WLAN command takes: --serial or --usb, the
// serial settings (the device connection dialog's lists, see
// DeviceConnection::SerialSetting) and --move-queues.
QList<OptionDefinition> ConnectionOptions();
// "CONNECTION is --serial DEVICE [--baud N] ..." for the help texts.
QString ConnectionHelp();
// The connection the options describe; false with a message in 'error' for
// a missing, doubled or bad one.
bool ConnectionFromCommandLine(const CommandLine &line, Connection *connection, QString *error);

void PrintConfiguration(QTextStream &out, const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets);
void PrintSystemInfo(QTextStream &out, const WLAN_ADVANCED_SYS_INFO &info);
QJsonObject ConfigurationJson(const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets);
// The exact bytes (lower-case hex) of the text fields that are not UTF-8,
// which the texts of ConfigurationJson show with U+FFFD; secret fields only
// with showSecrets. Empty when every text is UTF-8.
QJsonObject TextBytesJson(const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets);
// The bytes of a zero-ended text field up to its first zero, in hex.
QString TextBytesHex(const uint8_t *field, int width);
QJsonObject SystemInfoJson(const WLAN_ADVANCED_SYS_INFO &info);
QJsonObject CapabilityJson(const wlan::CapabilityFlags &flags);

} // namespace corvanectl::wlancli
