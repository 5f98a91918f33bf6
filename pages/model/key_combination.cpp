// SPDX-License-Identifier: MIT
#include "pages/model/key_combination.h"

#include "config/key_usage.h"

namespace k47 {
namespace {

// The box a modifier key toggles; kModifierBoxCount for any other key.
std::size_t BoxOfKey(std::uint32_t vk)
{
    switch (vk) {
    case 0x11: // VK_CONTROL
    case 0xA2: // VK_LCONTROL
    case 0xA3: // VK_RCONTROL
        return kBoxCtrl;
    case 0x5B: // VK_LWIN
    case 0x5C: // VK_RWIN
        return kBoxWin;
    case 0x12: // VK_MENU
    case 0xA4: // VK_LMENU
    case 0xA5: // VK_RMENU
        return kBoxAlt;
    case 0x10: // VK_SHIFT
    case 0xA0: // VK_LSHIFT
    case 0xA1: // VK_RSHIFT
        return kBoxShift;
    default:
        return kModifierBoxCount;
    }
}

// The hook's flag words of a press: extended, injected and Alt-held bits in
// any mix of extended with one of the other two, never the release bit.
bool IsPress(std::uint32_t flags)
{
    switch (flags) {
    case 0:
    case 1:
    case 16:
    case 17:
    case 32:
    case 33:
        return true;
    default:
        return false;
    }
}

} // namespace

const std::array<ModifierBoxInfo, kModifierBoxCount> kModifierBoxes = {{
    {0x01, 0xE0}, // Ctrl
    {0x04, 0xE2}, // Alt
    {0x02, 0xE1}, // Shift
    {0x08, 0xE3}, // Win
}};

ComboKeyEffect ApplyComboKey(KeyCombination& combo, std::uint32_t virtualKey, std::uint32_t flags,
                             std::size_t* box)
{
    const std::size_t which = BoxOfKey(virtualKey);
    if (which == kModifierBoxCount) {
        combo.key = virtualKey;
        return ComboKeyEffect::KeyCaptured;
    }
    if (!IsPress(flags))
        return ComboKeyEffect::None;
    combo.ticked[which] = !combo.ticked[which];
    if (box)
        *box = which;
    return ComboKeyEffect::BoxToggled;
}

std::uint32_t CombinationCode(const KeyCombination& combo)
{
    std::uint32_t modifiers = 0;
    std::uint32_t lone = 0;
    for (std::size_t box : {kBoxShift, kBoxCtrl, kBoxWin, kBoxAlt}) {
        if (!combo.ticked[box])
            continue;
        modifiers |= kModifierBoxes[box].bit;
        lone = kModifierBoxes[box].usage;
    }
    const std::uint32_t usage = combo.key ? KeyToUsage(combo.key) : 0;
    if (modifiers && usage)
        return (usage << 16) | (modifiers << 8);
    if (modifiers)
        return lone << 16;
    return usage << 16;
}

void CombinationResult(const KeyCombination& combo, KeyPanelResult& result)
{
    result.m_nResultType = kResultTypeCombo;
    result.m_nResultValue = static_cast<std::int32_t>(CombinationCode(combo));
}

} // namespace k47
