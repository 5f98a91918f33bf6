// SPDX-License-Identifier: MIT
#include "fakes/memory_file_system.h"

#include <algorithm>
#include <cstring>

namespace k47::test {

// Folds a path into the key that every map here uses: ASCII letters become upper case, forward
// slashes become backslashes and trailing backslashes are dropped, so "c:/Cfg/" and "C:\CFG" name
// one entry.
Text MemoryFileSystem::Fold(TextView path)
{
    Text out(path);
    for (auto& c : out)
        c = c == u'/' ? u'\\' : AsciiUpper(c);
    while (!out.empty() && out.back() == u'\\')
        out.pop_back();
    return out;
}

Text MemoryFileSystem::Parent(const Text& folded)
{
    // Returns the text before the last backslash. A path with none, such as "C:", has the empty
    // parent, which FolderExists counts as present.
    auto slash = folded.rfind(u'\\');
    return slash == Text::npos ? Text() : folded.substr(0, slash);
}

bool MemoryFileSystem::FolderExists(const Text& folded) const
{
    // The empty path and a bare drive such as "C:" are roots that always exist; any other folder
    // must have been added. These roots are what end AddFolder's climb.
    if (folded.empty() || (folded.size() == 2 && folded[1] == u':'))
        return true;
    return m_folders.count(folded) != 0;
}

bool MemoryFileSystem::WriteDenied(const Text& folded) const
{
    // A denial belongs to a folder and covers the entries directly inside it.
    return m_deniedFolders.count(Parent(folded)) != 0;
}

std::int32_t MemoryFileSystem::Open(TextView path, FileAccess access, FileHandle& file)
{
    const Text folded = Fold(path);
    // The checks run in a fixed order: an injected failure for the path comes first, then a
    // missing parent folder, then a missing or already existing file, then write protection.
    auto failure = m_openFailures.find(folded);
    if (failure != m_openFailures.end())
        return failure->second;
    if (!FolderExists(Parent(folded)))
        return win::kPathNotFound;
    const bool exists = m_files.count(folded) != 0;
    // Any access other than ReadExisting opens for writing. Only the two create modes may make a
    // missing file.
    const bool write = access != FileAccess::ReadExisting;
    const bool create = access == FileAccess::CreateReadWrite || access == FileAccess::CreateNew;
    if (!create && !exists)
        return win::kFileNotFound;
    if (access == FileAccess::CreateNew && exists)
        return win::kFileExists;
    // A denied folder blocks only the making of a new file. An existing file in it is refused only
    // when it is marked read-only itself.
    if (write && (m_readOnly.count(folded) || (!exists && WriteDenied(folded))))
        return win::kAccessDenied;
    // Creating empties the file even when it exists, so CreateReadWrite on a 10-byte file leaves 0
    // bytes, and it counts as a change.
    if (create) {
        m_files[folded].clear();
        ++m_changes[folded];
    }
    // Each open takes the next handle from a running counter and starts reading and writing at
    // offset 0.
    file = m_nextHandle++;
    m_handles[file] = OpenFile{folded, write, 0};
    return win::kSuccess;
}

std::int32_t MemoryFileSystem::Size(FileHandle file, std::uint64_t& size)
{
    auto handle = m_handles.find(file);
    if (handle == m_handles.end())
        return win::kInvalidHandle;
    size = m_files[handle->second.path].size();
    return win::kSuccess;
}

std::int32_t MemoryFileSystem::Read(FileHandle file, void* data, std::uint32_t size,
                                    std::uint32_t& read)
{
    read = 0;
    auto handle = m_handles.find(file);
    if (handle == m_handles.end())
        return win::kInvalidHandle;
    OpenFile& open = handle->second;
    const auto& bytes = m_files[open.path];
    std::size_t end = bytes.size();
    auto failure = m_readFailures.find(open.path);
    // A read failure counts only when its offset lies inside the file. Reads then stop at that
    // offset. Once the position reaches it, a nonzero error is returned; with error 0 the read
    // gives 0 bytes, as at the end of a file. For a 10-byte file with offset 4, a read of 8 gets 4
    // bytes and the next read fails.
    if (failure != m_readFailures.end() && failure->second.offset < end) {
        if (open.position >= failure->second.offset && failure->second.error != 0)
            return failure->second.error;
        end = failure->second.offset;
    }
    std::size_t n = open.position < end ? end - open.position : 0;
    n = std::min<std::size_t>(n, size);
    // A nonzero m_readChunk caps every read, so callers that loop until they have all their bytes
    // also get short reads.
    if (m_readChunk)
        n = std::min<std::size_t>(n, m_readChunk);
    if (n)
        std::memcpy(data, bytes.data() + open.position, n);
    open.position += n;
    read = std::uint32_t(n);
    return win::kSuccess;
}

std::int32_t MemoryFileSystem::Write(FileHandle file, const void* data, std::uint32_t size,
                                     std::uint32_t& written)
{
    written = 0;
    auto handle = m_handles.find(file);
    if (handle == m_handles.end())
        return win::kInvalidHandle;
    OpenFile& open = handle->second;
    if (!open.write)
        return win::kAccessDenied;
    std::size_t n = size;
    bool stopped = false;
    // Once a budget is set, a write that goes past it is cut to what remains and returns the set
    // error. With a budget of 5, writing 8 bytes stores 5, reports 5 written and fails; every
    // later nonempty write then stores nothing and fails.
    if (m_writeBudgetSet && n > m_writeBudget) {
        n = m_writeBudget;
        stopped = true;
    }
    auto& bytes = m_files[open.path];
    // Writing past the end grows the file, and resize zero-fills any gap between the old end and
    // the position.
    if (bytes.size() < open.position + n)
        bytes.resize(open.position + n);
    if (n)
        std::memcpy(bytes.data() + open.position, data, n);
    open.position += n;
    if (m_writeBudgetSet)
        m_writeBudget -= n;
    written = std::uint32_t(n);
    // Every write call counts as a change, even one that stored no bytes.
    ++m_changes[open.path];
    return stopped ? m_writeFailure : win::kSuccess;
}

std::int32_t MemoryFileSystem::Flush(FileHandle file)
{
    if (!m_handles.count(file))
        return win::kInvalidHandle;
    // A valid handle returns whatever m_flushFailure holds; the bytes are already in place.
    return m_flushFailure;
}

void MemoryFileSystem::Close(FileHandle file)
{
    m_handles.erase(file);
}

std::int32_t MemoryFileSystem::CreateFolder(TextView path)
{
    const Text folded = Fold(path);
    // A folder that already exists, or a root, reports kAlreadyExists before its parent is looked
    // at.
    if (FolderExists(folded))
        return win::kAlreadyExists;
    if (!FolderExists(Parent(folded)))
        return win::kPathNotFound;
    if (WriteDenied(folded))
        return win::kAccessDenied;
    m_folders.insert(folded);
    return win::kSuccess;
}

std::int32_t MemoryFileSystem::Replace(TextView source, TextView target)
{
    const Text from = Fold(source), to = Fold(target);
    // An injected replace failure comes before any check and leaves both files as they were.
    if (m_replaceFailure)
        return m_replaceFailure;
    auto file = m_files.find(from);
    if (file == m_files.end())
        return win::kFileNotFound;
    if (!FolderExists(Parent(to)))
        return win::kPathNotFound;
    if (m_readOnly.count(to) || WriteDenied(to) || WriteDenied(from))
        return win::kAccessDenied;
    // The source's bytes replace whatever the target held and the source entry is erased. Only the
    // target's change count rises.
    m_files[to] = std::move(file->second);
    m_files.erase(from);
    ++m_changes[to];
    return win::kSuccess;
}

std::int32_t MemoryFileSystem::Remove(TextView path)
{
    const Text folded = Fold(path);
    // A missing file reports kPathNotFound when its folder is missing too, and kFileNotFound
    // otherwise.
    if (!m_files.count(folded))
        return FolderExists(Parent(folded)) ? win::kFileNotFound : win::kPathNotFound;
    if (m_readOnly.count(folded) || WriteDenied(folded))
        return win::kAccessDenied;
    m_files.erase(folded);
    return win::kSuccess;
}

void MemoryFileSystem::AddFolder(TextView path)
{
    Text folded = Fold(path);
    // Adds the folder, then climbs through each missing ancestor until it reaches one that exists;
    // a drive or the empty root ends the climb. For "C:\A\B" with only "C:" present, it adds
    // "C:\A\B" and then "C:\A".
    while (!FolderExists(folded)) {
        m_folders.insert(folded);
        folded = Parent(folded);
    }
}

void MemoryFileSystem::Put(TextView path, std::vector<std::uint8_t> data)
{
    const Text folded = Fold(path);
    // Puts the bytes in place and makes any missing folders. Unlike Open, it leaves the change
    // count alone and ignores read-only and denied marks.
    AddFolder(Parent(folded));
    m_files[folded] = std::move(data);
}

void MemoryFileSystem::FailReadsAfter(TextView path, std::size_t offset, std::int32_t error)
{
    // A path has one read failure; a later call for the same path replaces it.
    m_readFailures[Fold(path)] = ReadFailure{offset, error};
}

void MemoryFileSystem::FailWritesAfter(std::size_t bytes, std::int32_t error)
{
    // One budget covers all handles and counts down over every write until it is set again.
    m_writeBudgetSet = true;
    m_writeBudget = bytes;
    m_writeFailure = error;
}

const std::vector<std::uint8_t>* MemoryFileSystem::Contents(TextView path) const
{
    auto file = m_files.find(Fold(path));
    // The pointer is to the stored bytes, or null when no file has this path.
    return file == m_files.end() ? nullptr : &file->second;
}

std::vector<Text> MemoryFileSystem::Files() const
{
    std::vector<Text> paths;
    for (const auto& file : m_files)
        paths.push_back(file.first);
    return paths;
}

int MemoryFileSystem::ChangeCount(TextView path) const
{
    auto count = m_changes.find(Fold(path));
    // A path that was never created, written or replaced onto reads as 0.
    return count == m_changes.end() ? 0 : count->second;
}

} // namespace k47::test
