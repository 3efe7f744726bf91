#include "DialogText.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Every English text of dialogs, menus, labels, buttons, group boxes,
// captions, column headers and option lists that has no string-table
// number. Keep it in step with the catalogues (the resources tests check
// both directions). Exact texts: "IP Address Assignment " keeps its
// trailing blank, "Gateway:" (LAN page) and "GateWay:" (configuration page
// and IP address dialog) are both used.
constexpr const char *kDialogTexts[] = {
    // Search and waiting dialogs
    "Search for",
    "Waiting for",

    // LAN page
    "LAN",
    "LAN Configuration",
    "Printer Network Information",
    "Configuration",
    "Launch Browser",
    "Search",
    "Close",
    "Language",
    "#",
    "MAC Address:",
    "IP Address:",
    "Subnet Mask:",
    "Gateway:",
    "Port Number:",

    // Network configuration page
    "Network Configuration",
    "IP Address Assignment ",
    "DHCP (Dynamic Host Configuration Protocol)",
    "Manual",
    "GateWay:",
    "Port Number",
    "[0 - 32767]",
    "Inactivity Time",
    "Inactivity Time:",
    "[0 - 3600] sec.",
    "System Name",
    "System Name:",
    "Save",
    "Cancel",

    // Device connection dialog
    "Interface Type",
    "USB",
    "SERIAL",
    "Communication Setting",
    "Port:",
    "Baud Rate:",
    "Data Bits:",
    "Parity:",
    "Stop Bits:",
    "Flow Control:",
    "Connect",

    // Password and IP address dialogs
    "Show Password",
    "OK",
    "Network",

    // WLAN page
    "WLAN (Advanced)",
    "WLAN Configuration",
    "Disconnect",
    "Save as a file",
    "File Open",
    "Property",
    "Value",

    // Message box buttons (MB_YESNO)
    "Yes",
    "No",
};

} // namespace

QString DlgText(const char *english)
{
    return QCoreApplication::translate(DIALOG_TEXT_CONTEXT, english);
}

QList<const char *> AllDialogTexts()
{
    return QList<const char *>(std::begin(kDialogTexts), std::end(kDialogTexts));
}
