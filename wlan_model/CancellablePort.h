#pragma once

#include "CPortMng.h"

#include <atomic>

// A port that stops talking once its exchange was given up: opening fails
// and reads and writes return 0 at once, so the protocol's own failure path
// closes the real port and ends the exchange. A transfer already under way
// ends by its own bound.
class CancellablePort : public CPortMng
{
public:
    CancellablePort(CPortMng &port, const std::atomic<bool> &cancelled) : m_port(port), m_cancelled(cancelled) {}

    void ClosePort() override { m_port.ClosePort(); }
    bool OpenPort() override { return !m_cancelled.load() && m_port.OpenPort(); }
    QString OpenFailureReason() const override { return m_port.OpenFailureReason(); }
    DeviceOpenFailure OpenFailure() const override { return m_port.OpenFailure(); }
    bool SetDeviceOption(const DEVICE_OPTION &option) override { return m_port.SetDeviceOption(option); }
    uint32_t GetInterfaceType() const override { return m_port.GetInterfaceType(); }
    uint32_t Read(uint8_t *buffer, uint32_t length) override
    {
        return m_cancelled.load() ? 0 : m_port.Read(buffer, length);
    }
    int ReadWaitMs() const override { return m_port.ReadWaitMs(); }
    uint32_t ReadPieceBytes() const override { return m_port.ReadPieceBytes(); }
    uint32_t Write(const uint8_t *buffer, uint32_t length) override
    {
        return m_cancelled.load() ? 0 : m_port.Write(buffer, length);
    }

private:
    CPortMng &m_port;
    const std::atomic<bool> &m_cancelled;
};
