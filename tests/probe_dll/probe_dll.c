/* SPDX-License-Identifier: MIT */
/* A DLL that only exists: the DLL search tests lay it beside the test program
   and check that it is not found there by name. */
#include <windows.h>

__declspec(dllexport) int K47ProbeAnswer(void)
{
    return 47;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return TRUE;
}
