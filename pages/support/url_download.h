// SPDX-License-Identifier: MIT
#pragma once
// Fetching an address to a file, for the update checks. Blocks: run it off
// the user-interface thread.

#include <string>

namespace k47 {

// Fetches url (http or https) into path. True only when the server answered
// 2xx and the whole body arrived; then path holds exactly the body, put in
// place in one step. Otherwise path keeps what it held: an error page (404,
// 500) is a failure, not the file asked for.
bool DownloadUrlToFile(const std::wstring& url, const std::wstring& path);

} // namespace k47
