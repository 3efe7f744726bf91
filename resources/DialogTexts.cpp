#include "DialogText.h"

#include "DeviceOpenFailure.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Every English text of dialogs, menus, labels, buttons, group boxes,
// captions, column headers and option lists that has no string-table
// number, marked for lupdate under the context "Dialogs" (the literal must
// stay DIALOG_TEXT_CONTEXT). After changing one, update the catalogues
// (target corvane_lupdate); the resources tests check both directions. Exact
// texts: "IP Address Assignment " keeps its
// trailing blank, "Gateway:" (LAN page) and "GateWay:" (configuration page
// and IP address dialog) are both used.
constexpr const char *kDialogTexts[] = {
    // Search and waiting dialogs
    QT_TRANSLATE_NOOP("Dialogs", "Search for"),
    QT_TRANSLATE_NOOP("Dialogs", "Printers found: %1"),
    QT_TRANSLATE_NOOP("Dialogs", "Waiting for another search or setting on this PC"),
    QT_TRANSLATE_NOOP("Dialogs", "Another search or setting on this PC kept the network ports busy. "
                                 "Search again when it has ended."),
    QT_TRANSLATE_NOOP("Dialogs", "Waiting for"),
    QT_TRANSLATE_NOOP("Dialogs", "Received %1 of %2 bytes"),
    QT_TRANSLATE_NOOP("Dialogs", "Received %1 bytes"),
    QT_TRANSLATE_NOOP("Dialogs", "Sent %1 of %2 bytes"),
    // What a cancelled or unconfirmed save or upload may have left in the module
    QT_TRANSLATE_NOOP("Dialogs", "The save was cancelled before the whole configuration was sent: "
                                 "the module keeps its previous configuration."),
    QT_TRANSLATE_NOOP("Dialogs", "The save was cancelled after the configuration was sent: "
                                 "the module may hold the new configuration. Connect again to read it."),
    QT_TRANSLATE_NOOP("Dialogs", "The upload was cancelled: the module may hold part of the certificate. "
                                 "Upload the certificate again."),
    QT_TRANSLATE_NOOP("Dialogs", "The module's answer to the save was lost, but reading it back shows that "
                                 "it holds the new configuration."),
    QT_TRANSLATE_NOOP("Dialogs", "The module did not confirm the save and could not be read back: "
                                 "it may hold the new configuration. Connect again to read it."),

    // LAN page
    QT_TRANSLATE_NOOP("Dialogs", "LAN"),
    QT_TRANSLATE_NOOP("Dialogs", "LAN Configuration"),
    QT_TRANSLATE_NOOP("Dialogs", "Printer Network Information"),
    QT_TRANSLATE_NOOP("Dialogs", "Configuration"),
    QT_TRANSLATE_NOOP("Dialogs", "Launch Browser"),
    QT_TRANSLATE_NOOP("Dialogs", "No web browser could be started. Open this address in a browser by hand:\n%1"),
    QT_TRANSLATE_NOOP("Dialogs", "Search"),
    QT_TRANSLATE_NOOP("Dialogs", "Close"),
    QT_TRANSLATE_NOOP("Dialogs", "Language"),
    QT_TRANSLATE_NOOP("Dialogs", "#"),
    QT_TRANSLATE_NOOP("Dialogs", "MAC Address:"),
    QT_TRANSLATE_NOOP("Dialogs", "IP Address:"),
    QT_TRANSLATE_NOOP("Dialogs", "Subnet Mask:"),
    QT_TRANSLATE_NOOP("Dialogs", "Gateway:"),
    QT_TRANSLATE_NOOP("Dialogs", "Port Number:"),

    // Network configuration page
    QT_TRANSLATE_NOOP("Dialogs", "The IP address %1 is already used by the printer %2. Do you want to continue?"),
    QT_TRANSLATE_NOOP("Dialogs", "The gateway %1 is outside the subnet of the IP address %2 (mask %3). Do you want to continue?"),
    QT_TRANSLATE_NOOP("Dialogs", "Network Configuration"),
    QT_TRANSLATE_NOOP("Dialogs", "IP Address Assignment "),
    QT_TRANSLATE_NOOP("Dialogs", "DHCP (Dynamic Host Configuration Protocol)"),
    QT_TRANSLATE_NOOP("Dialogs", "Manual"),
    QT_TRANSLATE_NOOP("Dialogs", "GateWay:"),
    QT_TRANSLATE_NOOP("Dialogs", "Port Number"),
    QT_TRANSLATE_NOOP("Dialogs", "[0 - 32767]"),
    QT_TRANSLATE_NOOP("Dialogs", "Inactivity Time"),
    QT_TRANSLATE_NOOP("Dialogs", "Inactivity Time:"),
    QT_TRANSLATE_NOOP("Dialogs", "[0 - 3600] sec."),
    QT_TRANSLATE_NOOP("Dialogs", "System Name"),
    QT_TRANSLATE_NOOP("Dialogs", "System Name:"),
    QT_TRANSLATE_NOOP("Dialogs", "Save"),
    QT_TRANSLATE_NOOP("Dialogs", "Cancel"),

    // Device connection dialog
    QT_TRANSLATE_NOOP("Dialogs", "Interface Type"),
    QT_TRANSLATE_NOOP("Dialogs", "USB"),
    QT_TRANSLATE_NOOP("Dialogs", "SERIAL"),
    QT_TRANSLATE_NOOP("Dialogs", "Communication Setting"),
    QT_TRANSLATE_NOOP("Dialogs", "Port:"),
    QT_TRANSLATE_NOOP("Dialogs", "Baud Rate:"),
    QT_TRANSLATE_NOOP("Dialogs", "Data Bits:"),
    QT_TRANSLATE_NOOP("Dialogs", "Parity:"),
    QT_TRANSLATE_NOOP("Dialogs", "Stop Bits:"),
    QT_TRANSLATE_NOOP("Dialogs", "Flow Control:"),
    QT_TRANSLATE_NOOP("Dialogs", "Connect"),

    // Password and IP address dialogs
    QT_TRANSLATE_NOOP("Dialogs", "Show Password"),
    QT_TRANSLATE_NOOP("Dialogs", "OK"),
    QT_TRANSLATE_NOOP("Dialogs", "Network"),

    // WLAN page
    QT_TRANSLATE_NOOP("Dialogs", "WLAN (Advanced)"),
    QT_TRANSLATE_NOOP("Dialogs", "WLAN Configuration"),
    QT_TRANSLATE_NOOP("Dialogs", "Disconnect"),
    QT_TRANSLATE_NOOP("Dialogs", "Save as a file"),
    QT_TRANSLATE_NOOP("Dialogs", "File Open"),
    QT_TRANSLATE_NOOP("Dialogs", "Property"),
    QT_TRANSLATE_NOOP("Dialogs", "Value"),

    // Message box buttons (MB_YESNO)
    QT_TRANSLATE_NOOP("Dialogs", "Yes"),
    QT_TRANSLATE_NOOP("Dialogs", "No"),

    // A device node this user may not open
    QT_TRANSLATE_NOOP("Dialogs", "No permission to open the device %1. It is open to the members of the group "
                                 "\"%2\": add your user account to that group, then log in again."),
    QT_TRANSLATE_NOOP("Dialogs", "No permission to open the device %1."),

    // Unsaved WLAN edits, before Close, Disconnect, File Open or a restart
    QT_TRANSLATE_NOOP("Dialogs",
                      "The WLAN settings you changed have not been saved. Do you want to discard the changes?"),

    // A WLAN grid value the module holds that its item would not take
    QT_TRANSLATE_NOOP("Dialogs", "The module holds %1 here, a value this item does not take. It goes back unchanged "
                                 "unless you change it."),
    QT_TRANSLATE_NOOP("Dialogs", "The module holds %1 bytes here, more than the %2 this item takes. It goes back "
                                 "unchanged unless you change it."),

    // Device connection dialog
    QT_TRANSLATE_NOOP("Dialogs", "Show other USB printers"),

    // A language change with unsaved WLAN edits: one question for both
    QT_TRANSLATE_NOOP("Dialogs", "The application has to restart to switch the language. The WLAN settings you "
                                 "changed have not been saved and will be lost. Would you like to continue?"),

    // Print queues a restore could not give their devices back
    QT_TRANSLATE_NOOP("Dialogs", "These print queues are still on file:/dev/null: %1\n"
                                 "They get their devices back at the next Connect."),

    // The file that keeps the print queues moved aside: damaged, another run's, not written
    QT_TRANSLATE_NOOP("Dialogs", "The list of print queues moved aside (%1) was not used: %2"),
    QT_TRANSLATE_NOOP("Dialogs", "The list of print queues moved aside (%1) was not used: %2\nIt is kept as %3."),
    QT_TRANSLATE_NOOP("Dialogs",
                      "Another run of the tool has print queues moved aside: no print queue was moved for this "
                      "exchange."),
    QT_TRANSLATE_NOOP("Dialogs", "The list of print queues moved aside (%1) could not be written: %2"),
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

QString DeviceOpenFailureText(const DeviceOpenFailure &failure)
{
    if (failure.reason != DeviceOpenFailure::Reason::NoPermission)
        return {};
    // Joined, not substituted in turn: a "%2" in a device name stays text.
    if (failure.group.isEmpty())
        return DlgText("No permission to open the device %1.").arg(failure.device);
    return DlgText("No permission to open the device %1. It is open to the members of the group "
                   "\"%2\": add your user account to that group, then log in again.")
        .arg(failure.device, failure.group);
}
