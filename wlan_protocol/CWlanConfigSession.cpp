/*
 * Carries out the exchanges with a printer's WLAN module: reading the configuration, surveying
 * networks, writing a new configuration and settling a write that got no clear answer. An
 * operation sets its time limit and progress, creates and opens a port of its own, sends a start
 * message unless the model is mPOS, then sends a request and collects the answer until it is
 * complete or time runs out. The answer is decoded, and a record or list is stored when that
 * succeeds. The steps report through a shared last error, and the mode letter and capability flags
 * learned while reading shape the later messages.
 */
#include "CWlanConfigSession.h"

#include "CPortMng.h"
#include "WlanConfigFile.h"
#include "LogScope.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstring>

using namespace wlan;

namespace {

// Reply buffers and read counts of each exchange.
constexpr int START_REPLY_BUFFER = 32;
// A retry limit counts further reads after the first, so callers pass limit + 1 to collectReply:
// 15 allows 16 empty reads in a row.
constexpr int START_RETRY_LIMIT = 15;
constexpr int SYS_INFO_BUFFER = 256;
constexpr int SYS_INFO_READS = 11;
// The tag's 18 bytes and the 56 information bytes make 74; the wire carries two bytes for each,
// 148, and 4 more are added, giving 152.
constexpr int SYS_INFO_REPLY_MIN = 2 * (TAG_SIZE + SYS_INFO_SIZE) + 4;   // 152
constexpr int CONFIG_READ_BUFFER = CONFIG_WORK_BUFFER;
constexpr int CONFIG_READ_READS = 11;
constexpr int BSS_BUFFER = 5624;
constexpr int BSS_RETRY_LIMIT = 200;
// Compared with <=, so 41 bytes is the shortest survey answer let through, whereas the system
// information minimum of 152 is itself accepted.
constexpr int BSS_REPLY_MIN = 2 * TAG_SIZE + 4;                          // more than 40
constexpr int WRITE_REPLY_BUFFER = 2048;
constexpr int WRITE_REPLY_READS = 11;
constexpr int MPOS_READ_BUFFER = 1024;
constexpr int MPOS_READ_READS = 31;
constexpr int MPOS_WRITE_READS = 26;
// Slept before every read, the first included, and also used to turn a read count into a time: 11
// reads stand for 550 ms.
constexpr int READ_WAIT_MS = 50;
constexpr int SETTLE_WAIT_MS = 100;
// What a read expects to receive: the start answer twice, the system
// information and the configuration (its largest form until one was seen).
constexpr int SYS_INFO_REPLY_SIZE = 2 * (TAG_SIZE + SYS_INFO_SIZE + 2) + 4;   // 156
// Feeds the progress estimate alone; the room for the answer comes from CONFIG_READ_BUFFER.
constexpr int CONFIG_REPLY_LARGEST = 1284;
constexpr int MPOS_READ_REPLY_SIZE = 600;

// The completion test for framed answers. It looks at the last byte collected so far and nothing
// else, so length, tag and checksum are left to the callers and the decoder.
bool endsWithEndByte(const QByteArray &collected)
{
    return !collected.isEmpty() && uint8_t(collected.back()) == MSG_END;
}

// The record's values for the log; secrets only by their length.
void logConfiguration(const char *operation, const WLAN_ADVANCED_CONFIG_INFO &record,
                      CWlanConfigSession::FieldText fieldText)
{
    // Leaves before any field is formatted, since fieldText and the text conversion would
    // otherwise run for nothing.
    if (!IsLogEnabled())
        return;
    for (const ConfigField &f : ConfigFields()) {
        if (f.secret) {
            // The field is reached by its byte offset in the record, so the field table must match
            // the record's layout. The length logged is that of the text in UTF-8, not the field's
            // width.
            const auto *p = reinterpret_cast<const uint8_t *>(&record) + f.offset;
            WriteLog("%s : %s length = %d", operation, f.name, int(TextField(p, f.width).toUtf8().size()));
        } else {
            WriteLog("%s : %s = %s", operation, f.name, qUtf8Printable(fieldText(f, record)));
        }
    }
}

// Closes an opened port on every way out of an operation.
struct PortCloser
{
    // Borrowed, not owned. The operations declare the closer after the owning pointer and after a
    // successful OpenPort, so on leaving the port is closed first and destroyed second.
    CPortMng *port;
    ~PortCloser()
    {
        if (port)
            port->ClosePort();
    }
};

} // namespace

CWlanConfigSession::CWlanConfigSession()
{
    // The records are cleared as raw bytes, which holds only while they stay plain data without
    // constructors or owning members.
    std::memset(&m_ConfigurationInfo, 0, sizeof m_ConfigurationInfo);
    std::memset(&m_ConfigurationInfoReceived, 0, sizeof m_ConfigurationInfoReceived);
    std::memset(&m_SystemInfo, 0, sizeof m_SystemInfo);
    std::memset(m_BSSInfo, 0, sizeof m_BSSInfo);
    std::memset(m_certificateBuffer, 0, sizeof m_certificateBuffer);
    m_sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    // A steady clock, not the time of day, so a change of the system time cannot stretch or cut a
    // wait. The timer is static: all sessions using this clock, copies too, count from the same
    // start, and m_deadline has to be a reading of it.
    m_clock = [] {
        static QElapsedTimer steady = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return steady.elapsed();
    };
}

void CWlanConfigSession::failOpen(const CPortMng &port)
{
    fail(Error::PortOpen, port.OpenFailureReason());
    // Must follow fail(), which resets m_lastOpenFailure; the other way round the failure would be
    // lost.
    m_lastOpenFailure = port.OpenFailure();
}

const char *CWlanConfigSession::ErrorText(Error error)
{
    // There is no default branch, so a compiler can warn when an added enumerator has no text
    // here. The return below catches values outside the enumeration.
    switch (error) {
    case Error::None: return "no error";
    case Error::NoPort: return "no port for this interface type";
    case Error::PortOpen: return "the port could not be opened";
    case Error::NoAnswer: return "no answer from the printer";
    case Error::Refused: return "the printer refused the configuration start";
    case Error::BadReply: return "the printer's answer is damaged or incomplete";
    case Error::Checksum: return "the printer's answer failed its checksum";
    case Error::Rejected: return "the printer rejected the request";
    case Error::NotConfig: return "the answer is not a configuration";
    case Error::File: return "the file could not be used";
    case Error::TimedOut: return "the printer's answer did not end in time";
    }
    return "?";
}

// Records the outcome of a step and replaces the previous one entirely, the open failure included.
// Error::None clears the state. After the operation's end cut an answer, NoAnswer and BadReply are
// reported as TimedOut, while other errors such as Checksum keep their code.
void CWlanConfigSession::fail(Error error, const QString &detail)
{
    // An answer cut by the operation's own end is a time-out, not a fault
    // of the module's bytes.
    if (m_bTimedOut && (error == Error::NoAnswer || error == Error::BadReply))
        error = Error::TimedOut;
    m_lastError = error;
    m_lastErrorDetail = detail;
    m_lastOpenFailure = DeviceOpenFailure();
}

wlan::CapabilityFlags CWlanConfigSession::Flags() const
{
    // Filled by position, so the order has to follow the members of CapabilityFlags.
    return {m_bWifiDirect, m_bRfModeSelection, m_bSoftAP, m_bSNMPSupport};
}

void CWlanConfigSession::SetFlags(const wlan::CapabilityFlags &flags)
{
    m_bWifiDirect = flags.bWifiDirect;
    m_bRfModeSelection = flags.bRfModeSelection;
    m_bSoftAP = flags.bSoftAP;
    m_bSNMPSupport = flags.bSNMPSupport;
}

bool CWlanConfigSession::IsMposPath(const QString &path) const
{
    const QString lower = path.toLower();
    for (const QString &id : m_mposIdentifiers) {
        // Every string contains the empty string, so an empty identifier would turn each path into
        // an mPOS path; hence the test before the search. The comparison ignores case.
        if (!id.isEmpty() && lower.contains(id.toLower()))
            return true;
    }
    return false;
}

// Has to run before the first exchange of an operation: it clears the time-out mark that fail()
// consults and sets the end that collectReply obeys. That end is the earlier of the operation's
// own limit and m_deadline, where a deadline of 0 means none was given. A total of 0 stands for an
// unknown length.
void CWlanConfigSession::beginOperation(ProgressKind kind, int total)
{
    m_progressKind = kind;
    m_progressDone = 0;
    m_progressTotal = total;
    m_bTimedOut = false;
    m_operationEnd = m_clock() + OPERATION_LIMIT_MS;
    if (m_deadline > 0)
        m_operationEnd = std::min(m_operationEnd, m_deadline);
    if (m_progressHook)
        m_progressHook(kind, 0, total);
}

void CWlanConfigSession::advance(ProgressKind kind, int bytes)
{
    // Bytes of the other direction are ignored, so the answers during a save do not move the
    // sending progress, nor do the requests during a read move the receiving one.
    if (kind != m_progressKind || bytes <= 0)
        return;
    m_progressDone += bytes;
    // Totals are estimates, so the count is held at the total: with 90 of 100 done, 20 more bytes
    // give 100. With an unknown total it grows freely.
    if (m_progressTotal > 0)
        m_progressDone = std::min(m_progressDone, m_progressTotal);
    if (m_progressHook)
        m_progressHook(kind, m_progressDone, m_progressTotal);
}

bool CWlanConfigSession::pastDeadline() const
{
    return m_operationEnd > 0 && m_clock() >= m_operationEnd;
}

// Gives the caller a new port it owns, not yet opened, or null when the interface type is neither
// 0 nor 1 or no factory is set. Callers report the null as NoPort.
std::unique_ptr<CPortMng> CWlanConfigSession::createPort() const
{
    if (m_connection.dwInterfaceType > 1 || !m_portFactory)
        return nullptr;
    return m_portFactory(m_connection);
}

// Collects one answer into a buffer of fixed capacity. It ends when 'complete' accepts the bytes
// so far, the buffer is full, too many reads in a row were empty, the line was silent too long, or
// the time limit is reached. It returns whatever arrived, possibly nothing, and sets no error
// itself: the caller judges the bytes, and fail() then takes m_bTimedOut into account.
QByteArray CWlanConfigSession::collectReply(CPortMng *port, const ReplyWait &wait, const Completion &complete)
{
    QByteArray buffer(wait.capacity, '\0');
    int collected = 0;
    int emptyReads = 0;
    // Tells whether the port's Read waits by itself, which decides how long a silence is allowed
    // below.
    const bool waitingPort = port->ReadWaitMs() > 0;
    const qint64 begin = m_clock();
    // The upper limit grows with the buffer, so a large answer on a slow line has time to arrive.
    // The cast makes the product 64 bits wide.
    qint64 latest = begin + wait.firstByteMs + qint64(ANSWER_MS_PER_BYTE) * wait.capacity;
    // Remembers which limit is in force, because reaching the operation's end counts as a
    // time-out, while reaching the answer's own limit leaves an ordinary missing or incomplete
    // answer.
    const bool operationEnds = m_operationEnd > 0 && m_operationEnd <= latest;
    if (operationEnds)
        latest = m_operationEnd;
    qint64 lastData = begin;
    for (;;) {
        // An earlier exchange may have used up the operation's time. In that case this one ends
        // without a single sleep or read.
        if (operationEnds && begin >= latest) {
            m_bTimedOut = true;
            break;
        }
        m_sleep(READ_WAIT_MS);
        const int space = wait.capacity - collected;
        if (space <= 0)
            break;   // a reply that would overflow the buffer is not read further
        // In pieces a slow line delivers quickly, so the progress moves and
        // a cancelled exchange is not held by one long read.
        const uint32_t piece = port->ReadPieceBytes();
        // Never asks for more than the room left. With 256 bytes of capacity, 200 collected and
        // pieces of 64, the request is for 56. A piece size of 0 means the port has no preference.
        const uint32_t ask = piece > 0 ? std::min(uint32_t(space), piece) : uint32_t(space);
        const uint32_t got = port->Read(reinterpret_cast<uint8_t *>(buffer.data()) + collected, ask);
        const qint64 now = m_clock();
        if (got > 0) {
            // The port's count is capped at the room left, so 'collected' cannot pass the capacity
            // and later offsets stay inside the buffer.
            collected += int(std::min<uint32_t>(got, uint32_t(space)));
            advance(ProgressKind::Receiving, int(std::min<uint32_t>(got, uint32_t(space))));
            // Empty reads are counted in a row, not in total: an answer with many short gaps goes
            // on as long as bytes keep coming.
            emptyReads = 0;
            lastData = now;
            // The test gets a view of the collected bytes, without a copy and without the buffer's
            // unused zeros. The view is valid only during the call, so a completion function must
            // not keep it.
            if (complete(QByteArray::fromRawData(buffer.constData(), collected)))
                break;
        } else {
            ++emptyReads;
            if (emptyReads >= wait.maxReads)
                break;
            // The empty reads are also a time, 50 ms each: a busy machine
            // that oversleeps them does not stretch the wait.
            const qint64 silence = now - lastData;
            // A port that waits gets the longer first-byte allowance until something arrives, then
            // ANSWER_WAIT_MS between pieces. For other ports the read count is converted: 11 reads
            // allow 550 ms of silence.
            const qint64 allowed = waitingPort ? (collected == 0 ? wait.firstByteMs : ANSWER_WAIT_MS)
                                               : qint64(wait.maxReads) * READ_WAIT_MS;
            if (silence >= allowed) {
                WriteLog("collectReply : nothing for %lld ms after %d bytes", silence, collected);
                break;
            }
        }
        // Checked after the completion test, so an answer whose last byte arrives right at the
        // limit is still taken as complete.
        if (now >= latest) {
            WriteLog("collectReply : still incomplete after %lld ms (%d bytes)%s", now - begin, collected,
                     operationEnds ? ", the operation's time is up" : "");
            m_bTimedOut = operationEnds;
            break;
        }
    }
    // Drops the zero filling, without which the callers' tests of size and last byte would see the
    // whole capacity.
    buffer.truncate(collected);
    return buffer;
}

// Writes the whole message or fails. The error is set before returning from a short write, so
// callers just pass the false on.
bool CWlanConfigSession::sendAll(CPortMng *port, const QByteArray &message, const char *operation)
{
    if (message.isEmpty())
        return false;
    // A serial line takes its time: piece by piece, so the progress moves
    // and a cancelled exchange stops writing between two pieces. USB takes
    // the message in one go, as it always has.
    const auto *bytes = reinterpret_cast<const uint8_t *>(message.constData());
    const uint32_t size = uint32_t(message.size());
    const uint32_t piece = port->GetInterfaceType() == 1 ? uint32_t(SEND_PIECE_BYTES) : size;
    uint32_t written = 0;
    while (written < size) {
        const uint32_t n = std::min(piece, size - written);
        const uint32_t took = port->Write(bytes + written, n);
        written += std::min(took, n);
        advance(ProgressKind::Sending, int(std::min(took, n)));
        // A piece taken only in part ends the sending; the rest is not tried again. The bytes that
        // were taken still count in the progress and in m_bytesSent.
        if (took != n)
            break;
    }
    // Replaced by each message, so after a save it describes the last message sent, not the sum of
    // start and configuration.
    m_bytesSent = int(written);
    if (written != size) {
        WriteLog("%s : Write failed (%u of %d bytes)", operation, written, int(message.size()));
        fail(Error::NoAnswer, QStringLiteral("write failed"));
        return false;
    }
    return true;
}

// True means that the request went out, not that it was accepted: the reply may be empty or a
// refusal, and both callers examine it.
bool CWlanConfigSession::exchangeStart(CPortMng *port, int *replyBytes, int retryLimit, QByteArray *reply)
{
    if (!sendAll(port, BuildStartRequest(), "SendConfigStartMessage"))
        return false;
    *reply = collectReply(port, {START_REPLY_BUFFER, retryLimit + 1, START_ANSWER_WAIT_MS}, endsWithEndByte);
    if (replyBytes)
        *replyBytes = int(reply->size());
    WriteLog("SendConfigStartMessage : mode = %c, reply bytes = %d", HostModeLetter(), int(reply->size()));
    return true;
}

// Opens the dialogue that the tagged requests depend on. A refusal is answered by a second start
// in mode N on the same open port; silence or an unreadable answer is final. The optional
// replyBytes receives the size of the last start answer, 0 when none came.
bool CWlanConfigSession::SendConfigStartMessage(CPortMng *port, int *replyBytes, int retryLimit)
{
    LogScope scope("SendConfigStartMessage");
    // Once a module has accepted mode N, later starts use it at once and save the refused round.
    if (m_bRefusalMode)
        return HandleRefusalMessage(port, replyBytes, retryLimit);
    if (replyBytes)
        *replyBytes = 0;
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    QByteArray reply;
    if (!exchangeStart(port, replyBytes, retryLimit, &reply))
        return false;
    if (IsStartAccepted(reply))
        return true;
    if (IsStartRefused(reply)) {
        WriteLog("SendConfigStartMessage : refused, trying mode N");
        return HandleRefusalMessage(port, replyBytes, retryLimit);
    }
    WriteLog("SendConfigStartMessage : no valid answer");
    fail(reply.isEmpty() ? Error::NoAnswer : Error::BadReply,
         QStringLiteral("start answer of %1 bytes").arg(reply.size()));
    return false;
}

bool CWlanConfigSession::HandleRefusalMessage(CPortMng *port, int *replyBytes, int retryLimit)
{
    LogScope scope("HandleRefusalMessage");
    if (replyBytes)
        *replyBytes = 0;
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    // Set before the exchange, since the start is to go out in this mode. The letter remains after
    // a failure, while m_bRefusalMode becomes true only on acceptance; GetCurrentConfiguration
    // restores both when it next runs.
    SetHostModeLetter(MODE_REFUSAL);
    QByteArray reply;
    if (!exchangeStart(port, replyBytes, retryLimit, &reply))
        return false;
    if (IsStartAccepted(reply)) {
        m_bRefusalMode = true;
        WriteLog("HandleRefusalMessage : accepted in mode N");
        return true;
    }
    WriteLog("HandleRefusalMessage : not accepted");
    if (reply.isEmpty())
        fail(Error::NoAnswer, QStringLiteral("no answer to the start in mode N"));
    else if (IsStartRefused(reply))
        fail(Error::Refused);
    else
        fail(Error::BadReply, QStringLiteral("start answer of %1 bytes").arg(reply.size()));
    return false;
}

// Asks for the system information and fills m_SystemInfo; a start must have been accepted just
// before. On a failure, and on an answer with another tag, the earlier content stays.
bool CWlanConfigSession::ReceiveSystemInformation(CPortMng *port)
{
    LogScope scope("ReceiveSystemInformation");
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    if (!sendAll(port, BuildTaggedRequest(TAG_SYS_REQ), "ReceiveSystemInformation"))
        return false;
    const QByteArray raw = collectReply(port, {SYS_INFO_BUFFER, SYS_INFO_READS}, endsWithEndByte);
    WriteLog("ReceiveSystemInformation : reply bytes = %d", int(raw.size()));
    if (raw.isEmpty()) {
        fail(Error::NoAnswer, QStringLiteral("no system information"));
        return false;
    }
    // Both tests come before decoding, because the copy below relies on the minimum length for its
    // full 56 bytes.
    if (uint8_t(raw.back()) != MSG_END || raw.size() < SYS_INFO_REPLY_MIN) {
        WriteLog("ReceiveSystemInformation : data validation failed");
        fail(Error::BadReply, QStringLiteral("system information of %1 bytes").arg(raw.size()));
        return false;
    }
    const DecodedReply reply = DecodeTaggedReply(raw, TAG_SYS_RSP);
    switch (reply.status) {
    case ReplyStatus::Ok: {
        // The 56 bytes after the tag. The length check above guarantees them;
        // in a reply of 152 to 155 bytes the last two are its check, which
        // lands in the record's uninterpreted tail.
        const QByteArray info = reply.body.mid(TAG_SIZE, SYS_INFO_SIZE);
        std::memset(&m_SystemInfo, 0, sizeof m_SystemInfo);
        std::memcpy(&m_SystemInfo, info.constData(), size_t(std::min<qsizetype>(info.size(), SYS_INFO_SIZE)));
        WriteLog("ReceiveSystemInformation : byFwVersion = %s",
                 qUtf8Printable(TextField(m_SystemInfo.byFwVersion, 16)));
        return true;
    }
    // Counts as success, so GetCurrentConfiguration goes on to read the configuration although no
    // system information was stored.
    case ReplyStatus::OtherTag:
        WriteLog("ReceiveSystemInformation : other tag, nothing stored");
        return true;
    case ReplyStatus::Checksum:
        WriteLog("ReceiveSystemInformation : checksum failed.");
        fail(Error::Checksum);
        return false;
    case ReplyStatus::Rejected:
        WriteLog("ReceiveSystemInformation : CFG_FW_MESSAGE_FAIL");
        fail(Error::Rejected);
        return false;
    default:
        WriteLog("ReceiveSystemInformation : %s", ReplyStatusText(reply.status));
        fail(Error::BadReply);
        return false;
    }
}

// Fetches the configuration answer undecoded and returns its size, with 0 for any failure. 'raw'
// is written only on success and may be null.
int CWlanConfigSession::ReadWiFiConfigurationData(CPortMng *port, QByteArray *raw)
{
    LogScope scope("ReadWiFiConfigurationData");
    if (!port) {
        fail(Error::NoPort);
        return 0;
    }
    if (!sendAll(port, BuildTaggedRequest(TAG_IF_GET), "ReadWiFiConfigurationData"))
        return 0;
    const QByteArray reply = collectReply(port, {CONFIG_READ_BUFFER, CONFIG_READ_READS}, endsWithEndByte);
    WriteLog("ReadWiFiConfigurationData : reply bytes = %d", int(reply.size()));
    if (reply.isEmpty() || uint8_t(reply.back()) != MSG_END) {
        WriteLog("ReadWiFiConfigurationData : no end byte");
        fail(reply.isEmpty() ? Error::NoAnswer : Error::BadReply,
             QStringLiteral("configuration answer of %1 bytes without end byte").arg(reply.size()));
        return 0;
    }
    if (raw)
        *raw = reply;
    return int(reply.size());
}

bool CWlanConfigSession::storeReceivedConfiguration(const QByteArray &raw, const char *operation)
{
    const DecodedConfiguration decoded = DecodeConfigurationMessage(raw);
    // Flags and variant are taken over before the status is examined, so a failed decode changes
    // them too, while the record is replaced only on Ok. The flags later select the layout of a
    // write, and the variant the size estimate of the next read.
    SetFlags(decoded.flags);
    m_receivedVariant = decoded.variant;
    WriteLog("%s : raw length = %d, variant = %s", operation, int(raw.size()), VariantName(decoded.variant));
    switch (decoded.status) {
    case ConfigDecodeStatus::Ok:
        m_ConfigurationInfo = decoded.record;
        logConfiguration(operation, m_ConfigurationInfo, m_fieldText);
        return true;
    case ConfigDecodeStatus::Checksum:
        WriteLog("%s : checksum failed.", operation);
        fail(Error::Checksum);
        return false;
    case ConfigDecodeStatus::Rejected:
        WriteLog("%s : CFG_FW_MESSAGE_FAIL", operation);
        fail(Error::Rejected);
        return false;
    case ConfigDecodeStatus::NotConfig:
        WriteLog("%s : NOT CFG_MESSAGE_CURINFO", operation);
        fail(Error::NotConfig);
        return false;
    default:
        WriteLog("%s : %s", operation, ConfigDecodeStatusText(decoded.status));
        fail(Error::BadReply, QString::fromUtf8(ConfigDecodeStatusText(decoded.status)));
        return false;
    }
}

// Takes the configuration from the file when a path is set, otherwise from the printer. In the
// file case the port is not touched, and both sources pass through the same decoding.
bool CWlanConfigSession::ReceiveConfigInformation(CPortMng *port)
{
    LogScope scope("ReceiveConfigInformation");
    QByteArray raw;
    if (!m_strConfigFilePath.isEmpty()) {
        QString error;
        if (ReadWiFiConfigurationDataFromFile(m_strConfigFilePath, &raw, &error) == 0) {
            fail(Error::File, error);
            return false;
        }
    } else if (ReadWiFiConfigurationData(port, &raw) == 0) {
        return false;
    }
    if (storeReceivedConfiguration(raw, "ReceiveConfigInformation"))
        return true;
    // A damaged file is the file's fault, not a damaged answer: say so, with
    // the reason the decoder gave.
    if (!m_strConfigFilePath.isEmpty() && m_lastError != Error::File) {
        // Picked up before fail() overwrites the error. A checksum failure, for instance, carries
        // no detail, so its general text is used instead.
        const QString reason = m_lastErrorDetail.isEmpty() ? QString::fromUtf8(ErrorText(m_lastError)) : m_lastErrorDetail;
        fail(Error::File, QStringLiteral("not a usable configuration file: %1").arg(reason));
    }
    return false;
}

bool CWlanConfigSession::ReceiveConfigInformation4mPOS(CPortMng *port)
{
    LogScope scope("ReceiveConfigInformation4mPOS");
    // An mPOS answer reports no capabilities, so flags left from another module are cleared before
    // anything can fail.
    SetFlags({});
    m_receivedVariant = ConfigVariant::Mpos;
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    if (!sendAll(port, BuildMposReadCommand(), "ReceiveConfigInformation4mPOS"))
        return false;
    // Complete at 600 bytes that end in the magic: an answer whose pieces
    // happen to pass 600 bytes before its end is read on to that end.
    const QByteArray reply = collectReply(port, {MPOS_READ_BUFFER, MPOS_READ_READS},
                                          [](const QByteArray &c) { return IsMposReadReplyValid(c); });
    WriteLog("ReceiveConfigInformation4mPOS : reply bytes = %d", int(reply.size()));
    if (!IsMposReadReplyValid(reply)) {
        WriteLog("ReceiveConfigInformation4mPOS : data validation failed");
        fail(reply.isEmpty() ? Error::NoAnswer : Error::BadReply,
             QStringLiteral("mPOS answer of %1 bytes").arg(reply.size()));
        return false;
    }
    // Validity guarantees 600 bytes, so the payload at 26 is complete.
    if (!StoreMposPayload(reply.mid(MPOS_PAYLOAD_OFFSET, MPOS_PAYLOAD_SIZE), m_ConfigurationInfo))
        return false;
    logConfiguration("ReceiveConfigInformation4mPOS", m_ConfigurationInfo, m_fieldText);
    return true;
}

// Reads everything in order: start, system information, a pause, a second start, configuration. An
// mPOS model gets its single read command instead. With a configuration file the printer is still
// asked for its system information, but the second start is left out. startReplyBytes receives the
// size of the first start answer and may be null.
bool CWlanConfigSession::GetCurrentConfiguration(int *startReplyBytes)
{
    LogScope scope("GetCurrentConfiguration");
    {
        // The path is examined here as well because m_bMPOSModel is set further down, after the
        // estimate is needed.
        const bool mpos = m_bMPOSModel || (m_connection.dwInterfaceType == 0 && IsMposPath(m_connection.strPort));
        // The variant seen last predicts the size of this answer; without a usable one the largest
        // is assumed.
        const int config = m_receivedVariant == ConfigVariant::WifiDirect ? RAW_WFD_MIN
            : m_receivedVariant == ConfigVariant::Plain                    ? RAW_PLAIN_MIN
                                                                            : CONFIG_REPLY_LARGEST;
        // With the largest configuration the estimate is two start answers plus 156 + 1284 = 1440
        // bytes. With a file it is one start answer plus 156, as the configuration does not come
        // over the port.
        const int expected = mpos ? MPOS_READ_REPLY_SIZE
            : m_strConfigFilePath.isEmpty() ? 2 * START_REPLY_SIZE + SYS_INFO_REPLY_SIZE + config
                                             : START_REPLY_SIZE + SYS_INFO_REPLY_SIZE;
        beginOperation(ProgressKind::Receiving, expected);
    }
    fail(Error::None);
    if (startReplyBytes)
        *startReplyBytes = 0;
    const std::unique_ptr<CPortMng> ownPort = createPort();
    CPortMng *port = ownPort.get();
    if (!port) {
        WriteLog("GetCurrentConfiguration : no port for interface type %u", m_connection.dwInterfaceType);
        fail(Error::NoPort);
        return false;
    }
    if (m_connection.dwInterfaceType == 0 && IsMposPath(m_connection.strPort)) {
        WriteLog("GetCurrentConfiguration : mPOS model");
        m_bMPOSModel = true;
        std::memset(&m_SystemInfo, 0, sizeof m_SystemInfo);
    }
    // A read begins in the normal mode again, so a printer that needs mode N is found out anew by
    // its refusal instead of being assumed from the last exchange.
    if (HostModeLetter() != MODE_HOST) {
        SetHostModeLetter(MODE_HOST);
        m_bRefusalMode = false;
    }
    if (!port->OpenPort()) {
        WriteLog("GetCurrentConfiguration : OpenPort failed");
        failOpen(*port);
        return false;
    }
    PortCloser closer{port};

    bool systemInfo = false;
    if (!m_bMPOSModel) {
        if (SendConfigStartMessage(port, startReplyBytes, START_RETRY_LIMIT))
            systemInfo = ReceiveSystemInformation(port);
        else
            WriteLog("GetCurrentConfiguration : SendConfigStartMessage failed");
    }
    // Gives the module a pause between two exchanges; GetBSSInfoList waits equally long after its
    // start.
    m_sleep(SETTLE_WAIT_MS);
    bool result = false;
    if (m_bMPOSModel) {
        result = ReceiveConfigInformation4mPOS(port);
    } else if (systemInfo) {
        if (m_strConfigFilePath.isEmpty()) {
            if (SendConfigStartMessage(port, nullptr, START_RETRY_LIMIT))
                result = ReceiveConfigInformation(port);
            else
                WriteLog("GetCurrentConfiguration : second SendConfigStartMessage failed");
        } else {
            result = ReceiveConfigInformation(port);
        }
    }
    if (result) {
        // The copy of what the module holds is renewed only after a full success; a failed read
        // leaves the previous one.
        m_ConfigurationInfoReceived = m_ConfigurationInfo;
        fail(Error::None);
        // Adding the whole total to what was counted always reaches the cap, so the progress ends
        // full even when the answer was shorter than estimated: 1200 of 1500 becomes 2700, held at
        // 1500.
        advance(ProgressKind::Receiving, m_progressTotal);
    }
    WriteLog("GetCurrentConfiguration : result = %d", int(result));
    return result;
}

// Asks for the surveyed networks and replaces the stored list when the answer decodes. For a port
// that does not wait by itself, the limit of 200 means 201 empty reads, about 10 seconds, since a
// survey takes the module much longer than other requests.
bool CWlanConfigSession::ReceiveBssInformation(CPortMng *port, int retryLimit)
{
    LogScope scope("ReceiveBssInformation");
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    if (!sendAll(port, BuildTaggedRequest(TAG_BSS_REQ), "ReceiveBssInformation"))
        return false;
    const QByteArray raw = collectReply(port, {BSS_BUFFER, retryLimit + 1, SURVEY_ANSWER_WAIT_MS}, endsWithEndByte);
    WriteLog("ReceiveBssInformation : reply bytes = %d", int(raw.size()));
    if (raw.isEmpty()) {
        fail(Error::NoAnswer, QStringLiteral("no survey answer"));
        return false;
    }
    if (uint8_t(raw.back()) != MSG_END || raw.size() <= BSS_REPLY_MIN) {
        WriteLog("ReceiveBssInformation : data validation failed");
        fail(Error::BadReply, QStringLiteral("survey answer of %1 bytes").arg(raw.size()));
        return false;
    }
    const DecodedReply reply = DecodeTaggedReply(raw, TAG_BSS_RSP);
    switch (reply.status) {
    case ReplyStatus::Ok: {
        m_nNumBSSInfo = 0;
        std::memset(m_BSSInfo, 0, sizeof m_BSSInfo);
        bool overrun = false;
        const std::vector<BSS_INFO> entries = ParseBssEntries(
            reinterpret_cast<const uint8_t *>(reply.payload.constData()), int(reply.payload.size()), &overrun);
        for (const BSS_INFO &entry : entries)
            m_BSSInfo[m_nNumBSSInfo++] = entry;
        // An entry running past the message ends the list but not the call: the entries before it
        // are kept, the flag marks the list as cut, and the result is still true.
        m_bBssListTruncated = overrun;
        if (overrun)
            WriteLog("ReceiveBssInformation : entry %d runs past the message, list ends there", m_nNumBSSInfo);
        WriteLog("ReceiveBssInformation : m_nNumBSSInfo = %d", m_nNumBSSInfo);
        return true;
    }
    case ReplyStatus::OtherTag:
        WriteLog("ReceiveBssInformation : other tag, nothing stored");
        return true;
    case ReplyStatus::Checksum:
        WriteLog("ReceiveBssInformation : checksum failed.");
        fail(Error::Checksum);
        return false;
    case ReplyStatus::Rejected:
        WriteLog("ReceiveBssInformation : CFG_FW_MESSAGE_FAIL");
        fail(Error::Rejected);
        return false;
    default:
        WriteLog("ReceiveBssInformation : data validation failed");
        fail(Error::BadReply);
        return false;
    }
}

// Empties the list before the port is even created, so after any failure the count is 0 and no
// networks of an earlier survey remain. It keeps the start mode found by an earlier read.
bool CWlanConfigSession::GetBSSInfoList()
{
    LogScope scope("GetBSSInfoList");
    beginOperation(ProgressKind::Receiving, 0);   // the list's length is the module's
    fail(Error::None);
    m_nNumBSSInfo = 0;
    m_bBssListTruncated = false;
    std::memset(m_BSSInfo, 0, sizeof m_BSSInfo);
    const std::unique_ptr<CPortMng> ownPort = createPort();
    CPortMng *port = ownPort.get();
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    if (!port->OpenPort()) {
        WriteLog("GetBSSInfoList : OpenPort failed");
        failOpen(*port);
        return false;
    }
    PortCloser closer{port};
    if (!SendConfigStartMessage(port, nullptr, START_RETRY_LIMIT)) {
        WriteLog("GetBSSInfoList : SendConfigStartMessage failed");
        return false;
    }
    m_sleep(SETTLE_WAIT_MS);
    return ReceiveBssInformation(port, BSS_RETRY_LIMIT);
}

// Copies the list out. The count is delivered even when the result is false, so a call with a null
// destination asks for the size first; the destination then needs room for that many entries.
bool CWlanConfigSession::GetBSSInfoData(BSS_INFO *destination, int *count) const
{
    LogScope scope("GetBSSInfoData");
    WriteLog("GetBSSInfoData : m_nNumBSSInfo = %d", m_nNumBSSInfo);
    if (count)
        *count = m_nNumBSSInfo;
    if (m_nNumBSSInfo < 1 || !destination)
        return false;
    std::memcpy(destination, m_BSSInfo, sizeof(BSS_INFO) * size_t(m_nNumBSSInfo));
    return true;
}

// Builds the complete message from the current record and returns its length, 0 on failure.
// Selector 1 gives the message for writing, with the current mode letter; any other value gives
// the TAG_IF_CUR form in printer mode. 'message' may be null when only the length matters.
int CWlanConfigSession::CreateConfigurationData(QByteArray *message, int tagSelector) const
{
    LogScope scope("CreateConfigurationData");
    // The layout follows the capability flags, not the variant last received, so changed flags
    // change the message.
    const ConfigVariant variant = SendVariantFor(Flags(), false);
    const QByteArray payload = BuildConfigPayload(variant, m_ConfigurationInfo);
    const char mode = tagSelector == 1 ? HostModeLetter() : MODE_PRINTER;
    const QByteArray built = BuildTaggedMessage(tagSelector == 1 ? TAG_IF_SET : TAG_IF_CUR, payload, mode);
    if (built.isEmpty()) {
        WriteLog("CreateConfigurationData : AddCheckSumData failed");
        return 0;
    }
    WriteLog("CreateConfigurationData : variant = %s, length = %d", VariantName(variant), int(built.size()));
    logConfiguration("CreateConfigurationData", m_ConfigurationInfo, m_fieldText);
    if (message)
        *message = built;
    return int(built.size());
}

// Sends the record and interprets the answer. Until the message is fully out the outcome stays
// NotSent; afterwards a missing, damaged or checksum-failing answer leaves it Unknown, which
// ResolveUnacknowledgedWrite can settle.
bool CWlanConfigSession::SendConfigInformation(CPortMng *port)
{
    LogScope scope("SendConfigInformation");
    QByteArray message;
    if (!port || CreateConfigurationData(&message, 1) == 0) {
        fail(port ? Error::BadReply : Error::NoPort);
        return false;
    }
    if (!sendAll(port, message, "SendConfigInformation")) {
        WriteLog("SendConfigInformation : %d of %d bytes went out", m_bytesSent, int(message.size()));
        return false;
    }
    // The whole message is out: from here the module may hold it.
    m_writeOutcome = WriteOutcome::Unknown;
    const QByteArray raw = collectReply(port, {WRITE_REPLY_BUFFER, WRITE_REPLY_READS}, endsWithEndByte);
    WriteLog("SendConfigInformation : reply bytes = %d", int(raw.size()));
    if (raw.isEmpty()) {
        fail(Error::NoAnswer, QStringLiteral("no answer to the write"));
        return false;
    }
    const DecodedReply reply = DecodeTaggedReply(raw, TAG_IF_SUC);
    switch (reply.status) {
    case ReplyStatus::Ok:
    // An intact answer with another tag is taken as an acknowledgement too.
    case ReplyStatus::OtherTag:
        m_writeOutcome = WriteOutcome::Written;
        return true;
    case ReplyStatus::Checksum:
        WriteLog("SendConfigInformation : checksum failed.");
        fail(Error::Checksum);
        return false;
    case ReplyStatus::Rejected:
        WriteLog("SendConfigInformation : CFG_FW_MESSAGE_FAIL");
        // An explicit rejection is the one answer here that proves the module did not take the
        // configuration.
        m_writeOutcome = WriteOutcome::Refused;
        fail(Error::Rejected);
        return false;
    default:
        WriteLog("SendConfigInformation : %s", ReplyStatusText(reply.status));
        fail(Error::BadReply);
        return false;
    }
}

// The mPOS write, without a start message. Collecting stops at the first byte that rules out the
// success reply; a full success reply ends it by filling the buffer, which is exactly that reply's
// size.
bool CWlanConfigSession::SendConfigInformation4mPos(CPortMng *port)
{
    LogScope scope("SendConfigInformation4mPos");
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    if (!sendAll(port, BuildMposWriteCommand(MposPayloadFromRecord(m_ConfigurationInfo)),
                 "SendConfigInformation4mPos"))
        return false;
    m_writeOutcome = WriteOutcome::Unknown;
    // The first bytes decide; an answer that arrives in pieces is one
    // answer as long as what came so far can still become the success reply.
    const QByteArray buffer = collectReply(port, {MPOS_WRITE_REPLY_SIZE, MPOS_WRITE_READS},
                                           [](const QByteArray &c) { return !CouldBeMposWriteReply(c); });
    WriteLog("SendConfigInformation4mPos : reply bytes = %d", int(buffer.size()));
    if (!IsMposWriteReplyValid(buffer)) {
        // Three cases remain: no bytes and a mere beginning of the success reply leave the outcome
        // Unknown, while bytes that cannot become that reply mean Refused.
        if (!buffer.isEmpty() && !CouldBeMposWriteReply(buffer))
            m_writeOutcome = WriteOutcome::Refused;
        fail(buffer.isEmpty() ? Error::NoAnswer : CouldBeMposWriteReply(buffer) ? Error::BadReply : Error::Rejected,
             QStringLiteral("mPOS write answer of %1 bytes").arg(buffer.size()));
        return false;
    }
    m_writeOutcome = WriteOutcome::Written;
    return true;
}

// Writes the current record and returns a code for the stage that failed, with details in the last
// error and the write outcome. The operation uses one port and one time limit for start and
// configuration together.
int CWlanConfigSession::SaveNewConfigurationToPrinter()
{
    LogScope scope("SaveNewConfigurationToPrinter");
    {
        QByteArray message;
        // The message is built here just to learn its length. If a refusal causes a second start,
        // more bytes go out than planned, and advance() holds the progress at the total.
        const int total = m_bMPOSModel ? int(BuildMposWriteCommand(MposPayloadFromRecord(m_ConfigurationInfo)).size())
                                       : int(BuildStartRequest().size()) + CreateConfigurationData(&message, 1);
        beginOperation(ProgressKind::Sending, total);
    }
    // Set before the first possible failure, so a port that is missing or does not open is
    // reported as NotSent and not with the outcome of an earlier save.
    m_writeOutcome = WriteOutcome::NotSent;
    m_bytesSent = 0;
    fail(Error::None);
    const std::unique_ptr<CPortMng> ownPort = createPort();
    CPortMng *port = ownPort.get();
    if (!port) {
        fail(Error::NoPort);
        return SAVE_NO_PORT;
    }
    if (!port->OpenPort()) {
        failOpen(*port);
        WriteLog("SaveNewConfigurationToPrinter : OpenPort failed");
        return SAVE_OPEN_FAILED;
    }
    PortCloser closer{port};
    int code = SAVE_OK;
    if (m_bMPOSModel) {
        if (!SendConfigInformation4mPos(port))
            code = SAVE_MPOS_WRITE_FAILED;
    } else if (!SendConfigStartMessage(port, nullptr, START_RETRY_LIMIT)) {
        code = SAVE_START_FAILED;
    } else if (!SendConfigInformation(port)) {
        code = SAVE_WRITE_FAILED;
    }
    WriteLog("SaveNewConfigurationToPrinter : code = %d", code);
    return code;
}

// Settles a write whose answer was missing or unclear by reading the module again and comparing.
// Any other outcome is returned as it is, without contact with the printer.
CWlanConfigSession::WriteOutcome CWlanConfigSession::ResolveUnacknowledgedWrite()
{
    LogScope scope("ResolveUnacknowledgedWrite");
    if (m_writeOutcome != WriteOutcome::Unknown)
        return m_writeOutcome;
    // Read on a copy: what this session was asked to write stays as it is.
    CWlanConfigSession check(*this);
    // With a file path still set, the copy would read that file and compare it instead of what the
    // module holds.
    check.SetConfigFilePath({});
    // Detached so that the read-back does not report itself as a new receiving operation to
    // whoever follows the save.
    check.SetProgressHook({});
    // The outcome stays Unknown when the read fails, so a later call can try again.
    if (!check.GetCurrentConfiguration(nullptr)) {
        WriteLog("ResolveUnacknowledgedWrite : the module could not be read back (%s)", ErrorText(check.LastError()));
        return WriteOutcome::Unknown;
    }
    bool same = false;
    if (m_bMPOSModel) {
        same = MposPayloadFromRecord(check.m_ConfigurationInfo) == MposPayloadFromRecord(m_ConfigurationInfo);
    } else {
        // Both records are laid out with this session's variant, whatever flags the read-back
        // found. Only bytes that a write would send are compared, so differences in fields outside
        // that layout do not count.
        const ConfigVariant variant = SendVariantFor(Flags(), false);
        same = BuildConfigPayload(variant, check.m_ConfigurationInfo) == BuildConfigPayload(variant, m_ConfigurationInfo);
    }
    // Stored, so a further call returns the settled result without another read.
    m_writeOutcome = same ? WriteOutcome::WrittenUnacked : WriteOutcome::NotWritten;
    WriteLog("ResolveUnacknowledgedWrite : the module holds %s", same ? "the new configuration" : "another configuration");
    return m_writeOutcome;
}
