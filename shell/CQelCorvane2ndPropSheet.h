#pragma once

#include <QTabWidget>

// One of the two sheets of the main window: a tab widget that reports the
// index of its newly active page (queued, as the window expects it after
// the switch is done) and never lets Enter or Escape through.
class CQelCorvane2ndPropSheet : public QTabWidget
{
    Q_OBJECT
public:
    explicit CQelCorvane2ndPropSheet(QWidget *parent = nullptr);

    // Index written just before activePageChanged is emitted; the signal
    // carries its address, which lives as long as the sheet.
    int ActivePage() const { return m_nActivePage; }

    // Enter and Escape: keys the window and its sheets swallow so that
    // neither ever closes the tool.
    static bool SwallowsKey(const QKeyEvent *event);

signals:
    void activePageChanged(int *pActivePage);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_nActivePage = 0;
};
