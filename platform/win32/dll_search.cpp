// SPDX-License-Identifier: MIT
#include "platform/win32/dll_search.h"

#include <delayimp.h>

#include <cstring>

extern "C" int WinMainCRTStartup();

namespace k47 {
namespace {

// The delay-load helper asks this before it loads a DLL itself with the
// default search.
FARPROC WINAPI DelayLoadNotify(unsigned notify, PDelayLoadInfo info)
{
    if (notify != dliNotePreLoadLibrary || info == nullptr)
        return nullptr;
    return reinterpret_cast<FARPROC>(LoadSystemLibrary(info->szDll));
}

} // namespace

HMODULE LoadSystemLibrary(const char* name)
{
    if (name == nullptr || *name == '\0' || std::strpbrk(name, "\\/:") != nullptr)
        return nullptr;
    wchar_t path[MAX_PATH] = {};
    const UINT folder = ::GetSystemDirectoryW(path, MAX_PATH);
    const std::size_t length = std::strlen(name);
    if (folder == 0 || folder + 1 + length >= MAX_PATH)
        return nullptr;
    path[folder] = L'\\';
    // DLL names are ASCII.
    for (std::size_t i = 0; i < length; ++i)
        path[folder + 1 + i] = static_cast<wchar_t>(static_cast<unsigned char>(name[i]));
    path[folder + 1 + length] = L'\0';
    // By name from the system folder alone, so that the version the
    // program's manifest names is taken (the common controls' version 6);
    // by full path where the system has no such search.
    if (HMODULE module = ::LoadLibraryExW(path + folder + 1, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return module;
    // Its own dependencies are searched as the process searches.
    return ::LoadLibraryExW(path, nullptr, 0);
}

bool RestrictDllSearch()
{
    __pfnDliNotifyHook2 = &DelayLoadNotify;
    ::SetDllDirectoryW(L"");
    // Looked up, so that a Windows without it still starts the program.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    return setDefault != nullptr && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}

} // namespace k47

extern "C" int K47SafeStartup()
{
    k47::RestrictDllSearch();
    return WinMainCRTStartup();
}
