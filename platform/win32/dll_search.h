// SPDX-License-Identifier: MIT
#pragma once
// Where the programs look for DLLs. Both run as their own first act
// K47SafeStartup, their entry point, which restricts the search to the system
// folder before the C runtime starts and any static initialiser or delay-loaded
// import can load a DLL; only then does the runtime's own start-up run. The
// DLLs that are not Known DLLs are delay-loaded (cmake/delay_import.cmake) and
// come, at their first call, from the system folder by full path.

#include <windows.h>

namespace k47 {

// SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32), the current folder
// taken off the older search as well, and the delay-load hook installed. False
// when the system cannot restrict the default search (a Windows 7 without
// its loader update); delay-loaded DLLs still come from the system folder.
bool RestrictDllSearch();

// The DLL of that file name from the system folder (or the version of it
// that the program's manifest names); null when it is not there or the name
// is not a bare file name.
HMODULE LoadSystemLibrary(const char* name);

} // namespace k47

// The entry point of both programs: RestrictDllSearch, then the C runtime's
// start-up, which calls wWinMain.
extern "C" int K47SafeStartup();
