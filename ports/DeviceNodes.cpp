#include "DeviceNodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace devicenodes {

namespace {

QString &sysfsRoot()
{
    static QString root = QStringLiteral("/sys");
    return root;
}

// Unix98 pty devices: majors 136 to 143.
constexpr unsigned kPtySlaveFirstMajor = 136;
constexpr unsigned kPtySlaveLastMajor = 143;
// usblp and its siblings share the USB major; sysfs tells them apart.
constexpr unsigned kUsbMiscMajor = 180;

QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(64)).trimmed();
}

} // namespace

void SetSysfsRoot(const QString &root)
{
    sysfsRoot() = root;
}

QString SysfsRoot()
{
    return sysfsRoot();
}

bool TtyHasHardware(const QString &ttyEntry)
{
    if (!QFileInfo::exists(ttyEntry + QStringLiteral("/device")))
        return false;
    // The 8250 driver registers slots with no UART behind them; their type is 0.
    const QString type = readSmallFile(ttyEntry + QStringLiteral("/type"));
    return type.isEmpty() || type.toInt() != 0;
}

Kind KindOf(unsigned major, unsigned minor, QString *name)
{
    const bool pty = major >= kPtySlaveFirstMajor && major <= kPtySlaveLastMajor;
    const QString charDevices = sysfsRoot() + QStringLiteral("/dev/char");
    const QString entry = QFileInfo(charDevices + QStringLiteral("/%1:%2").arg(major).arg(minor)).canonicalFilePath();
    // sysfs has no entries for pty devices; a tree that describes one
    // (a test's) is taken at its word.
    if (pty && entry.isEmpty()) {
        if (name)
            *name = QStringLiteral("pts/%1").arg((major - kPtySlaveFirstMajor) * 256 + minor);
        return Kind::PseudoTerminal;
    }
    if (!QFileInfo(charDevices).isDir())
        return major == kUsbMiscMajor ? Kind::UsbPrinter : Kind::Unknown;
    if (entry.isEmpty())
        return Kind::Other;
    const QFileInfo info(entry);
    const QString className = QFileInfo(info.absolutePath()).fileName();
    if (name)
        *name = info.fileName();
    static const QRegularExpression lpName(QStringLiteral("^lp\\d+$"));
    if (className == QLatin1String("usbmisc") && lpName.match(info.fileName()).hasMatch())
        return Kind::UsbPrinter;
    if (className == QLatin1String("tty") && TtyHasHardware(entry))
        return Kind::SerialLine;
    return Kind::Other;
}

QString NotAUsbPrinterText()
{
    return QStringLiteral("not a USB printer; only a usblp device such as /dev/usb/lp0 is one");
}

QString NotASerialLineText()
{
    return QStringLiteral("not a serial line; only a tty with a UART, a USB-serial adapter or a pseudo-terminal is one");
}

} // namespace devicenodes
