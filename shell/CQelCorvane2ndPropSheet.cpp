/*
 * Stores the new tab index in a member and emits its address, so a queued receiver reads the index
 * current at delivery.
 */
#include "CQelCorvane2ndPropSheet.h"

#include <QKeyEvent>

CQelCorvane2ndPropSheet::CQelCorvane2ndPropSheet(QWidget *parent)
    : QTabWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        m_nActivePage = index;
        emit activePageChanged(&m_nActivePage);
    });
}

bool CQelCorvane2ndPropSheet::SwallowsKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void CQelCorvane2ndPropSheet::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event stops it from propagating to the parent dialog.
    if (SwallowsKey(event)) {
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}
