// corvanectl cvn show: decodes a saved configuration without a printer.
#include "CommandLine.h"
#include "JsonErrors.h"
#include "CommandRegistry.h"
#include "CommandDefinitions.h"
#include "InputFile.h"
#include "WlanCliSupport.h"

#include "PrintableText.h"
#include "WlanConfigFile.h"

#include <QJsonDocument>
#include <QTextStream>

using namespace corvanectl;
using namespace corvanectl::wlancli;
using namespace wlan;

namespace {

// Wrong arguments end in a usage error, while a file that cannot be read or decoded ends in
// ExitBadFile, so a script can tell the two apart.
int runCvn(const QStringList &input)
{
    QStringList args = input;
    QTextStream err(ErrorOutput());
    // Exit codes start at 0, so a negative result means carry on. takeFirst needs a non-empty
    // list, which is why this check comes before it.
    if (const int done = FinishFamilyUnlessSubcommand(args, CvnOverview()); done >= 0)
        return done;
    const QString command = args.takeFirst();
    if (command != QLatin1String("show")) {
        err << "corvanectl cvn: unknown command '" << command << "'\n" << CvnOverview();
        return ExitUsage;
    }
    const CommandLine line(CvnShowDefinition(), args);
    if (const int done = FinishUnlessRun(line); done >= 0)
        return done;
    const bool json = line.isSet(QStringLiteral("json"));
    // Every call below that outputs d.record takes this flag; a new one has to pass it on too.
    const bool showSecrets = line.isSet(QStringLiteral("show-secrets"));
    if (line.positionalArguments().size() != 1)
        return UsageError(CvnShowDefinition(), QStringLiteral("give exactly one file"), true);
    const QString path = line.positionalArguments().first();
    QByteArray raw;
    QString error;
    if (!ReadConfigurationInput(path, &raw, &error)) {
        err << "corvanectl cvn: cannot read " << PrintableText(path) << ": " << PrintableText(error) << '\n';
        return ExitBadFile;
    }
    const DecodedConfiguration d = DecodeConfigurationMessage(raw);
    // The variant, flags and record are used only once the status is Ok.
    if (d.status != ConfigDecodeStatus::Ok) {
        err << "corvanectl cvn: " << PrintableText(path) << " (" << ByteCountText(raw.size())
            << ") is not a usable configuration file: " << DecodeFailureText(d.status) << '\n';
        return ExitBadFile; // a damaged file is an unusable file, whatever the damage
    }
    // Created after decoding has succeeded, so a bad file never leaves partial JSON on standard
    // output.
    QTextStream out(stdout);
    if (json) {
        QJsonObject o;
        // The path goes in as given, unlike in the messages, because toJson escapes control
        // characters below U+0020 itself.
        o.insert("file", path);
        o.insert("size", int(raw.size()));
        o.insert("variant", QString::fromUtf8(VariantName(d.variant)));
        o.insert("capabilities", CapabilityJson(d.flags));
        o.insert("configuration", ConfigurationJson(d.record, showSecrets));
        o.insert("textBytes", TextBytesJson(d.record, showSecrets));
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return ExitOk;
    }
    out << PrintableText(path) << ": " << ByteCountText(raw.size()) << ", " << VariantName(d.variant) << '\n';
    PrintConfiguration(out, d.record, showSecrets);
    return ExitOk;
}

// Constructed during static initialisation, which enters runCvn in commands() under "cvn". The map
// assignment overwrites, so a second registrar with the same name would replace one of the two.
CommandRegistrar reg("cvn", "show a saved WLAN configuration file (.cvn)", runCvn);

} // namespace
