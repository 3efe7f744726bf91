#pragma once

#include "CPortMng.h"

#include <memory>

// A port object of an operation's own that talks through a port the test
// keeps (a scripted module), so that what the module heard survives the
// operation.
class BorrowedPort : public CPortMng
{
public:
    explicit BorrowedPort(CPortMng &port) : m_port(port) {}
    ~BorrowedPort() override { m_port.ClosePort(); }

    void ClosePort() override { m_port.ClosePort(); }
    bool OpenPort() override { return m_port.OpenPort(); }
    QString OpenFailureReason() const override { return m_port.OpenFailureReason(); }
    DeviceOpenFailure OpenFailure() const override { return m_port.OpenFailure(); }
    bool SetDeviceOption(const DEVICE_OPTION &option) override { return m_port.SetDeviceOption(option); }
    uint32_t GetInterfaceType() const override { return m_port.GetInterfaceType(); }
    uint32_t Read(uint8_t *buffer, uint32_t length) override { return m_port.Read(buffer, length); }
    int ReadWaitMs() const override { return m_port.ReadWaitMs(); }
    uint32_t ReadPieceBytes() const override { return m_port.ReadPieceBytes(); }
    uint32_t Write(const uint8_t *buffer, uint32_t length) override { return m_port.Write(buffer, length); }
    void CancelTransfers() override { m_port.CancelTransfers(); }

private:
    CPortMng &m_port;
};
