// The device connection dialog over a fake sysfs tree: the port list and
// its "No Available Ports" entry, the serial lists shown only for serial
// with their defaults and translated texts, the USB refresh while open, and
// the results 1 (opened), 2 (did not open) and 3 (cancelled), with the
// test open going through a real pseudo-terminal.

#include "CButtonST.h"
#include "CPortCom.h"
#include "CQELPageWLanAdvConnectDevice.h"
#include "PortHeld.h"
#include "PtyPair.h"
#include "ModalSteps.h"
#include "ScriptedCatalogue.h"
#include "SysfsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using Setting = DeviceConnection::SerialSetting;
// The metatype lets the enum sit in a test table, since addColumn and QFETCH keep each cell as a
// QVariant.
Q_DECLARE_METATYPE(DeviceConnection::SerialSetting)

namespace {

// Reads the texts in list order, so a comparison checks order and count as well as wording. A
// truly empty list gives an empty result, which differs from the single "No Available Ports"
// entry.
QStringList entries(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Folds the visibility of all serial labels and lists into one answer. A partly shown set also
// gives false, and the warning is what tells it from a fully hidden one. isVisible() is false for
// every child of a dialog that is not on screen, so a true answer needs the dialog to be shown
// first.
bool serialShown(const CQELPageWLanAdvConnectDevice &dialog)
{
    bool all = true;
    bool none = true;
    for (QWidget *w : dialog.SerialWidgets()) {
        all = all && w->isVisible();
        none = none && !w->isVisible();
    }
    if (!all && !none)
        qWarning("the serial labels and lists are partly shown");
    // With no widgets the loop leaves both flags true, so the check for an empty list keeps
    // "nothing there" from counting as "all shown".
    return all && !dialog.SerialWidgets().isEmpty();
}

// On the indicator, as a user would: the button is wider than its text.
void clickRadio(QRadioButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

// The listing name of the printer that the tests add as lp0 on USB port 1-1 with ids aaa1 and
// 0300: device node, ids and USB port joined by '#' and '&'. A printer with these ids is listed by
// this whole text, not by a short name.
const QString kLp0 = QStringLiteral("/dev/usb/lp0#vid_aaa1&pid_0300#1-1");

} // namespace

class TestConnectDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DeviceIds::SetCurrent(TestDeviceIds());
        DeviceConnection::ForgetLastSerialPort();
    }

    void noUsbPrinter();
    void usbPrintersAreListed();
    void serialListsOnlyForSerial();
    void serialTextsTranslated_data();
    void serialTextsTranslated();
    void refreshOnPlugIn();
    void connectResults_data();
    void connectResults();
    void cancelAndEscapeAreThree_data();
    void cancelAndEscapeAreThree();
    void choiceKeptBetweenShowings();
    void noPortChosenBeforehand_data();
    void noPortChosenBeforehand();
    void opensOverTheWindowEveryTime();
    void usbPrintersOfOtherMakers_data();
    void usbPrintersOfOtherMakers();
};

void TestConnectDeviceDialog::noUsbPrinter()
{
    // The fixture is declared before the dialog so that it is destroyed after it. The dialog's
    // enumerator works on sys.root(), and its refresh may run for as long as the dialog lives.
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "1234", "0200"); // another maker's
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Caption(), QStringLiteral("Device Connection"));
    QVERIFY(dialog.UsbRadio()->isChecked());
    QCOMPARE(entries(dialog.PortList()), QStringList{"No Available Ports"});
    QCOMPARE(dialog.PortList()->currentText(), QStringLiteral("No Available Ports"));
    QVERIFY(!dialog.ConnectButton()->isEnabled());
    QVERIFY(!serialShown(dialog));
    QVERIFY(dialog.IsRefreshRunning());
    // The default is five seconds between USB refreshes. refreshOnPlugIn() shortens it, since
    // waiting for this one would make that test slow.
    QCOMPARE(dialog.RefreshInterval(), 5000);
    // Enter does not connect without a port.
    QTest::keyClick(dialog.PortList(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void TestConnectDeviceDialog::usbPrintersAreListed()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0200");
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa2", "0200");
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(entries(dialog.PortList()), (QStringList{kLp0, "RX5", "RX5#1"}));
    // Nothing chosen before the user chooses.
    QCOMPARE(dialog.PortList()->currentIndex(), -1);
    QVERIFY(!dialog.ConnectButton()->isEnabled());
    QVERIFY(!serialShown(dialog));
    // The choice reaches the connection: the name stands for its path.
    dialog.PortList()->setCurrentIndex(2);
    QCOMPARE(dialog.Connection().SelectedPort(), 2);
    QVERIFY(dialog.ConnectButton()->isEnabled());
    QVERIFY(dialog.ConnectButton()->isDefault());
    dialog.Connection().UpdateDeviceOptionStructure();
    QCOMPARE(dialog.Port(), QStringLiteral("/dev/usb/lp2#vid_aaa2&pid_0200#1-3"));
    QCOMPARE(dialog.InterfaceType(), DEVICE_INTERFACE_USB);
}

void TestConnectDeviceDialog::serialListsOnlyForSerial()
{
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!serialShown(dialog));

    // No serial port at all: "No Available Ports", Connect disabled, but the
    // five lists are shown with their defaults.
    clickRadio(dialog.SerialRadio());
    QVERIFY(dialog.SerialRadio()->isChecked());
    QCOMPARE(dialog.Connection().InterfaceType(), DEVICE_INTERFACE_SERIAL);
    QCOMPARE(entries(dialog.PortList()), QStringList{"No Available Ports"});
    QVERIFY(!dialog.ConnectButton()->isEnabled());
    QVERIFY(serialShown(dialog));
    QCOMPARE(dialog.SerialList(Setting::BaudRate)->currentText(), QStringLiteral("115200"));
    QCOMPARE(dialog.SerialList(Setting::DataBits)->currentText(), QStringLiteral("8"));
    QCOMPARE(dialog.SerialList(Setting::Parity)->currentText(), QStringLiteral("None"));
    QCOMPARE(dialog.SerialList(Setting::StopBits)->currentText(), QStringLiteral("1"));
    QCOMPARE(dialog.SerialList(Setting::FlowControl)->currentText(), QStringLiteral("Hardware"));
    QCOMPARE(dialog.SerialList(Setting::BaudRate)->count(), 8);

    // Changed settings go back to their defaults on the next fill.
    dialog.SerialList(Setting::Parity)->setCurrentIndex(0);
    QCOMPARE(dialog.Connection().SelectedParity(), 0);
    clickRadio(dialog.UsbRadio());
    QVERIFY(!serialShown(dialog));
    QCOMPARE(entries(dialog.PortList()), QStringList{kLp0});
    QVERIFY(!dialog.ConnectButton()->isEnabled()); // listed, not chosen
    clickRadio(dialog.SerialRadio());
    QCOMPARE(dialog.SerialList(Setting::Parity)->currentText(), QStringLiteral("None"));
    QCOMPARE(dialog.Connection().SelectedParity(), 2);
}

// Each row gives the whole expected list, the index to choose, and the number that must end up in
// the option field. The texts are compared before the choice, so a wrong order fails there and not
// as a wrong value.
void TestConnectDeviceDialog::serialTextsTranslated_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pick");
    QTest::addColumn<uint>("value");
    QTest::newRow("parity: Odd is 1") << Setting::Parity << QStringList{"Gerade", "Ungerade", "Keine"} << 1 << 1u;
    // Together with the row above this proves that index and value are mapped. Odd has index 1 and
    // value 1, which copying the index would also give; Even has index 0 and value 2, which it
    // would not.
    QTest::newRow("parity: Even is 2") << Setting::Parity << QStringList{"Gerade", "Ungerade", "Keine"} << 0 << 2u;
    QTest::newRow("flow: Xon/Xoff") << Setting::FlowControl << QStringList{"Hardware", "Xon/Xoff", "Ohne"} << 1
                                    << uint(FLOW_CONTROL_XON_XOFF);
    // 38400 stands at index 4 and again at index 5, so a list of eight entries has seven different
    // rates. Index 5 must still give 38400, with 57600 only after it.
    QTest::newRow("baud: the sixth entry is 38400")
        << Setting::BaudRate << QStringList{"2400", "4800", "9600", "19200", "38400", "38400", "57600", "115200"}
        << 5 << 38400u;
    QTest::newRow("stop bits: 2") << Setting::StopBits << QStringList{"1", "1.5", "2"} << 2 << 2u;
    QTest::newRow("data bits: 7") << Setting::DataBits << QStringList{"5", "6", "7", "8"} << 2 << 7u;
}

void TestConnectDeviceDialog::serialTextsTranslated()
{
    QFETCH(Setting, setting);
    QFETCH(QStringList, texts);
    QFETCH(int, pick);
    QFETCH(uint, value);
    // Parity and flow control texts are string-table entries 148 to 153;
    // both "None" entries are translated apart from each other.
    const ScriptedCatalogue catalogue({{148, QStringLiteral("Gerade")},
                                       {149, QStringLiteral("Ungerade")},
                                       {150, QStringLiteral("Keine")},
                                       {153, QStringLiteral("Ohne")}});
    PtyPair pty;
    QVERIFY(pty.isValid());
    SysfsFixture sys;
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.Connection().SetExtraSerialPorts({pty.slavePath()});
    dialog.Connection().SetInterfaceType(DEVICE_INTERFACE_SERIAL);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox *list = dialog.SerialList(setting);
    QCOMPARE(entries(list), texts);
    list->setCurrentIndex(pick);
    dialog.PortList()->setCurrentIndex(0);
    dialog.ConnectButton()->click();
    QCOMPARE(dialog.result(), CQELPageWLanAdvConnectDevice::RESULT_CONNECTED);
    QCOMPARE(dialog.DeviceOption().*DeviceConnection::OptionField(setting), value);
}

void TestConnectDeviceDialog::refreshOnPlugIn()
{
    SysfsFixture sys;
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.SetRefreshInterval(40);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(entries(dialog.PortList()), QStringList{"No Available Ports"});

    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    QTRY_COMPARE(entries(dialog.PortList()), QStringList{kLp0});
    QCOMPARE(dialog.PortList()->currentIndex(), -1);
    QVERIFY(!dialog.ConnectButton()->isEnabled());

    // A second printer: listed, and the one the user chose stays chosen.
    dialog.PortList()->setCurrentIndex(0);
    QVERIFY(dialog.ConnectButton()->isEnabled());
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0200");
    QTRY_COMPARE(entries(dialog.PortList()), (QStringList{kLp0, "RX5"}));
    QCOMPARE(dialog.PortList()->currentIndex(), 0);
    QVERIFY(dialog.ConnectButton()->isEnabled());
    dialog.PortList()->setCurrentIndex(1);
    // Nothing changes: the choice stays.
    QTest::qWait(150);
    QCOMPARE(dialog.PortList()->currentIndex(), 1);
    QCOMPARE(dialog.Connection().SelectedPort(), 1);

    // Unplugged: back to "No Available Ports".
    sys.removePrinter(QStringLiteral("lp0"));
    sys.removePrinter(QStringLiteral("lp1"));
    QTRY_COMPARE(entries(dialog.PortList()), QStringList{"No Available Ports"});
    QVERIFY(!dialog.ConnectButton()->isEnabled());

    // Serial lists are not refreshed by the timer.
    clickRadio(dialog.SerialRadio());
    dialog.SerialList(Setting::BaudRate)->setCurrentIndex(0);
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    QTest::qWait(150);
    QCOMPARE(dialog.SerialList(Setting::BaudRate)->currentText(), QStringLiteral("2400"));
    QCOMPARE(entries(dialog.PortList()), QStringList{"No Available Ports"});
}

// The results are written as plain numbers, so the test also fixes the numeric values and not just
// the names of the constants.
void TestConnectDeviceDialog::connectResults_data()
{
    QTest::addColumn<bool>("portOpens");
    QTest::addColumn<int>("result");
    QTest::newRow("the port opens") << true << 1;
    QTest::newRow("the port does not open") << false << 2;
}

void TestConnectDeviceDialog::connectResults()
{
    QFETCH(bool, portOpens);
    QFETCH(int, result);
    PtyPair pty;
    QVERIFY(pty.isValid());
    SysfsFixture sys;
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.Connection().SetExtraSerialPorts({portOpens ? pty.slavePath() : QStringLiteral("/dev/ttyGone0")});
    whileModal(dialog, [&] {
        clickRadio(dialog.SerialRadio());
        dialog.SerialList(Setting::BaudRate)->setCurrentIndex(2);
        QVERIFY(!dialog.ConnectButton()->isEnabled());
        dialog.PortList()->setCurrentIndex(0);
        QVERIFY(dialog.ConnectButton()->isEnabled());
        dialog.ConnectButton()->click();
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(!dialog.IsRefreshRunning());
    // What the page reads afterwards, and what the serial port was given.
    QCOMPARE(dialog.InterfaceType(), DEVICE_INTERFACE_SERIAL);
    QCOMPARE(dialog.Port(), portOpens ? pty.slavePath() : QStringLiteral("/dev/ttyGone0"));
    QCOMPARE(dialog.DeviceOption().dwBaudRate, 9600u);
    QCOMPARE(dialog.DeviceOption().dwFlowControl, uint(FLOW_CONTROL_HARDWARE));
    // The test open's port went with it: nothing holds the line.
    QVERIFY(!PortHeld(dialog.Port()));
}

void TestConnectDeviceDialog::cancelAndEscapeAreThree_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closing the window") << "close";
}

void TestConnectDeviceDialog::cancelAndEscapeAreThree()
{
    QFETCH(QString, how);
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    // A copy taken before the dialog runs. All three ways out must leave the port as it was here,
    // although a printer is listed and could have been connected.
    const DEVICE_OPTION before = dialog.DeviceOption();
    whileModal(dialog, [&] {
        if (how == QLatin1String("cancel"))
            dialog.CancelButton()->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog.PortList(), Qt::Key_Escape);
        else
            dialog.close();
    });
    QCOMPARE(dialog.exec(), CQELPageWLanAdvConnectDevice::RESULT_CANCELLED);
    QVERIFY(!dialog.IsRefreshRunning());
    QCOMPARE(dialog.Port(), before.strPort); // nothing was built
}

void TestConnectDeviceDialog::choiceKeptBetweenShowings()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.Connection().SetExtraSerialPorts({pty.slavePath()});
    whileModal(dialog, [&] {
        clickRadio(dialog.SerialRadio());
        dialog.PortList()->setCurrentIndex(0);
        dialog.SerialList(Setting::BaudRate)->setCurrentIndex(2); // 9600
        dialog.SerialList(Setting::FlowControl)->setCurrentIndex(2);
        dialog.ConnectButton()->click();
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(dialog.DeviceOption().dwBaudRate, 9600u);
    // Shown again: still serial, lists filled anew, the port that connected
    // chosen with the settings it connected with; the last option stays
    // until the next Connect.
    whileModal(dialog, [&] {
        QVERIFY(dialog.SerialRadio()->isChecked());
        QVERIFY(serialShown(dialog));
        QCOMPARE(entries(dialog.PortList()), QStringList{pty.slavePath()});
        QCOMPARE(dialog.PortList()->currentIndex(), 0);
        QCOMPARE(dialog.SerialList(Setting::BaudRate)->currentText(), QStringLiteral("9600"));
        QCOMPARE(dialog.SerialList(Setting::FlowControl)->currentText(), QStringLiteral("None"));
        QVERIFY(dialog.ConnectButton()->isEnabled());
        QVERIFY(dialog.ConnectButton()->isDefault());
        QCOMPARE(dialog.Port(), pty.slavePath());
        QVERIFY(dialog.IsRefreshRunning());
        dialog.CancelButton()->click();
    });
    QCOMPARE(dialog.exec(), 3);
    QCOMPARE(dialog.InterfaceType(), DEVICE_INTERFACE_SERIAL);
    QCOMPARE(dialog.Port(), pty.slavePath());
}

// A machine whose ttyS0 has a UART (a console, an onboard COM port) and a
// USB printer: neither is chosen for the user, Connect is off and not the
// button Enter presses; once the user chooses, Enter connects.
void TestConnectDeviceDialog::noPortChosenBeforehand_data()
{
    QTest::addColumn<uint>("type");
    QTest::newRow("serial, ttyS0 with a UART") << uint(DEVICE_INTERFACE_SERIAL);
    QTest::newRow("USB printer") << uint(DEVICE_INTERFACE_USB);
}

void TestConnectDeviceDialog::noPortChosenBeforehand()
{
    QFETCH(uint, type);
    PtyPair pty;
    QVERIFY(pty.isValid());
    SysfsFixture sys;
    sys.addTty(QStringLiteral("ttyS0"), true, "4");
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "aaa1", "0300");
    // Device nodes under a folder of the test's own: nothing here names
    // this machine's own ports.
    QTemporaryDir devRoot;
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root(), devRoot.path()));
    dialog.Connection().SetExtraSerialPorts({pty.slavePath()});
    dialog.Connection().SetInterfaceType(type);
    int enterOnNothing = -1;
    whileModal(dialog, [&] {
        QCOMPARE(dialog.PortList()->count(), type == DEVICE_INTERFACE_SERIAL ? 2 : 1);
        QCOMPARE(dialog.PortList()->currentIndex(), -1);
        QCOMPARE(dialog.PortList()->currentText(), QString());
        QVERIFY(!dialog.ConnectButton()->isEnabled());
        QVERIFY(!dialog.ConnectButton()->isDefault());
        dialog.PortList()->setFocus();
        QTest::keyClick(dialog.PortList(), Qt::Key_Return);
        enterOnNothing = dialog.isVisible() ? 0 : dialog.result();
        dialog.CancelButton()->click();
    });
    QCOMPARE(dialog.exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
    QCOMPARE(enterOnNothing, 0); // Enter did nothing
    if (type != DEVICE_INTERFACE_SERIAL)
        return;
    // Chosen by the user: Enter now connects, to that port.
    whileModal(dialog, [&] {
        QCOMPARE(dialog.PortList()->currentIndex(), -1);
        dialog.PortList()->setCurrentIndex(dialog.PortList()->findText(pty.slavePath()));
        QVERIFY(dialog.ConnectButton()->isDefault());
        QTest::keyClick(dialog.PortList(), Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CONNECTED));
    QCOMPARE(dialog.Port(), pty.slavePath());
}

// Each showing opens centred over the window, also after the dialog was
// dragged elsewhere the time before.
void TestConnectDeviceDialog::opensOverTheWindowEveryTime()
{
    SysfsFixture sys;
    QWidget window;
    window.setGeometry(120, 90, 700, 520);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CQELPageWLanAdvConnectDevice dialog(&window, std::make_shared<DeviceEnumerator>(sys.root()));
    const QPoint windowCentre = window.frameGeometry().center();
    for (int showing = 0; showing < 3; ++showing) {
        QPoint centre;
        whileModal(dialog, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            centre = dialog.frameGeometry().center();
            dialog.move(dialog.pos() + QPoint(260, 170)); // as a drag leaves it
            dialog.CancelButton()->click();
        });
        QCOMPARE(dialog.exec(), int(CQELPageWLanAdvConnectDevice::RESULT_CANCELLED));
        QVERIFY2((centre - windowCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("showing %1: centre %2,%3, window centre %4,%5")
                                .arg(showing)
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
    }
}

// With no printer the configured identifiers recognise, USB says why and
// where they are configured; other makers' usblp printers are offered only
// on request, after the recognised ones and marked as not recognised, and
// never chosen for the user. A configured maker's hidden product stays
// hidden either way.
void TestConnectDeviceDialog::usbPrintersOfOtherMakers_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

void TestConnectDeviceDialog::usbPrintersOfOtherMakers()
{
    QFETCH(bool, german);
    const ScriptedCatalogue catalogue(german ? QMap<int, QString>{{414, QStringLiteral("Kein Drucker; siehe %1.")},
                                                                   {415, QStringLiteral("%1 (nicht erkannt)")},
                                                                   {416, QStringLiteral("Nicht erkannt: druckt.")}}
                                             : QMap<int, QString>{},
                                      german ? QMap<QString, QString>{{QStringLiteral("Show other USB printers"),
                                                                       QStringLiteral("Andere USB-Drucker zeigen")}}
                                             : QMap<QString, QString>{});
    QTemporaryDir config;
    const QString idsFile = config.filePath(QStringLiteral("corvane-devices.ini"));
    DeviceIds::SetConfigFile(idsFile);
    DeviceIds::SetCurrent(TestDeviceIds());
    auto noFile = qScopeGuard([] { DeviceIds::SetConfigFile(QString()); });
    const QString noteText = german ? QStringLiteral("Kein Drucker; siehe %1.").arg(idsFile)
                                    : QStringLiteral("No USB printer of a configured maker was found. The makers' USB "
                                                     "identifiers are configured in %1.").arg(idsFile);
    const QString marked = german ? QStringLiteral("%1 (nicht erkannt)") : QStringLiteral("%1 (not recognised)");
    const QString warning = german ? QStringLiteral("Nicht erkannt: druckt.")
                                   : QStringLiteral("A printer that is not recognised may have no WLAN module: it "
                                                    "would print the bytes sent to it.");
    const QString other = QStringLiteral("/dev/usb/lp0#vid_1234&pid_0200#1-1");

    SysfsFixture sys;
    sys.addPrinter(QStringLiteral("lp0"), QStringLiteral("1-1"), "1234", "0200"); // another maker's
    sys.addPrinter(QStringLiteral("lp1"), QStringLiteral("1-2"), "aaa1", "0101"); // hidden mPOS product
    CQELPageWLanAdvConnectDevice dialog(nullptr, std::make_shared<DeviceEnumerator>(sys.root()));
    dialog.SetRefreshInterval(40);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(entries(dialog.PortList()), QStringList{"No Available Ports"});
    QVERIFY(dialog.UsbNoteLabel()->isVisible());
    QCOMPARE(dialog.UsbNoteLabel()->text(), noteText);
    QVERIFY(dialog.ShowOtherUsbBox()->isVisible());
    QVERIFY(!dialog.ShowOtherUsbBox()->isChecked());
    QCOMPARE(dialog.ShowOtherUsbBox()->text(),
             german ? QStringLiteral("Andere USB-Drucker zeigen") : QStringLiteral("Show other USB printers"));
    QVERIFY(!dialog.ConnectButton()->isEnabled());

    // Asked for: listed, marked, not chosen; the note says what it would do.
    QTest::mouseClick(dialog.ShowOtherUsbBox(), Qt::LeftButton, {}, QPoint(8, dialog.ShowOtherUsbBox()->height() / 2));
    QVERIFY(dialog.ShowOtherUsbBox()->isChecked());
    QCOMPARE(entries(dialog.PortList()), QStringList{marked.arg(other)});
    QCOMPARE(dialog.PortList()->currentIndex(), -1);
    QVERIFY(!dialog.ConnectButton()->isEnabled());
    QCOMPARE(dialog.UsbNoteLabel()->text(), noteText + QLatin1Char('\n') + warning);
    dialog.PortList()->setCurrentIndex(0);
    QVERIFY(dialog.ConnectButton()->isEnabled());
    dialog.Connection().UpdateDeviceOptionStructure();
    QCOMPARE(dialog.Port(), other); // the device, without the marker

    // A recognised printer plugged in: first, named as always; the choice
    // stays on the other printer; no word about missing identifiers.
    sys.addPrinter(QStringLiteral("lp2"), QStringLiteral("1-3"), "aaa2", "0300");
    const QString recognised = QStringLiteral("/dev/usb/lp2#vid_aaa2&pid_0300#1-3");
    QTRY_COMPARE(entries(dialog.PortList()), (QStringList{recognised, marked.arg(other)}));
    QCOMPARE(dialog.PortList()->currentIndex(), 1);
    QCOMPARE(dialog.UsbNoteLabel()->text(), warning);

    // Not asked for: only the recognised printer, and no note.
    dialog.ShowOtherUsbBox()->click();
    QCOMPARE(entries(dialog.PortList()), QStringList{recognised});
    QCOMPARE(dialog.PortList()->currentIndex(), -1);
    QVERIFY(!dialog.UsbNoteLabel()->isVisible());

    // Serial: neither the box nor the note.
    clickRadio(dialog.SerialRadio());
    QVERIFY(!dialog.ShowOtherUsbBox()->isVisible());
    QVERIFY(!dialog.UsbNoteLabel()->isVisible());
}

// The main function made here creates the QApplication that widgets need and then runs the slots.
// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it.
QTEST_MAIN(TestConnectDeviceDialog)
#include "tst_connectdevicedialog.moc"
