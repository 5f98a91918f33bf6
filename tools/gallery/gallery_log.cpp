// SPDX-License-Identifier: MIT
#include "tools/gallery/gallery_log.h"

#include "framework/win32.h"
#include "platform/win32/kernel_handle.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace k47 {
namespace {

// Returns the value of K47_GALLERY_LOG, or empty when it is unset, empty, or MAX_PATH characters
// or longer. In that case the returned n is the needed size, not the copied length.
std::wstring LogPath()
{
    wchar_t buf[MAX_PATH] = {};
    const DWORD n = ::GetEnvironmentVariableW(L"K47_GALLERY_LOG", buf, MAX_PATH);
    return (n > 0 && n < MAX_PATH) ? std::wstring(buf) : std::wstring();
}

std::mutex g_logLock;

} // namespace

void GalleryLog(const char* format, ...)
{
    // Read once on the first call; an empty path turns logging off for the whole process.
    static const std::wstring path = LogPath();
    if (path.empty())
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    // n is the untruncated length, so a long line is clamped below to at most 509 characters
    // before the newline is added.
    const int n = std::vsnprintf(line, sizeof(line) - 2, format, args);
    va_end(args);
    if (n < 0)
        return;
    std::string text(line, static_cast<size_t>(n) < sizeof(line) - 2 ? n : sizeof(line) - 3);
    text += "\n";
    // Serialises the open and append for callers on different threads.
    std::lock_guard<std::mutex> hold(g_logLock);
    // OPEN_ALWAYS creates the file if needed, and FILE_APPEND_DATA puts each line at its end. The
    // file is reopened for every line.
    const CHandle f(::CreateFileW(path.c_str(), FILE_APPEND_DATA,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f)
        return;
    DWORD put = 0;
    ::WriteFile(f.Get(), text.data(), static_cast<DWORD>(text.size()), &put, nullptr);
}

bool GalleryFlagExists(const char* suffix)
{
    static const std::wstring path = LogPath();
    // With no log path every flag counts as present, so waits on flags end at once.
    if (path.empty())
        return true;
    std::wstring flag = path;
    // Each char is widened into the name. Example: path C:\g.log and suffix ".p50" give
    // C:\g.log.p50.
    for (const char* p = suffix; *p; ++p)
        flag += static_cast<wchar_t>(*p);
    return ::GetFileAttributesW(flag.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace k47
