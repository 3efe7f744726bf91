#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// Something about the moved-queues file that the user is told about.
struct MovedQueuesProblem
{
    enum class Kind {
        // What stood at the path was not used (and, where keptAs says so,
        // was put aside under another name); the queues it may name were
        // not given back from it.
        NotUsed,
        // Another run kept its queues moved aside for longer than we wait:
        // this run moved none.
        Busy,
        // The file could not be written or removed: queues left moved are
        // remembered by this process only.
        NotKept,
    };
    Kind kind = Kind::NotUsed;
    QString path;
    QString reason; // in English, as the log has it
    QString keptAs; // NotUsed: where it was put aside; empty: left where it was

    // In English, for the log and the command line.
    QString Text() const;
};

// The file that keeps the print queues a run moved aside and did not give
// back yet, with the device each had, so that a later run (after a crash,
// or after a print server that did not answer) can give them back. One
// queue a line: its name, a tab and the device.
//
// Whoever can write this file decides which device a queue gets, so only a
// file that can only be ours is read: a regular file (never a link, a FIFO
// or a device: those are not even opened), owned by the running user, not
// writable by group or others, and small. On Windows: no reparse point
// (link, junction) and no device, owned by the running user (or, for an
// elevated run, by the Administrators group it creates files as), and
// small; who else may write it is left to the folder's permissions (the
// user's own application data). Anything else, and a file with a
// line that is not one we write, is put aside under a name of its own (the
// path with ".damaged", then ".damaged.2" ...) instead of removed, so that
// nothing in it is lost.
//
// Runs of the same user share the file; a lock file beside it (the path with
// ".lock", never removed, so every run locks the same file) is held by the
// run that has queues moved aside, from the move to the restore.
class MovedQueuesFile
{
public:
    // Queues are few: a larger file is not ours.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    explicit MovedQueuesFile(QString path);
    ~MovedQueuesFile();
    MovedQueuesFile(const MovedQueuesFile &) = delete;
    MovedQueuesFile &operator=(const MovedQueuesFile &) = delete;

    QString Path() const { return m_path; }
    QString LockPath() const { return m_path + QStringLiteral(".lock"); }

    enum class LockResult {
        Locked,
        Busy,     // another run held it for the whole wait
        Unusable, // the lock file is not ours (see the file's rules) or cannot be made
    };
    // Takes the lock, waiting at most waitMs for another run to let it go;
    // onWait is called once when the wait begins. Taking it again while held
    // is a success.
    LockResult Lock(int waitMs, const std::function<void()> &onWait, QString *why);
    void Unlock();
    bool IsLocked() const;

    enum class ReadResult {
        Missing,
        Read,     // every line is one we write
        Damaged,  // some lines are not: the others are in *queues
        Refused,  // not a file we read: nothing is in *queues
    };
    // Reads the queues. acceptDevice tells whether a device is one we would
    // have moved a queue off; a line with another device is damage. Why the
    // file is damaged or refused goes to *why.
    ReadResult Read(const std::function<bool(const QString &device)> &acceptDevice, QMap<QString, QString> *queues,
                    QString *why) const;

    // Moves whatever stands at the path (file, link, FIFO ...) aside,
    // renaming the thing itself and never replacing an earlier one. False
    // with the reason when it stays where it is.
    bool SetAside(QString *keptAs, QString *why) const;

    // Replaces the file with these queues, readable by the user only; with
    // none, removes it (only when it is our regular file).
    bool Write(const QMap<QString, QString> &queues, QString *why) const;

    // The lines of a file as Read takes them: every line one we write, or
    // Damaged with the reasons and the good lines kept.
    static ReadResult Parse(const QByteArray &bytes, const std::function<bool(const QString &device)> &acceptDevice,
                            QMap<QString, QString> *queues, QString *why);
    // The lines Write writes.
    static QByteArray Format(const QMap<QString, QString> &queues);

private:
    QString m_path;
#ifdef _WIN32
    void *m_lockHandle = nullptr;
#else
    int m_lockFd = -1;
#endif
};
