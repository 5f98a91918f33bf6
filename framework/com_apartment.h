// SPDX-License-Identifier: MIT
#pragma once
// The calling thread's membership of a single-threaded COM apartment, for as
// long as the object lives: the shell's dialogs and calls need one.

#include "framework/win32.h"

#include <objbase.h>

namespace k47 {

class CComApartment {
public:
    CComApartment()
        : m_hr(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
    {
    }
    ~CComApartment()
    {
        if (SUCCEEDED(m_hr))
            ::CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

    // False when the thread already belongs to a multi-threaded apartment.
    bool Joined() const { return SUCCEEDED(m_hr); }

private:
    HRESULT m_hr;
};

} // namespace k47
