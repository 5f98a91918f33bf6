// SPDX-License-Identifier: MIT
#include "framework/modal_loop.h"

#include "framework/wnd.h"

#include <vector>

namespace k47 {
namespace {

// The user-interface thread's state; no other thread runs loops of the layer.
CModalLoop* g_pInnermost = nullptr;
int g_nLoops = 0;
int g_nHandlers = 0;
bool g_bRefused = false;

bool IsSystemDialog(HWND wnd)
{
    wchar_t name[16] = {};
    ::GetClassNameW(wnd, name, 16);
    return ::lstrcmpW(name, L"#32770") == 0 && CWnd::FromHandle(wnd) == nullptr;
}

// The system's dialogs of this thread, newest first as the system lists them.
std::vector<HWND> SystemDialogs()
{
    std::vector<HWND> found;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND wnd, LPARAM lp) -> BOOL {
            if (IsSystemDialog(wnd))
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(wnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

CModalLoop::CModalLoop(std::function<void()> end) : m_end(std::move(end)), m_pOuter(g_pInnermost)
{
    g_pInnermost = this;
    ++g_nLoops;
}

CModalLoop::~CModalLoop()
{
    // Loops return innermost first; the stack of the thread sees to that.
    if (g_pInnermost == this)
        g_pInnermost = m_pOuter;
    --g_nLoops;
}

void EndModalLoops()
{
    g_bRefused = true;
    // The system's dialogs and menu run inside the handlers of the layer's
    // loops, above them: they go first. Cancel is what each of them takes
    // as "no" (a message box, the file and folder choosers alike); posted,
    // so it reaches the dialog from its own loop.
    for (HWND dialog : SystemDialogs())
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ::EndMenu();
    // Ending a loop only marks it; none returns while this runs above it.
    for (CModalLoop* loop = g_pInnermost; loop; loop = loop->m_pOuter)
        if (loop->m_end)
            loop->m_end();
}

bool ModalLoopsRefused()
{
    return g_bRefused;
}

void AllowModalLoops()
{
    g_bRefused = false;
}

int ModalLoopDepth()
{
    return g_nLoops;
}

CHandlerScope::CHandlerScope()
{
    ++g_nHandlers;
}

CHandlerScope::~CHandlerScope()
{
    --g_nHandlers;
}

int HandlerDepth()
{
    return g_nHandlers;
}

} // namespace k47
