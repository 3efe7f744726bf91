/*
 * Takes print queues off their devices before an exchange and hands the devices back afterwards,
 * reaching the print system through one replaceable PrintQueueSystem object. ChangeWinDrvPortName
 * lists the queues, records the device of each match and redirects it; RestoreWinDrvPortName walks
 * that record and undoes the redirection. Both work on static state shared by all port objects: a
 * map of remembered devices and a set of the names really moved. The moved ones also go to a file,
 * which lets the next change in a later process pick up what an earlier one left behind.
 */
#include "CPortUtility.h"

#include "AppLocations.h"
#include "CupsPrintQueues.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QSaveFile>

// An entry here does not prove that the queue was moved: one whose change was refused stays in the
// map too.
QMap<QString, QString> CPortUtility::m_DrvInfo;
QStringList CPortUtility::m_leftMoved;
// Each name in this set is also a key of m_DrvInfo; saveMovedQueues relies on that, since it walks
// the map and picks out the names found here.
QSet<QString> CPortUtility::m_movedAside;

namespace {

// Returns a reference so that SetPrintQueueSystem can replace the pointer. The local static is
// built on first use, whatever the order in which other statics are initialised.
std::shared_ptr<PrintQueueSystem> &queueSystemSlot()
{
    static std::shared_ptr<PrintQueueSystem> system;
    return system;
}

PrintQueueSystem &queueSystem()
{
    std::shared_ptr<PrintQueueSystem> &slot = queueSystemSlot();
    // Filled on demand, so a null stored by SetPrintQueueSystem lasts until the next call here.
    // The slot is an owner of the object: replacing it during a change or restore could end the
    // life of the reference in use.
    if (!slot)
        slot = std::make_shared<CupsPrintQueues>();
    return *slot;
}

QByteArray utf8(const QString &text) { return text.toUtf8(); }

QString &movedQueuesFileSlot()
{
    static QString path;
    return path;
}

// Larger than any list of queues a print server holds; a bigger file is not ours.
constexpr qint64 MOVED_QUEUES_FILE_LIMIT = 1 << 20;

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

void CPortUtility::SetMovedQueuesFile(const QString &path) { movedQueuesFileSlot() = path; }

QString CPortUtility::MovedQueuesFile() { return movedQueuesFileSlot(); }

// One queue a line: its name, a tab and the device it had. Queue names and
// device URIs hold neither tabs nor line ends.
void CPortUtility::saveMovedQueues()
{
    const QString &path = movedQueuesFileSlot();
    if (path.isEmpty())
        return;
    // Nothing is aside any more, so an old file must go, or a later run would read entries already
    // dealt with.
    if (m_movedAside.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            WriteLog("CPortUtility : cannot remove (%s)", utf8(path).constData());
        return;
    }
    QByteArray text;
    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        if (m_movedAside.contains(it.key()))
            text += utf8(it.key()) + '\t' + utf8(it.value()) + '\n';
    }
    MakePrivateFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Without the fallback the text goes to a temporary file that replaces the old one on commit;
    // if that cannot be done, the old list stays whole instead of being overwritten in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        WriteLog("CPortUtility : cannot write (%s): %s", utf8(path).constData(), utf8(file.errorString()).constData());
    else
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QMap<QString, QString> CPortUtility::loadMovedQueues()
{
    QMap<QString, QString> queues;
    const QString &path = movedQueuesFileSlot();
    if (path.isEmpty())
        return queues;
    QFile file(path);
    if (!file.exists())
        return queues;
    // The size is checked before readAll, so an oversized file is never loaded. The caller gets an
    // empty map, just as when no file exists.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MOVED_QUEUES_FILE_LIMIT) {
        WriteLog("CPortUtility : cannot read (%s)", utf8(path).constData());
        return queues;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int tab = line.indexOf('\t');
        // Drops lines with no tab (-1), an empty name (0) or an empty device: "Lab" plus a tab has
        // its tab at 3 and a size of 4. The empty piece after the last line end goes the same way.
        if (tab <= 0 || tab == line.size() - 1)
            continue;
        queues.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
    }
    return queues;
}

bool CPortUtility::QueueMatchesInterface(const PrintQueue &queue, uint32_t interfaceType)
{
    // Upper case makes the comparison ignore case: "hp:/usb/X" becomes "HP:/USB/X" and contains
    // ":/USB/".
    const QString uri = queue.deviceUri.toUpper();
    if (interfaceType == 0) {
        // usb://... and backends that name the bus in their path (hp:/usb/...).
        const bool usb = uri.startsWith(QLatin1String("USB:")) || uri.contains(QLatin1String(":/USB/"));
        return usb && queue.bidirectional;
    }
    if (interfaceType == 1)
        return uri.startsWith(QLatin1String("SERIAL:"));
    // Any other type matches no queue; ChangeWinDrvPortName then moves no new queue and still
    // returns true.
    return false;
}

bool CPortUtility::ChangeWinDrvPortName(uint32_t interfaceType)
{
    LogScope scope("ChangeWinDrvPortName");
    WriteLog("ChangeWinDrvPortName : interface type = %u", interfaceType);
    PrintQueueSystem &system = queueSystem();
    std::vector<PrintQueue> queues;
    PrintQueueError error;
    // Must come before any change to the saved state, so that a failed listing leaves the map, the
    // set and the file as they were.
    if (!system.listQueues(queues, &error)) {
        logFailure("ChangeWinDrvPortName", "EnumPrinters", QString(), error);
        return false;
    }

    // Queues an earlier restore left moved aside: back to their devices
    // first, but only those still on the moved-aside device (someone may
    // have set another meanwhile). Those that still refuse stay remembered.
    QMap<QString, QString> carried = loadMovedQueues();
    // Inserted after the file's entries, so for the same name the device remembered in this
    // process wins.
    for (const QString &name : std::as_const(m_movedAside))
        carried.insert(name, m_DrvInfo.value(name));
    QMap<QString, QString> stillMoved;
    for (auto it = carried.cbegin(); it != carried.cend(); ++it) {
        auto queue = std::find_if(queues.begin(), queues.end(), [&](const PrintQueue &q) { return q.name == it.key(); });
        if (queue == queues.end() || queue->deviceUri != QLatin1String(kMovedAsideUri) || it.value().isEmpty())
            continue;
        if (system.setDeviceUri(it.key(), it.value(), &error)) {
            WriteLog("ChangeWinDrvPortName : (%s) left moved earlier, port restored to (%s)", utf8(it.key()).constData(),
                     utf8(it.value()).constData());
            // Keeps the local list in step with the print system. With the moved-aside address
            // still in it, the selection below would match neither type and miss this queue.
            queue->deviceUri = it.value();
        } else {
            logFailure("ChangeWinDrvPortName", "SetPrinter", it.key(), error);
            stillMoved.insert(it.key(), it.value());
        }
    }

    m_DrvInfo = stillMoved;
    m_movedAside.clear();
    for (auto it = stillMoved.cbegin(); it != stillMoved.cend(); ++it)
        m_movedAside.insert(it.key());
    for (const PrintQueue &queue : queues) {
        if (QueueMatchesInterface(queue, interfaceType) && !m_DrvInfo.contains(queue.name))
            m_DrvInfo.insert(queue.name, queue.deviceUri);
    }
    WriteLog("ChangeWinDrvPortName : %d of %d queues selected", int(m_DrvInfo.size()),
             int(queues.size()));

    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        if (m_movedAside.contains(it.key()))
            continue; // still aside from before
        // A refusal leaves the name out of m_movedAside, which is how the restore later tells a
        // queue that never moved from one it failed to give back.
        if (system.setDeviceUri(it.key(), QString::fromLatin1(kMovedAsideUri), &error)) {
            WriteLog("ChangeWinDrvPortName : (%s) port has been changed.)", utf8(it.key()).constData());
            m_movedAside.insert(it.key());
        } else {
            logFailure("ChangeWinDrvPortName", "SetPrinter", it.key(), error);
        }
    }
    saveMovedQueues();
    return true;
}

bool CPortUtility::RestoreWinDrvPortName()
{
    LogScope scope("RestoreWinDrvPortName");
    if (m_DrvInfo.isEmpty()) {
        WriteLog("RestoreWinDrvPortName : no queue to restore");
        m_leftMoved.clear();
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
            // Only the set shrinks; m_DrvInfo stays whole, so a repeated restore goes through
            // every queue again. If A is given back and B refuses twice, the file written below
            // lists only B.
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
    saveMovedQueues();
    return allRestored;
}
