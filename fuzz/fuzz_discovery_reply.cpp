// Any bytes as a UDP datagram arriving at the discovery client.
#include "NetworkRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> exact(data, data + size);
    ParseDiscoveryReply(exact.data(), qsizetype(exact.size()), 0);
    IsSettingConfirmation(exact.data(), qsizetype(exact.size()));
    return 0;
}
