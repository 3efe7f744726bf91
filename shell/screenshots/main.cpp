// Renders the tool's windows offscreen, in every language, with printers
// injected as a search would list them, to PNG files named
// <page>_<language>.png. Usage: corvane-screenshots OUTPUT_DIR [SUFFIX...]
//
// With --live FILE.png it instead opens the real main window on the
// current display with the real network client, runs one search, saves a
// picture of the screen and closes (scripts/run-demo uses this inside its
// private test network; never run it in a namespace with real interfaces).

#include "BCMenu.h"
#include "CButtonST.h"
#include "CQELBusyProgressCtrl.h"
#include "CQelCorvane2ndDlg.h"
#include "CQelCorvane2ndPropSheet.h"
#include "CQELPageWLanAdvBssList.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvIpConfig.h"
#include "CQELPageWLanAdvSetting.h"
#include "CQELPageWLanPwSetting.h"
#include "CQELSearchDlg.h"
#include "CQELWaitingDlg.h"
#include "LanguageTable.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "WlanRecords.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <QTranslator>
#include <cstring>

namespace {

// Stands in for the network client: the screenshots never touch a network.
class NoNetwork : public LanNetworkBackend
{
public:
    bool InitLocalNetworkInterface() override { return true; }
    int GetPrinterNetworkAddress() override { return 1; }
    void ClearPrinterTables() override {}
    int SearchPrinter(int, int) override { return 0; }
    // Leaves the map untouched, as does the WLAN copy below: the sample printers reach the LAN
    // page through ShowSearchResults instead.
    int CopyEthernetInfo(EthernetInfoMap &) override { return 0; }
    int CopyWLanInfo(WLanInfoMap &) override { return 0; }
    bool SetCorvaneInfo(int, int, const char *, int) override { return false; }
};

// Builds a wired printer record from zeroed memory, so fields not set here read as 0. The
// parameters vary the last MAC byte, the last IP byte and the DHCP flag; the rest is the same for
// each sample.
_ETHERNET_INFO_ wired(quint8 macLast, quint8 ipLast, quint8 dhcp)
{
    _ETHERNET_INFO_ e{};
    const quint8 mac[6] = {0x02, 0x00, 0x5E, 0x3A, 0x10, macLast};
    std::memcpy(e.MacAddr, mac, 6);
    const quint8 ip[4] = {192, 168, 10, ipLast};
    std::memcpy(e.Ip, ip, 4);
    const quint8 mask[4] = {255, 255, 255, 0};
    std::memcpy(e.Subnet, mask, 4);
    const quint8 gw[4] = {192, 168, 10, 1};
    std::memcpy(e.Gateway, gw, 4);
    // Two-byte numbers are stored high byte first: 9100 is 0x238C and becomes 0x23, 0x8C.
    WriteBigEndian16(9100, e.Port);
    e.Baudrate = 5;
    e.FwVer[0] = 2;
    e.FwVer[1] = 14;
    e.Dhcp = dhcp;
    WriteBigEndian16(300, e.I_activeTime);
    return e;
}

// Starts from a wired record with DHCP 0 and adds what the wireless one has on top: its own MAC
// range, the mask bits and the system name.
_WLAN_INFO_ wireless(quint8 macLast, quint8 ipLast, const QByteArray &name)
{
    _WLAN_INFO_ w{};
    const _ETHERNET_INFO_ e = wired(macLast, ipLast, 0);
    // Copies the first 27 bytes as they lie in memory. This holds only while both structures have
    // the same layout over that prefix, so a change to the leading fields of one must be made in
    // the other too.
    std::memcpy(&w, &e, 27);
    // Replaces the 0x10 from wired(), so a wired and a wireless sample never share a MAC, which is
    // the key of the tables. It has to come after the copy.
    w.MacAddr[4] = 0x20;
    w.Mask[0] = QEL_MASK0_SYSTEM_NAME | QEL_MASK0_NETWORK_SETTABLE | QEL_MASK0_WEB_PAGE;
    // Copies at most 64 bytes. A shorter name is ended by the zeros already there, a name of 64
    // bytes has no terminator, and an empty one copies nothing.
    std::memcpy(w.SystemName, name.constData(), size_t(qMin<qsizetype>(name.size(), 64)));
    return w;
}

// Two wired and two wireless printers, keyed by the text of their MAC. One MAC of each kind is
// kept so that its configuration view can be opened later.
struct Samples
{
    EthernetInfoMap ethernet;
    WLanInfoMap wlan;
    QString wiredMac, wirelessMac;
    Samples()
    {
        const _ETHERNET_INFO_ a = wired(0x01, 21, 0);
        const _ETHERNET_INFO_ b = wired(0x02, 22, 1);
        const _WLAN_INFO_ c = wireless(0x03, 31, "Warehouse-Label-01");
        // The empty name shows how a wireless printer without a system name is listed.
        const _WLAN_INFO_ d = wireless(0x04, 32, QByteArray());
        ethernet.insert(MacText(a.MacAddr), a);
        ethernet.insert(MacText(b.MacAddr), b);
        wlan.insert(MacText(c.MacAddr), c);
        wlan.insert(MacText(d.MacAddr), d);
        // Made by the same MacText call as the map key. M2MessageHandler looks the text up exactly
        // and leaves the view as it is when there is no match.
        wiredMac = MacText(a.MacAddr);
        wirelessMac = MacText(c.MacAddr);
    }
};

// A module as a printer reports it: Wi-Fi Direct with frequency choice,
// WPA2-PSK, a few surveyed networks.
void fillSampleModule(CWlanConfigSession &session)
{
    // A reference, so the assignments below write straight into the session.
    WLAN_ADVANCED_CONFIG_INFO &c = session.m_ConfigurationInfo;
    std::memset(&c, 0, sizeof c);
    wlan::SetTextField(c.bySystemName, 64, QStringLiteral("Warehouse-Label-01"));
    c.byNetworkMode = 0;
    c.byIPConfigMode = 1;
    wlan::SetIpv4(c.byIP, QStringLiteral("192.168.0.50"));
    wlan::SetIpv4(c.bySubnetMask, QStringLiteral("255.255.255.0"));
    wlan::SetIpv4(c.byGateway, QStringLiteral("192.168.0.1"));
    wlan::SetTextField(c.bySSID, 32, QStringLiteral("shop-floor"));
    c.byAuthentication = 3;
    c.byEncryption = 4;
    wlan::SetTextField(c.byPSK_Key, 64, QStringLiteral("secret-key"));
    wlan::SetTextField(c.byP2P_Channel, 3, QStringLiteral("6"));
    wlan::SetTextField(c.byUserName, 32, QStringLiteral("admin"));
    wlan::SetTextField(c.byUserPassword, 32, QStringLiteral("admin-pass"));
    wlan::SetU16Field(c.byPortNumber, 9100);
    c.byWebSSL = 1;
    c.byTelnet = 1;
    c.bySNMP = 1;
    wlan::SetTextField(c.bySNMPGetCommunity, 16, QStringLiteral("public"));
    wlan::SetTextField(c.bySNMPSetCommunity, 16, QStringLiteral("private"));
    wlan::SetTextField(c.bySNMPTrapCommunity, 16, QStringLiteral("public"));
    wlan::SetIpv4(c.byTrapIP, QStringLiteral("192.168.0.9"));
    wlan::SetU16Field(c.byIncativityTime, 300);
    c.byRFMode = 2;
    // Taken after the last assignment, so the received copy and the working configuration start
    // out identical. A field set below this line would differ between the two.
    session.m_ConfigurationInfoReceived = c;
    WLAN_ADVANCED_SYS_INFO &s = session.m_SystemInfo;
    std::memset(&s, 0, sizeof s);
    // Copies the five characters without a terminator; the memset above supplies the zeros after
    // them. The date below works the same way.
    std::memcpy(s.byFwVersion, "V2.10", 5);
    std::memcpy(s.byFwDate, "2026-09-14", 10);
    const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x3A, 0x20, 0x03};
    std::memcpy(s.byFwMacAddress, mac, 6);
    session.m_bWifiDirect = session.m_bRfModeSelection = session.m_bSoftAP = session.m_bSNMPSupport = true;
    const struct { const char *name; uint8_t mode; int16_t rssi; uint8_t security; } networks[] = {
        {"shop-floor", 0, -41, 8}, {"back-office", 0, -63, 12}, {"printer-direct", 1, -70, 1},
        {"caf\xc3\xa9-guest", 0, -77, 0}};
    // The count doubles as the write position in the loop, so it must restart at 0 for a session
    // that was filled before.
    session.m_nNumBSSInfo = 0;
    for (const auto &n : networks) {
        BSS_INFO &e = session.m_BSSInfo[session.m_nNumBSSInfo];
        std::memset(&e, 0, sizeof e);
        e.byIndex = uint8_t(session.m_nNumBSSInfo);
        // The names are UTF-8 bytes: the pair C3 A9 in the last one becomes the single letter é,
        // which shows how a name outside ASCII is drawn.
        wlan::SetTextField(e.bySSID, 32, QString::fromUtf8(n.name));
        // Ends in the record's own index, so the four networks get distinct BSSIDs ending in 0 to
        // 3.
        const uint8_t bssid[6] = {0x02, 0x00, 0x5E, 0x10, 0x00, e.byIndex};
        std::memcpy(e.byBSSID, bssid, 6);
        e.byNetworkMode = n.mode;
        // The signed level is split into two bytes, high byte first, in two's complement: -41 is
        // 0xFFD7 and is stored as 0xFF, 0xD7.
        e.byRSSI[0] = uint8_t(uint16_t(n.rssi) >> 8);
        e.byRSSI[1] = uint8_t(uint16_t(n.rssi) & 0xFF);
        e.bySecurity = n.security;
        // Comes last because the record's slot and byIndex are both taken from the count before it
        // grows.
        ++session.m_nNumBSSInfo;
    }
}

// Runs the event loop five times with 5 ms pauses. Work that one round posts, such as the sheets'
// queued activePageChanged, layout or repainting, is handled in a later round before the picture
// is taken.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

bool save(QWidget *w, const QString &dir, const QString &page, const QString &language)
{
    settle();
    const QString path = QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(page, language));
    // grab() renders the widget itself rather than the screen, so other windows covering it do not
    // show in the picture.
    const bool ok = w->grab().save(path);
    QTextStream(stdout) << (ok ? "" : "FAILED ") << path << Qt::endl;
    return ok;
}

// Renders the whole set of pictures for one language. The catalogue is installed before the
// windows are built and removed after they are destroyed. A failed picture does not stop the rest;
// it only turns the result to false.
bool renderLanguage(int index, const QString &dir)
{
    // The index is used as a position in the table, so each entry's nIndex must equal its place
    // there.
    const QString suffix = index == 0 ? QStringLiteral("Eng") : QString::fromLatin1(kLanguageTable[index].szSuffix);
    // Lives outside the inner block so that it outlasts the windows that take their texts from it.
    QTranslator translator;
    if (index > 0) {
        const QString qm = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("Languages/") + LanguageCatalogueFileName(index));
        if (!translator.load(qm)) {
            QTextStream(stderr) << "missing catalogue " << qm << Qt::endl;
            // Gives up before any window exists, so no pictures with English texts are saved under
            // this language's suffix.
            return false;
        }
        // Must precede the dialog: its constructor fetches the title and tab texts once, and they
        // would stay English otherwise.
        QCoreApplication::installTranslator(&translator);
    }
    msgbox::setCaption(LoadResString(57344));

    bool ok = true;
    // Declared before the inner block because the main window and the search pop-up are given its
    // address and must be gone before it is.
    NoNetwork network;
    Samples samples;
    {
        CQelCorvane2ndDlg dlg(nullptr, &network);
        // Reports the rendered language as the current one and ignores a choice, so no language
        // preference is stored.
        dlg.SetLanguageHooks([index] { return index; }, [](int) {});
        dlg.show();
        ok &= save(&dlg, dir, QStringLiteral("mainwindow-empty"), suffix);

        dlg.LanPage()->ShowSearchResults(samples.ethernet, samples.wlan);
        ok &= save(&dlg, dir, QStringLiteral("mainwindow-printers"), suffix);

        // The language menu as the Language button pops it up.
        BCMenu *menu = dlg.LanPage()->CreateLanguageMenu(&dlg);
        // popup() returns at once, whereas exec() would wait here for a choice.
        menu->popup(dlg.mapToGlobal(QPoint(40, 40)));
        ok &= save(menu, dir, QStringLiteral("languagemenu"), suffix);
        menu->close();
        delete menu;

        const auto &table = dlg.LanPage()->PrinterNetworkMap();
        // Calls the handler directly, as if the LAN page had asked for this printer; it switches
        // the stack to the configuration view and fills the page.
        dlg.M2MessageHandler(&table, &samples.wiredMac);
        ok &= save(&dlg, dir, QStringLiteral("config-wired"), suffix);
        dlg.M4MessageHandler();
        dlg.M2MessageHandler(&table, &samples.wirelessMac);
        ok &= save(&dlg, dir, QStringLiteral("config-wireless"), suffix);
        // The LAN view must be back before the WLAN pictures: selecting a tab of sheet 1 does not
        // bring that sheet to the front of the stack.
        dlg.M4MessageHandler();

        // The search pop-up over the window, mid-animation.
        CQELSearchDlg search(&dlg, &network);
        search.ReportAnswered(12);
        search.ShowCount();
        // Shown without exec(), so control returns and the picture can be taken while it is open.
        // The other dialogs below are handled the same way.
        search.show();
        for (int i = 0; i < 12; ++i)
            search.BusyIndicator()->Step();
        ok &= save(&search, dir, QStringLiteral("search"), suffix);
        search.hide();

        // The WLAN page connected to a module, both grids, and its dialogs.
        dlg.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
        CQELPageWLanAdvSetting *wlan = dlg.WlanPage();
        // The session is filled first, then the page is told to show it as if a module had just
        // been read.
        fillSampleModule(wlan->Session());
        wlan->ShowConfigurationRead();
        ok &= save(&dlg, dir, QStringLiteral("wlan-grid1"), suffix);
        // Pressing the real button runs the page's own handler for changing grids; Config1Button
        // below goes back.
        wlan->Config2Button()->click();
        ok &= save(&dlg, dir, QStringLiteral("wlan-grid2"), suffix);
        wlan->Config1Button()->click();

        CQELPageWLanAdvConnectDevice *device = wlan->DeviceDialog();
        // Offers a port name even on a machine without serial devices, so the list in the picture
        // has an entry.
        device->Connection().SetExtraSerialPorts({QStringLiteral("/dev/ttyUSB0")});
        device->show();
        device->SerialRadio()->click();
        ok &= save(device, dir, QStringLiteral("wlan-device"), suffix);
        device->hide();

        CQELPageWLanPwSetting password(&dlg, 0, QStringLiteral("secret-key"), LoadResString(199), 63);
        password.show();
        ok &= save(&password, dir, QStringLiteral("wlan-password"), suffix);
        password.hide();

        CQELPageWLanAdvIpConfig ip(&dlg);
        ip.SetIPAddress({192, 168, 0, 50});
        ip.SetSubnetMask({255, 255, 255, 0});
        ip.SetGateway({192, 168, 0, 1});
        ip.show();
        ok &= save(&ip, dir, QStringLiteral("wlan-ipconfig"), suffix);
        ip.hide();

        CQELPageWLanAdvBssList bss(&dlg);
        // Takes the four networks that fillSampleModule left in the session, with their count.
        bss.SetBSSInfoData(wlan->Session().m_BSSInfo, wlan->Session().m_nNumBSSInfo);
        bss.show();
        ok &= save(&bss, dir, QStringLiteral("wlan-bsslist"), suffix);
        bss.hide();
        dlg.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_LAN);

        CQELWaitingDlg waiting(&dlg);
        waiting.SetConnectMode(true);
        waiting.show();
        waiting.BusyIndicator()->SetVariant(CQELBusyProgressCtrl::Variant::Segments);
        for (int i = 0; i < 7; ++i)
            waiting.BusyIndicator()->Step();
        ok &= save(&waiting, dir, QStringLiteral("waiting-connect"), suffix);
        waiting.hide();
    }
    // The windows of the block above are already destroyed, so the language change reaches none of
    // them. English installed no translator.
    if (index > 0)
        QCoreApplication::removeTranslator(&translator);
    return ok;
}

// Returns 0 when the main picture was saved and at least one printer was listed, 1 when it could
// not be saved, and 3 when it was saved but the list stayed empty.
int runLive(const QString &pngPath, int index)
{
    QTranslator translator;
    if (index > 0) {
        const QString qm = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("Languages/") + LanguageCatalogueFileName(index));
        // Unlike in renderLanguage, a catalogue that does not load is no error here: the run goes
        // on with English texts.
        if (translator.load(qm))
            QCoreApplication::installTranslator(&translator);
    }
    msgbox::setCaption(LoadResString(57344));
    CQelCorvane2ndDlg dlg; // the process-wide network client
    dlg.SetLanguageHooks([index] { return index; }, [](int) {});
    // Remains -1 when the window is closed before the timer below has fired.
    int rows = -1;
    bool saved = false;
    // With a module on a serial port (the demo's), the WLAN page too.
    const QString wlanPngPath = qEnvironmentVariableIsEmpty("CORVANE_EXTRA_SERIAL_PORTS")
        ? QString()
        : QString(pngPath).replace(QStringLiteral(".png"), QStringLiteral("-wlan.png"));
    bool wlanConnected = false, wlanSaved = false;
    // Starts counting now but fires inside dlg.exec(). The lambdas may capture the locals by
    // reference because this function does not leave before exec() returns, and dlg as context
    // cancels timers still pending when it is destroyed.
    QTimer::singleShot(500, &dlg, [&] {
        dlg.LanPage()->OnBnClickedSearchRefreshBtn(); // the search pop-up runs here
        // Read after the search call has returned, so it counts the finished list.
        rows = dlg.LanPage()->ListControl()->rowCount();
        // Another half second lets the pop-up disappear and the list repaint before the screen is
        // captured.
        QTimer::singleShot(500, &dlg, [&] {
            QScreen *screen = dlg.screen() ? dlg.screen() : QGuiApplication::primaryScreen();
            // Window 0 means the whole screen, including whatever else is on it.
            saved = screen && screen->grabWindow(0).save(pngPath);
            // The path is empty unless the extra ports are set; demo.png gives demo-wlan.png.
            if (!wlanPngPath.isEmpty()) {
                // The WLAN page reads the module on the serial port offered
                // first, through its device dialog, as a user would.
                dlg.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
                CQELPageWLanAdvConnectDevice *device = dlg.WlanPage()->DeviceDialog();
                // The first entry of the colon-separated list: "a:b" gives "a".
                const QString modulePort = qEnvironmentVariable("CORVANE_EXTRA_SERIAL_PORTS").section(u':', 0, 0);
                // Scheduled before the page's ConnectButton is clicked, since these presses have
                // to happen while that click is still being handled. The values are captured by
                // copy because they are locals of the enclosing lambda.
                QTimer::singleShot(500, device, [device, modulePort] {
                    device->SerialRadio()->click();
                    const int at = device->PortList()->findText(modulePort);
                    // findText gives -1 for a port that is not listed. Cancelling then ends the
                    // device dialog instead of leaving it open with nobody to answer.
                    if (at < 0) {
                        device->CancelButton()->click();
                        return;
                    }
                    device->PortList()->setCurrentIndex(at);
                    device->ConnectButton()->click();
                });
                msgbox::ScriptedMessageBox answers;
                dlg.WlanPage()->ConnectButton()->click();
                wlanConnected = dlg.WlanPage()->IsConnected();
                // About 200 ms of event handling, so the page shows what was read before the
                // second picture.
                for (int i = 0; i < 20; ++i) {
                    QApplication::processEvents();
                    QThread::msleep(10);
                }
                wlanSaved = screen && screen->grabWindow(0).save(wlanPngPath);
            }
            // Ends exec() below; an unattended run would otherwise wait for a user.
            dlg.done(QDialog::Rejected);
        });
    });
    dlg.exec();
    QTextStream(stdout) << "printers listed: " << rows << Qt::endl;
    // The WLAN outcome is only printed. It does not affect the exit code, which depends on the
    // main picture and the row count.
    if (!wlanPngPath.isEmpty()) {
        QTextStream(stdout) << "WLAN module read: " << (wlanConnected ? "yes" : "no") << Qt::endl;
        if (wlanSaved)
            QTextStream(stdout) << "screenshot: " << QFileInfo(wlanPngPath).absoluteFilePath() << Qt::endl;
    }
    if (!saved) {
        QTextStream(stderr) << "could not save " << pngPath << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "screenshot: " << QFileInfo(pngPath).absoluteFilePath() << Qt::endl;
    return rows > 0 ? 0 : 3;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt has already removed its own options, such as -platform, from this list; mid(1) drops the
    // program name.
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.first() == QLatin1String("--live")) {
        // Stays 0, which is English, when no suffix is given or none in the table matches.
        int index = 0;
        if (args.size() >= 3)
            for (const LanguageEntry &e : kLanguageTable)
                if (QString::fromLatin1(e.szSuffix) == args.at(2))
                    index = e.nIndex;
        return runLive(args.at(1), index);
    }
    if (args.isEmpty()) {
        QStringList languages;
        for (const LanguageEntry &e : kLanguageTable)
            languages << (e.nIndex == 0 ? QStringLiteral("Eng") : QString::fromLatin1(e.szSuffix));
        QTextStream(stderr) << "usage: corvane-screenshots OUTPUT_DIR [" << languages.join(u'|') << " ...]\n"
                            << "       corvane-screenshots --live FILE.png [" << languages.mid(1).join(u'|') << "]"
                            << Qt::endl;
        // Code 2 marks wrong usage, apart from 1 for a failed picture and 3 for a live run that
        // listed no printer.
        return 2;
    }
    const QString dir = args.first();
    // Creates missing parent folders too and accepts a folder that already exists.
    QDir().mkpath(dir);
    const QStringList only = args.mid(1);
    bool ok = true;
    for (const LanguageEntry &e : kLanguageTable) {
        const QString suffix = e.nIndex == 0 ? QStringLiteral("Eng") : QString::fromLatin1(e.szSuffix);
        // Without suffixes each language is rendered; with "Eng" alone, just index 0.
        if (!only.isEmpty() && !only.contains(suffix))
            continue;
        // The call is on the right of &=, so it runs even after an earlier language failed, and
        // one failure is enough for exit code 1.
        ok &= renderLanguage(e.nIndex, dir);
    }
    return ok ? 0 : 1;
}
