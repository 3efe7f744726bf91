#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class CWlanConfigSession;
class DeviceEnumerator;

// Wires a session to the system's ports (each operation makes its own with
// CreatePortFor) and to the configured mPOS identifiers, and has its log
// show option texts.
void UseSystemPorts(CWlanConfigSession &session);

// The devices the device dialog offers (and corvanectl devices lists): the
// system's, with the maker's hidden USB products when PREFERENCE[2] asks for
// them (read at every listing). 'sysRoot' is the sysfs tree to list.
std::shared_ptr<DeviceEnumerator> SystemDeviceEnumerator(const QString &sysRoot = QStringLiteral("/sys"));

// Serial ports the system does not list, from CORVANE_EXTRA_SERIAL_PORTS
// (colon-separated): the demo's simulated module is a pseudo-terminal. Only
// pseudo-terminals are taken, so the variable never offers a node the port
// list leaves out (an empty UART slot, a console, a memory device).
QStringList ExtraSerialPortsFromEnvironment();
