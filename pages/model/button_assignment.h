// SPDX-License-Identifier: MIT
#pragma once
// What the button page does with the key setting panel's answer for button
// i: the Click rule and the sniper rule, then the record written for each
// result type; and which tabs show ticked.

#include <array>
#include <cstdint>

#include "config/button_setting.h"
#include "config/buttons.h"
#include "config/text.h"
#include "pages/model/key_panel_result.h"

namespace k47 {

constexpr std::array<std::int32_t, kButtonCount> kDefaultButtonTypes = {1, 4, 2, 8, 16, 11, 22};

enum class CommitVerdict { Apply, ClickRuleRefused, SniperRuleRefused };

// The Click rule first (a choice other than Click itself needs another
// button with Click), then the sniper rule (value 142 on a wheel direction).
CommitVerdict CheckPanelChoice(const ButtonSetting (&records)[kButtonCount], int button,
                               const KeyPanelResult& result);

// The refusals' messages, Chinese while chinese is set.
Text ClickRuleMessage(bool chinese);
Text SniperRuleMessage(bool chinese);

// Writes the accepted choice into record button and macroIds (entry button
// 0 unless a macro): type 5 the combination, 6 the macro, 19 the action and
// path, 121 Disable key, anything else the catalogue function. Fields the
// new type does not use keep their values.
void ApplyPanelChoice(ButtonSetting (&records)[kButtonCount],
                      std::uint32_t (&macroIds)[kButtonCount], int button,
                      const KeyPanelResult& result);

// A tab shows ticked while its button's function differs from the default.
bool ButtonTabTicked(const ButtonSetting (&records)[kButtonCount], int button);

} // namespace k47
