// SPDX-License-Identifier: MIT
#include "framework/resource_picture.h"

#include "controls/layer_canvas.h"
#include "framework/app_folder.h"
#include "framework/gdi.h"
#include "framework/icon.h"
#include "framework/screen_scale.h"
#include "framework/shared_bitmap.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace k47 {
namespace {

// The program's scale for one test, back at 100 % after it.
class AtScale {
public:
    explicit AtScale(int dpi) { SetCurrentScale(dpi); }
    // Runs on every exit from the test's scope, an ASSERT's early return included, so the next
    // test starts at the base scale.
    ~AtScale() { SetCurrentScale(kBaseDpi); }
    // Copies are deleted so no second object restores the scale a second time.
    AtScale(const AtScale&) = delete;
    AtScale& operator=(const AtScale&) = delete;
};

bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    // The size test comes first so the start position text.size() - end.size() cannot wrap below
    // zero; for "a.bmp" and ".bmp" the compare starts at position 1.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsBitmap(const ResourcePicture& picture)
{
    return EndsWith(picture.file, L".bmp");
}

SIZE IconSize(const CIcon& icon)
{
    ICONINFO info{};
    // A null icon or a failed query gives 0 x 0, which then fails the size check instead of
    // reading empty bitmaps.
    if (!icon || !::GetIconInfo(icon.Get(), &info))
        return {0, 0};
    CBitmap colour(info.hbmColor), mask(info.hbmMask);
    // An icon with only a mask has a null colour bitmap, and its mask holds both halves stacked,
    // twice the icon's height.
    return BitmapSize(colour ? colour.Get() : mask.Get());
}

TEST(ResourcePicture, AtEachScaleTheLoadersReadThatSetsFilesAndAt100TheResources)
{
    struct Case {
        int screenDpi;
        const wchar_t* folder;
    };
    // A DPI of 150, between 144 (150 %) and 168 (175 %), still expects the 150 % folder.
    const Case cases[] = {{96, L"skins\\"},       {120, L"skins\\125\\"}, {144, L"skins\\150\\"},
                          {150, L"skins\\150\\"}, {168, L"skins\\175\\"}, {192, L"skins\\200\\"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenDpi);
        const AtScale scale(c.screenDpi);
        const DisplayScale s = CurrentScale();
        EXPECT_TRUE(
            EndsWith(SkinsPath(L"Main_Normal.bmp"), std::wstring(c.folder) + L"Main_Normal.bmp"));
        for (auto* p = ResourcePicturesBegin(); p != ResourcePicturesEnd(); ++p) {
            SCOPED_TRACE(p->file);
            const std::wstring path = ResourcePicturePath(p->id);
            // At the base scale the pictures come from the resources, so no file path is given.
            if (s.IsBase())
                EXPECT_TRUE(path.empty());
            else
                EXPECT_TRUE(EndsWith(path, std::wstring(c.folder) + p->file));
            if (!IsBitmap(*p))
                continue;
            // The set's picture has the scaled size of the resource, which
            // is the 100 % picture. The language flags are the utility's own
            // resources, not this program's: 37 x 22 at 100 %.
            CBitmap resource(static_cast<HBITMAP>(
                ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(p->id), IMAGE_BITMAP, 0,
                             0, LR_CREATEDIBSECTION)));
            const bool flag = std::wstring(p->file).rfind(L"flag_", 0) == 0;
            // Every bitmap other than a language flag must exist as a resource of this module.
            ASSERT_TRUE(resource || flag);
            const SIZE base = resource ? BitmapSize(resource) : SIZE{37, 22};
            // A flag at 100 % has neither a resource here nor a set file, so there is nothing to
            // load.
            if (!resource && s.IsBase())
                continue;
            CBitmap loaded(LoadResourceBitmap(p->id));
            ASSERT_TRUE(loaded);
            const SIZE size = BitmapSize(loaded);
            // The loaded picture must match the base size scaled by the same Px the program uses.
            EXPECT_EQ(size.cx, s.Px(base.cx));
            EXPECT_EQ(size.cy, s.Px(base.cy));
        }
    }
}

TEST(ResourcePicture, SharedBitmapsPngsAndIconsComeFromTheSetOfTheScaleInUse)
{
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        const AtScale scale(dpi);
        const DisplayScale s = CurrentScale();
        const SharedBitmap tabs = LoadSharedBitmap(IDB_MAIN_SET_PLAIN);
        ASSERT_TRUE(tabs);
        // 925 x 456 is the resource's own size, scaled here for the set in use.
        EXPECT_EQ(BitmapSize(*tabs).cx, s.Px(925));
        EXPECT_EQ(BitmapSize(*tabs).cy, s.Px(456));
        const CGdipBitmap back = LoadPngResource(IDP_LANGUAGE_MENU_BACK);
        ASSERT_TRUE(back);
        EXPECT_EQ(back.Width(), s.Px(65));
        EXPECT_EQ(back.Height(), s.Px(65));
        const CGdipBitmap flag = LoadPngResource(IDP_MENU_KOREAN);
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag.Width(), s.Px(19));
        EXPECT_EQ(flag.Height(), s.Px(11));
        const CIcon icon = CIcon::LoadPicture(IDI_TRAY_EXIT, s.Px(16), s.Px(16));
        // Only the width is compared, since a mask-only icon would report a doubled height.
        EXPECT_EQ(IconSize(icon).cx, s.Px(16));
    }
    // The scales hold their own pictures: back at 100 %, the shared bitmap
    // is the resource's again.
    const SharedBitmap base = LoadSharedBitmap(IDB_MAIN_SET_PLAIN);
    ASSERT_TRUE(base);
    EXPECT_EQ(BitmapSize(*base).cx, 925);
}

} // namespace
} // namespace k47
