// The USB port's parts that are the same on every platform; the device
// itself is in CPortUsb_linux.cpp and CPortUsb_win.cpp.
#include "CPortUsb.h"

#include "DiagnosticLog.h"
#include "LogScope.h"

QString CPortUsb::DeviceNodeOf(const QString &devicePath)
{
    const qsizetype hash = devicePath.indexOf(QLatin1Char('#'));
    return hash < 0 ? devicePath : devicePath.left(hash);
}

bool CPortUsb::SetDeviceOption(const DEVICE_OPTION &option)
{
    LogScope scope("CPortUsb::SetDeviceOption");
    if (option.strPort.isEmpty()) {
        WriteLog("CPortUsb::SetDeviceOption : port name is empty");
        return false;
    }
    m_stDevOption.strPort = option.strPort;
    m_stDevOption.dwInterfaceType = option.dwInterfaceType;
    m_stDevOption.dwInBufSize = option.dwInBufSize;
    m_stDevOption.dwOutBufSize = option.dwOutBufSize;
    WriteLog("CPortUsb::SetDeviceOption : port = %s, type = %u, in = %u, out = %u",
             option.strPort.toUtf8().constData(), option.dwInterfaceType, option.dwInBufSize,
             option.dwOutBufSize);
    return true;
}

uint32_t CPortUsb::GetInterfaceType() const { return m_stDevOption.dwInterfaceType; }
