#include "CPortUtility.h"

#include "CupsPrintQueues.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QSet>

QMap<QString, QString> CPortUtility::m_DrvInfo;

namespace {

std::shared_ptr<PrintQueueSystem> &queueSystemSlot()
{
    static std::shared_ptr<PrintQueueSystem> system;
    return system;
}

PrintQueueSystem &queueSystem()
{
    std::shared_ptr<PrintQueueSystem> &slot = queueSystemSlot();
    if (!slot)
        slot = std::make_shared<CupsPrintQueues>();
    return *slot;
}

QByteArray utf8(const QString &text) { return text.toUtf8(); }

} // namespace

void CPortUtility::SetPrintQueueSystem(std::shared_ptr<PrintQueueSystem> system)
{
    queueSystemSlot() = std::move(system);
}

QMap<QString, QString> CPortUtility::SavedQueues() { return m_DrvInfo; }

bool CPortUtility::QueueMatchesInterface(const PrintQueue &queue, uint32_t interfaceType)
{
    const QString uri = queue.deviceUri.toUpper();
    if (interfaceType == 0) {
        // usb://... and backends that name the bus in their path (hp:/usb/...).
        const bool usb = uri.startsWith(QLatin1String("USB:")) || uri.contains(QLatin1String(":/USB/"));
        return usb && queue.bidirectional;
    }
    if (interfaceType == 1)
        return uri.startsWith(QLatin1String("SERIAL:"));
    return false;
}

bool CPortUtility::ChangeWinDrvPortName(uint32_t interfaceType)
{
    LogScope scope("ChangeWinDrvPortName");
    WriteLog("ChangeWinDrvPortName : interface type = %u", interfaceType);
    PrintQueueSystem &system = queueSystem();
    std::vector<PrintQueue> queues;
    QString error;
    if (!system.listQueues(queues, &error)) {
        WriteLog("ChangeWinDrvPortName : listing the print queues failed with (%s)",
                 utf8(error).constData());
        return false;
    }

    m_DrvInfo.clear();
    for (const PrintQueue &queue : queues) {
        if (QueueMatchesInterface(queue, interfaceType))
            m_DrvInfo.insert(queue.name, queue.deviceUri);
    }
    WriteLog("ChangeWinDrvPortName : %d of %d queues selected", int(m_DrvInfo.size()),
             int(queues.size()));

    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        if (system.setDeviceUri(it.key(), QString::fromLatin1(kMovedAsideUri), &error)) {
            WriteLog("ChangeWinDrvPortName : (%s) port has been changed.)", utf8(it.key()).constData());
        } else {
            WriteLog("ChangeWinDrvPortName : SetPrinter failed with (%s) for (%s)",
                     utf8(error).constData(), utf8(it.key()).constData());
        }
    }
    return true;
}

bool CPortUtility::RestoreWinDrvPortName()
{
    LogScope scope("RestoreWinDrvPortName");
    if (m_DrvInfo.isEmpty()) {
        WriteLog("RestoreWinDrvPortName : no queue to restore");
        return false;
    }

    PrintQueueSystem &system = queueSystem();
    std::vector<PrintQueue> queues;
    QString error;
    // Changing a queue that was deleted meanwhile would create it again, so
    // only queues that are still listed get their device back.
    if (!system.listQueues(queues, &error)) {
        WriteLog("RestoreWinDrvPortName : listing the print queues failed with (%s); nothing restored",
                 utf8(error).constData());
        return true;
    }
    QSet<QString> present;
    for (const PrintQueue &queue : queues)
        present.insert(queue.name);

    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        if (!present.contains(it.key())) {
            WriteLog("RestoreWinDrvPortName : (%s) no longer exists, skipped", utf8(it.key()).constData());
            continue;
        }
        if (system.setDeviceUri(it.key(), it.value(), &error)) {
            WriteLog("RestoreWinDrvPortName : (%s) port restored to (%s)", utf8(it.key()).constData(),
                     utf8(it.value()).constData());
        } else {
            WriteLog("RestoreWinDrvPortName : SetPrinter failed with (%s) for (%s)",
                     utf8(error).constData(), utf8(it.key()).constData());
        }
    }
    return true;
}
