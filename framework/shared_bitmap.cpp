// SPDX-License-Identifier: MIT
#include "framework/shared_bitmap.h"

#include <map>
#include <mutex>

namespace k47 {

SharedBitmap LoadSharedBitmap(UINT id)
{
    // The cache only watches: a bitmap lives as long as someone holds it.
    static std::mutex mutex;
    static std::map<UINT, std::weak_ptr<const CBitmap>> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    std::weak_ptr<const CBitmap>& slot = loaded[id];
    if (SharedBitmap held = slot.lock())
        return held;
    HBITMAP bitmap =
        static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return nullptr;
    auto held = std::make_shared<const CBitmap>(bitmap);
    slot = held;
    return held;
}

} // namespace k47
