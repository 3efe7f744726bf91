// The serial port's parts that are the same on every platform; the device
// itself is in CPortCom_linux.cpp and CPortCom_win.cpp.
#include "CPortCom.h"

#include "DiagnosticLog.h"
#include "LogScope.h"

bool CPortCom::SetDeviceOption(const DEVICE_OPTION &option)
{
    LogScope scope("CPortCom::SetDeviceOption");
    if (option.strPort.isEmpty()) {
        WriteLog("CPortCom::SetDeviceOption : dp.strPort is empty");
        return false;
    }
    m_stDevOption = option;
    WriteLog("CPortCom::SetDeviceOption : port = %s, type = %u, baud = %u, data bits = %u, "
             "stop bits = %u, parity = %u, flow = %u, in = %u, out = %u",
             option.strPort.toUtf8().constData(), option.dwInterfaceType, option.dwBaudRate,
             option.dwDataBits, option.dwStopBits, option.dwParity, option.dwFlowControl,
             option.dwInBufSize, option.dwOutBufSize);
    return true;
}

uint32_t CPortCom::GetInterfaceType() const { return m_stDevOption.dwInterfaceType; }
