// SPDX-License-Identifier: MIT
// Stands in for the utility in the launcher's test: writes how it was started
// (its own path, its command line, its working folder, the program that
// started it and whether it runs elevated) to "started.txt" beside itself,
// then ends.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>

namespace {

// The file name of the process that started this one, or "?".
void ParentName(wchar_t* out, std::size_t size)
{
    std::wcsncpy(out, L"?", size);
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    DWORD parent = 0;
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == self)
            parent = entry.th32ParentProcessID;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); parent && more;
         more = ::Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == parent) {
            std::wcsncpy(out, entry.szExeFile, size - 1);
            out[size - 1] = 0;
        }
    ::CloseHandle(snapshot);
}

int Elevated()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return -1;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const BOOL known =
        ::GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
    ::CloseHandle(token);
    return known ? int(elevation.TokenIsElevated != 0) : -1;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    wchar_t self[MAX_PATH] = {}, cwd[MAX_PATH] = {}, out[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    ::GetCurrentDirectoryW(MAX_PATH, cwd);
    std::wcscpy(out, self);
    wchar_t* slash = std::wcsrchr(out, L'\\');
    std::wcscpy(slash ? slash + 1 : out, L"started.tmp");
    FILE* f = _wfopen(out, L"w, ccs=UTF-8");
    if (!f)
        return 1;
    wchar_t parent[MAX_PATH] = {};
    ParentName(parent, MAX_PATH);
    std::fwprintf(f, L"module=%ls\ncommandline=%ls\ncwd=%ls\nparent=%ls\nelevated=%d\n", self,
                  ::GetCommandLineW(), cwd, parent, Elevated());
    std::fclose(f);
    // Renamed when complete, so the test never reads half a file.
    wchar_t done[MAX_PATH];
    std::wcscpy(done, out);
    std::wcscpy(std::wcsrchr(done, L'.'), L".txt");
    ::MoveFileExW(out, done, MOVEFILE_REPLACE_EXISTING);
    return 0;
}
