// The search dialog (worker thread, 100 ms poll, results handed over only
// after the worker ended) and the waiting dialog.

#include "CQELBusyProgressCtrl.h"
#include "CQELSearchDlg.h"
#include "CQELWaitingDlg.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Threads of this process, as the kernel lists them.
static int runningThreads()
{
    // The kernel keeps one directory per thread under this path, so counting the subfolders counts
    // the threads. Where the path does not exist the list is empty and the result is 0.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Qt Test runs each private slot on its own; a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row. Where a slot uses a backend, it declares it
// before the dialog: the dialog is given its address, so the backend has to be the one that lives
// longer.
class TestSearchDialogs : public QObject
{
    Q_OBJECT

private slots:
    void noInterfaceEndsAtOnceWithTheMessage()
    {
        FakeLanBackend backend;
        backend.interfaces = 0;
        // Has to exist before exec(), because the messages raised during the search are read back
        // from it afterwards.
        msgbox::ScriptedMessageBox box;
        CQELSearchDlg dialog(nullptr, &backend);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(box.texts(), QStringList{"NO NETWORK CONNECTION FOUND"});
        QCOMPARE(box.shown.first().icon, msgbox::Icon::Error);
        // An empty call list shows that the dialog gave up before asking the backend for a single
        // search, not that a search came back empty.
        QVERIFY(backend.searchCalls.isEmpty());
        QVERIFY(!dialog.BusyIndicator()->IsRunning());
        EthernetInfoMap wired;
        WLanInfoMap wireless;
        QVERIFY(!dialog.CopyEthernetInfo(wired));
        QVERIFY(!dialog.CopyWLanInfo(wireless));
    }

    void searchesEveryInterfaceWiredFirst()
    {
        FakeLanBackend backend;
        backend.interfaces = 2;
        const _ETHERNET_INFO_ e = MakeWired(1, 11);
        backend.ethernet.insert(MacOf(e.MacAddr), e);
        CQELSearchDlg dialog(nullptr, &backend);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The first number of a pair is the kind of search, 0 wired and 1 wireless; the second is
        // the interface, counted from 1. Two interfaces therefore give four calls, and both wired
        // ones come before the first wireless one.
        QCOMPARE(backend.searchCalls,
                 (QList<QPair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
    }

    void resultsAreCopiedWithoutEmptyingTheDestination_data()
    {
        QTest::addColumn<int>("wiredFound");
        QTest::addColumn<int>("wirelessFound");
        QTest::newRow("nothing answers") << 0 << 0;
        QTest::newRow("only wireless") << 0 << 2;
        QTest::newRow("both") << 3 << 1;
    }
    void resultsAreCopiedWithoutEmptyingTheDestination()
    {
        QFETCH(int, wiredFound);
        QFETCH(int, wirelessFound);
        FakeLanBackend backend;
        for (int i = 0; i < wiredFound; ++i) {
            // Both arguments change with i so that the records get different keys. Equal keys
            // would overwrite each other in the map, and the size checks below would come out
            // short.
            const _ETHERNET_INFO_ e = MakeWired(quint8(i), quint8(10 + i));
            backend.ethernet.insert(MacOf(e.MacAddr), e);
        }
        for (int i = 0; i < wirelessFound; ++i) {
            const _WLAN_INFO_ w = MakeWireless(quint8(i), quint8(20 + i), 0x91, "W");
            backend.wlan.insert(MacOf(w.MacAddr), w);
        }
        CQELSearchDlg dialog(nullptr, &backend);
        dialog.exec();

        EthernetInfoMap wired;
        // An entry no search delivers. The copy has to add to the caller's map: in the row "both"
        // the size must be 3 + 1 = 4, while a copy that replaced the map would give 3 and lose
        // this key.
        wired.insert(QStringLiteral("kept"), _ETHERNET_INFO_{});
        WLanInfoMap wireless;
        // The return value tells whether there was anything to copy, separately for each kind: the
        // row "only wireless" expects false here and true on the next line.
        QCOMPARE(dialog.CopyEthernetInfo(wired), wiredFound > 0);
        QCOMPARE(dialog.CopyWLanInfo(wireless), wirelessFound > 0);
        QCOMPARE(wired.size(), wiredFound + 1);
        QVERIFY(wired.contains(QStringLiteral("kept")));
        QCOMPARE(wireless.size(), wirelessFound);
    }

    void interfaceStaysResponsiveAndTheDialogOutlivesTheWorker()
    {
        FakeLanBackend backend;
        backend.interfaces = 2;
        backend.searchDelayMs = 250; // four searches: about a second
        const _WLAN_INFO_ w = MakeWireless(9, 19, 0x91, "W");
        backend.wlan.insert(MacOf(w.MacAddr), w);

        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        owner.show();
        CQELSearchDlg dialog(&owner, &backend);

        // A UI timer keeps ticking while the worker blocks; Escape and a
        // close request do not end the dialog early.
        int ticks = 0;
        bool sawRunningSearch = false;
        bool endedEarly = false;
        QTimer ui;
        ui.setInterval(10);
        connect(&ui, &QTimer::timeout, &dialog, [&] {
            ++ticks;
            if (dialog.IsSearchRunning()) {
                sawRunningSearch = true;
                // Tick 20 of a 10 ms timer comes after about 200 ms, well inside the second or so
                // that the four searches take. The equality makes the attempt happen once.
                if (ticks == 20) {
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                    dialog.close();
                    // Key click and close() are both handled before they return, so a dialog that
                    // had given in to either would already be hidden here.
                    endedEarly = !dialog.isVisible();
                }
            }
        });
        ui.start();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const qint64 elapsed = clock.elapsed();
        ui.stop();

        QVERIFY(sawRunningSearch);
        QVERIFY(!endedEarly);
        QVERIFY(!dialog.IsSearchRunning());
        // Two kinds on two interfaces at 250 ms each make 4 * 250 = 1000 ms, the least a complete
        // run can take. A shorter time means that exec() returned before the worker had finished.
        QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
        // About 100 ticks fit into the second; 30 leaves room for a slow machine, yet is more than
        // the 20 needed to reach the Escape attempt. A blocked event loop would deliver hardly
        // any.
        QVERIFY2(ticks >= 30, qPrintable(QStringLiteral("only %1 UI ticks").arg(ticks)));
        WLanInfoMap wireless;
        QVERIFY(dialog.CopyWLanInfo(wireless));
        QCOMPARE(wireless.size(), 1);
        QCOMPARE(dialog.BusyIndicator()->Text(), QStringLiteral("Search for"));
        QCOMPARE(dialog.BusyIndicator()->FirstColor(), QColor(255, 121, 64));
        QCOMPARE(dialog.BusyIndicator()->SecondColor(), QColor(255, 160, 64));
        QVERIFY(!dialog.BusyIndicator()->IsRunning());
    }

    // Closing the window while a search runs takes the pop-up with it: the
    // worker, which uses the dialog, has ended before the dialog is gone,
    // and no thread of it is left behind.
    void destroyedWhileSearchingLeavesNoThreadRunning()
    {
        FakeLanBackend backend;
        backend.interfaces = 2;
        backend.searchDelayMs = 250;
        // Counted before the dialog exists, so threads that the process already has cancel out in
        // the comparison at the end.
        const int threadsBefore = runningThreads();

        auto *owner = new QWidget;
        owner->setGeometry(100, 100, 600, 400);
        owner->show();
        // Becomes null when the owner deletes its child. A plain pointer would dangle after
        // exec(), and the isNull() check could not be made.
        QPointer<CQELSearchDlg> dialog = new CQELSearchDlg(owner, &backend);
        bool destroyedWhileRunning = false;
        int threadsDuringSearch = 0;
        // 150 ms falls within the first search of 250 ms, so the worker is inside the backend when
        // the owner goes. Both observations must be taken before the delete, since the dialog
        // cannot be asked afterwards.
        QTimer::singleShot(150, owner, [&] {
            destroyedWhileRunning = dialog && dialog->IsSearchRunning();
            threadsDuringSearch = runningThreads();
            delete owner; // the dialog goes with its owner, inside its own exec()
        });
        // QDialog's exec() notices that its dialog was deleted during the event loop and returns
        // Rejected without touching it again.
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(dialog.isNull());
        // This check and the next keep the test from passing for nothing: had the search not
        // started or already ended, the thread count at the end would match anyway.
        QVERIFY(destroyedWhileRunning);
        QVERIFY(threadsDuringSearch > threadsBefore);
        QVERIFY(!backend.searching);
        QCOMPARE(runningThreads(), threadsBefore);
    }

    // The pop-up counts the printers that answered while the search runs;
    // the count only grows and never passes what the list will hold.
    void popUpCountsThePrintersSoFar()
    {
        FakeLanBackend backend;
        backend.ethernet.insert(MacOf(MakeWired(0x01, 11).MacAddr), MakeWired(0x01, 11));
        backend.ethernet.insert(MacOf(MakeWired(0x02, 12).MacAddr), MakeWired(0x02, 12));
        const _WLAN_INFO_ w = MakeWireless(0x03, 13, 0x91, "Kitchen");
        backend.wlan.insert(MacOf(w.MacAddr), w);
        // The last step equals the two wired and one wireless printers set up above, which is also
        // the limit of 3 used below.
        backend.progressSteps = {1, 2, 3};
        CQELSearchDlg dialog(nullptr, &backend);
        QCOMPARE(dialog.CountText(), QString());
        QStringList seen;
        QTimer ui;
        ui.setInterval(10);
        connect(&ui, &QTimer::timeout, &dialog, [&] {
            // Only changes of the text are recorded. A step may come and go between two updates of
            // the pop-up, so the checks below do not ask for every number to appear.
            if (seen.isEmpty() || seen.last() != dialog.CountText())
                seen << dialog.CountText();
        });
        ui.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ui.stop();
        // The first sample is recorded even when no count is shown yet, and an empty text would
        // fail the prefix check.
        seen.removeAll(QString());
        QVERIFY2(!seen.isEmpty(), "no count was shown");
        int previous = 0;
        for (const QString &text : seen) {
            QVERIFY2(text.startsWith(QLatin1String("Printers found: ")), qPrintable(text));
            // The prefix "Printers found: " is 16 characters long, so "Printers found: 2" leaves
            // "2". Text that is no number becomes 0 and fails the next check.
            const int count = text.mid(16).toInt();
            // Strictly greater, because repeated texts were never recorded: 1, 3 passes, while 2,
            // 1 or a 4 fails.
            QVERIFY(count > previous && count <= 3);
            previous = count;
        }
        EthernetInfoMap wired;
        WLanInfoMap wireless;
        dialog.CopyEthernetInfo(wired);
        dialog.CopyWLanInfo(wireless);
        QVERIFY(previous <= wired.size() + wireless.size());
    }

    // A search that has to wait for another one on this PC says so in the
    // pop-up until the first printer answers; one that waited in vain ends
    // with a message and nothing found.
    void waitForAnotherSearch_data()
    {
        QTest::addColumn<bool>("portsBusy");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("found");
        QTest::newRow("the other ends: the search runs") << false << QStringList() << 1;
        QTest::newRow("the ports stay busy: message, nothing found")
            << true
            << QStringList{"Another search or setting on this PC kept the network ports busy. Search again when it "
                           "has ended."}
            << 0;
    }
    void waitForAnotherSearch()
    {
        QFETCH(bool, portsBusy);
        QFETCH(QStringList, messages);
        QFETCH(int, found);
        FakeLanBackend backend;
        backend.ethernet.insert(MacOf(MakeWired(0x01, 11).MacAddr), MakeWired(0x01, 11));
        // Long enough for many 10 ms samples to fall into the wait, so that its text is certain to
        // be seen before the first count replaces it.
        backend.portWaitMs = 600;
        backend.portsBusy = portsBusy;
        backend.progressSteps = {1};
        msgbox::ScriptedMessageBox box;
        CQELSearchDlg dialog(nullptr, &backend);
        QStringList seen;
        QTimer ui;
        ui.setInterval(10);
        connect(&ui, &QTimer::timeout, &dialog, [&] {
            if (!dialog.CountText().isEmpty() && (seen.isEmpty() || seen.last() != dialog.CountText()))
                seen << dialog.CountText();
        });
        ui.start();
        // Accepted in both rows: waiting in vain still counts as a completed search, unlike a
        // missing network interface, which ends with Rejected.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ui.stop();
        // value(0) yields an empty string if nothing was sampled, so the comparison fails with a
        // message where first() would stop the program.
        QCOMPARE(seen.value(0), QStringLiteral("Waiting for another search or setting on this PC"));
        if (!portsBusy)
            QCOMPARE(seen.last(), QStringLiteral("Printers found: 1"));
        QCOMPARE(box.texts(), messages);
        if (!messages.isEmpty())
            QCOMPARE(box.shown.first().icon, msgbox::Icon::Error);
        EthernetInfoMap wired;
        dialog.CopyEthernetInfo(wired);
        QCOMPARE(int(wired.size()), found);
        // The worker has gone: nothing of the dialog is left with the backend.
        QVERIFY(!backend.portWaitHandler);
    }

    void dialogSitsOverTheMiddleOfItsOwner_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("expected");
        // Centred, then 50 pixels higher; halves round down.
        QTest::newRow("even sizes") << QRect(0, 0, 800, 600) << QSize(300, 50) << QPoint(250, 225);
        // Across: 100 + (601 - 300) / 2 = 100 + 150 = 250, the half dropped. Down: 200 + (401 -
        // 51) / 2 - 50 = 200 + 175 - 50 = 325.
        QTest::newRow("odd sizes, offset owner") << QRect(100, 200, 601, 401) << QSize(300, 51) << QPoint(250, 325);
        // Across: 10 + (100 - 300) / 2 = -90; down: 10 + (100 - 50) / 2 - 50 = -15. Negative
        // positions are expected as they are, not moved back to 0.
        QTest::newRow("dialog wider than owner") << QRect(10, 10, 100, 100) << QSize(300, 50) << QPoint(-90, -15);
    }
    void dialogSitsOverTheMiddleOfItsOwner()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, expected);
        QCOMPARE(BusyPopup::PlacementOver(owner, dialog), expected);
    }

    void waitingDialogRunsUntilClosedByItsOwner_data()
    {
        QTest::addColumn<bool>("connectMode");
        QTest::addColumn<int>("variant");
        QTest::newRow("default") << false << int(CQELBusyProgressCtrl::Variant::Sweep);
        QTest::newRow("connecting") << true << int(CQELBusyProgressCtrl::Variant::Segments);
    }
    void waitingDialogRunsUntilClosedByItsOwner()
    {
        QFETCH(bool, connectMode);
        QFETCH(int, variant);
        CQELWaitingDlg dialog;
        // The default row leaves the setter uncalled, so it checks the state the constructor sets
        // up rather than SetConnectMode(false).
        if (connectMode)
            dialog.SetConnectMode(true);
        bool stillOpenAfterEscape = false;
        bool animating = false;
        // exec() blocks, so the checks have to run from a timer inside its event loop. The
        // animation is read first because closing stops it, and CloseWaiting() comes last because
        // it lets exec() return with Accepted.
        QTimer::singleShot(150, &dialog, [&] {
            animating = dialog.BusyIndicator()->IsRunning();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            stillOpenAfterEscape = dialog.isVisible();
            dialog.CloseWaiting();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(animating);
        QVERIFY(stillOpenAfterEscape);
        QCOMPARE(int(dialog.BusyIndicator()->GetVariant()), variant);
        QCOMPARE(dialog.BusyIndicator()->Text(), QStringLiteral("Waiting for"));
        QVERIFY(!dialog.BusyIndicator()->IsRunning());
    }
};

// Creates the application object that widgets need before running the slots. The class is defined
// in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
