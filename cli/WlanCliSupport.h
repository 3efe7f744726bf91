#pragma once

#include "CWlanConfigSession.h"
#include "DeviceOption.h"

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
    "12 start refused, 13 damaged answer (checksum), 14 rejected by the printer, 15 unusable file.\n";

int ExitCodeFor(CWlanConfigSession::Error error);
QString FailureText(const CWlanConfigSession &session);

struct Connection
{
    DEVICE_OPTION option;
};

// Takes --serial/--usb and the serial settings out of args. False with a
// message in 'error' for bad values.
bool TakeConnection(QStringList &args, Connection *connection, QString *error);
// Removes a flag, returning whether it was there.
bool TakeFlag(QStringList &args, const QString &flag);
// Removes "--name VALUE"; false when the value is missing.
bool TakeValue(QStringList &args, const QString &flag, QString *value, bool *present);

void PrintConfiguration(QTextStream &out, const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets);
void PrintSystemInfo(QTextStream &out, const WLAN_ADVANCED_SYS_INFO &info);
QJsonObject ConfigurationJson(const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets);
QJsonObject SystemInfoJson(const WLAN_ADVANCED_SYS_INFO &info);
QJsonObject CapabilityJson(const wlan::CapabilityFlags &flags);

} // namespace corvanectl::wlancli
