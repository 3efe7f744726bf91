// The main window: title and layout, the page messages and their order,
// the two ways it ends, Enter and Escape, dragging by the top bar only.

#include "CButtonST.h"
#include "CQELStaticControl.h"
#include "CQelCorvane2ndDlg.h"
#include "CQelCorvane2ndPropSheet.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "CQELPageWLanAdvSetting.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"
#include "PtyPair.h"
#include "ScriptedCatalogue.h"
#include "StringTable.h"
#include "VersionTitle.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using msgbox::Answer;

namespace {

// Two wired printers and one wireless printer, as the search finds them.
struct Network
{
    FakeLanBackend backend;
    QString wired1, wired2, wireless;
    Network()
    {
        const _ETHERNET_INFO_ a = MakeWired(0x01, 11);
        const _ETHERNET_INFO_ b = MakeWired(0x02, 12, 1);
        const _WLAN_INFO_ w = MakeWireless(0x03, 13, 0x91, "Kitchen");
        wired1 = MacOf(a.MacAddr);
        wired2 = MacOf(b.MacAddr);
        wireless = MacOf(w.MacAddr);
        backend.ethernet.insert(wired1, a);
        backend.ethernet.insert(wired2, b);
        backend.wlan.insert(wireless, w);
    }
};

QString selectedMac(CQelCorvane2ndDlg &dlg)
{
    QTableWidget *list = dlg.LanPage()->ListControl();
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return QString();
    return list->item(rows.first().row(), CQELPageBasicSetting::COLUMN_MAC)->text();
}

void drag(QWidget *w, QPoint delta)
{
    const QPointF local(10, 5);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void titleSheetsAndBars();
    void configureThenCancelKeepsTheRow();
    void saveSearchesAgainAndReselects_data();
    void saveSearchesAgainAndReselects();
    void ignoredMessages();
    void typeTravelsAsACode();
    void endings_data();
    void endings();
    void enterAndEscapeNeverClose();
    void keyboardAloneFromTheStart();
    void onlyTheTopBarDrags();
    void extraSerialPortsArePseudoTerminalsOnly();
};

void TestMainWindow::titleSheetsAndBars()
{
    CQelCorvane2ndDlg dlg;
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    const QString title = BuildWindowTitle(LoadResString(57344), GetFileVersionText());
    QVERIFY(title.startsWith(QStringLiteral("Corvane Tool V")));
    QCOMPARE(dlg.Title(), title);
    QCOMPARE(dlg.windowTitle(), title);
    QCOMPARE(dlg.TopBar()->Text(), title);
    QVERIFY(dlg.BottomBar()->Text().isEmpty());
    QCOMPARE(dlg.TopBar()->TextFont().pixelSize(), 14);
    QCOMPARE(dlg.TopBar()->TextFont().weight(), QFont::Bold);

    // Sheet 1: the LAN page, then the WLAN page; sheet 2: the
    // configuration page. The LAN view shows first, on its LAN tab.
    QCOMPARE(dlg.Sheet1()->count(), 2);
    QCOMPARE(dlg.Sheet1()->widget(CQelCorvane2ndDlg::SHEET1_PAGE_LAN), dlg.LanPage());
    QCOMPARE(dlg.Sheet1()->widget(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN), dlg.WlanPage());
    QCOMPARE(dlg.Sheet1()->tabText(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN), QStringLiteral("WLAN (Advanced)"));
    QCOMPARE(dlg.Sheet1()->currentIndex(), int(CQelCorvane2ndDlg::SHEET1_PAGE_LAN));
    QCOMPARE(dlg.Sheet2()->count(), 1);
    QCOMPARE(dlg.Sheet2()->widget(CQelCorvane2ndDlg::SHEET2_PAGE_NET_CONNECTION), dlg.NetConnectionPage());
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_LAN);

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(dlg.Sheet1()->isVisible());
    QVERIFY(!dlg.Sheet2()->isVisible());
    // Top bar across the top; the bottom bar 5 px under the sheet closes
    // the outline; the window ends with it.
    QCOMPARE(dlg.TopBar()->geometry().top(), 0);
    QCOMPARE(dlg.TopBar()->width(), dlg.width());
    const QRect sheet(dlg.Sheet1()->mapTo(&dlg, QPoint(0, 0)), dlg.Sheet1()->size());
    QCOMPARE(dlg.BottomBar()->geometry().top(), sheet.bottom() + 1 + CQelCorvane2ndDlg::BOTTOM_BAR_GAP);
    QCOMPARE(dlg.BottomBar()->geometry().bottom(), dlg.height() - 1);
    QVERIFY(sheet.top() > dlg.TopBar()->geometry().bottom());
}

void TestMainWindow::configureThenCancelKeepsTheRow()
{
    Network net;
    msgbox::ScriptedMessageBox box;
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    dlg.show();
    CQELPageBasicSetting *lan = dlg.LanPage();
    lan->OnBnClickedSearchRefreshBtn();
    QCOMPARE(lan->ListControl()->rowCount(), 3);
    lan->SetListControlFocus(net.wired2);
    QCOMPARE(selectedMac(dlg), net.wired2);

    lan->OnBnClickedBtnConfiguration();
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);
    QVERIFY(dlg.Sheet2()->isVisible());
    QVERIFY(!dlg.Sheet1()->isVisible());
    // The page got a copy of that printer's record, its type as a code.
    QCOMPARE(dlg.NetConnectionPage()->PrinterNetworkInfo().strMACAddress, net.wired2);
    QCOMPARE(dlg.NetConnectionPage()->PrinterNetworkInfo().nPrinterNetworkType, QEL_WIRED_PRINTER);

    dlg.NetConnectionPage()->OnBnClickedBtnCancel();
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_LAN);
    QCOMPARE(selectedMac(dlg), net.wired2);
    QCOMPARE(net.backend.searchCalls.size(), 2); // no new search on cancel
    QVERIFY(box.shown.isEmpty());
}

void TestMainWindow::saveSearchesAgainAndReselects_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("commands");
    // Clicks on the MAC heading before configuring: 0 the search order,
    // 1 ascending, 2 descending.
    QTest::addColumn<int>("sortClicks");
    // A changed value is sent; an unchanged one fails validation. Both
    // end the save attempt and bring the list back.
    QTest::newRow("changed port") << "9101" << 1 << 0;
    QTest::newRow("nothing changed") << "" << 0 << 0;
    // The order the user chose stays across the new search.
    QTest::newRow("changed port, sorted by MAC descending") << "9101" << 1 << 2;
    QTest::newRow("nothing changed, sorted by MAC") << "" << 0 << 1;
}

void TestMainWindow::saveSearchesAgainAndReselects()
{
    QFETCH(QString, port);
    QFETCH(int, commands);
    QFETCH(int, sortClicks);
    Network net;
    msgbox::ScriptedMessageBox box;
    box.setNextAnswers({Answer::Yes});
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CQELPageBasicSetting *lan = dlg.LanPage();
    lan->OnBnClickedSearchRefreshBtn();
    QTableWidget *list = lan->ListControl();
    QHeaderView *header = list->horizontalHeader();
    const int column = CQELPageBasicSetting::COLUMN_MAC;
    for (int i = 0; i < sortClicks; ++i) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    const auto rowMacs = [list] {
        QStringList macs;
        for (int row = 0; row < list->rowCount(); ++row)
            macs << list->item(row, CQELPageBasicSetting::COLUMN_MAC)->text();
        return macs;
    };
    const QStringList before = rowMacs();
    if (sortClicks > 0) {
        QStringList sorted = before;
        std::sort(sorted.begin(), sorted.end());
        if (sortClicks == 2)
            std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(before, sorted);
    }
    lan->SetListControlFocus(net.wired1);
    lan->OnBnClickedBtnConfiguration();
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);

    if (!port.isEmpty())
        dlg.NetConnectionPage()->PortEdit()->setText(port);
    dlg.NetConnectionPage()->OnBnClickedBtnSave();
    QCOMPARE(net.backend.sent.size(), commands);
    // Back to the list after a new search (one wired and one wireless
    // round), with the configured printer selected again rather than the
    // last row a search selects.
    QTRY_COMPARE(net.backend.searchCalls.size(), 4);
    QTRY_COMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_LAN);
    QCOMPARE(selectedMac(dlg), net.wired1);
    QCOMPARE(lan->SelectedMac(), net.wired1);
    // In the order it had, the heading still showing it.
    QCOMPARE(rowMacs(), before);
    QCOMPARE(header->isSortIndicatorShown(), sortClicks > 0);
    if (sortClicks > 0) {
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), sortClicks == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}

void TestMainWindow::ignoredMessages()
{
    Network net;
    msgbox::ScriptedMessageBox box;
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    dlg.show();
    CQELPageBasicSetting *lan = dlg.LanPage();
    lan->OnBnClickedSearchRefreshBtn();
    lan->SetListControlFocus(net.wired2);
    const QMap<QString, _PRINTER_NETWORK_INFO_> table = lan->PrinterNetworkMap();
    const QString unknown = QStringLiteral("AA:BB:CC:DD:EE:FF");

    // +2 with a missing argument or an unknown MAC changes nothing.
    QVERIFY(dlg.M2MessageHandler(nullptr, &net.wired1));
    QVERIFY(dlg.M2MessageHandler(&table, nullptr));
    QVERIFY(dlg.M2MessageHandler(&table, &unknown));
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_LAN);
    QVERIFY(dlg.NetConnectionPage()->PrinterNetworkInfo().strMACAddress.isEmpty());

    // +1 acts only for page 0 and refocuses the row selected before.
    lan->ListControl()->clearSelection();
    const int one = 1;
    QVERIFY(dlg.M1MessageHandler(nullptr));
    QVERIFY(dlg.M1MessageHandler(&one));
    QVERIFY(selectedMac(dlg).isEmpty());
    const int zero = 0;
    QVERIFY(dlg.M1MessageHandler(&zero));
    QCOMPARE(selectedMac(dlg), net.wired2);

    // A known MAC opens it.
    QVERIFY(dlg.M2MessageHandler(&table, &net.wireless));
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);
    QCOMPARE(dlg.NetConnectionPage()->PrinterNetworkInfo().strMACAddress, net.wireless);
    QCOMPARE(dlg.result(), 0); // still running
}

// From the list to the configuration page the type goes as a code, so a
// catalogue that words the list's types alike (or unlike the page's own
// words) still configures a wireless printer as a wireless one.
void TestMainWindow::typeTravelsAsACode()
{
    const ScriptedCatalogue catalogue({{109, QStringLiteral("Netz")}, {110, QStringLiteral("Netz")}});
    Network net;
    msgbox::ScriptedMessageBox box;
    box.setNextAnswers({Answer::Yes});
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    dlg.show();
    CQELPageBasicSetting *lan = dlg.LanPage();
    lan->OnBnClickedSearchRefreshBtn();
    lan->SetListControlFocus(net.wireless);
    lan->OnBnClickedBtnConfiguration();
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);
    CQELPageNetConnectionSetting *page = dlg.NetConnectionPage();
    QCOMPARE(page->PrinterNetworkInfo().nPrinterNetworkType, QEL_WIRELESS_PRINTER);
    QVERIFY(page->SystemNameGroup()->isVisible());
    QCOMPARE(page->SystemNameEdit()->text(), QStringLiteral("Kitchen"));

    page->PortEdit()->setText(QStringLiteral("9101"));
    page->OnBnClickedBtnSave();
    QCOMPARE(net.backend.sent.size(), 1);
    QCOMPARE(net.backend.sent[0].nType, QEL_WIRELESS_PRINTER);
    QCOMPARE(net.backend.sent[0].bytes.size(), 112); // with the system name
    QTRY_COMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_LAN);
}

void TestMainWindow::endings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("storedLanguage");
    // Unsaved WLAN edits: none, or the answer to the question about them.
    QTest::addColumn<QString>("edits");
    QTest::newRow("Close button") << "close" << true << int(QDialog::Rejected) << -1 << "";
    QTest::newRow("WLAN page's Close button") << "wlan close" << true << int(QDialog::Rejected) << -1 << "";
    QTest::newRow("Alt+F4") << "system close" << true << int(QDialog::Rejected) << -1 << "";
    QTest::newRow("language, Yes") << "language yes" << true << int(QDialog::Accepted) << 1 << "";
    QTest::newRow("language, No") << "language no" << false << 0 << -1 << "";
    QTest::newRow("Close button, WLAN edits kept") << "close" << false << 0 << -1 << "keep";
    QTest::newRow("Close button, WLAN edits dropped") << "close" << true << int(QDialog::Rejected) << -1 << "drop";
    QTest::newRow("WLAN Close, edits kept") << "wlan close" << false << 0 << -1 << "keep";
    QTest::newRow("WLAN Close, edits dropped") << "wlan close" << true << int(QDialog::Rejected) << -1 << "drop";
    QTest::newRow("Alt+F4, WLAN edits kept") << "system close" << false << 0 << -1 << "keep";
    QTest::newRow("language, WLAN edits kept") << "language yes" << false << 0 << -1 << "keep";
    QTest::newRow("language, WLAN edits dropped") << "language yes" << true << int(QDialog::Accepted) << 1 << "drop";
}

void TestMainWindow::endings()
{
    QFETCH(QString, action);
    QFETCH(bool, closed);
    QFETCH(int, result);
    QFETCH(int, storedLanguage);
    QFETCH(QString, edits);

    Network net;
    msgbox::ScriptedMessageBox box;
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    int stored = -1;
    dlg.SetLanguageHooks([] { return 0; }, [&stored](int index) { stored = index; });
    dlg.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QString unsaved =
        QStringLiteral("The WLAN settings you changed have not been saved. Do you want to discard the changes?");
    const QString restartDropping = QStringLiteral(
        "The application has to restart to switch the language. The WLAN settings you changed have not been "
        "saved and will be lost. Would you like to continue?");
    const bool language = action.startsWith(QLatin1String("language"));
    QList<Answer> answers;
    if (language && edits.isEmpty())
        answers << (action.endsWith(QLatin1String("yes")) ? Answer::Yes : Answer::No);
    if (!edits.isEmpty()) {
        // A configuration read into the WLAN page and one value changed.
        dlg.WlanPage()->ShowConfigurationRead();
        dlg.WlanPage()->Grid1()->SetValue(22, QStringLiteral("Changed"));
        QVERIFY(dlg.WlanPage()->HasUnsavedEdits());
        answers << (edits == QLatin1String("drop") ? Answer::Yes : Answer::No);
    }
    box.setNextAnswers(answers);
    if (action == QLatin1String("close")) {
        dlg.LanPage()->CloseButton()->click();
    } else if (action == QLatin1String("wlan close")) {
        dlg.Sheet1()->setCurrentIndex(CQelCorvane2ndDlg::SHEET1_PAGE_WLAN);
        dlg.WlanPage()->CloseButton()->click();
    } else if (action == QLatin1String("system close")) {
        dlg.close();
    } else {
        dlg.LanPage()->OnLanguageCommand(32772); // Deutsch
        QVERIFY(!box.shown.isEmpty());
        // The restart question shows no icon, as the tool's questions never do.
        QCOMPARE(box.shown.first().icon, msgbox::Icon::None);
        // One question, also with unsaved WLAN edits: then it says they would
        // be lost, with No as the answer Enter gives.
        QCOMPARE(box.shown.size(), 1);
        QCOMPARE(box.shown.first().buttons, edits.isEmpty() ? msgbox::Buttons::YesNo : msgbox::Buttons::YesNoDefaultNo);
        QCOMPARE(box.texts().first() == restartDropping, !edits.isEmpty());
    }
    // Unsaved WLAN edits are asked about (No by default) before anything ends.
    QCOMPARE(box.texts().contains(unsaved), !edits.isEmpty() && !language);
    QCOMPARE(!dlg.isVisible(), closed);
    QCOMPARE(dlg.result(), result);
    QCOMPARE(stored, storedLanguage);
}

void TestMainWindow::enterAndEscapeNeverClose()
{
    Network net;
    msgbox::ScriptedMessageBox box;
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    dlg.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Keys that no page takes reach the window and its sheets.
    for (QWidget *target : {static_cast<QWidget *>(&dlg), static_cast<QWidget *>(dlg.Sheet1()),
                            static_cast<QWidget *>(dlg.TopBar())}) {
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(target, Qt::Key(key));
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.result(), 0);
        }
    }
    // Escape on the configuration page cancels it; the window stays.
    dlg.LanPage()->OnBnClickedSearchRefreshBtn();
    dlg.LanPage()->OnBnClickedBtnConfiguration();
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);
    QTest::keyClick(dlg.NetConnectionPage(), Qt::Key_Escape);
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_LAN);
    QVERIFY(dlg.isVisible());
    // Enter in the list opens the configuration; the window stays.
    QTest::keyClick(dlg.LanPage()->ListControl(), Qt::Key_Return);
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 0);
}

void TestMainWindow::keyboardAloneFromTheStart()
{
    // A fresh window: the keyboard is on Search, Enter searches, the list
    // takes the focus with the first printer, and Enter there configures it.
    Network net;
    msgbox::ScriptedMessageBox box;
    CQelCorvane2ndDlg dlg(nullptr, &net.backend);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *search = dlg.LanPage()->findChild<QPushButton *>(QStringLiteral("btnSearch1159"));
    QVERIFY(search);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(search));

    const qsizetype searchesBefore = net.backend.searchCalls.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(net.backend.searchCalls.size() > searchesBefore);
    QTRY_COMPARE(dlg.LanPage()->ListControl()->rowCount(), 3);
    // The window manager gives the window back its activation when the
    // search dialog closes; the offscreen platform leaves that to us.
    QApplication::setActiveWindow(&dlg);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dlg.LanPage()->ListControl()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.CurrentView(), CQelCorvane2ndDlg::VIEW_CONFIGURATION);
    QVERIFY(box.shown.isEmpty());
}

void TestMainWindow::onlyTheTopBarDrags()
{
    CQelCorvane2ndDlg dlg;
    dlg.move(50, 60);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QPoint start = dlg.pos();
    drag(dlg.BottomBar(), QPoint(30, 20));
    drag(dlg.Sheet1(), QPoint(30, 20));
    QCOMPARE(dlg.pos(), start);
    drag(dlg.TopBar(), QPoint(30, 20));
    QCOMPARE(dlg.pos(), start + QPoint(30, 20));
}

// CORVANE_EXTRA_SERIAL_PORTS offers pseudo-terminals the system does not
// list (the demo's module), nothing else: no node the port list leaves out.
void TestMainWindow::extraSerialPortsArePseudoTerminalsOnly()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("module-tty"));
    QVERIFY(QFile::link(pty.slavePath(), link));
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QStringList refused{QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"), file,
                              QStringLiteral("/dev/ttyGone0")};
    qputenv("CORVANE_EXTRA_SERIAL_PORTS", (QStringList{pty.slavePath(), link} + refused).join(u':').toLocal8Bit());
    auto unset = qScopeGuard([] { qunsetenv("CORVANE_EXTRA_SERIAL_PORTS"); });
    CQelCorvane2ndDlg dlg;
    DeviceConnection &connection = dlg.WlanPage()->DeviceDialog()->Connection();
    connection.SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    const QStringList entries = connection.PortEntries();
    QVERIFY2(entries.contains(pty.slavePath()) && entries.contains(link), qPrintable(entries.join(u' ')));
    for (const QString &port : refused)
        QVERIFY2(!entries.contains(port), qPrintable(port));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
