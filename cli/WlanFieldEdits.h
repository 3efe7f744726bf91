#pragma once

#include "MemoryPropertyGrid.h"
#include "WlanPropertyModel.h"

#include <QString>
#include <QStringList>

class CWlanConfigSession;

// corvanectl wlan write --set: edits of the WLAN configuration made through
// the page's own grid logic, as if typed or chosen in the grid, so that every
// cascade, clamp and field check is the page's.
namespace corvanectl {

// The page's grids and logic over a session whose configuration was read.
class WlanFieldEditor
{
public:
    explicit WlanFieldEditor(CWlanConfigSession &session);

    // The fields --set may name (those the page has an item for), in the
    // record's order.
    static QStringList SettableFields();

    // Builds the grids from the session's records, as a read does.
    void Build();

    // Whether notes may show the values of secret fields (--show-secrets).
    void SetShowSecrets(bool show) { m_showSecrets = show; }

    // "FIELD=VALUE": FIELD a record field name as `wlan read --json` prints
    // it, VALUE the code --json prints or the text the plain output shows.
    // False with the reason (the page's own message where it has one) when
    // the page would not take it; nothing else changes then.
    bool Apply(const QString &assignment, QString *error);

    // Picks the surveyed network named 'ssid' (the strongest if several
    // carry the name) as the network list would. Survey first.
    bool ApplyNetwork(const QString &ssid, QString *error);

    // The checks a save runs, then the record to send into the session's
    // working copy.
    bool Finish(QString *error);

    // What the page changed on the way in (a clamped number, a trimmed or
    // cleaned text), one line per edit.
    QStringList Notes() const { return m_notes; }

private:
    bool editItem(int id, const QString &field, const QString &value, QString *error);
    QString takeMessages();

    CWlanConfigSession &m_session;
    wlanui::MemoryPropertyGrid m_grid1, m_grid2;
    wlanui::WlanPropertyModel m_model;
    QStringList m_messages;
    QStringList m_notes;
    bool m_showSecrets = false;
};

} // namespace corvanectl
