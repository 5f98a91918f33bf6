// SPDX-License-Identifier: MIT
#include "framework/shared_bitmap.h"

#include "framework/resource_picture.h"
#include "framework/screen_scale.h"

#include <map>
#include <mutex>
#include <utility>

namespace k47 {

SharedBitmap LoadSharedBitmap(UINT id)
{
    // The cache only watches: a bitmap lives as long as someone holds it.
    static std::mutex mutex;
    // A picture of each scale on its own: the scale changes with the screen.
    static std::map<std::pair<UINT, int>, std::weak_ptr<const CBitmap>> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    std::weak_ptr<const CBitmap>& slot = loaded[{id, CurrentScale().dpi}];
    if (SharedBitmap held = slot.lock())
        return held;
    HBITMAP bitmap = LoadResourceBitmap(id);
    if (!bitmap)
        return nullptr;
    auto held = std::make_shared<const CBitmap>(bitmap);
    slot = held;
    return held;
}

} // namespace k47
