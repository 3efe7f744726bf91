// Any bytes as a printer's tagged reply: decoding, checksum and tag checks,
// and the control-reply recognisers.
#include "WlanFraming.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    // The closing nullptr is not an end mark: the loop passes it as a tag too, so the same bytes
    // are decoded five times.
    static const char *const tags[] = {wlan::TAG_SYS_RSP, wlan::TAG_IF_CUR, wlan::TAG_BSS_RSP, wlan::TAG_IF_SUC,
                                       nullptr};
    for (const char *tag : tags) {
        const wlan::DecodedReply reply = wlan::DecodeTaggedReply(raw, tag);
        if (reply.status == wlan::ReplyStatus::Ok && reply.payload.size() > reply.body.size())
            __builtin_trap();
    }
    // The answers are dropped; these calls only have to get through arbitrary bytes, empty input
    // included, without a crash or a bad read.
    wlan::IsStartAccepted(raw);
    wlan::IsStartRefused(raw);
    wlan::IsCertificateStartAccepted(raw);
    wlan::IsCertificateChunkAccepted(raw);
    wlan::IsMposReadReplyValid(raw);
    wlan::IsMposWriteReplyValid(raw);
    wlan::InternetChecksum(data, size);
    return 0;
}
