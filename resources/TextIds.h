#pragma once

// Names of the string-table entries (StringTable.cpp) that the code asks
// for by name, each named once, ascending by number. Pass them to
// LoadResString (translated) or EnglishResString. A test checks that every
// name here is an entry of the table and that no name is given twice.

// LAN page
inline constexpr int IDS_IP_ADDRESS = 103;
inline constexpr int IDS_MAC_ADDRESS = 104;
inline constexpr int IDS_SYSTEM_NAME = 105;
inline constexpr int IDS_TYPE = 106;
inline constexpr int IDS_REFRESH = 107;
inline constexpr int IDS_DHCP = 108;
inline constexpr int IDS_WIRED = 109;
inline constexpr int IDS_WIRELESS = 110;
inline constexpr int IDS_RESTART_QUESTION = 111;

// WLAN page, first grid
inline constexpr int IDS_CONFIGURATION_1 = 112;

// Network configuration page
inline constexpr int IDS_INVALID_PORT = 113;
inline constexpr int IDS_NET_SAVE_QUESTION = 114;  // "... save the configuration ?"
inline constexpr int IDS_NET_SAVE_FAILED = 115;    // "... save the network information."
inline constexpr int IDS_SYSTEM_NAME_LENGTH = 117;
inline constexpr int IDS_IP_UNUSABLE = 120;
inline constexpr int IDS_MASK_UNUSABLE = 121;

// BSS information dialog
inline constexpr int IDS_BSS_INFORMATION = 124;
inline constexpr int IDS_BSS_COLUMN_FIRST = 125;  // 125..129: SSID, BSSID, WLAN Mode, Security, "RSSI "
// Site-survey network modes and security codes
inline constexpr int IDS_BSS_MODE_INFRASTRUCTURE = 130;
inline constexpr int IDS_BSS_MODE_ADHOC = 131;
inline constexpr int IDS_BSS_UNKNOWN = 132;
inline constexpr int IDS_BSS_SECURITY_NONE = 133;
inline constexpr int IDS_BSS_SECURITY_WEP64 = 134;
inline constexpr int IDS_BSS_SECURITY_WEP128 = 135;
inline constexpr int IDS_BSS_SECURITY_WEP64_WEP128 = 136;
inline constexpr int IDS_BSS_SECURITY_WPA = 137;
inline constexpr int IDS_BSS_SECURITY_WPA2 = 138;
inline constexpr int IDS_BSS_SECURITY_WPA_WPA2 = 139;

// WLAN page, second grid
inline constexpr int IDS_CONFIGURATION_2 = 145;

// Device connection dialog
inline constexpr int IDS_DEVICE_CONNECTION = 146;
inline constexpr int IDS_NO_AVAILABLE_PORTS = 147;
inline constexpr int IDS_PARITY_FIRST = 148;  // Even, Odd, None
inline constexpr int IDS_FLOW_FIRST = 151;    // Hardware, Xon/Xoff, None

// IP address dialog caption
inline constexpr int IDS_NETWORK_CONFIGURATION = 156;

// WLAN page messages
inline constexpr int IDS_READ_SUCCESS = 160;
inline constexpr int IDS_READ_FAILED = 161;
inline constexpr int IDS_SAVED_RESET = 162;
inline constexpr int IDS_WLAN_SAVE_QUESTION = 163;  // "... save the new configuration?"
inline constexpr int IDS_WLAN_SAVE_FAILED = 165;    // "... save the new configuration information."

// WLAN grid options, by code
inline constexpr int IDS_MODE_INFRASTRUCTURE = 168;
inline constexpr int IDS_MODE_ADHOC = 169;
inline constexpr int IDS_MODE_WIFI_DIRECT = 170;
inline constexpr int IDS_MODE_SOFT_AP = 171;
inline constexpr int IDS_AUTH_OPEN_SYSTEM = 179;
inline constexpr int IDS_AUTH_SHARED_KEY = 180;
inline constexpr int IDS_AUTH_WPA_PSK = 181;
inline constexpr int IDS_AUTH_WPA2_PSK = 182;
inline constexpr int IDS_AUTH_WPA_EAP = 183;
inline constexpr int IDS_AUTH_WPA2_EAP = 184;
inline constexpr int IDS_ENCRYPTION_NONE = 186;
inline constexpr int IDS_ENCRYPTION_WEP64 = 187;
inline constexpr int IDS_ENCRYPTION_WEP128 = 188;
inline constexpr int IDS_ENCRYPTION_TKIP = 189;
inline constexpr int IDS_ENCRYPTION_AES = 190;
inline constexpr int IDS_ENCRYPTION_AES_TKIP = 191;
inline constexpr int IDS_EAP_PEAP = 194;
inline constexpr int IDS_EAP_TTLS = 195;
inline constexpr int IDS_EAP_TLS = 196;
inline constexpr int IDS_EAP_LEAP = 197;
inline constexpr int IDS_EAP_FAST = 198;
inline constexpr int IDS_IP_MANUAL = 209;
inline constexpr int IDS_IP_DHCP = 210;
inline constexpr int IDS_RF_2_4GHZ = 224;
inline constexpr int IDS_RF_5GHZ = 225;
inline constexpr int IDS_RF_BOTH_PRIORITY_2_4GHZ = 226;
inline constexpr int IDS_RF_BOTH_PRIORITY_5GHZ = 227;
inline constexpr int IDS_SWITCH_DISABLE = 232;
inline constexpr int IDS_SWITCH_ENABLE = 233;

// Certificate upload
inline constexpr int IDS_UPLOAD_QUESTION = 242;
inline constexpr int IDS_INVALID_CERTIFICATE = 243;
inline constexpr int IDS_UPLOAD_DONE = 244;
inline constexpr int IDS_UPLOAD_FAILED = 245;
inline constexpr int IDS_CERTIFICATE_CA = 246;
inline constexpr int IDS_CERTIFICATE_CLIENT_KEY = 247;
inline constexpr int IDS_CERTIFICATE_CLIENT_PEM = 248;

// WLAN page button captions and grid texts
inline constexpr int IDS_SAVE = 267;
inline constexpr int IDS_CONNECT = 268;
inline constexpr int IDS_SWITCH_NOT_SUPPORTED = 272;
inline constexpr int IDS_NO_SURVEY = 273;

// Search dialog
inline constexpr int IDS_NO_NETWORK_CONNECTION = 279;

// Why a configuration file was refused
inline constexpr int IDS_FILE_MISSING = 400;  // 400 to 413, in the order of the reasons

// Device connection dialog: USB printers the identifiers do not recognise
inline constexpr int IDS_NO_RECOGNISED_USB = 414;
inline constexpr int IDS_NOT_RECOGNISED = 415;
inline constexpr int IDS_NOT_RECOGNISED_NOTE = 416;

// Names a screen reader speaks: one part of an address field, the button
// that opens an item's dialog
inline constexpr int IDS_ADDRESS_PART = 440;
inline constexpr int IDS_CHOOSE_ITEM = 441;
