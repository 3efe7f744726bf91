// The WLAN logic's grid interface over the widget grid behaves as the grid
// without widgets does: the same calls leave the same state, and a user's
// pick in the widget leaves what MemoryPropertyGrid::Choose leaves.

#include "MemoryPropertyGrid.h"
#include "WidgetPropertyGridAccess.h"

#include <QComboBox>
#include <QtTest>

using wlanui::ItemKind;
using wlanui::ItemSpec;
using wlanui::PropertyGridAccess;
// ItemKind is a column type in the table below, and its cells are stored as QVariant.
Q_DECLARE_METATYPE(wlanui::ItemKind)

namespace {

// Turns the state seen through the interface into lines of text: first the item ids in the grid's
// order, then what each given id reads. Two grids are equal for these tests when their lines are,
// and a mismatch names the differing line.
QStringList snapshot(const PropertyGridAccess &g, const QList<int> &ids)
{
    QStringList lines;
    lines << QStringLiteral("ids %1").arg(
        [&] {
            QStringList s;
            for (int id : g.ItemIds())
                s << QString::number(id);
            return s.join(u',');
        }());
    for (int id : ids) {
        lines << QStringLiteral("%1: has %2 kind %3 label '%4' value '%5' options [%6] chosen %7")
                     .arg(id)
                     .arg(g.HasItem(id))
                     .arg(int(g.Kind(id)))
                     .arg(g.Label(id), g.Value(id), g.Options(id).join(u'|'))
                     .arg(g.ChosenIndex(id));
        // Kind, label, value, options and choice are compared for absent ids too, so both grids
        // must give the same defaults. Shown, enabled and modified are read only for items that
        // exist.
        if (g.HasItem(id))
            lines << QStringLiteral("%1: shown %2 enabled %3 modified %4")
                         .arg(id)
                         .arg(g.IsShown(id))
                         .arg(g.IsEnabled(id))
                         .arg(g.IsModified(id));
    }
    return lines;
}

// Fills a grid only through the interface, so the same code serves both implementations.
// RemoveAll() comes first, which lets it act as the first step on a new grid and later as a full
// rebuild.
void build(PropertyGridAccess &g)
{
    g.RemoveAll();
    g.AddGroup(10000, QStringLiteral("WLAN Basic Configuration"));
    g.AddItem(10000, {1, ItemKind::Bss, "SSID", "Cafe", {}, {}, 0, "Enter a sequence of up to 32 letters."});
    g.AddItem(10000, {2, ItemKind::DropDown, "WLAN Mode", "Adhoc", {"Infrastructure", "Adhoc"}, {}, 0, {}});
    g.AddItem(10000, {5, ItemKind::MaskedText, "PIN Code", "1234", {}, "dddddddd", 0, "Enter 4 or 8 digits."});
    g.AddGroup(10001, QStringLiteral("WLAN Security Configuration"));
    g.AddItem(10001, {9, ItemKind::Password, "PSK Key", "secret", {}, {}, 63, {}});
    g.AddItem(10001, {15, ItemKind::IpAddress, "IP Address", "10.0.0.1", {}, {}, 0, {}});
    g.AddItem(10001, {19, ItemKind::Plain, "Firmware Version", "1.0", {}, {}, 0, {}});
    g.AddItem(10001, {36, ItemKind::File, "Certificate File", "", {}, {}, 0, {}});
    g.AddItem(10001, {9, ItemKind::Plain, "Duplicate", "x", {}, {}, 0, {}}); // ignored
    // Group 12345 was never added, so item 40 has nowhere to go. Its id stays in kIds to check
    // that it reads as absent in both grids.
    g.AddItem(12345, {40, ItemKind::Plain, "No group", "x", {}, {}, 0, {}}); // ignored
}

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
        // Every field gets a value of its own, so a swapped or dropped field shows. Options, mask
        // and length are given for all kinds, including those with no use for them, and must
        // arrive all the same.
        access.AddItem(10000, ItemSpec{7, kind, "L", "V", {"a", "b"}, "d*", 12, "D"});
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
        QCOMPARE(grid.GridModel()->ItemIndex(7).data(PropertyGridModel::HasButtonRole).toBool(),
                 wlanui::HasButton(kind));
    }

    // Runs each step on both grids and compares them after every one, so the first step where they
    // part is the one that fails. The steps build on each other: item 5, for instance, is hidden,
    // given a new value while hidden, and then shown again.
    void sameCallsSameState()
    {
        wlanui::MemoryPropertyGrid memory;
        PropertyGrid widget;
        WidgetPropertyGridAccess access(&widget);
        const QList<std::function<void(PropertyGridAccess &)>> steps = {
            build,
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
            QCOMPARE(snapshot(access, kIds), snapshot(memory, kIds));
            // The snapshot holds no group ids, so they are compared apart.
            QCOMPARE(widget.GroupIds(), memory.GroupIds());
        }
        access.RemoveAll();
        memory.RemoveAll();
        QCOMPARE(snapshot(access, kIds), snapshot(memory, kIds));
    }

    // Drives the real editor by keyboard and then calls Choose() on the plain grid. Both must end
    // in the same state, including the modified flag.
    void aPickInTheWidgetIsChoose()
    {
        wlanui::MemoryPropertyGrid memory;
        PropertyGrid widget;
        WidgetPropertyGridAccess access(&widget);
        build(memory);
        build(access);
        widget.resize(400, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setFocus();
        widget.setCurrentIndex(widget.GridModel()->ItemIndex(2, 0));
        QTest::keyClick(&widget, Qt::Key_Return);
        auto *combo = qobject_cast<QComboBox *>(widget.indexWidget(widget.GridModel()->ItemIndex(2)));
        QVERIFY(combo);
        // Item 2 starts at "Adhoc", index 1 of two, so one step up reaches "Infrastructure" at
        // index 0. Return then commits it, and the choice is polled because it may arrive through
        // the event loop.
        QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(access.ChosenIndex(2), 0);
        QVERIFY(memory.Choose(2, 0));
        QCOMPARE(snapshot(access, kIds), snapshot(memory, kIds));
    }

    // The access object does not own the grid and here outlives it. After the delete, reads must
    // give "nothing there", with -1 for the choice, and writes must do nothing.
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
        QCOMPARE(access.ChosenIndex(2), -1);
    }
};

// Creates the QApplication needed by PropertyGrid and runs the slots.
QTEST_MAIN(TestGridAccess)
#include "tst_gridaccess.moc"
