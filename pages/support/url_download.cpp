// SPDX-License-Identifier: MIT
#include "pages/support/url_download.h"

#include "framework/kernel_handle.h"
#include "framework/win32.h"

#include <wininet.h>

#include <cstdint>

namespace k47 {

namespace {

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

constexpr DWORD kTimeoutMs = 30000;

DWORD QueryNumber(HINTERNET request, DWORD what, bool& known)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    DWORD index = 0;
    known =
        ::HttpQueryInfoW(request, what | HTTP_QUERY_FLAG_NUMBER, &value, &size, &index) != FALSE;
    return value;
}

bool CopyBody(HINTERNET request, HANDLE file, std::uint64_t& total)
{
    char buffer[16384];
    for (;;) {
        DWORD read = 0;
        if (!::InternetReadFile(request, buffer, sizeof(buffer), &read))
            return false;
        if (read == 0)
            return true;
        DWORD written = 0;
        if (!::WriteFile(file, buffer, read, &written, nullptr) || written != read)
            return false;
        total += read;
    }
}

} // namespace

bool DownloadUrlToFile(const std::wstring& url, const std::wstring& path)
{
    CInternetHandle session(
        ::InternetOpenW(L"K47MouseDriver", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session)
        return false;
    DWORD timeout = kTimeoutMs;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         INTERNET_OPTION_SEND_TIMEOUT})
        ::InternetSetOptionW(session.Get(), option, &timeout, sizeof(timeout));
    // What the server holds now, never a copy an earlier check cached.
    CInternetHandle request(::InternetOpenUrlW(
        session.Get(), url.c_str(), nullptr, 0,
        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE, 0));
    if (!request)
        return false;
    bool known = false;
    const DWORD status = QueryNumber(request.Get(), HTTP_QUERY_STATUS_CODE, known);
    if (!known || status < 200 || status > 299)
        return false;
    bool sized = false;
    const DWORD length = QueryNumber(request.Get(), HTTP_QUERY_CONTENT_LENGTH, sized);

    // Written beside the target and put in its place once complete.
    const std::wstring temp = path + L".part";
    std::uint64_t total = 0;
    bool ok;
    {
        CHandle file(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            return false;
        ok = CopyBody(request.Get(), file.Get(), total) && ::FlushFileBuffers(file.Get());
    }
    // A connection that ends early without an error still leaves a short body.
    if (ok && sized && total != length)
        ok = false;
    if (ok)
        ok = ::MoveFileExW(temp.c_str(), path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!ok)
        ::DeleteFileW(temp.c_str());
    return ok;
}

} // namespace k47
