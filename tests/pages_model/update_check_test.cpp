// SPDX-License-Identifier: MIT
#include "pages/model/update_check.h"

#include "config/xml/file_reader.h"
#include "config/xml/xml_document.h"
#include "fakes/memory_file_system.h"
#include "fakes/scoped_chinese_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace k47 {
namespace {

constexpr TextView kFolder = u"C:\\K47\\";
constexpr TextView kUrl = u"http://127.0.0.1:8000/software/k47/update.xml";
constexpr TextView kImageUrl = u"http://127.0.0.1:8000/fw/k47.bin";

// The document reader of the checks, over the same in-memory disk the
// downloads write to.
class DiskReader : public IFileReader {
public:
    explicit DiskReader(test::MemoryFileSystem& disk) : m_disk(disk) {}
    bool ReadAll(const Text& path, std::vector<std::uint8_t>& bytes) override
    {
        const auto* data = m_disk.Contents(path);
        bytes = data ? *data : std::vector<std::uint8_t>();
        return data != nullptr;
    }

private:
    test::MemoryFileSystem& m_disk;
};

// A server of addresses and their content, a user who answers questions with
// a chosen result, and a log of everything the checks did, in order.
class FakeActions : public IUpdateActions {
public:
    explicit FakeActions(test::MemoryFileSystem& disk) : m_disk(disk) {}

    bool Download(TextView url, TextView path) override
    {
        log.push_back("download " + ToUtf8(url) + " -> " + ToUtf8(path));
        const auto it = server.find(Text(url));
        if (it == server.end())
            return false;
        m_disk.Put(path, std::vector<std::uint8_t>(it->second.begin(), it->second.end()));
        return true;
    }
    int ShowInfoMessage(TextView text, int mode) override
    {
        log.push_back((mode ? "ask " : "tell ") + ToUtf8(text));
        return mode ? answer : 1;
    }
    void OpenMaximised(TextView address) override { log.push_back("open " + ToUtf8(address)); }
    void StartProgram(TextView path, TextView parameters) override
    {
        log.push_back("start " + ToUtf8(path) + " " + ToUtf8(parameters));
    }
    void CloseMainWindow() override { log.push_back("close"); }

    std::map<Text, std::string> server;
    int answer = 1;
    std::vector<std::string> log;

private:
    test::MemoryFileSystem& m_disk;
};

std::string Document(const std::string& driver, const std::string& firmware)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<update>\n" + driver + firmware +
           "</update>\n";
}
std::string Driver(const std::string& current)
{
    return "<driver><current>" + current +
           "</current><newfile>http://example.test/K47Setup.exe</newfile></driver>\n";
}
std::string Firmware(const std::string& current)
{
    return "<firmware><current>" + current + "</current><newfile>" + ToUtf8(kImageUrl) +
           "</newfile></firmware>\n";
}

class UpdateCheckTest : public testing::Test {
protected:
    UpdateCheckTest() { disk.AddFolder(u"C:\\K47\\FWUpdate\\new_version"); }
    void CheckDriver() { CheckDriverUpdate(actions, document, files); }
    void CheckFirmware(TextView installed)
    {
        CheckFirmwareUpdate(actions, document, disk, files, installed, imageAddress);
    }
    void Serve(const std::string& doc) { actions.server[Text(kUrl)] = doc; }
    void ServeImage(const std::string& bytes) { actions.server[Text(kImageUrl)] = bytes; }

    test::ScopedChineseUI english{0};
    test::MemoryFileSystem disk;
    DiskReader reader{disk};
    XmlDocument document{reader};
    FakeActions actions{disk};
    UpdateFiles files = MakeUpdateFiles(kFolder, kUrl);
    Text imageAddress;

    const std::string fetchDocument =
        "download " + ToUtf8(kUrl) + " -> C:\\K47\\FWUpdate\\new_version\\update.xml";
    const std::string fetchImage =
        "download " + ToUtf8(kImageUrl) + " -> C:\\K47\\FWUpdate\\new_version\\OrvekGameDevice.bin";
    const std::string startWriter = "start C:\\K47\\\\FWUpdate\\FwWriter.exe -ORVEK";
    const std::string askFirmware = "ask A new version of firmware is available for the gaming "
                                    "mouse, whether to update or not?";
};

TEST(UpdateCheckNumbers, ReadLikeTheWideIntegerConversion)
{
    struct Case {
        const char16_t* text;
        std::uint32_t value;
    };
    const Case cases[] = {
        {u"2", 2},
        {u"  \t\n26", 26},
        {u"+7", 7},
        {u"-1", 0xFFFFFFFFu},
        {u"12abc", 12},
        {u"abc", 0},
        {u"", 0},
        {u"- 5", 0},
        {u"2147483647", 0x7FFFFFFFu},
        {u"99999999999", 0x7FFFFFFFu},
        {u"-99999999999", 0x80000000u},
        {u"\u00a07", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(VersionNumber(c.text), c.value);
    }
}

TEST(UpdateCheckServer, DefaultOrOverriddenBase)
{
    EXPECT_EQ(UpdateDocumentUrl(nullptr), u"http://update.orvek.com/software/k47/update.xml");
    EXPECT_EQ(UpdateDocumentUrl(""), u"http://update.orvek.com/software/k47/update.xml");
    EXPECT_EQ(UpdateDocumentUrl("http://127.0.0.1:4711"),
              u"http://127.0.0.1:4711/software/k47/update.xml");
    EXPECT_EQ(UpdateDocumentUrl("http://mirror.example/k47//"),
              u"http://mirror.example/k47/software/k47/update.xml");
}

TEST(UpdateCheckServer, FilesBelowTheApplicationFolder)
{
    const UpdateFiles f = MakeUpdateFiles(u"C:\\Program Files\\K47\\", u"http://h/u.xml");
    EXPECT_EQ(f.documentUrl, u"http://h/u.xml");
    EXPECT_EQ(f.document, u"C:\\Program Files\\K47\\FWUpdate\\new_version\\update.xml");
    EXPECT_EQ(f.image, u"C:\\Program Files\\K47\\FWUpdate\\new_version\\OrvekGameDevice.bin");
    EXPECT_EQ(f.writer, u"C:\\Program Files\\K47\\\\FWUpdate\\FwWriter.exe");
}

TEST_F(UpdateCheckTest, DriverDocumentsAndAnswers)
{
    struct Case {
        const char* name;
        std::string document; // empty: the server does not answer
        int answer;
        std::vector<std::string> after; // what follows the download
    };
    const std::string ask = "ask Mouse driver update. Update now?";
    const std::string latest = "tell Driver is the latest version.";
    const std::string open = "open http://example.test/K47Setup.exe";
    const Case cases[] = {
        {"newer", Document(Driver("2"), Firmware("26")), 1, {ask, open}},
        {"newer declined", Document(Driver("2"), Firmware("26")), 2, {ask}},
        {"minus one", Document(Driver("-1"), ""), 1, {ask, open}},
        {"one", Document(Driver("1"), ""), 1, {latest}},
        {"letters", Document(Driver("abc"), ""), 1, {latest}},
        {"no driver section", Document("", Firmware("26")), 1, {latest}},
        {"not xml", "404 Not Found", 1, {latest}},
        {"unreachable", "", 1, {"tell Update failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.log.clear();
        actions.server.clear();
        actions.answer = c.answer;
        if (!c.document.empty())
            Serve(c.document);
        CheckDriver();
        std::vector<std::string> want{fetchDocument};
        want.insert(want.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(actions.log, want);
    }
}

TEST_F(UpdateCheckTest, FirmwareFetchedWhenTheDocumentOnDiskOffersNothingNewer)
{
    struct Case {
        const char* name;
        const char16_t* installed;
        std::string document; // empty: the server does not answer
        std::string image;    // empty: the image is not there
        int answer;
        std::vector<std::string> after;
    };
    const std::string latest = "tell Firmware is the latest version.";
    const std::string failed = "tell New-version firmware download failed.";
    const Case cases[] = {
        {"newer",
         u"25",
         Document("", Firmware("26")),
         "IMAGE",
         1,
         {askFirmware, "", startWriter, "close"}},
        {"newer declined", u"25", Document("", Firmware("26")), "IMAGE", 2, {askFirmware}},
        {"same", u"25", Document("", Firmware("25")), "IMAGE", 1, {latest}},
        {"minus one",
         u"25",
         Document("", Firmware("-1")),
         "IMAGE",
         1,
         {askFirmware, "", startWriter, "close"}},
        {"letters", u"25", Document("", Firmware("new")), "IMAGE", 1, {latest}},
        {"no firmware section", u"25", Document(Driver("2"), ""), "IMAGE", 1, {latest}},
        {"unknown version, any above 0",
         u"",
         Document("", Firmware("1")),
         "IMAGE",
         1,
         {askFirmware, "", startWriter, "close"}},
        {"image missing", u"25", Document("", Firmware("26")), "", 1, {askFirmware, "", failed}},
        {"unreachable", u"25", "", "", 1, {"tell Update failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disk.Remove(files.document);
        disk.Remove(files.image);
        actions.log.clear();
        actions.server.clear();
        actions.answer = c.answer;
        imageAddress.clear();
        if (!c.document.empty())
            Serve(c.document);
        if (!c.image.empty())
            ServeImage(c.image);
        CheckFirmware(c.installed);
        std::vector<std::string> want{fetchDocument};
        for (const std::string& step : c.after)
            want.push_back(step.empty() ? fetchImage : step);
        EXPECT_EQ(actions.log, want);
        EXPECT_EQ(imageAddress,
                  c.document.empty() || c.document.find("<firmware>") == std::string::npos
                      ? Text()
                      : Text(kImageUrl));
    }
}

TEST_F(UpdateCheckTest, AnEmptyImageIsNotHandedToTheWriter)
{
    Serve(Document("", Firmware("26")));
    actions.server[Text(kImageUrl)] = "";
    CheckFirmware(u"25");
    EXPECT_EQ(actions.log,
              (std::vector<std::string>{fetchDocument, askFirmware, fetchImage,
                                        "tell New-version firmware download failed."}));
}

TEST_F(UpdateCheckTest, DocumentOnDiskWithNewerFirmwareStartsTheWriterStraightAway)
{
    disk.Put(files.document, [] {
        const std::string d = Document("", Firmware("30"));
        return std::vector<std::uint8_t>(d.begin(), d.end());
    }());
    disk.Put(files.image, {1, 2, 3});
    CheckFirmware(u"25");
    EXPECT_EQ(actions.log, (std::vector<std::string>{askFirmware, startWriter, "close"}));

    // Declined: nothing else happens.
    actions.log.clear();
    actions.answer = 2;
    CheckFirmware(u"25");
    EXPECT_EQ(actions.log, std::vector<std::string>{askFirmware});
}

TEST_F(UpdateCheckTest, DocumentOnDiskWithoutAnImageFetchesTheImageItNames)
{
    // The driver check left the document; no firmware image was fetched yet.
    Serve(Document(Driver("1"), Firmware("30")));
    CheckDriver();
    ServeImage("IMAGE");
    actions.log.clear();
    CheckFirmware(u"25");
    EXPECT_EQ(actions.log,
              (std::vector<std::string>{askFirmware, fetchImage, startWriter, "close"}));
    EXPECT_EQ(imageAddress, kImageUrl);
    ASSERT_NE(disk.Contents(files.image), nullptr);
    EXPECT_EQ(disk.Contents(files.image)->size(), 5u);
}

TEST_F(UpdateCheckTest, FirmwareDocumentFetchedAfterAnOlderOneOnDisk)
{
    disk.Put(files.document, [] {
        const std::string d = Document("", Firmware("20"));
        return std::vector<std::uint8_t>(d.begin(), d.end());
    }());
    Serve(Document("", Firmware("25")));
    CheckFirmware(u"25");
    EXPECT_EQ(actions.log,
              (std::vector<std::string>{fetchDocument, "tell Firmware is the latest version."}));
}

TEST_F(UpdateCheckTest, MessagesInChinese)
{
    test::ScopedChineseUI chinese(1);
    Serve(Document(Driver("2"), Firmware("25")));
    actions.answer = 2;
    CheckDriver();
    CheckFirmware(u"25");
    actions.server.clear();
    CheckDriver();
    Serve(Document(Driver("1"), Firmware("26")));
    CheckDriver();
    CheckFirmware(u"25");
    ServeImage("");
    actions.answer = 1;
    disk.Remove(files.document);
    CheckFirmware(u"25");
    const std::vector<std::string> shown = [&] {
        std::vector<std::string> out;
        for (const std::string& line : actions.log)
            if (line.rfind("download", 0) != 0)
                out.push_back(line);
        return out;
    }();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "ask 鼠标驱动程序有更新，是否下载最新版本？",
                         "tell 固件已经是最新版本.",
                         "tell 升级失败!",
                         "tell 驱动已经是最新版本！",
                         "ask 游戏鼠标固件有更新,是否更新到最新版本?",
                         "ask 游戏鼠标固件有更新,是否更新到最新版本?",
                         "tell New-version firmware download failed.",
                     }));
}

} // namespace
} // namespace k47
