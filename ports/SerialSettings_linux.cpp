#include "SerialSettings.h"

namespace {

struct SpeedEntry
{
    uint32_t baud;
    speed_t speed;
};

constexpr SpeedEntry kSpeeds[] = {
    {110, B110},     {300, B300},       {600, B600},       {1200, B1200},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},
    {38400, B38400}, {57600, B57600},   {115200, B115200}, {230400, B230400},
    {460800, B460800}, {921600, B921600},
};

} // namespace

bool SerialSpeedFor(uint32_t baudRate, speed_t *speed)
{
    for (const SpeedEntry &e : kSpeeds) {
        if (e.baud == baudRate) {
            if (speed)
                *speed = e.speed;
            return true;
        }
    }
    return false;
}

bool BuildSerialTermios(const DEVICE_OPTION &option, termios &tio, QString *reason)
{
    auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };

    speed_t speed = B0;
    if (!SerialSpeedFor(option.dwBaudRate, &speed))
        return fail(QStringLiteral("unsupported baud rate %1").arg(option.dwBaudRate));

    tcflag_t size = 0;
    switch (option.dwDataBits) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default:
        return fail(QStringLiteral("unsupported data bits %1").arg(option.dwDataBits));
    }

    // 1.5 stop bits exist only with 5 data bits and 2 only with 6 to 8; a
    // UART sends 1.5 when asked for "2" at 5 data bits, so CSTOPB covers both.
    switch (option.dwStopBits) {
    case 0: break;
    case 1:
        if (option.dwDataBits != 5)
            return fail(QStringLiteral("1.5 stop bits need 5 data bits"));
        break;
    case 2:
        if (option.dwDataBits == 5)
            return fail(QStringLiteral("2 stop bits cannot go with 5 data bits"));
        break;
    default:
        return fail(QStringLiteral("unsupported stop bits code %1").arg(option.dwStopBits));
    }
    if (option.dwParity > 2)
        return fail(QStringLiteral("unsupported parity code %1").arg(option.dwParity));

    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= size | CLOCAL | CREAD;
    if (option.dwStopBits != 0)
        tio.c_cflag |= CSTOPB;
    if (option.dwParity == 1)
        tio.c_cflag |= PARENB | PARODD;
    else if (option.dwParity == 2)
        tio.c_cflag |= PARENB;
    // Parity is generated and sent, but a received byte with a parity error is
    // passed on unchanged (INPCK would turn it into 0): the replies carry their
    // own checksums, which report the damage.
    tio.c_iflag &= ~(INPCK | IGNPAR | PARMRK | IXON | IXOFF | IXANY);

    // The printer holds the host back with CTS whatever flow control was
    // chosen; termios has no separate DSR output flow.
    tio.c_cflag |= CRTSCTS;
    // Software flow control only when "Xon/Xoff" was chosen: with it on, the
    // line discipline swallows 0x11 and 0x13 from the reply stream.
    if (option.dwFlowControl == FLOW_CONTROL_XON_XOFF)
        tio.c_iflag |= IXON | IXOFF;

    // Reads never block in the driver; waits are bounded with poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    return true;
}
