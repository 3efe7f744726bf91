#pragma once

#include <chrono>
#include <cstdint>

// Bounded waits on a non-blocking file descriptor, shared by the serial and
// the USB port: every wait ends at a deadline, none blocks in the driver.
namespace boundedio {

using Clock = std::chrono::steady_clock;

// Milliseconds until deadline, 0 once it has passed.
int MsLeft(Clock::time_point deadline);

struct WriteResult
{
    uint32_t count = 0;     // bytes the driver took
    uint32_t lastChunk = 0; // the last write's share of count
};

// Writes buffer to fd, waiting for room with poll() until deadline. Stops at
// the deadline, on an error or a hang-up; 'who' prefixes the log lines.
WriteResult WriteUntil(int fd, const uint8_t *buffer, uint32_t length,
                       Clock::time_point deadline, const char *who);

} // namespace boundedio
