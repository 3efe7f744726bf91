// "wlan" mode: one printer's WLAN module on a pseudo-terminal.
//
// The module's side of the protocol is written here from scratch, on
// purpose: the simulator shares no encoder or decoder with the tool, so a
// fault in one is not mirrored in the other.
#include "SimRegistry.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Size of the full configuration record in memory. The smaller variants are cut out of it on
// sending and merged back on writing, so the offsets used below always refer to this 620-byte
// layout.
constexpr int kRecordSize = 620;
// Each tag is exactly 18 characters, and the code copies and compares that fixed count without
// looking for a terminator. The seven characters from index 10, such as SYS_REQ, are what the log
// shows.
constexpr char kTagSysReq[] = "__[I_F]__[SYS_REQ]";
constexpr char kTagSysRsp[] = "__[I_F]__[SYS_RSP]";
constexpr char kTagGet[] = "__[I_F]__[IF__GET]";
constexpr char kTagCur[] = "__[I_F]__[IF__CUR]";
constexpr char kTagSet[] = "__[I_F]__[IF__SET]";
constexpr char kTagSuc[] = "__[I_F]__[IF__SUC]";
constexpr char kTagFail[] = "__[I_F]__[___FAIL]";
constexpr char kTagBssReq[] = "__[I_F]__[BSS_REQ]";
constexpr char kTagBssRsp[] = "__[I_F]__[BSS_RSP]";
constexpr char kTagCert[] = "__[I_F]__[FW_CERT]";
constexpr char kTagCertEnd[] = "__[I_F]__[CERTEND]";

// The handler does nothing but set this flag, which is all a signal handler may portably do. The
// loop in run() looks at it at least about every 100 ms while idle.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

enum class Variant { WfdRf, Wfd, Plain };
// Partial and Hangup act in send(), where the byte count is halved. The others are decided before
// that, in sendTagged() or in the branches of process() that answer without a hex frame.
enum class Fault { None, Silent, Short, Partial, UpperHex, FailTag, BadChecksum, Hangup, AckLost };

// One entry of the survey answer. The length of the name travels in a single byte, so a name must
// not exceed 255 bytes.
struct Network
{
    std::string name;
    uint8_t bssid[6];
    uint8_t mode;
    int16_t rssi;
    uint8_t security;
};

// Filled by runWlan() from the command line and then moved into the Module, which does not change
// it afterwards.
struct Options
{
    QString link;
    Variant variant = Variant::WfdRf;
    bool refuseC = false;
    bool refuseAll = false;
    bool mpos = false;
    Fault fault = Fault::None;
    QStringList faultOn;       // request kinds the fault applies to; empty: all
    int startDelayMs = 0;      // a slow module: the start answer comes this late
    int paceBaud = 0;          // answers stream out at this line speed (0: at once)
    int lineBaud = 0;          // requests count only while the tool has set the line to this speed
    int splitMs = 0;           // every answer pauses this long in its middle
    int trickleMs = 0;         // every answer goes out one byte per this many ms
    QString stateDir;
    std::vector<Network> survey;
    QByteArray record;         // the configuration to start with (620 bytes); empty: the built-in one
};

// B0 stands for a speed that is not in the list. runWlan() refuses such a value, so the comparison
// in run() is made against a real line speed.
speed_t lineSpeedOf(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
    }
}

// ---- the module's own arithmetic ------------------------------------------

uint16_t onesComplementCheck(const Bytes &data)
{
    // Sums big-endian 16-bit words and returns the complement. Data followed by its own check
    // therefore yields 0, which is the test handleTagged() makes on incoming messages.
    uint64_t sum = 0;
    for (size_t i = 0; i < data.size(); i += 2) {
        uint32_t word = uint32_t(data[i]) << 8;
        // A last byte without a partner counts as the high half of a word whose low half is zero.
        // framed() depends on this when it appends the check to an odd body.
        if (i + 1 < data.size())
            word |= data[i + 1];
        sum += word;
    }
    // Carries are added back in at the low end until the sum fits 16 bits. For FF FF 00 02 the sum
    // 0x10001 folds to 0x0002, and the result is 0xFFFD.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return uint16_t(~sum);
}

// Works from the top bit down, starts at zero and applies no final inversion, so it does not give
// the values of the common zip-style CRC-32. The single byte 0x01 is shifted up to the top bit and
// yields 0x04C11DB7.
uint32_t crc32Msb(const uint8_t *p, size_t n)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= uint32_t(p[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Accepts lower-case digits only, so an upper-case message counts as undecodable. On failure, out
// keeps the bytes decoded so far and must not be used; an odd last digit is ignored.
bool fromHex(const uint8_t *p, size_t digits, Bytes &out)
{
    out.clear();
    for (size_t i = 0; i + 1 < digits; i += 2) {
        int v[2];
        for (int k = 0; k < 2; ++k) {
            const uint8_t c = p[i + size_t(k)];
            if (c >= '0' && c <= '9')
                v[k] = c - '0';
            else if (c >= 'a' && c <= 'f')
                v[k] = c - 'a' + 10;
            else
                return false;
        }
        out.push_back(uint8_t(v[0] << 4 | v[1]));
    }
    return true;
}

// Certificate replies carry their tag as plain text, not hex.
Bytes plainTagReply(const char *tag)
{
    // Three header bytes, 18 tag characters and the closing 0x03 make 22 bytes.
    Bytes out(21 + 1, 0);
    out[0] = 0x1F;
    out[1] = 0x57;
    out[2] = 0x4D;
    std::memcpy(out.data() + 3, tag, 18);
    out[21] = 0x03;
    return out;
}

// run() reads from the pseudo-terminal and hands the collected bytes to process(), which cuts off
// one request at a time and acts on it. Tagged answers go through sendTagged() and framed(), fixed
// binary ones straight to send(); both end in writeAtLineRate(). All of it runs on one thread, so
// the record and the certificate state need no locking.
class Module
{
public:
    explicit Module(Options o) : m_opt(std::move(o)) { initRecord(); }

    int run();

private:
    void initRecord();
    // Clears the whole field before copying, so nothing of the fill pattern remains behind a short
    // value. A value as long as the field is stored without a terminating zero.
    void text(int offset, int width, const char *value)
    {
        std::memset(m_record + offset, 0, size_t(width));
        std::memcpy(m_record + offset, value, std::min(std::strlen(value), size_t(width)));
    }
    void log(const QString &line);
    // The kind must match a --fault-on word exactly. With an empty list every kind matches,
    // including "any", which handleTagged() uses for messages whose checksum fails.
    bool faultFor(const char *kind) const
    {
        return m_opt.fault != Fault::None && (m_opt.faultOn.isEmpty() || m_opt.faultOn.contains(QLatin1String(kind)));
    }
    // Sends bytes to the tool; a hang-up fault sends half and ends the
    // module, a partial fault sends half and stays silent.
    void send(const Bytes &bytes, const char *kind);
    // Writes bytes as a UART would: with a pace, one byte per byte time,
    // in whatever few bytes are due, never faster and never bunched.
    size_t writeAtLineRate(const uint8_t *p, size_t n);
    // A byte takes ten bit times on the line, so 9600 baud gives 1,041,666 ns. Without a pace the
    // result is zero, so callers must check paceBaud before dividing by it.
    std::chrono::nanoseconds byteTime() const
    {
        return std::chrono::nanoseconds(m_opt.paceBaud > 0 ? 10'000'000'000LL / m_opt.paceBaud : 0);
    }
    void sendTagged(const char *tag, const Bytes &payload, const char *kind);
    Bytes framed(const char *tag, const Bytes &payload, bool upper, bool damage) const;
    size_t process(const uint8_t *p, size_t n);
    void handleTagged(char mode, const Bytes &body);
    void handleCertificateChunk(const Bytes &body, bool last);
    Bytes configPayload() const;
    void saveState();

    Options m_opt;
    // The module's current configuration: reads are answered from it and accepted writes change
    // it.
    uint8_t m_record[kRecordSize];
    // The simulator reads and writes on the master; the slave end is held open as well and used to
    // look up the line speed the tool has set.
    int m_master = -1;
    int m_slave = -1;
    // Set by send() for the hang-up fault. It ends both loops in run(), so requests still waiting
    // in the buffer are not answered.
    bool m_hungUp = false;
    // Bytes that crossed the line each way, for the line-rate benchmark.
    quint64 m_bytesIn = 0;
    quint64 m_bytesOut = 0;
    void saveLineBytes();
    // -1 means no upload is open, and chunks are then refused. A certificate start sets 0, 1 or 2,
    // and the last chunk sets it back.
    int m_certType = -1;
    // The certificate collected so far; its size is also the position the next chunk must carry.
    Bytes m_cert;
};

void Module::initRecord()
{
    // This has to come first, because the fields set below overwrite parts of the pattern. The
    // values run from 0xA0 to 0xBE and repeat every 31 bytes.
    for (int i = 0; i < kRecordSize; ++i)
        m_record[i] = uint8_t(0xA0 + i % 31);      // uninterpreted bytes carry a pattern
    text(0, 64, "CORVANE-SIM");
    m_record[65] = 0;                               // Infrastructure
    m_record[66] = 1;                               // DHCP
    const uint8_t ip[12] = {192, 168, 0, 50, 255, 255, 255, 0, 192, 168, 0, 1};
    std::memcpy(m_record + 67, ip, 12);
    text(79, 32, "shop-floor");
    m_record[111] = 3;                              // WPA2-PSK
    m_record[112] = 4;                              // AES
    text(113, 26, "");
    text(217, 64, "sim-psk-secret-1");
    m_record[281] = 6;
    m_record[282] = 0;
    text(283, 32, "sim-user");
    text(315, 32, "sim-eap-pass");
    text(348, 9, "12345670");
    text(357, 3, "6");
    text(360, 32, "admin");
    text(392, 32, "admin-pass");
    // Two-byte numbers are stored high byte first: 0x238C is 35 * 256 + 140 = 9100.
    m_record[424] = 0x23;                           // port 9100
    m_record[425] = 0x8C;
    m_record[557] = 1;
    m_record[558] = 1;
    m_record[559] = 0;
    m_record[560] = 1;
    text(562, 16, "private");
    text(578, 16, "public");
    text(594, 16, "public");
    const uint8_t trap[4] = {192, 168, 0, 9};
    std::memcpy(m_record + 610, trap, 4);
    m_record[614] = 0x01;                           // 300 s
    m_record[615] = 0x2C;
    m_record[616] = 2;
    // Bytes 347 to 359 are the ones configPayload() leaves out for this variant, so the stored
    // record does not hold values that the tool could never read.
    if (m_opt.variant == Variant::Plain) {
        std::memset(m_record + 347, 0, 13);
        m_record[616] = 0;
    }
    // A loaded record replaces everything set above, including what was cleared for the plain
    // variant. An empty one leaves the built-in configuration in place.
    if (m_opt.record.size() == kRecordSize)
        std::memcpy(m_record, m_opt.record.constData(), kRecordSize);
}

void Module::log(const QString &line)
{
    QTextStream(stderr) << "wlan-sim: " << line << '\n';
    if (m_opt.stateDir.isEmpty())
        return;
    // The file is opened and closed for each line, so another process can follow the requests
    // while the simulator runs.
    QFile f(m_opt.stateDir + QStringLiteral("/requests.log"));
    if (f.open(QIODevice::Append))
        f.write(line.toUtf8() + '\n');
}

// Rewrites the file with the running totals. It is called from send(), so bytes received since the
// last answer show up only with the next one.
void Module::saveLineBytes()
{
    if (m_opt.stateDir.isEmpty())
        return;
    QFile f(m_opt.stateDir + QStringLiteral("/line-bytes"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray::number(m_bytesIn) + ' ' + QByteArray::number(m_bytesOut) + '\n');
}

void Module::saveState()
{
    if (m_opt.stateDir.isEmpty())
        return;
    // Stores all 620 bytes whatever the variant, so the file can be given back through --record.
    QFile f(m_opt.stateDir + QStringLiteral("/config.bin"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(m_record), kRecordSize);
}

size_t Module::writeAtLineRate(const uint8_t *p, size_t n)
{
    using Clock = std::chrono::steady_clock;
    // The schedule starts afresh with every call. A split or trickled answer is therefore paced
    // separately for each piece, with its pauses added in between.
    const auto start = Clock::now();
    size_t done = 0;
    while (done < n) {
        // Without a pace everything is due at once. At 9600 baud, 3 ms after the start, two full
        // byte times have passed, so three bytes are due, the first having left at time zero.
        size_t due = n;
        if (m_opt.paceBaud > 0) {
            // Byte k leaves at start + k byte times.
            due = std::min(n, size_t((Clock::now() - start) / byteTime()) + 1);
            // Nothing new is due yet, so sleep until the moment the next byte may leave. When that
            // time is reached, due is at least done + 1 and the loop moves on.
            if (due <= done) {
                std::this_thread::sleep_until(start + byteTime() * long(done));
                continue;
            }
        }
        const ssize_t written = ::write(m_master, p + done, due - done);
        // The master is non-blocking, so EAGAIN means the terminal's buffer is full because the
        // tool has not read yet. Wait briefly and try the same bytes again.
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            ::usleep(500);
            continue;
        }
        // Any other error ends the transfer; the caller sees it from a count smaller than n.
        if (written <= 0)
            break;
        done += size_t(written);
    }
    return done;
}

void Module::send(const Bytes &bytes, const char *kind)
{
    // count is what is to go out and bytes.size() what a full answer would have. The comparison
    // near the end tells a partial answer from a complete one.
    size_t count = bytes.size();
    // Both faults cut the answer here, whichever handler built it: of a five-byte start answer,
    // two bytes leave. Hangup also marks the module as finished, but the half is still sent before
    // run() stops.
    if (faultFor(kind) && (m_opt.fault == Fault::Hangup || m_opt.fault == Fault::Partial)) {
        count /= 2;
        m_hungUp = m_opt.fault == Fault::Hangup;
    }
    size_t done = 0;
    // Trickling uses the --fault-on list as a filter but does not need a --fault. It takes the
    // place of the split, yet still honours a count halved above.
    if (m_opt.trickleMs > 0 && (m_opt.faultOn.isEmpty() || m_opt.faultOn.contains(QLatin1String(kind)))) {
        // A module that keeps every wait alive: one byte, a pause, the next.
        while (done < count && !g_stop) {
            if (writeAtLineRate(bytes.data() + done, 1) != 1)
                break;
            ++done;
            if (done < count)
                ::usleep(useconds_t(m_opt.trickleMs) * 1000);
        }
        m_bytesOut += done;
        saveLineBytes();
        return;
    }
    // The first half leaves before the pause and the line below sends what remains. An answer of
    // five bytes goes out as two and then three.
    if (m_opt.splitMs > 0 && count > 1) {
        done = writeAtLineRate(bytes.data(), count / 2);
        ::usleep(useconds_t(m_opt.splitMs) * 1000);
    }
    done += writeAtLineRate(bytes.data() + done, count - done);
    m_bytesOut += done;
    saveLineBytes();
    if (m_hungUp)
        log(QStringLiteral("hang-up after %1 bytes").arg(done));
    else if (count < bytes.size())
        log(QStringLiteral("silent after %1 of %2 bytes").arg(done).arg(bytes.size()));
}

// Builds a complete message: header, then tag, payload and check as hex digits, then 0x03. Hex
// digits can never equal 0x03, so the receiver may search for the end byte. With no payload the
// message has 3 + 40 + 1 = 44 bytes.
Bytes Module::framed(const char *tag, const Bytes &payload, bool upper, bool damage) const
{
    Bytes body(tag, tag + 18);
    body.insert(body.end(), payload.begin(), payload.end());
    // No pad byte: an odd body gets its check across the last word boundary,
    // which the host reads back as a final word with a zero low half.
    const uint16_t check = onesComplementCheck(body);
    // In an odd body the last byte X pairs with the first check byte, so the low half goes first:
    // the words become (X, low) and (high, 0), and the sum still comes out right. The plain
    // configuration needs this, with 18 + 603 = 621 bytes.
    if (body.size() % 2) {
        body.push_back(uint8_t(check & 0xFF));
        body.push_back(uint8_t(check >> 8));
    } else {
        body.push_back(uint8_t(check >> 8));
        body.push_back(uint8_t(check & 0xFF));
    }
    // The bit is flipped after the check was computed, so the two no longer agree. With an empty
    // payload the changed byte is number 10 of 20, which lies inside the tag.
    if (damage)
        body[body.size() / 2] ^= 0x10;
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    Bytes out = {0x1F, 0x57, 0x4D};
    for (uint8_t b : body) {
        out.push_back(uint8_t(digits[b >> 4]));
        out.push_back(uint8_t(digits[b & 15]));
    }
    out.push_back(0x03);
    return out;
}

// Applies the faults that alter or suppress a hex-framed answer, then passes the result to send().
// A caller that must change state on success has to do so itself, because nothing here reports
// which answer went out.
void Module::sendTagged(const char *tag, const Bytes &payload, const char *kind)
{
    if (faultFor(kind)) {
        switch (m_opt.fault) {
        case Fault::Silent:
            log(QStringLiteral("silent"));
            return;
        case Fault::Short:
            send({0x1F, 0x57}, kind);
            return;
        case Fault::UpperHex:
            send(framed(tag, payload, true, false), kind);
            return;
        case Fault::FailTag:
            send(framed(kTagFail, {}, false, false), kind);
            return;
        case Fault::BadChecksum:
            send(framed(tag, payload, false, true), kind);
            return;
        // Nothing is sent, but for a write the record was already changed and saved by
        // handleTagged().
        case Fault::AckLost:
            log(QStringLiteral("acknowledgement lost"));
            return;
        // These two are carried out by send(), so the regular answer is built and cut there.
        case Fault::Partial:
        case Fault::Hangup:
        case Fault::None:
            break;
        }
    }
    send(framed(tag, payload, false, false), kind);
}

// The variants differ in what they leave out: Wfd drops the last four bytes, and Plain also drops
// bytes 347 to 359, giving 347 + 256 = 603 bytes. handleTagged() must put a plain write back
// around the same gap.
Bytes Module::configPayload() const
{
    switch (m_opt.variant) {
    case Variant::WfdRf: return Bytes(m_record, m_record + 620);
    case Variant::Wfd: return Bytes(m_record, m_record + 616);
    case Variant::Plain: {
        Bytes p(m_record, m_record + 347);
        p.insert(p.end(), m_record + 360, m_record + 616);
        return p;
    }
    }
    return {};
}

void Module::handleTagged(char mode, const Bytes &body)
{
    // process() passes on only bodies of at least 20 bytes, the tag plus a two-byte check. That
    // keeps this range, and the cut of the last two bytes for a write, inside the body.
    const std::string tag(body.begin(), body.begin() + 18);
    const QString who = QStringLiteral("%1 %2").arg(QLatin1Char(mode)).arg(QString::fromStdString(tag.substr(10, 7)));
    // Certificate chunks end in a four-byte CRC instead of the two-byte check, so they must branch
    // off before the checksum test.
    if (tag == kTagCert || tag == kTagCertEnd) {
        handleCertificateChunk(body, tag == kTagCertEnd);
        return;
    }
    if (onesComplementCheck(body) != 0) {
        log(who + QStringLiteral(" bad checksum"));
        send(framed(kTagFail, {}, false, false), "any");
        return;
    }
    if (tag == kTagSysReq) {
        log(who);
        // Fixed 56-byte layout with text at 0 and 16 and the hardware address at 48; the bytes not
        // filled in stay zero.
        Bytes sys(56, 0);
        std::memcpy(sys.data(), "SIM-2.04", 8);
        std::memcpy(sys.data() + 16, "2026/11/30 10:00", 16);
        const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0xAB, 0xCD, 0xEF};
        std::memcpy(sys.data() + 48, mac, 6);
        sendTagged(kTagSysRsp, sys, "sysinfo");
    } else if (tag == kTagGet) {
        log(who);
        sendTagged(kTagCur, configPayload(), "config");
    } else if (tag == kTagSet) {
        // Payload without the check (and the host's pad byte, if any).
        Bytes payload(body.begin() + 18, body.end() - 2);
        // A wfd-rf write is two bytes shorter than the record that is read, so bytes 618 and 619
        // keep their old values. The other two variants write as many bytes as they read.
        const size_t expected = m_opt.variant == Variant::WfdRf ? 618 : m_opt.variant == Variant::Wfd ? 616 : 603;
        // A pad byte is accepted only where tag and payload add up to an odd length. That is the
        // plain variant, with 18 + 603 = 621; for 618 and 616 an extra byte makes the write fail.
        if (payload.size() == expected + 1 && (18 + expected) % 2 == 1)
            payload.pop_back();
        log(who + QStringLiteral(" %1").arg(payload.size()));
        if (payload.size() != expected) {
            send(framed(kTagFail, {}, false, false), "write");
            return;
        }
        // Stored before the answer leaves. Under Hangup, Partial and AckLost the tool gets no
        // complete acknowledgement although the data was kept; under the remaining faults the
        // record stays unchanged.
        if (!faultFor("write") || m_opt.fault == Fault::Hangup || m_opt.fault == Fault::Partial
            || m_opt.fault == Fault::AckLost) {
            // The payload has no bytes for 347 to 359, so its second part starts at 347 but
            // belongs at 360. The skipped bytes keep their values.
            if (m_opt.variant == Variant::Plain) {
                std::memcpy(m_record, payload.data(), 347);
                std::memcpy(m_record + 360, payload.data() + 347, 256);
            } else {
                std::memcpy(m_record, payload.data(), payload.size());
            }
            saveState();
        }
        sendTagged(kTagSuc, {}, "write");
    } else if (tag == kTagBssReq) {
        log(who);
        Bytes list;
        // An entry is 14 bytes plus the name, so "shop-floor" takes 24. The signal strength is
        // sent as a signed 16-bit number, high byte first: -41 becomes FF D7.
        for (const Network &n : m_opt.survey) {
            list.push_back(0x01);
            list.push_back(uint8_t(n.name.size()));
            list.insert(list.end(), n.name.begin(), n.name.end());
            list.push_back(0);
            list.push_back(0);
            list.insert(list.end(), n.bssid, n.bssid + 6);
            list.push_back(n.mode);
            list.push_back(uint8_t(uint16_t(n.rssi) >> 8));
            list.push_back(uint8_t(uint16_t(n.rssi) & 0xFF));
            list.push_back(n.security);
        }
        sendTagged(kTagBssRsp, list, "survey");
    } else {
        // An unknown tag is logged and gets no answer, so the tool runs into its own timeout.
        log(who + QStringLiteral(" unknown"));
    }
}

void Module::handleCertificateChunk(const Bytes &body, bool last)
{
    // A refusal leaves the collected bytes and the certificate type alone, so the same position
    // can be sent again without a new start.
    auto refuse = [this](const QString &why) {
        log(QStringLiteral("cert chunk refused: ") + why);
        send(plainTagReply(kTagFail), "cert");
    };
    // The smallest possible chunk has no data: 18 tag bytes, 4 for the position, 4 for the length
    // and 4 for the CRC.
    if (body.size() < 30)
        return refuse(QStringLiteral("short"));
    // The CRC covers everything before itself, tag included, and is stored high byte first.
    const size_t n = body.size() - 4;
    const uint32_t crc = uint32_t(body[n]) << 24 | uint32_t(body[n + 1]) << 16 | uint32_t(body[n + 2]) << 8 | body[n + 3];
    if (crc32Msb(body.data(), n) != crc)
        return refuse(QStringLiteral("crc"));
    uint32_t position = 0, length = 0;
    // Position and length are stored low byte first, unlike the CRC, so the loop starts at the
    // highest byte. F4 01 00 00 reads as 500, the largest length accepted.
    for (int k = 3; k >= 0; --k) {
        position = position << 8 | body[18 + size_t(k)];
        length = length << 8 | body[22 + size_t(k)];
    }
    // Chunks must arrive without gaps or repeats: after a first one of 500 bytes, the next must
    // say position 500. The stated length must also match the data really present, which keeps the
    // copy below inside the body.
    if (length != n - 26 || position != m_cert.size() || length > 500 || m_certType < 0)
        return refuse(QStringLiteral("position %1 length %2").arg(position).arg(length));
    m_cert.insert(m_cert.end(), body.begin() + 26, body.begin() + 26 + length);
    // The chunk has been stored by now, and only the answer is altered. Returning here also skips
    // the closing step, so a final chunk under such a fault writes no file and leaves the upload
    // open.
    if (faultFor("cert") && m_opt.fault != Fault::Partial && m_opt.fault != Fault::Hangup) {
        sendTagged(kTagSuc, {}, "cert");   // the fault decides what comes back
        return;
    }
    send(plainTagReply(kTagSuc), "cert");
    // The answer has already gone out at this point, so the tool can see success shortly before
    // the file exists.
    if (last) {
        log(QStringLiteral("cert %1 %2 bytes").arg(m_certType).arg(m_cert.size()));
        if (!m_opt.stateDir.isEmpty()) {
            QFile f(m_opt.stateDir + QStringLiteral("/cert-%1.pem").arg(m_certType));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(reinterpret_cast<const char *>(m_cert.data()), qint64(m_cert.size()));
        }
        m_cert.clear();
        m_certType = -1;
    }
}

// Consumes one request from the front of p; returns the bytes used (0: need more).
size_t Module::process(const uint8_t *p, size_t n)
{
    // These commands have no end byte, so their length follows from the command itself: 8 bytes
    // for a read and 582 for a write, which is 8 + 32 + 283 + 256 + 3.
    if (n >= 3 && p[0] == 'Q' && p[1] == 'E' && p[2] == 'L') {
        if (n < 8)
            return 0;
        const bool write = p[4] == 0x02 && p[5] == 0x40 && p[6] == 0x21;
        if (write && n < 582)
            return 0;
        // The command is still consumed whole, so that its payload is not searched for a start
        // byte.
        if (!m_opt.mpos) {
            log(QStringLiteral("mPOS command ignored"));
            return write ? 582 : 8;
        }
        Bytes head = {'Q', 'E', 'L', 0x00, 0x00, 0x02, 0x20, 0x00};
        if (write) {
            log(QStringLiteral("mPOS write"));
            const uint8_t *payload = p + 8;
            // The payload omits bytes 32 to 63, 347 to 359 and 616 of the record, which keep their
            // values. The source offsets are running sums: 32, 32 + 283 = 315, 315 + 256 = 571.
            std::memcpy(m_record, payload, 32);
            std::memcpy(m_record + 64, payload + 32, 283);
            std::memcpy(m_record + 360, payload + 315, 256);
            std::memcpy(m_record + 617, payload + 571, 3);
            saveState();
            Bytes reply = head;
            reply.insert(reply.end(), kTagSuc, kTagSuc + 18);
            reply.push_back(0);
            reply.push_back(0);
            // The record has been saved by now whatever the fault. Silent and AckLost suppress the
            // answer, while the others in this branch turn it into a failure by replacing the tag
            // after the 8-byte head.
            if (faultFor("write") && m_opt.fault != Fault::Hangup && m_opt.fault != Fault::Partial) {
                if (m_opt.fault == Fault::Silent || m_opt.fault == Fault::AckLost)
                    return 582;
                std::memcpy(reply.data() + 8, kTagFail, 18);
            }
            send(reply, "write");
            return 582;
        }
        log(QStringLiteral("mPOS read"));
        if (faultFor("config") && m_opt.fault == Fault::Silent)
            return 8;
        Bytes reply = head;
        reply.insert(reply.end(), kTagCur, kTagCur + 18);
        // The same four pieces as in a write and in the same order, so what is read can be sent
        // back unchanged.
        reply.insert(reply.end(), m_record, m_record + 32);
        reply.insert(reply.end(), m_record + 64, m_record + 347);
        reply.insert(reply.end(), m_record + 360, m_record + 616);
        reply.insert(reply.end(), m_record + 617, m_record + 620);
        reply.push_back('Q');
        reply.push_back('E');
        send(reply, "config");
        return 8;
    }
    if (p[0] != 0x1F)
        return 1;   // resynchronise on the next start byte
    if (n < 4)
        return 0;
    if (p[1] != 0x57)
        return 1;
    const char mode = char(p[2]);
    const uint8_t code = p[3];
    // Start messages are binary and always 7 bytes long, so they are recognised before the search
    // for 0x03. A tagged message has a hex digit in this place, and none of these codes is one.
    if (code == 0x7F || (code >= 0x81 && code <= 0x83) || code == 0x00) {
        if (n < 7)
            return 0;
        if (code == 0x7F) {
            // The refusal affects just this answer. No state is kept, so a tagged request that
            // follows a refused start is still handled.
            const bool refuse = m_opt.refuseAll || (m_opt.refuseC && mode == 'C');
            log(QStringLiteral("%1 start%2").arg(QLatin1Char(mode)).arg(refuse ? QStringLiteral(" refused") : QString()));
            if (faultFor("start") && m_opt.fault != Fault::Hangup && m_opt.fault != Fault::Partial) {
                if (m_opt.fault == Fault::Short)
                    send({0x1F, 0x57}, "start");
                return 7;   // other faults: no answer
            }
            // The wait blocks the whole module; whatever the tool sends meanwhile stays in the
            // terminal's buffer until the loop reads again.
            if (m_opt.startDelayMs > 0)
                usleep(useconds_t(m_opt.startDelayMs) * 1000);
            send({0x1F, 0x57, 0x4D, uint8_t(refuse ? 0x7E : 0x7F), 0x03}, "start");
        } else if (code == 0x00) {
            log(QStringLiteral("%1 cert start without type").arg(QLatin1Char(mode)));
        } else {
            // Codes 0x81 to 0x83 become types 0 to 2, so 0x82 ends up as cert-1.pem. A new start
            // throws away an upload that was not finished.
            m_certType = code - 0x81;
            m_cert.clear();
            log(QStringLiteral("%1 cert start %2").arg(QLatin1Char(mode)).arg(m_certType));
            // This answer has its own kind, so --fault-on cert leaves it alone and affects the
            // chunks that follow.
            send({0x1F, 0x57, 0x4D, 'S', 'T', 'R', 'T', 0x03}, "certstart");
        }
        return 7;
    }
    const void *end = std::memchr(p, 0x03, n);
    if (!end)
        return n > 16384 ? n : 0;   // a runaway message is dropped
    const size_t length = size_t(static_cast<const uint8_t *>(end) - p) + 1;
    Bytes body;
    if (!fromHex(p + 3, length - 4, body) || body.size() < 20) {
        log(QStringLiteral("undecodable message of %1 bytes").arg(length));
        // The message is used up but not answered, and reading goes on right after its end byte.
        return length;
    }
    handleTagged(mode, body);
    return length;
}

// Returns 1 if the terminal or the link cannot be set up. Otherwise it serves requests until a
// signal, a hang-up fault or a failing poll, then removes the link and returns 0.
int Module::run()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        std::perror("wlan-sim: posix_openpt");
        return 1;
    }
    const char *slaveName = ::ptsname(m_master);
    // Copied at once, because ptsname() returns a pointer to storage that a later call may
    // overwrite.
    const QByteArray slavePath = slaveName ? QByteArray(slaveName) : QByteArray();
    // Keeping the slave open here means the tool's open and close never
    // hang the line up under us.
    m_slave = ::open(slavePath.constData(), O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        std::perror("wlan-sim: open slave");
        return 1;
    }
    // Raw mode is essential: by default the terminal would echo, translate line ends and treat
    // 0x03, which ends every message here, as the interrupt character. The master is made
    // non-blocking, which writeAtLineRate() relies on.
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    // A link left by an earlier run has to go first, since symlink() fails if the path exists.
    const QByteArray link = QFile::encodeName(m_opt.link);
    ::unlink(link.constData());
    if (::symlink(slavePath.constData(), link.constData()) != 0) {
        std::perror("wlan-sim: symlink");
        return 1;
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    // Printed once the link exists and flushed at once, so a script that starts the simulator can
    // wait for this line before it opens the device.
    std::printf("ready %s -> %s\n", link.constData(), slavePath.constData());
    std::fflush(stdout);

    // Holds bytes of a request that is not complete yet; one message may arrive spread over
    // several reads.
    Bytes pending;
    while (!g_stop && !m_hungUp) {
        pollfd pfd{m_master, POLLIN, 0};
        // The timeout makes the loop check g_stop regularly, even if the signal came just before
        // poll() was entered.
        const int r = ::poll(&pfd, 1, 100);
        if (r < 0 && errno != EINTR)
            break;
        if (r <= 0)
            continue;
        uint8_t buffer[4096];
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        if (got <= 0)
            continue;
        m_bytesIn += quint64(got);
        // The pseudo-terminal carries the settings the tool gave its end:
        // at another speed than the module's, what arrives is noise.
        if (m_opt.lineBaud > 0) {
            termios line {};
            if (::tcgetattr(m_slave, &line) != 0 || cfgetospeed(&line) != lineSpeedOf(m_opt.lineBaud)) {
                std::fprintf(stderr, "wlan-sim: %zd bytes at another line speed than %d baud\n", got, m_opt.lineBaud);
                // A request that was half received at the right speed is dropped as well, so its
                // rest cannot be joined to it later.
                pending.clear();
                continue;
            }
        }
        pending.insert(pending.end(), buffer, buffer + got);
        // One read can bring several requests, so go on until process() asks for more bytes by
        // returning 0.
        while (!pending.empty() && !m_hungUp) {
            const size_t used = process(pending.data(), pending.size());
            if (used == 0)
                break;
            pending.erase(pending.begin(), pending.begin() + long(std::min(used, pending.size())));
        }
    }
    ::unlink(link.constData());
    ::close(m_slave);
    ::close(m_master);
    return 0;
}

std::vector<Network> defaultSurvey()
{
    std::vector<Network> list;
    auto add = [&list](const std::string &name, uint8_t mode, int16_t rssi, uint8_t security) {
        // The last address byte is the index in the list, which keeps the five addresses distinct.
        Network n{name, {0x02, 0x00, 0x5E, 0x10, 0x00, uint8_t(list.size())}, mode, rssi, security};
        list.push_back(n);
    };
    add("shop-floor", 0, -41, 8);
    add("", 0, -70, 0);                                        // hidden network
    add("back-office", 0, -63, 12);
    add(std::string(40, 'x'), 1, -80, 1);                      // longer than the field
    add("caf\xc3\xa9-guest", 0, -77, 0);                        // UTF-8 name
    return list;
}

bool loadSurvey(const QString &path, std::vector<Network> &list, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    // Cleared only after the file was opened, so a failed open leaves the previous networks in
    // place.
    list.clear();
    // One network a line: name|mode|rssi|security (name may be empty).
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith('#') || line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split('|');
        // Missing fields get defaults: a line with just "lab" becomes mode 0, -50 and security 0.
        // The name is cut to 255 bytes because its length is sent in one byte, and the last two
        // address bytes count the entries.
        Network n{parts.value(0).toStdString().substr(0, 255),
                  {0x02, 0x00, 0x5E, 0x20, uint8_t(list.size() >> 8), uint8_t(list.size())},
                  uint8_t(parts.value(1).toInt()), int16_t(parts.value(2, "-50").toInt()),
                  uint8_t(parts.value(3).toInt())};
        list.push_back(n);
    }
    return true;
}

void usage(QTextStream &out)
{
    out << "Usage: corvane-printer-sim wlan --link PATH [options]\n"
           "  --link PATH             symlink to the pseudo-terminal (the tool's serial device)\n"
           "  --variant wfd-rf|wfd|plain   configuration size the module sends (default wfd-rf)\n"
           "  --mpos                  answer mPOS commands (use with the tool's USB path)\n"
           "  --refuse-c              refuse the \"C\" start, accept \"N\"\n"
           "  --refuse-all            refuse every start\n"
           "  --fault silent|short|partial|upper-hex|fail-tag|bad-checksum|hangup|ack-lost\n"
           "                          short: two bytes; partial: the first half, then silence;\n"
           "                          ack-lost: a write is stored, its answer never sent\n"
           "                          hangup: the first half, then the line goes away\n"
           "  --fault-on KIND[,KIND]  start, sysinfo, config, write, survey, cert (default: all)\n"
           "  --start-delay MS        answer the start message MS ms late (a slow module)\n"
           "  --pace BAUD             answer as a serial line of BAUD delivers: a steady stream,\n"
           "                          one byte per byte time (10 bits), never bunched\n"
           "  --line-baud BAUD        hear only what the tool sends while it has set the line to\n"
           "                          BAUD; bytes sent at another speed are garbage to the module\n"
           "  --split MS              pause MS ms in the middle of every answer\n"
           "  --trickle MS            send every answer (of the --fault-on kinds) one byte per MS ms\n"
           "  --survey-file FILE      networks, one a line: name|mode|rssi|security\n"
           "  --survey-count N        N generated networks \"net-000\"...\n"
           "  --state-dir DIR         requests.log, config.bin after writes, cert-N.pem,\n"
           "                          line-bytes (bytes received and sent so far)\n"
           "  --record FILE           start with the configuration in FILE (620 bytes, as\n"
           "                          config.bin holds it)\n";
}

// Options are taken from left to right, so a later one overrides an earlier one; --survey-file and
// --survey-count both replace the whole list. Usage errors give 2, and otherwise the result is
// that of Module::run().
int runWlan(const QStringList &args)
{
    Options o;
    o.survey = defaultSurvey();
    QTextStream err(stderr);
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // Takes the next argument and moves i past it, so the loop does not see it as an option.
        // It must be called exactly once per option that has a value.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size()) {
                err << "wlan-sim: " << a << " needs a value\n";
                std::exit(2);
            }
            return args[++i];
        };
        if (a == "--link") {
            o.link = value();
        } else if (a == "--variant") {
            const QString v = value();
            if (v == "wfd-rf") o.variant = Variant::WfdRf;
            else if (v == "wfd") o.variant = Variant::Wfd;
            else if (v == "plain") o.variant = Variant::Plain;
            else { err << "wlan-sim: unknown variant " << v << '\n'; return 2; }
        } else if (a == "--mpos") {
            o.mpos = true;
        } else if (a == "--refuse-c") {
            o.refuseC = true;
        } else if (a == "--refuse-all") {
            o.refuseAll = true;
        } else if (a == "--fault") {
            const QString v = value();
            if (v == "silent") o.fault = Fault::Silent;
            else if (v == "short") o.fault = Fault::Short;
            else if (v == "partial") o.fault = Fault::Partial;
            else if (v == "upper-hex") o.fault = Fault::UpperHex;
            else if (v == "fail-tag") o.fault = Fault::FailTag;
            else if (v == "bad-checksum") o.fault = Fault::BadChecksum;
            else if (v == "hangup") o.fault = Fault::Hangup;
            else if (v == "ack-lost") o.fault = Fault::AckLost;
            else { err << "wlan-sim: unknown fault " << v << '\n'; return 2; }
        } else if (a == "--fault-on") {
            // The words are not checked against the known kinds; one that is not used anywhere
            // simply never matches.
            o.faultOn = value().split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (a == "--start-delay") {
            o.startDelayMs = value().toInt();
        } else if (a == "--pace") {
            o.paceBaud = value().toInt();
            // The upper limit also keeps byteTime() well above zero: 4,000,000 baud still gives
            // 2500 ns per byte.
            if (o.paceBaud < 0 || o.paceBaud > 4000000) {
                err << "wlan-sim: --pace takes a baud rate\n";
                return 2;
            }
        } else if (a == "--line-baud") {
            o.lineBaud = value().toInt();
            if (lineSpeedOf(o.lineBaud) == B0) {
                err << "wlan-sim: --line-baud takes a baud rate of a serial line\n";
                return 2;
            }
        } else if (a == "--trickle") {
            o.trickleMs = value().toInt();
        } else if (a == "--split") {
            o.splitMs = value().toInt();
        } else if (a == "--survey-file") {
            QString error;
            if (!loadSurvey(value(), o.survey, &error)) {
                err << "wlan-sim: survey file: " << error << '\n';
                return 2;
            }
        } else if (a == "--survey-count") {
            const int n = value().toInt();
            o.survey.clear();
            for (int k = 0; k < n; ++k) {
                char name[16];
                // Padded to three digits, so k = 7 gives "net-007". The strengths run from -30
                // down to -89 and then repeat.
                std::snprintf(name, sizeof name, "net-%03d", k);
                o.survey.push_back(Network{name, {0x02, 0, 0x5E, 0x30, uint8_t(k >> 8), uint8_t(k)}, 0,
                                           int16_t(-30 - k % 60), 8});
            }
        } else if (a == "--state-dir") {
            o.stateDir = value();
            QDir().mkpath(o.stateDir);
        } else if (a == "--record") {
            const QString path = value();
            QFile f(path);
            // Asks for one byte more than a record has, so that a longer file is noticed too
            // instead of being silently cut to 620 bytes.
            if (!f.open(QIODevice::ReadOnly) || (o.record = f.read(kRecordSize + 1)).size() != kRecordSize) {
                err << "wlan-sim: --record needs a file of " << kRecordSize << " bytes: " << path << '\n';
                return 2;
            }
        } else if (a == "--help" || a == "-h") {
            QTextStream out(stdout);
            usage(out);
            return 0;
        } else {
            err << "wlan-sim: unknown option " << a << '\n';
            usage(err);
            return 2;
        }
    }
    if (o.link.isEmpty()) {
        usage(err);
        return 2;
    }
    // o is moved from here, so it must not be read after this line.
    Module module(std::move(o));
    return module.run();
}

// The constructor runs during static initialisation and enters runWlan() in the mode table, so the
// mode is available without a direct call to it. The object file must be linked in for that to
// happen.
sim::ModeRegistrar reg("wlan", "one printer's WLAN module on a pseudo-terminal (--link PATH)", runWlan);

} // namespace
