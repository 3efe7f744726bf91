#pragma once

#include "CPortMng.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstring>
#include <functional>

// A CPortMng that answers from a script: each Write is recorded and handed
// to 'respond', whose bytes are then served by later Reads, at most
// 'chunk' bytes per Read (0: everything that fits).
class ScriptedPort : public CPortMng
{
public:
    std::function<QByteArray(const QByteArray &written)> respond;
    QList<QByteArray> writes;
    QByteArray pending;
    int chunk = 0;
    int reads = 0;
    QList<uint32_t> readLengths;   // the length each Read asked for
    int opens = 0;
    int closes = 0;
    bool isOpen = false;
    bool failOpen = false;
    bool failWrite = false;
    DEVICE_OPTION option;
    // A port whose reads wait (USB): an empty Read moves the test's clock
    // on by readWaitMs, a Read with data by dataReadMs.
    qint64 *clock = nullptr;
    int readWaitMs = 0;
    int dataReadMs = 0;

    int ReadWaitMs() const override { return readWaitMs; }

    void ClosePort() override
    {
        if (isOpen)
            ++closes;
        isOpen = false;
    }
    bool OpenPort() override
    {
        ClosePort();
        ++opens;
        isOpen = !failOpen;
        return isOpen;
    }
    bool SetDeviceOption(const DEVICE_OPTION &o) override
    {
        if (o.strPort.isEmpty())
            return false;
        option = o;
        return true;
    }
    uint32_t GetInterfaceType() const override { return option.dwInterfaceType; }
    uint32_t Read(uint8_t *buffer, uint32_t length) override
    {
        ++reads;
        readLengths << length;
        if (!buffer || !isOpen)
            return 0;
        uint32_t n = std::min<uint32_t>(length, uint32_t(pending.size()));
        if (chunk > 0)
            n = std::min<uint32_t>(n, uint32_t(chunk));
        std::memcpy(buffer, pending.constData(), n);
        pending.remove(0, n);
        if (clock)
            *clock += n > 0 ? dataReadMs : readWaitMs;
        return n;
    }
    uint32_t Write(const uint8_t *buffer, uint32_t length) override
    {
        if (!buffer || length == 0 || !isOpen || failWrite)
            return 0;
        const QByteArray data(reinterpret_cast<const char *>(buffer), qsizetype(length));
        writes << data;
        if (respond)
            pending += respond(data);
        return length;
    }
};
