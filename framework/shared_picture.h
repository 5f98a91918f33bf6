// SPDX-License-Identifier: MIT
#pragma once
#include "framework/gdiplus.h"

#include <memory>
#include <string>

namespace k47 {

// The picture of a file, decoded once for every control that shows it and
// kept while one of them holds it: the pages' sliders share one thumb.
// Empty (never null) when the file cannot be read. User-interface thread only.
std::shared_ptr<const CGdipBitmap> SharedPictureFile(const std::wstring& path);

} // namespace k47
