// The LAN page: list order and selection, panel texts, capability bits,
// the browser address, the configuration request, the language flow.

#include "BCMenu.h"
#include "CButtonST.h"
#include "CQELPageBasicSetting.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"
#include "ScriptedCatalogue.h"

#include <QApplication>
#include <QHeaderView>
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

using msgbox::Answer;

// Drives the LAN page through a fake network backend or through records handed straight to
// ShowSearchResults, then reads back the list, the panel, the button states and the emitted
// signals. Each test builds its own page, so no selection, language or search result leaks from
// one to the next. A typical path is records in, rows numbered with wired before wireless, last
// row selected, and then a click or key whose effect is read from a signal spy, a browser-opener
// lambda or the scripted message box. Helpers, hooks and boxes that the page refers to are
// declared before it, so they outlive it. Slots ending in _data supply the rows for the test of
// the same name.
class TestLanPage : public QObject
{
    Q_OBJECT

private:
    // Returns an empty string where the table has no item, so a missing cell and a blank one
    // compare alike; the row and column need no check beforehand.
    static QString cell(const CQELPageBasicSetting &page, int row, int column)
    {
        const QTableWidgetItem *item = page.ListControl()->item(row, column);
        return item ? item->text() : QString();
    }
    // Collects the cells of a row from left to right, so one comparison covers number, address,
    // MAC, name and type and also fails if the column order changes.
    static QStringList rowTexts(const CQELPageBasicSetting &page, int row)
    {
        QStringList texts;
        for (int c = 0; c < CQELPageBasicSetting::COLUMN_COUNT; ++c)
            texts << cell(page, row, c);
        return texts;
    }
    // Gives -1 both when nothing is selected and when several rows are, so a comparison with a row
    // number also proves that the selection is single. selectedRows() counts a row just when all
    // its columns are selected.
    static int selectedRow(const CQELPageBasicSetting &page)
    {
        const auto rows = page.ListControl()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

private slots:
    void searchListsWiredBeforeWirelessAndSelectsTheLastRow()
    {
        FakeLanBackend backend;
        backend.interfaces = 2;
        // The map key is the MAC text made from the record itself. Rows within a type come out in
        // key order, which is why 4D:01 lands above 4D:02.
        backend.ethernet.insert(MacOf(MakeWired(0x01, 11).MacAddr), MakeWired(0x01, 11));
        backend.ethernet.insert(MacOf(MakeWired(0x02, 12).MacAddr), MakeWired(0x02, 12));
        const _WLAN_INFO_ w = MakeWireless(0x03, 13, 0x91, "Kitchen");
        backend.wlan.insert(MacOf(w.MacAddr), w);

        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting page;
        page.SetNetworkBackend(&backend);
        page.resize(700, 500);
        page.show();
        // The caption doubles as a sign of state: "Search" until the first search has run,
        // "Refresh" afterwards.
        QCOMPARE(page.SearchButton()->text(), QStringLiteral("Search"));
        QVERIFY(!page.ConfigurationButton()->isEnabled());

        // Calls the slot directly, so the search has finished and the list is filled by the time
        // the next line runs.
        page.OnBnClickedSearchRefreshBtn();

        QVERIFY(box.shown.isEmpty());
        QCOMPARE(page.SearchButton()->text(), QStringLiteral("Refresh"));
        QCOMPARE(page.ListControl()->rowCount(), 3);
        // The number column counts from 1 while rows and SelectedItem() count from 0, so the
        // printer numbered 3 is item 2. The wireless record sorts last because of its type: wired
        // records are listed first whatever their MAC.
        QCOMPARE(rowTexts(page, 0), (QStringList{"1", "10.250.0.11", "00:1A:2B:3C:4D:01", "-", "Wired"}));
        QCOMPARE(rowTexts(page, 1), (QStringList{"2", "10.250.0.12", "00:1A:2B:3C:4D:02", "-", "Wired"}));
        QCOMPARE(rowTexts(page, 2), (QStringList{"3", "10.250.0.13", "00:1A:2B:3C:5E:03", "Kitchen", "Wireless"}));
        // The first cell of each row carries the zero-based index under UserRole, next to the
        // visible number: the row showing "3" holds 2.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(page.ListControl()->item(row, 0)->data(Qt::UserRole).toInt(), row);
        QCOMPARE(page.SelectedItem(), 2);
        QCOMPARE(selectedRow(page), 2);
        // The panel has five texts in a fixed order with the address at 0 and the MAC at 1; later
        // checks use those two positions.
        QCOMPARE(page.PanelTexts(),
                 (QStringList{"10.250.0.13", "00:1A:2B:3C:5E:03", "255.255.255.0", "10.250.0.1", "9100"}));
        QVERIFY(page.ConfigurationButton()->isEnabled());
        QVERIFY(page.BrowserButton()->isEnabled());
        QCOMPARE(page.PrinterNetworkMap().size(), 3);

        // Selecting another row shows it; a click on empty space keeps it.
        page.ListControl()->selectRow(0);
        QCOMPARE(page.SelectedItem(), 0);
        QCOMPARE(page.PanelTexts().at(1), QStringLiteral("00:1A:2B:3C:4D:01"));
        QWidget *viewport = page.ListControl()->viewport();
        // Five pixels in from the lower right corner is below the three rows at this window size,
        // so the click hits no item. By default an item view may drop its selection on such a
        // click, which would leave the panel and buttons without a printer.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 5, viewport->height() - 5));
        QCOMPARE(selectedRow(page), 0);
        QCOMPARE(page.SelectedItem(), 0);

        // The main window reselects a printer by its MAC text.
        page.SetListControlFocus(QStringLiteral("00:1A:2B:3C:4D:02"));
        QCOMPARE(selectedRow(page), 1);
        page.SetListControlFocus(QStringLiteral("00:1a:2b:3c:4d:01")); // exact match only
        QCOMPARE(selectedRow(page), 1);
    }

    // A wireless printer without a name (none reported, or no name field at
    // all) shows "-" like a wired one.
    void wirelessWithoutNameShowsADash_data()
    {
        // The column is an int because the literals in the rows are ints and QFETCH needs the
        // exact column type; the value is narrowed to quint8 where the record is built.
        QTest::addColumn<int>("mask0");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("name field, empty") << 0x91 << QByteArray();
        QTest::newRow("no name field") << 0x11 << QByteArray();
    }
    void wirelessWithoutNameShowsADash()
    {
        QFETCH(int, mask0);
        QFETCH(QByteArray, name);
        FakeLanBackend backend;
        const _WLAN_INFO_ w = MakeWireless(0x03, 13, quint8(mask0), name);
        backend.wlan.insert(MacOf(w.MacAddr), w);
        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting page;
        page.SetNetworkBackend(&backend);
        page.OnBnClickedSearchRefreshBtn();
        QCOMPARE(rowTexts(page, 0), (QStringList{"1", "10.250.0.13", "00:1A:2B:3C:5E:03", "-", "Wireless"}));
    }

    // The list as a person uses it: addresses sort by their numbers, Tab
    // leaves the list, a name cut off by its column shows whole on hover
    // (never as markup), the fields under the list stay legible.
    void listFitsAPersonsHabits()
    {
        FakeLanBackend backend;
        // The last byte serves as both MAC ending and address ending. Sorted as text the four
        // addresses would run 130, 20, 200, 3; sorted by number they run 3, 20, 130, 200, so the
        // click below tells the two orders apart.
        for (const quint8 last : {130, 20, 3}) {
            const _ETHERNET_INFO_ e = MakeWired(last, last);
            backend.ethernet.insert(MacOf(e.MacAddr), e);
        }
        const _WLAN_INFO_ w = MakeWireless(0x09, 200, 0x91, "<b>Lager & Versand, Halle 7</b>");
        backend.wlan.insert(MacOf(w.MacAddr), w);
        msgbox::ScriptedMessageBox box;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // The layout hands the page to the window, which deletes it when the window goes out of
        // scope, so the test must not delete it.
        auto *page = new CQELPageBasicSetting;
        layout->addWidget(page);
        page->SetNetworkBackend(&backend);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        page->OnBnClickedSearchRefreshBtn();

        // Mouse events for a header go to its viewport, and sectionViewportPosition gives x in
        // that viewport's coordinates. Five pixels inside section 1 hits the address heading
        // without relying on column widths.
        QTest::mouseClick(page->ListControl()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(page->ListControl()->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QStringList addresses;
        for (int row = 0; row < page->ListControl()->rowCount(); ++row)
            addresses << page->ListControl()->item(row, 1)->text();
        QCOMPARE(addresses, (QStringList{"10.250.0.3", "10.250.0.20", "10.250.0.130", "10.250.0.200"}));

        // The row is looked up by address because the sort may have moved it since the search.
        const int wirelessRow = addresses.indexOf(QStringLiteral("10.250.0.200"));
        // Qt treats a tooltip that looks like markup as rich text. The name is therefore escaped
        // and wrapped in qt tags: the reader sees the literal <b>, and the long text can wrap.
        QCOMPARE(page->ListControl()->item(wirelessRow, 3)->toolTip(),
                 QStringLiteral("<qt>&lt;b&gt;Lager &amp; Versand, Halle 7&lt;/b&gt;</qt>"));

        page->ListControl()->setFocus();
        // A table view by default uses Tab to step from cell to cell, which would trap a keyboard
        // user in the list. The page has to turn that off for the focus to move on.
        QTest::keyClick(page->ListControl(), Qt::Key_Tab);
        QVERIFY(!page->ListControl()->hasFocus());

        // Read-only, but not disabled: a disabled field is drawn greyed out and its text can't be
        // selected for copying.
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            QVERIFY(edit->isReadOnly());
            QVERIFY(edit->isEnabled());
        }
    }

    // A long list scrolled to its last printer after a search shows whole
    // rows: the top one is not half hidden under the header, whatever the
    // style's own scroll mode.
    void longListShowsWholeRowsAfterASearch()
    {
        QMap<QString, _WLAN_INFO_> wlan;
        for (int i = 1; i <= 30; ++i) {
            const _WLAN_INFO_ w = MakeWireless(quint8(i), quint8(i), 0x91, "Shop");
            wlan.insert(MacOf(w.MacAddr), w);
        }
        // A style that scrolls item views by pixel, as some platforms' do.
        struct PixelScrollStyle : QProxyStyle
        {
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *data) const override
            {
                if (hint == SH_ItemView_ScrollMode)
                    return QAbstractItemView::ScrollPerPixel;
                return QProxyStyle::styleHint(hint, option, widget, data);
            }
        };
        // The name is saved instead of the pointer because QApplication::setStyle deletes the
        // style it replaces; a kept pointer would dangle.
        const QString previousStyle = QApplication::style()->name();
        QApplication::setStyle(new PixelScrollStyle);
        // The guard restores the style on every way out, including the early return of a failed
        // QCOMPARE; otherwise the tests that follow would run with pixel scrolling.
        const auto restore = qScopeGuard([&previousStyle] { QApplication::setStyle(previousStyle); });
        // Heights a few pixels apart leave different remainders when divided by the row height, so
        // the check can't pass merely because a whole number of rows happens to fit.
        for (const int height : {480, 487, 493}) {
            CQELPageBasicSetting page;
            page.resize(610, height);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.ShowSearchResults({}, wlan);
            // Lets pending layout and scroll work finish before positions are read.
            QApplication::processEvents();
            QTableWidget *list = page.ListControl();
            QCOMPARE(list->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
            // The row at viewport y 0 is the topmost visible one. It must be above 0, or the list
            // never scrolled, and its rectangle must start exactly at 0, or it is cut by the
            // header.
            const int top = list->rowAt(0);
            QVERIFY(top > 0);
            QCOMPARE(list->visualItemRect(list->item(top, 0)).top(), 0);
            // Row 29 is the thirtieth and last printer. It has to fit entirely in the viewport,
            // not just peek in at the lower edge.
            QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(29, 0))));
        }
    }

    void searchWithoutInterfaceShowsTheMessageAndLeavesTheListEmpty()
    {
        FakeLanBackend backend;
        backend.interfaces = 0;
        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting page;
        page.SetNetworkBackend(&backend);
        // Earlier results go away with the new search.
        page.ShowSearchResults({{MacOf(MakeWired(1, 11).MacAddr), MakeWired(1, 11)}}, {});
        QCOMPARE(page.ListControl()->rowCount(), 1);

        page.OnBnClickedSearchRefreshBtn();

        QCOMPARE(box.texts(), QStringList{"NO NETWORK CONNECTION FOUND"});
        QCOMPARE(box.shown.first().icon, msgbox::Icon::Error);
        // With no interface the page stops before it asks the backend to search, so the user gets
        // one message and no wait.
        QVERIFY(backend.searchCalls.isEmpty());
        QCOMPARE(page.ListControl()->rowCount(), 0);
        QVERIFY(page.PrinterNetworkMap().isEmpty());
        QVERIFY(!page.ConfigurationButton()->isEnabled());
        QVERIFY(!page.BrowserButton()->isEnabled());
        QCOMPARE(page.PanelTexts(), QStringList(5, QString()));

        QSignalSpy config(&page, &CQELPageBasicSetting::configurationRequested);
        // A disabled button swallows clicks, so the slot is called directly, and Enter is sent to
        // the empty list; both must find no selected row and emit nothing.
        page.OnBnClickedBtnConfiguration();
        QTest::keyClick(page.ListControl(), Qt::Key_Return);
        QCOMPARE(config.count(), 0);
    }

    // Zero means a manual address and any other value counts as DHCP: 7 gives the same "(DHCP)"
    // suffix as 1. The page must test for non-zero, not for equality with 1.
    void panelShowsDhcpBesideTheAddress_data()
    {
        QTest::addColumn<int>("dhcp");
        QTest::addColumn<QString>("panelIp");
        QTest::newRow("manual") << 0 << "10.250.0.20";
        QTest::newRow("dhcp") << 1 << "10.250.0.20 (DHCP)";
        QTest::newRow("dhcp, other value") << 7 << "10.250.0.20 (DHCP)";
    }
    void panelShowsDhcpBesideTheAddress()
    {
        QFETCH(int, dhcp);
        QFETCH(QString, panelIp);
        CQELPageBasicSetting page;
        const _ETHERNET_INFO_ e = MakeWired(0x20, 20, quint8(dhcp));
        page.ShowSearchResults({{MacOf(e.MacAddr), e}}, {});
        QCOMPARE(page.PanelTexts().at(0), panelIp);
        // The suffix belongs to the panel alone. The list cell keeps the bare address.
        QCOMPARE(cell(page, 0, CQELPageBasicSetting::COLUMN_IP), QStringLiteral("10.250.0.20"));
    }

    // Bit 0x10 of the first mask byte governs the configuration button and bit 0x01 the browser
    // button. 0x90 lacks 0x01, so it has no browser; 0x81 lacks 0x10, so it has no configuration.
    void capabilityBitsSetTheButtonsOfTheSelectedPrinter_data()
    {
        QTest::addColumn<int>("mask0");
        QTest::addColumn<bool>("configuration");
        QTest::addColumn<bool>("browser");
        QTest::newRow("all") << 0x91 << true << true;
        QTest::newRow("no web page") << 0x90 << true << false;
        QTest::newRow("not settable") << 0x81 << false << true;
        QTest::newRow("none") << 0x00 << false << false;
    }
    void capabilityBitsSetTheButtonsOfTheSelectedPrinter()
    {
        QFETCH(int, mask0);
        QFETCH(bool, configuration);
        QFETCH(bool, browser);
        CQELPageBasicSetting page;
        const _ETHERNET_INFO_ e = MakeWired(0x01, 11);
        const _WLAN_INFO_ w = MakeWireless(0x02, 12, quint8(mask0));
        // The wired printer becomes row 0 and the wireless one row 1. The last row is selected, so
        // the mask under test applies at once.
        page.ShowSearchResults({{MacOf(e.MacAddr), e}}, {{MacOf(w.MacAddr), w}});
        QCOMPARE(page.SelectedItem(), 1);
        QCOMPARE(page.ConfigurationButton()->isEnabled(), configuration);
        QCOMPARE(page.BrowserButton()->isEnabled(), browser);

        // Enter and a double click follow the button's state.
        QSignalSpy requested(&page, &CQELPageBasicSetting::configurationRequested);
        QTest::keyClick(page.ListControl(), Qt::Key_Return);
        // The page isn't shown here, so the table's signal is emitted directly instead of aiming a
        // mouse click at a row.
        emit page.ListControl()->cellDoubleClicked(1, 0);
        // One request from Enter and one from the double click when the bit is set. Neither route
        // may get round a disabled button.
        QCOMPARE(requested.count(), configuration ? 2 : 0);

        // The buttons follow the selection: a capable (wired) printer, the
        // wireless one again, then the capable one once more.
        for (const int row : {0, 1, 0}) {
            // Going 0, 1, 0 catches a button that is enabled or disabled once and then sticks. Row
            // 0 is wired and has no mask, so both its buttons are on whatever the mask under test
            // says.
            page.ListControl()->selectRow(row);
            QCOMPARE(page.SelectedItem(), row);
            QCOMPARE(page.ConfigurationButton()->isEnabled(), row == 0 || configuration);
            QCOMPARE(page.BrowserButton()->isEnabled(), row == 0 || browser);
        }
        // Enter and a double click on the capable printer open its page.
        requested.clear();
        QTest::keyClick(page.ListControl(), Qt::Key_Return);
        emit page.ListControl()->cellDoubleClicked(0, 0);
        QCOMPARE(requested.count(), 2);
    }

    // Just the value 1 selects https. The row with 2 pins that down: it gives http, so the byte
    // must not be read as a plain true or false.
    void launchBrowserOpensTheSchemeAndAddress_data()
    {
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("url");
        QTest::newRow("wired http") << false << 0 << "http://10.250.0.30";
        QTest::newRow("wired https") << false << 1 << "https://10.250.0.30";
        QTest::newRow("wired other value") << false << 2 << "http://10.250.0.30";
        QTest::newRow("wireless https") << true << 1 << "https://10.250.0.30";
        QTest::newRow("wireless http") << true << 0 << "http://10.250.0.30";
    }
    void launchBrowserOpensTheSchemeAndAddress()
    {
        QFETCH(bool, wireless);
        QFETCH(int, http);
        QFETCH(QString, url);
        CQELPageBasicSetting page;
        QList<QUrl> opened;
        // The opener takes the place of a real browser. It returns true to report a successful
        // start, which keeps the page from showing its warning.
        page.SetBrowserOpener([&opened](const QUrl &u) {
            opened << u;
            return true;
        });
        if (wireless) {
            const _WLAN_INFO_ w = MakeWireless(0x30, 30, 0x91, {}, quint8(http));
            page.ShowSearchResults({}, {{MacOf(w.MacAddr), w}});
        } else {
            const _ETHERNET_INFO_ e = MakeWired(0x30, 30, 0, quint8(http));
            page.ShowSearchResults({{MacOf(e.MacAddr), e}}, {});
        }
        QTest::mouseClick(page.BrowserButton(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(), url);
    }

    // A catalogue may word the two types alike in the list: the page still
    // tells them apart by their code (capability bits only for wireless
    // printers, the wired record's Http byte only for wired ones).
    void typesWordedAlikeAreToldApartByCode()
    {
        // The catalogue is in place before the page and its rows are made, since the type words
        // are fetched from it. Texts 109 and 110 both become "Netz".
        const ScriptedCatalogue catalogue({{109, QStringLiteral("Netz")}, {110, QStringLiteral("Netz")}});
        CQELPageBasicSetting page;
        QList<QUrl> opened;
        page.SetBrowserOpener([&opened](const QUrl &u) {
            opened << u;
            return true;
        });
        // The scheme bytes differ on purpose, 0 for wired and 1 for wireless. If the page mixed
        // the types up by their equal wording, an address would open with the wrong scheme.
        const _ETHERNET_INFO_ e = MakeWired(0x01, 11, 0, 0);
        const _WLAN_INFO_ w = MakeWireless(0x02, 12, 0x91, {}, 1);
        page.ShowSearchResults({{MacOf(e.MacAddr), e}}, {{MacOf(w.MacAddr), w}});
        QCOMPARE(cell(page, 0, CQELPageBasicSetting::COLUMN_TYPE), QStringLiteral("Netz"));
        QCOMPARE(cell(page, 1, CQELPageBasicSetting::COLUMN_TYPE), QStringLiteral("Netz"));

        QTest::mouseClick(page.BrowserButton(), Qt::LeftButton);
        page.ListControl()->selectRow(0);
        QVERIFY2(page.ConfigurationButton()->isEnabled(), "a wired printer has no capability bits");
        QVERIFY(page.BrowserButton()->isEnabled());
        QTest::mouseClick(page.BrowserButton(), Qt::LeftButton);
        // The wireless printer opens first because the last row is selected after filling, then
        // the wired one after selectRow(0).
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://10.250.0.12"), QUrl("http://10.250.0.11")}));
    }

    // No browser to start: a message with the address, in the page's
    // language; a browser that starts shows none.
    void launchBrowserWithoutABrowserSaysSo()
    {
        msgbox::ScriptedMessageBox box;
        CQELPageBasicSetting page;
        bool available = false;
        // The lambda reads the flag by reference, so changing it later switches the same page
        // between failure and success.
        page.SetBrowserOpener([&available](const QUrl &) { return available; });
        const _ETHERNET_INFO_ e = MakeWired(0x30, 30, 0, 1);
        page.ShowSearchResults({{MacOf(e.MacAddr), e}}, {});
        QTest::mouseClick(page.BrowserButton(), Qt::LeftButton);
        QCOMPARE(box.texts(), QStringList{"No web browser could be started. Open this address in a browser by "
                                          "hand:\nhttps://10.250.0.30"});
        QCOMPARE(box.shown.first().icon, msgbox::Icon::Warning);
        available = true;
        QTest::mouseClick(page.BrowserButton(), Qt::LeftButton);
        // Still one box in total: the successful start added none.
        QCOMPARE(box.shown.size(), 1);

        // The page already exists when this catalogue appears, so the message has to be translated
        // when it is shown. The address goes in after translation, which is why the key still
        // contains %1.
        const ScriptedCatalogue german(
            {}, {{"No web browser could be started. Open this address in a browser by hand:\n%1", "Kein Browser: %1"}});
        available = false;
        QTest::mouseClick(page.BrowserButton(), Qt::LeftButton);
        QCOMPARE(box.texts().last(), QStringLiteral("Kein Browser: https://10.250.0.30"));
    }

    void launchBrowserWithAnEmptyListOpensNothing()
    {
        CQELPageBasicSetting page;
        int calls = 0;
        page.SetBrowserOpener([&calls](const QUrl &) {
            ++calls;
            return true;
        });
        // Calls the slot directly so that its own check for an empty list is tested, not the state
        // of the button.
        page.OnBnClickedBtnBrowser();
        QCOMPARE(calls, 0);
    }

    void configurationButtonDoubleClickAndEnterHandTheRowToTheMainWindow()
    {
        CQELPageBasicSetting page;
        page.resize(700, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const _ETHERNET_INFO_ a = MakeWired(0x01, 11), b = MakeWired(0x02, 12);
        page.ShowSearchResults({{MacOf(a.MacAddr), a}, {MacOf(b.MacAddr), b}}, {});
        QSignalSpy spy(&page, &CQELPageBasicSetting::configurationRequested);

        page.ListControl()->selectRow(0);
        QTest::mouseClick(page.ConfigurationButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(1).toString(), QStringLiteral("00:1A:2B:3C:4D:01"));
        // The first signal argument is the map of all printers found, the second the MAC of the
        // chosen one. The receiver can look the record up without asking the page again.
        const auto map = spy.last().at(0).value<QMap<QString, _PRINTER_NETWORK_INFO_>>();
        QCOMPARE(map.size(), 2);
        // The button stores the MAC as well as emitting it, unlike Enter further down.
        QCOMPARE(page.SelectedMac(), QStringLiteral("00:1A:2B:3C:4D:01"));

        // Enter opens the row but leaves the stored MAC as it was.
        page.ListControl()->selectRow(1);
        QTest::keyClick(page.ListControl(), Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(1).toString(), QStringLiteral("00:1A:2B:3C:4D:02"));
        QCOMPARE(page.SelectedMac(), QStringLiteral("00:1A:2B:3C:4D:01"));

        // A double click on a row opens it and stores it.
        const QRect r = page.ListControl()->visualItemRect(page.ListControl()->item(1, 2));
        // An item view accepts a double click just when the press before it was on the same cell,
        // so a plain click on that cell goes first. The count of 3 also shows that the single
        // click opens nothing.
        QTest::mouseClick(page.ListControl()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(page.ListControl()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(spy.count(), 3);
        QCOMPARE(page.SelectedMac(), QStringLiteral("00:1A:2B:3C:4D:02"));
    }

    void printerTextsAreShownAsPlainText()
    {
        CQELPageBasicSetting page;
        page.resize(700, 500);
        const _WLAN_INFO_ w = MakeWireless(0x40, 40, 0x91, "<b>x</b>");
        page.ShowSearchResults({}, {{MacOf(w.MacAddr), w}});
        const QTableWidgetItem *item = page.ListControl()->item(0, CQELPageBasicSetting::COLUMN_SYSTEM_NAME);
        QCOMPARE(item->text(), QStringLiteral("<b>x</b>"));
        // The list draws item texts literally: the column needs room for the
        // tags themselves, not only for a bold "x".
        QTableWidget *list = page.ListControl();
        const QModelIndex index = list->model()->index(0, CQELPageBasicSetting::COLUMN_SYSTEM_NAME);
        // The delegate is asked for its size directly, so the measurement doesn't depend on the
        // current column width. HasDisplay tells it that there is text to measure.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.features |= QStyleOptionViewItem::HasDisplay;
        const QSize hint = list->itemDelegateForIndex(index)->sizeHint(option, index);
        // Drawn as markup, the name would need room for a single "x"; drawn literally it needs all
        // eight characters, so a smaller hint means that tags were interpreted.
        QVERIFY(hint.width() >= QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("<b>x</b>")));
    }

    // The first click sorts ascending and the second descending. As text "9" would top the
    // descending numbers, not "11", and a case-sensitive order would put "Zeta" before "alpha" and
    // so leave "alpha" last.
    void headingClickSortsAndKeepsTheSelectedPrinter_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("firstRow"); // text of that column in row 0
        QTest::addColumn<QString>("lastRow");
        QTest::newRow("# descending is numeric") << 0 << 2 << "11" << "1";
        QTest::newRow("# ascending") << 0 << 1 << "1" << "11";
        QTest::newRow("name ignores case") << 3 << 1 << "-" << "Zeta";
        QTest::newRow("name descending") << 3 << 2 << "Zeta" << "-";
        QTest::newRow("type") << 4 << 1 << "Wired" << "Wireless";
    }
    void headingClickSortsAndKeepsTheSelectedPrinter()
    {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QString, firstRow);
        QFETCH(QString, lastRow);
        EthernetInfoMap wired;
        // Nine wired and two wireless printers make eleven rows, enough for two-digit numbers,
        // without which a text sort and a numeric sort would look the same.
        for (int i = 0; i < 9; ++i) {
            const _ETHERNET_INFO_ e = MakeWired(quint8(i), quint8(50 + i));
            wired.insert(MacOf(e.MacAddr), e);
        }
        const _WLAN_INFO_ a = MakeWireless(0x20, 70, 0x91, "alpha");
        const _WLAN_INFO_ z = MakeWireless(0x21, 71, 0x91, "Zeta");
        CQELPageBasicSetting page;
        page.resize(700, 500);
        page.show();
        page.ShowSearchResults(wired, {{MacOf(a.MacAddr), a}, {MacOf(z.MacAddr), z}});
        // Selects "alpha", which isn't the row chosen by default, so the final checks prove that
        // the selection follows the printer and not the row position.
        page.SetListControlFocus(QStringLiteral("00:1A:2B:3C:5E:20"));

        QHeaderView *header = page.ListControl()->horizontalHeader();
        for (int i = 0; i < clicks; ++i) {
            // The click point is worked out afresh for each click, at the middle of the section
            // and away from the resize handles at its borders.
            const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(page.ListControl()->rowCount(), 11);
        QCOMPARE(cell(page, 0, column), firstRow);
        QCOMPARE(cell(page, 10, column), lastRow);
        QCOMPARE(cell(page, selectedRow(page), CQELPageBasicSetting::COLUMN_MAC), QStringLiteral("00:1A:2B:3C:5E:20"));
        // After sorting, the page's own index must agree with the view's selected row; a stale
        // index would make the panel and buttons act on another printer.
        QCOMPARE(page.SelectedItem(), selectedRow(page));
        QCOMPARE(page.PanelTexts().at(1), QStringLiteral("00:1A:2B:3C:5E:20"));
    }

    void closeAsksTheMainWindowToEnd()
    {
        CQELPageBasicSetting page;
        QSignalSpy spy(&page, &CQELPageBasicSetting::closeRequested);
        QTest::mouseClick(page.CloseButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    // Commands map to indices by table and not by subtraction: 32784 gives 7 but 32785 gives 6. In
    // the row with current 12, choosing English still asks and stores 0, so an out-of-range
    // language is shown as English without being treated as already chosen.
    void languageCommands_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("stored");  // -1: SetLanguageResource not called
        QTest::addColumn<int>("checkedNext"); // check mark the next time the menu opens
        QTest::newRow("same language") << 1 << 32772 << QList<Answer>{} << 0 << -1 << 1;
        QTest::newRow("another, No") << 1 << 32793 << QList<Answer>{Answer::No} << 1 << -1 << 1;
        QTest::newRow("another, Yes") << 1 << 32785 << QList<Answer>{Answer::Yes} << 1 << 6 << 6;
        QTest::newRow("russian by command") << 0 << 32784 << QList<Answer>{Answer::Yes} << 1 << 7 << 7;
        QTest::newRow("index out of range shows English") << 12 << 32771 << QList<Answer>{Answer::Yes} << 1 << 0 << 0;
        QTest::newRow("unknown command") << 0 << 32775 << QList<Answer>{} << 0 << -1 << 0;
    }
    void languageCommands()
    {
        QFETCH(int, current);
        QFETCH(int, command);
        QFETCH(QList<Answer>, answers);
        QFETCH(int, questions);
        QFETCH(int, stored);
        QFETCH(int, checkedNext);

        msgbox::ScriptedMessageBox box;
        box.setNextAnswers(answers);
        int appLanguage = current;
        QList<int> calls;
        CQELPageBasicSetting page;
        // The first hook reads the application's language and the second stores it. Here both
        // share appLanguage, so a stored choice is what the next read returns.
        page.SetLanguageHooks([&appLanguage] { return appLanguage; },
                              [&appLanguage, &calls](int index) {
                                  calls << index;
                                  appLanguage = index;
                              });
        QSignalSpy changed(&page, &CQELPageBasicSetting::languageChanged);

        // The menu has both a parent and a unique_ptr. That works because locals are destroyed in
        // reverse order: the menu goes first and detaches itself from the page, so it isn't
        // deleted twice.
        std::unique_ptr<BCMenu> menu(page.CreateLanguageMenu(&page));
        QCOMPARE(menu->actions().size(), 12);
        QCOMPARE(menu->CheckedLanguage(), (current >= 0 && current < 12) ? current : 0);
        page.OnLanguageCommand(command);

        QCOMPARE(box.shown.size(), questions);
        if (questions) {
            QCOMPARE(box.shown.first().text,
                     QStringLiteral("This application have to restart for switching the language. "
                                    "Would you like to continue ?"));
            QCOMPARE(box.shown.first().buttons, msgbox::Buttons::YesNo);
        }
        QCOMPARE(calls, stored < 0 ? QList<int>{} : QList<int>{stored});
        // The signal accompanies a stored change one for one; a refused question, the current
        // language or an unknown command gives neither.
        QCOMPARE(changed.count(), stored < 0 ? 0 : 1);

        // A second menu is built because the check mark is set when the menu is created; the first
        // one would still show the old language.
        std::unique_ptr<BCMenu> next(page.CreateLanguageMenu(&page));
        QCOMPARE(next->CheckedLanguage(), checkedNext);
    }

    void languageButtonPopsUpTheMenuAndRunsTheChosenCommand()
    {
        msgbox::ScriptedMessageBox box;
        box.setNextAnswers({Answer::Yes});
        QList<int> calls;
        CQELPageBasicSetting page;
        page.SetLanguageHooks([] { return 0; }, [&calls](int index) { calls << index; });
        QSignalSpy changed(&page, &CQELPageBasicSetting::languageChanged);
        page.show();

        bool sawMenu = false;
        // The timer is set up before the slot is called because the slot stays in the menu's own
        // event loop until the menu closes. Code placed after the call couldn't reach the open
        // menu.
        QTimer::singleShot(100, &page, [&sawMenu] {
            auto *menu = qobject_cast<BCMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            sawMenu = menu->CheckedLanguage() == 0;
            if (QAction *japanese = menu->ActionForCommand(32789))
                japanese->trigger();
            // Triggering an action from code doesn't close the popup, so it is closed by hand;
            // without this the slot wouldn't return.
            menu->close();
        });
        page.OnBnClickedBtnLanguage();

        QVERIFY(sawMenu);
        QCOMPARE(calls, QList<int>{9});
        QCOMPARE(changed.count(), 1);
        // The read hook still answers 0 here, so the 9 shows that the page itself remembers the
        // language just chosen.
        QCOMPARE(page.MenuLanguage(), 9);
    }

    // The language menu opens at its button, however the button was pressed
    // and wherever the mouse pointer is: touching the button's lower edge
    // (or its upper one where the screen has no room below), overlapping
    // it sideways, and on the screen.
    void languageMenuOpensAtItsButton_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("corner"); // where the pointer waits: 0 top-left .. 3 bottom-right
        // Three ways of pressing times four pointer corners gives twelve rows. A menu placed at
        // the mouse pointer would fail in them, since the pointer waits far from the button.
        for (const char *how : {"mouse", "space", "shortcut"})
            for (int corner = 0; corner < 4; ++corner)
                QTest::addRow("%s, pointer in corner %d", how, corner) << QString::fromLatin1(how) << corner;
    }
    void languageMenuOpensAtItsButton()
    {
        QFETCH(QString, how);
        QFETCH(int, corner);
        CQELPageBasicSetting page;
        page.SetLanguageHooks([] { return 0; }, [](int) {});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CButtonST *button = page.LanguageButton();
        const QRect screen = button->screen()->availableGeometry();
        // Bit 0 of the corner picks right over left and bit 1 bottom over top, so 3 is bottom
        // right. The two-pixel inset keeps the pointer inside the available area.
        const QPoint pointer(corner & 1 ? screen.right() - 2 : screen.left() + 2,
                             corner & 2 ? screen.bottom() - 2 : screen.top() + 2);
        QCursor::setPos(button->screen(), pointer);

        QRect menuRect;
        QTimer poll;
        // The timer keeps firing inside the menu's event loop. It notes the geometry while the
        // menu is visible and then closes it, which lets the blocked click or key call below
        // return.
        connect(&poll, &QTimer::timeout, &page, [&] {
            auto *menu = qobject_cast<BCMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            menuRect = menu->geometry();
            menu->close();
        });
        poll.start(20);
        if (how == QStringLiteral("mouse")) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        } else if (how == QStringLiteral("space")) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            // What a shortcut or mnemonic does to a button.
            button->animateClick();
            // animateClick returns at once and releases the button later, so the test has to wait
            // here. The mouse and space branches return after the menu has closed.
            QTRY_VERIFY_WITH_TIMEOUT(menuRect.isValid(), 10000);
        }
        poll.stop();

        QVERIFY(menuRect.isValid());
        const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QString where = QStringLiteral("menu %1,%2 %3x%4, button %5,%6 %7x%8")
                                  .arg(menuRect.x()).arg(menuRect.y()).arg(menuRect.width()).arg(menuRect.height())
                                  .arg(anchor.x()).arg(anchor.y()).arg(anchor.width()).arg(anchor.height());
        // QRect::bottom() is top plus height minus 1, so a menu directly below starts at bottom
        // plus 1. A button at top 100 with height 25 has bottom 124; a menu at 125 gives 125 - 124
        // - 1 = 0. Two pixels of slack allow for frames.
        const bool below = qAbs(menuRect.top() - anchor.bottom() - 1) <= 2;
        const bool above = qAbs(anchor.top() - menuRect.bottom() - 1) <= 2;
        QVERIFY2(below || above, qPrintable(where));
        QVERIFY2(menuRect.left() <= anchor.right() && menuRect.right() >= anchor.left(), qPrintable(where));
        QVERIFY2(screen.contains(menuRect), qPrintable(where));
        // The menu may cover the pointer just when the pointer is over the button itself;
        // otherwise it has opened at the mouse instead.
        QVERIFY2(!menuRect.contains(pointer) || anchor.contains(pointer), qPrintable(where));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because a class with Q_OBJECT defined in a source file needs its meta-object code in
// the same translation unit.
QTEST_MAIN(TestLanPage)
#include "tst_lanpage.moc"
