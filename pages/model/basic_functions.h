// SPDX-License-Identifier: MIT
#pragma once
// The basic function page's fixed list: 33 ready-made functions with their
// Chinese and other texts and the function type each one gives.

#include <array>
#include <cstdint>

#include "config/text.h"

namespace k47 {

struct BasicFunction {
    const char16_t* chinese;
    const char16_t* other;
    std::int32_t type;
};

constexpr std::size_t kBasicFunctionCount = 33;
extern const std::array<BasicFunction, kBasicFunctionCount> kBasicFunctions;

// The list text of entry i, Chinese while chinese is set.
Text BasicFunctionText(std::size_t i, bool chinese);

// The basic page's answer to OK: the type of the selected entry, 0 when no
// entry (or no valid one) is selected.
std::int32_t BasicFunctionResult(int selection);

} // namespace k47
