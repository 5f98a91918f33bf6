// SPDX-License-Identifier: MIT
#pragma once
#include <windows.h>

#include <setupapi.h>

namespace k47 {

// A SetupDi device information list that destroys itself.
class DevInfoList {
public:
    // Takes ownership of list; INVALID_HANDLE_VALUE, not null, stands for no list.
    explicit DevInfoList(HDEVINFO list) : m_list(list) {}
    ~DevInfoList() { Reset(); }
    DevInfoList(const DevInfoList&) = delete;
    DevInfoList& operator=(const DevInfoList&) = delete;

    HDEVINFO Get() const { return m_list; }
    bool Valid() const { return m_list != INVALID_HANDLE_VALUE; }
    // Destroys any valid list it holds before taking the new one; with no argument it only
    // destroys, which the destructor relies on.
    void Reset(HDEVINFO list = INVALID_HANDLE_VALUE)
    {
        if (Valid())
            ::SetupDiDestroyDeviceInfoList(m_list);
        m_list = list;
    }

private:
    HDEVINFO m_list = INVALID_HANDLE_VALUE;
};

} // namespace k47
