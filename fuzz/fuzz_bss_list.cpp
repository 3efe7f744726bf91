// Any bytes as the entries of a site survey reply, and as a whole reply.
#include "WlanFraming.h"
#include "WlanRecords.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy so that any read past the end is caught.
    std::vector<uint8_t> exact(data, data + size);
    bool overrun = false;
    const auto entries = wlan::ParseBssEntries(exact.data(), int(exact.size()), &overrun);
    if (entries.size() > size_t(wlan::BSS_MAX_ENTRIES))
        __builtin_trap();
    for (const BSS_INFO &e : entries) {
        wlan::TextField(e.bySSID, 32);
        wlan::MacText(e.byBSSID);
        wlan::BssRssi(e);
    }
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    const wlan::DecodedReply reply = wlan::DecodeTaggedReply(raw, wlan::TAG_BSS_RSP);
    if (reply.status == wlan::ReplyStatus::Ok)
        wlan::ParseBssEntries(reinterpret_cast<const uint8_t *>(reply.payload.constData()), int(reply.payload.size()));
    return 0;
}
