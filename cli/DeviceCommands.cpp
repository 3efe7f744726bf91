// corvanectl devices: the ports the WLAN page's device dialog would offer,
// listed through the dialog's own logic. Nothing is opened.

#include "CommandDefinitions.h"
#include "CommandLine.h"
#include "CommandRegistry.h"
#include "JsonErrors.h"

#include "DeviceConnection.h"
#include "LogScope.h"
#include "PrintableText.h"
#include "SystemPorts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

using corvanectl::DevicesCommandDefinition;

// The sysfs tree to list instead of /sys (a fixture in tests, a copy of
// another machine's tree). Listing only: the WLAN commands judge a node by
// the kernel's own tree whatever this says.
const char kDeviceTreeVariable[] = "CORVANE_DEVICE_TREE";

struct ListedDevice
{
    const char *kind;   // "usb", "serial"
    const char *option; // the connection option that takes the path
    QString path;
    QString label;      // as the dialog's port list shows it
    bool recognised = true;
};

QList<ListedDevice> listDevices(bool all)
{
    const QString tree = qEnvironmentVariable(kDeviceTreeVariable);
    DeviceConnection connection(SystemDeviceEnumerator(tree.isEmpty() ? QStringLiteral("/sys") : tree));
    connection.SetExtraSerialPorts(ExtraSerialPortsFromEnvironment());
    connection.SetShowOtherUsbPrinters(all);
    QList<ListedDevice> devices;

    connection.SetInterfaceType(DEVICE_INTERFACE_USB);
    if (connection.HasPorts()) {
        // One entry per path, in the same order.
        const QStringList paths = connection.UsbDevicePaths();
        const QStringList labels = connection.PortEntries();
        for (qsizetype i = 0; i < paths.size() && i < labels.size(); ++i)
            devices << ListedDevice{"usb", "--usb", paths.at(i), labels.at(i), !connection.IsOtherUsbPrinter(paths.at(i))};
    }
    const int others = connection.OtherUsbPrinters();
    if (!all && others > 0) {
        QTextStream(corvanectl::ErrorOutput()) << "corvanectl devices: " << others << " USB "
                            << (others == 1 ? "printer of another maker is" : "printers of other makers are")
                            << " not listed (--all lists them)\n";
    }

    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    if (connection.HasPorts()) {
        for (const QString &port : connection.PortEntries())
            devices << ListedDevice{"serial", "--serial", port, port, true};
    }
    return devices;
}

int runDevices(const QStringList &args)
{
    const corvanectl::CommandLine line(DevicesCommandDefinition(), args);
    if (const int done = corvanectl::FinishUnlessRun(line); done >= 0)
        return done;
    if (!line.positionalArguments().isEmpty())
        return corvanectl::UsageError(DevicesCommandDefinition(),
                                      QStringLiteral("unexpected argument '%1'").arg(line.positionalArguments().first()),
                                      true);
    LogScope scope("corvanectl devices");
    const QList<ListedDevice> devices = listDevices(line.isSet(QStringLiteral("all")));
    QTextStream out(stdout);
    if (line.isSet(QStringLiteral("json"))) {
        QJsonArray array;
        for (const ListedDevice &d : devices) {
            array.append(QJsonObject{{"kind", QLatin1String(d.kind)},
                                     {"path", d.path},
                                     {"label", d.label},
                                     {"option", QLatin1String(d.option)},
                                     {"recognised", d.recognised}});
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        return corvanectl::ExitOk;
    }
    if (devices.isEmpty()) {
        out << "No USB printer or serial port found\n";
        return corvanectl::ExitOk;
    }
    qsizetype width = 4;
    for (const ListedDevice &d : devices)
        width = std::max(width, PrintableText(d.path).size());
    out << QStringLiteral("KIND    %1  LABEL\n").arg(QStringLiteral("PATH").leftJustified(width));
    for (const ListedDevice &d : devices) {
        out << QString::fromLatin1(d.kind).leftJustified(6) << "  " << PrintableText(d.path).leftJustified(width) << "  "
            << PrintableText(d.label) << '\n';
    }
    return corvanectl::ExitOk;
}

corvanectl::CommandRegistrar devicesRegistrar("devices", "list the USB printers and serial ports to connect to",
                                              runDevices);

} // namespace
