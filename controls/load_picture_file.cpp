// SPDX-License-Identifier: MIT
#include "controls/load_picture_file.h"

#include "framework/file.h"
#include "framework/scratch_dc.h"

#include <ocidl.h>

namespace k47 {
namespace {

// Reads the whole file into movable global memory handed to a stream, which
// frees it; bits receives a bitmap file's colour depth (0 for other files).
IStream* StreamOverFile(const wchar_t* path, WORD& bits)
{
    bits = 0;
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return nullptr;
    const std::int64_t length = file.GetLength();
    if (length <= 0 || length > 0x7FFFFFFF)
        return nullptr;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(length));
    if (!block)
        return nullptr;
    void* data = ::GlobalLock(block);
    const bool read = data && file.Read(data, static_cast<std::uint32_t>(length)) == length;
    if (read && length >= 30) {
        const auto* head = static_cast<const BYTE*>(data);
        if (head[0] == 'B' && head[1] == 'M')
            bits = static_cast<WORD>(head[28] | head[29] << 8);
    }
    if (data)
        ::GlobalUnlock(block);
    IStream* stream = nullptr;
    if (!read || ::CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) {
        ::GlobalFree(block);
        return nullptr;
    }
    return stream;
}

// A 24-bit DIB section with the picture's pixels: the decoder gives the
// screen's 32 bits, a quarter more memory for every page picture.
HBITMAP CopyAs24Bit(HBITMAP source)
{
    const SIZE size = BitmapSize(source);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = size.cx;
    bi.bmiHeader.biHeight = size.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP copy = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!copy)
        return nullptr;
    const HDC from = ScratchDC(ScratchSlot::Source);
    const HDC to = ScratchDC(ScratchSlot::Target);
    CSelectObject keepFrom(from, source);
    CSelectObject keepTo(to, copy);
    ::BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY);
    return copy;
}

// A 24-bit bitmap file straight into a DIB section of its own depth: the
// same pixels the decoder and the copy give, at a fraction of the time (the
// page pictures are loaded while the window waits to show); null otherwise.
HBITMAP Load24BitBitmapFile(const wchar_t* path)
{
    BYTE head[30] = {};
    {
        CFile file;
        if (!file.Open(path, CFile::modeRead) || file.Read(head, sizeof head) != sizeof head)
            return nullptr;
    }
    const WORD bits = static_cast<WORD>(head[28] | head[29] << 8);
    if (head[0] != 'B' || head[1] != 'M' || bits != 24)
        return nullptr;
    return static_cast<HBITMAP>(
        ::LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

} // namespace

bool LoadPictureFile(const wchar_t* path, CBitmap& bitmap, SIZE* size)
{
    bitmap.DeleteObject();
    if (size)
        *size = SIZE{0, 0};
    if (HBITMAP direct = Load24BitBitmapFile(path)) {
        bitmap.Attach(direct);
        if (size)
            *size = BitmapSize(direct);
        return true;
    }
    WORD bits = 0;
    IStream* stream = StreamOverFile(path, bits);
    if (!stream)
        return false;
    IPicture* picture = nullptr;
    const HRESULT hr =
        ::OleLoadPicture(stream, 0, FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture)
        return false;
    OLE_HANDLE handle = 0;
    SHORT type = PICTYPE_NONE;
    HBITMAP copy = nullptr;
    if (SUCCEEDED(picture->get_Type(&type)) && type == PICTYPE_BITMAP &&
        SUCCEEDED(picture->get_Handle(&handle))) {
        // The picture object owns its bitmap; keep a copy of our own, a
        // 24-bit file's at its own depth.
        const auto source = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
        copy = bits == 24 ? CopyAs24Bit(source)
                          : static_cast<HBITMAP>(
                                ::CopyImage(source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    picture->Release();
    if (!copy)
        return false;
    bitmap.Attach(copy);
    if (size)
        *size = BitmapSize(copy);
    return true;
}

} // namespace k47
