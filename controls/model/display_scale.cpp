// SPDX-License-Identifier: MIT
#include "controls/model/display_scale.h"

namespace k47 {
namespace {

// floor(n / d) for d > 0, whatever the sign of n.
int FloorDiv(long long n, long long d)
{
    // C++ division truncates toward zero, so a negative n with a remainder gives a quotient one
    // too high. For n = -7 and d = 2, q is -3 and the result is -4.
    const long long q = n / d;
    return static_cast<int>((n % d != 0 && n < 0) ? q - 1 : q);
}

} // namespace

int PictureSetDpi(int dpi)
{
    // The table is ascending, so the last set not above dpi wins: a dpi of 130 picks 120. Starting
    // at the first entry makes a dpi below 96 still get 100 %.
    int chosen = kPictureSetDpis[0];
    for (const int set : kPictureSetDpis)
        if (set <= dpi)
            chosen = set;
    return chosen;
}

const wchar_t* PictureSetFolder(int setDpi)
{
    switch (setDpi) {
    case 120:
        return L"125\\";
    case 144:
        return L"150\\";
    case 168:
        return L"175\\";
    case 192:
        return L"200\\";
    default:
        return L"";
    }
}

int DisplayScale::Px(int value) const
{
    // Adding half the base before flooring rounds half up. For value 10 at dpi 144: floor((1440 +
    // 48) / 96) = 15.
    return FloorDiv(static_cast<long long>(value) * dpi + kBaseDpi / 2, kBaseDpi);
}

int DisplayScale::Unscaled(int value) const
{
    // A dpi of zero or below returns the value unchanged instead of dividing by it.
    return dpi > 0 ? FloorDiv(static_cast<long long>(value) * kBaseDpi + dpi / 2, dpi) : value;
}

} // namespace k47
