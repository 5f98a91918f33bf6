// SPDX-License-Identifier: MIT
// Makes the running utility save, many times over, for the kill test: types
// repeat counts into the macro page's repeat box (Macro.cfg), counts clicks
// and announces a suspend (the statistics), and restores the defaults (an
// apply and the profile file). Prints what the macro showed at its start and
// each count before it is typed, one a line, so the test knows every content
// the files may hold. Ends when the utility is gone.
//
// Usage: save_driver ROUNDS SEED [exit]: with exit, the tray menu's Exit
// follows the last count at once, while its save is still pending.
//        save_driver exit: only the Exit.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <initializer_list>

namespace {

constexpr UINT kHookButton = WM_USER + 1003;
constexpr UINT kRestoreDefaults = WM_USER + 1030;
constexpr int kRepeatBox = 1000;
constexpr WPARAM kCmdExit = 24577;

unsigned g_state = 1;
unsigned Next()
{
    g_state = g_state * 1103515245u + 12345u;
    return (g_state >> 8) & 0xFFFFFF;
}

// The utility's main window: the top-level window of its title that holds the
// macro page (the tray's balloon shows the same title).
HWND FindMain()
{
    HWND found = nullptr;
    ::EnumWindows(
        [](HWND window, LPARAM out) -> BOOL {
            wchar_t title[64] = {};
            ::GetWindowTextW(window, title, 64);
            if (std::wcscmp(title, L"Orvek K47 Gaming Mouse Driver") != 0 ||
                !::FindWindowExW(window, nullptr, nullptr, L"Orvek_Macro"))
                return TRUE;
            *reinterpret_cast<HWND*>(out) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

bool Send(HWND window, UINT msg, WPARAM wp, LPARAM lp, DWORD_PTR* result = nullptr)
{
    DWORD_PTR ignored = 0;
    return ::SendMessageTimeoutW(window, msg, wp, lp, SMTO_ABORTIFHUNG, 5000,
                                 result ? result : &ignored) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    HWND main = FindMain();
    if (argc == 2 && std::strcmp(argv[1], "exit") == 0)
        return main && ::PostMessageW(main, WM_COMMAND, kCmdExit, 0) ? 0 : 1;
    if (argc < 3)
        return 2;
    const int rounds = std::atoi(argv[1]);
    const bool exitAfter = argc > 3 && std::strcmp(argv[3], "exit") == 0;
    g_state = unsigned(std::strtoul(argv[2], nullptr, 10)) | 1u;
    // The macro page is built after the window shows, a part at a time; its
    // repeat box shows a count once the page is whole.
    HWND repeat = nullptr;
    wchar_t text[16] = {};
    for (int tries = 0; tries < 600 && !repeat; ++tries) {
        main = FindMain();
        HWND page = main ? ::FindWindowExW(main, nullptr, nullptr, L"Orvek_Macro") : nullptr;
        HWND box = page ? ::GetDlgItem(page, kRepeatBox) : nullptr;
        if (box && Send(box, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text)) && text[0])
            repeat = box;
        else
            ::Sleep(100);
    }
    if (!repeat) {
        std::printf("no repeat box\n");
        return 1;
    }
    std::printf("shown %ls\n", text);
    std::fflush(stdout);

    for (int round = 0; round < rounds; ++round) {
        const unsigned count = 2 + Next() % 65000;
        std::printf("repeat %u\n", count);
        std::fflush(stdout);
        std::swprintf(text, 16, L"%u", count);
        if (!Send(repeat, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)))
            return 0;
        if (exitAfter && round + 1 == rounds)
            return ::PostMessageW(main, WM_COMMAND, kCmdExit, 0) ? 0 : 1;
        // Presses of the left, right and middle buttons and a wheel notch,
        // as the mouse hook reports them.
        for (WPARAM code : {0x201, 0x204, 0x207, 0x20A01})
            ::PostMessageW(main, kHookButton, code, 0);
        if (round % 3 == 2)
            ::PostMessageW(main, WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
        if (round % 8 == 5)
            ::PostMessageW(main, kRestoreDefaults, 0, 0);
        // Mostly a burst of typing; now and then a pause long enough for the
        // burst to be written.
        ::Sleep(Next() % 4 == 0 ? 450 + Next() % 300 : 20 + Next() % 120);
        if (!::IsWindow(main))
            return 0;
    }
    return 0;
}
