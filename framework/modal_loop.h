// SPDX-License-Identifier: MIT
#pragma once
// Nested message loops of the user-interface thread and how they end when
// the application does. A close request may come while a dialog, a menu or
// one of the system's dialogs runs its loop inside a page's handler: every
// loop is asked to return, no new one starts, and windows go only once no
// handler of the layer's windows is left on the stack.

#include "framework/win32.h"

#include <functional>

namespace k47 {

// One running loop of the layer's own, from its start to its return, with
// what makes it return early.
class CModalLoop {
public:
    explicit CModalLoop(std::function<void()> end);
    ~CModalLoop();
    CModalLoop(const CModalLoop&) = delete;
    CModalLoop& operator=(const CModalLoop&) = delete;

private:
    friend void EndModalLoops();
    std::function<void()> m_end;
    CModalLoop* m_pOuter;
};

// Asks every running loop to return, innermost first: the layer's own, the
// system's dialogs of this thread (file and folder choosers, message boxes)
// and its popup menu. Loops that would start afterwards are refused until
// AllowModalLoops. Safe to call again.
void EndModalLoops();
// True once EndModalLoops has been called: a loop about to start returns at
// once, as if cancelled.
bool ModalLoopsRefused();
// Lets loops start again.
void AllowModalLoops();
// How many of the layer's loops run now.
int ModalLoopDepth();

// Counts a message handler of the layer's windows while it runs; the window
// procedures hold one for each message they pass to an object.
class CHandlerScope {
public:
    CHandlerScope();
    ~CHandlerScope();
    CHandlerScope(const CHandlerScope&) = delete;
    CHandlerScope& operator=(const CHandlerScope&) = delete;
};

// How many handlers of the layer's windows are on the stack now, the one
// asking included. 1 from a handler means no loop runs under it but the
// outermost one.
int HandlerDepth();

} // namespace k47
