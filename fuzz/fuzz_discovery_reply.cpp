// Any bytes as a UDP datagram arriving at the discovery client.
#include "NetworkRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> exact(data, data + size);
    ParseDiscoveryReply(exact.data(), qsizetype(exact.size()), 0);
    quint8 mac[6];
    ParseSettingConfirmation(exact.data(), qsizetype(exact.size()), mac);
    SettingCommandMac(exact.data(), qsizetype(exact.size()), mac);
    return 0;
}
