#pragma once

#include "WlanRecords.h"

#include <QString>
#include <cstdint>

// The texts of the protocol's codes: option fields, the HTTPS/TELNET/FTP/
// SNMP switches and the site survey's network modes and security. Each is a
// string-table entry: the *Id functions give its number (LoadResString
// translates it for the page), the others its English text for corvanectl
// and the log.
namespace wlan {

// The entry of option 'code' of an Option field; 0 for a code outside its
// options or a field of another kind.
int OptionTextId(const ConfigField &field, int code);

int SwitchTextId(uint8_t code);
const char *SwitchText(uint8_t code);
int BssSecurityTextId(uint8_t code);
const char *BssSecurityText(uint8_t code);
int BssNetworkModeTextId(uint8_t code);
const char *BssNetworkModeText(uint8_t code);

// The value as the page shows it, in English: option text, dotted address,
// decimal, text. Fits CWlanConfigSession::SetFieldText.
QString FieldDisplayText(const ConfigField &field, const WLAN_ADVANCED_CONFIG_INFO &record);

} // namespace wlan
