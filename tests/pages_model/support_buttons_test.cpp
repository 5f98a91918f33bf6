// SPDX-License-Identifier: MIT
#include "pages/model/support_buttons.h"

#include <gtest/gtest.h>

#include <optional>

namespace k47 {
namespace {

TEST(SupportButtons, RowsInCreationOrder)
{
    // Each row's button equals its index, so the table follows the creation order.
    for (std::size_t i = 0; i < kSupportButtonCount; ++i)
        EXPECT_EQ(static_cast<std::size_t>(kSupportButtons[i].button), i);
}

TEST(SupportButtons, HintsOverTheGrownRectangles)
{
    struct Case {
        int x, y;
        std::optional<std::int64_t> hint;
    };
    // The points probe the edges of each grown rectangle. For example, x = 215 is inside the first
    // button and 216 is outside. Between hints 51 and 52, x = 224 is inside 51, 229 is in neither,
    // and 233 is inside 52.
    const Case cases[] = {
        {150, 280, 48},           {99, 263, 48},
        {215, 293, 48},           {216, 280, std::nullopt},
        {450, 270, 48},           {711, 264, 49},
        {826, 293, 49},           {827, 270, std::nullopt},
        {133, 388, 51},           {224, 420, 51},
        {229, 400, std::nullopt}, {233, 400, 52},
        {324, 420, 52},           {784, 387, 50},
        {873, 417, 50},           {874, 418, std::nullopt},
        {98, 280, std::nullopt},  {500, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The buttons lie apart: at most one asks.
        EXPECT_EQ(HintCodesAt(SupportHintTargets(), Point{c.x, c.y}),
                  c.hint ? std::vector<HintCode>{*c.hint} : std::vector<HintCode>{});
    }
}

} // namespace
} // namespace k47
