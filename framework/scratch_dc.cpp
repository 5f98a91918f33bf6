// SPDX-License-Identifier: MIT
#include "framework/scratch_dc.h"

namespace k47 {
namespace {

class CScratchDCs {
public:
    // Both DCs are made compatible with the screen. Either may be null if creation fails, and Get
    // then returns null.
    CScratchDCs() : m_dcs{::CreateCompatibleDC(nullptr), ::CreateCompatibleDC(nullptr)} {}
    ~CScratchDCs()
    {
        for (HDC dc : m_dcs) {
            if (dc)
                ::DeleteDC(dc);
        }
    }
    CScratchDCs(const CScratchDCs&) = delete;
    CScratchDCs& operator=(const CScratchDCs&) = delete;
    // Source maps to the first DC, and any other slot to the second.
    HDC Get(ScratchSlot slot) const { return m_dcs[slot == ScratchSlot::Source ? 0 : 1]; }

private:
    HDC m_dcs[2];
};

} // namespace

HDC ScratchDC(ScratchSlot slot)
{
    // Made on a thread's first call, and deleted when that thread ends.
    thread_local CScratchDCs dcs;
    return dcs.Get(slot);
}

} // namespace k47
