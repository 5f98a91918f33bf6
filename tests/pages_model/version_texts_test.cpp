// SPDX-License-Identifier: MIT
#include "pages/model/version_texts.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(VersionTexts, FirmwareFieldAndCaption)
{
    struct Case {
        bool answered;
        std::int32_t version;
        const char16_t* field;
        const char16_t* caption;
    };
    // Each row gives the answered flag and version number, then the expected field and caption.
    // The caption is read from the field text: 25 gives V 2.5, 255 also gives V 2.5, and 5 gives V
    // 5.0. Version 0 or an unanswered query leaves the field empty, and the caption becomes
    // Unknown.
    const Case cases[] = {
        {true, 25, u"25", u"V 2.5"},   {true, 12, u"12", u"V 1.2"}, {true, 5, u"5", u"V 5.0"},
        {true, 255, u"255", u"V 2.5"}, {true, 0, u"", u"Unknown"},  {false, 25, u"", u"Unknown"},
        {true, -3, u"-3", u"V -.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.field));
        const Text field = FirmwareVersionField(c.answered, c.version);
        EXPECT_EQ(field, c.field);
        // The caption takes the field just produced, not the number, so each row checks the two
        // functions as a chain.
        EXPECT_EQ(FirmwareVersionCaption(field), c.caption);
    }
}

TEST(VersionTexts, UtilityCaptionIsTheProductVersion)
{
    EXPECT_EQ(UtilityVersionCaption("2.10.3"), u"V 2.10.3");
    EXPECT_EQ(UtilityVersionCaption(), u"V " + FromAscii(K47_PROJECT_VERSION));
}

} // namespace
} // namespace k47
