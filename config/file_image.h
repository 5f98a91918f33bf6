// SPDX-License-Identifier: MIT
#pragma once
// Files that hold one fixed-size block: read in one go from the start, and
// written so that the target holds either its old or its new content in full,
// never a part of either.

#include <cstddef>
#include <cstdint>

#include "config/file_system.h"
#include "config/text.h"

namespace k47 {

struct FileReadResult {
    bool opened = false;                // false: the open failed with error
    std::int32_t error = win::kSuccess; // cause of the failure, kSuccess when complete
    std::size_t bytes = 0;              // bytes placed at the start of the buffer
};

// Reads path from its start into data, at most capacity bytes; a shorter file
// fills less. Fails with win::kReadFault when the file opened but fewer bytes
// came than it holds up to capacity, or with the read's own error.
FileReadResult ReadFileImage(IFileSystem& files, TextView path, void* data, std::size_t capacity);

// The file a replacement is written to before it takes the place of path.
Text ReplacementPath(TextView path);

// Makes size bytes the whole content of path: writes them to
// ReplacementPath(path), flushes it and puts it in the place of path. On any
// failure path keeps its old content (or stays missing) and the replacement is
// removed. Returns the cause of the first failure, win::kDiskFull for a write
// that stops without one.
std::int32_t WriteFileImage(IFileSystem& files, TextView path, const void* data, std::size_t size);

// The k-th name WriteUserFileImage tries for the replacement of path: path
// with a dot, eight hexadecimal digits made from seed and k, and ".k47tmp".
Text UserReplacementPath(TextView path, std::uint32_t seed, unsigned k);

// As WriteFileImage, for a file the user named in a folder of the user's:
// the replacement is created only as a new file, under the first of a few
// names beside path (UserReplacementPath) that no file holds yet, so no file
// but path and the replacement itself is ever opened, written or removed.
// win::kFileExists when every name is taken.
std::int32_t WriteUserFileImage(IFileSystem& files, TextView path, const void* data,
                                std::size_t size, std::uint32_t seed);

} // namespace k47
