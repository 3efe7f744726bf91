/*
 * Turns command-line words into a checked DEVICE_OPTION, and session results into exit codes,
 * messages, plain text and JSON. One table, kSerialOptions, drives the option definitions, the
 * help, the parsing and the error messages, with the accepted values read from DeviceConnection's
 * lists rather than kept here. The views of a configuration walk ConfigFields() and read the
 * record by offset, so a field listed there shows up in text and JSON alike. No state is kept
 * between calls and no port is opened; a command calls ConnectionFromCommandLine first and hands
 * the result to its session.
 */
#include "WlanCliSupport.h"

#include "PrintableText.h"
#include "SerialSettings.h"

#include "CommandRegistry.h"
#include "DeviceConnection.h"
#include "DeviceOption.h"
#include "WlanOptionTexts.h"

#include <QJsonArray>
#include <QStringDecoder>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace wlan;

namespace corvanectl::wlancli {

namespace {
// Has the same length whatever the secret's, so the output does not tell how long the hidden text
// is.
constexpr char kMask[] = "********";
}

// None maps to ExitOk, so a caller that knows its operation failed must not return this unchecked;
// failed() in WlanCommands.cpp turns ExitOk into ExitFailure. There is no default label: a value
// outside the cases falls to ExitFailure at the end.
int ExitCodeFor(CWlanConfigSession::Error error)
{
    using E = CWlanConfigSession::Error;
    switch (error) {
    case E::None: return ExitOk;
    case E::NoPort: return ExitUsage;
    case E::PortOpen: return ExitPortOpen;
    case E::NoAnswer:
    case E::TimedOut: return ExitNoAnswer;
    case E::Refused: return ExitRefused;
    case E::BadReply:
    case E::Checksum:
    case E::NotConfig: return ExitDamaged;
    case E::Rejected: return ExitRejected;
    case E::File: return ExitBadFile;
    }
    return ExitFailure;
}

// Reads the session's last error, so call it before another operation on the same session can
// replace that; writeConfiguration keeps the text before it reads the printer back.
QString FailureText(const CWlanConfigSession &session)
{
    QString text = QString::fromUtf8(CWlanConfigSession::ErrorText(session.LastError()));
    if (!session.LastErrorDetail().isEmpty())
        text += QStringLiteral(" (%1)").arg(session.LastErrorDetail());
    return text;
}

// Each text is a clause to follow a colon after the file's name, hence the lower case and the
// missing full stop.
QString DecodeFailureText(ConfigDecodeStatus status)
{
    switch (status) {
    case ConfigDecodeStatus::Ok: return QStringLiteral("no fault");
    case ConfigDecodeStatus::TooLong: return QStringLiteral("it is longer than any configuration file");
    case ConfigDecodeStatus::TooShort: return QStringLiteral("it is too short for a configuration file");
    case ConfigDecodeStatus::NoEndByte: return QStringLiteral("it does not end with the end byte 0x03");
    case ConfigDecodeStatus::Checksum: return QStringLiteral("its checksum does not match: the file is damaged");
    case ConfigDecodeStatus::Rejected: return QStringLiteral("it holds a module's failure answer, not a configuration");
    case ConfigDecodeStatus::NotConfig: return QStringLiteral("it holds another kind of message, not a configuration");
    }
    return QStringLiteral("it cannot be decoded");
}

QString ByteCountText(qint64 bytes)
{
    return bytes == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(bytes);
}

namespace {

using SerialSetting = DeviceConnection::SerialSetting;

// The serial settings as options: each reads the dialog's list. Numbers
// (baud rate, data bits) are compared by value, so "09600" is 9600; words
// are the list's entries in lower case with '/' written '-' ("xon-xoff"),
// in any letter case.
struct SerialOption
{
    // Without the leading dashes: it serves as the lookup key in CommandLine, and the messages add
    // "--" themselves.
    const char *name;
    SerialSetting setting;
    // Number shows as "N" in the help and is listed in full in errors; NumberRange shows only its
    // lowest and highest value; Word shows every spelling. The kind also decides how entryFor
    // compares the typed text.
    enum Kind { Number, NumberRange, Word } kind;
    const char *what;              // for the help
};

// The row order is the order in the help and the order in which settings are checked, so with two
// bad values the earlier row's message is the one given.
constexpr SerialOption kSerialOptions[] = {
    {"baud", SerialSetting::BaudRate, SerialOption::Number, "baud rate"},
    {"data-bits", SerialSetting::DataBits, SerialOption::NumberRange, "data bits"},
    {"parity", SerialSetting::Parity, SerialOption::Word, "parity"},
    {"stop-bits", SerialSetting::StopBits, SerialOption::Word, "stop bits"},
    {"flow", SerialSetting::FlowControl, SerialOption::Word, "flow control"},
};

// 'entry' must be a valid index of the setting's list; a -1 from a failed lookup must not get
// here.
QString spelling(const SerialOption &o, int entry)
{
    QString text = DeviceConnection::Entries(o.setting).at(entry).toLower();
    return text.replace(u'/', u'-');
}

// The values the option offers, as typed, in the order of their
// DEVICE_OPTION codes, each once (the baud list has 38400 twice).
QStringList offered(const SerialOption &o)
{
    QList<uint32_t> values;
    for (int i = 0; i < DeviceConnection::Entries(o.setting).size(); ++i) {
        const uint32_t v = DeviceConnection::OptionValue(o.setting, i);
        if (!values.contains(v))
            values << v;
    }
    // Sorted by numeric code, not by spelling, so first() and last() are the true ends of a
    // NumberRange.
    std::sort(values.begin(), values.end());
    QStringList out;
    for (uint32_t v : values)
        out << spelling(o, DeviceConnection::EntryIndex(o.setting, v));
    return out;
}

QString valueName(const SerialOption &o)
{
    const QStringList values = offered(o);
    switch (o.kind) {
    case SerialOption::Number: return QStringLiteral("N");
    // Values 5, 6, 7 and 8 give "5-8".
    case SerialOption::NumberRange: return values.first() + u'-' + values.last();
    case SerialOption::Word: return values.join(u'|');
    }
    return {};
}

QString mustBe(const SerialOption &o)
{
    const QStringList values = offered(o);
    QString list;
    switch (o.kind) {
    case SerialOption::Number:
        list = QStringLiteral("one of ") + values.join(u' ');
        break;
    case SerialOption::NumberRange:
        // Only the ends are named, but entryFor still accepts nothing that is not in the list
        // itself.
        list = values.first() + QStringLiteral(" to ") + values.last();
        break;
    case SerialOption::Word:
        // Three values a, b and c become "a, b or c".
        list = values.mid(0, values.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + values.last();
        break;
    }
    return QStringLiteral("--%1 must be %2").arg(QLatin1String(o.name), list);
}

QString defaultText(const SerialOption &o)
{
    // Taken from a fresh DEVICE_OPTION, the same starting point ConnectionFromCommandLine uses, so
    // the help states what really applies when the option is left out.
    const uint32_t value = DEVICE_OPTION{}.*DeviceConnection::OptionField(o.setting);
    return spelling(o, DeviceConnection::EntryIndex(o.setting, value));
}

// The entry the text names; -1 when none does.
int entryFor(const SerialOption &o, const QString &text)
{
    if (o.kind == SerialOption::Word) {
        const QString typed = text.toLower();
        for (int i = 0; i < DeviceConnection::Entries(o.setting).size(); ++i) {
            if (spelling(o, i) == typed)
                return i;
        }
        return -1;
    }
    // Read as decimal: "09600" gives 9600, while empty text or "9600x" leaves ok false and gives
    // -1, as a number missing from the list does.
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? DeviceConnection::EntryIndex(o.setting, value) : -1;
}

const QString kSerial = QStringLiteral("serial");
const QString kUsb = QStringLiteral("usb");

} // namespace

QList<OptionDefinition> ConnectionOptions()
{
    QList<OptionDefinition> options = {
        {kSerial, QStringLiteral("DEVICE"), QStringLiteral("the serial line (a tty device)"), {}},
        {kUsb, QStringLiteral("PATH"), QStringLiteral("a USB printer device path as the device list shows it"), {}},
    };
    for (const SerialOption &o : kSerialOptions) {
        options.append({QLatin1String(o.name), valueName(o),
                        QStringLiteral("%1 of the serial line (default %2)").arg(QLatin1String(o.what), defaultText(o)),
                        {}});
    }
    // Not part of the Connection: runWlan reads this option itself and moves the queues around the
    // command's run.
    options.append({QStringLiteral("move-queues"), {},
                    QStringLiteral("move print queues on such ports aside (CUPS) while the command runs"), {}});
    return options;
}

// Fills lines greedily up to 79 columns. An option and its value, such as "[--baud N]", form one
// word and are never split; later lines start 14 spaces in, under the first "--serial".
QString ConnectionHelp()
{
    // Wrapped like the option list, below "--serial".
    QStringList words{QStringLiteral("CONNECTION is --serial DEVICE")};
    for (const SerialOption &o : kSerialOptions)
        words << QStringLiteral("[--%1 %2]").arg(QLatin1String(o.name), valueName(o));
    words << QStringLiteral("or --usb PATH.");
    const QString indent(int(QStringLiteral("CONNECTION is ").size()), u' ');
    QString text, line;
    for (const QString &word : words) {
        // The 1 is the joining space: a line of 70 takes a word of 8 (79 columns), but a word of 9
        // would make 80 and starts a new line. The indent already ends where the word goes, so no
        // space is added after it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > 79) {
            text += line + u'\n';
            line = indent;
        } else if (!line.isEmpty()) {
            line += u' ';
        }
        line += word;
    }
    return text + line + u'\n';
}

// Writes *connection only on success; on false it is untouched and *error holds the message.
// Settings not given keep DEVICE_OPTION's defaults.
bool ConnectionFromCommandLine(const CommandLine &line, Connection *connection, QString *error)
{
    const bool hasSerial = line.isSet(kSerial);
    const bool hasUsb = line.isSet(kUsb);
    // Equal flags mean neither or both were given; past this point hasUsb alone tells which one it
    // is.
    if (hasSerial == hasUsb) {
        *error = QStringLiteral("give exactly one of --serial DEVICE or --usb PATH");
        return false;
    }
    DEVICE_OPTION option;
    if (hasUsb) {
        for (const SerialOption &o : kSerialOptions) {
            // Presence alone is refused, even when the value given equals the default.
            if (line.isSet(QLatin1String(o.name))) {
                *error = QStringLiteral("serial settings do not apply to --usb");
                return false;
            }
        }
        option.strPort = line.value(kUsb);
        option.dwInterfaceType = DEVICE_INTERFACE_USB;
    } else {
        option.strPort = line.value(kSerial);
        option.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
        for (const SerialOption &o : kSerialOptions) {
            const QString name = QLatin1String(o.name);
            if (!line.isSet(name))
                continue;
            const int entry = entryFor(o, line.value(name));
            // Must come before OptionValue, which needs a real entry.
            if (entry < 0) {
                *error = mustBe(o);
                return false;
            }
            option.*DeviceConnection::OptionField(o.setting) = DeviceConnection::OptionValue(o.setting, entry);
        }
    }
    if (option.strPort.isEmpty()) {
        *error = QStringLiteral("the device path is empty");
        return false;
    }
    // Settings no serial line takes together (1.5 stop bits with more than
    // 5 data bits, ...) are refused here, before any port is touched.
#ifdef _WIN32
    if (!hasUsb) {
        // Built only to see whether the settings can be combined, then dropped; BuildSerialDcb
        // gives the message when they cannot.
        DCB dcb{};
        if (!BuildSerialDcb(option, dcb, error))
            return false;
        // SetCommState takes neither 5 data bits with 2 stop bits nor 6 to 8
        // with 1.5; said here as the Linux line set-up says it.
        if (option.dwStopBits == ONE5STOPBITS && option.dwDataBits != 5) {
            *error = QStringLiteral("1.5 stop bits need 5 data bits");
            return false;
        }
        // 5 data bits with 1.5 stop bits passes both tests; 5 with 2 ends here.
        if (option.dwStopBits == TWOSTOPBITS && option.dwDataBits == 5) {
            *error = QStringLiteral("2 stop bits cannot go with 5 data bits");
            return false;
        }
    }
#else
    // A trial as well: the result is dropped, and for USB the short-circuit skips the build.
    termios tio{};
    if (!hasUsb && !BuildSerialTermios(option, tio, error))
        return false;
#endif
    connection->option = option;
    return true;
}

namespace {

// Gives codes as plain numbers, where PrintConfiguration gives display texts. An empty secret
// stays empty instead of masked, so a reader can tell "not set" from "hidden".
QJsonValue fieldJson(const ConfigField &f, const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets)
{
    // f.offset counts bytes from the start of the record, so ConfigFields() must agree with the
    // struct's layout.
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
        // Pads the name to 22 columns without cutting a longer one. PrintableText comes last, at
        // the output, so the value is tested and masked in its raw form.
        out << "  " << QString::fromLatin1(f.name).leftJustified(22) << PrintableText(value) << '\n';
    }
}

void PrintSystemInfo(QTextStream &out, const WLAN_ADVANCED_SYS_INFO &info)
{
    out << "  " << QStringLiteral("byFwVersion").leftJustified(22) << PrintableText(TextField(info.byFwVersion, 16))
        << '\n'
        << "  " << QStringLiteral("byFwDate").leftJustified(22) << PrintableText(TextField(info.byFwDate, 32)) << '\n'
        << "  " << QStringLiteral("byFwMacAddress").leftJustified(22) << MacText(info.byFwMacAddress) << '\n';
}

// QJsonObject keeps its keys sorted, so the output follows the names and not the order of
// ConfigFields().
QJsonObject ConfigurationJson(const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets)
{
    QJsonObject o;
    for (const ConfigField &f : ConfigFields())
        o.insert(QLatin1String(f.name), fieldJson(f, record, showSecrets));
    return o;
}

QString TextBytesHex(const uint8_t *field, int width)
{
    int n = 0;
    // The width test comes first: a field filled to its last byte has no zero, and the loop must
    // not read past it. Bytes 41 62 00 give "4162".
    while (n < width && field[n] != 0)
        ++n;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(field), n).toHex());
}

QJsonObject TextBytesJson(const WLAN_ADVANCED_CONFIG_INFO &record, bool showSecrets)
{
    QJsonObject o;
    for (const ConfigField &f : ConfigFields()) {
        if (f.kind != FieldKind::Text && f.kind != FieldKind::PinText)
            continue;
        // Left out altogether rather than masked, so a missing secret here does not mean that its
        // text is valid UTF-8.
        if (f.secret && !showSecrets)
            continue;
        const auto *p = reinterpret_cast<const uint8_t *>(&record) + f.offset;
        int n = 0;
        while (n < f.width && p[n] != 0)
            ++n;
        // Stateless makes a character cut off at the field's end an error; otherwise the decoder
        // would hold its first bytes for a next call and report nothing.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode() is lazy and converts only when its result becomes a QString, so this must stay
        // a QString and stand before hasError().
        const QString text = decoder.decode(QByteArrayView(reinterpret_cast<const char *>(p), n));
        if (decoder.hasError())
            o.insert(QLatin1String(f.name), TextBytesHex(p, f.width));
    }
    return o;
}

// Uses the same names and widths as PrintSystemInfo; change the two together.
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
