#pragma once

#include <QString>

// What stands behind a device node, as the kernel describes it in sysfs:
// the ports take only nodes of their own kind, and the device dialog lists
// only serial lines with hardware behind them. The sysfs root is a setting
// so that unit tests describe made-up devices with a fixture tree.
namespace devicenodes {

void SetSysfsRoot(const QString &root);
QString SysfsRoot();

// A tree of the user's own that describes pseudo-terminals as other
// devices (a pty as a usblp printer: the programs' tests, a training
// setup); corvanectl takes it from CORVANE_SYSFS_ROOT. It speaks for
// pseudo-terminals only: every other node is judged by the kernel's own
// tree, so no environment makes a port of a memory device or a console.
// Empty: none.
void SetPseudoTerminalDescriptions(const QString &root);
QString PseudoTerminalDescriptions();

// Whether the node at path (links followed) is the device side of a pty,
// by its device numbers; nothing is opened.
bool IsPseudoTerminalNode(const QString &path);

enum class Kind {
    UsbPrinter,      // a usblp node (/dev/usb/lpN)
    SerialLine,      // a tty with a UART or a USB-serial adapter behind it
    PseudoTerminal,  // the device side of a pty pair (/dev/pts/N)
    Other,           // anything else: memory devices, consoles, /dev/tty ...
    Unknown,         // sysfs says nothing (not mounted)
};

// The kind of the character device with these numbers; 'name' gets the
// kernel's name for it (ttyUSB0, lp0, zero) when known.
Kind KindOf(unsigned major, unsigned minor, QString *name = nullptr);

// Whether a tty class entry (<sysfs>/class/tty/NAME, or the device folder it
// links to) has hardware behind it: a device link, and for an 8250 slot a
// UART type other than 0 (PORT_UNKNOWN).
bool TtyHasHardware(const QString &ttyEntry);

// The words for a refused node, as the ports report them.
QString NotAUsbPrinterText();
QString NotASerialLineText();

} // namespace devicenodes
