#pragma once

#include "PropertyGrid.h"
#include "PropertyGridAccess.h"

#include <QPointer>

// The WLAN logic's grid interface over the PropertyGrid widget: one call for
// one call; both describe items with the same GridItemDescription. The page hands
// one of these per grid to the builders and change handlers; the widget's
// valueCommitted and buttonClicked signals stay the page's to connect.
class WidgetPropertyGridAccess : public wlanui::PropertyGridAccess
{
public:
    explicit WidgetPropertyGridAccess(PropertyGrid *grid);

    PropertyGrid *Grid() const { return m_grid; }

    void RemoveAll() override;
    void AddGroup(int groupId, const QString &label) override;
    void AddItem(int groupId, const wlanui::ItemSpec &item) override;

    bool HasItem(int id) const override;
    QList<int> ItemIds() const override;
    wlanui::ItemKind Kind(int id) const override;
    QString Label(int id) const override;
    wlanui::ItemSpec Spec(int id) const override;

    QString Value(int id) const override;
    void SetValue(int id, const QString &text) override;
    QStringList Options(int id) const override;
    void SetOptions(int id, const QStringList &options) override;
    int ChosenIndex(int id) const override;

    bool IsShown(int id) const override;
    void SetShown(int id, bool shown) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    bool IsModified(int id) const override;
    void SetNote(int id, const QString &note) override;
    QString Note(int id) const override;

private:
    // The widget belongs to its window; a grid already gone reads as empty.
    QPointer<PropertyGrid> m_grid;
};
