// SPDX-License-Identifier: MIT
#include "framework/gdiplus.h"

namespace k47 {

// Asks for GDI+ version 1 with its background thread and external codecs; a failed start leaves
// the token 0, so IsStarted reports false and the destructor calls no shutdown.
CGdiplusSession::CGdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    if (Gdiplus::GdiplusStartup(&m_token, &input, nullptr) != Gdiplus::Ok)
        m_token = 0;
}

CGdiplusSession::~CGdiplusSession()
{
    if (m_token)
        Gdiplus::GdiplusShutdown(m_token);
}

// On success the returned object owns the GpBitmap and disposes it in Reset; on failure the result
// is empty and tests false.
CGdipBitmap CGdipBitmap::FromFile(const wchar_t* path)
{
    Gdiplus::GpBitmap* b = nullptr;
    if (gp::GdipCreateBitmapFromFile(path, &b) != Gdiplus::Ok)
        return CGdipBitmap();
    return CGdipBitmap(b);
}

CGdipBitmap CGdipBitmap::FromHBITMAP(HBITMAP bitmap)
{
    Gdiplus::GpBitmap* b = nullptr;
    // A null HBITMAP is refused before the flat call; no palette is passed.
    if (!bitmap || gp::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &b) != Gdiplus::Ok)
        return CGdipBitmap();
    return CGdipBitmap(b);
}

// Reset nulls the pointer after disposing it, so a second call, or a call on a moved-from object,
// does nothing; the destructor and the move assignment depend on this.
void CGdipBitmap::Reset()
{
    if (m_bitmap)
        gp::GdipDisposeImage(m_bitmap);
    m_bitmap = nullptr;
}

// An empty bitmap gives 0 without asking GDI+.
int CGdipBitmap::Width() const
{
    UINT w = 0;
    if (m_bitmap)
        gp::GdipGetImageWidth(m_bitmap, &w);
    return static_cast<int>(w);
}

int CGdipBitmap::Height() const
{
    UINT h = 0;
    if (m_bitmap)
        gp::GdipGetImageHeight(m_bitmap, &h);
    return static_cast<int>(h);
}

CGdipBitmap CGdipBitmap::CloneArea(int x, int y, int w, int h) const
{
    if (!m_bitmap || w <= 0 || h <= 0)
        return CGdipBitmap();
    // The copy is made in the source's pixel format, so a 32-bit ARGB source clones to 32-bit ARGB
    // and keeps its alpha.
    Gdiplus::PixelFormat format = 0;
    gp::GdipGetImagePixelFormat(m_bitmap, &format);
    Gdiplus::GpBitmap* copy = nullptr;
    if (gp::GdipCloneBitmapAreaI(x, y, w, h, format, m_bitmap, &copy) != Gdiplus::Ok)
        return CGdipBitmap();
    return CGdipBitmap(copy);
}

HBITMAP CGdipBitmap::ToHBITMAP(std::uint32_t background) const
{
    HBITMAP out = nullptr;
    // GDI+ paints the background ARGB colour behind transparent pixels; an empty image gives null,
    // as does a failed conversion.
    if (m_bitmap && gp::GdipCreateHBITMAPFromBitmap(m_bitmap, &out, background) != Gdiplus::Ok)
        out = nullptr;
    return out;
}

std::uint32_t CGdipBitmap::GetPixel(int x, int y) const
{
    Gdiplus::ARGB c = 0;
    // A failed read, such as coordinates outside the image, gives 0, the same value as a fully
    // transparent black pixel.
    if (!m_bitmap || gp::GdipBitmapGetPixel(m_bitmap, x, y, &c) != Gdiplus::Ok)
        return 0;
    return c;
}

// When creation fails m_graphics stays null; operator bool then reports false and every drawing
// method returns without drawing.
CGdipGraphics::CGdipGraphics(HDC dc)
{
    if (gp::GdipCreateFromHDC(dc, &m_graphics) != Gdiplus::Ok)
        m_graphics = nullptr;
}

CGdipGraphics::~CGdipGraphics()
{
    if (m_graphics)
        gp::GdipDeleteGraphics(m_graphics);
}

void CGdipGraphics::DrawImage(const CGdipBitmap& image, int dx, int dy, int dw, int dh, int sx,
                              int sy, int sw, int sh)
{
    if (!m_graphics || !image)
        return;
    // When dw, dh differ from sw, sh the source part is scaled to fit; no image attributes, abort
    // callback or callback data are passed.
    gp::GdipDrawImageRectRectI(m_graphics, image.Image(), dx, dy, dw, dh, sx, sy, sw, sh,
                               Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

void CGdipGraphics::FillRectangle(std::uint32_t argb, int x, int y, int w, int h)
{
    if (!m_graphics)
        return;
    // The brush lives only for this one fill and is deleted right after it.
    Gdiplus::GpSolidFill* brush = nullptr;
    if (gp::GdipCreateSolidFill(argb, &brush) != Gdiplus::Ok)
        return;
    gp::GdipFillRectangleI(m_graphics, brush, x, y, w, h);
    gp::GdipDeleteBrush(brush);
}

void CGdipGraphics::DrawLine(std::uint32_t argb, int x1, int y1, int x2, int y2)
{
    if (!m_graphics)
        return;
    Gdiplus::GpPen* pen = nullptr;
    // The pen is one pixel wide.
    if (gp::GdipCreatePen1(argb, 1.0f, Gdiplus::UnitPixel, &pen) != Gdiplus::Ok)
        return;
    gp::GdipDrawLineI(m_graphics, pen, x1, y1, x2, y2);
    gp::GdipDeletePen(pen);
}

void CGdipGraphics::DrawString(const wchar_t* text, float points, std::uint32_t argb, float x,
                               float y, float w, float h, const wchar_t* familyName)
{
    if (!m_graphics || !text)
        return;
    // A system without the generic family (a bare Wine prefix, for one) gets
    // no text rather than a crash.
    Gdiplus::GpFontFamily* family = nullptr;
    if (familyName && gp::GdipCreateFontFamilyFromName(familyName, nullptr, &family) != Gdiplus::Ok)
        family = nullptr;
    if (!family && (gp::GdipGetGenericFontFamilySansSerif(&family) != Gdiplus::Ok || !family))
        return;
    Gdiplus::GpFont* font = nullptr;
    Gdiplus::GpSolidFill* brush = nullptr;
    Gdiplus::GpStringFormat* format = nullptr;
    // The three objects are made in order and the chain stops at the first failure; the deletions
    // below free only those that were made, so every path releases what it created.
    if (gp::GdipCreateFont(family, points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint, &font) ==
            Gdiplus::Ok &&
        gp::GdipCreateSolidFill(argb, &brush) == Gdiplus::Ok &&
        gp::GdipCreateStringFormat(0, LANG_NEUTRAL, &format) == Gdiplus::Ok) {
        gp::GdipSetStringFormatAlign(format, Gdiplus::StringAlignmentNear);
        const Gdiplus::RectF layout(x, y, w, h);
        // Length -1 tells GDI+ the text ends at its NUL.
        gp::GdipDrawString(m_graphics, text, -1, font, &layout, format, brush);
    }
    if (format)
        gp::GdipDeleteStringFormat(format);
    if (brush)
        gp::GdipDeleteBrush(brush);
    if (font)
        gp::GdipDeleteFont(font);
    // The family goes last, after the font made from it; this frees the named family and the
    // generic one alike.
    gp::GdipDeleteFontFamily(family);
}

} // namespace k47
