// SPDX-License-Identifier: MIT
#include "pages/model/button_assignment.h"

#include "config/combo_text.h"
#include "config/function_catalogue.h"
#include "config/function_types.h"
#include "config/macro_table.h"

namespace k47 {
namespace {

// Valid indices run from 0 to kButtonCount-1; ApplyPanelChoice and ButtonTabTicked index their
// arrays only after this check.
bool IsButton(int button)
{
    return button >= 0 && button < static_cast<int>(kButtonCount);
}

} // namespace

// The rules are checked in order, so a choice that breaks both reports the click rule.
CommitVerdict CheckPanelChoice(const ButtonSetting (&records)[kButtonCount], int button,
                               const KeyPanelResult& result)
{
    // A choice that is itself the click function always passes the click rule.
    const bool clickItself =
        result.m_nResultType == kResultTypeCatalogue && result.m_nResultValue == kTypeClick;
    if (!clickItself) {
        // Otherwise another button must already hold click. For example, if only button 0 has
        // click and button 0 is given a macro, the loop finds no click and the choice is refused.
        bool otherClick = false;
        for (int i = 0; i < static_cast<int>(kButtonCount); ++i)
            otherClick = otherClick || (i != button && records[i].nType == kTypeClick);
        if (!otherClick)
            return CommitVerdict::ClickRuleRefused;
    }
    // Snipe is refused only on the two wheel buttons; other buttons may take it.
    if (result.m_nResultValue == kTypeSnipe &&
        (button == kButtonWheelForward || button == kButtonWheelBackward))
        return CommitVerdict::SniperRuleRefused;
    return CommitVerdict::Apply;
}

Text ClickRuleMessage(bool chinese)
{
    return chinese ? u"请保留至少一个键为\"单击\"功能!"
                   : u"At least one button must be configured as 'Left click'!";
}

Text SniperRuleMessage(bool chinese)
{
    return chinese ? u"此按键不可使用狙击功能!" : u"This key can not use the sniper function!";
}

void ApplyPanelChoice(ButtonSetting (&records)[kButtonCount],
                      std::uint32_t (&macroIds)[kButtonCount], int button,
                      const KeyPanelResult& result)
{
    // A button out of range changes nothing. The rules are not checked here.
    if (!IsButton(button))
        return;
    ButtonSetting& record = records[button];
    const std::int32_t k = result.m_nResultType;
    const std::int32_t v = result.m_nResultValue;
    // The type is first set to the result type; the default case overwrites it with the value,
    // since catalogue choices store the function type itself.
    record.nType = k;
    // This is cleared for every choice, so only a macro choice leaves a macro id for the button.
    macroIds[button] = 0;
    Text name;
    switch (k) {
    case kResultTypeCombo:
        record.dwComboCode = static_cast<std::uint32_t>(v);
        name = GetComboText(static_cast<std::uint32_t>(v));
        break;
    case kResultTypeMacro: {
        macroIds[button] = static_cast<std::uint32_t>(v);
        record.nMacroId = static_cast<std::uint32_t>(v);
        // When no slot holds the id, the name stays empty and the button's shown name is cleared.
        const int slot = FindMacro(static_cast<std::uint32_t>(v));
        if (slot >= 0)
            name = FieldText(g_MacroTable[slot].Name, kMacroNameUnits);
        break;
    }
    case kResultTypeAdvanced:
        record.dwAction = static_cast<std::uint32_t>(v);
        // The chosen path becomes both the button's shown name and its target.
        name = FieldText(result.m_szResultText, kButtonPathUnits);
        CopyToField(name, record.szTarget, kButtonPathUnits);
        break;
    case kResultTypeDisable:
        name = GetFunctionName(kTypeDisable);
        break;
    default:
        record.nType = v;
        name = GetFunctionName(v);
        break;
    }
    // Every case ends here, writing its name, even an empty one, into szName.
    CopyToField(name, record.szName, kButtonNameUnits);
}

bool ButtonTabTicked(const ButtonSetting (&records)[kButtonCount], int button)
{
    // A tab is marked when its button's type differs from that button's default type; a button out
    // of range is never marked.
    return IsButton(button) && records[button].nType != kDefaultButtonTypes[button];
}

} // namespace k47
