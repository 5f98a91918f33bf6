// SPDX-License-Identifier: MIT
#pragma once
// The switches by which the global hooks forward input to the main window as
// WM_HOOK_INPUT, and the named ways to turn them. Pages that capture keys
// turn capture on and off; the main window stops all forwarding when it
// installs the hooks, hides, minimises or closes. Touched on the
// user-interface thread only: the hooks run there too.

namespace k47 {

// A page starts waiting for keys: keys are forwarded, mouse events are not.
void KeyCaptureOn();
// The page's key capture ends: nothing is forwarded.
void KeyCaptureOff();
// Sets both switches at once, as a page's view decides.
void StartForwarding(bool keys, bool mouse);
// Nothing is forwarded, whoever asked for it.
void StopForwarding();

// What the hooks forward now.
bool ForwardsKeys();
bool ForwardsMouse();

} // namespace k47
