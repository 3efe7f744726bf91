#pragma once

// The longest pause of the event loop that a test accepts while the page
// talks to a device in the background. The exchange itself takes far longer
// (hundreds of milliseconds to seconds), so the bound tells a window that
// waits for the device from one that keeps running. A sanitizer build run
// beside the rest of the suite on two cores loses the processor for a few
// hundred milliseconds at times (seen: 370 ms there, 13-21 ms alone), so it
// gets more room; the release figure is what users see.
namespace eventloop {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr long long kLongestStallMs = 600;
#else
inline constexpr long long kLongestStallMs = 100;
#endif

} // namespace eventloop
