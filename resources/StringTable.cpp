/*
 * Turns a numeric string id into text, in English or in the language in use. The texts sit in one
 * constant array sorted by id, and two compile-time checks guard its order and its markings, so a
 * bad entry stops the build instead of giving a wrong lookup at run time. Both text lookups share
 * one binary search: one returns the built-in English pointer, the other passes the entry's
 * English text and number to Qt, which searches the installed translators. Nothing here keeps the
 * current language; a change shows in the next lookup, while strings already handed out stay as
 * they were.
 */
#include "StringTable.h"

#include "DiagnosticLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// What QT_TRANSLATE_NOOP3 leaves of a marked text: the source text and its
// disambiguation.
struct MarkedText {
    // Serves both as the key Qt looks up in a catalogue and as the text shown when no translation
    // is found. Changing even a blank here makes the entry miss its existing translations until
    // the catalogues are updated too.
    const char *english;
    // The entry's number as a string, part of the catalogue key. It keeps equal English texts
    // apart: 133, 150, 153 and 186 are all "None", yet each can be translated differently.
    const char *disambiguation;
};

// One row of the table. Both members can be read in constant expressions, which lets the checks
// below run over the whole table while compiling.
struct ResString {
    // Must be positive, since the decimal check below rejects 0 and negative numbers. Gaps are
    // allowed, but TextIds.h names only the first number of some runs (125, 148, 151, 400), so the
    // entries of such a run must stay consecutive and in their order.
    int id;
    // Filled by the brace pair the macro expands to, text first and number second, so the order of
    // the members in MarkedText matters.
    MarkedText text;
};

// Ascending by id, and each entry disambiguated by its own number (both
// checked below). lupdate extracts the texts from here into the catalogues
// (context "StringTable", comment = the number): the context literal must
// stay STRING_TABLE_CONTEXT. Texts are used exactly as written: the doubled
// blanks, missing or extra full stops and the trailing blank of 129 are part
// of them.
constexpr ResString kStrings[] = {
    // Property sheet caption (the sheets sit inside the main window, which
    // carries the visible title).
    {102, QT_TRANSLATE_NOOP3("StringTable", "Corvane Tool", "102")},
    // LAN page
    {103, QT_TRANSLATE_NOOP3("StringTable", "IP Address", "103")},
    {104, QT_TRANSLATE_NOOP3("StringTable", "Mac Address", "104")},
    {105, QT_TRANSLATE_NOOP3("StringTable", "System Name", "105")},
    {106, QT_TRANSLATE_NOOP3("StringTable", "Type", "106")},
    {107, QT_TRANSLATE_NOOP3("StringTable", "Refresh", "107")},
    {108, QT_TRANSLATE_NOOP3("StringTable", "DHCP", "108")},
    {109, QT_TRANSLATE_NOOP3("StringTable", "Wired", "109")},
    {110, QT_TRANSLATE_NOOP3("StringTable", "Wireless", "110")},
    {111, QT_TRANSLATE_NOOP3("StringTable", "This application have to restart for switching the language. Would you like to continue ?", "111")},
    // WLAN page, first grid
    {112, QT_TRANSLATE_NOOP3("StringTable", "Configuration #1", "112")},
    // Network configuration page
    {113, QT_TRANSLATE_NOOP3("StringTable", "Invalid Port Number", "113")},
    {114, QT_TRANSLATE_NOOP3("StringTable", "Are you sure to save the configuration ?", "114")},
    {115, QT_TRANSLATE_NOOP3("StringTable", "Failed to save the network information.", "115")},
    {117, QT_TRANSLATE_NOOP3("StringTable", "SYSTEM NAME LENGTH ERROR", "117")},
    {118, QT_TRANSLATE_NOOP3("StringTable", "Wired", "118")},
    {119, QT_TRANSLATE_NOOP3("StringTable", "Wireless", "119")},
    {120, QT_TRANSLATE_NOOP3("StringTable", "The IP address cannot be used.", "120")},
    {121, QT_TRANSLATE_NOOP3("StringTable", "The subnet mask cannot be used. A subnet mask is one or more 1 bits followed by 0 bits, such as 255.255.255.0.", "121")},
    // BSS information dialog
    {124, QT_TRANSLATE_NOOP3("StringTable", "BSS Information", "124")},
    {125, QT_TRANSLATE_NOOP3("StringTable", "SSID", "125")},
    {126, QT_TRANSLATE_NOOP3("StringTable", "BSSID", "126")},
    {127, QT_TRANSLATE_NOOP3("StringTable", "WLAN Mode", "127")},
    {128, QT_TRANSLATE_NOOP3("StringTable", "Security", "128")},
    {129, QT_TRANSLATE_NOOP3("StringTable", "RSSI ", "129")},
    {130, QT_TRANSLATE_NOOP3("StringTable", "Infrastructure", "130")},
    {131, QT_TRANSLATE_NOOP3("StringTable", "Adhoc", "131")},
    {132, QT_TRANSLATE_NOOP3("StringTable", "UNKNOWN", "132")},
    {133, QT_TRANSLATE_NOOP3("StringTable", "None", "133")},
    {134, QT_TRANSLATE_NOOP3("StringTable", "WEP-64", "134")},
    {135, QT_TRANSLATE_NOOP3("StringTable", "WEP-128", "135")},
    {136, QT_TRANSLATE_NOOP3("StringTable", "WEP-64/WEP-128", "136")},
    {137, QT_TRANSLATE_NOOP3("StringTable", "WPA", "137")},
    {138, QT_TRANSLATE_NOOP3("StringTable", "WPA2", "138")},
    {139, QT_TRANSLATE_NOOP3("StringTable", "WPA/WPA2", "139")},
    // WLAN page, second grid
    {145, QT_TRANSLATE_NOOP3("StringTable", "Configuration #2", "145")},
    // Device connection dialog
    {146, QT_TRANSLATE_NOOP3("StringTable", "Device Connection", "146")},
    {147, QT_TRANSLATE_NOOP3("StringTable", "No Available Ports", "147")},
    {148, QT_TRANSLATE_NOOP3("StringTable", "Even", "148")},
    {149, QT_TRANSLATE_NOOP3("StringTable", "Odd", "149")},
    {150, QT_TRANSLATE_NOOP3("StringTable", "None", "150")},
    {151, QT_TRANSLATE_NOOP3("StringTable", "Hardware", "151")},
    {152, QT_TRANSLATE_NOOP3("StringTable", "Xon/Xoff", "152")},
    {153, QT_TRANSLATE_NOOP3("StringTable", "None", "153")},
    // IP address dialog caption
    {156, QT_TRANSLATE_NOOP3("StringTable", "Network Configuration", "156")},
    // WLAN page messages
    {160, QT_TRANSLATE_NOOP3("StringTable", "Success to get the WLAN information.", "160")},
    {161, QT_TRANSLATE_NOOP3("StringTable", "Failed to get the WLAN information.", "161")},
    {162, QT_TRANSLATE_NOOP3("StringTable", "The changes have been applied. Please reset the printer.", "162")},
    {163, QT_TRANSLATE_NOOP3("StringTable", "Are you sure to save the new configuration?", "163")},
    {165, QT_TRANSLATE_NOOP3("StringTable", "Failed to save the new configuration information.", "165")},
    // WLAN grid: groups, item labels, descriptions and options
    {166, QT_TRANSLATE_NOOP3("StringTable", "WLAN Basic Configuration", "166")},
    {167, QT_TRANSLATE_NOOP3("StringTable", "WLAN Mode", "167")},
    {168, QT_TRANSLATE_NOOP3("StringTable", "Infrastructure", "168")},
    {169, QT_TRANSLATE_NOOP3("StringTable", "Adhoc", "169")},
    {170, QT_TRANSLATE_NOOP3("StringTable", "Wi-Fi Direct", "170")},
    {171, QT_TRANSLATE_NOOP3("StringTable", "Soft AP", "171")},
    {172, QT_TRANSLATE_NOOP3("StringTable", "Channel", "172")},
    {173, QT_TRANSLATE_NOOP3("StringTable", "SSID", "173")},
    {174, QT_TRANSLATE_NOOP3("StringTable", "Enter a sequence of up to 32 letters.", "174")},
    {175, QT_TRANSLATE_NOOP3("StringTable", "PIN Code", "175")},
    {176, QT_TRANSLATE_NOOP3("StringTable", "Enter 4 or 8 digits for PIN Code.", "176")},
    {177, QT_TRANSLATE_NOOP3("StringTable", "WLAN Security Configuration", "177")},
    {178, QT_TRANSLATE_NOOP3("StringTable", "Authentication", "178")},
    {179, QT_TRANSLATE_NOOP3("StringTable", "Open System", "179")},
    {180, QT_TRANSLATE_NOOP3("StringTable", "Shared Key", "180")},
    {181, QT_TRANSLATE_NOOP3("StringTable", "WPA-PSK", "181")},
    {182, QT_TRANSLATE_NOOP3("StringTable", "WPA2-PSK", "182")},
    {183, QT_TRANSLATE_NOOP3("StringTable", "WPA-EAP", "183")},
    {184, QT_TRANSLATE_NOOP3("StringTable", "WPA2-EAP", "184")},
    {185, QT_TRANSLATE_NOOP3("StringTable", "Encryption", "185")},
    {186, QT_TRANSLATE_NOOP3("StringTable", "None", "186")},
    {187, QT_TRANSLATE_NOOP3("StringTable", "WEP-64", "187")},
    {188, QT_TRANSLATE_NOOP3("StringTable", "WEP-128", "188")},
    {189, QT_TRANSLATE_NOOP3("StringTable", "TKIP", "189")},
    {190, QT_TRANSLATE_NOOP3("StringTable", "AES", "190")},
    {191, QT_TRANSLATE_NOOP3("StringTable", "AES + TKIP", "191")},
    {192, QT_TRANSLATE_NOOP3("StringTable", "EAP Mode", "192")},
    {194, QT_TRANSLATE_NOOP3("StringTable", "EAP-PEAP", "194")},
    {195, QT_TRANSLATE_NOOP3("StringTable", "EAP-TTLS", "195")},
    {196, QT_TRANSLATE_NOOP3("StringTable", "EAP-TLS", "196")},
    {197, QT_TRANSLATE_NOOP3("StringTable", "EAP-LEAP", "197")},
    {198, QT_TRANSLATE_NOOP3("StringTable", "EAP-FAST", "198")},
    {199, QT_TRANSLATE_NOOP3("StringTable", "PSK Key", "199")},
    {204, QT_TRANSLATE_NOOP3("StringTable", "EAP ID", "204")},
    {205, QT_TRANSLATE_NOOP3("StringTable", "EAP Password", "205")},
    {206, QT_TRANSLATE_NOOP3("StringTable", "IP Address Configuration", "206")},
    {207, QT_TRANSLATE_NOOP3("StringTable", "IP Address Assignment", "207")},
    {208, QT_TRANSLATE_NOOP3("StringTable", "IP Address", "208")},
    {209, QT_TRANSLATE_NOOP3("StringTable", "Manual", "209")},
    {210, QT_TRANSLATE_NOOP3("StringTable", "DHCP", "210")},
    {211, QT_TRANSLATE_NOOP3("StringTable", "Subnet Mask", "211")},
    {212, QT_TRANSLATE_NOOP3("StringTable", "GateWay", "212")},
    {213, QT_TRANSLATE_NOOP3("StringTable", "Port Number", "213")},
    {214, QT_TRANSLATE_NOOP3("StringTable", "System Information", "214")},
    {215, QT_TRANSLATE_NOOP3("StringTable", "Firmware Version", "215")},
    {216, QT_TRANSLATE_NOOP3("StringTable", "Update Date", "216")},
    {217, QT_TRANSLATE_NOOP3("StringTable", "MAC Address", "217")},
    {218, QT_TRANSLATE_NOOP3("StringTable", "System Configuration", "218")},
    {219, QT_TRANSLATE_NOOP3("StringTable", "System Name", "219")},
    {220, QT_TRANSLATE_NOOP3("StringTable", "User ID", "220")},
    {221, QT_TRANSLATE_NOOP3("StringTable", "User Password", "221")},
    {222, QT_TRANSLATE_NOOP3("StringTable", "Inactivity Time (Sec.)", "222")},
    {223, QT_TRANSLATE_NOOP3("StringTable", "Wireless frequency", "223")},
    {224, QT_TRANSLATE_NOOP3("StringTable", "2.4GHz", "224")},
    {225, QT_TRANSLATE_NOOP3("StringTable", "5GHz", "225")},
    {226, QT_TRANSLATE_NOOP3("StringTable", "2.4GHz/5GHz (Priority: 2.4GHz)", "226")},
    {227, QT_TRANSLATE_NOOP3("StringTable", "2.4GHz/5Ghz (Priority: 5GHz)", "227")},
    {228, QT_TRANSLATE_NOOP3("StringTable", "HTTPS", "228")},
    {229, QT_TRANSLATE_NOOP3("StringTable", "TELNET", "229")},
    {230, QT_TRANSLATE_NOOP3("StringTable", "FTP", "230")},
    {231, QT_TRANSLATE_NOOP3("StringTable", "SNMP", "231")},
    {232, QT_TRANSLATE_NOOP3("StringTable", "Disable", "232")},
    {233, QT_TRANSLATE_NOOP3("StringTable", "Enable", "233")},
    {234, QT_TRANSLATE_NOOP3("StringTable", "SNMP", "234")},
    {235, QT_TRANSLATE_NOOP3("StringTable", "SNMP Community (Read)", "235")},
    {236, QT_TRANSLATE_NOOP3("StringTable", "SNMP Community (Write)", "236")},
    {237, QT_TRANSLATE_NOOP3("StringTable", "SNMP Trap Community", "237")},
    {238, QT_TRANSLATE_NOOP3("StringTable", "SNMP Trap IP Address", "238")},
    {239, QT_TRANSLATE_NOOP3("StringTable", "Certificate Upload", "239")},
    {240, QT_TRANSLATE_NOOP3("StringTable", "Certificate Type", "240")},
    {241, QT_TRANSLATE_NOOP3("StringTable", "Certificate File", "241")},
    {242, QT_TRANSLATE_NOOP3("StringTable", "Are you sure to upload the certificate?", "242")},
    {243, QT_TRANSLATE_NOOP3("StringTable", "Invalid Certificate.", "243")},
    {244, QT_TRANSLATE_NOOP3("StringTable", "The certificate has been uploaded successfully.", "244")},
    {245, QT_TRANSLATE_NOOP3("StringTable", "Failed to upload the certificate.", "245")},
    {246, QT_TRANSLATE_NOOP3("StringTable", "CA", "246")},
    {247, QT_TRANSLATE_NOOP3("StringTable", "Client Key", "247")},
    {248, QT_TRANSLATE_NOOP3("StringTable", "Client PEM", "248")},
    // Field validation messages (shown as "%s (%d)" and similar)
    {249, QT_TRANSLATE_NOOP3("StringTable", "PIN CODE LENGTH ERROR.", "249")},
    {250, QT_TRANSLATE_NOOP3("StringTable", "SSID LENGTH ERROR", "250")},
    {251, QT_TRANSLATE_NOOP3("StringTable", "EAP ID LENGTH ERROR", "251")},
    {252, QT_TRANSLATE_NOOP3("StringTable", "EAP PASSWORD LENGTH ERROR", "252")},
    {253, QT_TRANSLATE_NOOP3("StringTable", "PSK KEY LENGTH ERROR", "253")},
    {254, QT_TRANSLATE_NOOP3("StringTable", "PSK KEY VALUE ERROR", "254")},
    {255, QT_TRANSLATE_NOOP3("StringTable", "WEP-64 KEY LENGTH ERROR", "255")},
    {256, QT_TRANSLATE_NOOP3("StringTable", "WEP-64  KEY VALUE ERROR", "256")},
    {257, QT_TRANSLATE_NOOP3("StringTable", "WEP-128 KEY LENGTH ERROR", "257")},
    {258, QT_TRANSLATE_NOOP3("StringTable", "WEP-128  KEY VALUE ERROR", "258")},
    {259, QT_TRANSLATE_NOOP3("StringTable", "SYSTEM NAME LENGTH ERROR", "259")},
    {260, QT_TRANSLATE_NOOP3("StringTable", "USER ID LENGTH ERROR", "260")},
    {261, QT_TRANSLATE_NOOP3("StringTable", "USER PASSWORD LENGTH ERROR", "261")},
    {262, QT_TRANSLATE_NOOP3("StringTable", "Community Name LENGTH ERROR (Read)", "262")},
    {263, QT_TRANSLATE_NOOP3("StringTable", "Community Name LENGTH ERROR (Write)", "263")},
    {264, QT_TRANSLATE_NOOP3("StringTable", "Trap IP Address LENGTH ERROR", "264")},
    {265, QT_TRANSLATE_NOOP3("StringTable", "TRAP IP ADDRESS FORMAT ERROR", "265")},
    {266, QT_TRANSLATE_NOOP3("StringTable", "Trap Community Name LENGTH ERROR", "266")},
    // WLAN page button captions and grid texts
    {267, QT_TRANSLATE_NOOP3("StringTable", "Save", "267")},
    {268, QT_TRANSLATE_NOOP3("StringTable", "Connect", "268")},
    {269, QT_TRANSLATE_NOOP3("StringTable", "WEP-64 Key", "269")},
    {270, QT_TRANSLATE_NOOP3("StringTable", "WEP-128 Key", "270")},
    {271, QT_TRANSLATE_NOOP3("StringTable", "Protocol", "271")},
    {272, QT_TRANSLATE_NOOP3("StringTable", "Not Supported", "272")},
    {273, QT_TRANSLATE_NOOP3("StringTable", "Failed to get the BSS information.", "273")},
    // Search dialog
    {279, QT_TRANSLATE_NOOP3("StringTable", "NO NETWORK CONNECTION FOUND", "279")},
    // Why a configuration file was refused (File Open, Save as a file)
    {400, QT_TRANSLATE_NOOP3("StringTable", "The file does not exist.", "400")},
    {401, QT_TRANSLATE_NOOP3("StringTable", "You have no permission to read the file.", "401")},
    {402, QT_TRANSLATE_NOOP3("StringTable", "This is a folder or a device, not a file.", "402")},
    {403, QT_TRANSLATE_NOOP3("StringTable", "The file is too large for a WLAN configuration file.", "403")},
    {404, QT_TRANSLATE_NOOP3("StringTable", "The file is empty.", "404")},
    {405, QT_TRANSLATE_NOOP3("StringTable", "The file could not be read.", "405")},
    {406, QT_TRANSLATE_NOOP3("StringTable", "The file is too short for a WLAN configuration file.", "406")},
    {407, QT_TRANSLATE_NOOP3("StringTable", "The file is damaged: its end mark is missing.", "407")},
    {408, QT_TRANSLATE_NOOP3("StringTable", "The file is damaged: its checksum does not match.", "408")},
    {409, QT_TRANSLATE_NOOP3("StringTable", "The file holds a printer's error answer, not a WLAN configuration.", "409")},
    {410, QT_TRANSLATE_NOOP3("StringTable", "The file holds no WLAN configuration.", "410")},
    {411, QT_TRANSLATE_NOOP3("StringTable", "The folder does not exist.", "411")},
    {412, QT_TRANSLATE_NOOP3("StringTable", "You have no permission to write to this folder.", "412")},
    {413, QT_TRANSLATE_NOOP3("StringTable", "The file could not be written.", "413")},
    // Device connection dialog: USB printers the identifiers do not recognise
    {414, QT_TRANSLATE_NOOP3("StringTable", "No USB printer of a configured maker was found. The makers' USB identifiers are configured in %1.", "414")},
    {415, QT_TRANSLATE_NOOP3("StringTable", "%1 (not recognised)", "415")},
    {416, QT_TRANSLATE_NOOP3("StringTable", "A printer that is not recognised may have no WLAN module: it would print the bytes sent to it.", "416")},
    // Names screen readers speak: one part of an address control (the
    // label, then which part), and the button that opens an item's dialog
    {440, QT_TRANSLATE_NOOP3("StringTable", "%1 part %2 of 4", "440")},
    {441, QT_TRANSLATE_NOOP3("StringTable", "Choose %1...", "441")},
    // Application title
    {57344, QT_TRANSLATE_NOOP3("StringTable", "Corvane Tool", "57344")},
};

// Compares each entry with the one before it; as the order is transitive, checking neighbours is
// enough for the whole table.
constexpr bool idsAscending()
{
    // Starts at 1 because each step looks back at i - 1.
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        // Equality fails as well, so a number used twice is caught: 109 followed by 109 returns
        // false, while 115 followed by 117 passes, as a gap does no harm.
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    }
    return true;
}
// findEntry relies on this. In an unsorted table the binary search could miss entries that exist,
// and of two entries with the same id it would only ever find the first. A new entry therefore
// goes in at its sorted place, not simply at the end of its topic.
static_assert(idsAscending(), "string table ids must be unique and ascending");

// The disambiguation is the decimal number of the entry, as LoadResString
// asks for it.
constexpr bool isDecimalOf(const char *text, int id)
{
    // Room enough for a 32-bit int, which has at most 10 decimal digits. The buffer is initialised
    // and holds bare digits without relying on a terminator; n tells how many are in use.
    char digits[12] = {};
    int n = 0;
    // Collects the digits from the last to the first: 102 gives '2', '0', '1' and n = 3. For 0 or
    // a negative id the loop does not run and n stays 0.
    for (int v = id; v > 0; v /= 10)
        digits[n++] = char('0' + v % 10);
    // Reads the buffer backwards to match the text's order: for 102, text[0] is compared with
    // digits[2], which is '1'. A text that is too short stops here without being read past its
    // end: with "10", text[2] is the terminator, which differs from '2'.
    for (int i = 0; i < n; ++i) {
        if (text[i] != digits[n - 1 - i])
            return false;
    }
    // The terminator must follow at once, so "1020" is refused for 102 although its first three
    // characters match. The test of n refuses ids of 0 or less, which produced no digits.
    return n > 0 && text[n] == '\0';
}

// Catches an entry that was copied and given a new id while its marking kept the old number, or
// the reverse.
constexpr bool disambiguationsAreIds()
{
    for (const ResString &e : kStrings) {
        if (!isDecimalOf(e.text.disambiguation, e.id))
            return false;
    }
    return true;
}
// Together with the unique ids this makes every marking unique, so no two entries share a
// catalogue key even where their English is the same, as with 102 and 57344. It also lets other
// code form the key from the id alone.
static_assert(disambiguationsAreIds(), "each string table entry is disambiguated by its own number");

// Binary search for an id. The result points into the constant table, so it stays valid for the
// whole run and is not to be freed; an id without an entry gives nullptr.
const ResString *findEntry(int id)
{
    const auto *end = std::end(kStrings);
    // Finds the first entry whose id is not less than the one wanted, which need not be an exact
    // match: 115 lands on its own entry, 116 lands on 117, and 60000 lands on the end.
    const auto *it = std::lower_bound(std::begin(kStrings), end, id,
                                      [](const ResString &e, int v) { return e.id < v; });
    // The end is tested first because it must not be dereferenced. The comparison of ids then
    // turns a near miss, such as 117 found for 116, into nullptr.
    return (it != end && it->id == id) ? it : nullptr;
}

} // namespace

// Ignores the installed translators, so the result is the same in every language. Unlike
// LoadResString it logs nothing for an unknown id, and the caller has to check for nullptr before
// using the text.
const char *EnglishResString(int id)
{
    const ResString *e = findEntry(id);
    return e ? e->text.english : nullptr;
}

// Placeholders such as %1 in 414 or %1 and %2 in 440 come back unfilled; putting in the values is
// left to the caller.
QString LoadResString(int id)
{
    const ResString *e = findEntry(id);
    // Has to come before the translation, which reads through e. An unknown id thus ends as a log
    // line and a null string, which also counts as empty, rather than a crash.
    if (!e) {
        WriteLog("LoadResString : unknown string id = %d", id);
        return QString();
    }
    // Qt asks the installed translators at each call and returns the English source text when none
    // has the entry. After SetLanguageResource has changed the translator, text already on display
    // has to be loaded again to follow.
    return QCoreApplication::translate(STRING_TABLE_CONTEXT, e->text.english, e->text.disambiguation);
}

// Builds a new list on each call, so the caller may change it freely. The ascending order comes
// straight from the table and needs no sorting. It also covers entries that have no name in
// TextIds.h, such as 118.
QList<int> ResStringIds()
{
    QList<int> ids;
    // The size is known, so one allocation is enough. The cast is there because std::size is
    // unsigned while QList counts with the signed qsizetype.
    ids.reserve(static_cast<qsizetype>(std::size(kStrings)));
    for (const ResString &e : kStrings)
        ids.append(e.id);
    return ids;
}
