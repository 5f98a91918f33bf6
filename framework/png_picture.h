// SPDX-License-Identifier: MIT
#pragma once
// PNG pictures decoded by the system's PNG decoder itself, asked for by its
// class. GDI+ asks the imaging component for a decoder of the container
// instead, which reads every registered decoder from the registry first, on
// every picture: under Wine a few hundred trips to the server, the largest
// part of the first page's build.

#include "framework/gdiplus.h"

#include <cstddef>

namespace k47 {

// The largest picture the fast path takes, each side, in pixels.
constexpr unsigned kMaxPngSide = 8192;

// The picture of PNG bytes as a GDI+ bitmap of its own (nothing of the bytes
// is kept), in the layout GDI+ gives it: 32-bit ARGB for 8-bit RGBA, 24-bit
// RGB for 8-bit RGB. Empty when the bytes are no PNG, when the picture is of
// another kind or larger than kMaxPngSide, or when the calling thread has no
// COM apartment: the caller then decodes it the usual way.
CGdipBitmap DecodePngFast(const void* bytes, std::size_t size);

// The picture of a file: a PNG by the fast path where it can be taken, any
// other picture (and a PNG the fast path leaves) by GDI+; empty when the file
// cannot be read. The bitmap is the picture's own: the file is not held open.
CGdipBitmap DecodePictureFile(const wchar_t* path);

} // namespace k47
