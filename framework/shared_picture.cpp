// SPDX-License-Identifier: MIT
#include "framework/shared_picture.h"

#include "framework/png_picture.h"

#include <map>

namespace k47 {

std::shared_ptr<const CGdipBitmap> SharedPictureFile(const std::wstring& path)
{
    static std::map<std::wstring, std::weak_ptr<const CGdipBitmap>> held;
    if (auto picture = held[path].lock())
        return picture;
    // Pictures no one holds any more leave the table as new ones come.
    for (auto it = held.begin(); it != held.end();)
        it = it->second.expired() ? held.erase(it) : std::next(it);
    auto picture = std::make_shared<const CGdipBitmap>(DecodePictureFile(path.c_str()));
    held[path] = picture;
    return picture;
}

} // namespace k47
