// SPDX-License-Identifier: MIT
#pragma once
// Bitmap resources of the program, loaded once and shared: everyone who asks
// for the same resource holds the same bitmap, deleted when its last holder
// lets go. For pictures that are only read, such as the whole-window faces
// that several buttons show parts of.

#include "framework/gdi.h"

#include <memory>

namespace k47 {

using SharedBitmap = std::shared_ptr<const CBitmap>;

// The bitmap resource `id` of the program's module as a DIB section at the
// current scale (LoadResourceBitmap), shared with every other holder of it
// at that scale; null when there is no such picture.
SharedBitmap LoadSharedBitmap(UINT id);

} // namespace k47
