// SPDX-License-Identifier: MIT
#include "platform/win32/win_user_shell.h"

#include <windows.h>

#include <exdisp.h>
#include <oleauto.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/com_ref.h"
#include "platform/win32/kernel_handle.h"

namespace k47 {

namespace {

// A VARIANT that clears itself.
class CVariant {
public:
    CVariant() { ::VariantInit(&v); }
    explicit CVariant(const std::wstring& text)
    {
        ::VariantInit(&v);
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
    explicit CVariant(int number)
    {
        ::VariantInit(&v);
        V_VT(&v) = VT_I4;
        V_I4(&v) = number;
    }
    ~CVariant() { ::VariantClear(&v); }
    CVariant(const CVariant&) = delete;
    CVariant& operator=(const CVariant&) = delete;
    VARIANT v;
};

std::wstring Wide(TextView text)
{
    return std::wstring(text.begin(), text.end());
}

// About ten seconds: on a busy machine the desktop's shell and the COM
// service behind its window list take seconds to answer after a start.
constexpr int kDesktopAttempts = 34;
constexpr DWORD kDesktopRetryMs = 300;

// The desktop's IShellDispatch2, reached through its shell view.
bool DesktopShellDispatch(CComRef<IShellDispatch2>& shell)
{
    CComRef<IShellWindows> windows;
    if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER,
                                  IID_IShellWindows, windows.OutVoid())))
        return false;
    CVariant desktop(CSIDL_DESKTOP);
    CVariant empty;
    long hwnd = 0;
    CComRef<IDispatch> found;
    if (windows->FindWindowSW(&desktop.v, &empty.v, SWC_DESKTOP, &hwnd, SWFO_NEEDDISPATCH,
                              found.Out()) != S_OK ||
        !found)
        return false;
    CComRef<IServiceProvider> services;
    CComRef<IShellBrowser> browser;
    CComRef<IShellView> view;
    CComRef<IDispatch> background;
    CComRef<IShellFolderViewDual> folderView;
    CComRef<IDispatch> application;
    return SUCCEEDED(found->QueryInterface(IID_IServiceProvider, services.OutVoid())) &&
           SUCCEEDED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                            browser.OutVoid())) &&
           SUCCEEDED(browser->QueryActiveShellView(view.Out())) && view &&
           SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.OutVoid())) &&
           SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.OutVoid())) &&
           SUCCEEDED(folderView->get_Application(application.Out())) && application &&
           SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.OutVoid())) && shell;
}

} // namespace

bool WinUserShellRoads::ProcessElevated()
{
    HANDLE opened = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &opened))
        return true;
    const CHandle token(opened);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const BOOL known =
        ::GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof(elevation), &size);
    // When it cannot be told, the safe answer is that it is.
    return !known || elevation.TokenIsElevated != 0;
}

void WinUserShellRoads::OpenHere(const ShellRequest& request)
{
    const std::wstring item = Wide(request.item);
    const std::wstring parameters = Wide(request.parameters);
    ::ShellExecuteW(nullptr, L"open", item.c_str(),
                    parameters.empty() ? nullptr : parameters.c_str(), nullptr, request.show);
}

bool WinUserShellRoads::OpenThroughDesktop(const ShellRequest& request)
{
    // The desktop's shell registers its view a moment after it starts (at
    // log-on, or when it restarts after a crash): it is given ten seconds.
    // This runs on a worker, never on the thread that answers the hooks.
    CComRef<IShellDispatch2> shell;
    for (int attempt = 0; !DesktopShellDispatch(shell); ++attempt) {
        if (attempt == kDesktopAttempts - 1)
            return false;
        ::Sleep(kDesktopRetryMs);
    }
    const std::wstring item = Wide(request.item);
    BSTR file = ::SysAllocStringLen(item.data(), static_cast<UINT>(item.size()));
    if (!file)
        return false;
    CVariant parameters(Wide(request.parameters));
    CVariant folder;
    CVariant verb(std::wstring(L"open"));
    CVariant show(request.show);
    const HRESULT hr = shell->ShellExecute(file, parameters.v, folder.v, verb.v, show.v);
    ::SysFreeString(file);
    return SUCCEEDED(hr);
}

} // namespace k47
