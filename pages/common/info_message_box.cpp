// SPDX-License-Identifier: MIT
#include "pages/common/info_message_box.h"

#include "pages/common/info_dlg.h"
#include "platform/win32/wide_text.h"

#include <string>

namespace k47 {
// The qualified call reaches the free function declared in info_dlg.h, not this member; its
// result, 1 for OK and 2 otherwise, passes back unchanged.
int CInfoMessageBox::ShowInfoMessage(TextView text, int mode)
{
    return k47::ShowInfoMessage(WideText(text), mode);
}

void CInfoMessageBox::ShowPlatformMessage(TextView text, TextView caption)
{
    // Both strings live to the end of the method, so their c_str pointers stay valid through the
    // blocking call.
    const std::wstring t = WideText(text);
    const std::wstring c = WideText(caption);
    ::MessageBoxW(m_hOwner ? m_hOwner : ::GetActiveWindow(), t.c_str(), c.c_str(), MB_OK);
}

} // namespace k47
