// The lock on the client ports that every search and setting takes, and the
// rule that ends a collection of replies or confirmations. The lock is an
// abstract Unix socket: nothing here sends a datagram, and each test uses a
// name of its own so that it never meets the programs' lock.

#include "ClientPortLock.h"
#include "CollectionDeadline.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using Result = ClientPortLock::Result;

namespace {

QByteArray uniqueName(const char *what)
{
    return QByteArray("corvane-test-") + what + '-' + QByteArray::number(::getpid());
}

} // namespace

class TestClientPortLock : public QObject
{
    Q_OBJECT

private slots:
    // Free: taken at once, without a word. Taken: a second holder waits for
    // the bound, says once that it waits, and gets nothing; once released
    // the next one takes it.
    void takenWaitedForAndReleased()
    {
        const QByteArray name = uniqueName("basic");
        ClientPortLock first(name), second(name);
        int firstWaits = 0, secondWaits = 0;
        QCOMPARE(first.Acquire(0ms, [&] { ++firstWaits; }), Result::Taken);
        QVERIFY(first.IsHeld());
        QCOMPARE(firstWaits, 0);

        QElapsedTimer t;
        t.start();
        QCOMPARE(second.Acquire(300ms, [&] { ++secondWaits; }), Result::TimedOut);
        QVERIFY2(t.elapsed() >= 290, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(secondWaits, 1);
        QVERIFY(!second.IsHeld());

        first.Release();
        QVERIFY(!first.IsHeld());
        QCOMPARE(second.Acquire(0ms), Result::Taken);
        // Another name is another lock.
        ClientPortLock other(uniqueName("other"));
        QCOMPARE(other.Acquire(0ms), Result::Taken);
    }

    // A waiter takes the lock as soon as the holder lets go, whether the
    // holder releases it or its process ends, killed included; a long bound
    // is never waited out.
    void waiterWokenWhenTheHolderGoes_data()
    {
        QTest::addColumn<bool>("killProcess");
        QTest::newRow("released by another thread") << false;
        QTest::newRow("holding process killed") << true;
    }
    void waiterWokenWhenTheHolderGoes()
    {
        QFETCH(bool, killProcess);
        const QByteArray name = uniqueName(killProcess ? "killed" : "released");
        std::atomic<bool> told{false};
        ClientPortLock waiter(name);
        if (killProcess) {
            int ready[2];
            QVERIFY(::pipe(ready) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ClientPortLock holder(name);
                const char c = holder.Acquire(0ms) == Result::Taken ? 'y' : 'n';
                (void)!::write(ready[1], &c, 1);
                for (;;)
                    ::pause();
            }
            char c = 0;
            QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
            QCOMPARE(c, 'y');
            ::close(ready[0]);
            ::close(ready[1]);
            std::thread killer([&] {
                while (!told.load())
                    std::this_thread::sleep_for(5ms);
                ::kill(child, SIGKILL);
            });
            QElapsedTimer t;
            t.start();
            QCOMPARE(waiter.Acquire(60s, [&] { told.store(true); }), Result::Taken);
            killer.join();
            ::waitpid(child, nullptr, 0);
            QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
        } else {
            ClientPortLock holder(name);
            QCOMPARE(holder.Acquire(0ms), Result::Taken);
            std::thread releaser([&] {
                while (!told.load())
                    std::this_thread::sleep_for(5ms);
                holder.Release();
            });
            QElapsedTimer t;
            t.start();
            QCOMPARE(waiter.Acquire(60s, [&] { told.store(true); }), Result::Taken);
            releaser.join();
            QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
        }
        QVERIFY(waiter.IsHeld());
    }

    // Three waiters for one holder: each gets the lock in turn, never two
    // at once.
    void oneHolderAtATime()
    {
        const QByteArray name = uniqueName("turns");
        std::atomic<int> holders{0}, most{0}, taken{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 3; ++i)
            threads.emplace_back([&] {
                ClientPortLock lock(name);
                if (lock.Acquire(60s) != Result::Taken)
                    return;
                const int now = ++holders;
                int seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                std::this_thread::sleep_for(50ms);
                --holders;
                ++taken;
            });
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(taken.load(), 3);
        QCOMPARE(most.load(), 1);
    }

    // When a collection ends: first period, quiet period after each answer,
    // never past the bound (start 1000, first 500, quiet 2000, bound 10000).
    void collectionDeadline_data()
    {
        QTest::addColumn<QList<qint64>>("answers");   // times of answers, after BeginCollecting(1500)
        QTest::addColumn<qint64>("end");
        QTest::addColumn<bool>("boundReached");
        QTest::newRow("nothing: the first period") << QList<qint64>{} << qint64(2000) << false;
        QTest::newRow("one answer: quiet period after it") << QList<qint64>{1700} << qint64(3700) << false;
        QTest::newRow("answers keep coming: ended at the bound")
            << QList<qint64>{2000, 4000, 6000, 8000, 10500} << qint64(11000) << true;
        QTest::newRow("last answer just before the bound") << QList<qint64>{8999} << qint64(10999) << false;
    }
    void collectionDeadline()
    {
        QFETCH(QList<qint64>, answers);
        QFETCH(qint64, end);
        QFETCH(bool, boundReached);
        CollectionDeadline d(1000, 500, 2000, 10000);
        d.BeginCollecting(1500);
        for (qint64 at : answers)
            d.Answered(at);
        QCOMPARE(d.End(), end);
        QCOMPARE(d.HasAnswer(), !answers.isEmpty());
        QCOMPARE(d.BoundReached(), boundReached);
    }

    // Answers read while the requests still go out count: the collection
    // proper then runs the quiet period from the last of them.
    void answersBeforeCollecting()
    {
        CollectionDeadline d(0, 500, 2000, 10000);
        d.Answered(150);
        d.BeginCollecting(500);
        QCOMPARE(d.End(), qint64(2150));
    }
};

QTEST_GUILESS_MAIN(TestClientPortLock)
#include "tst_clientportlock.moc"
