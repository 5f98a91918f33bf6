// SPDX-License-Identifier: MIT
#include "pages/model/key_panel_result.h"

#include "config/buttons.h"

namespace k47 {

KeyPanelView SelectKeyPanelPage(bool disableTicked, int currentPage, int p)
{
    KeyPanelView view;
    // With Disable key ticked, the page number stays current and changesSwitches stays false, so
    // the hooks' forwarding is left alone while shown stays None.
    view.page = currentPage;
    if (disableTicked) {
        view.changesPages = true;
        return view;
    }
    view.page = p;
    // For example, p = 1 shows Combo with no keys forwarded, p = 2 shows Combo and forwards keys,
    // and p = 7 keeps 7 as the page, changes no pages, and sets both switches to 0.
    view.changesPages = p >= 1 && p <= 5;
    view.changesSwitches = true;
    view.forwardKeys = p == 2 ? 1 : 0;
    // Mouse forwarding is switched off on every page.
    view.forwardMouse = 0;
    switch (p) {
    case 1:
    case 2:
        view.shown = KeyPanelPage::Combo;
        break;
    case 3:
        view.shown = KeyPanelPage::Macro;
        break;
    case 4:
        view.shown = KeyPanelPage::Base;
        break;
    case 5:
        view.shown = KeyPanelPage::Advance;
        break;
    default:
        view.shown = KeyPanelPage::None;
        break;
    }
    return view;
}

OkSource PickOkSource(bool disableTicked, KeyPanelPage visible)
{
    if (disableTicked)
        return OkSource::DisableKey;
    switch (visible) {
    case KeyPanelPage::Base:
        return OkSource::Base;
    case KeyPanelPage::Advance:
        return OkSource::Advance;
    case KeyPanelPage::Macro:
        return OkSource::Macro;
    case KeyPanelPage::Combo:
        return OkSource::Combo;
    default:
        return OkSource::Nothing;
    }
}

void SetDisableKeyResult(KeyPanelResult& result)
{
    // Value 7 with type 121. A nonzero value, so PanelEndCode ends with OK.
    result.m_nResultValue = kDisableKeyValue;
    result.m_nResultType = kResultTypeDisable;
}

void SetRestoreResult(KeyPanelResult& result)
{
    // Only the value changes; m_nResultType keeps whatever it held before Restore.
    const int button = result.m_nButton;
    result.m_nResultValue =
        button >= 0 && button < static_cast<int>(kButtonCount) ? kButtons[button].defaultType : 0;
}

int PanelEndCode(const KeyPanelResult& result)
{
    // Any nonzero value, negative ones included, counts as chosen.
    return result.m_nResultValue != 0 ? 1 : 2;
}

PanelOrigin CentrePanel(int parentLeft, int parentTop, int parentWidth, int parentHeight,
                        int pictureWidth, int pictureHeight)
{
    // For example, a parent at 100,50 of size 800 by 600 and a picture of 300 by 201 give 100 +
    // 250 = 350 and 50 + 399/2 = 249. A picture larger than the parent gives an origin left of or
    // above it, with division truncating toward zero.
    return {parentLeft + (parentWidth - pictureWidth) / 2,
            parentTop + (parentHeight - pictureHeight) / 2};
}

Text PanelTitle(bool chinese)
{
    return chinese ? u"按键设定面板" : u"Key setting panel";
}

Text CurrentFunctionLine(bool chinese, TextView current)
{
    Text line = chinese ? u"当前功能: " : u"Current function: ";
    line += current;
    return line;
}

Text DisableKeyLabel(bool chinese)
{
    return chinese ? u"禁用按键" : u"Disable key";
}

Text OkCaptionText(bool chinese)
{
    return chinese ? u"确定" : u"OK";
}

Text RestoreCaption(bool chinese)
{
    return chinese ? u"恢复默认" : u"Restore";
}

Text TabCaption(int tab, bool chinese)
{
    static const char16_t* const kChinese[] = {u"组合键", u"宏设置", u"基本功能", u"高级功能"};
    static const char16_t* const kOther[] = {u"Singlecomb", u"Macro Set", u"Base", u"Advanced"};
    // A tab outside 0-3 gets an empty caption.
    if (tab < 0 || tab > 3)
        return Text();
    return chinese ? kChinese[tab] : kOther[tab];
}

} // namespace k47
