#include "SecurityRules.h"

#include <climits>

namespace wlanui {

namespace {

constexpr int kHighestKnownAuthentication = 5;

struct AuthenticationRule
{
    int authentication;
    std::vector<int> encryptions; // the encryption list, in order
    int starting;                 // the encryption a pick starts with
    int storedLowest;             // a stored encryption outside this range
    int storedHighest;            //   becomes the starting one
};

struct ModeRules
{
    std::vector<AuthenticationRule> rules; // in list order
    int replacement;                       // for an authentication not offered
    bool keepsUnknownCodes;                // codes above the known ones stay
};

// Shared Key allows only its starting WEP-64 as a stored value: the stored
// choice between WEP-64 and WEP-128 is the key's length, decided by the
// builder. WPA-EAP and WPA2-EAP keep any stored code from TKIP upwards.
const ModeRules &rulesFor(int mode)
{
    static const ModeRules infrastructure{{
                                              {0, {0, 1, 2}, 1, 0, 2},
                                              {1, {1, 2}, 1, 1, 1},
                                              {2, {3, 4, 5}, 3, 3, 5},
                                              {3, {3, 4, 5}, 4, 3, 5},
                                              {4, {3, 4, 5}, 3, 3, INT_MAX},
                                              {5, {3, 4, 5}, 3, 3, INT_MAX},
                                          },
                                          0, true};
    static const ModeRules softAp{{
                                      {0, {0}, 0, 0, 0},
                                      {2, {3, 4, 5}, 3, 3, 5},
                                      {3, {3, 4, 5}, 4, 3, 5},
                                  },
                                  0, true};
    static const ModeRules peerToPeer{{
                                          {0, {0, 1, 2}, 1, 0, 2},
                                          {1, {1, 2}, 1, 1, 1},
                                      },
                                      1, false};
    if (mode == 0)
        return infrastructure;
    if (mode == 3)
        return softAp;
    return peerToPeer;
}

const AuthenticationRule *ruleFor(const ModeRules &rules, int authentication)
{
    for (const AuthenticationRule &r : rules.rules)
        if (r.authentication == authentication)
            return &r;
    return nullptr;
}

} // namespace

std::vector<int> OfferedAuthentications(int mode)
{
    std::vector<int> codes;
    for (const AuthenticationRule &r : rulesFor(mode).rules)
        codes.push_back(r.authentication);
    return codes;
}

std::vector<int> AllowedEncryptions(int mode, int authentication)
{
    const AuthenticationRule *r = ruleFor(rulesFor(mode), authentication);
    return r ? r->encryptions : std::vector<int>();
}

int StartingEncryption(int mode, int authentication)
{
    const AuthenticationRule *r = ruleFor(rulesFor(mode), authentication);
    return r ? r->starting : -1;
}

SecurityChoice NormaliseStoredSecurity(int mode, int authentication, int encryption)
{
    const ModeRules &rules = rulesFor(mode);
    if (authentication > kHighestKnownAuthentication && rules.keepsUnknownCodes)
        return {authentication, encryption};
    const AuthenticationRule *r = ruleFor(rules, authentication);
    if (!r) {
        r = ruleFor(rules, rules.replacement);
        return {r->authentication, r->starting};
    }
    if (encryption < r->storedLowest || encryption > r->storedHighest)
        encryption = r->starting;
    return {authentication, encryption};
}

unsigned SecretItemsFor(int authentication, int encryption)
{
    unsigned items = 0;
    if (authentication >= 0 && authentication <= 1)
        items = SECRET_WEP64 | SECRET_WEP128;
    else if (authentication >= 2 && authentication <= 3)
        items = SECRET_PSK;
    else if (authentication >= 4 && authentication <= kHighestKnownAuthentication)
        items = SECRET_EAP;
    // The encryption narrows the WEP keys to the one of its length.
    if (encryption == 0)
        items = 0;
    else if (encryption == 1)
        items = (items & ~unsigned(SECRET_WEP128)) | SECRET_WEP64;
    else if (encryption == 2)
        items = (items & ~unsigned(SECRET_WEP64)) | SECRET_WEP128;
    return items;
}

} // namespace wlanui
