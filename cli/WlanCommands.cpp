// corvanectl wlan read|write|survey|cert: the WLAN module of one printer
// over a serial line or USB.
#include "CommandLine.h"
#include "JsonErrors.h"
#include "CommandRegistry.h"
#include "ConsoleIo.h"
#include "CommandDefinitions.h"
#include "WlanCliSupport.h"
#include "WlanFieldEdits.h"
#include "InputFile.h"
#include "SavedConfigurationCheck.h"
#include "TerminalProgress.h"

#include "CPortCom.h"
#include "CPortUtility.h"
#include "DeviceNodes.h"
#include "CWlanConfigSession.h"
#include "WlanConfigFile.h"
#include "CPortMng.h"
#include "DialogText.h"
#include "PortFactory.h"
#include "SystemPorts.h"
#include "WlanOptionTexts.h"
#include "PrintableText.h"
#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <map>

using namespace corvanectl;
using namespace corvanectl::wlancli;
using namespace wlan;

namespace {

// What a write or an upload under way may have left in the printer, for a
// signal that ends it: set by the command, said by the handler.
enum Transfer : int { TRANSFER_NONE, TRANSFER_CONFIG_SENDING, TRANSFER_CONFIG_SENT, TRANSFER_CERTIFICATE };
volatile std::sig_atomic_t g_transfer = TRANSFER_NONE;

// Ctrl+C, a kill or a closed terminal end the command where it stands: the
// serial line gets its own settings back before the process goes, and a
// write or upload under way says what the printer may now hold.
void restoreLineAndSay()
{
    switch (g_transfer) {
    case TRANSFER_CONFIG_SENDING:
        console::SayFromEndHandler("\ncorvanectl wlan: interrupted before the whole configuration was sent: the printer "
                             "should keep its previous configuration; read it (corvanectl wlan read) to be sure\n");
        break;
    case TRANSFER_CONFIG_SENT:
        console::SayFromEndHandler("\ncorvanectl wlan: interrupted after the configuration was sent: the printer may hold "
                             "the new configuration; read it again (corvanectl wlan read)\n");
        break;
    case TRANSFER_CERTIFICATE:
        console::SayFromEndHandler("\ncorvanectl wlan: interrupted during the certificate upload: the printer may hold part "
                             "of the certificate; upload the certificate again\n");
        break;
    default: break;
    }
    CPortCom::RestoreLineFromSignalHandler();
}

int usageError(const CommandLine &line, const QString &message)
{
    return UsageError(line.definition(), message, true);
}

int overviewUsageError(const QString &message)
{
    QTextStream(ErrorOutput()) << "corvanectl wlan: " << message << "\n\n" << WlanOverview();
    return ExitUsage;
}

// Stray words after the options.
int refuseArguments(const CommandLine &line)
{
    // Call only when there is at least one positional argument, since first() needs a non-empty
    // list.
    return usageError(line, QStringLiteral("unexpected argument '%1'").arg(line.positionalArguments().first()));
}

// A port this user may not open: the message names the device and the
// group to join instead of the system's bare words. False for any other
// failure to open.
bool refusedToUser(const DeviceOpenFailure &failure)
{
    const QString text = DeviceOpenFailureText(failure);
    if (text.isEmpty())
        return false;
    QTextStream(ErrorOutput()) << "corvanectl wlan: " << text << '\n';
    return true;
}

int failed(const CWlanConfigSession &session, const QString &what)
{
    StderrProgress().Clear();
    if (session.LastError() == CWlanConfigSession::Error::PortOpen && refusedToUser(session.LastOpenFailure()))
        return ExitPortOpen;
    QTextStream(ErrorOutput()) << "corvanectl wlan: " << what << ": " << FailureText(session) << '\n';
    const int code = ExitCodeFor(session.LastError());
    return code == ExitOk ? ExitFailure : code;
}

// Writes the session's configuration and prints 'written' on success. When
// the printer's answer was lost or damaged, reads it back: holding the new
// configuration counts as written (with a note), holding another one as not
// written (exit 13); unreadable, it may hold either.
int writeConfiguration(CWlanConfigSession &session, const QString &written)
{
    // On top of the hook that shows the progress, which gets it back after.
    const CWlanConfigSession::ProgressHook shown = session.GetProgressHook();
    session.SetProgressHook([shown](CWlanConfigSession::ProgressKind kind, int done, int total) {
        g_transfer = total > 0 && done >= total ? TRANSFER_CONFIG_SENT : TRANSFER_CONFIG_SENDING;
        if (shown)
            shown(kind, done, total);
    });
    g_transfer = TRANSFER_CONFIG_SENDING;
    const int code = session.SaveNewConfigurationToPrinter();
    session.SetProgressHook(shown);
    StderrProgress().Clear();
    const bool answerLost = (code == CWlanConfigSession::SAVE_WRITE_FAILED
                             || code == CWlanConfigSession::SAVE_MPOS_WRITE_FAILED)
        && session.LastWriteOutcome() == CWlanConfigSession::WriteOutcome::Unknown;
    if (!answerLost) {
        g_transfer = TRANSFER_NONE;
        if (code != CWlanConfigSession::SAVE_OK)
            return failed(session, QStringLiteral("writing the configuration failed"));
        QTextStream(stdout) << written;
        return ExitOk;
    }
    g_transfer = TRANSFER_CONFIG_SENT;
    const QString reason = FailureText(session);
    const int unresolved = ExitCodeFor(session.LastError());
    const CWlanConfigSession::WriteOutcome outcome = session.ResolveUnacknowledgedWrite();
    StderrProgress().Clear();
    g_transfer = TRANSFER_NONE;
    QTextStream err(ErrorOutput());
    switch (outcome) {
    case CWlanConfigSession::WriteOutcome::WrittenUnacked:
        err << "corvanectl wlan: note: the printer's answer to the write was lost (" << reason
            << "), but reading it back shows the new configuration\n";
        QTextStream(stdout) << written;
        return ExitOk;
    case CWlanConfigSession::WriteOutcome::NotWritten:
        err << "corvanectl wlan: writing the configuration failed: " << reason
            << "; reading the printer back shows it still holds another configuration\n";
        return ExitDamaged;
    default:
        err << "corvanectl wlan: writing the configuration was not confirmed (" << reason
            << ") and the printer could not be read back: it may hold the new configuration; read it again "
               "(corvanectl wlan read)\n";
        return unresolved == ExitOk ? ExitFailure : unresolved;
    }
}

// Wires the session to the system's ports and gives it the connection,
// from which each of its operations makes its own port; false when the
// settings make no port (an empty device path).
bool prepare(CWlanConfigSession &session, const Connection &c)
{
    UseSystemPorts(session);
    if (!CreatePortFor(c.option))
        return false;
    session.SetConnection(c.option);
    // Bytes received of those expected (or sent), on a terminal; every
    // command erases the line when its exchange is over.
    const CWlanConfigSession::ProgressHook earlier = session.GetProgressHook();
    session.SetProgressHook([earlier](CWlanConfigSession::ProgressKind kind, int done, int total) {
        if (earlier)
            earlier(kind, done, total);
        StderrProgress().Show(TransferProgressText(kind == CWlanConfigSession::ProgressKind::Sending, done, total));
    });
    return true;
}

// The whole message on standard output, for --save -; false with the
// reason when it could not all be written.
bool writeToStandardOutput(const QByteArray &bytes, QString *error)
{
    return console::WriteStandardOutput(bytes, error);
}

// The faults a saved configuration has under the page's rules: printed,
// and exit 2 with nothing written unless --force; -1 to go on.
int refuseFaults(const QStringList &faults, const QString &from, bool force)
{
    if (faults.isEmpty())
        return -1;
    QTextStream err(ErrorOutput());
    err << "corvanectl wlan: " << PrintableText(from)
        << (force ? " holds values the WLAN page would not take; written anyway (--force):\n"
                  : " holds values the WLAN page would not take:\n");
    for (const QString &fault : faults)
        err << "  " << PrintableText(fault) << '\n';
    if (force)
        return -1;
    err << "nothing written (--force writes the file as it is)\n";
    return ExitUsage;
}

int runRead(const CommandLine &line, const Connection &c)
{
    const bool json = line.isSet(QStringLiteral("json"));
    const bool showSecrets = line.isSet(QStringLiteral("show-secrets"));
    const bool save = line.isSet(QStringLiteral("save"));
    const QString savePath = line.value(QStringLiteral("save"));
    // "--save -": the file itself is the output.
    const bool saveToOutput = save && savePath == QLatin1String("-");
    if (!line.positionalArguments().isEmpty())
        return refuseArguments(line);
    if (saveToOutput && (json || showSecrets))
        return usageError(line, "--save - writes the file to standard output; --json and --show-secrets cannot go with it");
    QString error;
    // A path that cannot take the file is refused before the printer is read.
    if (save && !saveToOutput && !safefile::CanReplaceFile(savePath, safefile::LinkPolicy::WriteThrough, &error)) {
        QTextStream(ErrorOutput()) << "corvanectl wlan: cannot write " << PrintableText(savePath) << ": "
                            << PrintableText(error) << '\n';
        return ExitBadFile;
    }

    CWlanConfigSession session;
    if (!prepare(session, c))
        return usageError(line, "the device path is empty");
    int startBytes = 0;
    const bool read = session.GetCurrentConfiguration(&startBytes);
    StderrProgress().Clear();
    if (!read)
        return failed(session, "reading the configuration failed");

    if (save) {
        if (session.m_bMPOSModel) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: mPOS printers cannot be saved to a file\n";
            return ExitFailure;
        }
        QByteArray message;
        if (session.CreateConfigurationData(&message, 0) == 0) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: the configuration could not be put into a file\n";
            return ExitFailure;
        }
        if (saveToOutput) {
            if (!writeToStandardOutput(message, &error)) {
                QTextStream(ErrorOutput()) << "corvanectl wlan: cannot write the file to standard output: "
                                    << error << '\n';
                return ExitBadFile;
            }
            return ExitOk;
        }
        QString notice;
        if (!WriteConfigurationFile(savePath, message, &error, &notice)) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: cannot write " << PrintableText(savePath) << ": "
                                << PrintableText(error) << '\n';
            return ExitBadFile;
        }
        if (!notice.isEmpty())
            QTextStream(ErrorOutput()) << "corvanectl wlan: " << PrintableText(notice) << '\n';
    }

    QTextStream out(stdout);
    if (json) {
        QJsonObject o;
        o.insert("variant", QString::fromUtf8(VariantName(session.m_receivedVariant)));
        o.insert("mpos", session.m_bMPOSModel);
        o.insert("refusalMode", session.m_bRefusalMode);
        o.insert("capabilities", CapabilityJson(session.Flags()));
        o.insert("systemInfo", SystemInfoJson(session.m_SystemInfo));
        o.insert("configuration", ConfigurationJson(session.m_ConfigurationInfo, showSecrets));
        o.insert("textBytes", TextBytesJson(session.m_ConfigurationInfo, showSecrets));
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return ExitOk;
    }
    out << "Printer on " << c.option.strPort << " (" << VariantName(session.m_receivedVariant)
        << (session.m_bRefusalMode ? ", mode N" : "") << ")\n";
    out << "System information:\n";
    PrintSystemInfo(out, session.m_SystemInfo);
    const CapabilityFlags f = session.Flags();
    out << "Capabilities: Wi-Fi Direct " << (f.bWifiDirect ? "yes" : "no") << ", frequency selection "
        << (f.bRfModeSelection ? "yes" : "no") << ", Soft AP " << (f.bSoftAP ? "yes" : "no") << ", SNMP "
        << (f.bSNMPSupport ? "yes" : "no") << '\n';
    out << "Configuration:\n";
    PrintConfiguration(out, session.m_ConfigurationInfo, showSecrets);
    if (save)
        out << "Saved to " << PrintableText(savePath) << '\n';
    return ExitOk;
}

// wlan write --set/--network: the configuration (the printer's, or the
// file's with --from) edited through the page's grid logic, then merged and
// written as the page's Save does.
int runWriteEdits(const CommandLine &line, const Connection &c)
{
    QStringList sets = line.values(QStringLiteral("set"));
    const bool dryRun = line.isSet(QStringLiteral("dry-run"));
    if (!line.positionalArguments().isEmpty())
        return refuseArguments(line);
    if (line.value(QStringLiteral("set-from")) == QLatin1String("-") && line.value(QStringLiteral("from")) == QLatin1String("-"))
        return usageError(line, "standard input (-) can be either --from or --set-from, not both");
    if (line.isSet(QStringLiteral("set-from"))) {
        // After the --set values, in the file's order.
        const QString path = line.value(QStringLiteral("set-from"));
        QString error;
        if (!ReadAssignments(path, &sets, &error)) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: cannot read " << PrintableText(path) << ": "
                                << PrintableText(error) << "; nothing written\n";
            return ExitBadFile;
        }
    }
    if (line.isSet(QStringLiteral("json")) && !dryRun)
        return usageError(line, "--json goes with --dry-run");
    if (line.isSet(QStringLiteral("force")) && !line.isSet(QStringLiteral("from")))
        return usageError(line, "--force goes with --from FILE.cvn");

    CWlanConfigSession session;
    if (!prepare(session, c))
        return usageError(line, "the device path is empty");
    const QString from = line.value(QStringLiteral("from"));
    // The session reads its base from a file: standard input goes through
    // a private copy that lives as long as the session needs it.
    QTemporaryDir stdinCopyDir;
    if (line.isSet(QStringLiteral("from"))) {
        QString basePath = from;
        if (from == QLatin1String("-")) {
            QByteArray raw;
            QString error;
            if (!ReadConfigurationInput(from, &raw, &error)) {
                QTextStream(ErrorOutput()) << "corvanectl wlan: cannot read -: " << PrintableText(error)
                                    << "; nothing written\n";
                return ExitBadFile;
            }
            basePath = stdinCopyDir.filePath(QStringLiteral("stdin.cvn"));
            QFile copy(basePath);
            if (!stdinCopyDir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(raw) != raw.size()) {
                QTextStream(ErrorOutput()) << "corvanectl wlan: cannot keep a copy of standard input; nothing written\n";
                return ExitBadFile;
            }
        }
        session.SetConfigFilePath(basePath);
    }
    const bool read = session.GetCurrentConfiguration(nullptr);
    StderrProgress().Clear();
    session.SetConfigFilePath({});
    // With --from, the printer is still asked first: say which of the two failed.
    if (!read)
        return failed(session, line.isSet(QStringLiteral("from")) && session.LastError() == CWlanConfigSession::Error::File
                                   ? QStringLiteral("reading %1 failed").arg(PrintableText(from))
                                   : QStringLiteral("reading the printer's configuration failed"));
    const WLAN_ADVANCED_CONFIG_INFO before = session.m_ConfigurationInfo;
    WlanFieldEditor editor(session);
    editor.SetShowSecrets(line.isSet(QStringLiteral("show-secrets")));
    editor.Build();

    QString error;
    if (line.isSet(QStringLiteral("network"))) {
        const bool surveyed = session.GetBSSInfoList();
        StderrProgress().Clear();
        if (!surveyed)
            return failed(session, "the site survey failed");
        if (!editor.ApplyNetwork(line.value(QStringLiteral("network")), &error)) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: " << error << "; nothing written\n";
            return ExitUsage;
        }
    }
    for (const QString &assignment : sets) {
        if (!editor.Apply(assignment, &error)) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: " << error << "; nothing written\n";
            return ExitUsage;
        }
    }
    if (!editor.Finish(&error)) {
        QTextStream(ErrorOutput()) << "corvanectl wlan: " << error << "; nothing written\n";
        return ExitUsage;
    }
    if (line.isSet(QStringLiteral("from"))) {
        QStringList all;
        for (const ConfigField &f : ConfigFields())
            all << QLatin1String(f.name);
        const QStringList faults = CheckSavedConfiguration(session, session.m_ConfigurationInfo, all);
        if (const int refused = refuseFaults(faults, from, line.isSet(QStringLiteral("force"))); refused >= 0)
            return refused;
    }
    QTextStream out(stdout);
    const bool showSecrets = line.isSet(QStringLiteral("show-secrets"));
    if (dryRun && line.isSet(QStringLiteral("json"))) {
        QJsonArray notes;
        for (const QString &note : editor.Notes())
            notes.append(note);
        QJsonArray secrets;
        for (const ConfigField &f : ConfigFields())
            if (f.secret)
                secrets.append(QLatin1String(f.name));
        const QJsonObject o{{"notes", notes},
                            {"before", ConfigurationJson(before, showSecrets)},
                            {"after", ConfigurationJson(session.m_ConfigurationInfo, showSecrets)},
                            {"secrets", secrets}};
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return ExitOk;
    }
    for (const QString &note : editor.Notes())
        out << PrintableText(note) << '\n';
    if (dryRun) {
        out << "Configuration that would be written (nothing sent):\n";
        PrintConfiguration(out, session.m_ConfigurationInfo, showSecrets);
        return ExitOk;
    }
    return writeConfiguration(session, QStringLiteral("Configuration written to %1. Reset the printer to apply it.\n")
                                           .arg(c.option.strPort));
}

int runWrite(const CommandLine &line, const Connection &c)
{
    if (line.isSet(QStringLiteral("set")) || line.isSet(QStringLiteral("set-from"))
        || line.isSet(QStringLiteral("network")))
        return runWriteEdits(line, c);
    if (line.isSet(QStringLiteral("dry-run")) || line.isSet(QStringLiteral("show-secrets"))
        || line.isSet(QStringLiteral("json")))
        return usageError(line, "--dry-run, --show-secrets and --json go with --set, --set-from or --network");
    if (!line.isSet(QStringLiteral("from")))
        return usageError(line, "write needs --from FILE.cvn");
    const QString from = line.value(QStringLiteral("from"));
    const bool force = line.isSet(QStringLiteral("force"));
    if (!line.positionalArguments().isEmpty())
        return refuseArguments(line);

    QByteArray raw;
    QString error;
    if (!ReadConfigurationInput(from, &raw, &error)) {
        QTextStream(ErrorOutput()) << "corvanectl wlan: cannot read " << PrintableText(from) << ": " << PrintableText(error)
                            << '\n';
        return ExitBadFile;
    }
    const DecodedConfiguration saved = DecodeConfigurationMessage(raw);
    if (saved.status != ConfigDecodeStatus::Ok) {
        QTextStream(ErrorOutput()) << "corvanectl wlan: " << PrintableText(from) << " (" << ByteCountText(raw.size())
                            << ") is not a usable configuration file: " << DecodeFailureText(saved.status) << '\n';
        return ExitBadFile;
    }

    // Read the target first: its answer decides the variant the write takes,
    // and the bytes the file does not describe stay the target's own.
    CWlanConfigSession session;
    if (!prepare(session, c))
        return usageError(line, "the device path is empty");
    const bool read = session.GetCurrentConfiguration(nullptr);
    StderrProgress().Clear();
    if (!read)
        return failed(session, "reading the printer before the write failed");
    QStringList fields;
    for (const ConfigField &f : ConfigFields()) {
        // A plain file carries no Wi-Fi Direct block and no frequency choice.
        const bool plainGap = f.offset >= PLAIN_FIRST_PART && f.offset < PLAIN_SECOND_OFFSET;
        const bool rfByte = f.offset >= PLAIN_SECOND_OFFSET + PLAIN_SECOND_PART;
        if (saved.variant == ConfigVariant::Plain && (plainGap || rfByte))
            continue;
        if (saved.variant == ConfigVariant::WifiDirect && rfByte)
            continue;
        // A switch the target reports as not supported (any code but 0 and
        // 1, and always on mPOS models) cannot be changed on the page either:
        // it goes back as the target's own byte; so does a switch the file
        // saved as not supported.
        const auto *target = reinterpret_cast<const uint8_t *>(&session.m_ConfigurationInfoReceived) + f.offset;
        const auto *file = reinterpret_cast<const uint8_t *>(&saved.record) + f.offset;
        if (f.kind == FieldKind::Switch && (*target > 1 || *file > 1))
            continue;
        fields << QLatin1String(f.name);
    }
    WLAN_ADVANCED_CONFIG_INFO toSend = session.m_ConfigurationInfoReceived;
    MergeChangedFields(toSend, saved.record, fields);
    if (const int refused = refuseFaults(CheckSavedConfiguration(session, toSend, fields), from, force); refused >= 0)
        return refused;
    session.m_ConfigurationInfo = toSend;
    return writeConfiguration(session, QStringLiteral("Configuration from %1 written to %2. Reset the printer to apply it.\n")
                                           .arg(PrintableText(from), PrintableText(c.option.strPort)));
}

int runSurvey(const CommandLine &line, const Connection &c)
{
    const bool json = line.isSet(QStringLiteral("json"));
    if (!line.positionalArguments().isEmpty())
        return refuseArguments(line);
    CWlanConfigSession session;
    if (!prepare(session, c))
        return usageError(line, "the device path is empty");
    const bool surveyed = session.GetBSSInfoList();
    StderrProgress().Clear();
    if (!surveyed)
        return failed(session, "the site survey failed");
    BSS_INFO entries[BSS_MAX_ENTRIES];
    int count = 0;
    session.GetBSSInfoData(entries, &count);
    QTextStream out(stdout);
    if (json) {
        QJsonArray list;
        for (int i = 0; i < count; ++i) {
            const BSS_INFO &e = entries[i];
            list.append(QJsonObject{{"index", int(e.byIndex)},
                                    {"bySSID", TextField(e.bySSID, 32)},
                                    {"ssidHex", TextBytesHex(e.bySSID, 32)},
                                    {"ssidLength", int(e.bySSIDLength)},
                                    {"byBSSID", MacText(e.byBSSID)},
                                    {"byNetworkMode", int(e.byNetworkMode)},
                                    {"byRSSI", int(BssRssi(e))},
                                    {"bySecurity", int(e.bySecurity)},
                                    {"networkMode", QString::fromUtf8(BssNetworkModeText(e.byNetworkMode))},
                                    {"security", QString::fromUtf8(BssSecurityText(e.bySecurity))}});
        }
        out << QJsonDocument(QJsonObject{{"networks", list}, {"truncated", session.m_bBssListTruncated}})
                   .toJson(QJsonDocument::Indented);
    } else {
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg("#", 3).arg("SSID", -32).arg("BSSID", -17).arg("Mode", -14).arg("RSSI", 5).arg("Security");
        for (int i = 0; i < count; ++i) {
            const BSS_INFO &e = entries[i];
            // Columns joined, not substituted: an SSID is a printer's text and
            // may hold "%1" or control characters.
            out << QStringLiteral("%1").arg(e.byIndex, 3) << "  "
                << PrintableText(TextField(e.bySSID, 32)).leftJustified(32) << "  "
                << MacText(e.byBSSID).leftJustified(17) << "  "
                << QString::fromUtf8(BssNetworkModeText(e.byNetworkMode)).leftJustified(14) << "  "
                << QStringLiteral("%1").arg(BssRssi(e), 5) << "  "
                << QString::fromUtf8(BssSecurityText(e.bySecurity)) << '\n';
        }
        out << count << (count == 1 ? " network" : " networks") << '\n';
    }
    if (session.m_bBssListTruncated)
        QTextStream(ErrorOutput()) << "corvanectl wlan: the survey answer ended inside an entry; the list stops there\n";
    return ExitOk;
}

int runCert(const CommandLine &line, const Connection &c)
{
    if (!line.isSet(QStringLiteral("type")))
        return usageError(line, "cert needs --type ca|client-key|client-pem");
    static const QStringList types = {"ca", "client-key", "client-pem"};
    const int code = int(types.indexOf(line.value(QStringLiteral("type")).toLower()));
    if (code < 0)
        return usageError(line, "--type must be ca, client-key or client-pem");
    const QStringList files = line.positionalArguments();
    if (files.size() != 1)
        return usageError(line, "cert needs exactly one certificate file");
    CWlanConfigSession session;
    if (!prepare(session, c))
        return usageError(line, "the device path is empty");
    if (!session.DataValidation4Certificate(files.first())) {
        QTextStream(ErrorOutput()) << "corvanectl wlan: the certificate cannot be used: " << PrintableText(FailureText(session))
                            << '\n';
        return ExitBadFile;
    }
    // The certificate messages carry the connection's mode letter: learn it
    // with a start exchange, as a connected page would have.
    {
        const std::unique_ptr<CPortMng> port = CreatePortFor(c.option);
        if (!session.IsMposPath(c.option.strPort) || c.option.dwInterfaceType != DEVICE_INTERFACE_USB) {
            if (!port->OpenPort()) {
                if (!refusedToUser(port->OpenFailure()))
                    QTextStream(ErrorOutput()) << "corvanectl wlan: the port could not be opened ("
                                        << port->OpenFailureReason() << ")\n";
                return ExitPortOpen;
            }
            const bool started = session.SendConfigStartMessage(port.get(), nullptr, 15);
            StderrProgress().Clear();
            port->ClosePort();
            if (!started)
                return failed(session, "the printer did not accept the start");
        }
    }
    session.m_nCertificateType = code;
    g_transfer = TRANSFER_CERTIFICATE;
    const bool uploaded = session.UploadCertificateDocument();
    StderrProgress().Clear();
    g_transfer = TRANSFER_NONE;
    if (!uploaded)
        return failed(session, "uploading the certificate failed");
    QTextStream(stdout) << "The certificate has been uploaded successfully (" << ByteCountText(session.m_dwCertificateSize)
                        << ").\n";
    return ExitOk;
}

int runWlan(const QStringList &input)
{
    QStringList args = input;
    if (const int done = FinishFamilyUnlessSubcommand(args, WlanOverview()); done >= 0)
        return done;
    struct Subcommand
    {
        const CommandDefinition &(*definition)();
        int (*run)(const CommandLine &, const Connection &);
    };
    static const std::map<QString, Subcommand> subcommands = {
        {QStringLiteral("read"), {WlanReadDefinition, runRead}},
        {QStringLiteral("write"), {WlanWriteDefinition, runWrite}},
        {QStringLiteral("survey"), {WlanSurveyDefinition, runSurvey}},
        {QStringLiteral("cert"), {WlanCertDefinition, runCert}},
    };
    const QString command = args.takeFirst();
    if (command == QLatin1String("fields")) {
        // Names only: no connection, nothing opened.
        const CommandLine line(WlanFieldsDefinition(), args);
        if (const int done = FinishUnlessRun(line); done >= 0)
            return done;
        if (!line.positionalArguments().isEmpty())
            return refuseArguments(line);
        QTextStream out(stdout);
        for (const QString &name : WlanFieldEditor::SettableFields())
            out << name << '\n';
        return ExitOk;
    }
    const auto it = subcommands.find(command);
    if (it == subcommands.end())
        return overviewUsageError(QStringLiteral("unknown command '%1'").arg(command));
    const CommandLine line(it->second.definition(), args);
    if (const int done = FinishUnlessRun(line); done >= 0)
        return done;
    Connection c;
    QString error;
    if (!ConnectionFromCommandLine(line, &c, &error))
        return usageError(line, error);
    console::RunBeforeEnding(restoreLineAndSay);
    // A test or a training setup describes a pty as a USB printer in a tree
    // of its own; it is heard for pseudo-terminals only, every other node
    // is what the kernel's /sys says it is.
    if (const QString sysfs = qEnvironmentVariable("CORVANE_SYSFS_ROOT"); !sysfs.isEmpty())
        devicenodes::SetPseudoTerminalDescriptions(sysfs);
    const bool moveQueues = line.isSet(QStringLiteral("move-queues"));
    // As the WLAN page does around Connect and Save: printer drivers let go
    // of the port meanwhile. A failure here is logged and never stops us,
    // but a queue left printing into nothing is said out loud.
    // What the moved-queues file met (damaged, another run's, not written).
    const auto tellFileProblems = [] {
        for (const MovedQueuesProblem &problem : CPortUtility::MovedQueuesProblems())
            QTextStream(ErrorOutput()) << "corvanectl wlan: " << problem.Text() << '\n';
    };
    if (moveQueues) {
        CPortUtility::SetLockWaitNotice([] {
            QTextStream(ErrorOutput()) << "corvanectl wlan: another run has print queues moved aside; waiting up to "
                                << CPortUtility::kDefaultLockWaitMs / 1000 << " s for it to give them back\n";
        });
        CPortUtility::ChangeWinDrvPortName(c.option.dwInterfaceType);
        tellFileProblems();
    }
    const int result = it->second.run(line, c);
    if (moveQueues) {
        const bool restored = CPortUtility::RestoreWinDrvPortName();
        tellFileProblems();
        if (!restored && !CPortUtility::QueuesLeftMoved().isEmpty()) {
            QTextStream(ErrorOutput()) << "corvanectl wlan: print queues left on " << CPortUtility::kMovedAsideUri
                                << " (their jobs go nowhere): "
                                << CPortUtility::QueuesLeftMoved().join(QStringLiteral(", "))
                                << "; the next command with --move-queues gives them their devices back\n";
        }
    }
    return result;
}

// An object at namespace scope, so it is constructed during static initialisation, before main
// runs; runWlan is reached through this registration and is not called by name elsewhere here.
CommandRegistrar reg("wlan", "read, write, survey or certify a printer's WLAN module over serial or USB", runWlan);

} // namespace
