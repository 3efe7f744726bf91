// The longest pause of the event loop while the window talks to a device in
// the background, measured with a 10 ms timer:
// - "setting": the LAN configuration page's Save to a simulated printer on
//   the test network (two sends, their pauses, the wait for the answer);
// - "swap": Connect on the WLAN page while the print server (a private
//   cupsd) takes connections and never answers, so each move of the print
//   queues around the read waits out its time limits.
// Prints, per run, the longest stall and the whole operation's time, then
// the median and maximum of the stalls.
//
//   bench_stalls setting RUNS      (inside the test network's host namespace)
//   bench_stalls swap RUNS
#include "CButtonST.h"
#include "CPortUtility.h"
#include "CQELPageBasicSetting.h"
#include "CQELPageNetConnectionSetting.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "DeviceEnumerator.h"
#include "EventLoopStall.h"
#include "MessageBox.h"
#include "PrivateCups.h"
#include "SysfsFixture.h"
#include "WlanSimProcess.h"

#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

QTextStream out(stdout);

void report(const char *what, QList<qint64> stalls)
{
    std::sort(stalls.begin(), stalls.end());
    out << what << ": longest stall median " << stalls.at(stalls.size() / 2) << " ms, max " << stalls.last()
        << " ms over " << stalls.size() << " runs (target: under 100 ms)\n";
}

int benchSetting(int runs)
{
    msgbox::ScriptedMessageBox box;
    CQELPageBasicSetting lan;
    lan.show();
    lan.OnBnClickedSearchRefreshBtn();
    const auto &printers = lan.PrinterNetworkMap();
    if (printers.isEmpty()) {
        QTextStream(stderr) << "no printer answered the search\n";
        return 1;
    }
    const _PRINTER_NETWORK_INFO_ info = printers.first();
    out << "setting " << info.strMACAddress << " at " << info.strIPAddress << "\n";

    QList<qint64> stalls;
    for (int i = 0; i < runs; ++i) {
        CQELPageNetConnectionSetting page;
        page.show();
        page.SetPrinterNetworkInfo(info);
        // Always a change from the searched record, so every run sends.
        page.PortEdit()->setText(i % 2 ? QStringLiteral("9102") : QStringLiteral("9101"));
        box.shown.clear();
        eventloop::Heartbeat beat;
        page.OnBnClickedBtnSave();
        const qint64 took = beat.clock.elapsed();
        beat.timer.stop();
        if (box.texts() != QStringList{"Are you sure to save the configuration ?"}) {
            QTextStream(stderr) << "the setting failed: " << box.texts().join(QLatin1Char('|')) << "\n";
            return 1;
        }
        out << "  run " << i + 1 << ": " << took << " ms, longest stall " << beat.longest << " ms\n";
        stalls << beat.longest;
    }
    report("LAN setting", stalls);
    return 0;
}

int benchSwap(int runs)
{
    PrivateCups cups;
    QString why;
    if (!cups.start(&why)) {
        QTextStream(stderr) << why << "\n";
        return 1;
    }
    QTemporaryDir state;
    CPortUtility::SetMovedQueuesFile(state.filePath(QStringLiteral("moved-queues")));
    QList<qint64> stalls;
    for (int i = 0; i < runs; ++i) {
        cups.resume();
        if (!cups.lpadmin({"-p", "usbq", "-v", "usb://Maker/Model?serial=1"})) {
            QTextStream(stderr) << "lpadmin failed\n";
            return 1;
        }
        QTemporaryDir dir;
        wlansim::Simulator sim(dir.path(), {});
        if (!sim.ready()) {
            QTextStream(stderr) << "the module simulator did not start\n";
            return 1;
        }
        SysfsFixture sys;
        msgbox::ScriptedMessageBox box;
        CQELPageWLanAdvSetting page(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
        page.DeviceDialog()->Connection().SetExtraSerialPorts({sim.link()});
        page.show();
        CQELPageWLanAdvConnectDevice *dialog = page.DeviceDialog();
        QTimer::singleShot(0, dialog, [dialog, &cups] {
            QElapsedTimer wait;
            wait.start();
            while (!dialog->isVisible() && wait.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            dialog->SerialRadio()->click();
            dialog->PortList()->setCurrentIndex(0); // the one listed
            cups.pause(); // silent from here on
            dialog->ConnectButton()->click();
        });
        eventloop::Heartbeat beat;
        page.ConnectButton()->click();
        QElapsedTimer wait;
        wait.start();
        while (page.Runner().Pending() > 0 && wait.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 took = beat.clock.elapsed();
        beat.timer.stop();
        cups.resume();
        if (!page.IsConnected()) {
            QTextStream(stderr) << "the read failed: " << box.texts().join(QLatin1Char('|')) << "\n";
            return 1;
        }
        out << "  run " << i + 1 << ": " << took << " ms, longest stall " << beat.longest << " ms\n";
        stalls << beat.longest;
    }
    CPortUtility::SetMovedQueuesFile({});
    report("print-queue swap, silent print server", stalls);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const int runs = std::max(1, args.value(2).toInt());
    if (mode == QLatin1String("setting"))
        return benchSetting(runs);
    if (mode == QLatin1String("swap"))
        return benchSwap(runs);
    QTextStream(stderr) << "usage: bench_stalls setting|swap RUNS\n";
    return 2;
}
