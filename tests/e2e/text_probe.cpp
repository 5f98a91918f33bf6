// SPDX-License-Identifier: MIT
// The end-to-end tests' eyes for texts, run under Wine beside the utility:
//
//   k47_text_probe hint BACKDROP TEXT_FILE OUT.bmp
//     draws the UTF-8 text of TEXT_FILE into the main window's hint strip the
//     way the window does (its backdrop picture, its font, colour and text
//     rectangle) and writes that rectangle as a 24-bit bitmap, to compare with
//     the strip on the screen;
//   k47_text_probe texts TITLE_FILE OUT.txt
//     writes the window texts of the top-level window titled as the UTF-8
//     text of TITLE_FILE and of all its descendants, one a line, in UTF-8.
//
// Texts come in files: a command line under Wine carries no reliable UTF-8.
#include "app/hint_strip.h"
#include "controls/load_picture_file.h"
#include "framework/gdi.h"
#include "geometry/layout.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring ReadUtf8File(const wchar_t* path)
{
    FILE* f = _wfopen(path, L"rb");
    if (!f)
        return {};
    std::string bytes;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < (1u << 20))
        bytes.append(buf, n);
    std::fclose(f);
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.pop_back();
    if (bytes.empty())
        return {};
    const int units =
        ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring text(std::size_t(units > 0 ? units : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.data(), units);
    return text;
}

std::string Utf8(const std::wstring& text)
{
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string out(std::size_t(bytes > 0 ? bytes : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), bytes, nullptr,
                          nullptr);
    return out;
}

// Writes the (x, y, w, h) part of a bitmap as a bottom-up 24-bit BMP file.
bool WriteBmp(HDC dc, HBITMAP bitmap, const RECT& part, const wchar_t* path)
{
    const int w = part.right - part.left;
    const int h = part.bottom - part.top;
    k47::CMemDC from(dc);
    k47::CMemDC to(dc);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    k47::CBitmap strip(::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!strip || !bits)
        return false;
    {
        k47::CSelectObject keepFrom(from, bitmap);
        k47::CSelectObject keepTo(to, strip);
        ::BitBlt(to, 0, 0, w, h, from, part.left, part.top, SRCCOPY);
    }
    ::GdiFlush();
    const DWORD stride = DWORD((w * 3 + 3) & ~3);
    BITMAPFILEHEADER head{};
    head.bfType = 0x4D42;
    head.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    head.bfSize = head.bfOffBits + stride * DWORD(h);
    FILE* f = _wfopen(path, L"wb");
    if (!f)
        return false;
    bool ok = std::fwrite(&head, sizeof head, 1, f) == 1;
    ok = ok && std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, f) == 1;
    ok = ok && std::fwrite(bits, stride, std::size_t(h), f) == std::size_t(h);
    return std::fclose(f) == 0 && ok;
}

int Hint(const wchar_t* backdrop, const wchar_t* textFile, const wchar_t* out)
{
    k47::CBitmap picture;
    SIZE size{};
    if (!k47::LoadPictureFile(backdrop, picture, &size) || size.cx <= 0 || size.cy <= 0)
        return 2;
    HDC screen = ::GetDC(nullptr);
    int rc = 3;
    {
        k47::CMemDC canvasDc(screen);
        k47::CBitmap canvas(::CreateCompatibleBitmap(screen, size.cx, size.cy));
        {
            k47::CSelectObject keepCanvas(canvasDc, canvas);
            k47::CMemDC pictureDc(screen);
            k47::CSelectObject keepPicture(pictureDc, picture);
            ::BitBlt(canvasDc, 0, 0, size.cx, size.cy, pictureDc, 0, 0, SRCCOPY);
            k47::CFont font(k47::CreateHintFont());
            const std::wstring text = ReadUtf8File(textFile);
            if (!text.empty())
                k47::DrawHintText(canvasDc, font, text.c_str());
        }
        const RECT strip = k47::geometry::ToRect<RECT>(k47::geometry::kMainHintText);
        rc = WriteBmp(screen, canvas, strip, out) ? 0 : 3;
    }
    ::ReleaseDC(nullptr, screen);
    return rc;
}

BOOL CALLBACK AddText(HWND wnd, LPARAM lp)
{
    auto* texts = reinterpret_cast<std::vector<std::wstring>*>(lp);
    wchar_t buf[1024] = {};
    if (::GetWindowTextW(wnd, buf, 1024) > 0)
        texts->push_back(buf);
    return TRUE;
}

int Texts(const wchar_t* titleFile, const wchar_t* out)
{
    const std::wstring title = ReadUtf8File(titleFile);
    HWND top = ::FindWindowW(nullptr, title.c_str());
    if (!top)
        return 2;
    std::vector<std::wstring> texts;
    AddText(top, reinterpret_cast<LPARAM>(&texts));
    ::EnumChildWindows(top, &AddText, reinterpret_cast<LPARAM>(&texts));
    FILE* f = _wfopen(out, L"wb");
    if (!f)
        return 3;
    for (const std::wstring& text : texts) {
        const std::string line = Utf8(text) + "\n";
        std::fwrite(line.data(), 1, line.size(), f);
    }
    return std::fclose(f) == 0 ? 0 : 3;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 5 && std::wstring(argv[1]) == L"hint")
        return Hint(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::wstring(argv[1]) == L"texts")
        return Texts(argv[2], argv[3]);
    std::fputs("usage: k47_text_probe hint BACKDROP TEXT_FILE OUT.bmp | texts TITLE_FILE OUT.txt\n",
               stderr);
    return 1;
}
