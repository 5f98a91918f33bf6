// SPDX-License-Identifier: MIT
#pragma once
#include <windows.h>

namespace k47 {

// A COM interface pointer that releases itself.
template <class T> class CComRef {
public:
    // Starts empty. Out and OutVoid hand its slot to a function that fills in the interface, and
    // the destructor releases it once.
    CComRef() = default;
    ~CComRef()
    {
        if (m_p)
            m_p->Release();
    }
    // Copying is deleted so that two objects never release the same pointer.
    CComRef(const CComRef&) = delete;
    CComRef& operator=(const CComRef&) = delete;
    T** Out() { return &m_p; }
    void** OutVoid() { return reinterpret_cast<void**>(&m_p); }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace k47
