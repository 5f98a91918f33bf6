// SPDX-License-Identifier: MIT
#include "pages/model/update_check.h"

#include "fakes/memory_file_system.h"
#include "fakes/memory_registry.h"
#include "fakes/scoped_chinese_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace k47 {
namespace {

// The application folder ends in a backslash; all update files are built below it.
constexpr TextView kFolder = u"C:\\K47\\";
// Addresses are only keys of the fake server; Download never goes to a network.
constexpr TextView kUrl = u"http://127.0.0.1:8000/software/k47/update.xml";
constexpr TextView kImageUrl = u"http://127.0.0.1:8000/fw/k47.bin";

// A server of addresses and their content, a user who answers questions with
// a chosen result, and a log of everything the checks did, in order.
class FakeActions : public IUpdateActions {
public:
    explicit FakeActions(test::MemoryFileSystem& disk) : m_disk(disk) {}

    // Every call is logged first, so downloads that fail or stop also appear. With stopOnDownload
    // set, the call marks the check stopped and fails.
    bool Download(TextView url, TextView path, std::uint64_t limit) override
    {
        log.push_back("download " + ToUtf8(url) + " -> " + ToUtf8(path));
        if (stopOnDownload) {
            stopped = true;
            return false;
        }
        const auto it = server.find(Text(url));
        // Cut short or over the limit: the file keeps what it held.
        if (it == server.end() || it->second.size() > limit || cutShort.count(Text(url)))
            return false;
        // A successful download puts the served bytes at the path on the in-memory disk.
        m_disk.Put(path, std::vector<std::uint8_t>(it->second.begin(), it->second.end()));
        return true;
    }
    // The work runs at once on the calling thread. The count lets tests see whether the decision
    // was handed aside.
    bool RunAside(const std::function<void()>& work) override
    {
        ++asides;
        work();
        return true;
    }
    bool Stopped() const override { return stopped; }
    int ShowInfoMessage(TextView text, int mode) override
    {
        // A non-zero mode is a question: it is logged as ask and returns the chosen answer. Mode 0
        // is logged as tell and returns 1.
        log.push_back((mode ? "ask " : "tell ") + ToUtf8(text));
        return mode ? answer : 1;
    }
    bool OpenAsUser(TextView address) override
    {
        log.push_back("open " + ToUtf8(address));
        return true;
    }
    void StartProgram(TextView path, TextView parameters) override
    {
        // The log records which image is on disk at the moment the writer starts, or nothing, so
        // tests see exactly what the writer would get.
        log.push_back("start " + ToUtf8(path) + " " + ToUtf8(parameters) + " with " + [&] {
            const auto* image =
                m_disk.Contents(u"C:\\K47\\FWUpdate\\new_version\\OrvekGameDevice.bin");
            return image ? std::string(image->begin(), image->end()) : std::string("nothing");
        }());
    }
    void CloseMainWindow() override { log.push_back("close"); }

    // The server maps an address to its content. Addresses in cutShort fail even when served.
    std::map<Text, std::string> server;
    std::set<Text> cutShort;
    int answer = 1;
    bool stopOnDownload = false;
    bool stopped = false;
    int asides = 0;
    std::vector<std::string> log;

private:
    test::MemoryFileSystem& m_disk;
};

// An empty string for either section leaves that section out of the document.
std::string Document(const std::string& driver, const std::string& firmware)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<update>\n" + driver + firmware +
           "</update>\n";
}
// A driver section holds the offered version and the installer address.
std::string Driver(const std::string& current,
                   const std::string& newfile = "http://example.test/K47Setup.exe")
{
    return "<driver><current>" + current + "</current><newfile>" + newfile +
           "</newfile></driver>\n";
}
// A firmware section defaults to kImageUrl as the image address.
std::string Firmware(const std::string& current, const std::string& newfile = ToUtf8(kImageUrl))
{
    return "<firmware><current>" + current + "</current><newfile>" + newfile +
           "</newfile></firmware>\n";
}
std::vector<std::uint8_t> Bytes(const std::string& s)
{
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

class UpdateCheckTest : public testing::Test {
protected:
    // The download folder exists from the start, so files can be put into it.
    UpdateCheckTest() { disk.AddFolder(u"C:\\K47\\FWUpdate\\new_version"); }
    void CheckDriver() { CheckDriverUpdate(actions, disk, files); }
    void CheckFirmware(TextView installed)
    {
        // imageAddress lives in the fixture and is passed to every firmware check, so it carries
        // over from step to step.
        CheckFirmwareUpdate(actions, disk, files, installed, imageAddress);
    }
    void Serve(const std::string& doc) { actions.server[Text(kUrl)] = doc; }
    void ServeImage(const std::string& bytes) { actions.server[Text(kImageUrl)] = bytes; }
    std::string ImageOnDisk() const
    {
        const auto* image = disk.Contents(files.image);
        return image ? std::string(image->begin(), image->end()) : std::string();
    }

    // Every fixture test runs with English texts unless it opens its own Chinese scope.
    test::ScopedChineseUI english{0};
    test::MemoryFileSystem disk;
    FakeActions actions{disk};
    // The document and image paths lie in FWUpdate\new_version below kFolder.
    UpdateFiles files = MakeUpdateFiles(kFolder, kUrl);
    Text imageAddress;

    const std::string fetchDocument =
        "download " + ToUtf8(kUrl) + " -> C:\\K47\\FWUpdate\\new_version\\update.xml";
    const std::string fetchImage =
        "download " + ToUtf8(kImageUrl) + " -> C:\\K47\\FWUpdate\\new_version\\OrvekGameDevice.bin";
    // The writer path keeps the doubled backslash after the folder's trailing one.
    const std::string startWriter = "start C:\\K47\\\\FWUpdate\\FwWriter.exe -ORVEK with ";
    const std::string askFirmware = "ask A new version of firmware is available for the gaming "
                                    "mouse, whether to update or not?";
    const std::string updateFailed = "tell Update failed";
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

TEST(UpdateCheckServer, DefaultOrRegistryBase)
{
    // An empty base means the default server. Trailing slashes of a base are dropped before the
    // fixed path is added.
    EXPECT_EQ(UpdateDocumentUrl(u""), u"http://update.orvek.com/software/k47/update.xml");
    EXPECT_EQ(UpdateDocumentUrl(u"http://127.0.0.1:4711"),
              u"http://127.0.0.1:4711/software/k47/update.xml");
    EXPECT_EQ(UpdateDocumentUrl(u"http://mirror.example/k47//"),
              u"http://mirror.example/k47/software/k47/update.xml");
}

TEST(UpdateCheckServer, OnlyAWebAddressOfTypeRegSzNamesTheServer)
{
    constexpr std::uint32_t kSz = 1, kExpandSz = 2, kBinary = 3;
    // Encodes text as UTF-16 little-endian bytes, with the closing zero only when asked.
    const auto utf16 = [](const std::u16string& text, bool zero) {
        std::vector<std::uint8_t> bytes;
        for (char16_t c : text) {
            bytes.push_back(std::uint8_t(c & 0xFF));
            bytes.push_back(std::uint8_t(c >> 8));
        }
        if (zero)
            bytes.insert(bytes.end(), {0, 0});
        return bytes;
    };
    struct Case {
        const char* name;
        bool present;
        std::uint32_t type;
        std::vector<std::uint8_t> data;
        Text base;
    };
    // Only a string value holding a web address is accepted. The text ends at its first zero, a
    // missing closing zero is tolerated, and trailing slashes are dropped. Expandable and binary
    // types, other schemes, UNC paths, empty or over-long text and an odd byte count all give an
    // empty base.
    const Case cases[] = {
        {"absent", false, kSz, {}, u""},
        {"http", true, kSz, utf16(u"http://127.0.0.1:8000", true), u"http://127.0.0.1:8000"},
        {"https, slashes", true, kSz, utf16(u"HTTPS://mirror.test//", true),
         u"HTTPS://mirror.test"},
        {"no closing zero", true, kSz, utf16(u"http://m.test", false), u"http://m.test"},
        {"text after a zero", true, kSz, utf16(std::u16string(u"http://m.test\0x", 15), true),
         u"http://m.test"},
        {"expandable", true, kExpandSz, utf16(u"http://m.test", true), u""},
        {"binary", true, kBinary, utf16(u"http://m.test", true), u""},
        {"file scheme", true, kSz, utf16(u"file:///C:/evil", true), u""},
        {"unc path", true, kSz, utf16(u"\\\\host\\share", true), u""},
        {"empty", true, kSz, utf16(u"", true), u""},
        {"too long", true, kSz, utf16(u"http://m.test/" + std::u16string(2000, u'a'), true), u""},
        {"odd length", true, kSz, {'h', 0, 't'}, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryRegistry registry;
        if (c.present)
            registry.Put(kUpdateServerKey, kUpdateServerValue, c.type, c.data);
        EXPECT_EQ(ReadUpdateServer(registry), c.base);
    }
}

TEST(UpdateCheckAddresses, OnlyHttpAndHttpsWithAHost)
{
    struct Case {
        const char16_t* address;
        bool web;
    };
    // Accepted: http or https in any letter case, then "//" and a non-empty host, with no blanks
    // or line breaks anywhere, including at the start.
    const Case cases[] = {
        {u"http://example.test/K47Setup.exe", true},
        {u"https://example.test/fw.bin", true},
        {u"HTTP://EXAMPLE.TEST/", true},
        {u"http://127.0.0.1:8000/x?y=1", true},
        {u"C:\\Users\\Public\\evil.exe", false},
        {u"\\\\attacker\\share\\K47Setup.exe", false},
        {u"file:///C:/Windows/System32/calc.exe", false},
        {u"ftp://example.test/x", false},
        {u"ms-settings:", false},
        {u"http:\\\\example.test", false},
        {u"http://", false},
        {u"http:///path", false},
        {u"http://exa mple.test", false},
        {u"http://example.test/\n C:\\evil.exe", false},
        {u" http://example.test", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.address));
        EXPECT_EQ(IsWebAddress(c.address), c.web);
    }
}

TEST(UpdateCheckDecision, OnTheDocumentsBytes)
{
    using V = UpdateOffer::Verdict;
    struct Case {
        const char* name;
        std::string document;
        V driver;
        V firmware; // against 25
    };
    // The driver verdict compares the offer with 1 and the firmware verdict with 25. The address
    // is judged only for a newer version: non-web addresses then give Invalid, while an offer that
    // is not newer is Latest whatever its address. Empty, non-XML and over-64-KiB input all read
    // as Latest.
    const Case cases[] = {
        {"both newer", Document(Driver("2"), Firmware("26")), V::Newer, V::Newer},
        {"blanks around the address",
         Document(Driver("2", "\n  http://example.test/a.exe  \n"), Firmware("26")), V::Newer,
         V::Newer},
        {"local paths", Document(Driver("2", "C:\\evil.exe"), Firmware("26", "C:\\fw.bin")),
         V::Invalid, V::Invalid},
        {"unc paths", Document(Driver("2", "\\\\h\\s\\a.exe"), Firmware("26", "\\\\h\\s\\f.bin")),
         V::Invalid, V::Invalid},
        {"other schemes", Document(Driver("2", "file:///C:/a.exe"), Firmware("26", "ftp://h/f")),
         V::Invalid, V::Invalid},
        {"not newer, whatever the address",
         Document(Driver("1", "C:\\evil.exe"), Firmware("25", "C:\\fw.bin")), V::Latest, V::Latest},
        {"empty", "", V::Latest, V::Latest},
        {"not xml", "\xff\xfe\x00garbage", V::Latest, V::Latest},
        {"over 64 KiB", Document(Driver("2"), Firmware("26")) + std::string(64 * 1024, ' '),
         V::Latest, V::Latest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* b = reinterpret_cast<const std::uint8_t*>(c.document.data());
        EXPECT_EQ(DecideDriverUpdate(b, c.document.size()).verdict, c.driver);
        EXPECT_EQ(DecideFirmwareUpdate(b, c.document.size(), 25).verdict, c.firmware);
    }
    const std::string d = Document(Driver("2", " http://example.test/a.exe "), Firmware("26"));
    const auto* b = reinterpret_cast<const std::uint8_t*>(d.data());
    // Blanks around the address are trimmed before it is checked and returned.
    EXPECT_EQ(DecideDriverUpdate(b, d.size()).address, u"http://example.test/a.exe");
    EXPECT_EQ(DecideFirmwareUpdate(b, d.size(), 25).version, 26u);
    // A null buffer of length 0 reads as an empty document.
    EXPECT_EQ(DecideDriverUpdate(nullptr, 0).verdict, V::Latest);
}

TEST(UpdateCheckServer, FilesBelowTheApplicationFolder)
{
    const UpdateFiles f = MakeUpdateFiles(u"C:\\Program Files\\K47\\", u"http://h/u.xml");
    EXPECT_EQ(f.documentUrl, u"http://h/u.xml");
    EXPECT_EQ(f.document, u"C:\\Program Files\\K47\\FWUpdate\\new_version\\update.xml");
    EXPECT_EQ(f.image, u"C:\\Program Files\\K47\\FWUpdate\\new_version\\OrvekGameDevice.bin");
    // Unlike the document and image paths, the writer path has a doubled backslash after the
    // folder.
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
    // A newer driver is asked about and, if accepted, opened in the browser. A non-XML reply or a
    // missing driver section counts as latest. An unreachable server, an over-limit document and a
    // newer offer with a non-web installer each end with the update-failed message.
    const Case cases[] = {
        {"newer", Document(Driver("2"), Firmware("26")), 1, {ask, open}},
        {"newer declined", Document(Driver("2"), Firmware("26")), 2, {ask}},
        {"minus one", Document(Driver("-1"), ""), 1, {ask, open}},
        {"one", Document(Driver("1"), ""), 1, {latest}},
        {"letters", Document(Driver("abc"), ""), 1, {latest}},
        {"no driver section", Document("", Firmware("26")), 1, {latest}},
        {"not xml", "404 Not Found", 1, {latest}},
        {"unreachable", "", 1, {updateFailed}},
        {"local installer",
         Document(Driver("2", "C:\\Users\\Public\\K47Setup.exe"), ""),
         1,
         {updateFailed}},
        {"unc installer",
         Document(Driver("2", "\\\\attacker\\share\\K47Setup.exe"), ""),
         1,
         {updateFailed}},
        {"file scheme", Document(Driver("2", "file:///C:/K47Setup.exe"), ""), 1, {updateFailed}},
        {"over 64 KiB", Document(Driver("2"), "") + std::string(64 * 1024, ' '), 1, {updateFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the log, the server, the answer and the aside count, and removes the
        // downloaded document so no earlier reply is read.
        actions.log.clear();
        actions.server.clear();
        actions.answer = c.answer;
        actions.asides = 0;
        disk.Remove(files.document);
        if (!c.document.empty())
            Serve(c.document);
        CheckDriver();
        std::vector<std::string> want{fetchDocument};
        want.insert(want.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(actions.log, want);
        // The document is read and decided away from the page's thread.
        EXPECT_EQ(actions.asides,
                  c.document.empty() || c.document.size() > kUpdateDocumentLimit ? 0 : 1);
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
    // In the expected steps an empty string stands for the image download. An accepted newer offer
    // downloads the image, starts the writer with it and closes the main window. An empty
    // installed version reads as 0, so any offer above 0 is newer. A missing image ends with the
    // download-failed message.
    const Case cases[] = {
        {"newer",
         u"25",
         Document("", Firmware("26")),
         "IMAGE",
         1,
         {askFirmware, "", startWriter + "IMAGE", "close"}},
        {"newer declined", u"25", Document("", Firmware("26")), "IMAGE", 2, {askFirmware}},
        {"same", u"25", Document("", Firmware("25")), "IMAGE", 1, {latest}},
        {"minus one",
         u"25",
         Document("", Firmware("-1")),
         "IMAGE",
         1,
         {askFirmware, "", startWriter + "IMAGE", "close"}},
        {"letters", u"25", Document("", Firmware("new")), "IMAGE", 1, {latest}},
        {"no firmware section", u"25", Document(Driver("2"), ""), "IMAGE", 1, {latest}},
        {"unknown version, any above 0",
         u"",
         Document("", Firmware("1")),
         "IMAGE",
         1,
         {askFirmware, "", startWriter + "IMAGE", "close"}},
        {"image missing", u"25", Document("", Firmware("26")), "", 1, {askFirmware, "", failed}},
        {"unreachable", u"25", "", "", 1, {updateFailed}},
        {"local image",
         u"25",
         Document("", Firmware("26", "C:\\fw.bin")),
         "IMAGE",
         1,
         {updateFailed}},
        {"unc image",
         u"25",
         Document("", Firmware("26", "\\\\h\\s\\fw.bin")),
         "IMAGE",
         1,
         {updateFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty download folder and an empty address.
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
    }
}

TEST_F(UpdateCheckTest, AnImageOverTheLimitOrEmptyIsNotHandedToTheWriter)
{
    // An empty image and an image one byte over kFirmwareImageLimit both end in the
    // download-failed message, and the writer is not started.
    for (const std::string& image : {std::string(), std::string(kFirmwareImageLimit + 1, 'x')}) {
        SCOPED_TRACE(image.size());
        disk.Remove(files.document);
        actions.log.clear();
        Serve(Document("", Firmware("26")));
        ServeImage(image);
        CheckFirmware(u"25");
        EXPECT_EQ(actions.log,
                  (std::vector<std::string>{fetchDocument, askFirmware, fetchImage,
                                            "tell New-version firmware download failed."}));
    }
}

// The writer only ever gets the image fetched in the same check for the
// version that check offered, whatever an earlier check left on disk.
TEST_F(UpdateCheckTest, TheWriterGetsTheImageOfThisChecksOffer)
{
    const std::string ask = askFirmware;
    const std::string failed = "tell New-version firmware download failed.";
    // Each step runs one check with a chosen answer and expects the exact log of that check alone.
    struct Step {
        enum { Driver, Firmware } check;
        int answer;
        std::vector<std::string> log;
    };
    struct Case {
        const char* name;
        std::string documentOnDisk; // empty: none
        std::string imageOnDisk;    // empty: none
        bool imageCutShort;
        std::vector<Step> steps;
        std::string imageAfter;
    };
    // doc30 offers firmware 30, newer than the installed 25, and driver 1, which is not newer.
    const std::string doc30 = Document(Driver("1"), Firmware("30"));
    // When a document is already on disk, the log starts with the question and not a document
    // download. The image, though, is downloaded in every accepting step. A download cut short
    // leaves the old image in place and never reaches the writer, twice in a row.
    const Case cases[] = {
        {"declined, then accepted",
         "",
         "",
         false,
         {{Step::Firmware, 2, {fetchDocument, ask}},
          {Step::Firmware, 1, {ask, fetchImage, startWriter + "NEW", "close"}}},
         "NEW"},
        {"a driver check, then a firmware check",
         "",
         "OLD",
         false,
         {{Step::Driver, 1, {fetchDocument, "tell Driver is the latest version."}},
          {Step::Firmware, 1, {ask, fetchImage, startWriter + "NEW", "close"}}},
         "NEW"},
        {"an image older than the document",
         doc30,
         "OLD",
         false,
         {{Step::Firmware, 1, {ask, fetchImage, startWriter + "NEW", "close"}}},
         "NEW"},
        {"a download that fails half-way",
         doc30,
         "OLD",
         true,
         {{Step::Firmware, 1, {ask, fetchImage, failed}},
          {Step::Firmware, 1, {ask, fetchImage, failed}}},
         "OLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disk.Remove(files.document);
        disk.Remove(files.image);
        // Seeds the folder with what an earlier check might have left there.
        if (!c.documentOnDisk.empty())
            disk.Put(files.document, Bytes(c.documentOnDisk));
        if (!c.imageOnDisk.empty())
            disk.Put(files.image, Bytes(c.imageOnDisk));
        actions.server.clear();
        actions.cutShort.clear();
        Serve(doc30);
        ServeImage("NEW");
        if (c.imageCutShort)
            actions.cutShort.insert(Text(kImageUrl));
        for (const Step& step : c.steps) {
            actions.log.clear();
            actions.answer = step.answer;
            if (step.check == Step::Driver)
                CheckDriver();
            else
                CheckFirmware(u"25");
            EXPECT_EQ(actions.log, step.log);
        }
        EXPECT_EQ(ImageOnDisk(), c.imageAfter);
        // After every case the address holds the offered image address, even when the download
        // failed.
        EXPECT_EQ(imageAddress, kImageUrl);
    }
}

TEST_F(UpdateCheckTest, AStopEndsTheCheckWithNothingMoreShownOrStarted)
{
    Serve(Document(Driver("2"), Firmware("26")));
    ServeImage("NEW");
    // A stop during the document download ends the check with only that download logged.
    actions.stopOnDownload = true;
    CheckDriver();
    EXPECT_EQ(actions.log, std::vector<std::string>{fetchDocument});

    // Stopped while the image arrives: no message, no writer.
    actions.stopOnDownload = false;
    actions.stopped = false;
    // A document offering 26 is already on disk, so the firmware check asks straight away.
    disk.Put(files.document, Bytes(Document("", Firmware("26"))));
    actions.log.clear();
    // This subclass turns the stop on only when the image is requested, so the stop comes in the
    // middle of the image download.
    struct StopAtImage : FakeActions {
        using FakeActions::FakeActions;
        bool Download(TextView url, TextView path, std::uint64_t limit) override
        {
            stopOnDownload = url == kImageUrl;
            return FakeActions::Download(url, path, limit);
        }
    } stopAtImage{disk};
    stopAtImage.server = actions.server;
    CheckFirmwareUpdate(stopAtImage, disk, files, u"25", imageAddress);
    // After the stopped image download nothing else is logged: no failure message and no writer.
    EXPECT_EQ(stopAtImage.log, (std::vector<std::string>{askFirmware, fetchImage}));
}

TEST_F(UpdateCheckTest, MessagesInChinese)
{
    test::ScopedChineseUI chinese(1);
    // The sequence covers, in order: a newer driver offer that is declined; firmware 25, which is
    // latest; a failed fetch once the server is cleared; driver 1, which is latest; firmware 26,
    // which is asked about and declined; and, with the document removed, firmware asked about
    // again, accepted, and the empty image failing.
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
    // Drops the download lines and keeps only what was shown to the user.
    const std::vector<std::string> shown = [&] {
        std::vector<std::string> out;
        for (const std::string& line : actions.log)
            if (line.rfind("download", 0) != 0)
                out.push_back(line);
        return out;
    }();
    // The download-failed text stays in English, as the texts test shows.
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
