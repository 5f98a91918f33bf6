// SPDX-License-Identifier: MIT
#include "framework/wnd.h"

#include "framework/modal_loop.h"
#include "framework/msg.h"

#include <exception>
#include <unordered_map>
#include <vector>

namespace k47 {
namespace {

constexpr wchar_t kWindowClass[] = L"K47Wnd";

// The layer's windows, their objects and, for the controls it subclasses,
// their own procedures. Looked up for every message (and for each window up
// the tree before it), so kept in the process: a window property, which the
// common controls' subclassing also reads for every message, is a trip to
// the window server under Wine, and other windows of the process (system
// dialogs, tooltips) may keep their own data in the window's user slots.
struct WindowEntry {
    CWnd* self = nullptr;
    WNDPROC super = nullptr;
};

class CWindowMap {
public:
    void Add(HWND wnd, CWnd* self, WNDPROC super)
    {
        ::AcquireSRWLockExclusive(&m_lock);
        m_entries[wnd] = WindowEntry{self, super};
        ::ReleaseSRWLockExclusive(&m_lock);
    }
    // The object lets go; a procedure put over its own still calls it, so
    // the window's own procedure stays known until the window ends.
    void Orphan(HWND wnd, const CWnd* self)
    {
        ::AcquireSRWLockExclusive(&m_lock);
        if (const auto it = m_entries.find(wnd); it != m_entries.end() && it->second.self == self)
            it->second.self = nullptr;
        ::ReleaseSRWLockExclusive(&m_lock);
    }
    void Remove(HWND wnd, const CWnd* self)
    {
        ::AcquireSRWLockExclusive(&m_lock);
        if (const auto it = m_entries.find(wnd); it != m_entries.end() && it->second.self == self)
            m_entries.erase(it);
        ::ReleaseSRWLockExclusive(&m_lock);
    }
    WindowEntry Find(HWND wnd)
    {
        ::AcquireSRWLockShared(&m_lock);
        const auto it = m_entries.find(wnd);
        const WindowEntry entry = it == m_entries.end() ? WindowEntry{} : it->second;
        ::ReleaseSRWLockShared(&m_lock);
        return entry;
    }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
    std::unordered_map<HWND, WindowEntry> m_entries;
};

CWindowMap& Windows()
{
    // Never destroyed: windows may still end while the process ends.
    static CWindowMap* const map = new CWindowMap;
    return *map;
}

// The child a notification came from, for the messages that are reflected.
HWND ReflectTarget(HWND self, UINT msg, WPARAM wp, LPARAM lp)
{
    // A measure request names its control only by ID.
    if (msg == WM_MEASUREITEM) {
        const auto* mis = reinterpret_cast<const MEASUREITEMSTRUCT*>(lp);
        return mis->CtlType == ODT_MENU ? nullptr
                                        : ::GetDlgItem(self, static_cast<int>(mis->CtlID));
    }
    if (msg == WM_DRAWITEM)
        return reinterpret_cast<const DRAWITEMSTRUCT*>(lp)->CtlType == ODT_MENU
                   ? nullptr
                   : reinterpret_cast<const DRAWITEMSTRUCT*>(lp)->hwndItem;
    if (IsCtlColor(msg))
        return reinterpret_cast<HWND>(lp);
    if (msg == WM_COMMAND && lp != 0)
        return reinterpret_cast<HWND>(lp);
    (void)wp;
    return nullptr;
}

// True for a child window whose frame, caption, menu and scroll bars take no
// room: its client area, which lies inside the window, is as large as the
// window. Painting that empty frame by default draws nothing, yet under Wine
// costs a display and monitor look-up of several trips to the window server
// for each child, every time its parent is shown.
bool IsFramelessChild(HWND wnd)
{
    if (!(::GetWindowLongPtrW(wnd, GWL_STYLE) & WS_CHILD))
        return false;
    RECT window{};
    RECT client{};
    if (!::GetWindowRect(wnd, &window) || !::GetClientRect(wnd, &client))
        return false;
    return client.right == window.right - window.left &&
           client.bottom == window.bottom - window.top;
}

} // namespace

CWnd::~CWnd()
{
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        HWND wnd = m_hWnd;
        Detach();
        ::DestroyWindow(wnd);
    }
}

CWnd* CWnd::FromHandle(HWND wnd)
{
    if (!wnd)
        return nullptr;
    CWnd* self = Windows().Find(wnd).self;
    return (self && self->m_hWnd == wnd) ? self : nullptr;
}

const wchar_t* CWnd::RegisterWindowClass()
{
    static const ATOM atom = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &CWnd::StaticWndProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kWindowClass;
        return ::RegisterClassExW(&wc);
    }();
    return atom ? kWindowClass : nullptr;
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                    const RECT& rect, HWND parent, UINT id)
{
    if (m_hWnd)
        return false;
    const bool own = className == nullptr || ::lstrcmpW(className, kWindowClass) == 0;
    if (own && !RegisterWindowClass())
        return false;
    HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    HWND wnd =
        ::CreateWindowExW(exStyle, own ? kWindowClass : className, text ? text : L"", style,
                          rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                          parent, menu, ::GetModuleHandleW(nullptr), own ? this : nullptr);
    if (!wnd)
        return false;
    if (own)
        return m_hWnd == wnd;
    return SubclassWindow(wnd);
}

bool CWnd::SubclassWindow(HWND wnd)
{
    if (m_hWnd || !wnd)
        return false;
    m_hWnd = wnd;
    PreSubclassWindow();
    // The control's procedure is kept before it is replaced: nothing reaches
    // the window in between, on this thread.
    const auto super = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd, GWLP_WNDPROC));
    if (!super) {
        m_hWnd = nullptr;
        return false;
    }
    m_pfnSuper = super;
    Attach(wnd, true);
    ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc));
    return true;
}

bool CWnd::SubclassDlgItem(UINT id, HWND parent)
{
    return SubclassWindow(::GetDlgItem(parent, static_cast<int>(id)));
}

bool CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd) != FALSE;
}

void CWnd::Attach(HWND wnd, bool subclassed)
{
    m_hWnd = wnd;
    m_bSubclassed = subclassed;
    Windows().Add(wnd, this, subclassed ? m_pfnSuper : nullptr);
}

void CWnd::Detach()
{
    if (!m_hWnd)
        return;
    const auto ours = reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc);
    if (!m_bSubclassed) {
        Windows().Remove(m_hWnd, this);
    } else if (::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == ours) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        Windows().Remove(m_hWnd, this);
    } else {
        // Another procedure was put over ours: ours stays in its chain and
        // passes the messages on.
        Windows().Orphan(m_hWnd, this);
    }
    m_bSubclassed = false;
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
}

LRESULT CALLBACK CWnd::StaticWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        if (auto* self = static_cast<CWnd*>(cs->lpCreateParams))
            self->Attach(wnd, false);
    }
    CWnd* self = FromHandle(wnd);
    // WM_GETMINMAXINFO comes before WM_NCCREATE.
    if (!self)
        return ::DefWindowProcW(wnd, msg, wp, lp);
    return self->Dispatch(msg, wp, lp);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    const WindowEntry entry = Windows().Find(wnd);
    if (entry.self && entry.self->m_hWnd == wnd)
        return entry.self->Dispatch(msg, wp, lp);
    if (!entry.super)
        return ::DefWindowProcW(wnd, msg, wp, lp);
    const LRESULT result = ::CallWindowProcW(entry.super, wnd, msg, wp, lp);
    if (msg == WM_NCDESTROY)
        Windows().Remove(wnd, nullptr);
    return result;
}

LRESULT CWnd::Dispatch(UINT msg, WPARAM wp, LPARAM lp)
{
    LRESULT result = 0;
    const CHandlerScope running;
    // No exception may cross the window procedure: one that escapes a handler
    // ends that message with the default handling.
    try {
        bool handled = false;
        if (HWND child = ReflectTarget(m_hWnd, msg, wp, lp); child && child != m_hWnd) {
            if (CWnd* target = FromHandle(child))
                handled = target->OnReflect(msg, wp, lp, result);
        }
        if (!handled)
            result = WndProc(msg, wp, lp);
    } catch (const std::exception& e) {
        ::OutputDebugStringA(e.what());
        result = m_hWnd ? DefWindowProc(msg, wp, lp) : 0;
    } catch (...) {
        ::OutputDebugStringW(L"window procedure: unknown exception");
        result = m_hWnd ? DefWindowProc(msg, wp, lp) : 0;
    }
    if (msg == WM_NCDESTROY && m_hWnd) {
        const HWND ending = m_hWnd;
        Detach();
        // No message follows this one, through any procedure.
        Windows().Remove(ending, nullptr);
        PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_COMMAND && OnCommand(wp, lp))
        return 0;
    return DefWindowProc(msg, wp, lp);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (!m_hWnd)
        return 0;
    if (msg == WM_NCPAINT && IsFramelessChild(m_hWnd))
        return 0;
    if (m_bSubclassed)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, msg, wp, lp);
    return ::DefWindowProcW(m_hWnd, msg, wp, lp);
}

bool CWnd::OnReflect(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

bool CWnd::OnCommand(WPARAM, LPARAM)
{
    return false;
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

bool CWnd::WalkPreTranslateTree(HWND top, MSG& msg)
{
    for (HWND wnd = msg.hwnd; wnd; wnd = ::GetParent(wnd)) {
        if (CWnd* self = FromHandle(wnd); self && self->PreTranslateMessage(msg))
            return true;
        if (wnd == top)
            break;
    }
    return false;
}

std::wstring CWnd::GetWindowText() const
{
    const int n = ::GetWindowTextLengthW(m_hWnd);
    std::vector<wchar_t> buf(static_cast<size_t>(n) + 1, L'\0');
    ::GetWindowTextW(m_hWnd, buf.data(), n + 1);
    return std::wstring(buf.data());
}

RECT CWnd::GetClientRect() const
{
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    return rc;
}

RECT CWnd::GetWindowRect() const
{
    RECT rc{};
    ::GetWindowRect(m_hWnd, &rc);
    return rc;
}

void CWnd::ModifyStyle(LONG_PTR remove, LONG_PTR add)
{
    const LONG_PTR style = GetStyle();
    const LONG_PTR next = (style & ~remove) | add;
    if (next != style)
        ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, next);
}

void CWnd::RedrawNow()
{
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

} // namespace k47
