// SPDX-License-Identifier: MIT
#pragma once
// A slow call (a download, the shell) run on a worker of its own while the
// user-interface thread keeps pumping: the low-level hooks run there and must
// keep being answered. The window given is disabled meanwhile, as a modal
// dialog disables its owner, so the user cannot start another call.

#include "framework/win32.h"

#include <functional>

namespace k47 {

// Runs call on a new thread in a COM apartment and returns its result once it
// has ended; false when no thread could be started.
bool RunOffThread(HWND disable, std::function<bool()> call);

} // namespace k47
