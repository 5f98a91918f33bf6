// SPDX-License-Identifier: MIT
#include "platform/win32/win_file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/file_image.h"

namespace k47 {
namespace {

// Both conversions reinterpret the characters in place, which holds because wchar_t is 16 bits on
// Windows.
Text FromWide(const std::wstring& s)
{
    return Text(reinterpret_cast<const char16_t*>(s.data()), s.size());
}

std::wstring Wide(TextView s)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(s.data()), s.size());
}

// A folder of its own below the temporary folder, removed after each case.
class WinFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH + 1] = {};
        // GetTempPathW ends its result with a backslash, so the name can be appended directly.
        ASSERT_NE(::GetTempPathW(MAX_PATH, temp), 0u);
        // Process id and tick count make the folder name differ between concurrent runs and
        // between successive cases.
        folder = FromWide(temp) + u"k47_files_" +
                 FromAscii(std::to_string(::GetCurrentProcessId())) + u"_" +
                 FromAscii(std::to_string(::GetTickCount()));
        ASSERT_EQ(files.CreateFolder(folder), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        // Attributes are reset first so that a file left read-only can still be deleted.
        for (const Text& path : created) {
            ::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(Wide(path).c_str());
        }
        ::RemoveDirectoryW(Wide(folder + u"\\Sub").c_str());
        // Only this removal is checked: any file the case created but did not list in created
        // keeps the folder from being removed and fails the case.
        EXPECT_TRUE(::RemoveDirectoryW(Wide(folder).c_str())) << ::GetLastError();
    }
    // The replacement path is listed as well, since a write may create or leave a file there.
    Text PathOf(TextView name)
    {
        Text path = folder + u"\\" + Text(name);
        created.push_back(path);
        created.push_back(ReplacementPath(path));
        return path;
    }
    // Reads at most 4096 bytes and trims the vector to the count actually read, so whole-file
    // comparisons hold only for files within that size.
    std::vector<std::uint8_t> ReadAll(TextView path)
    {
        std::vector<std::uint8_t> data(4096);
        FileReadResult read = ReadFileImage(files, path, data.data(), data.size());
        EXPECT_TRUE(read.opened);
        EXPECT_EQ(read.error, ERROR_SUCCESS);
        data.resize(read.bytes);
        return data;
    }

    WinFileSystem files;
    Text folder;
    std::vector<Text> created;
};

TEST_F(WinFileSystemTest, ReportsTheCausesTheSettingsReactTo)
{
    FileHandle file = 0;
    EXPECT_EQ(files.Open(PathOf(u"none.cfg"), FileAccess::ReadExisting, file),
              ERROR_FILE_NOT_FOUND);
    // A missing intermediate folder yields ERROR_PATH_NOT_FOUND rather than ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(files.Open(folder + u"\\Missing\\none.cfg", FileAccess::CreateReadWrite, file),
              ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(files.CreateFolder(folder), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(files.CreateFolder(folder + u"\\Sub"), ERROR_SUCCESS);
    EXPECT_EQ(files.Remove(PathOf(u"none.cfg")), ERROR_FILE_NOT_FOUND);
}

TEST_F(WinFileSystemTest, WritesByReplacingAndReadsBack)
{
    const Text path = PathOf(u"Profile1.cfg");
    const std::vector<std::uint8_t> first(3000, 0x11), second(100, 0x22);
    ASSERT_EQ(WriteFileImage(files, path, first.data(), first.size()), ERROR_SUCCESS);
    EXPECT_EQ(ReadAll(path), first);
    // Writing 100 bytes over 3000 must leave exactly 100, so no tail of the older, longer content
    // survives.
    ASSERT_EQ(WriteFileImage(files, path, second.data(), second.size()), ERROR_SUCCESS);
    EXPECT_EQ(ReadAll(path), second);
    // After a successful write no file remains under the replacement path.
    EXPECT_EQ(::GetFileAttributesW(Wide(ReplacementPath(path)).c_str()), INVALID_FILE_ATTRIBUTES);

    // A shorter file fills less of the buffer and still counts as read.
    std::vector<std::uint8_t> buffer(500, 0xFF);
    // The 500-byte buffer is larger than the 100-byte file; the read reports 100 bytes and no
    // error.
    FileReadResult read = ReadFileImage(files, path, buffer.data(), buffer.size());
    EXPECT_EQ(read.error, ERROR_SUCCESS);
    EXPECT_EQ(read.bytes, 100u);
}

TEST_F(WinFileSystemTest, FailedReplacementKeepsTheTargetWhole)
{
    const Text path = PathOf(u"Macro.cfg");
    const std::vector<std::uint8_t> old(200, 0x33), fresh(300, 0x44);
    ASSERT_EQ(WriteFileImage(files, path, old.data(), old.size()), ERROR_SUCCESS);

    // Another program holds the file open and lets nobody delete or write it.
    HANDLE holder = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    FileHandle file = 0;
    EXPECT_EQ(files.Open(path, FileAccess::ReadWriteExisting, file), ERROR_SHARING_VIOLATION);
    EXPECT_NE(WriteFileImage(files, path, fresh.data(), fresh.size()), ERROR_SUCCESS);
    ::CloseHandle(holder);
    // The 200 old bytes are intact and no replacement file is left over after the failed write.
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(::GetFileAttributesW(Wide(ReplacementPath(path)).c_str()), INVALID_FILE_ATTRIBUTES);

    // A folder in the target's place cannot be opened or replaced as a file.
    const Text sub = folder + u"\\Sub";
    ASSERT_EQ(files.CreateFolder(sub), ERROR_SUCCESS);
    // Listed for cleanup in case the failed write leaves a replacement beside the folder.
    created.push_back(ReplacementPath(sub));
    EXPECT_EQ(files.Open(sub, FileAccess::ReadWriteExisting, file), ERROR_ACCESS_DENIED);
    EXPECT_EQ(WriteFileImage(files, sub, fresh.data(), fresh.size()), ERROR_ACCESS_DENIED);
    // The folder is still a folder after the failed write.
    EXPECT_NE(::GetFileAttributesW(Wide(sub).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// An export into a folder of the user's: the replacement is only ever a new
// file, so a file of the user's under a name it could take stays as it was.
TEST_F(WinFileSystemTest, UserFileReplacementCreatesOnlyNewFiles)
{
    constexpr std::uint32_t kSeed = 0x00C0FFEE;
    const Text path = PathOf(u"Mine.cfg");
    // Indices 0 and 1 under the same seed give two candidate names. The first is occupied
    // beforehand by a file of the user's.
    const Text taken = UserReplacementPath(path, kSeed, 0);
    const Text next = UserReplacementPath(path, kSeed, 1);
    created.push_back(taken);
    created.push_back(next);
    const std::vector<std::uint8_t> users(40, 0x55), fresh(300, 0x66);
    ASSERT_EQ(WriteFileImage(files, ReplacementPath(path), users.data(), users.size()),
              ERROR_SUCCESS);
    ASSERT_EQ(WriteFileImage(files, taken, users.data(), users.size()), ERROR_SUCCESS);

    FileHandle file = 0;
    // CreateNew refuses a name that already exists, which is how an occupied candidate is
    // detected.
    EXPECT_EQ(files.Open(taken, FileAccess::CreateNew, file), ERROR_FILE_EXISTS);
    // The user-file write must pass over both the plain replacement path and the taken candidate,
    // leaving each with its 40 bytes. Afterwards the target holds the 300 new bytes, and nothing
    // remains under the next candidate.
    ASSERT_EQ(WriteUserFileImage(files, path, fresh.data(), fresh.size(), kSeed), ERROR_SUCCESS);
    EXPECT_EQ(ReadAll(path), fresh);
    EXPECT_EQ(ReadAll(ReplacementPath(path)), users);
    EXPECT_EQ(ReadAll(taken), users);
    EXPECT_EQ(::GetFileAttributesW(Wide(next).c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
} // namespace k47
