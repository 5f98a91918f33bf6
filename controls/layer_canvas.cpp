// SPDX-License-Identifier: MIT
#include "controls/layer_canvas.h"

#include "controls/model/layer_pixels.h"
#include "framework/png_picture.h"
#include "framework/resource_picture.h"

#include <algorithm>
#include <cstring>

namespace k47 {
namespace {

// The canvases alive on the interface thread.
std::vector<CLayerCanvas*>& Canvases()
{
    // Only a canvas whose bits were obtained is registered, as the constructor's last step, and
    // the destructor removes it, so a pointer kept here does not outlive its canvas.
    static std::vector<CLayerCanvas*> canvases;
    return canvases;
}

} // namespace

CLayerCanvas* CLayerCanvas::FromDc(HDC dc)
{
    // A linear search over the registered canvases. A device context that no canvas made, or null,
    // finds nothing, and that is how BlendPixelsOnDc ignores other targets.
    for (CLayerCanvas* c : Canvases())
        if (c->m_dc == dc && c->m_pBits)
            return c;
    return nullptr;
}

// Negative sizes become zero, and a canvas with a zero side creates no GDI objects, registers
// nothing and stays false.
CLayerCanvas::CLayerCanvas(int width, int height)
    : m_nWidth(width > 0 ? width : 0), m_nHeight(height > 0 ? height : 0)
{
    if (m_nWidth == 0 || m_nHeight == 0)
        return;
    void* bits = nullptr;
    // The screen's device context is the reference for both the DIB and the compatible memory
    // context, and it is used only during construction.
    CClientDC screen(nullptr);
    m_bitmap.Attach(CreateTopDownDib(screen, m_nWidth, m_nHeight, &bits));
    m_dc = ::CreateCompatibleDC(screen);
    // On any failure the canvas stays unregistered with null bits, so operator bool is false and
    // FromDc skips it; a context already created is still deleted by the destructor.
    if (!m_bitmap || !bits || !m_dc)
        return;
    // The previous bitmap is kept so that the destructor can select it back before deleting the
    // context.
    m_old = ::SelectObject(m_dc, m_bitmap);
    m_pBits = static_cast<std::uint32_t*>(bits);
    Canvases().push_back(this);
}

CLayerCanvas::~CLayerCanvas()
{
    // Unregistering comes first, so FromDc can no longer hand out this canvas while it is torn
    // down.
    auto& all = Canvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (m_dc) {
        if (m_old)
            ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
}

// GDI may still have drawing queued on this DIB, and GdiFlush finishes it before the pixels are
// written directly. The loop writes nothing when there are no bits.
void CLayerCanvas::Fill(std::uint32_t px)
{
    ::GdiFlush();
    for (std::size_t i = 0; m_pBits && i < Count(); ++i)
        m_pBits[i] = px;
}

std::vector<std::uint32_t> PremultipliedPixels(const CGdipBitmap& picture)
{
    std::vector<std::uint32_t> out;
    const int w = picture.Width(), h = picture.Height();
    // An empty or unreadable picture gives an empty vector, which BlendPixelsOnDc then rejects as
    // too few pixels, so nothing is drawn.
    if (!picture || w <= 0 || h <= 0)
        return out;
    Gdiplus::Rect rect(0, 0, w, h);
    Gdiplus::BitmapData data{};
    // Locking as 32bpp ARGB makes GDI+ convert any source format, so every row can be read as
    // 32-bit words.
    if (gp::GdipBitmapLockBits(picture.Get(), &rect, Gdiplus::ImageLockModeRead,
                               PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return out;
    out.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by Stride from Scan0 rather than by w * 4, because the locked stride
        // may be wider than the row.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const BYTE*>(data.Scan0) + std::ptrdiff_t(y) * data.Stride);
        for (int x = 0; x < w; ++x)
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = Premultiply(row[x]);
    }
    gp::GdipBitmapUnlockBits(picture.Get(), &data);
    return out;
}

void BlendPixelsOnDc(HDC dc, const std::vector<std::uint32_t>& pixels, int w, int h, int x, int y)
{
    CLayerCanvas* canvas = CLayerCanvas::FromDc(dc);
    // Nothing happens unless dc belongs to a registered canvas and pixels holds at least w * h
    // entries.
    if (!canvas || w <= 0 || h <= 0 || pixels.size() < std::size_t(w) * std::size_t(h))
        return;
    ::GdiFlush();
    // The flush above lets queued GDI drawing land before the blend reads and rewrites these
    // pixels.
    const int dw = canvas->Width(), dh = canvas->Height();
    std::uint32_t* bits = canvas->Bits();
    // The source is clipped row by row and pixel by pixel. For example, x = -3 with w = 16 skips
    // source columns 0-2 and writes canvas columns 0-12.
    for (int py = 0; py < h; ++py) {
        const int ty = y + py;
        if (ty < 0 || ty >= dh)
            continue;
        // The canvas is top-down, so row ty starts ty * width words into the bits.
        std::uint32_t* row = bits + std::size_t(ty) * std::size_t(dw);
        for (int px = 0; px < w; ++px) {
            const int tx = x + px;
            if (tx >= 0 && tx < dw)
                row[tx] =
                    BlendOver(row[tx], pixels[std::size_t(py) * std::size_t(w) + std::size_t(px)]);
        }
    }
}

CGdipBitmap LoadPngResource(UINT id)
{
    // At another scale than 100 %, the current picture set's file.
    const std::wstring path = ResourcePicturePath(id);
    // If the scaled file is absent or fails to decode, the embedded resource is used instead.
    if (!path.empty()) {
        if (CGdipBitmap file = DecodePictureFile(path.c_str()))
            return file;
    }
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC info = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    if (!info)
        return CGdipBitmap();
    const DWORD size = ::SizeofResource(module, info);
    HGLOBAL res = ::LoadResource(module, info);
    const void* data = res ? ::LockResource(res) : nullptr;
    if (!data || size == 0)
        return CGdipBitmap();
    // DecodePngFast gets the resource bytes first. Only when it gives nothing are the bytes copied
    // into movable memory for a GDI+ stream.
    if (CGdipBitmap fast = DecodePngFast(data, size))
        return fast;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return CGdipBitmap();
    if (void* p = ::GlobalLock(block)) {
        std::memcpy(p, data, size);
        ::GlobalUnlock(block);
    }
    IStream* stream = nullptr;
    // With TRUE the stream frees block when it is released, so block is freed here only when no
    // stream was made.
    if (::CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) {
        ::GlobalFree(block);
        return CGdipBitmap();
    }
    Gdiplus::GpBitmap* decoded = nullptr;
    const bool ok = gp::GdipCreateBitmapFromStream(stream, &decoded) == Gdiplus::Ok;
    CGdipBitmap picture(ok ? decoded : nullptr);
    // The decoder may read from the stream later: keep a copy of its own.
    CGdipBitmap copy = picture.CloneArea(0, 0, picture.Width(), picture.Height());
    // The clone has been taken, so the decoded picture is released before the stream it may read
    // from.
    picture.Reset();
    stream->Release();
    return copy;
}

} // namespace k47
