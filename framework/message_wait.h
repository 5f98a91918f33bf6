// SPDX-License-Identifier: MIT
#pragma once
// Waiting on the user-interface thread without leaving it deaf: the low-level
// hooks run on it, and a worker may send its windows messages while it waits.

#include "framework/win32.h"

namespace k47 {

// Waits until object is signalled while dispatching every message that comes
// meanwhile, through the windows' pre-translation like the message loop. A
// WM_QUIT taken from the queue is posted again once the wait is over.
void WaitPumpingMessages(HANDLE object);

} // namespace k47
