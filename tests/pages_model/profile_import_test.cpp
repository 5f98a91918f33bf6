// SPDX-License-Identifier: MIT
#include "pages/model/profile_import.h"

#include "fakes/memory_file_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace k47 {
namespace {

constexpr TextView kPath = u"C:\\Users\\me\\My.cfg";

std::vector<std::uint8_t> Bytes(const SettingsImage& image)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&image);
    return std::vector<std::uint8_t>(p, p + sizeof(image));
}

// A settings image with every byte set, so a byte left alone shows.
SettingsImage Patterned(std::uint8_t seed)
{
    SettingsImage image;
    auto* p = reinterpret_cast<std::uint8_t*>(&image);
    for (std::size_t i = 0; i < sizeof(image); ++i)
        p[i] = std::uint8_t(seed + i * 7);
    image.Magic = kSettingsMagic;
    return image;
}

class ProfileImportTest : public testing::Test {
protected:
    ProfileImportTest() { disk.AddFolder(u"C:\\Users\\me"); }
    test::MemoryFileSystem disk;
    SettingsImage settings = Patterned(3);
};

TEST_F(ProfileImportTest, ImportByContent)
{
    const std::vector<std::uint8_t> magic{0x10, 0x02, 0x80, 0x80};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        bool ok;
    };
    std::vector<std::uint8_t> tenBytes = magic;
    tenBytes.insert(tenBytes.end(), {1, 2, 3, 4, 5, 6});
    std::vector<std::uint8_t> whole = Bytes(Patterned(9));
    std::vector<std::uint8_t> longer = whole;
    longer.insert(longer.end(), 100, 0xEE);
    const Case cases[] = {
        {"ten bytes with the magic", tenBytes, true},
        {"the magic alone", magic, true},
        {"a whole image", whole, true},
        {"longer than an image", longer, true},
        {"foreign", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0}, false},
        {"magic big-endian", {0x80, 0x80, 0x02, 0x10, 0, 0}, false},
        {"three bytes of the magic", {0x10, 0x02, 0x80}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = Patterned(3);
        const SettingsImage before = settings;
        disk.Put(kPath, c.file);
        const ProfileFileResult r = ImportProfileFile(disk, kPath, settings);
        EXPECT_EQ(r.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg is an invaild Profile!");
            EXPECT_EQ(Bytes(settings), Bytes(before));
            continue;
        }
        EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg import success!");
        // The file's bytes, then zeros up to the image's size.
        std::vector<std::uint8_t> want(c.file.begin(),
                                       c.file.begin() + std::min(c.file.size(), sizeof(settings)));
        want.resize(sizeof(settings), 0);
        EXPECT_EQ(Bytes(settings), want);
    }
    EXPECT_EQ(disk.OpenHandles(), 0u);
}

TEST_F(ProfileImportTest, UnreadableFilesAreInvalid)
{
    const SettingsImage before = settings;
    // Missing, refused, and one whose read breaks off half-way.
    ImportProfileFile(disk, u"C:\\Users\\me\\None.cfg", settings);
    disk.Put(kPath, Bytes(Patterned(9)));
    disk.FailOpen(kPath, win::kAccessDenied);
    const ProfileFileResult refused = ImportProfileFile(disk, kPath, settings);
    EXPECT_FALSE(refused.ok);
    constexpr TextView kBroken = u"C:\\Users\\me\\Broken.cfg";
    disk.Put(kBroken, Bytes(Patterned(9)));
    disk.FailReadsAfter(kBroken, 4096, win::kReadFault);
    const ProfileFileResult broken = ImportProfileFile(disk, kBroken, settings);
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.message, u"C:\\Users\\me\\Broken.cfg is an invaild Profile!");
    EXPECT_EQ(Bytes(settings), Bytes(before));
    EXPECT_EQ(disk.OpenHandles(), 0u);
}

TEST_F(ProfileImportTest, ExportRoundTripsByteForByte)
{
    disk.Put(kPath, std::vector<std::uint8_t>(30000, 0xAB));
    const ProfileFileResult r = ExportProfileFile(disk, kPath, settings);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg export success!");
    ASSERT_NE(disk.Contents(kPath), nullptr);
    EXPECT_EQ(*disk.Contents(kPath), Bytes(settings));
    EXPECT_FALSE(disk.Exists(u"C:\\Users\\me\\My.cfg.tmp"));

    SettingsImage back = Patterned(77);
    EXPECT_TRUE(ImportProfileFile(disk, kPath, back).ok);
    EXPECT_EQ(Bytes(back), Bytes(settings));
}

TEST_F(ProfileImportTest, FailedExportLeavesTheFileAsItWas)
{
    const std::vector<std::uint8_t> old(100, 0x5A);
    struct Case {
        const char* name;
        void (*fail)(test::MemoryFileSystem&);
    };
    const Case cases[] = {
        {"disk full", [](test::MemoryFileSystem& d) { d.FailWritesAfter(1000, win::kDiskFull); }},
        {"flush", [](test::MemoryFileSystem& d) { d.FailFlush(win::kWriteFault); }},
        {"replace", [](test::MemoryFileSystem& d) { d.FailReplace(win::kAccessDenied); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryFileSystem d;
        d.AddFolder(u"C:\\Users\\me");
        d.Put(kPath, old);
        c.fail(d);
        const ProfileFileResult r = ExportProfileFile(d, kPath, settings);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg export failed!");
        EXPECT_EQ(*d.Contents(kPath), old);
        EXPECT_FALSE(d.Exists(u"C:\\Users\\me\\My.cfg.tmp"));
        EXPECT_EQ(d.OpenHandles(), 0u);
    }
    // A folder that is not there, and one that refuses writes.
    EXPECT_FALSE(ExportProfileFile(disk, u"C:\\Nowhere\\My.cfg", settings).ok);
    disk.DenyWritesIn(u"C:\\Users\\me");
    EXPECT_FALSE(ExportProfileFile(disk, kPath, settings).ok);
}

} // namespace
} // namespace k47
