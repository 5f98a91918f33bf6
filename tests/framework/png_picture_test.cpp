// SPDX-License-Identifier: MIT
#include "framework/png_picture.h"

#include "framework/com_apartment.h"
#include "framework/file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace k47 {
namespace {

// A folder of the build's program folder, seen through Wine's Z: drive.
std::wstring DistPath(const char* relative)
{
    // With K47_DIST_DIR set to "/b/dist", for example, "skins/Slider.png" becomes
    // "Z:\b\dist\skins\Slider.png".
    std::wstring path = L"Z:";
    for (const char* p = K47_DIST_DIR; *p; ++p)
        path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    path += L'\\';
    for (const char* p = relative; *p; ++p)
        path += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return path;
}

std::vector<unsigned char> ReadBytes(const std::wstring& path)
{
    CFile file;
    std::vector<unsigned char> bytes;
    // Returns empty both when the file cannot be opened and when it reads short.
    if (!file.Open(path.c_str(), CFile::modeRead))
        return bytes;
    // The length is narrowed to 32 bits for Read, and a short read clears the bytes.
    bytes.resize(static_cast<std::size_t>(file.GetLength()));
    if (file.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size())) !=
        static_cast<std::int64_t>(bytes.size()))
        bytes.clear();
    return bytes;
}

void WriteBytes(const std::wstring& path, const std::vector<unsigned char>& bytes)
{
    CFile out;
    // A failed ASSERT in a void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(out.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
}

std::wstring TempFile(const wchar_t* name)
{
    wchar_t dir[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, dir);
    // GetTempPathW's result ends in a backslash, so the name is appended directly.
    return std::wstring(dir) + name;
}

// Every .png below folder, subfolders included.
void FindPngs(const std::wstring& folder, std::vector<std::wstring>& found)
{
    WIN32_FIND_DATAW entry{};
    HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = entry.cFileName;
        // Following "." or ".." would search the same folder or its parent again.
        if (name == L"." || name == L"..")
            continue;
        const std::wstring path = folder + L"\\" + name;
        // Subfolders are searched recursively. Files match on a case-insensitive ".png" ending,
        // and the length test skips a name that is only ".png".
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            FindPngs(path, found);
        else if (name.size() > 4 && ::lstrcmpiW(name.c_str() + name.size() - 4, L".png") == 0)
            found.push_back(path);
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

// The two pictures' pixels, read as 32-bit ARGB, are the same.
::testing::AssertionResult SamePixels(const CGdipBitmap& a, const CGdipBitmap& b)
{
    if (!a || !b)
        return ::testing::AssertionFailure() << "an empty picture";
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return ::testing::AssertionFailure() << "sizes " << a.Width() << "x" << a.Height()
                                             << " and " << b.Width() << "x" << b.Height();
    // Both pictures are locked as 32-bit ARGB, so pictures stored in different formats are
    // compared by their pixels.
    const Gdiplus::GpRect all{0, 0, a.Width(), a.Height()};
    Gdiplus::BitmapData da{}, db{};
    gp::GdipBitmapLockBits(a.Get(), &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &da);
    gp::GdipBitmapLockBits(b.Get(), &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &db);
    int differing = -1;
    for (int y = 0; y < a.Height() && differing < 0; ++y) {
        // Only Width*4 bytes of each row are compared, because a stride may include padding beyond
        // them. The loop stops at the first row that differs.
        if (std::memcmp(static_cast<const char*>(da.Scan0) + std::ptrdiff_t(y) * da.Stride,
                        static_cast<const char*>(db.Scan0) + std::ptrdiff_t(y) * db.Stride,
                        std::size_t(a.Width()) * 4) != 0)
            differing = y;
    }
    // Both locks are released before any result is returned.
    gp::GdipBitmapUnlockBits(a.Get(), &da);
    gp::GdipBitmapUnlockBits(b.Get(), &db);
    if (differing >= 0)
        return ::testing::AssertionFailure() << "row " << differing << " differs";
    return ::testing::AssertionSuccess();
}

// A PNG file of a bitmap of w x h pixels in format, written by GDI+.
void SavePng(const std::wstring& path, int w, int h, Gdiplus::PixelFormat format)
{
    Gdiplus::GpBitmap* raw = nullptr;
    ASSERT_EQ(gp::GdipCreateBitmapFromScan0(w, h, 0, format, nullptr, &raw), Gdiplus::Ok);
    // From here CGdipBitmap owns raw, so a failed ASSERT below still frees it.
    CGdipBitmap bitmap(raw);
    if (format == PixelFormat32bppARGB) {
        // Sets every 97th pixel of the top row to a half-transparent colour that changes with x,
        // so a 32-bit picture is not uniform and alpha is part of the comparison.
        for (int x = 0; x < w; x += 97)
            gp::GdipBitmapSetPixel(raw, x, 0, 0x80FF4000u + static_cast<unsigned>(x));
    }
    // GDI+'s PNG encoder.
    const CLSID png = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    ASSERT_EQ(gp::GdipSaveImageToFile(raw, path.c_str(), &png, nullptr), Gdiplus::Ok);
}

struct PngPicture : ::testing::Test {
    // The program's window thread has an apartment; the fast path needs one.
    CComApartment apartment;
};

TEST_F(PngPicture, EveryShippedPictureDecodesByTheFastPathAsGdiplusDecodesIt)
{
    std::vector<std::wstring> pngs;
    FindPngs(DistPath("skins"), pngs);
    // Requiring more than 10 pictures shows that the folder was found, since an empty search would
    // pass every check.
    ASSERT_GT(pngs.size(), 10u);
    for (const std::wstring& path : pngs) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        const std::vector<unsigned char> bytes = ReadBytes(path);
        // Both the fast path alone and DecodePictureFile must give the same pixels as GDI+.
        const CGdipBitmap fast = DecodePngFast(bytes.data(), bytes.size());
        const CGdipBitmap usual = CGdipBitmap::FromFile(path.c_str());
        EXPECT_TRUE(SamePixels(fast, usual));
        EXPECT_TRUE(SamePixels(DecodePictureFile(path.c_str()), usual));
    }
}

TEST_F(PngPicture, BytesTheFastPathLeavesGiveNothingAndTheirFileStillLoadsTheUsualWay)
{
    const std::vector<unsigned char> slider = ReadBytes(DistPath("skins/Slider.png"));
    ASSERT_GT(slider.size(), 64u);
    auto part = [&](std::size_t n) {
        return std::vector<unsigned char>(slider.begin(), slider.begin() + std::ptrdiff_t(n));
    };
    // The 8-byte signature followed by bytes of 0xA5, 200 bytes in all.
    std::vector<unsigned char> garbage = part(8);
    garbage.resize(200, 0xA5);
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
    } broken[] = {
        {"nothing", {}},
        {"the signature alone", part(8)},
        {"cut in the middle", part(slider.size() / 2)},
        {"the signature and noise", garbage},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.what);
        // The fast path refuses each input, and the same bytes written to a file are refused by
        // DecodePictureFile as well.
        EXPECT_FALSE(DecodePngFast(c.bytes.data(), c.bytes.size()));
        const std::wstring path = TempFile(L"k47_png_broken.png");
        WriteBytes(path, c.bytes);
        EXPECT_FALSE(DecodePictureFile(path.c_str()));
        ::DeleteFileW(path.c_str());
    }
    // A null pointer with a nonzero size, and a file that does not exist, both give an empty
    // picture.
    EXPECT_FALSE(DecodePngFast(nullptr, 100));
    EXPECT_FALSE(DecodePictureFile(TempFile(L"k47_no_such_picture.png").c_str()));

    // Pictures of another kind or size: GDI+ decodes them as before.
    const struct {
        const char* what;
        int w, h;
        Gdiplus::PixelFormat format;
    } others[] = {
        {"a palette", 9, 4, PixelFormat8bppIndexed},
        {"wider than the fast path takes", int(kMaxPngSide) + 1, 2, PixelFormat32bppARGB},
    };
    // The fast path declines a palette picture and one just over kMaxPngSide wide, yet
    // DecodePictureFile loads both with GDI+'s pixels.
    for (const auto& c : others) {
        SCOPED_TRACE(c.what);
        const std::wstring path = TempFile(L"k47_png_other.png");
        SavePng(path, c.w, c.h, c.format);
        const std::vector<unsigned char> bytes = ReadBytes(path);
        EXPECT_FALSE(DecodePngFast(bytes.data(), bytes.size()));
        EXPECT_TRUE(
            SamePixels(DecodePictureFile(path.c_str()), CGdipBitmap::FromFile(path.c_str())));
        ::DeleteFileW(path.c_str());
    }
}

TEST_F(PngPicture, ThePictureLetsItsFileGo)
{
    const std::wstring path = TempFile(L"k47_png_held.png");
    SavePng(path, 5, 3, PixelFormat32bppARGB);
    const std::wstring palette = TempFile(L"k47_png_held_palette.png");
    // The palette picture decodes the usual way and the ARGB one by the fast path, so the
    // file-release check covers both paths.
    SavePng(palette, 5, 3, PixelFormat8bppIndexed);
    const CGdipBitmap fast = DecodePictureFile(path.c_str());
    const CGdipBitmap usual = DecodePictureFile(palette.c_str());
    ASSERT_TRUE(fast);
    ASSERT_TRUE(usual);
    // A new set of pictures can be put in place while these are shown.
    EXPECT_TRUE(::DeleteFileW(path.c_str()));
    EXPECT_TRUE(::DeleteFileW(palette.c_str()));
    // The pictures stay usable after their files are deleted.
    EXPECT_EQ(fast.Width(), 5);
    EXPECT_EQ(usual.Height(), 3);
}

TEST(PngPictureWithoutApartment, AThreadWithoutAnApartmentStillGetsThePicture)
{
    const std::wstring path = DistPath("skins/Slider.png");
    CGdipBitmap decoded;
    // The decode runs on a new thread that has no COM apartment, and DecodePictureFile must still
    // produce the picture there.
    std::thread([&] { decoded = DecodePictureFile(path.c_str()); }).join();
    EXPECT_TRUE(SamePixels(decoded, CGdipBitmap::FromFile(path.c_str())));
}

} // namespace
} // namespace k47
