// SPDX-License-Identifier: MIT
#include "pages/model/key_combination.h"

#include <gtest/gtest.h>

#include <vector>

namespace k47 {
namespace {

// Flag words as the cases feed them: 0x80 marks a release, and per the case names 1 marks an
// extended key and 0x10 an injected one.
constexpr std::uint32_t kPress = 0;
constexpr std::uint32_t kRelease = 0x80;

struct KeyEvent {
    std::uint32_t vk;
    std::uint32_t flags;
};

// Feeds the events in order into a fresh combination, so each case's code depends on the whole
// sequence.
KeyCombination Feed(const std::vector<KeyEvent>& events)
{
    KeyCombination combo;
    for (const KeyEvent& e : events)
        ApplyComboKey(combo, e.vk, e.flags);
    return combo;
}

TEST(KeyCombination, CodesOfKeySequences)
{
    struct Case {
        const char* what;
        std::vector<KeyEvent> events;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"Ctrl+A", {{0xA2, kPress}, {'A', kPress}, {'A', kRelease}, {0xA2, kRelease}}, 0x040100},
        {"A alone", {{'A', kPress}, {'A', kRelease}}, 0x40000},
        {"Shift and Alt without a key: Alt's usage, no modifier byte",
         {{0x10, kPress}, {0x12, 0x20}},
         0xE20000},
        {"Ctrl twice", {{0x11, kPress}, {0x11, kRelease}, {0x11, kPress}}, 0},
        {"Ctrl twice with a key", {{0x11, kPress}, {0x11, kPress}, {'A', kPress}}, 0x40000},
        {"Enter", {{0x0D, kPress}}, 0x280000},
        {"keypad Enter (extended)", {{0x0D, 1}}, 0x280000},
        {"nothing", {}, 0},
        {"a key without a usage", {{0xFF, kPress}}, 0},
        {"Ctrl and a key without a usage: Ctrl's usage",
         {{0x11, kPress}, {0xFF, kPress}},
         0xE00000},
        {"the last key event decides", {{'A', kPress}, {'B', kPress}, {'A', kRelease}}, 0x40000},
        {"Shift+Ctrl+Win+Alt+F5",
         {{0xA1, kPress}, {0xA3, 1}, {0x5C, 1}, {0xA5, 0x21}, {0x74, 0x20}},
         (0x3Eu << 16) | (0x0Fu << 8)},
        {"Ctrl and Win alone: Win's usage", {{0x5B, kPress}, {0x11, kPress}}, 0xE30000},
        {"Ctrl and Shift alone: Ctrl's usage", {{0x11, kPress}, {0x10, kPress}}, 0xE00000},
        {"Win alone", {{0x5B, 1}}, 0xE30000},
        {"injected Shift press", {{0xA0, 0x10}, {'1', 0x10}}, (0x1Eu << 16) | (0x02u << 8)},
    };
    // The code puts the key's usage in bits 16 to 23 and the modifier byte in bits 8 to 15; Ctrl+A
    // gives 0x04 << 16 | 0x01 << 8 = 0x040100. Each press toggles a modifier's box, so Ctrl
    // pressed twice leaves nothing ticked and the code is 0. With no captured key, one ticked
    // modifier's usage fills the key byte and the modifier byte stays 0.
    for (const Case& c : cases)
        EXPECT_EQ(CombinationCode(Feed(c.events)), c.code) << c.what;
}

TEST(KeyCombination, ModifierPressesToggleTheirBoxReleasesChangeNothing)
{
    struct Case {
        std::uint32_t vk;
        std::size_t box;
    };
    const Case keys[] = {{0x11, kBoxCtrl},  {0xA2, kBoxCtrl},  {0xA3, kBoxCtrl}, {0x5B, kBoxWin},
                         {0x5C, kBoxWin},   {0x12, kBoxAlt},   {0xA4, kBoxAlt},  {0xA5, kBoxAlt},
                         {0x10, kBoxShift}, {0xA0, kBoxShift}, {0xA1, kBoxShift}};
    for (const Case& k : keys) {
        for (std::uint32_t flags : {0u, 1u, 16u, 17u, 32u, 33u}) {
            KeyCombination combo;
            std::size_t box = 99;
            // A press toggles exactly its own box, whether sent as the generic, left or right key
            // and whatever mix of flags 1, 0x10 and 0x20 it carries, and the key stays unset.
            // Starting box at 99 shows the out-parameter really is written.
            EXPECT_EQ(ApplyComboKey(combo, k.vk, flags, &box), ComboKeyEffect::BoxToggled);
            EXPECT_EQ(box, k.box);
            for (std::size_t i = 0; i < kModifierBoxCount; ++i)
                EXPECT_EQ(combo.ticked[i], i == k.box) << k.vk << " " << flags;
            EXPECT_EQ(combo.key, 0u);
        }
        // Releases, and any other flag word, change nothing.
        for (std::uint32_t flags : {0x80u, 0x81u, 0x90u, 0xA0u, 0x2u, 0x48u}) {
            KeyCombination combo;
            combo.ticked[k.box] = true;
            // A flag word holding 0x80, 0x02 or 0x40 counts as no press, returns None and leaves
            // the ticked box as it was.
            EXPECT_EQ(ApplyComboKey(combo, k.vk, flags), ComboKeyEffect::None);
            EXPECT_TRUE(combo.ticked[k.box]);
        }
    }
}

TEST(KeyCombination, OtherKeysAreCapturedPressedOrReleased)
{
    KeyCombination combo;
    combo.ticked[kBoxAlt] = true;
    // A non-modifier key is captured even on release, and capturing it leaves the ticked boxes
    // unchanged.
    EXPECT_EQ(ApplyComboKey(combo, 'Q', 0x80), ComboKeyEffect::KeyCaptured);
    EXPECT_EQ(combo.key, static_cast<std::uint32_t>('Q'));
    EXPECT_TRUE(combo.ticked[kBoxAlt]);
}

TEST(KeyCombination, ResultIsType5WithTheCode)
{
    KeyPanelResult result;
    result.m_nButton = 3;
    // Ctrl+A yields type 5 with value 0x040100, and the button index 3 is not touched.
    CombinationResult(Feed({{0xA2, kPress}, {'A', kPress}}), result);
    EXPECT_EQ(result.m_nButton, 3);
    EXPECT_EQ(result.m_nResultType, kResultTypeCombo);
    EXPECT_EQ(result.m_nResultValue, 0x040100);
    EXPECT_EQ(PanelEndCode(result), 1);

    // An empty combination still sets type 5, but with value 0, so the panel ends with code 2.
    CombinationResult(KeyCombination{}, result);
    EXPECT_EQ(result.m_nResultType, kResultTypeCombo);
    EXPECT_EQ(result.m_nResultValue, 0);
    EXPECT_EQ(PanelEndCode(result), 2);
}

} // namespace
} // namespace k47
