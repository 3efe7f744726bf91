#include "WlanCliSupport.h"

#include "CommandRegistry.h"
#include "DeviceOption.h"

#include <QJsonArray>

using namespace wlan;

namespace corvanectl::wlancli {

namespace {
constexpr char kMask[] = "********";
}

int ExitCodeFor(CWlanConfigSession::Error error)
{
    using E = CWlanConfigSession::Error;
    switch (error) {
    case E::None: return ExitOk;
    case E::NoPort: return ExitUsage;
    case E::PortOpen: return ExitPortOpen;
    case E::NoAnswer: return ExitNoAnswer;
    case E::Refused: return ExitRefused;
    case E::BadReply:
    case E::Checksum:
    case E::NotConfig: return ExitDamaged;
    case E::Rejected: return ExitRejected;
    case E::File: return ExitBadFile;
    }
    return ExitFailure;
}

QString FailureText(const CWlanConfigSession &session)
{
    QString text = QString::fromUtf8(CWlanConfigSession::ErrorText(session.LastError()));
    if (!session.LastErrorDetail().isEmpty())
        text += QStringLiteral(" (%1)").arg(session.LastErrorDetail());
    return text;
}

bool TakeFlag(QStringList &args, const QString &flag)
{
    return args.removeAll(flag) > 0;
}

bool TakeValue(QStringList &args, const QString &flag, QString *value, bool *present)
{
    *present = false;
    const int i = int(args.indexOf(flag));
    if (i < 0)
        return true;
    *present = true;
    if (i + 1 >= args.size())
        return false;
    *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool TakeConnection(QStringList &args, Connection *connection, QString *error)
{
    QString serial, usb, baud, dataBits, parity, stopBits, flow;
    bool hasSerial = false, hasUsb = false, hasBaud = false, hasData = false, hasParity = false, hasStop = false,
         hasFlow = false;
    const struct { const char *flag; QString *value; bool *present; } options[] = {
        {"--serial", &serial, &hasSerial}, {"--usb", &usb, &hasUsb}, {"--baud", &baud, &hasBaud},
        {"--data-bits", &dataBits, &hasData}, {"--parity", &parity, &hasParity},
        {"--stop-bits", &stopBits, &hasStop}, {"--flow", &flow, &hasFlow},
    };
    for (const auto &o : options) {
        if (!TakeValue(args, QLatin1String(o.flag), o.value, o.present)) {
            *error = QStringLiteral("%1 needs a value").arg(QLatin1String(o.flag));
            return false;
        }
    }
    if (hasSerial == hasUsb) {
        *error = QStringLiteral("give exactly one of --serial DEVICE or --usb PATH");
        return false;
    }
    DEVICE_OPTION option;
    if (hasUsb) {
        if (hasBaud || hasData || hasParity || hasStop || hasFlow) {
            *error = QStringLiteral("serial settings do not apply to --usb");
            return false;
        }
        option.strPort = usb;
        option.dwInterfaceType = DEVICE_INTERFACE_USB;
    } else {
        option.strPort = serial;
        option.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
        if (hasBaud) {
            bool ok = false;
            option.dwBaudRate = baud.toUInt(&ok);
            static const QList<uint32_t> rates = {2400, 4800, 9600, 19200, 38400, 57600, 115200};
            if (!ok || !rates.contains(option.dwBaudRate)) {
                *error = QStringLiteral("--baud must be one of 2400 4800 9600 19200 38400 57600 115200");
                return false;
            }
        }
        if (hasData) {
            bool ok = false;
            option.dwDataBits = dataBits.toUInt(&ok);
            if (!ok || option.dwDataBits < 5 || option.dwDataBits > 8) {
                *error = QStringLiteral("--data-bits must be 5 to 8");
                return false;
            }
        }
        if (hasParity) {
            static const QStringList names = {"none", "odd", "even"};
            const int code = int(names.indexOf(parity.toLower()));
            if (code < 0) {
                *error = QStringLiteral("--parity must be none, odd or even");
                return false;
            }
            option.dwParity = uint32_t(code);
        }
        if (hasStop) {
            static const QStringList names = {"1", "1.5", "2"};
            const int code = int(names.indexOf(stopBits));
            if (code < 0) {
                *error = QStringLiteral("--stop-bits must be 1, 1.5 or 2");
                return false;
            }
            option.dwStopBits = uint32_t(code);
        }
        if (hasFlow) {
            static const QStringList names = {"hardware", "xon-xoff", "none"};
            const int code = int(names.indexOf(flow.toLower()));
            if (code < 0) {
                *error = QStringLiteral("--flow must be hardware, xon-xoff or none");
                return false;
            }
            option.dwFlowControl = uint32_t(code);
        }
    }
    if (option.strPort.isEmpty()) {
        *error = QStringLiteral("the device path is empty");
        return false;
    }
    connection->option = option;
    return true;
}

namespace {

QJsonValue fieldJson(const ConfigField &f, const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets)
{
    const auto *p = reinterpret_cast<const uint8_t *>(&record) + f.offset;
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::PinText: {
        const QString text = TextField(p, f.width);
        if (f.secret && !showSecrets && !text.isEmpty())
            return QString::fromLatin1(kMask);
        return text;
    }
    case FieldKind::Ipv4: return Ipv4Text(p);
    case FieldKind::U16: return int(U16Field(p));
    case FieldKind::Option:
    case FieldKind::Number:
    case FieldKind::Switch: return int(*p);
    }
    return {};
}

} // namespace

void PrintConfiguration(QTextStream &out, const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets)
{
    for (const ConfigField &f : ConfigFields()) {
        QString value = FieldDisplayText(f, record);
        if (f.secret && !showSecrets && !value.isEmpty())
            value = QString::fromLatin1(kMask);
        out << "  " << QString::fromLatin1(f.name).leftJustified(22) << value << '\n';
    }
}

void PrintSystemInfo(QTextStream &out, const WLAN_ADVANCED_SYS_INFO &info)
{
    out << "  " << QStringLiteral("byFwVersion").leftJustified(22) << TextField(info.byFwVersion, 16) << '\n'
        << "  " << QStringLiteral("byFwDate").leftJustified(22) << TextField(info.byFwDate, 32) << '\n'
        << "  " << QStringLiteral("byFwMacAddress").leftJustified(22) << MacText(info.byFwMacAddress) << '\n';
}

QJsonObject ConfigurationJson(const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets)
{
    QJsonObject o;
    for (const ConfigField &f : ConfigFields())
        o.insert(QLatin1String(f.name), fieldJson(f, record, showSecrets));
    return o;
}

QJsonObject SystemInfoJson(const WLAN_ADVANCED_SYS_INFO &info)
{
    return QJsonObject{{"byFwVersion", TextField(info.byFwVersion, 16)},
                       {"byFwDate", TextField(info.byFwDate, 32)},
                       {"byFwMacAddress", MacText(info.byFwMacAddress)}};
}

QJsonObject CapabilityJson(const CapabilityFlags &flags)
{
    return QJsonObject{{"bWifiDirect", flags.bWifiDirect},
                       {"bRfModeSelection", flags.bRfModeSelection},
                       {"bSoftAP", flags.bSoftAP},
                       {"bSNMPSupport", flags.bSNMPSupport}};
}

} // namespace corvanectl::wlancli
