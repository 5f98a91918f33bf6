// SPDX-License-Identifier: MIT
#include "config/hint_codes.h"

#include "config/lang_text.h"

namespace k47 {
namespace {

// Pairs a hint code with the language key whose loaded text that hint shows.
struct HintRow {
    HintCode code;
    std::string_view key;
};

// clang-format off
using namespace hint;
// Every code here except the button codes 17-23 and kClear has a row. Lookup is a plain scan, so
// row order does not matter, but if a code appeared twice only its first row would ever be found.
// A key that kLangKeys does not hold would show an empty hint, because LangTextOf gives the empty
// text for it.
constexpr HintRow kHintRows[] = {
    // main window
    {kProfileFirst, "str_profile1"}, {kProfileFirst + 1, "str_profile2"},
    {kProfileFirst + 2, "str_profile3"}, {kProfileFirst + 3, "str_profile4"},
    {kProfileFirst + 4, "str_profile5"}, {kApply, "str_ok"}, {kTabFirst, "str_main"},
    {kTabFirst + 1, "str_led_title"}, {kTabFirst + 2, "str_macro_manager"},
    {kTabFirst + 3, "str_sts"}, {kTabFirst + 4, "str_about"},
    // button assignment page
    {kDpi, "str_dpiwant"}, {kPointerSpeed, "str_mouseSpeed"}, {kPrecision, "str_improveAccuracy"},
    {kLiftOff, "str_sheight"}, {kReportRate, "str_rollingrate"}, {kWheelLines, "str_rollerColumn"},
    {kOneScreen, "str_rollerScreen"},
    // lighting page
    {kLightSpectrum, "str_ledspe"}, {kLightApmBreathing, "str_led_apmbre"},
    {kLightBreathing, "str_led_norbre"}, {kLightSteady, "str_led_brealways"},
    {kLightFrequency, "str_led_frequency"}, {kLightBrightness, "str_led_brightness"},
    {kLightBodyOn, "str_led_body_on"}, {kLightBodyOff, "str_led_body_off"},
    {kLightCustomColour, "str_led_custom"}, {kLightOff, "str_led_off"},
    // macro page
    {kNewMacro, "str_new_macro"}, {kDeleteMacro, "str_del_macro"}, {kInsertEvent, "str_macro_new"},
    {kDeleteEvent, "str_macro_del"}, {kModifyEvent, "str_macro_modify"}, {kRecord, "str_macro_start"},
    {kDelay, "str_macro_delay"}, {kRepeat, "str_macro_loop"}, {kKeyOption, "str_macro_msg6"},
    {kPauseOption, "str_macro_msg7"}, {kMouseLeft, "str_click"}, {kMouseMiddle, "str_middle"},
    {kMouseRight, "str_menu"},
    // statistics page
    {kResetStatistics, "str_resetSts"}, {kTrophy, "str_cups"}, {kBounces, "str_bounce_hint"},
    {kBounceGuard, "str_bounce_guard"},
    // support page
    {kUpdate, "str_update"}, {kWebSite, "str_orvekWeb"}, {kRestoreDefaults, "str_defaultname"},
    {kImport, "str_importFile"}, {kExport, "str_exportFile"},
};
// clang-format on

} // namespace

std::string_view HintKey(HintCode code)
{
    // Linear scan over the whole table; the first row whose code matches wins.
    for (const auto& row : kHintRows) {
        if (row.code == code)
            return row.key;
    }
    // An empty key means "no text": the button codes, kClear and any unknown code end here, and
    // HintText turns this into an empty hint.
    return {};
}

Text HintText(HintCode code, const std::array<Text, kHintButtonCount>& buttonNames)
{
    // The button range is tested before the table, so codes 17-23 never need rows. The index is
    // code minus 17, for example code 20 gives buttonNames[3]; the static_assert in the header
    // keeps this within the seven entries.
    if (code >= hint::kButtonFirst && code <= hint::kButtonLast)
        return buttonNames[std::size_t(code - hint::kButtonFirst)];
    std::string_view key = HintKey(code);
    // An empty key skips the lookup. Otherwise the text held for the key now is copied out, so a
    // later language load does not change a hint already built.
    return key.empty() ? Text() : LangTextOf(key);
}

} // namespace k47
