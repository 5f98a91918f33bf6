// SPDX-License-Identifier: MIT
#include "controls/load_picture_file.h"

#include "framework/file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace k47 {
namespace {

// A 24-bit bitmap file of w x h pixels of one colour (blue, green, red).
std::vector<std::uint8_t> BmpFile(int w, int h, std::uint8_t b = 0x80, std::uint8_t g = 0x80,
                                  std::uint8_t r = 0x80)
{
    // Each row is rounded up to a multiple of 4 bytes: 7 pixels take 21 bytes, which are stored as
    // 24.
    const int stride = (w * 3 + 3) & ~3;
    const auto pixels = static_cast<std::uint32_t>(stride * h);
    // The pixels start after 54 bytes of headers, a 14-byte file header followed by a 40-byte info
    // header.
    std::vector<std::uint8_t> f(54 + pixels, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // With a positive height the file stores rows bottom-up; since every pixel has the
            // same colour, the row order does not matter here.
            const std::size_t at = 54 + static_cast<std::size_t>(y * stride + x * 3);
            f[at] = b;
            f[at + 1] = g;
            f[at + 2] = r;
        }
    }
    // Writes v as four little-endian bytes, the byte order the bitmap format uses.
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    // Offset 2 holds the whole file's size, 6 is reserved, and 10 holds the offset of the pixel
    // data.
    put32(2, static_cast<std::uint32_t>(f.size()));
    put32(6, 0);
    put32(10, 54);
    // Offset 14 holds the size of the info header, followed by the width and the height.
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    // One colour plane in the low 16 bits and 24 bits per pixel in the high 16, both written as
    // one 32-bit value.
    put32(26, 1 | (24 << 16));
    // Compression 0 means uncompressed pixels, followed by the size of the pixel data in bytes.
    put32(30, 0);
    put32(34, pixels);
    // 2835 pixels per metre in each direction; the two zeros after that leave the colour-table
    // counts empty.
    put32(38, 2835);
    put32(42, 2835);
    put32(46, 0);
    put32(50, 0);
    return f;
}

std::wstring TempFile(const wchar_t* name)
{
    // GetTempPathW returns the folder with a trailing backslash, so the name is appended directly.
    wchar_t dir[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, dir);
    return std::wstring(dir) + name;
}

TEST(LoadPictureFile, LoadsABitmapFileAndReportsItsSize)
{
    const std::wstring path = TempFile(L"k47_picture_test.bmp");
    // The bytes are given in blue, green, red order, so the colour read back is RGB(0xF0, 0x80,
    // 0x10).
    const auto bytes = BmpFile(7, 3, 0x10, 0x80, 0xF0);
    {
        CFile out;
        ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(out.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    }
    // The bitmap already holds a 1x1 picture, so the test shows the load replaces it.
    CBitmap bitmap(::CreateBitmap(1, 1, 1, 1, nullptr));
    SIZE size{};
    EXPECT_TRUE(LoadPictureFile(path.c_str(), bitmap, &size));
    EXPECT_EQ(size.cx, 7);
    EXPECT_EQ(size.cy, 3);
    EXPECT_EQ(BitmapSize(bitmap).cx, 7);
    // A 24-bit file stays 24-bit, its colours unchanged.
    DIBSECTION dib{};
    // GetObjectW fills the whole DIBSECTION only when the bitmap is a DIB section.
    ASSERT_EQ(::GetObjectW(bitmap, sizeof(dib), &dib), int(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
    CMemDC dc(nullptr);
    CSelectObject keep(dc, bitmap);
    // (6, 2) is the last pixel of the 7x3 picture.
    EXPECT_EQ(::GetPixel(dc, 6, 2), RGB(0xF0, 0x80, 0x10));
    ::DeleteFileW(path.c_str());
}

TEST(LoadPictureFile, AMissingOrBrokenFileLeavesNoBitmapAndNoSize)
{
    const std::wstring broken = TempFile(L"k47_broken_picture.bmp");
    {
        CFile out;
        ASSERT_TRUE(out.Open(broken.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(out.Write("not a picture", 13));
    }
    // A path on a drive that does not exist and a file holding text rather than a picture must
    // both fail in the same way.
    for (const std::wstring& path : {std::wstring(L"Z:\\no\\such\\picture.bmp"), broken}) {
        CBitmap bitmap(::CreateBitmap(1, 1, 1, 1, nullptr));
        // The size starts at 5 by 5 so the test can tell that a failed load resets it to zero.
        SIZE size{5, 5};
        EXPECT_FALSE(LoadPictureFile(path.c_str(), bitmap, &size));
        EXPECT_FALSE(bitmap);
        EXPECT_EQ(size.cx, 0);
        EXPECT_EQ(size.cy, 0);
    }
    ::DeleteFileW(broken.c_str());
}

} // namespace
} // namespace k47
