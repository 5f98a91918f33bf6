// SPDX-License-Identifier: MIT
#pragma once
// The key combination page's state: four modifier boxes toggled by modifier
// presses and a captured key, turned into a keyboard function code on OK.

#include <array>
#include <cstdint>

#include "pages/model/key_panel_result.h"

namespace k47 {

// The modifier boxes, in the order the page creates them.
enum ModifierBox : std::size_t { kBoxCtrl = 0, kBoxAlt = 1, kBoxShift = 2, kBoxWin = 3 };
constexpr std::size_t kModifierBoxCount = 4;

struct ModifierBoxInfo {
    std::uint8_t bit;   // in the modifier byte of a HID keyboard report
    std::uint8_t usage; // the left-hand key's usage, when the modifier stands alone
};
extern const std::array<ModifierBoxInfo, kModifierBoxCount> kModifierBoxes;

struct KeyCombination {
    std::array<bool, kModifierBoxCount> ticked{};
    std::uint32_t key = 0; // virtual key, 0 for none
};

// What one forwarded key event did.
enum class ComboKeyEffect { None, BoxToggled, KeyCaptured };

// A forwarded key event: a press of a modifier key (flags one of 0, 1, 16,
// 17, 32, 33) toggles its box, any other modifier event is ignored, and any
// other key, pressed or released, becomes the captured key. box is set to
// the toggled box.
ComboKeyEffect ApplyComboKey(KeyCombination& combo, std::uint32_t virtualKey, std::uint32_t flags,
                             std::size_t* box = nullptr);

// The function code: key usage in bits 16-23 and the modifier byte in 8-15;
// with modifiers but no usable key the usage of the last ticked modifier in
// the order Shift, Ctrl, Win, Alt, without the modifier byte.
std::uint32_t CombinationCode(const KeyCombination& combo);

// OK on the page: type 5 and the code (0: nothing chosen).
void CombinationResult(const KeyCombination& combo, KeyPanelResult& result);

} // namespace k47
