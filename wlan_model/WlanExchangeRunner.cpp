/*
 * Runs posted jobs one at a time on a worker thread and returns their results to the thread this
 * object lives on. Post fills m_queue, run takes an entry from it, puts the result in m_done and
 * queues a call to deliverFinished, which emits finished. One mutex guards both queues, the
 * pending count, the running job's flag and the stop flag. Progress lives in atomics, so reading
 * it never waits for that lock.
 */
#include "WlanExchangeRunner.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>

namespace {
constexpr int CANCEL_POLL_MS = 10;
}

WlanExchangeRunner::WlanExchangeRunner(QObject *parent)
    : QObject(parent)
{
    // A queued connection to finished can carry the result only if Qt's meta-type system knows the
    // type.
    qRegisterMetaType<WlanExchangeResult>();
}

WlanExchangeRunner::~WlanExchangeRunner()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_current)
            m_current->Raise();
        // Entries stay queued: the worker still passes through them, skipping the cancelled ones
        // and running the others, before join returns.
        for (Entry &e : m_queue)
            if (e.cancellable)
                e.cancelled->Raise();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Results handed back meanwhile go with this object: nobody is left to take them.
}

quint64 WlanExchangeRunner::Post(Job job, bool cancellable)
{
    std::lock_guard lock(m_mutex);
    const quint64 ticket = m_nextTicket++;
    m_queue.push_back(Entry{ticket, std::move(job), cancellable, std::make_shared<CancelFlag>()});
    ++m_pending;
    // The new thread first waits for the mutex held here, so it finds the entry already queued.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
    return ticket;
}

void WlanExchangeRunner::CancelAll()
{
    std::lock_guard lock(m_mutex);
    if (m_current)
        m_current->Raise();
    for (Entry &e : m_queue)
        if (e.cancellable)
            e.cancelled->Raise();
}

int WlanExchangeRunner::Pending() const
{
    std::lock_guard lock(m_mutex);
    return m_pending;
}

void WlanExchangeRunner::run()
{
    for (;;) {
        Entry entry;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, and nothing left that must still run
            entry = std::move(m_queue.front());
            m_queue.pop_front();
            // Null for a job that may not be given up, which keeps CancelAll and the destructor
            // from reaching it.
            m_current = entry.cancellable ? entry.cancelled : nullptr;
        }
        ReportProgress(-1, 0, 0);
        WlanExchangeResult result;
        // A job cancelled while waiting is not called, but its default result is still delivered,
        // so its ticket gets an answer.
        if (!entry.cancelled->load())
            result = entry.job(*entry.cancelled);
        // Overrides whatever the job set: a flag raised during the run marks the result cancelled
        // even if ok is true.
        result.cancelled = entry.cancelled->load();
        entry.job = nullptr; // whatever the job held goes on this thread
        {
            std::lock_guard lock(m_mutex);
            m_current.reset();
        }
        {
            // The result crosses to the owner's thread through our own lock,
            // which the thread checks see; the queued call only wakes the
            // owner and carries nothing.
            std::lock_guard lock(m_mutex);
            m_done.push_back(Done{entry.ticket, std::move(result)});
        }
        QMetaObject::invokeMethod(this, "deliverFinished", Qt::QueuedConnection);
    }
}

void WlanExchangeRunner::ReportProgress(int kind, int done, int total)
{
    m_progressTotal.store(total);
    m_progressDone.store(done);
    m_progressKind.store(kind);
}

WlanExchangeRunner::Progress WlanExchangeRunner::CurrentProgress() const
{
    return Progress{m_progressKind.load(), m_progressDone.load(), m_progressTotal.load()};
}

void WlanExchangeRunner::deliverFinished()
{
    // One call empties the mailbox, so a later queued call may find nothing and return.
    for (;;) {
        Done done;
        {
            std::lock_guard lock(m_mutex);
            if (m_done.empty())
                return;
            done = std::move(m_done.front());
            m_done.pop_front();
            // Counted down before the signal, so a slot that asks Pending no longer sees this job.
            --m_pending;
        }
        // Emitted without the lock, because a slot may call Post or CancelAll, which take the same
        // non-recursive mutex.
        emit finished(done.ticket, done.result);
    }
}

void SleepUnlessCancelled(int milliseconds, const WlanExchangeRunner::CancelFlag &cancelled)
{
    using namespace std::chrono;
    // A fixed end time keeps oversleeping from adding up: 25 ms becomes about two sleeps of 10 ms
    // and a shorter one.
    const auto end = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!cancelled.load()) {
        const auto left = duration_cast<std::chrono::milliseconds>(end - steady_clock::now()).count();
        if (left <= 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, CANCEL_POLL_MS)));
    }
}
