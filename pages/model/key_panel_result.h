// SPDX-License-Identifier: MIT
#pragma once
// What the key setting panel decides: its result fields, which sub-page a
// tab shows and whether the hooks forward input meanwhile, which source
// answers OK, Restore, and the panel's own texts and place.

#include <cstdint>

#include "config/button_setting.h"
#include "config/function_types.h"
#include "config/text.h"

namespace k47 {

// The panel's result, in the order the button page reads it: index, value,
// type, text. The sub-pages' GetResult receive it whole (the address of
// m_nButton) and write the three fields after the index.
struct KeyPanelResult {
    std::int32_t m_nButton = 0;      // 0-6, set before the panel runs
    std::int32_t m_nResultValue = 0; // 0: nothing chosen
    std::int32_t m_nResultType = 0;  // 0, 5, 6, 19 or 121
    char16_t m_szResultText[kButtonPathUnits] = {};
};

// The result's type is the record's function type the panel chose; 0 stands
// for a function of the catalogue, named by the value.
constexpr std::int32_t kResultTypeCatalogue = 0;
constexpr std::int32_t kResultTypeCombo = kTypeCombo;
constexpr std::int32_t kResultTypeMacro = kTypeMacro;
constexpr std::int32_t kResultTypeAdvanced = kTypeAdvanced;
constexpr std::int32_t kResultTypeDisable = kTypeDisable;
constexpr std::int32_t kDisableKeyValue = 7;

// The sub-pages, in tab order.
enum class KeyPanelPage { Combo, Macro, Base, Advance, None };

// What SelectPage(p) leaves: the ticked tab and shown sub-page (None: no
// tab ticked, no page shown) when changesPages, the page number kept, and
// the hooks' switches when changesSwitches.
struct KeyPanelView {
    bool changesPages = false;
    KeyPanelPage shown = KeyPanelPage::None;
    int page = 2;
    bool changesSwitches = false;
    std::uint32_t forwardKeys = 0;
    std::uint32_t forwardMouse = 0;
};

// SelectPage(p) from the current page number: with Disable key ticked every
// tab is unticked and every page hidden, and nothing else changes; pages 1
// and 2 show the key combination page, keys forwarded on 2 only; 3 macro,
// 4 basic, 5 advanced; any other p only takes the number and the switches.
KeyPanelView SelectKeyPanelPage(bool disableTicked, int currentPage, int p);

// The source whose answer OK takes, the first that applies: Disable key,
// then the visible basic, advanced, macro and key combination page.
enum class OkSource { DisableKey, Base, Advance, Macro, Combo, Nothing };
OkSource PickOkSource(bool disableTicked, KeyPanelPage visible);

// OK with Disable key ticked.
void SetDisableKeyResult(KeyPanelResult& result);
// Restore: the button's default function type as a catalogue choice; 0
// (nothing) for an index outside 0-6.
void SetRestoreResult(KeyPanelResult& result);
// The panel ends with OK (1) when a value was chosen, else with cancel (2).
int PanelEndCode(const KeyPanelResult& result);

// Where the panel goes: centred on the parent's window rectangle, integer
// division.
struct PanelOrigin {
    int left;
    int top;
};
PanelOrigin CentrePanel(int parentLeft, int parentTop, int parentWidth, int parentHeight,
                        int pictureWidth, int pictureHeight);

// The panel's captions and painted texts, Chinese while chinese is set.
Text PanelTitle(bool chinese);
// "Current function: " and the button's current function.
Text CurrentFunctionLine(bool chinese, TextView current);
Text DisableKeyLabel(bool chinese);
Text OkCaptionText(bool chinese);
Text RestoreCaption(bool chinese);
// Tab 0-3: key combination, macro, basic, advanced.
Text TabCaption(int tab, bool chinese);

} // namespace k47
