/*
 * Builds small pieces of forms for the caller's window or grid. The widgets get a parent on
 * creation, so Qt's object tree owns them and the returned pointers are only for access.
 */
#include "FormParts.h"

#include "CQELIPAddressCtrl.h"
#include "DialogText.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // QLabel's default format guesses from the text and would render tags found in it.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Takes three rows and two columns: with row 2 and column 0 it fills rows 2 to 4, and row 5 is the
// next one free.
AddressRows AddAddressRows(QGridLayout *grid, QWidget *parent, int row, int column)
{
    AddressRows rows;
    rows.pIpAddress = new CQELIPAddressCtrl(parent);
    rows.pSubnetMask = new CQELIPAddressCtrl(parent);
    rows.pGateway = new CQELIPAddressCtrl(parent);
    rows.pIpAddress->setObjectName(QStringLiteral("ipAddress1119"));
    rows.pSubnetMask->setObjectName(QStringLiteral("subnetMask1120"));
    rows.pGateway->setObjectName(QStringLiteral("gateway1121"));
    grid->addWidget(PlainLabel(DlgText("IP Address:"), parent), row, column);
    grid->addWidget(rows.pIpAddress, row, column + 1);
    grid->addWidget(PlainLabel(DlgText("Subnet Mask:"), parent), row + 1, column);
    grid->addWidget(rows.pSubnetMask, row + 1, column + 1);
    grid->addWidget(PlainLabel(DlgText("GateWay:"), parent), row + 2, column);
    grid->addWidget(rows.pGateway, row + 2, column + 1);
    return rows;
}

QFrame *AddBoxFrame(QWidget *window)
{
    // Installs a layout on the window, so the window must not have one yet.
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(window);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    outer->addWidget(frame);
    return frame;
}
