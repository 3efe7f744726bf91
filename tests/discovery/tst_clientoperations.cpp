// One operation uses the network client at a time: a second thread's call
// waits for the running one, and an operation's own callbacks may read the
// interface table but start nothing else. Nothing here binds a socket or
// sends a datagram: every search asks for an index the table does not hold.

#include "CQELNetworkClient.h"

#include <QtTest>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr int NOT_IN_TABLE = 5;

_LOCAL_INTERFACE_INFO_ fakeInterface(int last)
{
    _LOCAL_INTERFACE_INFO_ info;
    info.dwFlags = IFF_BROADCAST;
    const quint8 a[4] = {10, 99, quint8(last), 1};
    const quint8 b[4] = {10, 99, quint8(last), 255};
    std::memcpy(info.byIpAdr, a, 4);
    std::memcpy(info.byBroadcastAdr, b, 4);
    return info;
}

// Opens once; waiting on it after that returns at once.
class Gate
{
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bOpen = true;
        }
        m_opened.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [&] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_bOpen = false;
};

} // namespace

class TestClientOperations : public QObject
{
    Q_OBJECT

private slots:
    // A call from a second thread while an operation runs starts only after
    // that operation has ended.
    void secondThreadWaitsForTheRunningOperation()
    {
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([] { return QList<_LOCAL_INTERFACE_INFO_>{fakeInterface(0)}; });
        QVERIFY(client.InitLocalNetworkInterface());

        Gate firstInside, releaseFirst;
        std::mutex orderMutex;
        QStringList order;
        const auto note = [&](const QString &event) {
            std::lock_guard<std::mutex> lock(orderMutex);
            order << event;
        };
        std::atomic<int> observed{0};
        client.SetSearchObserver([&](int, int) {
            if (observed.fetch_add(1) == 0) {
                firstInside.Open();
                releaseFirst.Wait();
                note(QStringLiteral("first ends"));
            } else {
                note(QStringLiteral("second starts"));
            }
        });

        std::thread first([&] { client.SearchPrinter(NOT_IN_TABLE, QEL_WIRED_PRINTER); });
        firstInside.Wait();
        std::atomic<bool> secondDone{false};
        std::thread second([&] {
            const QByteArray cmd("SETT" + QByteArray(26, '\0'));
            client.SearchPrinter(NOT_IN_TABLE, QEL_WIRELESS_PRINTER);
            client.SetCorvaneInfo(NOT_IN_TABLE, QEL_WIRED_PRINTER, cmd.constData(), int(cmd.size()));
            secondDone = true;
        });
        // However long the first operation takes, the second does not start:
        // a while is enough to see it would have started otherwise.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QVERIFY(!secondDone);
        QCOMPARE(observed.load(), 1);
        releaseFirst.Open();
        first.join();
        second.join();
        QVERIFY(secondDone);
        QCOMPARE(order, (QStringList{QStringLiteral("first ends"), QStringLiteral("second starts")}));
    }

    // A batch of settings waits for a running search the same way.
    void batchWaitsForTheRunningSearch()
    {
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([] { return QList<_LOCAL_INTERFACE_INFO_>{fakeInterface(0)}; });
        QVERIFY(client.InitLocalNetworkInterface());
        Gate firstInside, releaseFirst;
        client.SetSearchObserver([&](int, int) {
            firstInside.Open();
            releaseFirst.Wait();
        });
        std::thread search([&] { client.SearchPrinter(NOT_IN_TABLE, QEL_WIRED_PRINTER); });
        firstInside.Wait();
        std::promise<void> batchEnded;
        std::future<void> ended = batchEnded.get_future();
        std::thread batch([&] {
            // No jobs: nothing to send, not even the client ports to take.
            QList<CQELNetworkClient::SettingJob> jobs;
            client.SetCorvaneInfoAll(jobs);
            batchEnded.set_value();
        });
        QCOMPARE(ended.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
        releaseFirst.Open();
        search.join();
        batch.join();
        QCOMPARE(ended.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    }

    // The callbacks of an operation run on its thread with the lock held:
    // they may read the interface table without waiting for themselves.
    void callbacksReadTheTable()
    {
        CQELNetworkClient client;
        client.SetInterfaceEnumerator(
            [] { return QList<_LOCAL_INTERFACE_INFO_>{fakeInterface(0), fakeInterface(1)}; });
        QVERIFY(client.InitLocalNetworkInterface());
        int count = -1;
        int entries = -1;
        client.SetSearchObserver([&](int, int) {
            count = client.GetPrinterNetworkAddress();
            entries = int(client.LocalInterfaces().size());
        });
        QCOMPARE(client.SearchPrinter(NOT_IN_TABLE, QEL_WIRED_PRINTER), 0);
        QCOMPARE(count, 2);
        QCOMPARE(entries, 2);
    }

    // Any other operation from a callback would wait for itself for ever: a
    // debug build stops at an assertion, a release build refuses the call.
    void callbacksStartNoOperation()
    {
#ifndef QT_NO_DEBUG
        QSKIP("a debug build asserts here");
#else
        CQELNetworkClient client;
        client.SetInterfaceEnumerator([] { return QList<_LOCAL_INTERFACE_INFO_>{fakeInterface(0)}; });
        QVERIFY(client.InitLocalNetworkInterface());
        bool initialised = true;
        EthernetInfoMap copied;
        int copiedCount = -1;
        client.SetSearchObserver([&](int, int) {
            initialised = client.InitLocalNetworkInterface();
            copiedCount = client.CopyEthernetInfo(copied);
        });
        QCOMPARE(client.SearchPrinter(NOT_IN_TABLE, QEL_WIRED_PRINTER), 0);
        QVERIFY(!initialised);
        QCOMPARE(copiedCount, 0);
        // Outside the operation the same calls work again.
        client.SetSearchObserver({});
        QVERIFY(client.InitLocalNetworkInterface());
#endif
    }
};

QTEST_GUILESS_MAIN(TestClientOperations)
#include "tst_clientoperations.moc"
