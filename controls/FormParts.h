#pragma once

#include <QString>

class CQELIPAddressCtrl;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

// Pieces the tool's pages and dialogs lay out alike.

// A label that shows its text as it is: never read as markup.
QLabel *PlainLabel(const QString &text, QWidget *parent);

// The "IP Address:", "Subnet Mask:" and "GateWay:" rows with their address
// controls (1119, 1120, 1121), from `row` of `grid` down: the labels in
// `column`, the controls beside them.
struct AddressRows
{
    CQELIPAddressCtrl *pIpAddress = nullptr;
    CQELIPAddressCtrl *pSubnetMask = nullptr;
    CQELIPAddressCtrl *pGateway = nullptr;
};
AddressRows AddAddressRows(QGridLayout *grid, QWidget *parent, int row, int column);

// The one-pixel box that outlines a frameless pop-up: a frame filling
// `window` edge to edge, for the pop-up's content to be laid out in.
QFrame *AddBoxFrame(QWidget *window);
