// SPDX-License-Identifier: MIT
#include "config/hook_switches.h"

#include <cstdint>

namespace k47 {
namespace {

// 1: forward key events, or mouse events, as WM_HOOK_INPUT.
std::uint32_t g_ForwardKeys = 0;
std::uint32_t g_ForwardMouse = 0;

} // namespace

void KeyCaptureOn()
{
    StartForwarding(true, false);
}

void KeyCaptureOff()
{
    StopForwarding();
}

void StartForwarding(bool keys, bool mouse)
{
    g_ForwardKeys = keys ? 1 : 0;
    g_ForwardMouse = mouse ? 1 : 0;
}

void StopForwarding()
{
    StartForwarding(false, false);
}

bool ForwardsKeys()
{
    return g_ForwardKeys != 0;
}

bool ForwardsMouse()
{
    return g_ForwardMouse != 0;
}

} // namespace k47
