// SPDX-License-Identifier: MIT
#include "config/user_start.h"

#include "config/chinese_ui.h"

namespace k47 {

// ProcessElevated also answers true when elevation cannot be told, so an uncertain state never
// takes the plain start.
UserStart StartWithUserRights(IUserShellRoads& roads, const ShellRequest& request)
{
    if (!roads.ProcessElevated()) {
        roads.OpenHere(request);
        return UserStart::Here;
    }
    // An elevated process has no fallback to OpenHere: a failed desktop start yields NotStarted,
    // so the item never inherits administrator rights.
    return roads.OpenThroughDesktop(request) ? UserStart::ThroughDesktop : UserStart::NotStarted;
}

Text NotStartedText(TextView item)
{
    // g_ChineseUI is read at each call, so the text follows the language flag as it stands then.
    if (g_ChineseUI)
        return u"未启动 " + Text(item) +
               u"：桌面外壳不可用，无法以您自己的权限（而非管理员权限）启动它。";
    return Text(item) + u" was not started: the desktop's shell, which starts it with your own "
                        u"rights instead of administrator rights, is not available.";
}

} // namespace k47
