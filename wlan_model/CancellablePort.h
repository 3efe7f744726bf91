#pragma once

#include "CPortMng.h"

#include <functional>
#include <memory>
#include <stop_token>

// The port of one exchange that its owner may give up: once the token is
// stopped, a transfer under way ends at once (CancelTransfers, called from
// the thread that stops it), opening fails and reads and writes return 0,
// so the protocol's own failure path closes the port and ends the exchange.
class CancellablePort : public CPortMng
{
public:
    CancellablePort(std::unique_ptr<CPortMng> port, std::stop_token cancelled)
        : m_port(std::move(port)), m_cancelled(cancelled),
          m_wake(std::move(cancelled), std::function<void()>([port = m_port.get()] { port->CancelTransfers(); }))
    {
    }

    void ClosePort() override { m_port->ClosePort(); }
    bool OpenPort() override { return !m_cancelled.stop_requested() && m_port->OpenPort(); }
    QString OpenFailureReason() const override { return m_port->OpenFailureReason(); }
    DeviceOpenFailure OpenFailure() const override { return m_port->OpenFailure(); }
    bool SetDeviceOption(const DEVICE_OPTION &option) override { return m_port->SetDeviceOption(option); }
    uint32_t GetInterfaceType() const override { return m_port->GetInterfaceType(); }
    uint32_t Read(uint8_t *buffer, uint32_t length) override
    {
        return m_cancelled.stop_requested() ? 0 : m_port->Read(buffer, length);
    }
    int ReadWaitMs() const override { return m_port->ReadWaitMs(); }
    uint32_t ReadPieceBytes() const override { return m_port->ReadPieceBytes(); }
    uint32_t Write(const uint8_t *buffer, uint32_t length) override
    {
        return m_cancelled.stop_requested() ? 0 : m_port->Write(buffer, length);
    }
    void CancelTransfers() override { m_port->CancelTransfers(); }

private:
    std::unique_ptr<CPortMng> m_port;
    std::stop_token m_cancelled;
    // Last: unregistered before the port goes.
    std::stop_callback<std::function<void()>> m_wake;
};
