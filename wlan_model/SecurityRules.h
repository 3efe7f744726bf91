#pragma once

#include <vector>

namespace wlanui {

// The WLAN security choices in one table: which authentications a network
// mode offers, which encryptions each allows and starts with, how a stored
// pair is brought within them, and which secret items go with a pair. The
// group builder and the change handlers read only this.
//
// Network modes: 0 Infrastructure, 3 Soft AP; every other code (Adhoc,
// Wi-Fi Direct, unknown) follows the peer-to-peer rules.

// The secret items a security choice shows.
enum SecretItem : unsigned {
    SECRET_PSK = 1u << 0,
    SECRET_WEP64 = 1u << 1,
    SECRET_WEP128 = 1u << 2,
    SECRET_EAP = 1u << 3, // EAP mode, EAP ID and EAP password
};

struct SecurityChoice
{
    int authentication;
    int encryption;
};

// Authentication codes the mode offers, in list order.
std::vector<int> OfferedAuthentications(int mode);

// Encryption codes the authentication allows in the mode, in list order;
// empty when the mode does not offer it.
std::vector<int> AllowedEncryptions(int mode, int authentication);

// The encryption a pick of the authentication starts with; -1 when the mode
// does not offer it.
int StartingEncryption(int mode, int authentication);

// A stored pair (from a module or a file) within what the mode offers: an
// authentication the mode does not offer is replaced, an encryption outside
// the stored range of its authentication starts over. Infrastructure and
// Soft AP leave codes above the known ones as they are.
SecurityChoice NormaliseStoredSecurity(int mode, int authentication, int encryption);

// SecretItem bits for a pair.
unsigned SecretItemsFor(int authentication, int encryption);

} // namespace wlanui
