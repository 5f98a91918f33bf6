// SPDX-License-Identifier: MIT
#include "pages/model/support_texts.h"

#include "config/chinese_ui.h"
#include "config/text_format.h"

namespace k47 {

namespace {

// g_ChineseUI is read on each call, so a change of language shows in the next text asked for.
Text Pick(const char16_t* chinese, const char16_t* english)
{
    return g_ChineseUI ? chinese : english;
}

} // namespace

Text RestoreDefaultsQuestion()
{
    return Pick(u"确定要恢复默认设置?", u"Do you want to restore the default setting?");
}

Text UpdateFailedText()
{
    return Pick(u"升级失败!", u"Update failed");
}

Text DriverUpdateQuestion()
{
    return Pick(u"鼠标驱动程序有更新，是否下载最新版本？", u"Mouse driver update. Update now?");
}

Text DriverLatestText()
{
    return Pick(u"驱动已经是最新版本！", u"Driver is the latest version.");
}

Text FirmwareUpdateQuestion()
{
    return Pick(u"游戏鼠标固件有更新,是否更新到最新版本?",
                u"A new version of firmware is available for the gaming mouse, whether to "
                u"update or not?");
}

Text FirmwareLatestText()
{
    return Pick(u"固件已经是最新版本.", u"Firmware is the latest version.");
}

Text FirmwareDownloadFailedText()
{
    // English in every language: it does not go through Pick.
    return u"New-version firmware download failed.";
}

Text ImportSuccessText(TextView path)
{
    // FormatWithText puts the path where %s stands, so a path C:\p.prf gives "C:\p.prf import
    // success!".
    return FormatWithText(u"%s import success!", path);
}

Text ImportInvalidText(TextView path)
{
    return FormatWithText(u"%s is an invaild Profile!", path);
}

// Export results use the same pattern, with the full path first.
Text ExportSuccessText(TextView path)
{
    return FormatWithText(u"%s export success!", path);
}

Text ExportFailedText(TextView path)
{
    return FormatWithText(u"%s export failed!", path);
}

} // namespace k47
