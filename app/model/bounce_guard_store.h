// SPDX-License-Identifier: MIT
#pragma once
// The bounce guard's settings in the registry: "BounceGuard" (0 or 1) and
// "BounceWindow" (milliseconds), REG_BINARY values of 4 little-endian bytes
// under Software\ORVEK\K47.

#include "app/model/switch_bounce.h"
#include "config/text.h"

namespace k47 {

class IRegistry;

constexpr TextView kBounceGuardValue = u"BounceGuard";
constexpr TextView kBounceWindowValue = u"BounceWindow";

// The stored settings. A missing key or value, a value of another type or
// size, a guard other than 1 and a window outside 10 to 80 give the
// defaults: guard off, 30 ms.
BounceSettings LoadBounceSettings(IRegistry& registry);

// Writes both values, creating the key when it is missing; false when the
// key can be neither opened nor created or a write fails.
bool SaveBounceSettings(IRegistry& registry, BounceSettings settings);

} // namespace k47
