// The LAN pages over real UDP: the test re-runs itself inside the host
// namespace of a private test network (scripts/testnet, prefix "lanui"),
// with simulated printers or a capturing receiver in the printers
// namespace. Nothing here ever runs in the machine's own namespace.

#include "CButtonST.h"
#include "ClientPortLock.h"
#include "CQELIPAddressCtrl.h"
#include "CQELNetworkClient.h"
#include "CQELPageBasicSetting.h"
#include "CQELPageNetConnectionSetting.h"
#include "CQELSearchDlg.h"
#include "EventLoopStall.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The names belong together: the prefix is handed to the network script, and the namespaces and
// the interfaces checked or used below start with it. A new prefix has to be carried through to
// each of them. The two environment names pass state on, one to the child process and one, with
// the reason as its value, to the skip in initTestCase.
const char kPrefix[] = "lanui";
const char kHostNs[] = "lanui-host";
const char kPrintersNs[] = "lanui-printers";
const char kInsideEnv[] = "CORVANE_LANUI_NETNS";
const char kSkipEnv[] = "CORVANE_LANUI_SKIP";

// Resolves the running binary to an absolute path, so starting it again does not depend on argv[0]
// or the current directory.
QString selfPath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

// The first entry is the program, the rest its arguments. A failed start, a run over 60 seconds
// and a crash all come back as -1, which no normal exit code can be.
int runCommand(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(args.first(), args.mid(1));
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Capturing receiver, run in the printers namespace: records every
// datagram reaching PORT for a while, one hex line each, and answers the
// first with REPLY (hexadecimal) unless REPLY is "-".
int captureMode(quint16 port, const QByteArray &reply, const QString &outPath, const QString &readyPath)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    // Bound to any address because the setting command is broadcast; on Linux a socket bound to
    // one host address would not receive it.
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
        return 3;
    // Created only after bind() has succeeded. From then on the kernel queues arriving datagrams,
    // so the starter may send as soon as it sees the file. A failed bind leaves no file, and the
    // start times out.
    QFile(readyPath).open(QIODevice::WriteOnly);
    QFile out(outPath);
    out.open(QIODevice::WriteOnly);
    bool answered = false;
    int idleMs = 0;
    // Ends after 25 quiet polls of 100 ms in a row. That outlasts the sender's wait of about 1.3
    // s, so a repeated command is still recorded.
    while (idleMs < 2500) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) {
            idleMs += 100;
            continue;
        }
        char buffer[2048];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (n < 0)
            continue;
        idleMs = 0;
        // One line per datagram, so the number of lines is the number of datagrams, and a repeat
        // stays visible.
        out.write(QByteArray(buffer, int(n)).toHex() + '\n');
        out.flush();
        if (!answered && reply != "-") {
            ::sendto(fd, reply.constData(), size_t(reply.size()), 0, reinterpret_cast<sockaddr *>(&from), fromLen);
            answered = true;
        }
    }
    ::close(fd);
    return 0;
}

// Outside the namespaces: build the test network, run this test inside its
// host namespace, and take the network down again whatever happened.
int runInsideTestNet(int argc, char **argv)
{
    const QString source = qEnvironmentVariable("CORVANE_SOURCE_DIR");
    const QString testnet = source + QStringLiteral("/scripts/testnet");
    if (::geteuid() != 0 || source.isEmpty() || !QFile::exists(testnet)) {
        // The reason is stored in this process, and -1 sends main on to the normal run, where
        // initTestCase reads it and skips.
        qputenv(kSkipEnv, "needs root and scripts/testnet (CORVANE_SOURCE_DIR)");
        return -1; // run the tests here; every one of them skips
    }
    qputenv("CORVANE_TESTNET_PREFIX", kPrefix);
    // A failed set-up may have created part of the network, so it is taken down here as well
    // before skipping.
    if (runCommand({testnet, QStringLiteral("up")}) != 0) {
        runCommand({testnet, QStringLiteral("down")});
        qputenv(kSkipEnv, "scripts/testnet up failed");
        return -1;
    }
    // Set before the child starts, because the child inherits it. It keeps the second run from
    // building a network again.
    qputenv(kInsideEnv, kHostNs);
    QStringList args{QStringLiteral("netns"), QStringLiteral("exec"), QLatin1String(kHostNs), selfPath()};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral("ip"), args);
    // No time limit: the test inside has its own, and giving up early would remove the network
    // under it.
    child.waitForFinished(-1);
    const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
    runCommand({testnet, QStringLiteral("down")});
    return code;
}

// Printers on the other side of the test network.
class PrintersNamespaceProcess
{
public:
    // A failing check leaves the test slot early; the destructor still ends the process in the
    // other namespace.
    ~PrintersNamespaceProcess() { stop(); }

    bool start(const QString &program, const QStringList &args, const QString &readyFile)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral("ip"),
                        QStringList{QStringLiteral("netns"), QStringLiteral("exec"), QLatin1String(kPrintersNs),
                                    program}
                            + args);
        if (!m_process.waitForStarted(5000))
            return false;
        // Waits at most 100 times 50 ms, about 5 s, for the ready file. A started process alone
        // proves little, since it may not have bound its port yet.
        for (int i = 0; i < 100 && !QFile::exists(readyFile); ++i)
            QTest::qWait(50);
        return QFile::exists(readyFile);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate(); // "ip netns exec" has become the program itself
        // Asks politely first and kills only after 5 s without an exit.
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
    bool waitForFinished(int ms) { return m_process.waitForFinished(ms); }

private:
    QProcess m_process;
};

QString simPath()
{
    return qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane-printer-sim");
}

// An unreadable file gives an empty list, and the empty part after the last line break is dropped,
// so the size equals the number of recorded lines.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestLanUiNetwork : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(kSkipEnv))
            QSKIP(qPrintable(qEnvironmentVariable(kSkipEnv)));
        // Refuse to run anywhere but inside the test network's host namespace.
        QCOMPARE(qEnvironmentVariable(kInsideEnv), QString::fromLatin1(kHostNs));
        // The variable alone could have been set by hand. The interface names are a second proof:
        // the host namespace holds just loopback and the test network's own device.
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
            const bool ours = i.name() == QLatin1String("lo") || i.name().startsWith(QLatin1String("lanuih"));
            QVERIFY2(ours, qPrintable(QStringLiteral("unexpected interface %1: not in the test namespace").arg(i.name())));
        }
        QVERIFY(QFile::exists(simPath()));
        QVERIFY(m_dir.isValid());
    }

    void searchConfigureSaveAndFindTheSamePrinterAgain()
    {
        const QString ready = m_dir.filePath(QStringLiteral("sim.ready"));
        const QString events = m_dir.filePath(QStringLiteral("sim.events"));
        PrintersNamespaceProcess sim;
        QVERIFY(sim.start(simPath(),
                          {QStringLiteral("net"), QStringLiteral("--wired"), QStringLiteral("2"),
                           QStringLiteral("--wireless"), QStringLiteral("1"), QStringLiteral("--device"),
                           QStringLiteral("lanuip0"), QStringLiteral("--name"), QStringLiteral("<b>x</b>"),
                           QStringLiteral("--exact-name"), QStringLiteral("--ready"), ready,
                           QStringLiteral("--events"), events},
                          ready));

        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting lan;
        CQELPageNetConnectionSetting config;
        lan.resize(700, 500);
        lan.show();
        lan.OnBnClickedSearchRefreshBtn();
        QVERIFY(box.shown.isEmpty());

        QTableWidget *list = lan.ListControl();
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->item(0, 4)->text(), QStringLiteral("Wired"));
        QCOMPARE(list->item(1, 4)->text(), QStringLiteral("Wired"));
        QCOMPARE(list->item(2, 4)->text(), QStringLiteral("Wireless"));
        QCOMPARE(list->item(2, 3)->text(), QStringLiteral("<b>x</b>"));
        QCOMPARE(lan.SelectedItem(), 2);

        // Open the second wired printer the way the main window does.
        const QString mac = QStringLiteral("02:C0:01:00:00:01");
        lan.SetListControlFocus(mac);
        QString requested;
        // Plays the main window's part: takes the requested printer from the map and loads it into
        // the configuration page. The handler called below also stores the MAC, which the
        // reselection after saving needs.
        QObject::connect(&lan, &CQELPageBasicSetting::configurationRequested, &config,
                         [&](const QMap<QString, _PRINTER_NETWORK_INFO_> &map, const QString &m) {
                             requested = m;
                             config.SetPrinterNetworkInfo(map.value(m));
                         });
        lan.OnBnClickedBtnConfiguration();
        QCOMPARE(requested, mac);
        config.show();
        config.ManualRadio()->click();
        config.IpAddressCtrl()->SetAddressText(QStringLiteral("10.250.0.150"));
        config.PortEdit()->setText(QStringLiteral("9101"));
        bool finished = false;
        // After saving, the list is filled anew and its default selection would be the last row,
        // so the edited printer is selected again by MAC. The address would not do, as it has just
        // changed.
        QObject::connect(&config, &CQELPageNetConnectionSetting::saveFinished, &lan, [&] {
            finished = true;
            lan.OnBnClickedSearchRefreshBtn();
            lan.SetListControlFocus(lan.SelectedMac());
        });
        config.OnBnClickedBtnSave();
        QTRY_VERIFY_WITH_TIMEOUT(finished, 2000);
        QCOMPARE(box.texts(), QStringList{"Are you sure to save the configuration ?"});

        bool sawSet = false;
        // The simulator's own record of what it received. Length 30 is the four letters SETT plus
        // 26 record bytes, and the destination is the subnet's broadcast address.
        for (const QString &line : readLines(events))
            sawSet = sawSet
                || line == QStringLiteral("SET wired 02:C0:01:00:00:01 len 30 to 10.250.0.255 ip 10.250.0.150 port 9101 dhcp 0 "
                                               "inactivity 300");
        QVERIFY2(sawSet, qPrintable(readLines(events).join(QLatin1Char('\n'))));

        // The new search finds it with its new settings, selected again.
        QCOMPARE(list->rowCount(), 3);
        // The row is taken from the selection, then its MAC is checked, so the new address and
        // port are read from the right printer.
        const int row = lan.SelectedItem();
        QCOMPARE(list->item(row, 2)->text(), mac);
        QCOMPARE(list->item(row, 1)->text(), QStringLiteral("10.250.0.150"));
        QCOMPARE(lan.PanelTexts().at(4), QStringLiteral("9101"));
    }

    // The window and corvanectl searching at the same time on one PC: the
    // one that comes second waits for the other (the pop-up says so) and
    // both list every printer.
    void windowAndCorvanectlSearchTogether()
    {
        const QString ready = m_dir.filePath(QStringLiteral("many.ready"));
        const QString events = m_dir.filePath(QStringLiteral("many.events"));
        PrintersNamespaceProcess sim;
        QVERIFY(sim.start(simPath(),
                          {QStringLiteral("net"), QStringLiteral("--id"), QStringLiteral("8"), QStringLiteral("--wired"),
                           QStringLiteral("1000"), QStringLiteral("--wireless"), QStringLiteral("1000"),
                           QStringLiteral("--device"), QStringLiteral("lanuip0"), QStringLiteral("--ready"), ready,
                           QStringLiteral("--events"), events},
                          ready));
        QProcess cli;
        cli.start(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvanectl"),
                  {QStringLiteral("discover"), QStringLiteral("--json")});
        QVERIFY(cli.waitForStarted());
        // corvanectl holds the client ports once its first request is out.
        QTRY_VERIFY_WITH_TIMEOUT(!readLines(events).isEmpty(), 20000);

        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting lan;
        lan.resize(700, 500);
        lan.show();
        QStringList popUpTexts;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (const CQELSearchDlg *popUp = lan.findChild<CQELSearchDlg *>()) {
                const QString text = popUp->CountText();
                if (!text.isEmpty() && (popUpTexts.isEmpty() || popUpTexts.last() != text))
                    popUpTexts << text;
            }
        });
        watch.start();
        lan.OnBnClickedSearchRefreshBtn();
        watch.stop();
        QVERIFY(box.shown.isEmpty());
        QCOMPARE(popUpTexts.value(0), QStringLiteral("Waiting for another search or setting on this PC"));
        QCOMPARE(lan.ListControl()->rowCount(), 2000);

        QVERIFY(cli.state() == QProcess::NotRunning || cli.waitForFinished(60000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(QJsonDocument::fromJson(cli.readAllStandardOutput()).array().size(), 2000);
    }

    // Ports that another program never frees: the search gives up after
    // the wait (shortened here) with a message, and the list stays empty.
    void portsNeverFreedEndTheSearchWithAMessage()
    {
        ClientPortLock other;
        QCOMPARE(other.Acquire(std::chrono::milliseconds(0)), ClientPortLock::Result::Taken);
        CQELNetworkClient &client = CQELNetworkClient::GetInstance();
        const std::chrono::milliseconds before = client.PortWaitBound();
        client.SetPortWaitBound(std::chrono::milliseconds(1000));
        const auto restore = qScopeGuard([&] { client.SetPortWaitBound(before); });

        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting lan;
        lan.show();
        QElapsedTimer t;
        t.start();
        lan.OnBnClickedSearchRefreshBtn();
        QVERIFY(t.elapsed() >= 1000);
        QCOMPARE(box.texts(), QStringList{"Another search or setting on this PC kept the network ports busy. Search "
                                          "again when it has ended."});
        QCOMPARE(box.shown.first().icon, msgbox::Icon::Error);
        QCOMPARE(lan.ListControl()->rowCount(), 0);
    }

    void settingCommandBytesOnTheWire_data()
    {
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("datagrams");
        QTest::newRow("wired, confirmed: sent once") << false << true << 1;
        QTest::newRow("wireless with name, never confirmed: sent twice") << true << false << 2;
    }
    void settingCommandBytesOnTheWire()
    {
        QFETCH(bool, wireless);
        QFETCH(bool, confirm);
        QFETCH(int, datagrams);
        QVERIFY(CQELNetworkClient::GetInstance().InitLocalNetworkInterface());

        const QString ready = m_dir.filePath(QStringLiteral("capture%1.ready").arg(QTest::currentDataTag()).remove(' '));
        const QString out = m_dir.filePath(QStringLiteral("capture%1.hex").arg(QTest::currentDataTag()).remove(' '));
        // A confirmation names the printer it comes from.
        const QByteArray reply = confirm
            ? (QByteArray(wireless ? "__[I_F]__[SET_RSP]" : "SETC") + QByteArray::fromHex("02c0aa000007")).toHex()
            : QByteArray("-");
        PrintersNamespaceProcess capture;
        QVERIFY(capture.start(selfPath(),
                              {QStringLiteral("--capture"), wireless ? QStringLiteral("3337") : QStringLiteral("48781"),
                               QString::fromLatin1(reply), out, ready},
                              ready));

        // A printer as discovery on interface 0 would have recorded it.
        _PRINTER_NETWORK_INFO_ info;
        QByteArray expected;
        QByteArray record = QByteArray::fromHex("02c0aa000007"   // MAC
                                                "0afa0046"       // 10.250.0.70
                                                "ffffff00"       // 255.255.255.0
                                                "0afa0001"       // 10.250.0.1
                                                "238c"           // 9100
                                                "05" "020e"      // baud rate code, firmware 2.14
                                                "00"             // manual
                                                "012c"           // 300 s
                                                "01");           // Http
        if (wireless) {
            _WLAN_INFO_ w{};
            std::memcpy(&w, record.constData(), 27);
            w.Mask[0] = 0x91;
            w.Mask[1] = 0x02;
            const QByteArray oldName = "Lager";
            std::memcpy(w.SystemName, oldName.constData(), size_t(oldName.size()));
            w.byLocalNetworkInterface = 0;
            info = MakePrinterNetworkInfo(w, QStringLiteral("Wireless"));
        } else {
            _ETHERNET_INFO_ e{};
            std::memcpy(&e, record.constData(), 27);
            e.byLocalNetworkInterface = 0;
            info = MakePrinterNetworkInfo(e, QStringLiteral("Wired"));
        }

        msgbox::ScriptedMessageBox box;
        CQELPageNetConnectionSetting page;
        page.show();
        page.SetPrinterNetworkInfo(info);
        page.PortEdit()->setText(QStringLiteral("9101"));
        page.InactiveTimeEdit()->setText(QStringLiteral("600"));
        const QString name = QStringLiteral("Büro-Drucker 3");
        if (wireless)
            page.SystemNameEdit()->setText(name);
        // The window keeps running while the command goes out and its
        // confirmation is awaited (up to about 1.3 s): a 10 ms timer never
        // waits long for its turn, and the page takes no input meanwhile.
        bool enabledWhileSending = false;
        eventloop::Heartbeat beat;
        connect(&beat.timer, &QTimer::timeout, this, [&] {
            enabledWhileSending = enabledWhileSending || page.SaveButton()->isEnabled();
        });
        page.OnBnClickedBtnSave();
        const qint64 sendingMs = beat.clock.elapsed();
        const qint64 longestStall = beat.longest;
        beat.timer.stop();
        QCOMPARE(box.texts(), QStringList{"Are you sure to save the configuration ?"}); // no failure message
        qInfo("setting took %lld ms, longest event-loop stall %lld ms", sendingMs, longestStall);
        QVERIFY2(longestStall < eventloop::kLongestStallMs,
                 qPrintable(QStringLiteral("stalled %1 ms of %2").arg(longestStall).arg(sendingMs)));
        QVERIFY(!enabledWhileSending);
        QVERIFY(page.SaveButton()->isEnabled());
        QVERIFY(capture.waitForFinished(8000));

        // Expected bytes, written out here field by field.
        QByteArray edited = record;
        edited[18] = char(0x23); // 9101
        edited[19] = char(0x8D);
        edited[24] = char(0x02); // 600
        edited[25] = char(0x58);
        if (wireless) {
            const QByteArray utf8 = name.toUtf8();
            expected = QByteArray("__[I_F]__[PRT_SET]") + edited.left(27) + QByteArray::fromHex("9102") + utf8
                + QByteArray(64 - utf8.size(), '\0') + QByteArray(1, '\0');
            QCOMPARE(expected.size(), 112);
        } else {
            expected = QByteArray("SETT") + edited.left(26);
            QCOMPARE(expected.size(), 30);
        }
        const QStringList lines = readLines(out);
        QCOMPARE(lines.size(), datagrams);
        for (const QString &line : lines)
            QCOMPARE(line, QString::fromLatin1(expected.toHex()));
    }
};

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--capture") == 0)
        return captureMode(quint16(atoi(argv[2])), qstrcmp(argv[3], "-") == 0 ? QByteArray("-") : QByteArray::fromHex(argv[3]),
                           QString::fromLocal8Bit(argv[4]),
                           QString::fromLocal8Bit(argv[5]));
    if (!qEnvironmentVariableIsSet(kInsideEnv) && !qEnvironmentVariableIsSet(kSkipEnv)) {
        const int code = runInsideTestNet(argc, argv);
        if (code >= 0)
            return code;
    }
    QApplication app(argc, argv);
    TestLanUiNetwork test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lanui_network.moc"
