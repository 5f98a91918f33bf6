// SPDX-License-Identifier: MIT
#pragma once
// Fetching an address to a file, for the update checks. Blocks: run it off
// the user-interface thread. It can be stopped from another thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace k47 {

// Lets another thread end a download: its connection is closed (which ends a
// wait on the network where the system's internet library allows it) and
// it reports failure and writes nothing, however the body then ends.
class CDownloadStop {
public:
    CDownloadStop() = default;
    CDownloadStop(const CDownloadStop&) = delete;
    CDownloadStop& operator=(const CDownloadStop&) = delete;

    void Stop();
    bool Stopped() const;

private:
    friend class CDownloadSession;
    mutable std::mutex m_mutex;
    bool m_stopped = false;
    void* m_session = nullptr; // the open internet session, closed by Stop
};

// Fetches url (http or https, also after redirects) into path. True only when
// the server answered 2xx and the whole body arrived, at most limit bytes;
// then path holds exactly the body: kept in memory until complete, then
// written under a temporary name beside it and moved into place in one step. Otherwise path keeps
// what it held: an error page (404, 500), a body over the limit, a connection cut short or a stop
// is a failure, and the temporary file is gone.
bool DownloadUrlToFile(const std::wstring& url, const std::wstring& path, std::uint64_t limit,
                       CDownloadStop& stop);

} // namespace k47
