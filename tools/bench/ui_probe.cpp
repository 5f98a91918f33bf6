// SPDX-License-Identifier: MIT
// Watches a top-level window of another process from outside, found by its
// title: notes when it appears and when it is shown, and from its appearance
// on sends it WM_NULL every 20 ms with SendMessageTimeout, logging how long
// each message waited for its answer, which is how long the window's thread
// left it unanswered. Ends when the stop file appears, the window goes away or
// the time limit passes. It measures; it judges nothing.
//
// Usage: k47_ui_probe TITLE LOG STOP_FILE [SECONDS [CLASS]]
//        k47_ui_probe --keep LOG STOP_FILE [SECONDS]
// With --keep it only holds the desktop until the stop file appears: the
// Wine server closes the desktop (and ends its process) about a second after
// the last program on it has gone, and a program started after that pays
// for the desktop's start as well as its own.
// With CLASS (a name, or #NUMBER for a system class such as #32770) the
// probe asks the window server only for top-level windows of that class.
// A look by title alone reads the title of every top-level window of the
// desktop, one request to the Wine server each, every millisecond: enough
// to keep the server busy and slow down the program being measured, the
// more so the more requests that program makes.
// The log has a line each, times in Unix milliseconds:
//   ready T                  the probe looks for the window
//   found T                  a window of the title exists, shown or not
//   shown T                  it is visible
//   answer SENT MS           a WM_NULL sent at SENT was answered after MS
//   lost T                   the window went away
//   end T longest MS at SENT
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPeriod = std::chrono::milliseconds(20);
constexpr UINT kAnswerTimeoutMs = 60000;
// FILETIME of 1970-01-01, in 100 ns units since 1601.
constexpr unsigned long long kUnixEpoch = 116444736000000000ULL;

// Wall-clock milliseconds, the clock the shell's `date +%s%3N` reads too.
long long UnixMs()
{
    FILETIME ft{};
    ::GetSystemTimePreciseAsFileTime(&ft);
    ULARGE_INTEGER t{};
    t.LowPart = ft.dwLowDateTime;
    t.HighPart = ft.dwHighDateTime;
    return static_cast<long long>((t.QuadPart - kUnixEpoch) / 10000);
}

// The log, written a whole line at a time from both threads and flushed, so a
// reader never sees half a line.
class CProbeLog {
public:
    explicit CProbeLog(const wchar_t* path) : m_file(::_wfopen(path, L"wb")) {}
    ~CProbeLog()
    {
        if (m_file)
            std::fclose(m_file);
    }
    CProbeLog(const CProbeLog&) = delete;
    CProbeLog& operator=(const CProbeLog&) = delete;
    explicit operator bool() const { return m_file != nullptr; }

    __attribute__((format(gnu_printf, 2, 3))) void Line(const char* format, ...)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        va_list args;
        va_start(args, format);
        std::vfprintf(m_file, format, args);
        va_end(args);
        std::fputc('\n', m_file);
        std::fflush(m_file);
    }

private:
    std::FILE* m_file;
    std::mutex m_mutex;
};

// Looks for the window every millisecond until it is visible. Neither
// FindWindowW nor IsWindowVisible waits for the window's thread, so this
// sees the moment of showing even while the other thread's messages wait.
void WatchWindow(const wchar_t* windowClass, const wchar_t* title, CProbeLog& log,
                 std::atomic<HWND>& window, const std::atomic<bool>& stop)
{
    while (!stop) {
        HWND wnd = ::FindWindowW(windowClass, title);
        if (wnd && !window) {
            window = wnd;
            log.Line("found %lld", UnixMs());
        }
        if (wnd && ::IsWindowVisible(wnd)) {
            log.Line("shown %lld", UnixMs());
            return;
        }
        ::Sleep(1);
    }
}

// Connects this process to the desktop and waits for the desktop's thread to
// answer.
void SettleDesktop()
{
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(::GetDesktopWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
    if (HWND tray = ::FindWindowW(L"Shell_TrayWnd", nullptr))
        ::SendMessageTimeoutW(tray, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
}

bool FileExists(const wchar_t* path)
{
    return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

int KeepDesktop(const wchar_t* logPath, const wchar_t* stopFile, int seconds)
{
    CProbeLog log(logPath);
    if (!log) {
        std::fprintf(stderr, "k47_ui_probe: cannot write the log\n");
        return 2;
    }
    SettleDesktop();
    log.Line("ready %lld", UnixMs());
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!FileExists(stopFile) && Clock::now() < deadline)
        ::Sleep(100);
    log.Line("end %lld", UnixMs());
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc >= 4 && std::wcscmp(argv[1], L"--keep") == 0)
        return KeepDesktop(argv[2], argv[3], argc > 4 ? std::wcstol(argv[4], nullptr, 10) : 3600);
    if (argc < 4) {
        std::fprintf(stderr, "usage: k47_ui_probe TITLE LOG STOP_FILE [SECONDS [CLASS]]\n"
                             "       k47_ui_probe --keep LOG STOP_FILE [SECONDS]\n");
        return 2;
    }
    const wchar_t* title = argv[1];
    CProbeLog log(argv[2]);
    const wchar_t* stopFile = argv[3];
    const int seconds = argc > 4 ? std::wcstol(argv[4], nullptr, 10) : 120;
    const wchar_t* windowClass = nullptr;
    if (argc > 5) {
        windowClass = argv[5];
        if (windowClass[0] == L'#')
            windowClass = MAKEINTATOM(std::wcstol(windowClass + 1, nullptr, 10));
    }
    if (!log) {
        std::fprintf(stderr, "k47_ui_probe: cannot write the log\n");
        return 2;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    auto stopAsked = [&] { return FileExists(stopFile) || Clock::now() >= deadline; };

    std::atomic<HWND> window{nullptr};
    std::atomic<bool> stop{false};
    // A first look before "ready": it connects this process to the desktop
    // and the display, tens of milliseconds of work that would otherwise
    // fall on the start being measured. Then an answer from the desktop's
    // own thread: it has cleared what the programs before left it (a window
    // or a tray icon that went with its process), which it would otherwise
    // do while the measured program starts.
    ::FindWindowW(windowClass, title);
    SettleDesktop();
    log.Line("ready %lld", UnixMs());
    std::thread watcher(WatchWindow, windowClass, title, std::ref(log), std::ref(window),
                        std::cref(stop));
    while (!window && !stopAsked())
        ::Sleep(1);

    // Probed from its appearance on: a window that is still being set up
    // counts too.
    const HWND wnd = window;
    double longest = 0;
    long long longestAt = 0;
    auto next = Clock::now();
    while (wnd && !stopAsked()) {
        const long long sent = UnixMs();
        const auto start = Clock::now();
        DWORD_PTR result = 0;
        const bool answered =
            ::SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &result) != 0;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!answered && !::IsWindow(wnd)) {
            log.Line("lost %lld", UnixMs());
            break;
        }
        log.Line("answer %lld %.1f", sent, ms);
        if (ms > longest) {
            longest = ms;
            longestAt = sent;
        }
        // Every 20 ms from the last send; after a long wait, at once.
        next += kPeriod;
        const auto now = Clock::now();
        if (next < now)
            next = now;
        else
            std::this_thread::sleep_until(next);
    }
    stop = true;
    watcher.join();
    log.Line("end %lld longest %.1f at %lld", UnixMs(), longest, longestAt);
    std::printf("longest unanswered %.1f ms\n", longest);
    return 0;
}
