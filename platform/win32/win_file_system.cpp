// SPDX-License-Identifier: MIT
#include "platform/win32/win_file_system.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

#include <string>

namespace k47 {
namespace {

// FileHandle holds the HANDLE bits Open stored; this converts back without any check.
HANDLE AsHandle(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

// Failures come back as the Win32 error code cast to signed; success is ERROR_SUCCESS, zero.
std::int32_t LastError()
{
    return std::int32_t(::GetLastError());
}

} // namespace

std::int32_t WinFileSystem::Open(TextView path, FileAccess access, FileHandle& file)
{
    // Reading alone lets other readers share the file; any writing mode asks for read and write
    // access and shares nothing, so another open of the same file fails while this one is held.
    DWORD desired = GENERIC_READ;
    DWORD share = FILE_SHARE_READ;
    DWORD disposition = OPEN_EXISTING;
    if (access != FileAccess::ReadExisting) {
        desired |= GENERIC_WRITE;
        share = 0;
    }
    // CreateReadWrite makes or truncates the file, CreateNew fails when it exists, and every other
    // mode needs the file to exist already.
    if (access == FileAccess::CreateReadWrite)
        disposition = CREATE_ALWAYS;
    else if (access == FileAccess::CreateNew)
        disposition = CREATE_NEW;
    HANDLE handle = ::CreateFileW(WideText(path).c_str(), desired, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    // file is set only on success; on failure the caller's value stays as it was.
    if (handle == INVALID_HANDLE_VALUE)
        return LastError();
    file = reinterpret_cast<FileHandle>(handle);
    return ERROR_SUCCESS;
}

std::int32_t WinFileSystem::Size(FileHandle file, std::uint64_t& size)
{
    LARGE_INTEGER value{};
    if (!::GetFileSizeEx(AsHandle(file), &value))
        return LastError();
    // QuadPart is signed, but a file size is never negative, so the cast keeps the value.
    size = std::uint64_t(value.QuadPart);
    return ERROR_SUCCESS;
}

std::int32_t WinFileSystem::Read(FileHandle file, void* data, std::uint32_t size,
                                 std::uint32_t& read)
{
    DWORD done = 0;
    // read gets the count even when the call fails; a synchronous read that succeeds with zero
    // bytes is the end of the file.
    BOOL ok = ::ReadFile(AsHandle(file), data, size, &done, nullptr);
    read = done;
    return ok ? ERROR_SUCCESS : LastError();
}

std::int32_t WinFileSystem::Write(FileHandle file, const void* data, std::uint32_t size,
                                  std::uint32_t& written)
{
    DWORD done = 0;
    BOOL ok = ::WriteFile(AsHandle(file), data, size, &done, nullptr);
    written = done;
    return ok ? ERROR_SUCCESS : LastError();
}

std::int32_t WinFileSystem::Flush(FileHandle file)
{
    return ::FlushFileBuffers(AsHandle(file)) ? ERROR_SUCCESS : LastError();
}

// Nothing is reported back; the handle must not be used afterwards.
void WinFileSystem::Close(FileHandle file)
{
    ::CloseHandle(AsHandle(file));
}

std::int32_t WinFileSystem::CreateFolder(TextView path)
{
    // Fails when the folder already exists, and makes no missing parent folders.
    return ::CreateDirectoryW(WideText(path).c_str(), nullptr) ? ERROR_SUCCESS : LastError();
}

std::int32_t WinFileSystem::Replace(TextView source, TextView target)
{
    // One rename in the same folder: readers see the old file or the new one.
    BOOL ok = ::MoveFileExW(WideText(source).c_str(), WideText(target).c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return ok ? ERROR_SUCCESS : LastError();
}

std::int32_t WinFileSystem::Remove(TextView path)
{
    return ::DeleteFileW(WideText(path).c_str()) ? ERROR_SUCCESS : LastError();
}

} // namespace k47
