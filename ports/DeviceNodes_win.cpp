#include "DeviceNodes.h"

// Windows has no device nodes to judge: a USB printer is opened by the
// device interface path its enumeration gave, a serial port by its COM
// name, and neither can be a pseudo-terminal or a memory device. The trees
// are kept for callers that set them, and describe nothing here.
namespace devicenodes {

namespace {

QString &sysfsRoot()
{
    static QString root;
    return root;
}

QString &ptyDescriptions()
{
    static QString root;
    return root;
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

bool IsPseudoTerminalNode(const QString &)
{
    return false;
}

bool TtyHasHardware(const QString &)
{
    return false;
}

Kind KindOf(unsigned, unsigned, QString *name)
{
    if (name)
        name->clear();
    return Kind::Unknown;
}

QString NotAUsbPrinterText()
{
    return QStringLiteral("not a USB printer; only a USB printer-class device interface (\\\\?\\usb#...) is one");
}

QString NotASerialLineText()
{
    return QStringLiteral("not a serial line; only a COM port (COM1: ...) is one");
}

} // namespace devicenodes
