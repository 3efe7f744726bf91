#include "WindowsDeviceList.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace windowsdevices {

namespace {

QString idsIn(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("vid_([0-9a-f]{4})&pid_([0-9a-f]{4})"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(text);
    if (!match.hasMatch())
        return {};
    return QStringLiteral("vid_%1&pid_%2").arg(match.captured(1).toLower(), match.captured(2).toLower());
}

} // namespace

QString UsbIdsOf(const UsbPrintInterface &device)
{
    for (const QString &id : device.hardwareIds) {
        if (const QString ids = idsIn(id); !ids.isEmpty())
            return ids;
    }
    return idsIn(device.devicePath);
}

QStringList UsbPrinterPaths(const std::vector<UsbPrintInterface> &devices)
{
    QStringList paths;
    for (const UsbPrintInterface &device : devices) {
        if (device.devicePath.isEmpty())
            continue;
        QString path = device.devicePath;
        const QString ids = UsbIdsOf(device);
        if (!ids.isEmpty() && !path.contains(ids) && path.contains(ids, Qt::CaseInsensitive))
            path = path.toLower();
        if (!paths.contains(path, Qt::CaseInsensitive))
            paths << path;
    }
    return paths;
}

int ComPortNumber(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?COM([1-9][0-9]{0,2}):?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(name.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QStringList SerialPorts(const QStringList &commNames)
{
    std::map<int, QString> byNumber;
    for (const QString &name : commNames) {
        if (const int n = ComPortNumber(name); n > 0)
            byNumber.emplace(n, QStringLiteral("COM%1:").arg(n));
    }
    QStringList ports;
    for (const auto &[number, port] : byNumber)
        ports << port;
    return ports;
}

} // namespace windowsdevices
