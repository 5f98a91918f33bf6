// SPDX-License-Identifier: MIT
#pragma once
// How the advanced action page asks the user for a path: the system's
// file-open dialog and folder browser in the program, a scripted answer in
// tests.

#include "framework/win32.h"
#include "pages/model/advanced_actions.h"

#include <string>

namespace k47 {

class IPathChooser {
public:
    virtual ~IPathChooser() = default;
    // Runs the chooser; true with the chosen full path when the user confirms.
    virtual bool Choose(HWND owner, const AdvancedChooser& chooser, std::wstring& path) = 0;
};

// The file-open dialog (exact filter, default extension, initial name and
// folder, hide-read-only and overwrite-prompt flags, the newer style) and
// the shell's folder browser.
class CSystemPathChooser : public IPathChooser {
public:
    bool Choose(HWND owner, const AdvancedChooser& chooser, std::wstring& path) override;
};

// The chooser every panel uses: the system's unless tests put another in.
IPathChooser& PathChooser();
// Puts chooser in place (null: the system's again); returns the previous one.
IPathChooser* SetPathChooser(IPathChooser* chooser);

} // namespace k47
