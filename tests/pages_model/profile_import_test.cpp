// SPDX-License-Identifier: MIT
#include "pages/model/profile_import.h"

#include "config/file_image.h"
#include "config/function_types.h"
#include "fakes/memory_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace k47 {
namespace {

// The messages quote this path exactly as given.
constexpr TextView kPath = u"C:\\Users\\me\\My.cfg";
// The seed appears in hexadecimal in the replacement file names, as the check at the end shows.
constexpr std::uint32_t kSeed = 0x1234ABCD;

using Bytes = std::vector<std::uint8_t>;

// The raw bytes of an image, padding included, so images are compared byte for byte.
Bytes BytesOf(const SettingsImage& image)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&image);
    return Bytes(p, p + sizeof(image));
}

// A settings image with every byte set, so a byte left alone shows, whose
// button records the pages could have written: a Click, a combination, a
// macro, an advanced action, Disable key, Copy and Scroll down, each text
// ended by a zero somewhere in its field (the last unit for one of them).
SettingsImage Patterned(std::uint8_t seed)
{
    // Each byte differs from its neighbours by 7, so a byte copied to the wrong place or left
    // unwritten shows up.
    SettingsImage image;
    auto* p = reinterpret_cast<std::uint8_t*>(&image);
    for (std::size_t i = 0; i < sizeof(image); ++i)
        p[i] = std::uint8_t(seed + i * 7);
    image.Magic = kSettingsMagic;
    const std::int32_t types[kButtonCount] = {
        kTypeClick, kTypeCombo, kTypeMacro, kTypeAdvanced, kTypeDisable, 65, kTypeScrollDown};
    for (std::size_t b = 0; b < kButtonCount; ++b) {
        ButtonSetting& button = image.Buttons[b];
        button.nType = types[b];
        // Zero units from the fill pattern are replaced, so only the zero placed below ends each
        // text.
        for (char16_t& unit : button.szTarget)
            unit = unit == 0 ? u'x' : unit;
        for (char16_t& unit : button.szName)
            unit = unit == 0 ? u'y' : unit;
        // Button 3 ends its target on the last unit and button 5 ends its name there, which covers
        // texts that fill their whole field.
        button.szTarget[b == 3 ? kButtonPathUnits - 1 : 10 + b] = 0;
        button.szName[b == 5 ? kButtonNameUnits - 1 : 20 + b] = 0;
    }
    return image;
}

// The user folder exists, so exports can create files there. settings starts from seed 3 so that
// an import of a seed-9 file changes every byte.
class ProfileImportTest : public testing::Test {
protected:
    ProfileImportTest() { disk.AddFolder(u"C:\\Users\\me"); }
    test::MemoryFileSystem disk;
    SettingsImage settings = Patterned(3);
};

TEST_F(ProfileImportTest, ImportsWhatThisProgramWrites)
{
    const Bytes whole = BytesOf(Patterned(9));
    Bytes longer = whole;
    longer.insert(longer.end(), 100, 0xEE);
    SettingsImage onlyBackIsClick = Patterned(9);
    // Button 0 was the only Click in the pattern. Moving Click to button 4 shows that any one
    // button of type Click is enough.
    onlyBackIsClick.Buttons[0].nType = kTypeMiddle;
    onlyBackIsClick.Buttons[4].nType = kTypeClick;
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"a whole image", whole},
        {"longer than an image", longer},
        {"Click on the back side button alone", BytesOf(onlyBackIsClick)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = Patterned(3);
        disk.Put(kPath, c.file);
        const ProfileFileResult r = ImportProfileFile(disk, kPath, settings);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg import success!");
        // The file's first 22124 bytes, the rest ignored.
        EXPECT_EQ(BytesOf(settings), Bytes(c.file.begin(), c.file.begin() + sizeof(settings)));
    }
    // Every handle opened during import was closed.
    EXPECT_EQ(disk.OpenHandles(), 0u);
}

TEST_F(ProfileImportTest, RefusesFilesCutShortOrForeign)
{
    // The four bytes an image starts with.
    const Bytes magic{0x10, 0x02, 0x80, 0x80};
    Bytes tenBytes = magic;
    tenBytes.insert(tenBytes.end(), {1, 2, 3, 4, 5, 6});
    const Bytes whole = BytesOf(Patterned(9));
    // Changes to a valid image that no page makes.
    const auto changed = [](const std::function<void(SettingsImage&)>& change) {
        SettingsImage image = Patterned(9);
        change(image);
        return BytesOf(image);
    };
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"ten bytes with the magic", tenBytes},
        {"the magic alone", magic},
        {"one byte short", Bytes(whole.begin(), whole.end() - 1)},
        {"half an image", Bytes(whole.begin(), whole.begin() + whole.size() / 2)},
        {"empty", {}},
        {"foreign", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0}},
        {"magic big-endian", changed([](SettingsImage& i) { i.Magic = 0x10028080; })},
        {"type 0", changed([](SettingsImage& i) { i.Buttons[1].nType = 0; })},
        {"type 3, not in the catalogue", changed([](SettingsImage& i) { i.Buttons[2].nType = 3; })},
        {"type -1", changed([](SettingsImage& i) { i.Buttons[6].nType = -1; })},
        {"type 0x10001", changed([](SettingsImage& i) { i.Buttons[5].nType = 0x10001; })},
        {"a name without its zero", changed([](SettingsImage& i) {
             std::fill(std::begin(i.Buttons[4].szName), std::end(i.Buttons[4].szName), u'n');
         })},
        {"a target without its zero", changed([](SettingsImage& i) {
             std::fill(std::begin(i.Buttons[3].szTarget), std::end(i.Buttons[3].szTarget), u't');
         })},
        {"no Click", changed([](SettingsImage& i) { i.Buttons[0].nType = kTypeMenu; })},
        {"all zeros after the magic", changed([](SettingsImage& i) {
             // Zeroing drops every button's Click type, then the magic is put back.
             std::memset(&i, 0, sizeof(i));
             i.Magic = kSettingsMagic;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = Patterned(3);
        const SettingsImage before = settings;
        disk.Put(kPath, c.file);
        const ProfileFileResult r = ImportProfileFile(disk, kPath, settings);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg is an invaild Profile!");
        // A refused file leaves the settings exactly as they were.
        EXPECT_EQ(BytesOf(settings), BytesOf(before));
    }
    EXPECT_EQ(disk.OpenHandles(), 0u);
}

TEST_F(ProfileImportTest, TheCheckTakesBytesAnywhereInMemory)
{
    const Bytes whole = BytesOf(Patterned(9));
    // One byte in, so the image is not aligned where it lies.
    Bytes shifted(1, 0);
    shifted.insert(shifted.end(), whole.begin(), whole.end());
    SettingsImage image = Patterned(3);
    // The check reads from a pointer one byte past an aligned start, and copies into the image
    // only on success.
    ASSERT_TRUE(ProfileImageFromBytes(shifted.data() + 1, whole.size(), image));
    EXPECT_EQ(BytesOf(image), whole);
    // A null pointer, or one byte short of an image, is refused and leaves the image from the
    // successful call untouched.
    EXPECT_FALSE(ProfileImageFromBytes(nullptr, 0, image));
    EXPECT_FALSE(ProfileImageFromBytes(shifted.data() + 1, whole.size() - 1, image));
    EXPECT_EQ(BytesOf(image), whole);
}

TEST_F(ProfileImportTest, UnreadableFilesAreInvalid)
{
    const SettingsImage before = settings;
    // Missing, refused, and one whose read breaks off half-way.
    ImportProfileFile(disk, u"C:\\Users\\me\\None.cfg", settings);
    disk.Put(kPath, BytesOf(Patterned(9)));
    disk.FailOpen(kPath, win::kAccessDenied);
    const ProfileFileResult refused = ImportProfileFile(disk, kPath, settings);
    EXPECT_FALSE(refused.ok);
    constexpr TextView kBroken = u"C:\\Users\\me\\Broken.cfg";
    disk.Put(kBroken, BytesOf(Patterned(9)));
    // The read fails once 4096 bytes have been read.
    disk.FailReadsAfter(kBroken, 4096, win::kReadFault);
    const ProfileFileResult broken = ImportProfileFile(disk, kBroken, settings);
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.message, u"C:\\Users\\me\\Broken.cfg is an invaild Profile!");
    EXPECT_EQ(BytesOf(settings), BytesOf(before));
    EXPECT_EQ(disk.OpenHandles(), 0u);
}

TEST_F(ProfileImportTest, ExportRoundTripsByteForByte)
{
    // The existing 30000-byte file is longer than an image. After export it must hold exactly the
    // image, with no old tail left.
    disk.Put(kPath, Bytes(30000, 0xAB));
    const ProfileFileResult r = ExportProfileFile(disk, kPath, settings, kSeed);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg export success!");
    ASSERT_NE(disk.Contents(kPath), nullptr);
    EXPECT_EQ(*disk.Contents(kPath), BytesOf(settings));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(disk.Files(), std::vector<Text>{u"C:\\USERS\\ME\\MY.CFG"});

    // Importing into a different pattern brings back every byte that was exported.
    SettingsImage back = Patterned(77);
    EXPECT_TRUE(ImportProfileFile(disk, kPath, back).ok);
    EXPECT_EQ(BytesOf(back), BytesOf(settings));
}

TEST_F(ProfileImportTest, ExportLeavesEveryOtherFileOfTheUserAlone)
{
    // Files of the user's under the names a replacement could have: the old
    // "<name>.tmp" and the first few names the export tries.
    const Bytes mine(50, 0x42);
    // None of these names is the target. The export has to skip names that are already taken and
    // never write to them.
    std::vector<Text> others{u"C:\\Users\\me\\My.cfg.tmp"};
    for (unsigned k = 0; k < 3; ++k)
        others.push_back(UserReplacementPath(kPath, kSeed, k));
    for (const Text& other : others)
        disk.Put(other, mine);
    const ProfileFileResult r = ExportProfileFile(disk, kPath, settings, kSeed);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(*disk.Contents(kPath), BytesOf(settings));
    for (const Text& other : others) {
        ASSERT_NE(disk.Contents(other), nullptr);
        EXPECT_EQ(*disk.Contents(other), mine);
        // No write was made to the user's file, not even one that left the same bytes.
        EXPECT_EQ(disk.ChangeCount(other), 0);
    }
    // The target did not exist before, so the folder gains exactly one file.
    EXPECT_EQ(disk.Files().size(), others.size() + 1);
    EXPECT_EQ(disk.OpenHandles(), 0u);
}

TEST_F(ProfileImportTest, ExportGivesUpWhenEveryNameIsTaken)
{
    const Bytes old(100, 0x5A);
    disk.Put(kPath, old);
    // The first 16 replacement names are all taken, and the export then fails, so it tries no name
    // beyond these.
    for (unsigned k = 0; k < 16; ++k)
        disk.Put(UserReplacementPath(kPath, kSeed, k), Bytes(1, std::uint8_t(k)));
    const std::size_t files = disk.Files().size();
    const ProfileFileResult r = ExportProfileFile(disk, kPath, settings, kSeed);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg export failed!");
    EXPECT_EQ(*disk.Contents(kPath), old);
    // A failed export adds no file and leaves the old contents in place.
    EXPECT_EQ(disk.Files().size(), files);
    for (unsigned k = 0; k < 16; ++k)
        EXPECT_EQ(*disk.Contents(UserReplacementPath(kPath, kSeed, k)), Bytes(1, std::uint8_t(k)));
}

TEST_F(ProfileImportTest, ReplacementNamesDifferAndStayBesideTheFile)
{
    std::vector<Text> names;
    for (unsigned k = 0; k < 16; ++k)
        names.push_back(UserReplacementPath(kPath, kSeed, k));
    // The first name is the path, then the seed as eight hex digits, then ".k47tmp", placed in the
    // same folder as the file.
    EXPECT_EQ(names[0], u"C:\\Users\\me\\My.cfg.1234ABCD.k47tmp");
    std::sort(names.begin(), names.end());
    // After sorting, no two of the 16 names are equal.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    EXPECT_NE(UserReplacementPath(kPath, kSeed + 1, 0), UserReplacementPath(kPath, kSeed, 0));
}

TEST_F(ProfileImportTest, FailedExportLeavesTheFileAsItWas)
{
    const Bytes old(100, 0x5A);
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
        // Each case gets a fresh file system, so a failure set for one case does not carry into
        // the next.
        test::MemoryFileSystem d;
        d.AddFolder(u"C:\\Users\\me");
        d.Put(kPath, old);
        c.fail(d);
        const ProfileFileResult r = ExportProfileFile(d, kPath, settings, kSeed);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, u"C:\\Users\\me\\My.cfg export failed!");
        EXPECT_EQ(*d.Contents(kPath), old);
        EXPECT_EQ(d.Files(), std::vector<Text>{u"C:\\USERS\\ME\\MY.CFG"});
        EXPECT_EQ(d.OpenHandles(), 0u);
    }
    // A folder that is not there, and one that refuses writes.
    EXPECT_FALSE(ExportProfileFile(disk, u"C:\\Nowhere\\My.cfg", settings, kSeed).ok);
    // A folder that refuses writes makes the export fail as well.
    disk.DenyWritesIn(u"C:\\Users\\me");
    EXPECT_FALSE(ExportProfileFile(disk, kPath, settings, kSeed).ok);
}

} // namespace
} // namespace k47
