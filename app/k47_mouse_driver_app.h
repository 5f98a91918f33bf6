// SPDX-License-Identifier: MIT
#pragma once
// The application object: the platform pieces, one instance, the application
// folder, the default language, the HID stack (real or virtual) and the main
// window run to its end.

#include "framework/com_apartment.h"
#include "framework/gdiplus.h"
#include "framework/sync.h"
#include "framework/win32.h"

#include <memory>

namespace k47 {

class CK47MouseDriverApp {
public:
    CK47MouseDriverApp();
    ~CK47MouseDriverApp();
    CK47MouseDriverApp(const CK47MouseDriverApp&) = delete;
    CK47MouseDriverApp& operator=(const CK47MouseDriverApp&) = delete;

    // The start-up sequence and the main window's run; false ends the process
    // at once (a second instance, or no executable path).
    BOOL InitInstance();
    // Shuts GDI+ down; the process's exit code.
    int ExitInstance();

private:
    // True when this start is the one instance; otherwise the running one
    // has been asked to show itself, or it never ended nor answered.
    bool ClaimInstance();

    struct Platform;
    std::unique_ptr<CComApartment> m_pApartment;
    std::unique_ptr<Platform> m_pPlatform;
    std::unique_ptr<CGdiplusSession> m_pGdiplus;
    // Held for the whole run: its name tells a second start that this one runs.
    std::unique_ptr<CMutex> m_pInstanceMutex;
};

} // namespace k47
