// corvanectl cvn show: decodes a saved configuration without a printer.
#include "CommandRegistry.h"
#include "WlanCliSupport.h"

#include "WlanConfigFile.h"

#include <QJsonDocument>
#include <QTextStream>

using namespace corvanectl;
using namespace corvanectl::wlancli;
using namespace wlan;

namespace {

const char kUsage[] = "Usage: corvanectl cvn show FILE.cvn [--json] [--show-secrets]\n";

int runCvn(const QStringList &input)
{
    QStringList args = input;
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        QTextStream(args.isEmpty() ? stderr : stdout) << kUsage << kExitCodeHelp;
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    if (args.takeFirst() != "show") {
        err << "corvanectl cvn: unknown command\n" << kUsage;
        return ExitUsage;
    }
    const bool json = TakeFlag(args, "--json");
    const bool showSecrets = TakeFlag(args, "--show-secrets");
    if (args.size() != 1) {
        err << "corvanectl cvn: give exactly one file\n" << kUsage;
        return ExitUsage;
    }
    const QString path = args.first();
    QByteArray raw;
    QString error;
    if (ReadWiFiConfigurationDataFromFile(path, &raw, &error) == 0) {
        err << "corvanectl cvn: cannot read " << path << ": " << error << '\n';
        return ExitBadFile;
    }
    const DecodedConfiguration d = DecodeConfigurationMessage(raw);
    if (d.status != ConfigDecodeStatus::Ok) {
        err << "corvanectl cvn: " << path << " is not a usable configuration file: "
            << ConfigDecodeStatusText(d.status) << " (" << raw.size() << " bytes)\n";
        return d.status == ConfigDecodeStatus::Checksum ? ExitDamaged : ExitBadFile;
    }
    QTextStream out(stdout);
    if (json) {
        QJsonObject o;
        o.insert("file", path);
        o.insert("size", int(raw.size()));
        o.insert("variant", QString::fromUtf8(VariantName(d.variant)));
        o.insert("capabilities", CapabilityJson(d.flags));
        o.insert("configuration", ConfigurationJson(d.record, showSecrets));
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return ExitOk;
    }
    out << path << ": " << raw.size() << " bytes, " << VariantName(d.variant) << '\n';
    PrintConfiguration(out, d.record, showSecrets);
    return ExitOk;
}

CommandRegistrar reg("cvn", "show a saved WLAN configuration file (.cvn)", runCvn);

} // namespace
