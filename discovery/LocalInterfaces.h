#pragma once

#include "NetworkRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The local IPv4 interfaces as the network client uses them. The system's
// own query lives in one file per platform (LocalInterfaces_linux.cpp:
// getifaddrs); everything above this header only sees the filtered table.

// The system's IPv4 interfaces as the client uses them: flagged for
// broadcast, 0.0.0.0 and 127.0.0.1 skipped, in a stable order.
QList<_LOCAL_INTERFACE_INFO_> EnumerateLocalInterfaces();

// One raw interface entry as the system reports it; the filter is pure so
// that its rules are testable without touching the system.
struct RawInterfaceEntry
{
    QString name;
    int index = 0;
    quint32 flags = 0;
    quint32 address = 0;   // host order
    quint32 netmask = 0;   // host order
    quint32 broadcast = 0; // host order, 0 = none reported
};
QList<_LOCAL_INTERFACE_INFO_> FilterLocalInterfaces(const QList<RawInterfaceEntry> &entries);

// The device name the system knows for a table entry: a labelled address
// ("eth0:1") lives on its device ("eth0"). Empty when unknown.
QByteArray DeviceNameOf(const _LOCAL_INTERFACE_INFO_ &info);
