// Any bytes as a configuration message (a live reply or a .cvn file):
// length classes, decoding, storing by variant, and building it back.
#include "WlanConfigFile.h"
#include "WlanFraming.h"
#include "WlanOptionTexts.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    const wlan::DecodedConfiguration d = wlan::DecodeConfigurationMessage(raw);
    if (d.status == wlan::ConfigDecodeStatus::Ok) {
        const wlan::ConfigVariant sent = wlan::SendVariantFor(d.flags, false);
        const QByteArray payload = wlan::BuildConfigPayload(sent, d.record);
        if (payload.size() != wlan::SentPayloadSize(sent))
            __builtin_trap();
        for (const wlan::ConfigField &f : wlan::ConfigFields())
            wlan::FieldDisplayText(f, d.record);
    }
    // The same bytes as an mPOS payload.
    WLAN_ADVANCED_CONFIG_INFO record;
    if (wlan::StoreMposPayload(raw, record) && wlan::MposPayloadFromRecord(record).size() != 574)
        __builtin_trap();
    return 0;
}
