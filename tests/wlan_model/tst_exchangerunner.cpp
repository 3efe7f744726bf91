// The owner of the WLAN exchanges: jobs run in order on one thread of its
// own, results come back on the owner's thread, a given-up job ends at its
// next step, and the destructor leaves no thread behind while still letting
// the jobs that must not be given up (print queues back) finish.
#include "WlanExchangeRunner.h"

#include <QDir>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Threads of this process, as the kernel lists them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A job that waits, in steps that notice being given up, up to 'ms'.
WlanExchangeRunner::Job waitingJob(int ms, int value, std::atomic<int> *ended = nullptr)
{
    return [ms, value, ended](const WlanExchangeRunner::CancelFlag &cancelled) {
        SleepUnlessCancelled(ms, cancelled);
        WlanExchangeResult r;
        r.ok = !cancelled.load();
        r.value = value;
        if (ended)
            ended->fetch_add(1);
        return r;
    };
}

} // namespace

class TestExchangeRunner : public QObject
{
    Q_OBJECT
private slots:
    void runsInOrderOffTheCallersThread();
    void cancelEndsTheRunningAndTheWaitingJobs();
    void destructorJoinsAndRunsWhatMustNotBeGivenUp_data();
    void destructorJoinsAndRunsWhatMustNotBeGivenUp();
};

void TestExchangeRunner::runsInOrderOffTheCallersThread()
{
    WlanExchangeRunner runner;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> offCaller{true};
    QList<quint64> order;
    QList<int> values;
    bool deliveredOnCaller = true;
    connect(&runner, &WlanExchangeRunner::finished, this, [&](quint64 ticket, const WlanExchangeResult &r) {
        order << ticket;
        values << r.value;
        deliveredOnCaller &= QThread::currentThread() == thread();
    });
    QList<quint64> tickets;
    for (int i = 0; i < 4; ++i) {
        tickets << runner.Post([i, caller, &offCaller](const WlanExchangeRunner::CancelFlag &) {
            offCaller = offCaller && std::this_thread::get_id() != caller;
            // Later jobs are quicker: order still follows posting.
            QThread::msleep(ulong(40 - 10 * i));
            WlanExchangeResult r;
            r.value = i;
            return r;
        });
    }
    QTRY_COMPARE(order.size(), 4);
    QCOMPARE(order, tickets);
    QCOMPARE(values, (QList<int>{0, 1, 2, 3}));
    QVERIFY(offCaller);
    QVERIFY(deliveredOnCaller);
    QCOMPARE(runner.Pending(), 0);
}

void TestExchangeRunner::cancelEndsTheRunningAndTheWaitingJobs()
{
    WlanExchangeRunner runner;
    QSignalSpy spy(&runner, &WlanExchangeRunner::finished);
    runner.Post(waitingJob(10000, 1));
    runner.Post(waitingJob(10000, 2));
    runner.Post(waitingJob(50, 3), false);   // may not be given up
    QTest::qWait(100);
    QElapsedTimer clock;
    clock.start();
    runner.CancelAll();
    QTRY_COMPARE(spy.size(), 3);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    const auto result = [&spy](int i) { return spy.at(i).at(1).value<WlanExchangeResult>(); };
    QVERIFY(result(0).cancelled);
    QVERIFY(result(1).cancelled);
    QVERIFY(!result(2).cancelled);
    QVERIFY(result(2).ok);
    // A job posted after the cancel runs normally.
    runner.Post(waitingJob(10, 4));
    QTRY_COMPARE(spy.size(), 4);
    QVERIFY(!result(3).cancelled);
}

void TestExchangeRunner::destructorJoinsAndRunsWhatMustNotBeGivenUp_data()
{
    QTest::addColumn<int>("running");  // ms of the job under way (0: none posted)
    QTest::addColumn<bool>("restoreAfter");
    QTest::newRow("idle, never started") << 0 << false;
    QTest::newRow("long exchange under way") << 30000 << false;
    QTest::newRow("exchange, then queues back") << 30000 << true;
}

void TestExchangeRunner::destructorJoinsAndRunsWhatMustNotBeGivenUp()
{
    QFETCH(int, running);
    QFETCH(bool, restoreAfter);
    const int before = threadCount();
    std::atomic<int> ended{0};
    std::atomic<bool> restored{false};
    QElapsedTimer clock;
    {
        WlanExchangeRunner runner;
        if (running) {
            runner.Post(waitingJob(running, 1, &ended));
            QTRY_VERIFY(runner.ThreadRunning());
        }
        if (restoreAfter) {
            runner.Post([&restored](const WlanExchangeRunner::CancelFlag &) {
                QThread::msleep(100);
                restored = true;
                return WlanExchangeResult{};
            }, false);
        }
        QTest::qWait(50);
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ended.load(), running ? 1 : 0);
    QCOMPARE(restored.load(), restoreAfter);
    QCOMPARE(threadCount(), before);
}

QTEST_GUILESS_MAIN(TestExchangeRunner)
#include "tst_exchangerunner.moc"
