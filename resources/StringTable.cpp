#include "StringTable.h"

#include "DiagnosticLog.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct ResString {
    int id;
    const char *english;
};

// Ascending by id (checked below). Texts are used exactly as written: the
// doubled blanks, missing or extra full stops and the trailing blank of 129
// are part of them.
constexpr ResString kStrings[] = {
    // Property sheet caption (the sheets sit inside the main window, which
    // carries the visible title).
    {102, "Corvane Tool"},
    // LAN page
    {103, "IP Address"},
    {104, "Mac Address"},
    {105, "System Name"},
    {106, "Type"},
    {107, "Refresh"},
    {108, "DHCP"},
    {109, "Wired"},
    {110, "Wireless"},
    {111, "This application have to restart for switching the language. Would you like to continue ?"},
    // WLAN page, first grid
    {112, "Configuration #1"},
    // Network configuration page
    {113, "Invalid Port Number"},
    {114, "Are you sure to save the configuration ?"},
    {115, "Failed to save the network information."},
    {117, "SYSTEM NAME LENGTH ERROR"},
    {118, "Wired"},
    {119, "Wireless"},
    {120, "The IP address cannot be used."},
    // BSS information dialog
    {124, "BSS Information"},
    {125, "SSID"},
    {126, "BSSID"},
    {127, "WLAN Mode"},
    {128, "Security"},
    {129, "RSSI "},
    {130, "Infrastructure"},
    {131, "Adhoc"},
    {132, "UNKNOWN"},
    {133, "None"},
    {134, "WEP-64"},
    {135, "WEP-128"},
    {136, "WEP-64/WEP-128"},
    {137, "WPA"},
    {138, "WPA2"},
    {139, "WPA/WPA2"},
    // WLAN page, second grid
    {145, "Configuration #2"},
    // Device connection dialog
    {146, "Device Connection"},
    {147, "No Available Ports"},
    {148, "Even"},
    {149, "Odd"},
    {150, "None"},
    {151, "Hardware"},
    {152, "Xon/Xoff"},
    {153, "None"},
    // IP address dialog caption
    {156, "Network Configuration"},
    // WLAN page messages
    {160, "Success to get the WLAN information."},
    {161, "Failed to get the WLAN information."},
    {162, "The changes have been applied. Please reset the printer."},
    {163, "Are you sure to save the new configuration?"},
    {165, "Failed to save the new configuration information."},
    // WLAN grid: groups, item labels, descriptions and options
    {166, "WLAN Basic Configuration"},
    {167, "WLAN Mode"},
    {168, "Infrastructure"},
    {169, "Adhoc"},
    {170, "Wi-Fi Direct"},
    {171, "Soft AP"},
    {172, "Channel"},
    {173, "SSID"},
    {174, "Enter a sequence of up to 32 letters."},
    {175, "PIN Code"},
    {176, "Enter 4 or 8 digits for PIN Code."},
    {177, "WLAN Security Configuration"},
    {178, "Authentication"},
    {179, "Open System"},
    {180, "Shared Key"},
    {181, "WPA-PSK"},
    {182, "WPA2-PSK"},
    {183, "WPA-EAP"},
    {184, "WPA2-EAP"},
    {185, "Encryption"},
    {186, "None"},
    {187, "WEP-64"},
    {188, "WEP-128"},
    {189, "TKIP"},
    {190, "AES"},
    {191, "AES + TKIP"},
    {192, "EAP Mode"},
    {194, "EAP-PEAP"},
    {195, "EAP-TTLS"},
    {196, "EAP-TLS"},
    {197, "EAP-LEAP"},
    {198, "EAP-FAST"},
    {199, "PSK Key"},
    {204, "EAP ID"},
    {205, "EAP Password"},
    {206, "IP Address Configuration"},
    {207, "IP Address Assignment"},
    {208, "IP Address"},
    {209, "Manual"},
    {210, "DHCP"},
    {211, "Subnet Mask"},
    {212, "GateWay"},
    {213, "Port Number"},
    {214, "System Information"},
    {215, "Firmware Version"},
    {216, "Update Date"},
    {217, "MAC Address"},
    {218, "System Configuration"},
    {219, "System Name"},
    {220, "User ID"},
    {221, "User Password"},
    {222, "Inactivity Time (Sec.)"},
    {223, "Wireless frequency"},
    {224, "2.4GHz"},
    {225, "5GHz"},
    {226, "2.4GHz/5GHz (Priority: 2.4GHz)"},
    {227, "2.4GHz/5Ghz (Priority: 5GHz)"},
    {228, "HTTPS"},
    {229, "TELNET"},
    {230, "FTP"},
    {231, "SNMP"},
    {232, "Disable"},
    {233, "Enable"},
    {234, "SNMP"},
    {235, "SNMP Community (Read)"},
    {236, "SNMP Community (Write)"},
    {237, "SNMP Trap Community"},
    {238, "SNMP Trap IP Address"},
    {239, "Certificate Upload"},
    {240, "Certificate Type"},
    {241, "Certificate File"},
    {242, "Are you sure to upload the certificate?"},
    {243, "Invalid Certificate."},
    {244, "The certificate has been uploaded successfully."},
    {245, "Failed to upload the certificate."},
    {246, "CA"},
    {247, "Client Key"},
    {248, "Client PEM"},
    // Field validation messages (shown as "%s (%d)" and similar)
    {249, "PIN CODE LENGTH ERROR."},
    {250, "SSID LENGTH ERROR"},
    {251, "EAP ID LENGTH ERROR"},
    {252, "EAP PASSWORD LENGTH ERROR"},
    {253, "PSK KEY LENGTH ERROR"},
    {254, "PSK KEY VALUE ERROR"},
    {255, "WEP-64 KEY LENGTH ERROR"},
    {256, "WEP-64  KEY VALUE ERROR"},
    {257, "WEP-128 KEY LENGTH ERROR"},
    {258, "WEP-128  KEY VALUE ERROR"},
    {259, "SYSTEM NAME LENGTH ERROR"},
    {260, "USER ID LENGTH ERROR"},
    {261, "USER PASSWORD LENGTH ERROR"},
    {262, "Community Name LENGTH ERROR (Read)"},
    {263, "Community Name LENGTH ERROR (Write)"},
    {264, "Trap IP Address LENGTH ERROR"},
    {265, "TRAP IP ADDRESS FORMAT ERROR"},
    {266, "Trap Community Name LENGTH ERROR"},
    // WLAN page button captions and grid texts
    {267, "Save"},
    {268, "Connect"},
    {269, "WEP-64 Key"},
    {270, "WEP-128 Key"},
    {271, "Protocol"},
    {272, "Not Supported"},
    {273, "Failed to get the BSS information."},
    // Search dialog
    {279, "NO NETWORK CONNECTION FOUND"},
    // Application title
    {57344, "Corvane Tool"},
};

constexpr bool idsAscending()
{
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    }
    return true;
}
static_assert(idsAscending(), "string table ids must be unique and ascending");

const ResString *findEntry(int id)
{
    const auto *end = std::end(kStrings);
    const auto *it = std::lower_bound(std::begin(kStrings), end, id,
                                      [](const ResString &e, int v) { return e.id < v; });
    return (it != end && it->id == id) ? it : nullptr;
}

} // namespace

const char *EnglishResString(int id)
{
    const ResString *e = findEntry(id);
    return e ? e->english : nullptr;
}

QString LoadResString(int id)
{
    const ResString *e = findEntry(id);
    if (!e) {
        WriteLog("LoadResString : unknown string id = %d", id);
        return QString();
    }
    return QCoreApplication::translate(STRING_TABLE_CONTEXT, e->english,
                                       QByteArray::number(id).constData());
}

QList<int> ResStringIds()
{
    QList<int> ids;
    ids.reserve(static_cast<qsizetype>(std::size(kStrings)));
    for (const ResString &e : kStrings)
        ids.append(e.id);
    return ids;
}
