#pragma once

#include "DeviceIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// A fake sysfs tree (serial ttys, usblp printers) and the device ids the
// port and device-dialog tests filter by.
inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A sysfs tree as the kernel lays it out: class entries link to devices;
// a usblp entry's device is the printer interface, its USB device (with the
// ids) is one level up.
class SysfsFixture
{
public:
    SysfsFixture() : m_root(m_dir.path() + QStringLiteral("/sys")) {}

    QString root() const { return m_root; }

    void addTty(const QString &name, bool withDevice, const QByteArray &type = QByteArray())
    {
        const QString entry = m_root + QStringLiteral("/class/tty/") + name;
        QDir().mkpath(entry);
        if (withDevice) {
            const QString device = m_root + QStringLiteral("/devices/platform/serial/") + name;
            QDir().mkpath(device);
            QFile::link(device, entry + QStringLiteral("/device"));
        }
        if (!type.isNull())
            writeFile(entry + QStringLiteral("/type"), type + '\n');
    }

    void addPrinter(const QString &lp, const QString &busPort, const QByteArray &vid, const QByteArray &pid,
                    bool withUevent = true)
    {
        const QString usbDevice = m_root + QStringLiteral("/devices/pci0000:00/usb1/") + busPort;
        const QString interface = usbDevice + QLatin1Char('/') + busPort + QStringLiteral(":1.0");
        QDir().mkpath(interface);
        writeFile(usbDevice + QStringLiteral("/idVendor"), vid + '\n');
        writeFile(usbDevice + QStringLiteral("/idProduct"), pid + '\n');
        const QString entry = m_root + QStringLiteral("/class/usbmisc/") + lp;
        QDir().mkpath(entry);
        QFile::link(interface, entry + QStringLiteral("/device"));
        if (withUevent)
            writeFile(entry + QStringLiteral("/uevent"), "MAJOR=180\nMINOR=0\nDEVNAME=usb/" + lp.toLatin1() + "\n");
    }

    // Describes the character device behind 'node' (a pty, a made-up node)
    // as the kernel would a device of another kind: <root>/dev/char/MAJ:MIN
    // links to a class entry (class "usbmisc" with name "lp0": a USB
    // printer; class "tty" with a device link: a serial line).
    void describeNode(const QString &node, const QString &className, const QString &name, bool withDevice = true)
    {
        struct stat st {};
        QVERIFY2(::stat(QFile::encodeName(node).constData(), &st) == 0, qPrintable(node));
        const QString entry = m_root + QStringLiteral("/class/") + className + QLatin1Char('/') + name;
        QDir().mkpath(entry);
        if (withDevice) {
            const QString device = m_root + QStringLiteral("/devices/made-up/") + name;
            QDir().mkpath(device);
            QFile::link(device, entry + QStringLiteral("/device"));
        }
        const QString charDir = m_root + QStringLiteral("/dev/char");
        QDir().mkpath(charDir);
        const QString link = charDir + QStringLiteral("/%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
        QFile::remove(link);
        QVERIFY(QFile::link(entry, link));
    }

    // Lets other users (a test that drops to an ordinary user) read the tree.
    void openToEveryone()
    {
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    }

    void removePrinter(const QString &lp)
    {
        QDir(m_root + QStringLiteral("/class/usbmisc/") + lp).removeRecursively();
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
};

// Identifiers of a made-up maker, for the filters and display names.
inline DeviceIds TestDeviceIds()
{
    DeviceIds ids;
    ids.vendorIds = {QStringLiteral("vid_aaa1"), QStringLiteral("vid_aaa2")};
    ids.hiddenProductIds = {QStringLiteral("pid_0101"), QStringLiteral("pid_0102"), QStringLiteral("pid_0103"),
                            QStringLiteral("pid_0104")};
    ids.displayProductId = QStringLiteral("pid_0200");
    ids.mposIds = {QStringLiteral("vid_aaa1&pid_0101"), QStringLiteral("vid_aaa1&pid_0102"),
                   QStringLiteral("vid_aaa1&pid_0103"), QStringLiteral("vid_aaa1&pid_0104"),
                   QStringLiteral("vid_aaa1&pid_0105")};
    return ids;
}
