/*
 * Tells what a device node is from its major and minor numbers, by following
 * <root>/dev/char/MAJOR:MINOR to the class entry and looking at the entry's name and parent
 * folder. Pseudo-terminals are handled first and may be described by a second tree the user names;
 * all other numbers are judged by the sysfs root alone. Both roots are process-wide settings read
 * on each call, so a change counts from the next KindOf.
 */
#include "DeviceNodes.h"

#include "DiagnosticLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace devicenodes {

namespace {

QString &sysfsRoot()
{
    static QString root = QStringLiteral("/sys");
    return root;
}

QString &ptyDescriptions()
{
    static QString root;
    return root;
}

// Unix98 pty devices: majors 136 to 143.
constexpr unsigned kPtySlaveFirstMajor = 136;
constexpr unsigned kPtySlaveLastMajor = 143;
// usblp and its siblings share the USB major; sysfs tells them apart.
constexpr unsigned kUsbMiscMajor = 180;

bool isPtySlaveMajor(unsigned major)
{
    return major >= kPtySlaveFirstMajor && major <= kPtySlaveLastMajor;
}

// A file that cannot be opened gives the same empty text as an empty one; TtyHasHardware relies on
// that for entries without a type.
QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(64)).trimmed();
}

// The class entry <root>/dev/char/MAJOR:MINOR leads to; empty when none.
QString charDeviceEntry(const QString &root, unsigned major, unsigned minor)
{
    // canonicalFilePath() resolves the links and returns an empty text when nothing exists there.
    return QFileInfo(root + QStringLiteral("/dev/char/%1:%2").arg(major).arg(minor)).canonicalFilePath();
}

Kind kindOfEntry(const QString &entry, QString *name)
{
    const QFileInfo info(entry);
    // The parent folder's name is the class: an entry ending in "usbmisc/lp0" gives the class
    // "usbmisc" and the name "lp0".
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

} // namespace

void SetSysfsRoot(const QString &root)
{
    sysfsRoot() = root;
}

QString SysfsRoot()
{
    return sysfsRoot();
}

void SetPseudoTerminalDescriptions(const QString &root)
{
    ptyDescriptions() = root;
}

QString PseudoTerminalDescriptions()
{
    return ptyDescriptions();
}

bool IsPseudoTerminalNode(const QString &path)
{
    struct stat st {};
    // stat() follows links, and st_rdev holds device numbers only for device nodes, hence the
    // S_ISCHR test before it.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode)
           && isPtySlaveMajor(major(st.st_rdev));
}

bool TtyHasHardware(const QString &ttyEntry)
{
    if (!QFileInfo::exists(ttyEntry + QStringLiteral("/device")))
        return false;
    // The 8250 driver registers slots with no UART behind them; their type is 0.
    const QString type = readSmallFile(ttyEntry + QStringLiteral("/type"));
    // No type at all counts as hardware, so a tty whose driver offers no such file still passes.
    // Text that is not a number converts to 0 and does not.
    return type.isEmpty() || type.toInt() != 0;
}

Kind KindOf(unsigned major, unsigned minor, QString *name)
{
    if (isPtySlaveMajor(major)) {
        // sysfs has no entries for pty devices; a tree that describes one
        // is taken at its word.
        for (const QString &root : {ptyDescriptions(), sysfsRoot()}) {
            // The user's tree is asked before the sysfs root, and the first that has an entry
            // decides.
            const QString entry = root.isEmpty() ? QString() : charDeviceEntry(root, major, minor);
            if (!entry.isEmpty())
                return kindOfEntry(entry, name);
        }
        // Each major covers 256 minors, so 137:5 is (137 - 136) * 256 + 5, "pts/261".
        if (name)
            *name = QStringLiteral("pts/%1").arg((major - kPtySlaveFirstMajor) * 256 + minor);
        return Kind::PseudoTerminal;
    }
    // This only logs; the kind is still worked out from the sysfs root below.
    if (!ptyDescriptions().isEmpty() && !charDeviceEntry(ptyDescriptions(), major, minor).isEmpty())
        WriteLog("devicenodes::KindOf : %u:%u is described in %s, but only a pseudo-terminal may be; the kernel's "
                 "description counts",
                 major, minor, qUtf8Printable(ptyDescriptions()));
    // Without this folder sysfs cannot answer and the major has to do. With the folder present, a
    // missing entry means Other instead. *name stays untouched in both cases.
    if (!QFileInfo(sysfsRoot() + QStringLiteral("/dev/char")).isDir())
        return major == kUsbMiscMajor ? Kind::UsbPrinter : Kind::Unknown;
    const QString entry = charDeviceEntry(sysfsRoot(), major, minor);
    if (entry.isEmpty())
        return Kind::Other;
    return kindOfEntry(entry, name);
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
