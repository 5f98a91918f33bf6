// SPDX-License-Identifier: MIT
#include "framework/png_picture.h"

#include "framework/file.h"
#include "platform/win32/com_ref.h"

#include <objbase.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace k47 {
namespace {

// Compared with the first bytes of the data by IsPng; the fast path takes nothing that does not
// start with these eight bytes.
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Skin pictures are a few hundred kilobytes at most; a file past this is no skin.
constexpr std::size_t kMaxPngFileBytes = 64u << 20;

// The whole of a file no longer than limit.
bool ReadWholeFile(const wchar_t* path, std::size_t limit, std::vector<unsigned char>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    // An empty file, or one longer than limit, fails before anything is read. Since limit here is
    // at most kMaxPngFileBytes, each count passed to Read fits its 32-bit parameter.
    const std::int64_t length = file.GetLength();
    if (length <= 0 || static_cast<std::uint64_t>(length) > limit)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    std::size_t done = 0;
    // Read may return fewer bytes than asked, so the loop continues from where it stopped. A read
    // of zero or less, such as a file that shrank after its length was taken, fails the whole read
    // instead of leaving the buffer part-filled.
    while (done < bytes.size()) {
        const std::int64_t got =
            file.Read(bytes.data() + done, static_cast<std::uint32_t>(bytes.size() - done));
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool IsPng(const void* bytes, std::size_t size)
{
    // A null pointer, or data no longer than the signature, is refused before memcmp reads it.
    return bytes && size > sizeof(kSignature) &&
           std::memcmp(bytes, kSignature, sizeof(kSignature)) == 0;
}

// The decoder's layouts the fast path takes, and GDI+'s of the same bytes
// (WIC's BGRA and BGR are GDI+'s ARGB and RGB, byte for byte).
struct Layout {
    const GUID* wic;
    Gdiplus::PixelFormat gdiplus;
    // Used only to check that a locked row is wide enough for the frame's row.
    UINT bytesPerPixel;
};
const Layout kLayouts[] = {{&GUID_WICPixelFormat32bppBGRA, PixelFormat32bppARGB, 4},
                           {&GUID_WICPixelFormat24bppBGR, PixelFormat24bppRGB, 3}};

// The frame's pixels copied into a new GDI+ bitmap of the same layout.
CGdipBitmap CopyFrame(IWICBitmapFrameDecode& frame, const Layout& layout, UINT width, UINT height)
{
    // A zero stride and null scan0 let GDI+ allocate the pixels itself.
    Gdiplus::GpBitmap* raw = nullptr;
    if (gp::GdipCreateBitmapFromScan0(static_cast<INT>(width), static_cast<INT>(height), 0,
                                      layout.gdiplus, nullptr, &raw) != Gdiplus::Ok)
        return CGdipBitmap();
    // From here the wrapper holds raw, so each early return below also lets it go.
    CGdipBitmap bitmap(raw);
    const Gdiplus::GpRect all{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    Gdiplus::BitmapData data{};
    // Locking in the bitmap's own layout means GDI+ converts nothing, and CopyPixels writes
    // straight into its memory.
    if (gp::GdipBitmapLockBits(raw, &all, Gdiplus::ImageLockModeWrite, layout.gdiplus, &data) !=
        Gdiplus::Ok)
        return CGdipBitmap();
    // The stride must hold a whole row: 100 pixels of 32-bit ARGB need at least 400 bytes. The
    // buffer size is stride times height. At kMaxPngSide each way this is 32768 × 8192 =
    // 268435456, which still fits a UINT.
    const bool copied = data.Stride > 0 &&
                        static_cast<UINT>(data.Stride) >= width * layout.bytesPerPixel &&
                        SUCCEEDED(frame.CopyPixels(nullptr, static_cast<UINT>(data.Stride),
                                                   static_cast<UINT>(data.Stride) * height,
                                                   static_cast<BYTE*>(data.Scan0)));
    // Unlocked whether or not the copy worked; a failed copy then yields an empty bitmap.
    gp::GdipBitmapUnlockBits(raw, &data);
    return copied ? std::move(bitmap) : CGdipBitmap();
}

} // namespace

CGdipBitmap DecodePngFast(const void* bytes, std::size_t size)
{
    // The size limit also keeps the cast to UINT below exact.
    if (!IsPng(bytes, size) || size > kMaxPngFileBytes)
        return CGdipBitmap();
    CComRef<IStream> stream;
    *stream.Out() = ::SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size));
    if (!stream)
        return CGdipBitmap();
    CComRef<IWICBitmapDecoder> decoder;
    // The PNG decoder is created by its class, not chosen through the imaging factory. This fails
    // when the calling thread has no COM apartment, and the caller falls back.
    if (FAILED(::CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICBitmapDecoder, decoder.OutVoid())))
        return CGdipBitmap();
    CComRef<IWICBitmapFrameDecode> frame;
    // Only the first frame is decoded.
    if (FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, frame.Out())))
        return CGdipBitmap();
    WICPixelFormatGUID format{};
    UINT width = 0;
    UINT height = 0;
    if (FAILED(frame->GetPixelFormat(&format)) || FAILED(frame->GetSize(&width, &height)) ||
        width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide)
        return CGdipBitmap();
    // The decoder's own format must match one layout exactly. Any other format returns empty,
    // because nothing is converted here.
    for (const Layout& layout : kLayouts) {
        if (format == *layout.wic)
            return CopyFrame(*frame.Get(), layout, width, height);
    }
    return CGdipBitmap();
}

CGdipBitmap DecodePictureFile(const wchar_t* path)
{
    if (!path)
        return CGdipBitmap();
    std::vector<unsigned char> bytes;
    if (ReadWholeFile(path, kMaxPngFileBytes, bytes)) {
        // The fast path is tried only when the whole file could be read within the limit. An
        // unreadable or oversized file, or a PNG it leaves, goes to GDI+.
        if (CGdipBitmap fast = DecodePngFast(bytes.data(), bytes.size()))
            return fast;
    }
    // GDI+ keeps the file open while its bitmap lives: a copy lets it go.
    const CGdipBitmap held = CGdipBitmap::FromFile(path);
    // The copy is what is returned. held, and the file GDI+ keeps open for it, go at the end of
    // this scope.
    return held.CloneArea(0, 0, held.Width(), held.Height());
}

} // namespace k47
