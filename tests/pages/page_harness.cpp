// SPDX-License-Identifier: MIT
#include "pages/page_harness.h"

#include "framework/gdi.h"

namespace k47 {

// Each message the pre-translation walk reports as handled is neither translated nor dispatched,
// so a window that swallows a key keeps it from its target. Messages that handlers post during
// dispatch are taken by later turns of the loop, which ends only when the queue is empty.
void PumpThroughPreTranslate()
{
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!CWnd::WalkPreTranslateTree(nullptr, msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

PagePicture::PagePicture(HWND page)
{
    RECT rc{};
    ::GetClientRect(page, &rc);
    m_nWidth = rc.right;
    m_nHeight = rc.bottom;
    // The buffer is zeroed and sized first, so if the DIB section cannot be made the picture keeps
    // its size and reads black at every point inside it.
    m_pixels.assign(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight), 0);
    HDC screen = ::GetDC(nullptr);
    CMemDC mem(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_nWidth;
    // A negative height makes the DIB top-down, so row 0 is the top row, as the y * width + x
    // indexing in At expects.
    info.bmiHeader.biHeight = -m_nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    CBitmap canvas(::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ::ReleaseDC(nullptr, screen);
    if (!canvas || !bits)
        return;
    {
        // The bitmap is selected only while the page prints into it, and GdiFlush makes sure GDI
        // has finished drawing before the bits are read.
        CSelectObject keep(mem, canvas);
        ::SendMessageW(page, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(static_cast<HDC>(mem)),
                       PRF_CLIENT);
        ::GdiFlush();
    }
    const auto* px = static_cast<const std::uint32_t*>(bits);
    // At 32 bits a pixel the DIB rows have no padding, so exactly width * height values are
    // copied.
    m_pixels.assign(px, px + m_pixels.size());
}

COLORREF PagePicture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return CLR_INVALID;
    const std::uint32_t p = m_pixels[static_cast<std::size_t>(y) * m_nWidth + x];
    // DIB pixels hold blue in the low byte and red in bits 16 to 23, and RGB re-packs them into
    // COLORREF order. For example, 0x00FF8000 becomes RGB(255, 128, 0).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int PagePicture::Differences(const PagePicture& other, const RECT& rc) const
{
    int n = 0;
    // The rectangle is not clipped. A point outside both pictures returns CLR_INVALID from each
    // side and counts as equal, while a point outside only one of them counts as a difference.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += At(x, y) != other.At(x, y) ? 1 : 0;
    return n;
}

} // namespace k47
