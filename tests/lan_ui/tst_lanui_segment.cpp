// The window on a PC with several links into one network segment
// (scripts/testnet with CORVANE_TESTNET_SHAPE=segment: h0 10.231.0.1 with
// the labelled address h0:1 10.233.0.1, h1 10.232.0.1, h2 10.231.0.3, all
// bridged together). The printers hear only their own subnet and answer
// by broadcast. The list shows each printer once, and Save sends its
// setting on the link it answered on, where the printer hears it.

#include "CQELIPAddressCtrl.h"
#include "CQELNetworkClient.h"
#include "CQELPageBasicSetting.h"
#include "CQELPageNetConnectionSetting.h"
#include "MessageBox.h"
#include "TestNet.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <vector>

using testnet::Simulator;

class TestLanUiSegment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testnet::requireHostNamespace();
    }

    void eachPrinterSetOnItsOwnLink()
    {
        std::vector<std::unique_ptr<Simulator>> sims;
        for (const char *net : {"10.231.0", "10.232.0", "10.233.0"}) {
            const int id = 0x40 + int(sims.size());
            sims.push_back(std::make_unique<Simulator>(QStringList{
                "--id", QString::number(id), "--device", testnet::prefix() + QStringLiteral("br"), "--own-subnet",
                "--reply-broadcast", "--wired", "1", "--wireless", "1", "--ip-base",
                QStringLiteral("%1.100").arg(QLatin1String(net)), "--wireless-ip-base",
                QStringLiteral("%1.150").arg(QLatin1String(net))}));
            QVERIFY(sims.back()->ok());
        }

        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting lan;
        CQELPageNetConnectionSetting config;
        lan.resize(700, 500);
        lan.show();
        lan.OnBnClickedSearchRefreshBtn();
        QTableWidget *list = lan.ListControl();
        QCOMPARE(list->rowCount(), 6);

        QString requested;
        QObject::connect(&lan, &CQELPageBasicSetting::configurationRequested, &config,
                         [&](const QMap<QString, _PRINTER_NETWORK_INFO_> &map, const QString &m) {
                             requested = m;
                             config.SetPrinterNetworkInfo(map.value(m));
                         });
        bool finished = false;
        QObject::connect(&config, &CQELPageNetConnectionSetting::saveFinished, &lan, [&] { finished = true; });

        // One printer of each kind on each subnet, a new port each.
        int port = 9150;
        for (int s = 0; s < 3; ++s) {
            for (int kind = 0; kind < 2; ++kind) {
                const QString mac = QString::asprintf("02:C0:%02X:%02X:00:00", 0x40 + s, kind);
                lan.SetListControlFocus(mac);
                lan.OnBnClickedBtnConfiguration();
                QCOMPARE(requested, mac);
                config.show();
                config.PortEdit()->setText(QString::number(++port));
                finished = false;
                config.OnBnClickedBtnSave();
                QTRY_VERIFY_WITH_TIMEOUT(finished, 3000);
                config.hide();
                const QString subnet = QStringLiteral("10.23%1.0.255").arg(s + 1);
                const QStringList applied = sims.at(size_t(s))->events(QStringLiteral("SET"));
                QVERIFY2(!applied.isEmpty() && applied.last().startsWith(
                             QStringLiteral("SET %1 %2 ").arg(kind ? "wireless" : "wired", mac))
                             && applied.last().contains(QStringLiteral(" to %1 ").arg(subnet))
                             && applied.last().contains(QStringLiteral(" port %1 ").arg(port)),
                         qPrintable(applied.join(u'\n')));
            }
        }
        for (const auto &sim : sims) {
            QCOMPARE(sim->events(QStringLiteral("SET")).size(), 2);
            QCOMPARE(sim->events(QStringLiteral("SET-UNHEARD")).size(), 0);
        }
    }
};

QTEST_MAIN(TestLanUiSegment)
#include "tst_lanui_segment.moc"
