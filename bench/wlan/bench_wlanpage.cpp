// Connect-to-filled-grid time of the WLAN page over a pty against the module
// simulator, next to the bare configuration read the page is built on.
// Prints the median, minimum and maximum of each over the runs, and the
// page's cost: the difference of the medians.
#include "CButtonST.h"
#include "CPortMng.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "DeviceEnumerator.h"
#include "MessageBox.h"
#include "PropertyGrid.h"
#include "SysfsFixture.h"
#include "SystemPorts.h"
#include "WlanSimProcess.h"

#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

struct Figures
{
    double median, min, max;
};

Figures figures(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.at(ms.size() / 2), ms.first(), ms.last()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args.at(1).toInt() : 15;
    const QStringList simArgs = args.mid(2);

    QTemporaryDir dir;
    wlansim::Simulator sim(dir.path(), simArgs);
    if (!sim.ready()) {
        QTextStream(stderr) << "the simulator did not start\n";
        return 1;
    }

    // The bare read: the session the page uses, on the same port settings.
    QList<double> bare;
    for (int i = 0; i < runs; ++i) {
        CWlanConfigSession session;
        UseSystemPorts(session);
        DEVICE_OPTION option{};
        option.dwInterfaceType = DEVICE_INTERFACE_SERIAL;
        option.strPort = sim.link();
        option.dwBaudRate = 115200;
        option.dwDataBits = 8;
        option.dwFlowControl = FLOW_CONTROL_NONE;
        option.dwInBufSize = option.dwOutBufSize = 8149;
        session.SetConnection(option);
        QElapsedTimer t;
        t.start();
        if (!session.GetCurrentConfiguration(nullptr)) {
            QTextStream(stderr) << "bare read failed\n";
            return 1;
        }
        bare << t.nsecsElapsed() / 1e6;
    }

    // The page: Connect, the device dialog's Connect, the read, the grids.
    SysfsFixture sys;
    msgbox::ScriptedMessageBox answers;
    QList<double> page;
    for (int i = 0; i < runs; ++i) {
        CQELPageWLanAdvSetting wlan(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
        wlan.SetPrintQueueSwap(false);
        wlan.DeviceDialog()->Connection().SetExtraSerialPorts({sim.link()});
        wlan.show();
        CQELPageWLanAdvConnectDevice *device = wlan.DeviceDialog();
        QElapsedTimer t;
        QTimer::singleShot(0, device, [device] {
            device->SerialRadio()->click();
            device->PortList()->setCurrentIndex(0); // the one listed
            device->ConnectButton()->click();
        });
        t.start();
        wlan.ConnectButton()->click();
        const double ms = t.nsecsElapsed() / 1e6;
        if (!wlan.IsConnected() || wlan.Grid1()->ItemIds().isEmpty()) {
            QTextStream(stderr) << "page connect failed\n";
            return 1;
        }
        page << ms;
    }

    const Figures b = figures(bare), p = figures(page);
    QTextStream out(stdout);
    out << "runs: " << runs << "\n";
    out << QStringLiteral("bare read           median %1 ms  (min %2, max %3)\n").arg(b.median, 0, 'f', 1).arg(b.min, 0, 'f', 1).arg(b.max, 0, 'f', 1);
    out << QStringLiteral("page connect+grids  median %1 ms  (min %2, max %3)\n").arg(p.median, 0, 'f', 1).arg(p.min, 0, 'f', 1).arg(p.max, 0, 'f', 1);
    out << QStringLiteral("page adds           %1 ms (target: at most 100 ms)\n").arg(p.median - b.median, 0, 'f', 1);
    return 0;
}
