// SPDX-License-Identifier: MIT
#include "pages/model/support_texts.h"

#include "fakes/scoped_chinese_ui.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(SupportTexts, PairsFollowTheChosenLanguage)
{
    struct Case {
        // Each case pairs a text function with the result expected in Chinese and in English.
        Text (*text)();
        const char16_t* chinese;
        const char16_t* english;
    };
    const Case cases[] = {
        {RestoreDefaultsQuestion, u"确定要恢复默认设置?",
         u"Do you want to restore the default setting?"},
        {UpdateFailedText, u"升级失败!", u"Update failed"},
        {DriverLatestText, u"驱动已经是最新版本！", u"Driver is the latest version."},
        {FirmwareLatestText, u"固件已经是最新版本.", u"Firmware is the latest version."},
        {FirmwareDownloadFailedText, u"New-version firmware download failed.",
         u"New-version firmware download failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.english));
        {
            // The Chinese setting lasts only to the end of the braces, so the English guard that
            // follows starts from a clean state.
            test::ScopedChineseUI chinese(1);
            EXPECT_EQ(c.text(), c.chinese);
        }
        test::ScopedChineseUI english(0);
        EXPECT_EQ(c.text(), c.english);
    }
}

TEST(SupportTexts, ProfileFileResultsCarryThePathAsItIs)
{
    // The path is copied in verbatim: "%s" is not treated as a format and the spaces are kept.
    EXPECT_EQ(ImportInvalidText(u"C:\\100%s.cfg"), u"C:\\100%s.cfg is an invaild Profile!");
    EXPECT_EQ(ExportFailedText(u"D:\\a b\\x.cfg"), u"D:\\a b\\x.cfg export failed!");
}

} // namespace
} // namespace k47
