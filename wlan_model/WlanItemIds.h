#pragma once

// The WLAN page's group and item ids. An item's id decides how it is built,
// what its change does, which record field it feeds and which check it
// passes; grid 1 holds groups 1 to 5 (items 1 to 26), grid 2 groups 6 to 8.
namespace wlanui {

enum GroupId {
    QEL_GROUP1_ID = 10000,  // WLAN Basic Configuration
    QEL_GROUP2_ID = 10001,  // WLAN Security Configuration
    QEL_GROUP3_ID = 10002,  // IP Address Configuration
    QEL_GROUP4_ID = 10003,  // System Information
    QEL_GROUP5_ID = 10004,  // System Configuration
    QEL_GROUP6_ID = 10005,  // Protocol
    QEL_GROUP7_ID = 10006,  // SNMP
    QEL_GROUP8_ID = 10007,  // Certificate Upload
};

enum ItemId {
    QEL_GROUP1_PROPERTY_ID_1 = 1,   // SSID
    QEL_GROUP1_PROPERTY_ID_2,       // WLAN Mode
    QEL_GROUP1_PROPERTY_ID_3,       // Channel (Adhoc)
    QEL_GROUP1_PROPERTY_ID_4,       // Channel (Wi-Fi Direct)
    QEL_GROUP1_PROPERTY_ID_5,       // PIN Code
    QEL_GROUP2_PROPERTY_ID_1,       // 6 Authentication
    QEL_GROUP2_PROPERTY_ID_2,       // 7 Encryption
    QEL_GROUP2_PROPERTY_ID_3,       // 8 EAP Mode
    QEL_GROUP2_PROPERTY_ID_4,       // 9 PSK Key
    QEL_GROUP2_PROPERTY_ID_5,       // 10 WEP-64 Key
    QEL_GROUP2_PROPERTY_ID_6,       // 11 WEP-128 Key
    QEL_GROUP2_PROPERTY_ID_7,       // 12 EAP ID
    QEL_GROUP2_PROPERTY_ID_8,       // 13 EAP Password
    QEL_GROUP3_PROPERTY_ID_1,       // 14 IP Address Assignment
    QEL_GROUP3_PROPERTY_ID_2,       // 15 IP Address
    QEL_GROUP3_PROPERTY_ID_3,       // 16 Subnet Mask
    QEL_GROUP3_PROPERTY_ID_4,       // 17 GateWay
    QEL_GROUP3_PROPERTY_ID_5,       // 18 Port Number
    QEL_GROUP4_PROPERTY_ID_1,       // 19 Firmware Version
    QEL_GROUP4_PROPERTY_ID_2,       // 20 Update Date
    QEL_GROUP4_PROPERTY_ID_3,       // 21 MAC Address
    QEL_GROUP5_PROPERTY_ID_1,       // 22 System Name
    QEL_GROUP5_PROPERTY_ID_2,       // 23 User ID
    QEL_GROUP5_PROPERTY_ID_3,       // 24 User Password
    QEL_GROUP5_PROPERTY_ID_4,       // 25 Inactivity Time
    QEL_GROUP5_PROPERTY_ID_5,       // 26 Wireless frequency
    QEL_GROUP6_PROPERTY_ID_1,       // 27 HTTPS
    QEL_GROUP6_PROPERTY_ID_2,       // 28 TELNET
    QEL_GROUP6_PROPERTY_ID_3,       // 29 FTP
    QEL_GROUP6_PROPERTY_ID_4,       // 30 SNMP
    QEL_GROUP7_PROPERTY_ID_1,       // 31 SNMP Community (Read)
    QEL_GROUP7_PROPERTY_ID_2,       // 32 SNMP Community (Write)
    QEL_GROUP7_PROPERTY_ID_3,       // 33 SNMP Trap Community
    QEL_GROUP7_PROPERTY_ID_4,       // 34 SNMP Trap IP Address
    QEL_GROUP8_PROPERTY_ID_1,       // 35 Certificate Type
    QEL_GROUP8_PROPERTY_ID_2,       // 36 Certificate File
};

inline constexpr int kFirstItemId = QEL_GROUP1_PROPERTY_ID_1;
inline constexpr int kLastItemId = QEL_GROUP8_PROPERTY_ID_2;
inline constexpr int kFirstGrid2ItemId = QEL_GROUP6_PROPERTY_ID_1;

} // namespace wlanui
