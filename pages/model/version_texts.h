// SPDX-License-Identifier: MIT
#pragma once
// The versions the support page shows: the mouse's firmware, kept as the
// decimal text the main window wrote, and the utility's own.

#include <cstdint>
#include <string_view>

#include "config/text.h"

namespace k47 {

// The text the main window keeps for a firmware version number: the number
// in decimal, or empty when the mouse gave none (a failed query or 0).
Text FirmwareVersionField(bool answered, std::int32_t version);

// "Unknown" for an empty field; otherwise "V a.b" with the field's first
// and second characters, the second "0" when there is none (25 shows as
// V 2.5, 5 as V 5.0; later characters are not shown).
Text FirmwareVersionCaption(TextView field);

// "V " and the version, "V 1.0.0" for version 1.0.0.
Text UtilityVersionCaption(std::string_view version);
// The caption of the utility's own version, the product's version of the build.
Text UtilityVersionCaption();

} // namespace k47
