#include "QueueDeviceRules.h"

#include "PrintQueueSystem.h"

namespace queuedevices {

namespace {

// scheme:rest, the scheme as URIs spell it (letters, digits, + - .).
bool splitScheme(const QString &uri, QString *scheme, QString *rest)
{
    const qsizetype colon = uri.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = uri.at(i);
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('+') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return false;
    }
    *scheme = uri.left(colon).toLower();
    *rest = uri.mid(colon + 1);
    return true;
}

// usb://... and backends that name the bus at the start of their path
// (hp:/usb/...); a network address with "usb" somewhere in it is not one.
bool isCupsUsbDevice(const QString &uri)
{
    QString scheme, rest;
    if (!splitScheme(uri, &scheme, &rest))
        return false;
    return scheme == QLatin1String("usb") || rest.startsWith(QLatin1String("/usb/"), Qt::CaseInsensitive);
}

bool isCupsSerialDevice(const QString &uri)
{
    QString scheme, rest;
    return splitScheme(uri, &scheme, &rest) && scheme == QLatin1String("serial");
}

bool cupsMatches(const PrintQueue &queue, uint32_t interfaceType)
{
    if (interfaceType == 0)
        return isCupsUsbDevice(queue.deviceUri) && queue.bidirectional;
    if (interfaceType == 1)
        return isCupsSerialDevice(queue.deviceUri);
    return false;
}

bool cupsMovable(const QString &uri)
{
    return isCupsUsbDevice(uri) || isCupsSerialDevice(uri);
}

// The spooler's port names are compared in upper case: usb002 is a USB port.
bool isSpoolerUsbPort(const QString &port)
{
    return port.toUpper().contains(QLatin1String("USB"));
}

bool isSpoolerSerialPort(const QString &port)
{
    return port.toUpper().contains(QLatin1String("COM"));
}

bool spoolerMatches(const PrintQueue &queue, uint32_t interfaceType)
{
    if (interfaceType == 0)
        return isSpoolerUsbPort(queue.deviceUri) && queue.bidirectional;
    if (interfaceType == 1)
        return isSpoolerSerialPort(queue.deviceUri);
    return false;
}

bool spoolerMovable(const QString &port)
{
    return isSpoolerUsbPort(port) || isSpoolerSerialPort(port);
}

} // namespace

const QueueDeviceRules &Cups()
{
    static const QueueDeviceRules rules {kCupsMovedAside, cupsMatches, cupsMovable};
    return rules;
}

const QueueDeviceRules &Spooler()
{
    static const QueueDeviceRules rules {kSpoolerMovedAside, spoolerMatches, spoolerMovable};
    return rules;
}

const QueueDeviceRules &Native()
{
#ifdef _WIN32
    return Spooler();
#else
    return Cups();
#endif
}

} // namespace queuedevices
