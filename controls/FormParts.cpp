/*
 * Creates widgets owned by their Qt parent and hands back plain pointers, keeping nothing between
 * calls.
 */
#include "FormParts.h"

#include "CQELIPAddressCtrl.h"
#include "DialogText.h"

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>

QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Fills three rows and two columns: with row 2 and column 0, the labels land in (2,0) to (4,0) and
// the controls in (2,1) to (4,1).
AddressRows AddAddressRows(QGridLayout *grid, QWidget *parent, int row, int column)
{
    AddressRows rows;
    rows.pIpAddress = new CQELIPAddressCtrl(parent);
    rows.pSubnetMask = new CQELIPAddressCtrl(parent);
    rows.pGateway = new CQELIPAddressCtrl(parent);
    rows.pIpAddress->setObjectName(QStringLiteral("ipAddress1119"));
    rows.pSubnetMask->setObjectName(QStringLiteral("subnetMask1120"));
    rows.pGateway->setObjectName(QStringLiteral("gateway1121"));
    // Labels name their controls, for screen readers as well: the control
    // and each of its fields.
    const auto addRow = [grid, parent, column](const char *english, CQELIPAddressCtrl *control, int at) {
        QLabel *label = PlainLabel(DlgText(english), parent);
        // The buddy is the first field, so a mnemonic in the label would put the focus there.
        label->setBuddy(control->Field(0));
        control->SetAccessibleLabel(label->text());
        grid->addWidget(label, at, column);
        grid->addWidget(control, at, column + 1);
    };
    addRow("IP Address:", rows.pIpAddress, row);
    addRow("Subnet Mask:", rows.pSubnetMask, row + 1);
    addRow("GateWay:", rows.pGateway, row + 2);
    return rows;
}

// 'window' must not have a layout yet, since Qt refuses to install a second one. The returned
// frame has none, so the caller sets its own on it.
QFrame *AddBoxFrame(QWidget *window)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(window);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    outer->addWidget(frame);
    return frame;
}
