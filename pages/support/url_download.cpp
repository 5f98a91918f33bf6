// SPDX-License-Identifier: MIT
#include "pages/support/url_download.h"

#include "framework/win32.h"
#include "pages/model/update_check.h"
#include "platform/win32/kernel_handle.h"

#include <wininet.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace k47 {

namespace {

constexpr DWORD kTimeoutMs = 30000;

// An internet handle that closes itself.
class CInternetHandle {
public:
    explicit CInternetHandle(HINTERNET h) : m_h(h) {}
    ~CInternetHandle()
    {
        if (m_h)
            ::InternetCloseHandle(m_h);
    }
    CInternetHandle(const CInternetHandle&) = delete;
    CInternetHandle& operator=(const CInternetHandle&) = delete;
    HINTERNET Get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }

private:
    HINTERNET m_h;
};

DWORD QueryNumber(HINTERNET request, DWORD what, bool& known)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    DWORD index = 0;
    known =
        ::HttpQueryInfoW(request, what | HTTP_QUERY_FLAG_NUMBER, &value, &size, &index) != FALSE;
    return value;
}

// The address the request ended at, after the redirects the server gave.
std::wstring FinalUrl(HINTERNET request)
{
    DWORD size = 0;
    ::InternetQueryOptionW(request, INTERNET_OPTION_URL, nullptr, &size);
    if (size == 0 || size > 64 * 1024)
        return std::wstring();
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1);
    if (!::InternetQueryOptionW(request, INTERNET_OPTION_URL, buffer.data(), &size))
        return std::wstring();
    return std::wstring(buffer.data());
}

// Reads the whole body into memory, at most limit bytes: nothing is written
// before it is complete, so a download stopped or cut off by the program's
// end leaves no file behind.
bool ReadBody(HINTERNET request, std::uint64_t limit, const CDownloadStop& stop,
              std::vector<char>& body)
{
    char buffer[16384];
    for (;;) {
        if (stop.Stopped())
            return false;
        DWORD read = 0;
        if (!::InternetReadFile(request, buffer, sizeof(buffer), &read))
            return false;
        if (read == 0)
            return true;
        if (body.size() + read > limit)
            return false;
        body.insert(body.end(), buffer, buffer + read);
    }
}

bool WriteWhole(const std::wstring& path, const std::vector<char>& body)
{
    CHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    std::size_t done = 0;
    while (done < body.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(body.size() - done, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file.Get(), body.data() + done, chunk, &written, nullptr) ||
            written != chunk)
            return false;
        done += written;
    }
    return ::FlushFileBuffers(file.Get()) != FALSE;
}

// A fresh file beside path that cannot be a file of anyone else's.
std::wstring TemporaryBeside(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"." : path.substr(0, slash);
    wchar_t name[MAX_PATH] = {};
    if (::GetTempFileNameW(folder.c_str(), L"k47", 0, name) == 0)
        return std::wstring();
    return name;
}

} // namespace

// The session of one download, known to its stop while it is open.
class CDownloadSession {
public:
    explicit CDownloadSession(CDownloadStop& stop) : m_stop(stop)
    {
        HINTERNET session =
            ::InternetOpenW(L"K47MouseDriver", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        std::lock_guard<std::mutex> lock(m_stop.m_mutex);
        if (m_stop.m_stopped) {
            if (session)
                ::InternetCloseHandle(session);
            return;
        }
        m_stop.m_session = session;
        m_h = session;
    }
    ~CDownloadSession()
    {
        std::lock_guard<std::mutex> lock(m_stop.m_mutex);
        // Closed here unless the stop closed it first.
        if (m_stop.m_session)
            ::InternetCloseHandle(static_cast<HINTERNET>(m_stop.m_session));
        m_stop.m_session = nullptr;
    }
    CDownloadSession(const CDownloadSession&) = delete;
    CDownloadSession& operator=(const CDownloadSession&) = delete;
    HINTERNET Get() const { return m_h; }

private:
    CDownloadStop& m_stop;
    HINTERNET m_h = nullptr;
};

void CDownloadStop::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    // Closing the session ends a connect or a read that waits on the network.
    if (m_session)
        ::InternetCloseHandle(static_cast<HINTERNET>(m_session));
    m_session = nullptr;
}

bool CDownloadStop::Stopped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopped;
}

bool DownloadUrlToFile(const std::wstring& url, const std::wstring& path, std::uint64_t limit,
                       CDownloadStop& stop)
{
    if (!IsWebAddress(Text(url.begin(), url.end())))
        return false;
    CDownloadSession session(stop);
    if (!session.Get())
        return false;
    DWORD timeout = kTimeoutMs;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         INTERNET_OPTION_SEND_TIMEOUT})
        ::InternetSetOptionW(session.Get(), option, &timeout, sizeof(timeout));
    // What the server holds now, never a copy an earlier check cached.
    CInternetHandle request(::InternetOpenUrlW(
        session.Get(), url.c_str(), nullptr, 0,
        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE, 0));
    if (!request || stop.Stopped())
        return false;
    // A redirect may not lead anywhere but to another web address.
    const std::wstring final = FinalUrl(request.Get());
    if (!final.empty() && !IsWebAddress(Text(final.begin(), final.end())))
        return false;
    bool known = false;
    const DWORD status = QueryNumber(request.Get(), HTTP_QUERY_STATUS_CODE, known);
    if (!known || status < 200 || status > 299)
        return false;
    bool sized = false;
    const DWORD length = QueryNumber(request.Get(), HTTP_QUERY_CONTENT_LENGTH, sized);
    if (sized && length > limit)
        return false;

    std::vector<char> body;
    if (sized)
        body.reserve(length);
    // A connection that ends early without an error still leaves a short body.
    if (!ReadBody(request.Get(), limit, stop, body) || (sized && body.size() != length) ||
        stop.Stopped())
        return false;

    // Written beside the target and put in its place in one step.
    const std::wstring temp = TemporaryBeside(path);
    if (temp.empty())
        return false;
    const bool ok = WriteWhole(temp, body) && !stop.Stopped() &&
                    ::MoveFileExW(temp.c_str(), path.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!ok)
        ::DeleteFileW(temp.c_str());
    return ok;
}

} // namespace k47
