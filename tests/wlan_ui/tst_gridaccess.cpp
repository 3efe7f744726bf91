// The WLAN logic's grid interface over the widget grid behaves as the grid
// without widgets does: the same calls leave the same state, and a user's
// pick in the widget leaves what MemoryPropertyGrid::Choose leaves.

#include "CWlanConfigSession.h"
#include "MemoryPropertyGrid.h"
#include "WidgetPropertyGridAccess.h"
#include "WlanPropertyModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QtTest>
#include <cstring>

using wlanui::ItemKind;
using wlanui::ItemSpec;
using wlanui::PropertyGridAccess;
// The kind travels through QFETCH and a test data column, which store values as QVariant, so Qt
// must know the type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(wlanui::ItemKind)

namespace {

// Turns everything the interface reports into text lines, so two grids are compared with one
// QCOMPARE and a failure names the item and field that differ. It reads only through
// PropertyGridAccess, which lets the same code run on both grids.
QStringList snapshot(const PropertyGridAccess &g, const QList<int> &ids)
{
    QStringList lines;
    // The ids go in the order the grid returns them, so a different item order fails the
    // comparison as well.
    lines << QStringLiteral("ids %1").arg(
        [&] {
            QStringList s;
            for (int id : g.ItemIds())
                s << QString::number(id);
            return s.join(u',');
        }());
    for (int id : ids) {
        // Asked for absent ids too, so both grids must also agree on the kind, label, value and
        // index they give for an item that does not exist. Each arg() fills the lowest marker
        // left, so the order of the calls must follow the numbering.
        lines << QStringLiteral("%1: has %2 kind %3 label '%4' value '%5' options [%6] chosen %7")
                     .arg(id)
                     .arg(g.HasItem(id))
                     .arg(int(g.Kind(id)))
                     .arg(g.Label(id), g.Value(id), g.Options(id).join(u'|'))
                     .arg(g.ChosenIndex(id));
        // The flags and the note are compared only for items that exist; what a grid answers for a
        // missing id stays out of the comparison.
        if (g.HasItem(id))
            lines << QStringLiteral("%1: shown %2 enabled %3 modified %4 note '%5'")
                         .arg(id)
                         .arg(g.IsShown(id))
                         .arg(g.IsEnabled(id))
                         .arg(g.IsModified(id))
                         .arg(g.Note(id));
    }
    return lines;
}

// Fills a grid through the interface alone. It clears first, so it can run again on a used grid,
// as the last step of sameCallsSameState does.
void build(PropertyGridAccess &g)
{
    g.RemoveAll();
    g.AddGroup(10000, QStringLiteral("WLAN Basic Configuration"));
    // The fields in order are id, kind, label, value, options, mask, maximum length and
    // description.
    g.AddItem(10000, {1, ItemKind::Bss, "SSID", "Cafe", {}, {}, 0, "Enter a sequence of up to 32 letters."});
    // The value "Adhoc" is option 1, so choosing option 0 later is a real change.
    g.AddItem(10000, {2, ItemKind::DropDown, "WLAN Mode", "Adhoc", {"Infrastructure", "Adhoc"}, {}, 0, {}});
    g.AddItem(10000, {5, ItemKind::MaskedText, "PIN Code", "1234", {}, "dddddddd", 0, "Enter 4 or 8 digits."});
    g.AddGroup(10001, QStringLiteral("WLAN Security Configuration"));
    g.AddItem(10001, {9, ItemKind::Password, "PSK Key", "secret", {}, {}, 63, {}});
    g.AddItem(10001, {15, ItemKind::IpAddress, "IP Address", "10.0.0.1", {}, {}, 0, {}});
    g.AddItem(10001, {19, ItemKind::Plain, "Firmware Version", "1.0", {}, {}, 0, {}});
    g.AddItem(10001, {36, ItemKind::File, "Certificate File", "", {}, {}, 0, {}});
    // Id 9 already belongs to the PSK Key above, which must keep its label and value.
    g.AddItem(10001, {9, ItemKind::Plain, "Duplicate", "x", {}, {}, 0, {}}); // ignored
    // Group 12345 was never added, so id 40 must not exist afterwards.
    g.AddItem(12345, {40, ItemKind::Plain, "No group", "x", {}, {}, 0, {}}); // ignored
}

// Includes 40, which build() offers but no grid may hold, so each snapshot also covers a missing
// item.
const QList<int> kIds{1, 2, 5, 9, 15, 19, 36, 40};

} // namespace

class TestGridAccess : public QObject
{
    Q_OBJECT

private slots:
    // Every kind and every field reaches the widget grid as the logic
    // described it.
    void itemsReachTheWidgetUnchanged_data()
    {
        QTest::addColumn<ItemKind>("kind");
        QTest::newRow("plain") << ItemKind::Plain;
        QTest::newRow("drop-down") << ItemKind::DropDown;
        QTest::newRow("masked text") << ItemKind::MaskedText;
        QTest::newRow("password") << ItemKind::Password;
        QTest::newRow("bss") << ItemKind::Bss;
        QTest::newRow("ip address") << ItemKind::IpAddress;
        QTest::newRow("file") << ItemKind::File;
    }
    void itemsReachTheWidgetUnchanged()
    {
        QFETCH(ItemKind, kind);
        PropertyGrid grid;
        WidgetPropertyGridAccess access(&grid);
        access.AddGroup(10000, QStringLiteral("G"));
        // Each text and number differs from the others and from an empty default, so a field that
        // is dropped or swapped on the way shows up. All fields are filled even for kinds that may
        // have no use for them.
        access.AddItem(10000, ItemSpec{7, kind, "L", "V", {"a", "b"}, "d*", 12, "D"});
        // Read from the widget's own model, not back through the access object, so an error made
        // equally in both directions cannot hide.
        const ItemSpec s = grid.GridModel()->Spec(7);
        QCOMPARE(s.id, 7);
        QCOMPARE(s.kind, kind);
        QCOMPARE(access.Kind(7), kind);
        QCOMPARE(s.label, QStringLiteral("L"));
        QCOMPARE(s.value, QStringLiteral("V"));
        QCOMPARE(s.options, (QStringList{"a", "b"}));
        QCOMPARE(s.mask, QStringLiteral("d*"));
        QCOMPARE(s.maxLength, 12);
        QCOMPARE(s.description, QStringLiteral("D"));
        // The widget's model and the WLAN logic must agree on which kinds carry a button.
        QCOMPARE(grid.GridModel()->ItemIndex(7).data(PropertyGridModel::HasButtonRole).toBool(),
                 wlanui::HasButton(kind));
    }

    void sameCallsSameState()
    {
        wlanui::MemoryPropertyGrid memory;
        PropertyGrid widget;
        WidgetPropertyGridAccess access(&widget);
        // The steps run in order, each on the state the previous one left. Item 5 gets a note and
        // a new value, is hidden, then returns to its built value "1234" while still hidden,
        // before it is shown again. Later steps add a group id that exists already and set a value
        // on the missing item 40.
        const QList<std::function<void(PropertyGridAccess &)>> steps = {
            build,
            [](PropertyGridAccess &g) { g.SetNote(5, QStringLiteral("The module holds 123456789 here.")); },
            [](PropertyGridAccess &g) { g.SetValue(5, QStringLiteral("5678")); },
            [](PropertyGridAccess &g) { g.SetShown(5, false); },
            [](PropertyGridAccess &g) { g.SetEnabled(19, false); },
            [](PropertyGridAccess &g) { g.SetOptions(2, {"Infrastructure", "Adhoc", "Soft AP"}); },
            [](PropertyGridAccess &g) { g.SetValue(5, QStringLiteral("1234")); },
            [](PropertyGridAccess &g) { g.SetShown(5, true); },
            [](PropertyGridAccess &g) { g.AddGroup(10000, QStringLiteral("Renamed")); },
            [](PropertyGridAccess &g) { g.SetValue(40, QStringLiteral("nowhere")); },
            build, // rebuilt: everything as new
        };
        for (int i = 0; i < steps.size(); ++i) {
            steps[i](memory);
            steps[i](access);
            // Compared after every step, not just at the end: a failed QCOMPARE leaves the test,
            // so the first call on which the grids part is the one reported.
            QCOMPARE(snapshot(access, kIds), snapshot(memory, kIds));
            // snapshot() covers items only, so the groups are asked of the two grid classes
            // directly.
            QCOMPARE(widget.GroupIds(), memory.GroupIds());
        }
        access.RemoveAll();
        memory.RemoveAll();
        QCOMPARE(snapshot(access, kIds), snapshot(memory, kIds));
    }

    void aPickInTheWidgetIsChoose()
    {
        wlanui::MemoryPropertyGrid memory;
        PropertyGrid widget;
        WidgetPropertyGridAccess access(&widget);
        build(memory);
        build(access);
        // A note about the value built goes with the user's pick.
        memory.SetNote(2, QStringLiteral("The module holds 7 here."));
        access.SetNote(2, QStringLiteral("The module holds 7 here."));
        widget.resize(400, 300);
        widget.show();
        // The key presses below need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setFocus();
        widget.setCurrentIndex(widget.GridModel()->ItemIndex(2, 0));
        QTest::keyClick(&widget, Qt::Key_Return);
        // The cast gives null both when no editor opened and when it is not a combo box, so one
        // check covers both.
        auto *combo = qobject_cast<QComboBox *>(widget.indexWidget(widget.GridModel()->ItemIndex(2)));
        QVERIFY(combo);
        // The list opens at "Adhoc", index 1; Up moves to "Infrastructure", index 0, and Return
        // confirms it.
        QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Return);
        // Polls, because the pick may reach the grid only once the event loop has run.
        QTRY_COMPARE(access.ChosenIndex(2), 0);
        QVERIFY(memory.Choose(2, 0));
        QCOMPARE(snapshot(access, kIds), snapshot(memory, kIds));
        // The snapshots would also match if both grids had kept the note, so its removal is
        // checked by itself.
        QCOMPARE(access.Note(2), QString());
    }

    // The WLAN page's grids built from a module's values at and beyond
    // what their items take: each shows as the page shows it and is marked
    // when beyond; opening its cell and confirming changes nothing, and the
    // save sends the module's bytes back.
    void receivedValuesBeyondTheirItems_data()
    {
        // The mode goes into byNetworkMode, and the bytes replace the named field. The note is
        // only the beginning of the expected text.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("note"); // empty: not marked
        const QString name64(64, u'n');
        // Two-byte numbers are stored high byte first: 0x27 0x10 is 39 * 256 + 16 = 10000.
        QTest::newRow("inactivity time 10000") << 0 << "byIncativityTime" << QByteArray("\x27\x10", 2) << 25 << "10000"
                                               << "The module holds 10000 here, a value this item does not take.";
        QTest::newRow("inactivity time 3601") << 0 << "byIncativityTime" << QByteArray("\x0E\x11", 2) << 25 << "3601"
                                              << "The module holds 3601 here";
        // The highest time taken without a mark; 3601 above is the first one beyond it.
        QTest::newRow("inactivity time 3600") << 0 << "byIncativityTime" << QByteArray("\x0E\x10", 2) << 25 << "3600"
                                              << "";
        QTest::newRow("port 40000") << 0 << "byPortNumber" << QByteArray("\x9C\x40", 2) << 18 << "40000"
                                    << "The module holds 40000 here";
        // The explicit length matters here: without it the QByteArray would end at the leading
        // zero byte.
        QTest::newRow("port 80") << 0 << "byPortNumber" << QByteArray("\x00\x50", 2) << 18 << "80"
                                 << "The module holds 80 here";
        QTest::newRow("port 32767") << 0 << "byPortNumber" << QByteArray("\x7F\xFF", 2) << 18 << "32767" << "";
        // Fills all 64 bytes of the field, leaving no room for a terminating zero.
        QTest::newRow("system name of 64 bytes")
            << 0 << "bySystemName" << name64.toUtf8() << 22 << name64
            << "The module holds 64 bytes here, more than the 63 this item takes. It goes back unchanged";
        QTest::newRow("system name of 63 bytes") << 0 << "bySystemName" << QByteArray(63, 'n') << 22 << QString(63, u'n')
                                                 << "";
        // The limit counts bytes, not letters: U+00E4 takes two bytes in UTF-8, so 32 letters make
        // 64 bytes.
        QTest::newRow("system name of 32 two-byte letters")
            << 0 << "bySystemName" << QString(32, QChar(0xE4)).toUtf8() << 22 << QString(32, QChar(0xE4))
            << "The module holds 64 bytes here, more than the 63";
        QTest::newRow("user ID of 32 bytes") << 0 << "byUserName" << QByteArray(32, 'u') << 23 << QString(32, u'u')
                                             << "The module holds 32 bytes here, more than the 31";
        QTest::newRow("community of 16 bytes") << 0 << "bySNMPGetCommunity" << QByteArray("0123456789abcdef") << 31
                                               << "0123456789abcdef" << "The module holds 16 bytes here, more than the 15";
        QTest::newRow("SSID of 32 bytes") << 0 << "bySSID" << QByteArray(32, 's') << 1 << QString(32, u's')
                                          << "The module holds 32 bytes here, more than the 31";
        QTest::newRow("PSK of 64 characters") << 0 << "byPSK_Key" << QByteArray(64, 'a') << 9 << QString(64, u'a')
                                              << "The module holds 64 bytes here, more than the 63";
        // What is shown and what is held differ: 0x14 is 20, the item shows 14, and the note must
        // name the 20.
        QTest::newRow("Adhoc channel 20, shown as 14") << 1 << "byAdhocChannel" << QByteArray("\x14", 1) << 3 << "14"
                                                       << "The module holds 20 here";
        QTest::newRow("Adhoc channel 0") << 1 << "byAdhocChannel" << QByteArray("\x00", 1) << 3 << "0"
                                         << "The module holds 0 here";
        QTest::newRow("Adhoc channel 14") << 1 << "byAdhocChannel" << QByteArray("\x0E", 1) << 3 << "14" << "";
        // This channel is stored as text, so the note quotes it.
        QTest::newRow("Wi-Fi Direct channel 13, shown as 1") << 2 << "byP2P_Channel" << QByteArray("13") << 4 << "1"
                                                             << "The module holds \"13\" here";
    }
    void receivedValuesBeyondTheirItems()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QByteArray, bytes);
        QFETCH(int, id);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        CWlanConfigSession session;
        session.m_bWifiDirect = session.m_bRfModeSelection = session.m_bSoftAP = session.m_bSNMPSupport = true;
        WLAN_ADVANCED_CONFIG_INFO &c = session.m_ConfigurationInfo;
        std::memset(&c, 0, sizeof c);
        c.byNetworkMode = uint8_t(mode);
        c.byAuthentication = mode == 0 ? 3 : 0;
        c.byEncryption = mode == 0 ? 4 : 0;
        c.byAdhocChannel = 6;
        // Every field set from here on holds an ordinary value, so that in the validation below
        // only the row's own field can be the cause of a complaint.
        wlan::SetTextField(c.bySSID, 32, QStringLiteral("Store"));
        wlan::SetTextField(c.byPSK_Key, 64, QStringLiteral("correct horse"));
        wlan::SetTextField(c.byP2P_PinCode, 9, QStringLiteral("1234"));
        wlan::SetTextField(c.byP2P_Channel, 3, QStringLiteral("6"));
        wlan::SetTextField(c.bySystemName, 64, QStringLiteral("Till"));
        wlan::SetTextField(c.byUserName, 32, QStringLiteral("admin"));
        wlan::SetTextField(c.byUserPassword, 32, QStringLiteral("secret"));
        wlan::SetTextField(c.bySNMPGetCommunity, 16, QStringLiteral("public"));
        wlan::SetTextField(c.bySNMPSetCommunity, 16, QStringLiteral("private"));
        wlan::SetTextField(c.bySNMPTrapCommunity, 16, QStringLiteral("trap"));
        wlan::SetU16Field(c.byPortNumber, 9100);
        wlan::SetU16Field(c.byIncativityTime, 300);
        // Finds the field's offset and width by name; a misspelt name in a row stops here, before
        // the pointer is used.
        const wlan::ConfigField *f = wlan::FindConfigField(field);
        QVERIFY(f);
        auto *at = reinterpret_cast<uint8_t *>(&c) + f->offset;
        // Clears the default first, so none of it remains behind a shorter value.
        std::memset(at, 0, f->width);
        // The copy is capped at the field's width, so a row cannot spill into the next field.
        std::memcpy(at, bytes.constData(), std::min<int>(f->width, int(bytes.size())));
        // Taken after the row's bytes are in place: this copy is what the saved bytes are compared
        // with at the end.
        session.m_ConfigurationInfoReceived = c;

        // The layout makes both grids children of this window, which deletes them. It is declared
        // before the access objects and the model, so it is destroyed after them.
        QWidget top;
        auto *layout = new QHBoxLayout(&top);
        auto *widget1 = new PropertyGrid;
        auto *widget2 = new PropertyGrid;
        layout->addWidget(widget1);
        layout->addWidget(widget2);
        top.resize(900, 700);
        WidgetPropertyGridAccess grid1(widget1), grid2(widget2);
        wlanui::WlanPropertyModel model(session, grid1, grid2);
        QStringList messages;
        model.SetMessageSink([&](const QString &text, wlanui::MessageIcon) { messages << text; });
        // Built before the signals are connected, so filling the grids cannot be taken for a
        // user's change.
        model.BuildAll();
        connect(widget1, &PropertyGrid::valueCommitted, &top, [&](int item) { model.OnPropertyChanged(item); });
        connect(widget2, &PropertyGrid::valueCommitted, &top, [&](int item) { model.OnPropertyChanged(item); });
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        // The item ids are split between the two grids at one boundary.
        PropertyGrid *widget = id >= wlanui::kFirstGrid2ItemId ? widget2 : widget1;
        QVERIFY(widget->IsShown(id));
        QCOMPARE(widget->Value(id), shown);
        QCOMPARE(widget->Note(id).isEmpty(), note.isEmpty());
        QVERIFY2(note.isEmpty() || widget->Note(id).startsWith(note), qPrintable(widget->Note(id)));
        const QModelIndex cell = widget->GridModel()->ItemIndex(id);
        QCOMPARE(cell.data(Qt::DecorationRole).isValid(), !note.isEmpty());
        // The tooltip is HTML, so the note is escaped before the search: "13" in quotes appears
        // there as &quot;13&quot;.
        if (!note.isEmpty())
            QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QString(note).toHtmlEscaped()));

        // Opened as a click opens it, then confirmed with Enter.
        QSignalSpy commits(widget, &PropertyGrid::valueCommitted);
        // Kinds without an in-place editor skip the opening, but the checks after it still apply
        // to them.
        if (PropertyGridModel::EditsInPlace(widget->Kind(id))) {
            // A row outside the visible area could not be hit by the click below.
            widget->scrollTo(cell);
            widget->setFocus();
            widget->setCurrentIndex(cell);
            // Item views receive mouse events on their viewport, and visualRect is in viewport
            // coordinates.
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualRect(cell).center());
            QWidget *editor = widget->indexWidget(cell);
            QVERIFY(editor);
            // A line edit must hold the whole value, even one longer than the item takes; cutting
            // 64 bytes to 63 here would change the value on Enter.
            if (auto *edit = qobject_cast<QLineEdit *>(editor))
                QCOMPARE(edit->text(), shown);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!widget->indexWidget(cell));
            // Two rounds, so that work queued by the closing editor, and work queued by that in
            // turn, is done before the commits are counted.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        QCOMPARE(commits.count(), 0);
        QCOMPARE(widget->Value(id), shown);
        QVERIFY(!widget->IsModified(id));
        QCOMPARE(widget->Note(id).isEmpty(), note.isEmpty());

        // Saved untouched: the module's own bytes go back.
        QVERIFY2(model.DataValidation4Group1() && model.DataValidation4Group2(), qPrintable(messages.join('|')));
        // Validation must pass without a word, although the value may be beyond what the item
        // takes.
        QCOMPARE(messages, QStringList());
        model.SetConfigInformationToSend();
        // Compared over the full width, zero bytes included. For channel 20, shown as 14, the byte
        // sent must still be 0x14.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&session.m_ConfigurationInfo) + f->offset, f->width),
                 QByteArray(reinterpret_cast<const char *>(&session.m_ConfigurationInfoReceived) + f->offset, f->width));
    }

    // The access object may outlive its widget: reads then answer as for an empty grid, and
    // changes do nothing.
    void aGridThatIsGoneReadsEmpty()
    {
        auto *widget = new PropertyGrid;
        WidgetPropertyGridAccess access(widget);
        build(access);
        QVERIFY(access.HasItem(1));
        delete widget;
        QVERIFY(!access.HasItem(1));
        QVERIFY(access.ItemIds().isEmpty());
        access.SetValue(1, QStringLiteral("x")); // no crash
        access.RemoveAll();
        // Item 2 had option 1 chosen before the widget went; -1 means no choice.
        QCOMPARE(access.ChosenIndex(2), -1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestGridAccess)
#include "tst_gridaccess.moc"
