// The dialogs the WLAN grid's items open: password entry (masking, "Show
// Password", the lock, no typed blanks, the typing limit, the character
// bubble), the IP address dialog (emptied fields, OK by Enter anywhere,
// Cancel) and the site survey list (cell texts, the 100-entry limit,
// picking by double click or Enter, Close, Escape).

#include "CButtonST.h"
#include "CQELIPAddressCtrl.h"
#include "CQELPageWLanAdvBssList.h"
#include "CQELPageWLanAdvIpConfig.h"
#include "CQELPageWLanPwSetting.h"
#include "CQELStaticControl.h"
#include "CSplashScreenEx.h"
#include "ModalSteps.h"
#include "ScriptedCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <cstring>

using Address = CQELPageWLanAdvIpConfig::Address;

namespace {

// Builds one survey entry as the dialog receives it. Bytes not set stay zero, and an SSID longer
// than 32 bytes is cut. bssidHex must hold at least twelve hex digits, because six bytes are
// copied whatever its length.
BSS_INFO bssEntry(uint8_t index, const QByteArray &ssid, const QByteArray &bssidHex, uint8_t mode, uint8_t security,
                  int16_t rssi)
{
    BSS_INFO e{};
    e.byIndex = index;
    e.bySSIDLength = uint8_t(qMin<qsizetype>(ssid.size(), 32));
    // A name of 32 bytes fills the array and leaves no terminating zero, so bySSIDLength is the
    // only mark of its end.
    std::memcpy(e.bySSID, ssid.constData(), size_t(qMin<qsizetype>(ssid.size(), 32)));
    const QByteArray bssid = QByteArray::fromHex(bssidHex);
    std::memcpy(e.byBSSID, bssid.constData(), 6);
    e.byNetworkMode = mode;
    // The signal is stored high byte first. For example, -60 is 0xFFC4 as 16 bits and becomes
    // 0xFF, 0xC4; the cast to unsigned comes first so that the shift works on the plain bit
    // pattern.
    e.byRSSI[0] = uint8_t(uint16_t(rssi) >> 8);
    e.byRSSI[1] = uint8_t(uint16_t(rssi) & 0xFF);
    e.bySecurity = security;
    return e;
}

// Reads a row as it is displayed, so after sorting the row number is the place on screen. Each
// cell must have an item, since the pointer is used without a check.
QStringList rowTexts(QTableWidget *list, int row)
{
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c)
        texts << list->item(row, c)->text();
    return texts;
}

// Takes the displayed row. The clicks go to the viewport because visualItemRect() gives viewport
// coordinates; sent to the table itself they would be off by the header.
void doubleClickRow(QTableWidget *list, int row)
{
    // A real double click: the first click, then the second as a double click.
    const QRect cell = list->visualItemRect(list->item(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

// Two ways of running a dialog are used. With show() the test stays in control and reads result()
// after the closing click; with whileModal() the steps are queued first and exec() returns the
// result.
class TestItemDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Password dialog
    void passwordIsMaskedUntilShown();
    void showPasswordFollowsTheLock_data();
    void showPasswordFollowsTheLock();
    void spaceBarIsRefusedPastingKeepsBlanks();
    void typingLimit_data();
    void typingLimit();
    void refusedValueKeepsTheDialogOpen();
    void characterBubbleNeverShowsAHiddenCharacter();
    void passwordOkAndCancel_data();
    void passwordOkAndCancel();

    // IP address dialog
    void ipDialogShowsAndReturnsTheAddresses();
    void emptiedFieldIsZeroAtOnce();
    void enterAnywhereIsOk_data();
    void enterAnywhereIsOk();
    void cancelKeepsTheLoadedAddresses_data();
    void cancelKeepsTheLoadedAddresses();

    // BSS list
    void bssCellTexts_data();
    void bssCellTexts();
    void bssTranslatedTexts();
    void bssHoldsAtMost100();
    void bssColumnWidths_data();
    void bssColumnWidths();
    void doubleClickPicksAndCloses();
    void pickFindsTheEntryByBssidInAnyOrder();
    void closeAndEscapePickNothing();
};

// ---- password dialog ----

void TestItemDialogs::passwordIsMaskedUntilShown()
{
    CQELPageWLanPwSetting dialog(nullptr, 0, QStringLiteral("abc"), QStringLiteral("PSK Key"), 63);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Caption(), QStringLiteral("PSK Key"));
    QLineEdit *edit = dialog.Edit();
    QCOMPARE(edit->displayText(), QStringLiteral("***"));
    // Bold, fixed pitch, 14 px; focus in the edit with nothing selected.
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->font().pixelSize(), 14);
    QVERIFY(QFontInfo(edit->font()).fixedPitch());
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(!edit->hasSelectedText());
    // The cursor stands after the loaded text, so typing appends to it. passwordOkAndCancel()
    // relies on this when "new" typed after "old" gives "oldnew".
    QCOMPARE(edit->cursorPosition(), 3);

    QVERIFY(!dialog.ShowPasswordCheck()->isChecked());
    dialog.ShowPasswordCheck()->click();
    QCOMPARE(edit->displayText(), QStringLiteral("abc"));
    dialog.ShowPasswordCheck()->click();
    QCOMPARE(edit->displayText(), QStringLiteral("***"));
    // A newly typed character is masked at once, not after a delay.
    edit->setFocus();
    // With the check box off again, the fourth character must appear as a fourth asterisk straight
    // away; an echo mode that shows the last letter for a while would fail here.
    QTest::keyClicks(edit, QStringLiteral("d"));
    QCOMPARE(edit->displayText(), QStringLiteral("****"));
}

void TestItemDialogs::showPasswordFollowsTheLock_data()
{
    QTest::addColumn<int>("lockFlag");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("not locked") << 0 << true;
    QTest::newRow("locked") << 1 << false;
    // 7 stands for any value other than 0 and 1: the flag counts as set when it is not zero, and a
    // comparison with 1 would let this row through.
    QTest::newRow("any other non-zero") << 7 << false;
}

void TestItemDialogs::showPasswordFollowsTheLock()
{
    QFETCH(int, lockFlag);
    QFETCH(bool, enabled);
    CQELPageWLanPwSetting dialog(nullptr, lockFlag, QStringLiteral("secret"), QStringLiteral("User Password"), 32);
    QCOMPARE(dialog.LockFlag(), lockFlag);
    QCOMPARE(dialog.ShowPasswordCheck()->isEnabled(), enabled);
    QVERIFY(!dialog.ShowPasswordCheck()->isChecked());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A click on a locked box changes nothing.
    QTest::mouseClick(dialog.ShowPasswordCheck(), Qt::LeftButton, {}, QPoint(6, dialog.ShowPasswordCheck()->height() / 2));
    // One click on the box checks it only when it is enabled, so the expected state equals the
    // enabled flag. The display follows: clear text in the unlocked row, six asterisks in the
    // others.
    QCOMPARE(dialog.ShowPasswordCheck()->isChecked(), enabled);
    QCOMPARE(dialog.Edit()->displayText(), enabled ? QStringLiteral("secret") : QStringLiteral("******"));
}

// Separates typing from pasting. "a b" and Shift+Space leave "ab", while the pasted " x y " keeps
// its three blanks and gives "ab x y ". The blanks also survive OK, so the value is not trimmed on
// the way out.
void TestItemDialogs::spaceBarIsRefusedPastingKeepsBlanks()
{
    CQELPageWLanPwSetting dialog(nullptr, 0, QString(), QStringLiteral("PSK Key"), 63);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *edit = dialog.Edit();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("a b"));
    QTest::keyClick(edit, Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral(" x y "));
    edit->paste();
    QCOMPARE(edit->text(), QStringLiteral("ab x y "));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.value(), QStringLiteral("ab x y "));
}

// The columns are the loaded text, the limit, the number of backspaces pressed first, the keys
// typed, the resulting text and the counter. A limit of 0 means none, and the counter text is then
// empty.
void TestItemDialogs::typingLimit_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("count");
    QTest::newRow("stops at the limit") << "" << 5 << 0 << "abcdefg" << "abcde" << "5/5";
    QTest::newRow("no limit") << "" << 0 << 0 << QString(70, QLatin1Char('k')) << QString(70, QLatin1Char('k')) << "";
    // The limit acts on typing and not on the loaded value: eight characters stay, and the counter
    // shows 8/5.
    QTest::newRow("a longer value stays whole") << "abcdefgh" << 5 << 0 << "" << "abcdefgh" << "8/5";
    // One backspace leaves seven characters, still above five, so both typed letters are refused.
    // In the next row five backspaces leave "abc", which has room for "x" and "y" but not for "z".
    QTest::newRow("and does not grow") << "abcdefgh" << 5 << 1 << "xy" << "abcdefg" << "7/5";
    QTest::newRow("below the limit again") << "abcdefgh" << 5 << 5 << "xyz" << "abcxy" << "5/5";
    // The limit counts bytes as the value is stored: what the check accepts.
    QTest::newRow("two-byte letters") << "" << 31 << 0 << QString(17, QChar(0xFC)) << QString(15, QChar(0xFC)) << "30/31";
    // Four bytes are used and one is free, but the letter needs two. It is refused whole and never
    // cut in half.
    QTest::newRow("two-byte letter at the end") << "" << 5 << 0 << QStringLiteral("abcd\u00fc") << "abcd" << "4/5";
}

void TestItemDialogs::typingLimit()
{
    QFETCH(QString, initial);
    QFETCH(int, maxLength);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    CQELPageWLanPwSetting dialog(nullptr, 0, initial, QStringLiteral("WEP-64 Key"), maxLength);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *edit = dialog.Edit();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), initial);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : typed) {
        // A key carrying its character, as a keyboard layout delivers it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QCOMPARE(edit->text(), expected);
    QFETCH(QString, count);
    // Without a limit the dialog has no count label at all, which is compared as an empty text.
    // Where the label exists, it must be visible too.
    QCOMPARE(dialog.CountLabel() ? dialog.CountLabel()->text() : QString(), count);
    if (dialog.CountLabel())
        QVERIFY(dialog.CountLabel()->isVisible());
}

// A value the check refuses keeps the dialog open with what was typed; the
// next OK with an accepted value ends it.
void TestItemDialogs::refusedValueKeepsTheDialogOpen()
{
    CQELPageWLanPwSetting dialog(nullptr, 0, QStringLiteral("old-key-1"), QStringLiteral("PSK Key"), 63);
    QStringList checked;
    // The check stands in for the caller's rule and records each text it is asked about. "short"
    // has 5 characters and is refused; "short-enough" has 12 and passes. The record shows one call
    // per OK, with the text as it was at that moment.
    dialog.SetValueCheck([&](const QString &text) {
        checked << text;
        return text.size() >= 8;
    });
    bool openAfterRefusal = false;
    QString shownAfterRefusal;
    whileModal(dialog, [&] {
        QLineEdit *edit = dialog.Edit();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("short"));
        dialog.OkButton()->click();
        openAfterRefusal = dialog.isVisible();
        shownAfterRefusal = edit->text();
        // Adding the rest at the end works only if the refusal neither cleared nor selected the
        // text and left the cursor where it was.
        QTest::keyClicks(edit, QStringLiteral("-enough"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(openAfterRefusal);
    QCOMPARE(shownAfterRefusal, QStringLiteral("short"));
    QCOMPARE(checked, (QStringList{"short", "short-enough"}));
    QCOMPARE(dialog.value(), QStringLiteral("short-enough"));
}

// Checks that the bubble repeats only what the edit itself displays: the mask while the password
// is hidden, and the character once it is shown.
void TestItemDialogs::characterBubbleNeverShowsAHiddenCharacter()
{
    CQELPageWLanPwSetting dialog(nullptr, 0, QString(), QStringLiteral("PSK Key"), 63);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *edit = dialog.Edit();
    QTRY_VERIFY(edit->hasFocus());
    // No bubble exists until the first character is typed. The pointer taken after that stays in
    // use for the rest of the test.
    QVERIFY(!dialog.Bubble());

    // Masked: the bubble shows the mask glyph; the key lands at once.
    QTest::keyClicks(edit, QStringLiteral("q"));
    CSplashScreenEx *bubble = dialog.Bubble();
    QVERIFY(bubble);
    QVERIFY(bubble->IsShowing());
    QCOMPARE(bubble->Text(), QStringLiteral("*"));
    QCOMPARE(edit->text(), QStringLiteral("q"));
    QVERIFY(edit->hasFocus()); // the bubble takes no focus
    // A black 32 x 32 square over the dialog's middle, white text.
    QCOMPARE(bubble->size(), QSize(32, 32));
    QCOMPARE(bubble->Bitmap().toImage().pixelColor(16, 16), QColor(Qt::black));
    QCOMPARE(bubble->TextColor(), QColor(Qt::white));
    QCOMPARE(bubble->TextFont().families().value(0), QStringLiteral("Impact"));
    QCOMPARE(bubble->TextFont().pointSize(), 13);
    // Centres of rectangles with even sizes are rounded to whole pixels, so a distance of up to
    // two is allowed.
    QVERIFY((bubble->geometry().center() - dialog.frameGeometry().center()).manhattanLength() <= 2);
    // The bubble goes away by itself. Waiting for that here lets the later check of IsShowing()
    // prove that a new key brought it back.
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->IsShowing(), 2000);

    // Shown in clear: the character itself.
    dialog.ShowPasswordCheck()->click();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Z"));
    QCOMPARE(bubble->Text(), QStringLiteral("Z"));
    QVERIFY(bubble->IsShowing());
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->IsShowing(), 2000);

    // Backspace and the refused space show no bubble.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Space);
    QVERIFY(!bubble->IsShowing());
    QCOMPARE(edit->text(), QStringLiteral("q"));
    // Both characters used the same bubble object; one per key would pile up as children of the
    // dialog.
    QCOMPARE(dialog.findChildren<CSplashScreenEx *>().size(), 1);
}

void TestItemDialogs::passwordOkAndCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("value");
    QTest::newRow("OK") << "ok" << int(QDialog::Accepted) << "oldnew";
    QTest::newRow("Enter") << "enter" << int(QDialog::Accepted) << "oldnew";
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected) << "old";
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected) << "old";
}

void TestItemDialogs::passwordOkAndCancel()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, value);
    // The same keys are typed in every row, so the rows differ only in how the dialog ends. OK and
    // Enter take "oldnew" over; Cancel and Escape leave value() at the loaded "old", although the
    // edit held the longer text.
    CQELPageWLanPwSetting dialog(nullptr, 0, QStringLiteral("old"), QStringLiteral("EAP Password"), 32);
    int execResult = -1;
    whileModal(dialog, [&] {
        QLineEdit *edit = dialog.Edit();
        QTest::keyClicks(edit, QStringLiteral("new"));
        if (how == QLatin1String("ok"))
            dialog.OkButton()->click();
        else if (how == QLatin1String("cancel"))
            dialog.CancelButton()->click();
        else
            QTest::keyClick(edit, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    });
    execResult = dialog.exec();
    QCOMPARE(execResult, result);
    QCOMPARE(dialog.value(), value);
}

// ---- IP address dialog ----

void TestItemDialogs::ipDialogShowsAndReturnsTheAddresses()
{
    CQELPageWLanAdvIpConfig dialog;
    QCOMPARE(dialog.Caption(), QStringLiteral("Network Configuration"));
    dialog.SetIPAddress({192, 168, 0, 20});
    dialog.SetSubnetMask({255, 255, 255, 0});
    dialog.SetGateway({192, 168, 0, 1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.IpAddressCtrl()->AddressText(), QStringLiteral("192.168.0.20"));
    QCOMPARE(dialog.SubnetMaskCtrl()->AddressText(), QStringLiteral("255.255.255.0"));
    QCOMPARE(dialog.GatewayCtrl()->AddressText(), QStringLiteral("192.168.0.1"));
    // Byte 0 is the first field.
    QCOMPARE(dialog.IpAddressCtrl()->Field(0)->text(), QStringLiteral("192"));
    QCOMPARE(dialog.IpAddressCtrl()->Field(3)->text(), QStringLiteral("20"));

    QLineEdit *last = dialog.GatewayCtrl()->Field(3);
    last->setFocus();
    // The field holds "1". Selecting it makes 254 replace the old digit instead of being added to
    // it.
    last->selectAll();
    QTest::keyClicks(last, QStringLiteral("254"));
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetGateway(), (Address{192, 168, 0, 254}));
    // The two addresses that were not touched must come back exactly as they were set, which also
    // shows that the three controls are not mixed up on OK.
    QCOMPARE(dialog.GetIPAddress(), (Address{192, 168, 0, 20}));
    QCOMPARE(dialog.GetSubnetMask(), (Address{255, 255, 255, 0}));
}

void TestItemDialogs::emptiedFieldIsZeroAtOnce()
{
    CQELPageWLanAdvIpConfig dialog;
    dialog.SetSubnetMask({255, 255, 255, 0});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *third = dialog.SubnetMaskCtrl()->Field(2);
    third->setFocus();
    third->selectAll();
    QTest::keyClick(third, Qt::Key_Delete);
    QCOMPARE(third->text(), QStringLiteral("0")); // before leaving the field
    QCOMPARE(dialog.SubnetMaskCtrl()->GetAddress(), (Address{255, 255, 0, 0}));
    // Return is pressed with the focus still in the changed field, so OK must take its value
    // without the field being left first.
    QTest::keyClick(third, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetSubnetMask(), (Address{255, 255, 0, 0}));
}

void TestItemDialogs::enterAnywhereIsOk_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("in the IP address") << "ip";
    QTest::newRow("in the gateway") << "gateway";
    QTest::newRow("on OK") << "ok";
    QTest::newRow("on Cancel") << "cancel";
}

void TestItemDialogs::enterAnywhereIsOk()
{
    QFETCH(QString, where);
    CQELPageWLanAdvIpConfig dialog;
    dialog.SetIPAddress({10, 0, 0, 1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *field = dialog.IpAddressCtrl()->Field(3);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("9"));
    // Cancel is the focus for the row that names no other widget. Enter there still means OK,
    // which differs from a usual default button; leaving without changes takes a click, Space or
    // Escape, as the next test shows.
    QWidget *focus = dialog.CancelButton();
    if (where == QLatin1String("ip"))
        focus = field;
    else if (where == QLatin1String("gateway"))
        focus = dialog.GatewayCtrl()->Field(1);
    else if (where == QLatin1String("ok"))
        focus = dialog.OkButton();
    focus->setFocus();
    // Focus may arrive late, and a key sent too early would not test the intended widget.
    QTRY_VERIFY(focus->hasFocus());
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.GetIPAddress(), (Address{10, 0, 0, 9}));
}

void TestItemDialogs::cancelKeepsTheLoadedAddresses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel clicked") << "click";
    QTest::newRow("Space on Cancel") << "space";
    QTest::newRow("Escape") << "escape";
}

void TestItemDialogs::cancelKeepsTheLoadedAddresses()
{
    QFETCH(QString, how);
    CQELPageWLanAdvIpConfig dialog;
    dialog.SetIPAddress({10, 0, 0, 1});
    dialog.SetSubnetMask({255, 0, 0, 0});
    dialog.SetGateway({10, 0, 0, 254});
    whileModal(dialog, [&] {
        // These calls change only what the controls display. The getters return the addresses held
        // by the dialog, which are replaced on OK, so all three must read as loaded after each way
        // of cancelling.
        dialog.IpAddressCtrl()->SetAddress({1, 2, 3, 4});
        dialog.GatewayCtrl()->SetAddress({0, 0, 0, 0});
        if (how == QLatin1String("click")) {
            dialog.CancelButton()->click();
        } else if (how == QLatin1String("space")) {
            dialog.CancelButton()->setFocus();
            QTest::keyClick(dialog.CancelButton(), Qt::Key_Space);
        } else {
            QTest::keyClick(dialog.IpAddressCtrl()->Field(0), Qt::Key_Escape);
        }
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.GetIPAddress(), (Address{10, 0, 0, 1}));
    QCOMPARE(dialog.GetSubnetMask(), (Address{255, 0, 0, 0}));
    QCOMPARE(dialog.GetGateway(), (Address{10, 0, 0, 254}));
}

// ---- BSS list ----

void TestItemDialogs::bssCellTexts_data()
{
    QTest::addColumn<QByteArray>("ssid");
    QTest::addColumn<QByteArray>("bssid");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("security");
    QTest::addColumn<int>("rssi");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("infrastructure, WPA2") << QByteArray("Office") << QByteArray("0a1b2c3d4e5f") << 0 << 8 << -60
                                          << QStringList{"Office", "0A:1B:2C:3D:4E:5F", "Infrastructure", "WPA2", "-60"};
    QTest::newRow("adhoc, open") << QByteArray("Lab") << QByteArray("000000000001") << 1 << 0 << -91
                                 << QStringList{"Lab", "00:00:00:00:00:01", "Adhoc", "None", "-91"};
    QTest::newRow("mode 2 is unknown") << QByteArray("X") << QByteArray("ffffffffffff") << 2 << 12 << 0
                                       << QStringList{"X", "FF:FF:FF:FF:FF:FF", "UNKNOWN", "WPA/WPA2", "0"};
    QTest::newRow("security 5 is empty") << QByteArray("Y") << QByteArray("112233445566") << 0 << 5 << -1
                                         << QStringList{"Y", "11:22:33:44:55:66", "Infrastructure", "", "-1"};
    QTest::newRow("security 255 is empty") << QByteArray("Y") << QByteArray("112233445566") << 0 << 255 << 12
                                           << QStringList{"Y", "11:22:33:44:55:66", "Infrastructure", "", "12"};
    // The lowest 16-bit value, stored as 0x80, 0x00, checks that the two bytes are joined again as
    // a signed number.
    QTest::newRow("WEP codes") << QByteArray("W") << QByteArray("a0b0c0d0e0f0") << 0 << 3 << -32768
                               << QStringList{"W", "A0:B0:C0:D0:E0:F0", "Infrastructure", "WEP-64/WEP-128", "-32768"};
    // Nine bytes decode to six characters. The length field counts bytes, so the name must be cut
    // by bytes before it is decoded.
    QTest::newRow("UTF-8 name") << QByteArray("Caf\xc3\xa9 \xe4\xb8\xad") << QByteArray("010203040506") << 0 << 4
                                << 7 << QStringList{QString::fromUtf8("Café 中"), "01:02:03:04:05:06", "Infrastructure",
                                                    "WPA", "7"};
    // The array is completely filled, so reading up to a terminating zero would run on into the
    // following fields.
    QTest::newRow("32 bytes, no terminator") << QByteArray(32, 'n') << QByteArray("010203040506") << 0 << 1 << -50
                                             << QStringList{QString(32, QLatin1Char('n')), "01:02:03:04:05:06",
                                                            "Infrastructure", "WEP-64", "-50"};
}

void TestItemDialogs::bssCellTexts()
{
    QFETCH(QByteArray, ssid);
    QFETCH(QByteArray, bssid);
    QFETCH(int, mode);
    QFETCH(int, security);
    QFETCH(int, rssi);
    QFETCH(QStringList, texts);
    const BSS_INFO entry = bssEntry(0, ssid, bssid, uint8_t(mode), uint8_t(security), int16_t(rssi));
    // The texts are checked twice: here straight from the static function, then in the cells of
    // the shown table, so a failure tells whether the conversion or the filling is at fault.
    QCOMPARE(CQELPageWLanAdvBssList::CellTexts(entry), texts);
    // The same texts in the shown row, centred.
    CQELPageWLanAdvBssList dialog;
    dialog.SetBSSInfoData(&entry, 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.List()->rowCount(), 1);
    QCOMPARE(rowTexts(dialog.List(), 0), texts);
    QCOMPARE(dialog.List()->item(0, 3)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(dialog.List()->item(0, 0)->data(Qt::UserRole).toInt(), 0);
    // BSSID, mode and security show whole.
    const QFontMetrics fm = dialog.List()->fontMetrics();
    for (int c : {1, 2, 3})
        QVERIFY2(dialog.List()->columnWidth(c) >= fm.horizontalAdvance(texts.at(c)), qPrintable(texts.at(c)));
}

void TestItemDialogs::bssTranslatedTexts()
{
    // The catalogue must exist before the dialog is built, because the caption and headers are
    // read right after construction. Only four entries are given, so "WLAN Mode" and "Security"
    // stay English.
    const ScriptedCatalogue catalogue({{124, QStringLiteral("BSS-Informationen")},
                                       {129, QStringLiteral("Signal ")},
                                       {131, QStringLiteral("Ad-hoc")},
                                       {135, QStringLiteral("WEP 128")}});
    const BSS_INFO entry = bssEntry(0, "N", "010203040506", 1, 2, -3);
    CQELPageWLanAdvBssList dialog;
    QCOMPARE(dialog.Caption(), QStringLiteral("BSS-Informationen"));
    QStringList headers;
    for (int c = 0; c < dialog.List()->columnCount(); ++c)
        headers << dialog.List()->horizontalHeaderItem(c)->text();
    // The blank at the end of "Signal " has to come through: translated texts are shown as they
    // are, without trimming.
    QCOMPARE(headers, (QStringList{"SSID", "BSSID", "WLAN Mode", "Security", "Signal "}));
    QCOMPARE(CQELPageWLanAdvBssList::CellTexts(entry),
             (QStringList{"N", "01:02:03:04:05:06", "Ad-hoc", "WEP 128", "-3"}));
}

void TestItemDialogs::bssHoldsAtMost100()
{
    std::vector<BSS_INFO> entries;
    // Makes 130 entries with different names and addresses. The counter forms the last BSSID byte
    // as two hex digits, so entry 10 ends in 0a and entry 99 in 63.
    for (int i = 0; i < 130; ++i)
        entries.push_back(bssEntry(uint8_t(i), QByteArray("net") + QByteArray::number(i),
                                   QByteArray("0000000000") + QByteArray::number(i, 16).rightJustified(2, '0'), 0, 8,
                                   int16_t(-i)));
    CQELPageWLanAdvBssList dialog;
    dialog.SetBSSInfoData(entries.data(), int(entries.size()));
    // Of the 130 entries the first 100 are kept, and the row check below finds "net99" in the last
    // row.
    QCOMPARE(dialog.NumBSSInfo(), 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.List()->rowCount(), 100);
    QCOMPARE(dialog.List()->item(99, 0)->text(), QStringLiteral("net99"));
    dialog.hide();

    // A new table replaces the old one; nothing or a bad count holds nothing.
    dialog.SetBSSInfoData(entries.data() + 5, 2);
    QCOMPARE(dialog.NumBSSInfo(), 2);
    dialog.show();
    QCOMPARE(dialog.List()->rowCount(), 2);
    QCOMPARE(dialog.List()->item(0, 0)->text(), QStringLiteral("net5"));
    dialog.hide();
    for (int count : {0, -4}) {
        dialog.SetBSSInfoData(entries.data(), count);
        QCOMPARE(dialog.NumBSSInfo(), 0);
    }
    // A null table with a positive count must hold nothing, without the pointer being read. The
    // dialog can then still be shown, with no rows.
    dialog.SetBSSInfoData(nullptr, 3);
    QCOMPARE(dialog.NumBSSInfo(), 0);
    dialog.show();
    QCOMPARE(dialog.List()->rowCount(), 0);
}

void TestItemDialogs::bssColumnWidths_data()
{
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<QList<int>>("widths");
    // W = width - 5; four columns of W/5 + (W/10)/4, less 0, 1, 2, 2; the
    // last W/10 + 1 (integer division throughout).
    QTest::newRow("505") << 505 << QList<int>{112, 111, 110, 110, 51};
    QTest::newRow("560") << 560 << QList<int>{124, 123, 122, 122, 56};
    // W is 514: 514/5 gives 102 and 51/4 gives 12, together 114, and the last column is 51 + 1 =
    // 52. Rounding only once at the end would give other numbers.
    QTest::newRow("odd remainders") << 519 << QList<int>{114, 113, 112, 112, 52};
    // W is -2 and both divisions give 0, since integer division cuts toward zero. Only the fixed
    // parts remain, so the function itself does not guard against negative widths.
    QTest::newRow("narrower than 5") << 3 << QList<int>{0, -1, -2, -2, 1};
}

void TestItemDialogs::bssColumnWidths()
{
    QFETCH(int, listWidth);
    QFETCH(QList<int>, widths);
    QCOMPARE(CQELPageWLanAdvBssList::ColumnWidths(listWidth), widths);
    // The smallest row is for the arithmetic alone; a dialog cannot be usefully shown at that
    // width.
    if (listWidth < 100)
        return;
    // The shown list uses its own width, so no column runs past it.
    CQELPageWLanAdvBssList dialog;
    dialog.resize(listWidth + 60, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *list = dialog.List();
    // The expected widths come from the viewport as it really is after layout, not from listWidth.
    // The size asked for above only makes the rows differ.
    const QList<int> expected = CQELPageWLanAdvBssList::ColumnWidths(list->viewport()->width());
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(list->columnWidth(c), expected.at(c));
        total += expected.at(c);
    }
    QVERIFY(total <= list->viewport()->width());
}

void TestItemDialogs::doubleClickPicksAndCloses()
{
    // The indexes 3, 4 and 9 differ from the row numbers 0, 1 and 2, so returning the row instead
    // of the entry's index would fail. The last two entries share a BSSID on purpose.
    const BSS_INFO entries[] = {bssEntry(3, "A", "0a0000000001", 0, 8, -40),
                                bssEntry(4, "B", "0a0000000002", 0, 8, -50),
                                bssEntry(9, "B again", "0a0000000002", 0, 4, -70)};
    // By mouse: the second row; of the two entries with its BSSID the last counts.
    {
        CQELPageWLanAdvBssList dialog;
        dialog.SetBSSInfoData(entries, 3);
        whileModal(dialog, [&] {
            QCOMPARE(dialog.LastDbClickItemID(), -1);
            doubleClickRow(dialog.List(), 1);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Row 1 belongs to the entry with index 4, but the pick is looked up by BSSID and the
        // later entry with the same address wins, so the answer is 9.
        QCOMPARE(dialog.LastDbClickItemID(), 9);
    }
    // By keyboard: arrows to the first row, Enter.
    {
        CQELPageWLanAdvBssList dialog;
        dialog.SetBSSInfoData(entries, 3);
        whileModal(dialog, [&] {
            QTest::keyClick(dialog.List(), Qt::Key_End);
            QTest::keyClick(dialog.List(), Qt::Key_Home);
            QTest::keyClick(dialog.List(), Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.LastDbClickItemID(), 3);
        // The next showing starts without a choice.
        whileModal(dialog, [&] {
            // The same dialog object returned 3 a moment ago; it must be back to -1 before
            // anything is picked, or closing it would report the old choice.
            QCOMPARE(dialog.LastDbClickItemID(), -1);
            // A double click below the rows picks nothing and stays open.
            const QPoint below(10, dialog.List()->viewport()->height() - 5);
            QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, {}, below);
            QTest::mouseDClick(dialog.List()->viewport(), Qt::LeftButton, {}, below);
            QVERIFY(dialog.isVisible());
            dialog.CloseButton()->click();
        });
        // Close also ends with Accepted, as a pick does. The result alone therefore does not say
        // whether an entry was chosen; only an id other than -1 does.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.LastDbClickItemID(), -1);
    }
}

void TestItemDialogs::pickFindsTheEntryByBssidInAnyOrder()
{
    const BSS_INFO entries[] = {bssEntry(0, "Far", "0b0000000001", 0, 8, -80),
                                bssEntry(1, "Near", "0b0000000002", 0, 8, -30),
                                bssEntry(2, "Middle", "0b0000000003", 0, 8, -55)};
    CQELPageWLanAdvBssList dialog;
    dialog.SetBSSInfoData(entries, 3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Rows start in table order; sorting by RSSI moves them.
    QCOMPARE(dialog.List()->item(0, 0)->text(), QStringLiteral("Far"));
    // Descending order must be numeric: -30, -55, -80. Compared as texts, "-80" would come first
    // and "Far" would stay on top.
    dialog.List()->sortByColumn(CQELPageWLanAdvBssList::COLUMN_RSSI, Qt::DescendingOrder);
    QCOMPARE(dialog.List()->item(0, 0)->text(), QStringLiteral("Near"));
    QCOMPARE(dialog.List()->item(2, 0)->text(), QStringLiteral("Far"));
    doubleClickRow(dialog.List(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // After sorting, row 1 shows "Middle", whose index is 2. Using the row as a position in the
    // table would give 1, which is "Near".
    QCOMPARE(dialog.LastDbClickItemID(), 2); // "Middle"
}

void TestItemDialogs::closeAndEscapePickNothing()
{
    const BSS_INFO entry = bssEntry(6, "A", "0c0000000001", 0, 8, -40);
    CQELPageWLanAdvBssList dialog;
    dialog.SetBSSInfoData(&entry, 1);
    // A single click only selects.
    whileModal(dialog, [&] {
        // The click lands in the third column, so selecting works from any cell and not only from
        // the name. It moves the current row and the focus to the list but must not end the
        // dialog.
        const QRect cell = dialog.List()->visualItemRect(dialog.List()->item(0, 2));
        QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(dialog.List()->currentRow(), 0);
        QVERIFY(dialog.List()->hasFocus());
        QVERIFY(dialog.isVisible());
        dialog.CloseButton()->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.LastDbClickItemID(), -1);
    // Escape gives Rejected where Close gave Accepted; the id is -1 after both.
    whileModal(dialog, [&] { QTest::keyClick(dialog.List(), Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.LastDbClickItemID(), -1);
}

// Creates the QApplication that the dialogs, fonts and clipboard need before the slots run.
QTEST_MAIN(TestItemDialogs)
#include "tst_itemdialogs.moc"
