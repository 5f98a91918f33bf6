// SPDX-License-Identifier: MIT
#include "pages/model/button_page_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace k47::buttons_page {
namespace {

using Codes = std::vector<std::int64_t>;

// Each point is checked against the page's whole target table with the default one-pixel growth,
// so a point may yield none, one or several codes.
TEST(ButtonPageLayout, HintCodesByControl)
{
    struct Case {
        const char* what;
        Point p;
        Codes codes;
    };
    const Case cases[] = {
        {"a DPI box", {90, 72}, {11}},
        {"one pixel outside a DPI box still counts", {68, 65}, {11}},
        {"two pixels outside does not", {67, 72}, {}},
        {"pointer-speed slider", {200, 172}, {12}},
        {"precision box", {100, 210}, {13}},
        {"lift-off slider", {500, 172}, {14}},
        {"a report-rate button", {150, 310}, {15}},
        {"one-screen choice", {450, 368}, {60}},
        {"lines choice", {450, 338}, {16}},
        {"spin up", {600, 335}, {16}},
        {"spin down", {600, 346}, {16}},
        {"wheel-lines box", {580, 355}, {16}},
        {"between the spin buttons both ask", {600, 340}, {16, 16}},
        {"left tab", {50, 420}, {17}},
        {"wheel backward tab", {620, 420}, {23}},
        // Window rectangles overlap where the slants meet: both tabs ask.
        {"where the right and forward tabs' boxes overlap", {290, 420}, {19, 20}},
        {"the background", {700, 40}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintCodesAt(HintTargets(), c.p), c.codes) << c.what;
}

// The marker band is the tab's window rectangle less 17 pixels on the left and 18 on the right,
// with the top edge included and the bottom excluded.
TEST(ButtonPageLayout, MarkerBandLeavesOutTheSlantedEnds)
{
    const Rect tab = TabWindowRect(2);
    EXPECT_EQ(tab, (Rect{186, 408, 302, 441}));
    struct Case {
        int x, y;
        bool shown;
    };
    // For tab 2 that leaves x from 203 to 284 and y from 408 to 440. Each case sits on one side of
    // those limits.
    const Case cases[] = {
        {244, 420, true},      {186 + 17, 420, true},  {186 + 16, 420, false},
        {302 - 18, 420, true}, {302 - 17, 420, false}, {244, 407, false},
        {244, 440, true},      {244, 441, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InMarkerBand(tab, Point{c.x, c.y}), c.shown) << c.x << "," << c.y;
    // Tab 0 shares tab 2's top and bottom and differs only in its horizontal span.
    EXPECT_EQ(TabWindowRect(0), (Rect{19, 408, 127, 441}));
}

} // namespace
} // namespace k47::buttons_page
