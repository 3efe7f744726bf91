#include "CPortUtility.h"

#include "CupsPrintQueues.h"
#include "DiagnosticLog.h"
#include "LogScope.h"


QMap<QString, QString> CPortUtility::m_DrvInfo;
QStringList CPortUtility::m_leftMoved;
QSet<QString> CPortUtility::m_movedAside;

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

// The print system's own words go on a line of their own after the code.
void logFailure(const char *operation, const char *what, const QString &queue, const PrintQueueError &error)
{
    WriteLog("%s : %s failed with (%d)", operation, what, error.code);
    WriteLog("%s : (%s) %s", operation, utf8(queue).constData(), utf8(error.text).constData());
}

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
    PrintQueueError error;
    if (!system.listQueues(queues, &error)) {
        logFailure("ChangeWinDrvPortName", "EnumPrinters", QString(), error);
        return false;
    }

    m_DrvInfo.clear();
    m_movedAside.clear();
    for (const PrintQueue &queue : queues) {
        if (QueueMatchesInterface(queue, interfaceType))
            m_DrvInfo.insert(queue.name, queue.deviceUri);
    }
    WriteLog("ChangeWinDrvPortName : %d of %d queues selected", int(m_DrvInfo.size()),
             int(queues.size()));

    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        if (system.setDeviceUri(it.key(), QString::fromLatin1(kMovedAsideUri), &error)) {
            WriteLog("ChangeWinDrvPortName : (%s) port has been changed.)", utf8(it.key()).constData());
            m_movedAside.insert(it.key());
        } else {
            logFailure("ChangeWinDrvPortName", "SetPrinter", it.key(), error);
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
    bool allRestored = true;
    m_leftMoved.clear();
    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        const QByteArray name = utf8(it.key());
        bool restored = false;
        bool gone = false;
        // One retry: a print system that is busy for a moment must not leave
        // a queue printing into nothing.
        for (int attempt = 0; attempt < 2 && !restored && !gone; ++attempt) {
            PrintQueueError error;
            bool exists = false;
            // Changing a queue that was deleted meanwhile would create it
            // again: ask for this one queue first.
            if (!system.queueExists(it.key(), &exists, &error)) {
                logFailure("RestoreWinDrvPortName", "GetPrinter", it.key(), error);
                continue;
            }
            if (!exists) {
                WriteLog("RestoreWinDrvPortName : (%s) no longer exists, skipped", name.constData());
                gone = true;
            } else if (system.setDeviceUri(it.key(), it.value(), &error)) {
                WriteLog("RestoreWinDrvPortName : (%s) port restored to (%s)", name.constData(),
                         utf8(it.value()).constData());
                restored = true;
            } else {
                logFailure("RestoreWinDrvPortName", "SetPrinter", it.key(), error);
            }
        }
        if (restored || gone) {
            m_movedAside.remove(it.key());
        } else if (m_movedAside.contains(it.key())) {
            WriteLog("RestoreWinDrvPortName : (%s) is left on (%s)", name.constData(), kMovedAsideUri);
            m_leftMoved << it.key();
            allRestored = false;
        } else {
            // The change was refused (an ordinary user may not change
            // queues): the queue never left its device.
            WriteLog("RestoreWinDrvPortName : (%s) was never moved, it keeps its device", name.constData());
        }
    }
    return allRestored;
}
