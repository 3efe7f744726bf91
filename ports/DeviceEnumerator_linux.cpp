#include "DeviceEnumerator.h"

#include "DeviceNodes.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Serial device families a printer cable shows up as.
const QRegularExpression &serialName()
{
    static const QRegularExpression re(QStringLiteral(
        "^(ttyS|ttyUSB|ttyACM|ttyAMA|ttyXRUSB|ttySAC|ttymxc|ttyO|ttyHS|ttyMSM|ttyTHS|rfcomm)(\\d+)$"));
    return re;
}

QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(256)).trimmed();
}

} // namespace

DeviceEnumerator::DeviceEnumerator(QString sysRoot, QString devRoot)
    : m_sysRoot(std::move(sysRoot)), m_devRoot(std::move(devRoot))
{
}

QStringList DeviceEnumerator::SerialPorts() const
{
    LogScope scope("DeviceEnumerator::SerialPorts");
    QStringList ports;
    const QDir ttyClass(m_sysRoot + QStringLiteral("/class/tty"));
    for (const QString &name : ttyClass.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (!serialName().match(name).hasMatch())
            continue;
        // Linux registers ttyS0 to ttyS31 whether or not a UART is there:
        // only ports with hardware behind them are offered.
        if (!devicenodes::TtyHasHardware(ttyClass.filePath(name)))
            continue;
        ports << m_devRoot + QLatin1Char('/') + name;
    }
    // A printer cable on a USB-serial adapter is the usual case: those first.
    auto adapterRank = [](const QString &port) {
        const QString name = QFileInfo(port).fileName();
        return name.startsWith(QLatin1String("ttyUSB")) ? 0 : name.startsWith(QLatin1String("ttyACM")) ? 1 : 2;
    };
    std::sort(ports.begin(), ports.end(), [&](const QString &a, const QString &b) {
        const int ra = adapterRank(a), rb = adapterRank(b);
        return ra != rb ? ra < rb : NaturalLess(a, b);
    });
    WriteLog("DeviceEnumerator::SerialPorts : %d ports", int(ports.size()));
    return ports;
}

QStringList DeviceEnumerator::UsbPrinterPaths() const
{
    LogScope scope("DeviceEnumerator::UsbPrinterPaths");
    QStringList names;
    const QDir usbmisc(m_sysRoot + QStringLiteral("/class/usbmisc"));
    static const QRegularExpression lpName(QStringLiteral("^lp\\d+$"));
    for (const QString &name : usbmisc.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (lpName.match(name).hasMatch())
            names << name;
    }
    std::sort(names.begin(), names.end(), NaturalLess);

    QStringList paths;
    for (const QString &name : names) {
        // lpN/device is the printer interface; the ids sit on its USB device,
        // one level up.
        const QString interfaceDir = QFileInfo(usbmisc.filePath(name) + QStringLiteral("/device")).canonicalFilePath();
        if (interfaceDir.isEmpty()) {
            WriteLog("DeviceEnumerator::UsbPrinterPaths : %s has no device", name.toUtf8().constData());
            continue;
        }
        QString usbDir = interfaceDir;
        if (!QFileInfo::exists(usbDir + QStringLiteral("/idVendor")))
            usbDir = QFileInfo(interfaceDir).absolutePath();
        const QString vid = NormaliseUsbId(readSmallFile(usbDir + QStringLiteral("/idVendor")), QStringLiteral("vid_"));
        const QString pid = NormaliseUsbId(readSmallFile(usbDir + QStringLiteral("/idProduct")), QStringLiteral("pid_"));
        if (vid.isEmpty() || pid.isEmpty()) {
            WriteLog("DeviceEnumerator::UsbPrinterPaths : %s has no readable ids", name.toUtf8().constData());
            continue;
        }
        // The node as udev names it (DEVNAME=usb/lp0), else the usual place.
        QString node = m_devRoot + QStringLiteral("/usb/") + name;
        const QString uevent = readSmallFile(usbmisc.filePath(name) + QStringLiteral("/uevent"));
        for (const QString &line : uevent.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("DEVNAME=")) && line.size() > 8 && !line.contains(QLatin1String("..")))
                node = m_devRoot + QLatin1Char('/') + line.mid(8).trimmed();
        }
        const QString path = node + QLatin1Char('#') + vid + QLatin1Char('&') + pid + QLatin1Char('#')
                             + QFileInfo(usbDir).fileName();
        paths << path;
    }
    WriteLog("DeviceEnumerator::UsbPrinterPaths : %d printers", int(paths.size()));
    return paths;
}

