// SPDX-License-Identifier: MIT
#pragma once
// An icon the program made or loaded (not a shared one), destroyed with its
// owner.

#include "framework/win32.h"

#include <utility>

namespace k47 {

class CIcon {
public:
    CIcon() = default;
    explicit CIcon(HICON icon) : m_icon(icon) {}
    ~CIcon() { Reset(); }
    CIcon(CIcon&& o) noexcept : m_icon(std::exchange(o.m_icon, nullptr)) {}
    CIcon& operator=(CIcon&& o) noexcept
    {
        if (this != &o)
            Reset(std::exchange(o.m_icon, nullptr));
        return *this;
    }
    CIcon(const CIcon&) = delete;
    CIcon& operator=(const CIcon&) = delete;

    // The icon resource id of this program at width x height; empty when
    // it cannot be loaded.
    static CIcon Load(UINT id, int width, int height)
    {
        return CIcon(
            static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                            IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
    }

    // The picture icon resource id at the current scale (the picture set's
    // file at another scale than 100 %, the resource when it cannot be read).
    static CIcon LoadPicture(UINT id, int width, int height);

    HICON Get() const { return m_icon; }
    explicit operator bool() const { return m_icon != nullptr; }
    // Takes over icon, destroying the one held before.
    void Reset(HICON icon = nullptr)
    {
        if (m_icon && m_icon != icon)
            ::DestroyIcon(m_icon);
        m_icon = icon;
    }

private:
    HICON m_icon = nullptr;
};

} // namespace k47
