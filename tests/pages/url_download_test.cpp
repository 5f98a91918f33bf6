// SPDX-License-Identifier: MIT
// Downloads against a one-connection server of the test's own on 127.0.0.1:
// what arrives whole is put in place, anything else leaves the target as it
// was and no temporary file behind; a stop ends a download that waits on the
// network.
#include "pages/support/url_download.h"

#include "platform/win32/kernel_handle.h"

#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace k47 {
namespace {

// Answers each connection with one canned reply; a reply that holds keeps
// the connection open after it until the server goes.
class CannedServer {
public:
    CannedServer(std::string reply, bool hold) : m_reply(std::move(reply)), m_hold(hold)
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        m_listen = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the value-initialised address, so bind takes any free port on the
        // loopback interface; getsockname then reads the chosen port back into the same struct.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        int size = sizeof(address);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        ::listen(m_listen, 4);
        // The thread starts last, once the socket is listening and m_port is known, because Serve
        // calls accept on m_listen straight away.
        m_thread = std::thread([this] { Serve(); });
    }
    // The order matters: m_done lets a held connection stop waiting, and closing the listening
    // socket makes the blocked accept return INVALID_SOCKET, so Serve returns and join can finish.
    ~CannedServer()
    {
        m_done = true;
        ::closesocket(m_listen);
        m_thread.join();
        ::WSACleanup();
    }
    std::wstring Url(const wchar_t* path) const
    {
        return L"http://127.0.0.1:" + std::to_wstring(m_port) + path;
    }

    // Sends rest on a held connection and ends it.
    void Release(std::string rest)
    {
        // m_rest is written before m_released is set, so once Serve sees m_released it sends this
        // tail.
        m_rest = std::move(rest);
        m_released = true;
    }

private:
    void Serve()
    {
        for (;;) {
            // Each pass serves one connection from start to end; a second connection waits in the
            // backlog of 4 until this one is closed.
            SOCKET client = ::accept(m_listen, nullptr, nullptr);
            if (client == INVALID_SOCKET)
                return;
            // A single recv stands for the whole request, and its bytes are never looked at, so
            // every path gets the same reply.
            char request[4096];
            ::recv(client, request, sizeof(request), 0);
            ::send(client, m_reply.data(), static_cast<int>(m_reply.size()), 0);
            // Only a holding server waits here. It keeps the connection open after the canned
            // reply, checking every 20 ms until Release or the destructor.
            while (m_hold && !m_done && !m_released)
                ::Sleep(20);
            // After a release, the tail goes out on this same connection before the connection is
            // shut.
            if (m_released)
                ::send(client, m_rest.data(), static_cast<int>(m_rest.size()), 0);
            ::shutdown(client, SD_BOTH);
            ::closesocket(client);
        }
    }

    std::string m_reply;
    bool m_hold;
    // The test thread sets m_done and m_released while Serve polls them on its own thread.
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::string m_rest;
    SOCKET m_listen = INVALID_SOCKET;
    unsigned short m_port = 0;
    std::thread m_thread;
};

// CREATE_ALWAYS truncates the file, so rewriting "OLD" before each case resets the target even
// after a longer body was put in place.
void WriteFile(const std::wstring& path, const std::string& bytes)
{
    CHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Every reply asks the client to close, so the body ends where the connection ends; with no
// Content-Length, that close is the only end marker.
std::string Reply(const std::string& status, const std::string& headers, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Connection: close\r\n\r\n" + body;
}

class UrlDownloadTest : public testing::Test {
protected:
    // Each test gets its own folder under the temp path, named with the process id. The target
    // already holds "OLD", so a failed download can be told apart from one that wrote.
    UrlDownloadTest()
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"k47_download_" + std::to_wstring(::GetCurrentProcessId());
        ::CreateDirectoryW(folder.c_str(), nullptr);
        target = folder + L"\\OrvekGameDevice.bin";
        WriteFile(target, "OLD");
    }
    // Whatever Names lists is deleted first, stray temporary files included, because
    // RemoveDirectoryW fails on a folder that is not empty.
    ~UrlDownloadTest() override
    {
        for (const std::wstring& name : Names())
            ::DeleteFileW((folder + L"\\" + name).c_str());
        ::RemoveDirectoryW(folder.c_str());
    }
    // Entries whose names start with a dot are skipped, which drops "." and "..". Tests compare
    // the list with the target alone to show that no temporary file stayed.
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        do {
            if (found.cFileName[0] != L'.')
                names.push_back(found.cFileName);
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
        return names;
    }
    // At most 64 KiB (1 << 16) of the target is read, enough for the 5000-byte bodies here, and
    // the string is trimmed to the bytes actually read.
    std::string Target() const
    {
        CHandle file(::CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        std::string bytes(1 << 16, '\0');
        DWORD read = 0;
        ::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        bytes.resize(read);
        return bytes;
    }

    std::wstring folder;
    std::wstring target;
};

TEST_F(UrlDownloadTest, OnlyAWholeBodyWithinTheLimitReplacesTheTarget)
{
    const std::string body(5000, 'n');
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    struct Case {
        const char* name;
        std::string reply;
        std::uint64_t limit;
        bool ok;
    };
    // The limit cases straddle the 5000-byte body: 5000 admits it and 4999 refuses it, whether or
    // not Content-Length announces the size. "cut short" announces 5000 but sends 2500 before
    // closing, and the redirect to a file: address is expected to fail.
    const Case cases[] = {
        {"whole", Reply("200 OK", length, body), 5000, true},
        {"whole, no length", Reply("200 OK", "", body), 5000, true},
        {"announced over the limit", Reply("200 OK", length, body), 4999, false},
        {"over the limit, no length", Reply("200 OK", "", body), 4999, false},
        {"cut short", Reply("200 OK", length, body.substr(0, 2500)), 5000, false},
        {"error page", Reply("404 Not Found", length, body), 5000, false},
        {"redirect elsewhere",
         Reply("302 Found", "Location: file:///C:/windows/win.ini\r\nContent-Length: 0\r\n", ""),
         5000, false},
    };
    // Each case starts from "OLD" and a fresh server. Afterwards the target must hold either the
    // whole body or "OLD", and the folder must hold only the target.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(target, "OLD");
        CannedServer server(c.reply, false);
        CDownloadStop stop;
        EXPECT_EQ(DownloadUrlToFile(server.Url(L"/fw.bin"), target, c.limit, stop), c.ok);
        EXPECT_EQ(Target(), c.ok ? body : std::string("OLD"));
        EXPECT_EQ(Names(), std::vector<std::wstring>{L"OrvekGameDevice.bin"});
    }
}

// A plain local path, a file: URL and a UNC share path must all be refused, leaving the target
// untouched, even though the local source file exists.
TEST_F(UrlDownloadTest, NoAddressButAWebAddressIsFetched)
{
    const std::wstring local = folder + L"\\source.bin";
    WriteFile(local, "LOCAL");
    for (const std::wstring& url :
         {local, L"file:///" + local, std::wstring(L"\\\\127.0.0.1\\c$\\x.bin")}) {
        CDownloadStop stop;
        EXPECT_FALSE(DownloadUrlToFile(url, target, 100, stop));
        EXPECT_EQ(Target(), "OLD");
    }
    ::DeleteFileW(local.c_str());
}

// Stopped while the body waits on the network: nothing is written, not even
// once the rest arrives (the system's internet library may go on waiting
// for it), and no temporary file is there meanwhile.
TEST_F(UrlDownloadTest, AStoppedDownloadWritesNothing)
{
    // The reply announces 2000 bytes but sends only 1000 and then holds, so the download blocks
    // waiting for the rest.
    CannedServer server(Reply("200 OK", "Content-Length: 2000\r\n", std::string(1000, 'h')), true);
    CDownloadStop stop;
    std::atomic<bool> result{true};
    std::atomic<bool> ended{false};
    // The download runs on its own thread so this one can stop it while it blocks; result starts
    // true, so false afterwards shows the call itself returned false.
    std::thread worker([&] {
        result = DownloadUrlToFile(server.Url(L"/fw.bin"), target, 1 << 20, stop);
        ended = true;
    });
    // Until the server has sent half the body and holds.
    for (int i = 0; i < 100 && !ended; ++i)
        ::Sleep(20);
    // After about two seconds (100 waits of 20 ms) the download still has not ended, and nothing
    // but the target is in the folder yet.
    EXPECT_FALSE(ended);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"OrvekGameDevice.bin"});
    // The stop comes before the rest of the body, so the download must write nothing even though
    // all 2000 bytes can now arrive.
    stop.Stop();
    server.Release(std::string(1000, 'h'));
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(Target(), "OLD");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"OrvekGameDevice.bin"});
}

} // namespace
} // namespace k47
