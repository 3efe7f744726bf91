#pragma once

#include "MovedQueuesFile.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

class CWlanConfigSession;

// What one exchange with a WLAN module (or one move of the print queues)
// hands back to the thread that asked for it.
struct WlanExchangeResult
{
    bool ok = false;
    int value = 0;          // start reply bytes, save result code, networks found
    bool cancelled = false; // given up by its owner before it ended
    // The session as the exchange left it (null for queue moves).
    std::shared_ptr<const CWlanConfigSession> session;
    // After a queue restore: the queues still on the moved-aside device.
    QStringList queuesLeftMoved;
    // After a queue move or restore: what the moved-queues file met.
    QList<MovedQueuesProblem> queueFileProblems;
};
Q_DECLARE_METATYPE(WlanExchangeResult)

// The one owner of the device exchanges of the WLAN page: runs them one
// after another, in the order they were posted, on a thread of its own,
// and hands each result back on the owner's thread: through a mailbox under
// the runner's lock, with a queued call only as the wake-up, so that the
// hand-over is one the thread checks can see. A job gets everything it works on by value; it never sees
// the page. The destructor gives up the exchanges still waiting or running
// (they end at their next step), lets the jobs that must not be given up
// (giving print queues their devices back) finish, and joins the thread.
class WlanExchangeRunner : public QObject
{
    Q_OBJECT
public:
    // Raised once the job's owner gave up on it: the job ends at its next
    // step, and whatever waits on its token (a port's transfer) at once.
    class CancelFlag
    {
    public:
        bool load() const { return m_source.stop_requested(); }
        void Raise() { m_source.request_stop(); }
        std::stop_token Token() const { return m_source.get_token(); }

    private:
        std::stop_source m_source;
    };
    using Job = std::function<WlanExchangeResult(const CancelFlag &cancelled)>;

    explicit WlanExchangeRunner(QObject *parent = nullptr);
    ~WlanExchangeRunner() override;

    // Queues a job; the returned ticket comes back with its result.
    // A job that may not be given up ignores Cancel and the destructor.
    quint64 Post(Job job, bool cancellable = true);
    // Gives up the running job and every waiting one that may be given up;
    // their results still arrive, marked cancelled.
    void CancelAll();
    // Jobs posted whose results have not been handed back yet.
    int Pending() const;
    // How far the running job has come, as its exchange reports it: kind
    // (-1 nothing reported yet, else the job's own code), bytes done and
    // expected (0: not known). The job's thread reports, any thread reads.
    struct Progress
    {
        int kind = -1;
        int done = 0;
        int total = 0;
    };
    void ReportProgress(int kind, int done, int total);
    Progress CurrentProgress() const;
    // Whether the worker thread exists (it starts with the first job and
    // ends only with the runner).
    bool ThreadRunning() const { return m_thread.joinable(); }

signals:
    void finished(quint64 ticket, const WlanExchangeResult &result);

private slots:
    // On the owner's thread: hands out every result in the mailbox, in order.
    void deliverFinished();

private:
    struct Done
    {
        quint64 ticket = 0;
        WlanExchangeResult result;
    };
    struct Entry
    {
        quint64 ticket = 0;
        Job job;
        bool cancellable = true;
        std::shared_ptr<CancelFlag> cancelled;
    };
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_queue;
    std::deque<Done> m_done;   // results not yet handed to the owner
    std::shared_ptr<CancelFlag> m_current; // the running job's flag, if it may be given up
    std::atomic<int> m_progressKind{-1};
    std::atomic<int> m_progressDone{0};
    std::atomic<int> m_progressTotal{0};
    int m_pending = 0;
    bool m_stopping = false;
    quint64 m_nextTicket = 1;
    std::thread m_thread;
};

// Sleeps up to 'milliseconds' in short steps, returning early once the flag
// is raised; for the waits between reads inside an exchange.
void SleepUnlessCancelled(int milliseconds, const WlanExchangeRunner::CancelFlag &cancelled);
