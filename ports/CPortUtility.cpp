#include "CPortUtility.h"

#include "AppLocations.h"
#include "DiagnosticLog.h"
#include "LogScope.h"

#include <algorithm>

QMap<QString, QString> CPortUtility::m_DrvInfo;
QStringList CPortUtility::m_leftMoved;
QSet<QString> CPortUtility::m_movedAside;
QList<MovedQueuesProblem> CPortUtility::m_problems;
bool CPortUtility::m_lockedOut = false;
bool CPortUtility::m_fileUnusable = false;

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
    if (!slot)
        slot = NativePrintQueueSystem();
    return *slot;
}

QByteArray utf8(const QString &text) { return text.toUtf8(); }

// The file, with its lock (null: none kept).
std::unique_ptr<MovedQueuesFile> &movedQueuesFileSlot()
{
    static std::unique_ptr<MovedQueuesFile> file;
    return file;
}

int &lockWaitSlot()
{
    static int ms = CPortUtility::kDefaultLockWaitMs;
    return ms;
}

std::function<void()> &lockWaitNoticeSlot()
{
    static std::function<void()> notice;
    return notice;
}

// The print system's own words go on a line of their own after the code.
void logFailure(const char *operation, const char *what, const QString &queue, const PrintQueueError &error)
{
    WriteLog("%s : %s failed with (%d)", operation, error.call ? error.call : what, error.code);
    WriteLog("%s : (%s) %s", operation, utf8(queue).constData(), utf8(error.text).constData());
}

} // namespace

void CPortUtility::SetPrintQueueSystem(std::shared_ptr<PrintQueueSystem> system)
{
    queueSystemSlot() = std::move(system);
}

QMap<QString, QString> CPortUtility::SavedQueues() { return m_DrvInfo; }

void CPortUtility::SetMovedQueuesFile(const QString &path)
{
    std::unique_ptr<::MovedQueuesFile> &file = movedQueuesFileSlot();
    file.reset(path.isEmpty() ? nullptr : new ::MovedQueuesFile(path));
    m_lockedOut = false;
    m_fileUnusable = false;
}

QString CPortUtility::MovedQueuesFile()
{
    const std::unique_ptr<::MovedQueuesFile> &file = movedQueuesFileSlot();
    return file ? file->Path() : QString();
}

void CPortUtility::SetMovedQueuesLockWait(int ms) { lockWaitSlot() = ms; }

void CPortUtility::SetLockWaitNotice(std::function<void()> notice) { lockWaitNoticeSlot() = std::move(notice); }

void CPortUtility::report(const char *operation, MovedQueuesProblem problem)
{
    // Log lines are short: what, why and where the file went, each on a
    // line of its own.
    const char *what = problem.kind == MovedQueuesProblem::Kind::NotUsed ? "was not used"
                       : problem.kind == MovedQueuesProblem::Kind::Busy  ? "is held by another run"
                                                                         : "could not be written";
    WriteLog("%s : moved-queues file (%s) %s", operation, utf8(problem.path).constData(), what);
    WriteLog("%s : %s", operation, utf8(problem.reason).constData());
    if (!problem.keptAs.isEmpty())
        WriteLog("%s : it is kept as (%s)", operation, utf8(problem.keptAs).constData());
    m_problems << problem;
}

bool CPortUtility::lockMovedQueues(const char *operation)
{
    ::MovedQueuesFile *file = movedQueuesFileSlot().get();
    if (!file || file->IsLocked())
        return true;
    m_fileUnusable = false;
    QString why;
    const auto waiting = [operation, file] {
        WriteLog("%s : another run has print queues moved aside, waiting for (%s)", operation,
                 utf8(file->LockPath()).constData());
        if (lockWaitNoticeSlot())
            lockWaitNoticeSlot()();
    };
    switch (file->Lock(lockWaitSlot(), waiting, &why)) {
    case ::MovedQueuesFile::LockResult::Locked:
        return true;
    case ::MovedQueuesFile::LockResult::Busy:
        report(operation, {MovedQueuesProblem::Kind::Busy, file->Path(), why, {}});
        return false;
    case ::MovedQueuesFile::LockResult::Unusable:
        // Without the lock the file is neither read nor written: this run
        // remembers its queues in memory, as without a file.
        m_fileUnusable = true;
        report(operation, {MovedQueuesProblem::Kind::NotUsed, file->Path(), why, {}});
        return true;
    }
    return true;
}

void CPortUtility::unlockMovedQueues()
{
    if (::MovedQueuesFile *file = movedQueuesFileSlot().get())
        file->Unlock();
}

void CPortUtility::saveMovedQueues(const char *operation)
{
    ::MovedQueuesFile *file = movedQueuesFileSlot().get();
    if (!file || m_fileUnusable)
        return;
    QMap<QString, QString> kept;
    for (auto it = m_DrvInfo.cbegin(); it != m_DrvInfo.cend(); ++it) {
        if (m_movedAside.contains(it.key()))
            kept.insert(it.key(), it.value());
    }
    QString why;
    if (!file->Write(kept, &why))
        report(operation, {MovedQueuesProblem::Kind::NotKept, file->Path(), why, {}});
}

QMap<QString, QString> CPortUtility::loadMovedQueues(const char *operation)
{
    QMap<QString, QString> queues;
    ::MovedQueuesFile *file = movedQueuesFileSlot().get();
    if (!file || m_fileUnusable)
        return queues;
    QString why;
    const ::MovedQueuesFile::ReadResult read = file->Read(IsMovableDevice, &queues, &why);
    if (read == ::MovedQueuesFile::ReadResult::Missing || read == ::MovedQueuesFile::ReadResult::Read)
        return queues;
    // Not removed, not written over: put aside, or, when that fails, left
    // where it is and this run keeps its queues in memory.
    MovedQueuesProblem problem {MovedQueuesProblem::Kind::NotUsed, file->Path(), why, {}};
    QString notMoved;
    if (!file->SetAside(&problem.keptAs, &notMoved)) {
        problem.reason += QStringLiteral("; ") + notMoved;
        m_fileUnusable = true;
    }
    report(operation, problem);
    return queues;
}

bool CPortUtility::IsMovableDevice(const QString &deviceUri)
{
    return queueSystem().deviceRules().isMovable(deviceUri);
}

bool CPortUtility::QueueMatchesInterface(const PrintQueue &queue, uint32_t interfaceType)
{
    return queueSystem().deviceRules().matchesInterface(queue, interfaceType);
}

QString CPortUtility::MovedAsideDevice()
{
    return QString::fromLatin1(queueSystem().deviceRules().movedAside);
}

bool CPortUtility::ChangeWinDrvPortName(uint32_t interfaceType)
{
    LogScope scope("ChangeWinDrvPortName");
    WriteLog("ChangeWinDrvPortName : interface type = %u", interfaceType);
    m_problems.clear();
    // Another run of ours with queues moved aside: its file entries are its
    // own until its restore. Nothing is moved when it keeps them too long.
    m_lockedOut = !lockMovedQueues("ChangeWinDrvPortName");
    if (m_lockedOut)
        return false;
    PrintQueueSystem &system = queueSystem();
    std::vector<PrintQueue> queues;
    PrintQueueError error;
    if (!system.listQueues(queues, &error)) {
        logFailure("ChangeWinDrvPortName", "EnumPrinters", QString(), error);
        return false;
    }

    // Queues an earlier restore left moved aside: back to their devices
    // first, but only those still on the moved-aside device (someone may
    // have set another meanwhile). Those that still refuse stay remembered.
    // The file is the newer word for a queue both know.
    QMap<QString, QString> carried = loadMovedQueues("ChangeWinDrvPortName");
    for (const QString &name : std::as_const(m_movedAside)) {
        if (!carried.contains(name))
            carried.insert(name, m_DrvInfo.value(name));
    }
    QMap<QString, QString> stillMoved;
    for (auto it = carried.cbegin(); it != carried.cend(); ++it) {
        auto queue = std::find_if(queues.begin(), queues.end(), [&](const PrintQueue &q) { return q.name == it.key(); });
        if (queue == queues.end()) {
            WriteLog("ChangeWinDrvPortName : (%s) left moved earlier no longer exists", utf8(it.key()).constData());
            continue;
        }
        if (queue->deviceUri != MovedAsideDevice()) {
            WriteLog("ChangeWinDrvPortName : (%s) left moved earlier is on (%s) now, not given (%s)",
                     utf8(it.key()).constData(), utf8(queue->deviceUri).constData(), utf8(it.value()).constData());
            continue;
        }
        if (!IsMovableDevice(it.value()))
            continue;
        if (system.setDeviceUri(it.key(), it.value(), &error)) {
            WriteLog("ChangeWinDrvPortName : (%s) left moved earlier, port restored to (%s)", utf8(it.key()).constData(),
                     utf8(it.value()).constData());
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
        if (system.setDeviceUri(it.key(), MovedAsideDevice(), &error)) {
            WriteLog("ChangeWinDrvPortName : (%s) port has been changed.)", utf8(it.key()).constData());
            m_movedAside.insert(it.key());
        } else {
            logFailure("ChangeWinDrvPortName", "SetPrinter", it.key(), error);
        }
    }
    saveMovedQueues("ChangeWinDrvPortName");
    return true;
}

bool CPortUtility::RestoreWinDrvPortName()
{
    LogScope scope("RestoreWinDrvPortName");
    m_problems.clear();
    m_leftMoved.clear();
    if (m_lockedOut) {
        // The queues of the last list may be the other run's now.
        WriteLog("RestoreWinDrvPortName : the change moved nothing, nothing to restore");
        return false;
    }
    if (m_DrvInfo.isEmpty()) {
        WriteLog("RestoreWinDrvPortName : no queue to restore");
        unlockMovedQueues();
        return false;
    }
    // A restore of its own (a second one, or after a failed listing): the
    // queues may have been another run's meanwhile.
    if (!lockMovedQueues("RestoreWinDrvPortName")) {
        for (const QString &name : std::as_const(m_movedAside))
            m_leftMoved << name;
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
            WriteLog("RestoreWinDrvPortName : (%s) is left on (%s)", name.constData(), utf8(MovedAsideDevice()).constData());
            m_leftMoved << it.key();
            allRestored = false;
        } else {
            // The change was refused (an ordinary user may not change
            // queues): the queue never left its device.
            WriteLog("RestoreWinDrvPortName : (%s) was never moved, it keeps its device", name.constData());
        }
    }
    saveMovedQueues("RestoreWinDrvPortName");
    // Queues still left moved are in the file: any later run of ours takes
    // them up, so the lock is not kept for them.
    unlockMovedQueues();
    return allRestored;
}
