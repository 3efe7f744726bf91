#include "SerialSettings.h"

#include <windows.h>

bool BuildSerialDcb(const DEVICE_OPTION &option, DCB &dcb, QString *reason)
{
    auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (option.dwBaudRate == 0)
        return fail(QStringLiteral("unsupported baud rate %1").arg(option.dwBaudRate));
    if (option.dwDataBits < 5 || option.dwDataBits > 8)
        return fail(QStringLiteral("unsupported data bits %1").arg(option.dwDataBits));
    // ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS and NOPARITY, ODDPARITY,
    // EVENPARITY are the codes the record keeps.
    if (option.dwStopBits > TWOSTOPBITS)
        return fail(QStringLiteral("unsupported stop bits code %1").arg(option.dwStopBits));
    if (option.dwParity > EVENPARITY)
        return fail(QStringLiteral("unsupported parity code %1").arg(option.dwParity));

    dcb.BaudRate = option.dwBaudRate;
    dcb.ByteSize = BYTE(option.dwDataBits);
    dcb.Parity = BYTE(option.dwParity);
    dcb.fParity = option.dwParity != NOPARITY;
    dcb.StopBits = BYTE(option.dwStopBits);
    // The printer holds the host back with CTS and DSR whatever flow
    // control was chosen.
    dcb.fOutxCtsFlow = TRUE;
    dcb.fOutxDsrFlow = TRUE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = FALSE;
    // Software flow control only when "Xon/Xoff" was chosen, as on Linux:
    // with it on, the driver swallows 0x11 and 0x13 from the reply stream,
    // and "None" must not mean that.
    const BOOL software = option.dwFlowControl == FLOW_CONTROL_XON_XOFF;
    dcb.fOutX = software;
    dcb.fInX = software;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    return true;
}

void FillSerialCommTimeouts(const SerialTimeouts &t, COMMTIMEOUTS &timeouts)
{
    timeouts = COMMTIMEOUTS {};
    timeouts.ReadIntervalTimeout = t.readInterval;
    timeouts.ReadTotalTimeoutMultiplier = t.readTotalMultiplier;
    timeouts.ReadTotalTimeoutConstant = t.readTotalConstant;
    timeouts.WriteTotalTimeoutMultiplier = t.writeTotalMultiplier;
    timeouts.WriteTotalTimeoutConstant = t.writeTotalConstant;
}
