#pragma once

#include "MovedQueuesFile.h"
#include "PrintQueueSystem.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

// Moves the print queues off the kind of port the tool is about to use, so
// that no print job talks to the printer during a WLAN exchange, and gives
// them their devices back afterwards. Second base of both port classes.
class CPortUtility
{
public:
    // Where a moved queue points meanwhile with this platform's print
    // system: CUPS's file:/dev/null (a default CUPS accepts this one file
    // device and refuses all others), the spooler's "FILE:".
    static constexpr const char *kMovedAsideUri = queuedevices::kNativeMovedAside;
    // The same for the print system in use (a test may put in another kind).
    static QString MovedAsideDevice();

    // Moves every queue on a device of the given interface type (0 USB: only
    // queues whose device can answer back; 1 serial: all; see
    // QueueDeviceRules.h for what counts as which) aside and remembers
    // its device. False only when the queues cannot be listed, or when
    // another run kept the moved-queues file for the whole wait (then
    // nothing is moved); either way the saved list from the previous call
    // stays. A queue that cannot be changed is
    // logged and skipped. Queues an earlier restore had to leave moved aside
    // (in this process, or in an earlier one that kept the moved-queues file)
    // get their devices back first, when they are still on the moved-aside
    // device; those that still refuse stay remembered.
    static bool ChangeWinDrvPortName(uint32_t interfaceType);
    // Gives each remembered queue that still exists its device back (asking
    // for each by name, one retry). False when nothing is remembered or when
    // any queue that may still exist is left moved; the list is kept until
    // the next change, so a later call can finish the job. A queue whose
    // change was refused never left its device and is never reported as
    // left moved.
    static bool RestoreWinDrvPortName();

    // Does the queue's device belong to the interface type? (See above.)
    static bool QueueMatchesInterface(const PrintQueue &queue, uint32_t interfaceType);
    // Is the device one a queue could have been moved off, for any interface
    // type: the only devices given back from the moved-queues file.
    static bool IsMovableDevice(const QString &deviceUri);

    // The remembered queues: name -> device before the change.
    static QMap<QString, QString> SavedQueues();
    // The queues the last restore had to leave moved aside.
    static QStringList QueuesLeftMoved() { return m_leftMoved; }

    // Replaces the print system (tests, other platforms); null restores CUPS.
    static void SetPrintQueueSystem(std::shared_ptr<PrintQueueSystem> system);

    // A file that keeps the queues moved aside and not yet given back, with
    // their devices, so that a later run finds them (empty: none kept).
    // Written after every change and restore, removed once nothing is left.
    // Its rules (what is read, what is put aside) are MovedQueuesFile's.
    // Runs of the same user share it: a change waits (at most the lock wait)
    // for another run that has queues moved aside, and holds the file's lock
    // until its own restore has ended. A change that waited in vain moves
    // nothing, and its restore gives nothing back: the other run's queues
    // stay as that run left them.
    static void SetMovedQueuesFile(const QString &path);
    static QString MovedQueuesFile();
    static constexpr int kDefaultLockWaitMs = 30000;
    static void SetMovedQueuesLockWait(int ms);
    // Called (on the calling thread) once a change or restore starts to wait
    // for another run; the command line says so.
    static void SetLockWaitNotice(std::function<void()> notice);
    // What the last change or restore met with the file, to tell the user
    // (each is logged too).
    static QList<MovedQueuesProblem> MovedQueuesProblems() { return m_problems; }

protected:
    static void saveMovedQueues(const char *operation);
    static QMap<QString, QString> loadMovedQueues(const char *operation);
    // False only when another run held the file for the whole wait.
    static bool lockMovedQueues(const char *operation);
    static void unlockMovedQueues();
    static void report(const char *operation, MovedQueuesProblem problem);

    static QMap<QString, QString> m_DrvInfo;
    static QStringList m_leftMoved;
    static QSet<QString> m_movedAside; // changed by the last ChangeWinDrvPortName, not yet restored
    static QList<MovedQueuesProblem> m_problems;
    static bool m_lockedOut;    // the last change waited in vain for another run
    static bool m_fileUnusable; // the file cannot be kept safely until the lock is let go
};
