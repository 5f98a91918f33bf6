// SPDX-License-Identifier: MIT
#pragma once
// Pictures the program carries as resources at 100 % and, at the other
// scales, reads from the current picture set's folder, where the skin
// generator draws them under their resource files' names
// (skins\150\info_down.bmp). Only the set of the scale in use is read.

#include "framework/win32.h"

#include <string>

namespace k47 {

struct ResourcePicture {
    UINT id;
    const wchar_t* file; // its name in a picture set's folder
};

// Every picture resource of the program with its file name in a set.
const ResourcePicture* ResourcePicturesBegin();
const ResourcePicture* ResourcePicturesEnd();

// The current set's file for the picture resource `id`; empty at 100 %
// (the resource itself is used) and for an id that is no picture.
std::wstring ResourcePicturePath(UINT id);

// The bitmap resource `id` at the current scale as a DIB section that the
// caller owns: the resource at 100 %, the set's file at another scale (the
// resource when that file cannot be read); null when neither loads.
HBITMAP LoadResourceBitmap(UINT id);

} // namespace k47
