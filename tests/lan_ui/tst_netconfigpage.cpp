// The network configuration page: loading a printer, clamping while
// typing, every check of Save in order with its exact message, and the
// exact command bytes handed to the network client.

#include "CButtonST.h"
#include "CQELIPAddressCtrl.h"
#include "CQELPageNetConnectionSetting.h"
#include "DiagnosticLog.h"
#include "FakeLanBackend.h"
#include "MessageBox.h"
#include "Preferences.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using msgbox::Answer;

namespace {

_PRINTER_NETWORK_INFO_ wiredPrinter(quint8 dhcp = 0)
{
    return MakePrinterNetworkInfo(MakeWired(0x01, 11, dhcp), QStringLiteral("Wired"));
}

// Bit 0x80 of mask0 says whether the printer has a name. 0x91 has the bit set, so the name goes
// into the record; 0x11 does not, so an empty name is passed whatever the caller gave.
_PRINTER_NETWORK_INFO_ wirelessPrinter(quint8 mask0, const QByteArray &name = "Kitchen")
{
    return MakePrinterNetworkInfo(MakeWireless(0x02, 12, mask0, (mask0 & 0x80) ? name : QByteArray()),
                                  QStringLiteral("Wireless"));
}

// Typed as a user would: select all, then the keys.
void retype(QLineEdit *edit, const QString &text)
{
    // Real key events are sent, so length limits, validators and clamping act on each keystroke as
    // they would for a user. An empty text leaves the field blank, because only Delete is sent.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// On the indicator, as a user would: the button is wider than its text.
void clickRadio(QRadioButton *radio)
{
    // Without a position, mouseClick aims at the centre of the widget, which can lie beyond the
    // label text, where a radio button does not react. Eight pixels in at half height lands on the
    // indicator.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

void setAddress(CQELIPAddressCtrl *ctrl, const QString &dotted)
{
    // The whole address is set in one call, so the clamping of typed fields plays no part here;
    // addressFieldShowsTheByteItCarries covers that by typing into a single field.
    ctrl->SetAddressText(dotted);
}

// Command bytes written out field by field here, independently of the
// encoder the page uses.
QByteArray wiredCommand(const QByteArray &ip, const QByteArray &mask, const QByteArray &gw, quint16 port,
                        quint8 dhcp, quint16 inactivity)
{
    // The command is 30 bytes: tag 0..3, MAC 4..9, address 10..13, mask 14..17, gateway 18..21,
    // port 22..23, baud rate 24, firmware 25..26, DHCP flag 27, inactivity 28..29. The MAC ends in
    // 01 to match the record of wiredPrinter, so the two must change together.
    QByteArray b("SETT");
    b += QByteArray::fromHex("001a2b3c4d01");
    b += ip + mask + gw;
    // High byte first: port 9101 is 0x238D and goes out as 23 8D.
    b += char(port >> 8);
    b += char(port & 0xFF);
    b += char(5);                     // baud rate code, as discovered
    b += char(2);                     // firmware 2.14, as discovered
    b += char(14);
    b += char(dhcp);
    // Also high byte first: 600 seconds is 0x0258, sent as 02 58.
    b += char(inactivity >> 8);
    b += char(inactivity & 0xFF);
    return b;
}

} // namespace

class TestNetConfigPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_appDir;

    // Gives the whole log as text. If the file cannot be opened the result is empty, which fails
    // the START and END counts in saveLogsItsDecision rather than passing unnoticed.
    static QString logText()
    {
        QFile file(CurrentLogFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The log is UTF-16. With the two mark bytes gone, fromUtf16 assumes the host's byte
        // order, and the size is halved because it counts 16-bit units, not bytes.
        const QByteArray bytes = file.readAll().mid(2); // after the byte-order mark
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    }

private slots:
    // Qt Test runs this once before the other tests and skips them all if a check here fails.
    // Without the final IsLogEnabled check, a wrong setup would only show up later as missing log
    // lines.
    void initTestCase()
    {
        // The diagnostic log on, in a folder of this test.
        QVERIFY(m_appDir.isValid());
        // The file name and the section name both match the base name passed to
        // InitPreferencesForExecutable below. The file has to be written and closed before that
        // call, or its content might still sit in the write buffer.
        QFile ini(m_appDir.filePath(QStringLiteral("netconfigtest.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[netconfigtest]\r\nPREFERENCE[0]=1\r\n");
        ini.close();
        InitPreferencesForExecutable(m_appDir.filePath(QStringLiteral("netconfigtest")));
        QVERIFY(IsLogEnabled());
    }

    // The name rows differ only in bit 0x80 of the first capability byte, 0x91 against 0x11, which
    // shows that being wireless is not enough for the name field to appear.
    void loadingAPrinterFillsTheForm_data()
    {
        QTest::addColumn<_PRINTER_NETWORK_INFO_>("info");
        QTest::addColumn<bool>("nameShown");
        QTest::addColumn<bool>("manual");
        QTest::newRow("wired, manual") << wiredPrinter(0) << false << true;
        QTest::newRow("wired, dhcp") << wiredPrinter(1) << false << false;
        QTest::newRow("wireless with a name") << wirelessPrinter(0x91) << true << true;
        QTest::newRow("wireless without name bit") << wirelessPrinter(0x11) << false << true;
    }
    void loadingAPrinterFillsTheForm()
    {
        QFETCH(_PRINTER_NETWORK_INFO_, info);
        QFETCH(bool, nameShown);
        QFETCH(bool, manual);
        CQELPageNetConnectionSetting page;
        // The page is shown before loading because isVisible is false for any child of a hidden
        // window; otherwise the name group would read as hidden in every row.
        page.show();
        page.SetPrinterNetworkInfo(info);
        QCOMPARE(page.IpAddressCtrl()->AddressText(), info.strIPAddress);
        QCOMPARE(page.SubnetMaskCtrl()->AddressText(), QStringLiteral("255.255.255.0"));
        QCOMPARE(page.GatewayCtrl()->AddressText(), QStringLiteral("10.250.0.1"));
        QCOMPARE(page.PortEdit()->text(), QStringLiteral("9100"));
        QCOMPARE(page.InactiveTimeEdit()->text(), QStringLiteral("300"));
        // A printer without a name must have the field both hidden and disabled, so the two
        // properties are checked separately.
        QCOMPARE(page.SystemNameGroup()->isVisible(), nameShown);
        QCOMPARE(page.SystemNameEdit()->isEnabled(), nameShown);
        if (nameShown)
            QCOMPARE(page.SystemNameEdit()->text(), QStringLiteral("Kitchen"));
        // DHCP locks the address and gateway controls, since the user has no say in them then. The
        // checks below click DHCP and then Manual, so the row that loads under DHCP also proves
        // that the controls can be unlocked.
        QCOMPARE(page.ManualRadio()->isChecked(), manual);
        QCOMPARE(page.DhcpRadio()->isChecked(), !manual);
        QCOMPARE(page.IpAddressCtrl()->isEnabled(), manual);
        QCOMPARE(page.GatewayCtrl()->isEnabled(), manual);
        // Radio buttons switch the address controls.
        clickRadio(page.DhcpRadio());
        QVERIFY2(!page.IpAddressCtrl()->isEnabled(), "DHCP");
        clickRadio(page.ManualRadio());
        QVERIFY2(page.IpAddressCtrl()->isEnabled(), "Manual");
    }

    void buttonsTakeThePlaceOfAHiddenSystemName()
    {
        // One page is loaded twice, first with a named wireless printer and then with a wired one,
        // so the group's position from the first load can serve as the reference for the second.
        CQELPageNetConnectionSetting page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.SetPrinterNetworkInfo(wirelessPrinter(0x91));
        // Showing or hiding a widget only schedules a new layout. activate applies it at once;
        // without it the geometry read next could still be the old one.
        page.layout()->activate();
        const QRect group = page.SystemNameGroup()->geometry();
        QVERIFY(page.SaveButton()->y() > group.bottom());
        QCOMPARE(page.CancelButton()->y(), page.SaveButton()->y());

        page.SetPrinterNetworkInfo(wiredPrinter());
        page.layout()->activate();
        QVERIFY(!page.SystemNameGroup()->isVisible());
        // The buttons must move up to where the group began. Three pixels of slack allow for small
        // differences in spacing, and the message prints both positions when the check fails.
        QVERIFY2(page.SaveButton()->y() <= group.top() + 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(page.SaveButton()->y()).arg(group.top())));
    }

    // Two limits work together. For inactivity, "5000" has four digits but exceeds 3600 and is
    // clamped, while "12345" stops at 1234 because the fifth digit is not accepted, and 1234 is
    // within range. Port takes five digits, so 40000 can be typed and then becomes 32767.
    void editsClampWhileTyping_data()
    {
        QTest::addColumn<bool>("portField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("port above") << true << "40000" << "32767";
        QTest::newRow("port 99999") << true << "99999" << "32767";
        QTest::newRow("port at limit") << true << "32767" << "32767";
        QTest::newRow("port letters ignored") << true << "8a1" << "81";
        QTest::newRow("inactivity above") << false << "5000" << "3600";
        QTest::newRow("inactivity at limit") << false << "3600" << "3600";
        QTest::newRow("inactivity is 4 digits") << false << "12345" << "1234";
    }
    void editsClampWhileTyping()
    {
        QFETCH(bool, portField);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        CQELPageNetConnectionSetting page;
        page.show();
        page.SetPrinterNetworkInfo(wiredPrinter());
        QLineEdit *edit = portField ? page.PortEdit() : page.InactiveTimeEdit();
        retype(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    // A field shows the byte it will carry: above 255 becomes 255, a field
    // emptied with Backspace reads 0.
    void addressFieldShowsTheByteItCarries_data()
    {
        // In the row "256", the field passes through 2 and 25 unchanged and turns into 255 only
        // when the last digit makes it too large.
        QTest::addColumn<QString>("typed"); // empty: Backspace over the selection
        QTest::addColumn<QString>("shown");
        QTest::newRow("blanked") << "" << "0";
        QTest::newRow("in range") << "254" << "254";
        QTest::newRow("255") << "255" << "255";
        QTest::newRow("256") << "256" << "255";
        QTest::newRow("999") << "999" << "255";
    }
    void addressFieldShowsTheByteItCarries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        CQELPageNetConnectionSetting page;
        page.show();
        page.SetPrinterNetworkInfo(wiredPrinter());
        // Fields are counted from 0, so 3 is the last one, and the expected address is 10.250.0.
        // followed by what the field shows.
        QLineEdit *last = page.IpAddressCtrl()->Field(3);
        last->setFocus();
        last->selectAll();
        // Typing over a selection replaces it, so no Delete is needed first. Backspace removes the
        // selected text and must leave 0, not a blank that would make the address incomplete.
        if (typed.isEmpty())
            QTest::keyClick(last, Qt::Key_Backspace);
        else
            QTest::keyClicks(last, typed);
        QCOMPARE(last->text(), shown);
        // The visible text and the assembled address are both checked, because a clamp applied to
        // only one of them would show the user a different address from the one sent.
        QCOMPARE(page.IpAddressCtrl()->AddressText(), QStringLiteral("10.250.0.") + shown);
    }

    // Each row: what the user changes, the answers given, and everything
    // that must follow, in order.
    void saveChecksInOrder_data()
    {
        // commandsSent counts attempts, so it is 1 even when sending fails. saveFinished is 1 when
        // the page is done: after a successful or failed send, or when there was nothing to
        // change. A refused value or the answer No gives 0, which leaves the user on the page.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("address"); // empty: unchanged
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("sendSucceeds");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("commandsSent");
        QTest::addColumn<int>("saveFinished");

        const QString ask = QStringLiteral("Are you sure to save the configuration ?");
        QTest::newRow("reserved port 80") << "80" << "" << false << QList<Answer>{} << true
                                          << QStringList{"Invalid Port Number"} << 0 << 0;
        QTest::newRow("reserved port 3318") << "3318" << "" << false << QList<Answer>{} << true
                                            << QStringList{"Invalid Port Number"} << 0 << 0;
        // Just above the reserved port 80, so it shows that the check hits single ports and not
        // everything below a limit.
        QTest::newRow("port 81 saved") << "81" << "" << false << QList<Answer>{Answer::Yes} << true
                                       << QStringList{ask} << 1 << 1;
        // A refused address keeps the user on the page (saveFinished 0).
        QTest::newRow("address 0.0.0.0") << "9100" << "0.0.0.0" << false << QList<Answer>{} << true
                                         << QStringList{"The IP address cannot be used."} << 0 << 0;
        QTest::newRow("address 255.255.255.255") << "9100" << "255.255.255.255" << false << QList<Answer>{} << true
                                                 << QStringList{"The IP address cannot be used."} << 0 << 0;
        // The test types 9100 over the loaded 9100, so retyping the same value must not count as a
        // change. Save then ends without a question or a command.
        QTest::newRow("nothing changed") << "9100" << "" << false << QList<Answer>{} << true << QStringList{} << 0 << 1;
        QTest::newRow("answer No") << "9101" << "" << false << QList<Answer>{Answer::No} << true << QStringList{ask}
                                   << 0 << 0;
        // A failed send still ends the save: the error is shown after the confirmation, and the
        // page finishes all the same.
        QTest::newRow("sending failed") << "9101" << "" << false << QList<Answer>{Answer::Yes} << false
                                        << QStringList{ask, "Failed to save the network information."} << 1 << 1;
        // The address that was refused under Manual passes here, because DHCP does not use what
        // the user entered.
        QTest::newRow("DHCP, address not checked") << "9100" << "0.0.0.0" << true << QList<Answer>{Answer::Yes}
                                                   << true << QStringList{ask} << 1 << 1;
    }
    void saveChecksInOrder()
    {
        QFETCH(QString, port);
        QFETCH(QString, address);
        QFETCH(bool, dhcp);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, sendSucceeds);
        QFETCH(QStringList, messages);
        QFETCH(int, commandsSent);
        QFETCH(int, saveFinished);

        FakeLanBackend backend;
        backend.sendSucceeds = sendSucceeds;
        msgbox::ScriptedMessageBox box;
        box.setNextAnswers(answers);
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(wiredPrinter(0));
        // The spy is attached after loading and before the first edit, so it counts only signals
        // caused by the steps below.
        QSignalSpy finished(&page, &CQELPageNetConnectionSetting::saveFinished);

        retype(page.PortEdit(), port);
        if (!address.isEmpty())
            setAddress(page.IpAddressCtrl(), address);
        if (dhcp)
            clickRadio(page.DhcpRadio());
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        // For rows that expect 0, the wait also gives a wrongly posted signal time to arrive and
        // be counted.
        QTest::qWait(20); // the posted end of a confirmed save

        QCOMPARE(box.texts(), messages);
        for (const msgbox::Shown &s : box.shown) {
            // Texts beginning with "Are you sure" are the confirmation, with Yes and No and no
            // icon. Everything else in these rows is an error with just OK.
            const bool question = s.text.startsWith(QLatin1String("Are you sure"));
            QCOMPARE(s.buttons, question ? msgbox::Buttons::YesNo : msgbox::Buttons::Ok);
            QCOMPARE(s.icon, question ? msgbox::Icon::None : msgbox::Icon::Error);
        }
        QCOMPARE(backend.sent.size(), commandsSent);
        QCOMPARE(finished.count(), saveFinished);
    }

    // Save's way out is one START and one END; what it decided is a line of
    // its own, with the value that decided it.
    void saveLogsItsDecision_data()
    {
        // Each listed line has to appear, but their order is not checked. For "nothing changed"
        // there are two: the comparison reports that the data is the same, and Save reports that
        // it therefore sent nothing.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("lines");
        const QString save = QStringLiteral("CQELPageNetConnectionSetting::OnBnClickedBtnSave : ");
        QTest::newRow("reserved port") << "443" << QList<Answer>{}
                                       << QStringList{save + "refused, reserved port 443"};
        QTest::newRow("nothing changed")
            << "9100" << QList<Answer>{}
            << QStringList{"CQELPageNetConnectionSetting::NetInfoDataValidation : The data to be set is same",
                           save + "nothing sent (validation)"};
        QTest::newRow("not confirmed") << "9101" << QList<Answer>{Answer::No} << QStringList{save + "not confirmed"};
        QTest::newRow("sent") << "9101" << QList<Answer>{Answer::Yes}
                              << QStringList{"CQELPageNetConnectionSetting::SendNetInfoSettingCommand : sent 1",
                                             save + "sent 1"};
    }
    void saveLogsItsDecision()
    {
        QFETCH(QString, port);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, lines);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        box.setNextAnswers(answers);
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(wiredPrinter(0));
        retype(page.PortEdit(), port);
        // The log is deleted after loading and typing, so it holds only what Save writes. Doing
        // this earlier would let other calls add to the counts below.
        QFile::remove(CurrentLogFilePath());
        // The handler is called directly and the log is read straight afterwards, so the lines
        // must be written before it returns.
        page.OnBnClickedBtnSave();

        const QString text = logText();
        // The blank and line end belong to the match. They make "sent 1" a complete line, so it
        // cannot match a longer one such as "sent 10".
        for (const QString &line : lines)
            QVERIFY2(text.contains(line + QStringLiteral(" \r\n")), qPrintable(line + QStringLiteral("\n") + text));
        QCOMPARE(text.count(QStringLiteral("OnBnClickedBtnSave : START \r\n")), 1);
        QCOMPARE(text.count(QStringLiteral("OnBnClickedBtnSave : END \r\n")), 1);
        // Calls made inside Save log too, so each START in the whole text needs its END, whichever
        // way the function left.
        QCOMPARE(text.count(QStringLiteral(" : START ")), text.count(QStringLiteral(" : END ")));
        // An END followed by a parenthesis would carry the result on the closing line; the
        // decision has to stand on its own line instead.
        QVERIFY2(!text.contains(QStringLiteral(": END (")), qPrintable(text));
    }

    void savedCommandBytes_data()
    {
        QTest::addColumn<_PRINTER_NETWORK_INFO_>("info");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("name"); // typed when the field is shown
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("localInterface");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray mask = QByteArray::fromHex("ffffff00");
        const QByteArray gw = QByteArray::fromHex("0afa0001");
        QTest::newRow("wired manual") << wiredPrinter(0) << false << "" << 1 << 0
                                      << wiredCommand(QByteArray::fromHex("0afa0063"), mask, gw, 9101, 0, 600);
        QTest::newRow("wired dhcp carries the factory address")
            << wiredPrinter(0) << true << "" << 1 << 0
            << wiredCommand(QByteArray::fromHex("c0a8c07b"), mask, gw, 9101, 1, 600);

        // Wireless: header, record bytes 0..28 (with the capability bytes as
        // discovered), then the name when the printer has one, then a zero.
        auto wirelessBody = [&](quint8 mask0) {
            // The header takes 18 bytes and the record part 29, so the body is 47 bytes long and a
            // name starts at offset 47. Other tests read the name from that offset, so a change of
            // layout affects them too.
            QByteArray b("__[I_F]__[PRT_SET]");
            b += QByteArray::fromHex("001a2b3c5e02");
            b += QByteArray::fromHex("0afa0063") + mask + gw;
            b += QByteArray::fromHex("238d");   // 9101
            b += QByteArray::fromHex("05020e"); // baud rate, firmware
            b += char(0);                       // manual
            b += QByteArray::fromHex("0258");   // 600
            b += char(0);                       // Http
            b += char(mask0);
            b += char(0x07);
            return b;
        };
        // The blanks around the typed name are trimmed. "Küche 2" has 7 characters but 8 bytes, as
        // ü takes two in UTF-8, so 56 zero bytes fill the 64-byte field. The total is 47 + 64 + 1
        // = 112.
        QByteArray longForm = wirelessBody(0x91);
        QByteArray name = QStringLiteral("Küche 2").toUtf8();
        longForm += name + QByteArray(64 - name.size(), '\0');
        longForm += char(0);
        QTest::newRow("wireless with name: 112 bytes")
            << wirelessPrinter(0x91) << false << QStringLiteral("  Küche 2 ") << 2 << 1 << longForm;
        // Without the name bit the 64-byte field is left out altogether, not sent as zeros: 47 + 1
        // = 48 bytes.
        QTest::newRow("wireless without name bit: 48 bytes")
            << wirelessPrinter(0x11) << false << "" << 2 << 1 << (wirelessBody(0x11) + QByteArray(1, '\0'));
    }
    void savedCommandBytes()
    {
        QFETCH(_PRINTER_NETWORK_INFO_, info);
        QFETCH(bool, dhcp);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, localInterface);
        QFETCH(QByteArray, bytes);

        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(info);
        retype(page.PortEdit(), QStringLiteral("9101"));
        retype(page.InactiveTimeEdit(), QStringLiteral("600"));
        setAddress(page.IpAddressCtrl(), QStringLiteral("10.250.0.99"));
        // DHCP is chosen after the address was entered, so the DHCP row proves that the entered
        // address gives way to the factory one.
        if (dhcp)
            clickRadio(page.DhcpRadio());
        // setText emits textChanged but not textEdited, so a page that listened only for typed
        // edits would miss this change of name. An empty column leaves the loaded name alone.
        if (!name.isEmpty())
            page.SystemNameEdit()->setText(name);
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);

        // No answers are queued, and still one command is expected, so the scripted box has to
        // agree to the confirmation by default.
        QCOMPARE(box.texts(), QStringList{"Are you sure to save the configuration ?"});
        QCOMPARE(backend.sent.size(), 1);
        QCOMPARE(backend.sent[0].nType, type);
        QCOMPARE(backend.sent[0].nInterface, localInterface);
        // Compared as hex text so that a failure prints readable bytes.
        QCOMPARE(backend.sent[0].bytes.toHex(' '), bytes.toHex(' '));
        // The form must show the factory address that was sent, not the one entered before.
        if (dhcp)
            QCOMPARE(page.IpAddressCtrl()->AddressText(), QStringLiteral("192.168.192.123"));
    }

    // A name the user did not touch goes back as the printer reported it,
    // byte for byte, and never stops a change of the other values: an empty
    // one, or one that is not UTF-8 (64 bytes that would read as 192).
    void untouchedNameIsSentAsReported_data()
    {
        // Each E9 byte is invalid UTF-8 and decodes to a replacement character of three bytes,
        // hence 64 becoming 192. Checking the text in the field would refuse that name, and would
        // refuse the empty one too, so the reported bytes have to be kept apart from the text.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not UTF-8, 64 bytes") << QByteArray(64, '\xE9');
        QTest::newRow("plain") << QByteArray("Kitchen");
    }
    void untouchedNameIsSentAsReported()
    {
        QFETCH(QByteArray, name);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(wirelessPrinter(0x91, name));
        // Changing only the port makes Save send something while the name stays untouched.
        retype(page.PortEdit(), QStringLiteral("9200"));
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QCOMPARE(box.texts(), QStringList{"Are you sure to save the configuration ?"});
        QCOMPARE(backend.sent.size(), 1);
        QCOMPARE(backend.sent[0].bytes.size(), 112);
        // The reported bytes are padded with zeros to 64, the width of the name field that starts
        // at offset 47.
        QByteArray expected = name;
        expected.resize(64, '\0');
        QCOMPARE(backend.sent[0].bytes.mid(47, 64), expected);
    }

    // Values beyond the fields' range load clamped, as typing them would,
    // never cut to the field's width.
    void loadedValuesAreClamped_data()
    {
        // The four-digit inactivity field is where cutting would do harm: 12000 cut to its width
        // reads 1200, a valid but wrong value, so the number must be clamped to 3600 before it
        // becomes text. Port 32768 is the first value above its limit and 65535 the largest that
        // two bytes hold.
        QTest::addColumn<int>("inactivity");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("shownInactivity");
        QTest::addColumn<QString>("shownPort");
        QTest::newRow("in range") << 3599 << 9100 << "3599" << "9100";
        QTest::newRow("5000 and 40000") << 5000 << 40000 << "3600" << "32767";
        QTest::newRow("five digits: 12000") << 12000 << 65535 << "3600" << "32767";
        QTest::newRow("10000") << 10000 << 32768 << "3600" << "32767";
    }
    void loadedValuesAreClamped()
    {
        QFETCH(int, inactivity);
        QFETCH(int, port);
        QFETCH(QString, shownInactivity);
        QFETCH(QString, shownPort);
        _ETHERNET_INFO_ e = MakeWired(0x01, 11);
        // The record's own fields are overwritten in network byte order before the printer info is
        // built from it, as a printer would report them. Both values must fit into 16 bits.
        WriteBigEndian16(quint16(inactivity), e.I_activeTime);
        WriteBigEndian16(quint16(port), e.Port);
        CQELPageNetConnectionSetting page;
        page.show();
        page.SetPrinterNetworkInfo(MakePrinterNetworkInfo(e, QStringLiteral("Wired")));
        QCOMPARE(page.InactiveTimeEdit()->text(), shownInactivity);
        QCOMPARE(page.PortEdit()->text(), shownPort);
    }

    // The unchanged check compares what would be sent: an address edited
    // under Manual is a change even after going back to DHCP; an untouched
    // DHCP printer still sends nothing.
    void dhcpAfterAnEditedAddressIsAChange_data()
    {
        QTest::addColumn<bool>("editAddress");
        QTest::addColumn<int>("sends");
        QTest::newRow("address edited, back to DHCP") << true << 1;
        QTest::newRow("nothing edited") << false << 0;
    }
    void dhcpAfterAnEditedAddressIsAChange()
    {
        QFETCH(bool, editAddress);
        QFETCH(int, sends);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        // The printer is loaded with DHCP on, so both rows start and end in the same mode and only
        // the address edited in between can count as a change.
        page.SetPrinterNetworkInfo(wiredPrinter(1));
        if (editAddress) {
            clickRadio(page.ManualRadio());
            setAddress(page.IpAddressCtrl(), QStringLiteral("10.250.0.77"));
            clickRadio(page.DhcpRadio());
        }
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QCOMPARE(backend.sent.size(), sends);
        // The confirmation appears exactly when a command goes out; the untouched printer is
        // neither asked about nor sent anything.
        QCOMPARE(box.shown.size(), sends);
    }

    // Typing is never interrupted: emptying the field and typing on keeps
    // every keystroke, the count beside the field follows the bytes, leaving
    // the field names a length the printer would refuse, and Save refuses it
    // with the message as before.
    void typingCountsAndLeavingTheFieldNamesTheProblem()
    {
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        // Focus works only in an active window. Without the wait, the Tab step below might not
        // move the focus, and the note that depends on leaving the field would not appear.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.SetPrinterNetworkInfo(wirelessPrinter(0x91, "AB"));
        QCOMPARE(page.SystemNameCountLabel()->text(), QStringLiteral("2/64"));
        QLineEdit *edit = page.SystemNameEdit();
        edit->setFocus();
        // The cursor goes to the end with nothing selected, so the two Backspaces remove B and
        // then A one at a time. With a selection, the first would clear the whole name.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(page.SystemNameCountLabel()->text(), QStringLiteral("0/64"));
        QTest::keyClicks(edit, QStringLiteral("Till 7"));
        QCOMPARE(edit->text(), QStringLiteral("Till 7"));
        QCOMPARE(page.SystemNameCountLabel()->text(), QStringLiteral("6/64"));
        QVERIFY(box.shown.isEmpty());

        // Blanks only: counted as they would be sent (nothing), never
        // interrupted, named once the field is left with the same count.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("  "));
        QCOMPARE(page.SystemNameCountLabel()->text(), QStringLiteral("0/64"));
        QVERIFY(box.shown.isEmpty());
        QVERIFY(!page.SystemNameProblemLabel()->isVisible());
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QVERIFY(page.SystemNameProblemLabel()->isVisible());
        QCOMPARE(page.SystemNameProblemLabel()->text(), QStringLiteral("SYSTEM NAME LENGTH ERROR (0)"));
        QVERIFY(box.shown.isEmpty());

        // Only Save opens a message box; leaving the field just showed the label. The refusal must
        // also leave the text as typed, so the user can correct it.
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QCOMPARE(box.texts(), QStringList{"SYSTEM NAME LENGTH ERROR (0)"});
        QVERIFY(backend.sent.isEmpty());
        QCOMPARE(edit->text(), QStringLiteral("  "));

        // A name that fits clears the note as it is typed.
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("x"));
        QVERIFY(!page.SystemNameProblemLabel()->isVisible());
    }

    // Before a manual address goes out: another printer of the search with
    // that address, or a gateway outside the subnet, is asked about first
    // (naming the other printer); No keeps the user on the page with the edits.
    void addressDoubtsAreAsked_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("sent");
        const QString taken = QStringLiteral(
            "The IP address 10.250.0.12 is already used by the printer 00:1A:2B:3C:4D:02. Do you want to continue?");
        const QString outside = QStringLiteral(
            "The gateway 10.250.0.1 is outside the subnet of the IP address 10.250.9.11 (mask 255.255.255.0). Do you "
            "want to continue?");
        QTest::newRow("taken, No") << "10.250.0.12" << "" << Answer::No << taken << 0;
        QTest::newRow("taken, Yes") << "10.250.0.12" << "" << Answer::Yes << taken << 1;
        QTest::newRow("gateway outside, No") << "10.250.9.11" << "" << Answer::No << outside << 0;
        QTest::newRow("gateway outside, Yes") << "10.250.9.11" << "" << Answer::Yes << outside << 1;
        QTest::newRow("free address, own subnet") << "10.250.0.50" << "" << Answer::Yes << "" << 1;
    }
    void addressDoubtsAreAsked()
    {
        QFETCH(QString, address);
        QFETCH(QString, gateway);
        QFETCH(Answer, answer);
        QFETCH(QString, question);
        QFETCH(int, sent);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        // The first answer goes to the doubt and the second to the usual confirmation. After No
        // the second is not used; in the row without a doubt the first Yes answers the
        // confirmation.
        box.setNextAnswers({answer, Answer::Yes});
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetKnownPrinters({{"00:1A:2B:3C:4D:01", "10.250.0.11"}, {"00:1A:2B:3C:4D:02", "10.250.0.12"}});
        page.SetPrinterNetworkInfo(wiredPrinter());
        setAddress(page.IpAddressCtrl(), address);
        if (!gateway.isEmpty())
            setAddress(page.GatewayCtrl(), gateway);
        QSignalSpy finished(&page, &CQELPageNetConnectionSetting::saveFinished);
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QTest::qWait(20);
        QStringList expected;
        if (!question.isEmpty())
            expected << question;
        // A doubt answered with Yes does not replace the usual confirmation, which still follows
        // as a second question.
        if (question.isEmpty() || answer == Answer::Yes)
            expected << QStringLiteral("Are you sure to save the configuration ?");
        QCOMPARE(box.texts(), expected);
        // No is the default button here, unlike in the plain confirmation, so pressing Enter
        // without reading does not send a doubtful address.
        if (!question.isEmpty())
            QCOMPARE(box.shown.first().buttons, msgbox::Buttons::YesNoDefaultNo);
        QCOMPARE(backend.sent.size(), sent);
        QCOMPARE(finished.count(), sent);
        QCOMPARE(page.IpAddressCtrl()->AddressText(), address); // edits kept
    }

    // A manual setting's subnet mask is ones followed by zeros: another one,
    // typed or the printer's own sent again with a new port, is refused with
    // the reason and keeps the user on the page with the edits, the mask
    // field taking the keyboard. With DHCP the mask is not checked.
    void subnetMaskIsChecked_data()
    {
        QTest::addColumn<QString>("printerMask");
        QTest::addColumn<QString>("typedMask"); // empty: left as loaded
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("sent");

        const QString refused = QStringLiteral(
            "The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as "
            "255.255.255.0.");
        const QString ask = QStringLiteral("Are you sure to save the configuration ?");
        const QString mask24 = QStringLiteral("255.255.255.0");
        for (const char *mask : {"255.0.255.0", "1.2.3.4", "0.0.0.0", "255.255.255.1"})
            QTest::addRow("typed %s", mask) << mask24 << mask << "9100" << false << QList<Answer>{}
                                            << QStringList{refused} << 0;
        QTest::newRow("typed /25") << mask24 << "255.255.255.128" << "9100" << false << QList<Answer>{Answer::Yes}
                                   << QStringList{ask} << 1;
        // A single-host mask is taken; its gateway is outside it, and asked about.
        QTest::newRow("typed /32") << mask24 << "255.255.255.255" << "9100" << false
                                   << QList<Answer>{Answer::Yes, Answer::Yes}
                                   << QStringList{"The gateway 10.250.0.1 is outside the subnet of the IP address "
                                                  "10.250.0.11 (mask 255.255.255.255). Do you want to continue?",
                                                  ask}
                                   << 1;
        QTest::newRow("the printer's own, port changed") << "255.0.255.0" << "" << "9101" << false << QList<Answer>{}
                                                         << QStringList{refused} << 0;
        QTest::newRow("the printer's own, nothing changed") << "255.0.255.0" << "" << "9100" << false
                                                            << QList<Answer>{} << QStringList{} << 0;
        QTest::newRow("DHCP, not checked") << mask24 << "1.2.3.4" << "9100" << true << QList<Answer>{Answer::Yes}
                                           << QStringList{ask} << 1;
    }
    void subnetMaskIsChecked()
    {
        QFETCH(QString, printerMask);
        QFETCH(QString, typedMask);
        QFETCH(QString, port);
        QFETCH(bool, dhcp);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, sent);
        _ETHERNET_INFO_ record = MakeWired(0x01, 11);
        QVERIFY(ParseAddressText(printerMask, record.Subnet));
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        box.setNextAnswers(answers);
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.SetPrinterNetworkInfo(MakePrinterNetworkInfo(record, QStringLiteral("Wired")));
        QSignalSpy finished(&page, &CQELPageNetConnectionSetting::saveFinished);
        retype(page.PortEdit(), port);
        if (!typedMask.isEmpty())
            setAddress(page.SubnetMaskCtrl(), typedMask);
        if (dhcp)
            clickRadio(page.DhcpRadio());
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(box.texts(), messages);
        QCOMPARE(backend.sent.size(), sent);
        const QString shownMask = typedMask.isEmpty() ? printerMask : typedMask;
        QCOMPARE(page.SubnetMaskCtrl()->AddressText(), shownMask); // edits kept
        if (!messages.isEmpty() && messages.first().startsWith(QLatin1String("The subnet mask"))) {
            QCOMPARE(box.shown.first().icon, msgbox::Icon::Error);
            QCOMPARE(box.shown.first().buttons, msgbox::Buttons::Ok);
            QCOMPARE(QApplication::focusWidget(), page.SubnetMaskCtrl()->Field(0));
            QCOMPARE(finished.count(), 0);
        } else if (sent == 1) {
            // The mask goes out as shown (offset 14 of the wired command).
            quint8 mask[4];
            QVERIFY(ParseAddressText(shownMask, mask));
            QCOMPARE(backend.sent[0].bytes.mid(14, 4), QByteArray(reinterpret_cast<const char *>(mask), 4));
            QCOMPARE(finished.count(), 1);
        } else {
            QCOMPARE(finished.count(), 1); // nothing changed: back to the list, silently
        }
    }

    void systemNameLengthIsChecked_data()
    {
        // An empty message means the name is accepted. The loaded name is "Kitchen", so the empty
        // row is a name the user removed, which is refused, unlike an empty one that the printer
        // itself reported.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "SYSTEM NAME LENGTH ERROR (0)";
        QTest::newRow("blanks only") << "   " << "SYSTEM NAME LENGTH ERROR (0)";
        // 22 characters fit the edit but take 66 bytes in UTF-8.
        QTest::newRow("too long in UTF-8") << QString(22, QChar(0x65E5)) << "SYSTEM NAME LENGTH ERROR (66)";
        // The edit cuts the text to 64 characters even when it is set by code. For ASCII that is
        // exactly 64 bytes, the most the field can carry, so the save goes through.
        QTest::newRow("65 ASCII bytes cannot be typed") << QString(65, 'a') << "";
    }
    void systemNameLengthIsChecked()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(wirelessPrinter(0x91));
        QSignalSpy finished(&page, &CQELPageNetConnectionSetting::saveFinished);
        page.SystemNameEdit()->setText(name);
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QTest::qWait(20);
        if (message.isEmpty()) {
            // The edit keeps 64 characters: the 64-byte name is sent whole.
            QCOMPARE(page.SystemNameEdit()->text(), QString(64, 'a'));
            QCOMPARE(backend.sent.size(), 1);
            QCOMPARE(backend.sent[0].bytes.mid(47, 64), QByteArray(64, 'a'));
            return;
        }
        QCOMPARE(box.texts(), QStringList{message});
        QCOMPARE(box.shown.first().icon, msgbox::Icon::Error);
        QVERIFY(backend.sent.isEmpty());
        QCOMPARE(finished.count(), 0);
    }

    // The page goes by the record's type code: the list's text may read
    // anything, another language's word or even the other type's.
    void typeIsTheRecordsCode_data()
    {
        // In the last two labelled rows the text contradicts the type code, so a page that read
        // the text would show the wrong form and send the wrong command.
        QTest::addColumn<_PRINTER_NETWORK_INFO_>("info");
        QTest::addColumn<bool>("nameShown");
        QTest::addColumn<int>("sentType"); // 0: nothing sent
        // The record is taken by value, so only the copy gets the new text and its type code stays
        // as it was.
        const auto labelled = [](_PRINTER_NETWORK_INFO_ info, const char *text) {
            info.strNetworkType = QString::fromUtf8(text);
            return info;
        };
        QTest::newRow("wired, another language") << labelled(wiredPrinter(), "Kabelgebunden") << false << 1;
        QTest::newRow("wireless, another language") << labelled(wirelessPrinter(0x91), "Kabellos") << true << 2;
        QTest::newRow("wireless labelled Wired") << labelled(wirelessPrinter(0x91), "Wired") << true << 2;
        QTest::newRow("wired labelled Wireless") << labelled(wiredPrinter(), "Wireless") << false << 1;
        // The text still reads "Wired", so a page that fell back on it would send a wired command.
        // Without a known type code nothing may be sent.
        _PRINTER_NETWORK_INFO_ unknown = wiredPrinter();
        unknown.nPrinterNetworkType = 0;
        QTest::newRow("no type code, labelled Wired") << unknown << false << 0;
    }
    void typeIsTheRecordsCode()
    {
        QFETCH(_PRINTER_NETWORK_INFO_, info);
        QFETCH(bool, nameShown);
        QFETCH(int, sentType);
        FakeLanBackend backend;
        msgbox::ScriptedMessageBox box;
        box.setNextAnswers({Answer::Yes});
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(info);
        QCOMPARE(page.SystemNameGroup()->isVisible(), nameShown);
        retype(page.PortEdit(), QStringLiteral("9101"));
        QTest::mouseClick(page.SaveButton(), Qt::LeftButton);
        QTest::qWait(20);
        // Only the absence of a command is checked for this row, not whether the user sees a
        // message.
        if (sentType == 0) {
            QVERIFY(backend.sent.isEmpty());
            return;
        }
        QCOMPARE(backend.sent.size(), 1);
        QCOMPARE(backend.sent[0].nType, sentType);
        // Wired commands start with "SETT" and wireless ones with another header, so the first
        // bytes show which encoder was used, independently of the recorded type.
        QCOMPARE(backend.sent[0].bytes.startsWith("SETT"), sentType == QEL_WIRED_PRINTER);
    }

    void cancelAndEscapeGoBack()
    {
        FakeLanBackend backend;
        CQELPageNetConnectionSetting page;
        page.SetNetworkBackend(&backend);
        page.show();
        page.SetPrinterNetworkInfo(wiredPrinter());
        QSignalSpy cancelled(&page, &CQELPageNetConnectionSetting::cancelled);
        QSignalSpy finished(&page, &CQELPageNetConnectionSetting::saveFinished);
        QTest::mouseClick(page.CancelButton(), Qt::LeftButton);
        // Escape is sent to the page itself here, so together with the button this makes two
        // cancelled signals.
        QTest::keyClick(&page, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 2);
        // Escape while typing in a field reaches the page as well.
        for (QWidget *field : {static_cast<QWidget *>(page.PortEdit()),
                               static_cast<QWidget *>(page.IpAddressCtrl()->Field(1))}) {
            // The address field is an edit inside a control inside the page, so Escape has to pass
            // through two levels, and through one from the port edit. Any level that swallows the
            // key would stop cancelling from there.
            field->setFocus();
            // The count is taken before each key, so each field must add exactly one signal; a key
            // handled twice on its way up would fail as well.
            const int before = int(cancelled.count());
            QTest::keyClick(field, Qt::Key_Escape);
            QCOMPARE(cancelled.count(), before + 1);
        }
        QCOMPARE(finished.count(), 0);
        QVERIFY(backend.sent.isEmpty());
    }
};

// QTEST_MAIN supplies the main function with a QApplication, which the widgets need. The moc
// include after it is required because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestNetConfigPage)
#include "tst_netconfigpage.moc"
