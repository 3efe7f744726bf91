#include "DeviceEnumerator.h"

#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QFileInfo>
#include <algorithm>

namespace {

void splitName(const QString &name, QString *family, qint64 *number)
{
    // Scans back from the end, so ttyUSB12 splits into "ttyUSB" and 12. A name without trailing
    // digits gets -1 and sorts before the numbered ones of its family.
    qsizetype i = name.size();
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    *family = name.left(i);
    bool ok = false;
    // At most 18 digits are converted, which always fits into a qint64.
    const qint64 n = name.mid(i).left(18).toLongLong(&ok);
    *number = ok ? n : -1;
}

} // namespace

bool DeviceEnumerator::NaturalLess(const QString &a, const QString &b)
{
    QString fa, fb;
    qint64 na = 0, nb = 0;
    splitName(QFileInfo(a).fileName(), &fa, &na);
    splitName(QFileInfo(b).fileName(), &fb, &nb);
    if (fa != fb)
        return fa < fb;
    if (na != nb)
        return na < nb;
    // Names such as lp1 and lp01 tie on family and number; comparing the full text keeps the order
    // definite.
    return a < b;
}

bool DeviceEnumerator::PassesUsbFilter(const QString &path, const DeviceIds &ids, bool showHidden)
{
    // Every text contains the empty text, so a blank identifier would let all paths through here,
    // and would hide them all in the product check below.
    const bool vendor = std::any_of(ids.vendorIds.cbegin(), ids.vendorIds.cend(),
                                    [&](const QString &id) { return !id.isEmpty() && path.contains(id); });
    if (!vendor)
        return false;
    // Lifts only the hidden-product check; a path without a known vendor has already been refused.
    if (showHidden)
        return true;
    return std::none_of(ids.hiddenProductIds.cbegin(), ids.hiddenProductIds.cend(),
                        [&](const QString &id) { return !id.isEmpty() && path.contains(id); });
}

bool DeviceEnumerator::GetAllUsbDevicePath(QStringList &list) const
{
    LogScope scope("GetAllUsbDevicePath");
    list.clear();
    const DeviceIds &ids = DeviceIds::Current();
    for (const QString &path : UsbPrinterPaths()) {
        const bool hiddenMatch = std::any_of(ids.hiddenProductIds.cbegin(), ids.hiddenProductIds.cend(),
                                             [&](const QString &id) { return !id.isEmpty() && path.contains(id); });
        // The order of the tests matters: the query runs only for a path with a hidden product id,
        // and an unset query counts as "do not show".
        const bool keep = PassesUsbFilter(path, ids, hiddenMatch && m_showHidden && m_showHidden());
        WriteLog("GetAllUsbDevicePath : %s %s", path.toUtf8().constData(), keep ? "listed" : "skipped");
        if (keep)
            list << path;
    }
    return !list.isEmpty();
}

// Copies the identifier, so a later change of the current DeviceIds does not affect names given by
// this object.
UsbDisplayNames::UsbDisplayNames(const DeviceIds &ids) : m_displayProductId(ids.displayProductId) {}

QString UsbDisplayNames::Add(const QString &path)
{
    if (path.isEmpty())
        return {};
    if (!m_displayProductId.isEmpty() && path.toLower().contains(m_displayProductId)) {
        QString name = QStringLiteral("RX5");
        int counter = 1;
        // Each clash appends to the name already extended: with RX5 and RX5#1 taken, the third
        // device passes through both and becomes RX5#1#2. The same path added twice gets a second
        // name, so Clear() belongs before refilling.
        while (m_map.contains(name))
            name += QLatin1Char('#') + QString::number(counter++);
        m_map.insert(name, path);
        return name;
    }
    // Mapping the path to itself lets PathOf() resolve both kinds of name alike; adding it again
    // changes nothing.
    m_map.insert(path, path);
    return path;
}
