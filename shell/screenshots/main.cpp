// Renders the tool's windows offscreen, in every language, with printers
// injected as a search would list them, to PNG files named
// <page>_<language>.png. Usage: corvane-screenshots OUTPUT_DIR [SUFFIX...]
//
// With --live FILE.png it instead opens the real main window on the
// current display with the real network client, runs one search, saves a
// picture of the screen and closes (scripts/run-demo uses this inside its
// private test network; never run it in a namespace with real interfaces).

#include "BCMenu.h"
#include "CQELBusyProgressCtrl.h"
#include "CQELSearchDlg.h"
#include "CQELWaitingDlg.h"
#include "CQelCorvane2ndDlg.h"
#include "MessageBox.h"
#include "LanguageTable.h"
#include "StringTable.h"

#include <QApplication>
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
    int CopyEthernetInfo(EthernetInfoMap &) override { return 0; }
    int CopyWLanInfo(WLanInfoMap &) override { return 0; }
    bool SetCorvaneInfo(int, int, const char *, int) override { return false; }
};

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
    WriteBigEndian16(9100, e.Port);
    e.Baudrate = 5;
    e.FwVer[0] = 2;
    e.FwVer[1] = 14;
    e.Dhcp = dhcp;
    WriteBigEndian16(300, e.I_activeTime);
    return e;
}

_WLAN_INFO_ wireless(quint8 macLast, quint8 ipLast, const QByteArray &name)
{
    _WLAN_INFO_ w{};
    const _ETHERNET_INFO_ e = wired(macLast, ipLast, 0);
    std::memcpy(&w, &e, 27);
    w.MacAddr[4] = 0x20;
    w.Mask[0] = QEL_MASK0_SYSTEM_NAME | QEL_MASK0_NETWORK_SETTABLE | QEL_MASK0_WEB_PAGE;
    std::memcpy(w.SystemName, name.constData(), size_t(qMin<qsizetype>(name.size(), 64)));
    return w;
}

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
        const _WLAN_INFO_ d = wireless(0x04, 32, QByteArray());
        ethernet.insert(MacText(a.MacAddr), a);
        ethernet.insert(MacText(b.MacAddr), b);
        wlan.insert(MacText(c.MacAddr), c);
        wlan.insert(MacText(d.MacAddr), d);
        wiredMac = MacText(a.MacAddr);
        wirelessMac = MacText(c.MacAddr);
    }
};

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
    const bool ok = w->grab().save(path);
    QTextStream(stdout) << (ok ? "" : "FAILED ") << path << Qt::endl;
    return ok;
}

bool renderLanguage(int index, const QString &dir)
{
    const QString suffix = index == 0 ? QStringLiteral("Eng") : QString::fromLatin1(kLanguageTable[index].szSuffix);
    QTranslator translator;
    if (index > 0) {
        const QString qm = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("Languages/") + LanguageCatalogueFileName(index));
        if (!translator.load(qm)) {
            QTextStream(stderr) << "missing catalogue " << qm << Qt::endl;
            return false;
        }
        QCoreApplication::installTranslator(&translator);
    }
    msgbox::setCaption(LoadResString(57344));

    bool ok = true;
    NoNetwork network;
    Samples samples;
    {
        CQelCorvane2ndDlg dlg(nullptr, &network);
        dlg.SetLanguageHooks([index] { return index; }, [](int) {});
        dlg.show();
        ok &= save(&dlg, dir, QStringLiteral("mainwindow-empty"), suffix);

        dlg.LanPage()->ShowSearchResults(samples.ethernet, samples.wlan);
        ok &= save(&dlg, dir, QStringLiteral("mainwindow-printers"), suffix);

        // The language menu as the Language button pops it up.
        BCMenu *menu = dlg.LanPage()->CreateLanguageMenu(&dlg);
        menu->popup(dlg.mapToGlobal(QPoint(40, 40)));
        ok &= save(menu, dir, QStringLiteral("languagemenu"), suffix);
        menu->close();
        delete menu;

        const auto &table = dlg.LanPage()->PrinterNetworkMap();
        dlg.M2MessageHandler(&table, &samples.wiredMac);
        ok &= save(&dlg, dir, QStringLiteral("config-wired"), suffix);
        dlg.M4MessageHandler();
        dlg.M2MessageHandler(&table, &samples.wirelessMac);
        ok &= save(&dlg, dir, QStringLiteral("config-wireless"), suffix);
        dlg.M4MessageHandler();

        // The search pop-up over the window, mid-animation.
        CQELSearchDlg search(&dlg, &network);
        search.ReportAnswered(12);
        search.ShowCount();
        search.show();
        for (int i = 0; i < 12; ++i)
            search.BusyIndicator()->Step();
        ok &= save(&search, dir, QStringLiteral("search"), suffix);
        search.hide();

        CQELWaitingDlg waiting(&dlg);
        waiting.SetConnectMode(true);
        waiting.show();
        waiting.BusyIndicator()->SetVariant(CQELBusyProgressCtrl::Variant::Segments);
        for (int i = 0; i < 7; ++i)
            waiting.BusyIndicator()->Step();
        ok &= save(&waiting, dir, QStringLiteral("waiting-connect"), suffix);
        waiting.hide();
    }
    if (index > 0)
        QCoreApplication::removeTranslator(&translator);
    return ok;
}

int runLive(const QString &pngPath, int index)
{
    QTranslator translator;
    if (index > 0) {
        const QString qm = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("Languages/") + LanguageCatalogueFileName(index));
        if (translator.load(qm))
            QCoreApplication::installTranslator(&translator);
    }
    msgbox::setCaption(LoadResString(57344));
    CQelCorvane2ndDlg dlg; // the process-wide network client
    dlg.SetLanguageHooks([index] { return index; }, [](int) {});
    int rows = -1;
    bool saved = false;
    QTimer::singleShot(500, &dlg, [&] {
        dlg.LanPage()->OnBnClickedSearchRefreshBtn(); // the search pop-up runs here
        rows = dlg.LanPage()->ListControl()->rowCount();
        QTimer::singleShot(500, &dlg, [&] {
            QScreen *screen = dlg.screen() ? dlg.screen() : QGuiApplication::primaryScreen();
            saved = screen && screen->grabWindow(0).save(pngPath);
            dlg.done(QDialog::Rejected);
        });
    });
    dlg.exec();
    QTextStream(stdout) << "printers listed: " << rows << Qt::endl;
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
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.first() == QLatin1String("--live")) {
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
        return 2;
    }
    const QString dir = args.first();
    QDir().mkpath(dir);
    const QStringList only = args.mid(1);
    bool ok = true;
    for (const LanguageEntry &e : kLanguageTable) {
        const QString suffix = e.nIndex == 0 ? QStringLiteral("Eng") : QString::fromLatin1(e.szSuffix);
        if (!only.isEmpty() && !only.contains(suffix))
            continue;
        ok &= renderLanguage(e.nIndex, dir);
    }
    return ok ? 0 : 1;
}
