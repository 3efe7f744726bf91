// Certificate upload: a PEM text file of less than 3 KB sent in 500-byte
// chunks, each protected by a CRC-32 and acknowledged by the module.
#include "CWlanConfigSession.h"

#include "CPortMng.h"
#include "LogScope.h"
#include "SafeFile.h"

#include <QFile>

#include <cstring>

using namespace wlan;

namespace {
constexpr int CERT_START_BUFFER = 32;
// On a port whose reads return at once, 11 empty reads in a row at 50 ms each give up after about
// 550 ms; the 21 for a chunk give about 1050 ms. No firstByteMs is passed with them, so a waiting
// port uses ANSWER_WAIT_MS.
constexpr int CERT_START_READS = 11;
constexpr int CERT_CHUNK_BUFFER = 2048;
constexpr int CERT_CHUNK_READS = 21;
constexpr char PEM_BEGIN[] = "-----BEGIN ";
constexpr char PEM_END[] = "-----END";
} // namespace

// Fills the buffer and size that the upload sends, so it has to succeed before
// UploadCertificateDocument. A file that cannot be read or is too big leaves the previously loaded
// certificate in place; one that fails a marker check leaves the size at 0, which
// SendCertificateInformation refuses.
bool CWlanConfigSession::DataValidation4Certificate(const QString &path)
{
    LogScope scope("DataValidation4Certificate");
    // Read as a regular file only: a FIFO or a device never blocks here.
    // One byte more than fits tells a file that is too big.
    QByteArray bytes;
    QString error;
    if (!safefile::ReadRegularFile(path, CERTIFICATE_BUFFER_SIZE, &bytes, &error)) {
        WriteLog("DataValidation4Certificate : open failed (%s)", qUtf8Printable(error));
        fail(Error::File, error);
        return false;
    }
    const qint64 size = bytes.size();
    WriteLog("DataValidation4Certificate : size = %lld", static_cast<long long>(size));
    // The largest accepted file is 3071 bytes, so at least one zero byte always follows the text
    // in the buffer.
    if (size >= CERTIFICATE_BUFFER_SIZE) {
        WriteLog("DataValidation4Certificate : bigger than 3K");
        fail(Error::File, QStringLiteral("the certificate is 3072 bytes or larger"));
        return false;
    }
    // The size stays 0 until both markers are found, so a half-checked buffer cannot be sent.
    m_dwCertificateSize = 0;
    std::memset(m_certificateBuffer, 0, sizeof m_certificateBuffer);
    std::memcpy(m_certificateBuffer, bytes.constData(), size_t(size));
    const auto *begin = reinterpret_cast<const char *>(m_certificateBuffer);
    // The marker must be the very first bytes: a blank line before it fails. The sizeof less 1
    // leaves out the terminating zero, which makes 11 characters to compare.
    if (size < qint64(sizeof PEM_BEGIN - 1) || std::memcmp(begin, PEM_BEGIN, sizeof PEM_BEGIN - 1) != 0) {
        WriteLog("DataValidation4Certificate : not start with \"-----BEGIN \"");
        fail(Error::File, QStringLiteral("the file does not start with \"-----BEGIN \""));
        return false;
    }
    // fromRawData searches the buffer in place without a copy. The end marker may stand anywhere,
    // so text after it is accepted and sent too.
    if (!QByteArray::fromRawData(begin, qsizetype(size)).contains(PEM_END)) {
        WriteLog("DataValidation4Certificate : no \"-----END\"");
        fail(Error::File, QStringLiteral("the file contains no \"-----END\""));
        return false;
    }
    m_dwCertificateSize = uint32_t(size);
    return true;
}

bool CWlanConfigSession::SendCertificateStartMessage(CPortMng *port)
{
    LogScope scope("SendCertificateStartMessage");
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    WriteLog("SendCertificateStartMessage : m_nCertificateType = %d, mode = %c", m_nCertificateType,
             HostModeLetter());
    if (!sendAll(port, BuildCertificateStartRequest(m_nCertificateType), "SendCertificateStartMessage"))
        return false;
    // The first bytes decide; an answer in pieces is still one answer.
    const QByteArray buffer = collectReply(port, {CERT_START_BUFFER, CERT_START_READS},
                                           [](const QByteArray &c) { return !CouldBeCertificateStartReply(c); });
    if (!IsCertificateStartAccepted(buffer)) {
        WriteLog("SendCertificateStartMessage : not accepted (%d bytes)", int(buffer.size()));
        // No bytes at all is NoAnswer, bytes that still fit the beginning of a valid reply are
        // BadReply, and anything else counts as the module's refusal.
        fail(buffer.isEmpty() ? Error::NoAnswer : CouldBeCertificateStartReply(buffer) ? Error::BadReply : Error::Refused,
             QStringLiteral("certificate start not accepted (%1 bytes)").arg(buffer.size()));
        return false;
    }
    return true;
}

// Expects an open port on which the start request was already accepted. Chunks go out strictly one
// at a time, each waiting for its acknowledgement, and the first failure ends the upload without a
// retry.
bool CWlanConfigSession::SendCertificateInformation(CPortMng *port)
{
    LogScope scope("SendCertificateInformation");
    if (!port || m_dwCertificateSize == 0) {
        fail(port ? Error::File : Error::NoPort);
        return false;
    }
    uint32_t position = 0;
    // The size is a public field, so the clamp keeps every chunk inside the buffer.
    uint32_t remaining = std::min<uint32_t>(m_dwCertificateSize, CERTIFICATE_BUFFER_SIZE);
    m_certificateBytesAccepted = 0;
    while (remaining > 0) {
        // Checked before each chunk, so running out of time here leaves that chunk wholly unsent.
        if (pastDeadline()) {
            WriteLog("SendCertificateInformation : time is up before the chunk at %u", position);
            m_bTimedOut = true;
            fail(Error::TimedOut, QStringLiteral("chunk at %1 not sent").arg(position));
            return false;
        }
        const uint32_t n = std::min<uint32_t>(CERTIFICATE_CHUNK_SIZE, remaining);
        // 1200 bytes go out as 500, 500 and 200 at positions 0, 500 and 1000, the third marked
        // last. With exactly 1000 bytes the second full chunk is the last; no empty one follows.
        const bool last = n == remaining;
        const QByteArray message = BuildCertificateChunkMessage(position, m_certificateBuffer + position, n, last);
        if (!sendAll(port, message, "SendCertificateInformation"))
            return false;
        // An acknowledgement that arrives in pieces is still one.
        const QByteArray buffer = collectReply(port, {CERT_CHUNK_BUFFER, CERT_CHUNK_READS},
                                               [](const QByteArray &c) { return !CouldBeCertificateChunkReply(c); });
        if (!IsCertificateChunkAccepted(buffer)) {
            WriteLog("SendCertificateInformation : chunk at %u not accepted (%d bytes)", position, int(buffer.size()));
            fail(buffer.isEmpty()                         ? Error::NoAnswer
                 : CouldBeCertificateChunkReply(buffer) ? Error::BadReply
                                                        : Error::Rejected,
                 QStringLiteral("chunk at %1 not accepted (%2 bytes)").arg(position).arg(buffer.size()));
            return false;
        }
        WriteLog("SendCertificateInformation : chunk at %u, %u bytes accepted", position, n);
        // Counted only after the acknowledgement: if the chunk at 500 fails, the count stays at
        // 500.
        m_certificateBytesAccepted = position + n;
        position += n;
        remaining -= n;
    }
    return true;
}

bool CWlanConfigSession::UploadCertificateDocument()
{
    LogScope scope("UploadCertificateDocument");
    {
        // Everything to send: the start request and every chunk in hex.
        int total = int(BuildCertificateStartRequest(m_nCertificateType).size());
        for (uint32_t at = 0; at < m_dwCertificateSize; at += CERTIFICATE_CHUNK_SIZE) {
            const uint32_t n = std::min<uint32_t>(CERTIFICATE_CHUNK_SIZE, m_dwCertificateSize - at);
            // A full chunk counts 2 * 530 + 4 = 1064 bytes and one of 200 counts 464. This has to
            // agree with the length BuildCertificateChunkMessage produces, or the progress total
            // is off.
            total += 2 * (30 + int(n)) + 4;
        }
        beginOperation(ProgressKind::Sending, total);
    }
    // Cleared before the port is made, so an upload that fails early does not report the counts of
    // the previous one.
    m_certificateBytesAccepted = 0;
    m_bytesSent = 0;
    fail(Error::None);
    const std::unique_ptr<CPortMng> ownPort = createPort();
    CPortMng *port = ownPort.get();
    if (!port) {
        fail(Error::NoPort);
        return false;
    }
    if (!port->OpenPort()) {
        WriteLog("UploadCertificateDocument : OpenPort failed");
        // The reason is taken from the port object, which is destroyed on return.
        failOpen(*port);
        return false;
    }
    bool result = false;
    if (!SendCertificateStartMessage(port))
        WriteLog("UploadCertificateDocument : SendCertificateStartMessage failed");
    else
        result = SendCertificateInformation(port);
    // Reached after a failed start or chunk as well, so a port that was opened is closed on both
    // outcomes.
    port->ClosePort();
    return result;
}
