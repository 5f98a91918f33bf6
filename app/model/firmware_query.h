// SPDX-License-Identifier: MIT
#pragma once
// The firmware version query without holding the window's thread through the
// protocol's pause: the command goes out, and the answer is read once the
// pause has passed (the window waits for it on a timer). A caller that needs
// the link before then finishes the query first, waiting out only what is
// left of the pause, so that nothing else reaches the mouse in between.

#include <cstdint>

namespace k47 {

class CUSBDriver;

// What the query found: answered false when the mouse gave no version.
struct FirmwareAnswer {
    bool answered = false;
    int version = 0;
};

class FirmwareQuery {
public:
    // Sends the query. False when it could not be sent: nothing is pending
    // and the answer is a failed one.
    bool Begin(CUSBDriver& usb);
    bool Pending() const { return m_pending; }
    // Milliseconds of the pause still to pass; 0 when nothing is pending.
    std::uint32_t RemainingMs(CUSBDriver& usb) const;
    // Reads the answer of the pending query, after what is left of the pause.
    FirmwareAnswer Finish(CUSBDriver& usb);

private:
    bool m_pending = false;
    std::uint32_t m_sentAt = 0;
};

} // namespace k47
