// The operations over a port whose every read returns fuzzer bytes: reply
// collection, buffer limits, the start and refusal exchange, system
// information, configuration (standard and mPOS), survey, write and
// certificate answers.
#include "CWlanConfigSession.h"

#include "CPortMng.h"

#include <algorithm>
#include <cstring>

namespace {

// Plays the fuzzer input as one stream behind the port interface. Closing and reopening leave pos
// alone, so a later operation reads on where the previous one stopped.
class FuzzPort : public CPortMng
{
public:
    const uint8_t *data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    bool open = false;

    void ClosePort() override { open = false; }
    bool OpenPort() override
    {
        open = true;
        return true;
    }
    bool SetDeviceOption(const DEVICE_OPTION &) override { return true; }
    uint32_t GetInterfaceType() const override { return 1; }
    uint32_t Read(uint8_t *buffer, uint32_t length) override
    {
        if (!open || !buffer || pos >= size)
            return 0;
        // The first byte of each read says how much arrives (0..255).
        const size_t want = data[pos++];
        // With a count byte of 200, 50 bytes left and a 64-byte buffer, 50 are copied. If length
        // is what limits the copy, the unread bytes stay in the stream and the next one becomes a
        // count. A count of 0 gives an empty read with input still left.
        const size_t n = std::min<size_t>({want, size - pos, length});
        std::memcpy(buffer, data + pos, n);
        pos += n;
        return uint32_t(n);
    }
    uint32_t Write(const uint8_t *buffer, uint32_t length) override
    {
        // An open port reports the full length as written and drops the bytes, so replies do not
        // depend on what was sent.
        return (!open || !buffer) ? 0 : length;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Declared before the session, so it outlives it and the ports that refer to it.
    FuzzPort port;
    port.data = data + 1;
    port.size = size - 1;
    CWlanConfigSession session;
    session.SetSleeper([](int) {});
    // Each operation's own port object, all reading the one input.
    struct Borrowed : CPortMng
    {
        // A reference, so destroying one of these port objects leaves the shared read position
        // intact.
        FuzzPort &p;
        explicit Borrowed(FuzzPort &fuzz) : p(fuzz) {}
        void ClosePort() override { p.ClosePort(); }
        bool OpenPort() override { return p.OpenPort(); }
        bool SetDeviceOption(const DEVICE_OPTION &o) override { return p.SetDeviceOption(o); }
        uint32_t GetInterfaceType() const override { return p.GetInterfaceType(); }
        uint32_t Read(uint8_t *buffer, uint32_t length) override { return p.Read(buffer, length); }
        uint32_t Write(const uint8_t *buffer, uint32_t length) override { return p.Write(buffer, length); }
    };
    session.SetPortFactory([&port](const DEVICE_OPTION &) -> std::unique_ptr<CPortMng> {
        return std::make_unique<Borrowed>(port);
    });
    session.SetMposIdentifiers({QStringLiteral("vid_fff0&pid_0f01")});
    // The first byte is kept out of the stream and used twice: 6 gives the standard connection and
    // certificate type 2, 7 gives mPOS and type 3.
    const bool mpos = data[0] & 1;
    DEVICE_OPTION connection;
    connection.dwInterfaceType = mpos ? 0 : 1;
    connection.strPort = mpos ? QStringLiteral("/dev/usb/lp0#vid_fff0&pid_0f01") : QStringLiteral("tty");
    session.SetConnection(connection);
    session.GetCurrentConfiguration(nullptr);
    session.GetBSSInfoList();
    BSS_INFO entries[wlan::BSS_MAX_ENTRIES];
    int count = 0;
    session.GetBSSInfoData(entries, &count);
    if (count < 0 || count > wlan::BSS_MAX_ENTRIES)
        __builtin_trap();
    session.SaveNewConfigurationToPrinter();
    std::memset(session.m_certificateBuffer, 'c', sizeof session.m_certificateBuffer);
    session.m_dwCertificateSize = 1200;
    session.m_nCertificateType = data[0] % 4;
    session.UploadCertificateDocument();
    return 0;
}
