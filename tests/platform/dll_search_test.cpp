// SPDX-License-Identifier: MIT
#include "platform/win32/dll_search.h"

#include <delayimp.h>
#include <gtest/gtest.h>
#include <mmsystem.h>

extern "C" {
#include <hidsdi.h>
}

#include <cwctype>
#include <string>

namespace k47 {
namespace {

// Lowercases every character so that path prefixes below compare without regard to case.
std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

// The trailing backslash keeps the prefix test from accepting a sibling folder whose name only
// begins with the system folder's name.
std::wstring SystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    return Lower(std::wstring(folder, n)) + L"\\";
}

// GetModuleFileNameW returns the count of characters copied, so the string ends there rather than
// at the buffer's end.
std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameW(module, path, MAX_PATH);
    return Lower(std::wstring(path, n));
}

TEST(DllSearch, LoadsSystemLibrariesFromTheSystemFolderOnly)
{
    for (const char* name : {"winmm.dll", "hid.dll", "wininet.dll"}) {
        const HMODULE module = LoadSystemLibrary(name);
        ASSERT_NE(module, nullptr) << name;
        // rfind with position 0 can only find a match at the start, so the result is 0 only when
        // the module path begins with the system folder.
        EXPECT_EQ(ModulePath(module).rfind(SystemFolder(), 0), 0u) << name;
    }
    // Only bare names: a folder in the name would lead elsewhere.
    for (const char* name : {"", "..\\winmm.dll", "C:\\winmm.dll", "sub/winmm.dll", "c:winmm.dll"})
        EXPECT_EQ(LoadSystemLibrary(name), nullptr) << name;
    // A null name is refused in the same way as a name carrying a folder.
    EXPECT_EQ(LoadSystemLibrary(nullptr), nullptr);
}

TEST(DllSearch, ADllBesideTheProgramIsNotFoundByName)
{
    // The restriction must be in force before the lookup by name below, or the folder of the
    // program could still be searched.
    ASSERT_TRUE(RestrictDllSearch());
    wchar_t self[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    ASSERT_GT(n, 0u);
    std::wstring beside(self, n);
    // Keeps the text up to and including the last separator, then appends the probe's name. If
    // there were no separator, npos + 1 wraps to 0 and only the bare name would remain.
    beside = beside.substr(0, beside.find_last_of(L"\\/") + 1) + L"k47_probe_planted.dll";
    // The probe DLL must already lie beside the test program; without it the failed lookup by name
    // would prove nothing.
    ASSERT_NE(::GetFileAttributesW(beside.c_str()), INVALID_FILE_ATTRIBUTES);
    // By name first: once loaded by path, the name would find the loaded module.
    EXPECT_EQ(::LoadLibraryW(L"k47_probe_planted.dll"), nullptr);
    // Loading the same file by full path succeeds, so the failure above comes from the search
    // order and not from the file.
    const HMODULE byPath = ::LoadLibraryW(beside.c_str());
    EXPECT_NE(byPath, nullptr);
    if (byPath != nullptr)
        ::FreeLibrary(byPath);
}

TEST(DllSearch, DelayLoadedDllsComeFromTheSystemFolder)
{
    EXPECT_TRUE(RestrictDllSearch());
    ASSERT_NE(__pfnDliNotifyHook2, nullptr);
    DelayLoadInfo info = {};
    info.cb = sizeof info;
    info.szDll = "setupapi.dll";
    const HMODULE module =
        reinterpret_cast<HMODULE>(__pfnDliNotifyHook2(dliNotePreLoadLibrary, &info));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ModulePath(module).rfind(SystemFolder(), 0), 0u);
    // Other notifications leave the helper to its own way.
    EXPECT_EQ(__pfnDliNotifyHook2(dliNotePreGetProcAddress, &info), nullptr);
}

TEST(DllSearch, DelayLoadedImportsResolveOnTheirFirstCall)
{
    ASSERT_TRUE(RestrictDllSearch());
    // The program links these through delay-import libraries, and so does this test.
    EXPECT_TRUE(::PlaySoundW(nullptr, nullptr, 0));
    GUID hid = {};
    ::HidD_GetHidGuid(&hid);
    EXPECT_NE(hid.Data1, 0u);
    for (const wchar_t* name : {L"winmm.dll", L"hid.dll"}) {
        const HMODULE module = ::GetModuleHandleW(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(ModulePath(module).rfind(SystemFolder(), 0), 0u);
    }
}

} // namespace
} // namespace k47
