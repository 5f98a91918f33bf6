// SPDX-License-Identifier: MIT
#include "pages/model/update_check.h"

#include "config/language_loader.h"
#include "config/xml/xml_document.h"
#include "pages/model/support_texts.h"

#include <algorithm>
#include <cstdint>

namespace k47 {

namespace {

// REG_SZ: a value of any other type is rejected by ReadUpdateServer.
constexpr std::uint32_t kRegSz = 1;
// KEY_READ: the value is only read.
constexpr std::uint32_t kReadAccess = 0x20019;
// A base address longer than this is no address an administrator typed.
constexpr std::uint32_t kServerValueBytes = 1024 * sizeof(char16_t);

// The size of the file at path, 0 when it cannot be opened or measured.
std::uint64_t FileSize(IFileSystem& disk, TextView path)
{
    File file(disk);
    std::uint64_t size = 0;
    // Any failure gives 0, the same as an empty file, so FlashOffer treats both as not fetched.
    if (file.Open(path, FileAccess::ReadExisting) != win::kSuccess || file.Size(size) != 0)
        return 0;
    return size;
}

bool IsBlank(char16_t c)
{
    // The space plus tab through carriage return (9 to 13).
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

char16_t Lower(char16_t c)
{
    // Only ASCII capitals are lowered; every other character passes through unchanged.
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool StartsWithNoCase(TextView text, TextView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != prefix[i])
            return false;
    return true;
}

Text Trimmed(TextView text)
{
    std::size_t begin = 0, end = text.size();
    // Blanks are stripped from both ends; text of blanks alone gives an empty Text.
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return Text(text.substr(begin, end - begin));
}

UpdateOffer Decide(const std::uint8_t* bytes, std::size_t size, TextView section,
                   std::uint32_t installed)
{
    UpdateOffer offer;
    // Null, empty or oversized input returns the offer as it was constructed, without parsing.
    if (!bytes || size == 0 || size > kUpdateDocumentLimit)
        return offer;
    XmlDocument document;
    document.LoadBytes(bytes, size);
    // Version and address are filled in from the section's "current" and "newfile" entries even
    // when no update is offered.
    offer.version = VersionNumber(LookupText(document, section, u"current"));
    offer.address = Trimmed(LookupText(document, section, u"newfile"));
    if (offer.version > installed)
        offer.verdict = IsWebAddress(offer.address) ? UpdateOffer::Verdict::Newer
                                                    : UpdateOffer::Verdict::Invalid;
    return offer;
}

// Reads and decides the document at path away from the user-interface
// thread; false when the check was stopped meanwhile.
bool DecideOnDisk(IUpdateActions& actions, IFileSystem& disk, TextView path,
                  const std::function<UpdateOffer(const std::vector<std::uint8_t>&)>& decide,
                  UpdateOffer& offer)
{
    // The lambda writes offer by reference. A check stopped while or after it ran returns false,
    // and callers then return without using the offer.
    return actions.RunAside([&] {
        // A file that is missing, unreadable or over the limit gives empty bytes, which Decide
        // turns into no offer.
        const std::vector<std::uint8_t> bytes = ReadBoundedFile(disk, path, kUpdateDocumentLimit);
        offer = decide(bytes);
    }) && !actions.Stopped();
}

bool FetchDocument(IUpdateActions& actions, const UpdateFiles& files)
{
    if (actions.Download(files.documentUrl, files.document, kUpdateDocumentLimit))
        return true;
    // A stopped check ends quietly; only a download that failed on its own is reported.
    if (!actions.Stopped())
        actions.ShowInfoMessage(UpdateFailedText(), 0);
    return false;
}

// Fetches the image of the offer and starts the writer with it; an empty
// image counts as not fetched, so the writer never gets nothing to write.
void FlashOffer(IUpdateActions& actions, IFileSystem& disk, const UpdateFiles& files,
                const UpdateOffer& offer)
{
    // Fetched means both that the download succeeded and that it left a non-empty file.
    const bool fetched = actions.Download(offer.address, files.image, kFirmwareImageLimit) &&
                         FileSize(disk, files.image) > 0;
    // The stop is checked after the download, so a check cancelled during it shows nothing and
    // starts nothing.
    if (actions.Stopped())
        return;
    if (!fetched) {
        actions.ShowInfoMessage(FirmwareDownloadFailedText(), 0);
        return;
    }
    // The writer starts before the main window closes.
    actions.StartProgram(files.writer, kFirmwareWriterSwitch);
    actions.CloseMainWindow();
}

} // namespace

bool IsWebAddress(TextView address)
{
    std::size_t host;
    if (StartsWithNoCase(address, u"http://"))
        host = 7;
    else if (StartsWithNoCase(address, u"https://"))
        host = 8;
    else
        return false;
    if (host >= address.size() || address[host] == u'/' || address[host] == u'\\')
        return false;
    // No blanks or control characters: one address, nothing appended.
    return std::none_of(address.begin(), address.end(),
                        [](char16_t c) { return c <= u' ' || c == 0x7F; });
}

Text ReadUpdateServer(IRegistry& registry)
{
    RegKey key(registry);
    if (key.Open(kUpdateServerKey, kReadAccess) != win::kSuccess)
        return Text();
    // The buffer is zeroed and one character longer than the 2048 bytes the query may fill.
    char16_t buffer[kServerValueBytes / sizeof(char16_t) + 1] = {};
    std::uint32_t type = 0;
    // Both in and out: it caps the read and comes back as the value's length in bytes, checked
    // again before it sizes the text.
    std::uint32_t size = kServerValueBytes;
    if (key.Query(kUpdateServerValue, type, buffer, size) != win::kSuccess || type != kRegSz ||
        size > kServerValueBytes)
        return Text();
    // The value need not end in a zero; it ends at the first one.
    Text base(buffer, size / sizeof(char16_t));
    // find gives npos when there is no zero, and min then keeps the full length.
    base.resize(std::min(base.size(), base.find(u'\0')));
    while (!base.empty() && base.back() == u'/')
        base.pop_back();
    // A base that is not a web address comes back empty, which UpdateDocumentUrl replaces with the
    // default server.
    return IsWebAddress(base) ? base : Text();
}

Text UpdateDocumentUrl(TextView base)
{
    // An empty base selects kDefaultUpdateServer; trailing slashes are removed from either before
    // the document path is appended.
    Text url = base.empty() ? Text(kDefaultUpdateServer) : Text(base);
    while (!url.empty() && url.back() == u'/')
        url.pop_back();
    return url + Text(kUpdateDocumentPath);
}

std::uint32_t VersionNumber(TextView text)
{
    // Leading blanks, an optional sign, then digits up to the first non-digit: " 105abc" gives
    // 105. Text with no digits gives 0.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // Beyond the 32-bit range the value stays at its nearest end.
    constexpr std::int64_t kLimit = std::int64_t(INT32_MAX) + 1;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - u'0'), kLimit);
    // Positive values stop at 2,147,483,647. Negative ones reach at most -2,147,483,648, because
    // value is capped at 2^31.
    std::int64_t result = negative ? -value : std::min<std::int64_t>(value, INT32_MAX);
    // The 32-bit pattern is kept, so "-1" becomes 4,294,967,295 and "-3" becomes 4,294,967,293.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(result));
}

UpdateOffer DecideDriverUpdate(const std::uint8_t* bytes, std::size_t size)
{
    // The installed driver version is always 1, so any "current" above 1 is offered.
    return Decide(bytes, size, u"driver", 1);
}

UpdateOffer DecideFirmwareUpdate(const std::uint8_t* bytes, std::size_t size,
                                 std::uint32_t installed)
{
    return Decide(bytes, size, u"firmware", installed);
}

std::vector<std::uint8_t> ReadBoundedFile(IFileSystem& disk, TextView path, std::uint64_t limit)
{
    std::vector<std::uint8_t> bytes;
    File file(disk);
    std::uint64_t size = 0;
    // An open or size failure, or a size over the limit, gives an empty vector before anything is
    // read.
    if (file.Open(path, FileAccess::ReadExisting) != win::kSuccess || file.Size(size) != 0 ||
        size > limit)
        return bytes;
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::uint32_t read = 0;
        const std::uint32_t want =
            static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        // An error, or a read of 0 bytes before the end, discards everything: the result is either
        // the whole file or empty.
        if (file.Read(bytes.data() + done, want, read) != win::kSuccess || read == 0)
            return {};
        done += read;
    }
    return bytes;
}

UpdateFiles MakeUpdateFiles(TextView appFolder, TextView documentUrl)
{
    const Text folder(appFolder);
    UpdateFiles files;
    files.documentUrl = Text(documentUrl);
    files.document = folder + u"FWUpdate\\new_version\\update.xml";
    files.image = folder + u"FWUpdate\\new_version\\OrvekGameDevice.bin";
    // The folder already ends in a backslash; the doubled one is accepted.
    files.writer = folder + u"\\FWUpdate\\FwWriter.exe";
    return files;
}

void CheckDriverUpdate(IUpdateActions& actions, IFileSystem& disk, const UpdateFiles& files)
{
    // FetchDocument has already told the user of a failure that was not a stop.
    if (!FetchDocument(actions, files))
        return;
    UpdateOffer offer;
    if (!DecideOnDisk(
            actions, disk, files.document,
            [](const std::vector<std::uint8_t>& b) {
                return DecideDriverUpdate(b.data(), b.size());
            },
            offer))
        return;
    switch (offer.verdict) {
    case UpdateOffer::Verdict::Newer:
        // The address opens only on answer 1, and only if the check was not stopped while the
        // question was shown.
        if (actions.ShowInfoMessage(DriverUpdateQuestion(), 1) == 1 && !actions.Stopped())
            actions.OpenAsUser(offer.address);
        break;
    case UpdateOffer::Verdict::Invalid:
        actions.ShowInfoMessage(UpdateFailedText(), 0);
        break;
    case UpdateOffer::Verdict::Latest:
        actions.ShowInfoMessage(DriverLatestText(), 0);
        break;
    }
}

void CheckFirmwareUpdate(IUpdateActions& actions, IFileSystem& disk, const UpdateFiles& files,
                         TextView installed, Text& imageAddress)
{
    const std::uint32_t have = VersionNumber(installed);
    const auto decide = [have](const std::vector<std::uint8_t>& b) {
        return DecideFirmwareUpdate(b.data(), b.size(), have);
    };

    // The document an earlier check left may already offer a newer firmware.
    UpdateOffer offer;
    // The first decision uses the document an earlier check left on disk, before any download; a
    // stop here ends the check.
    if (!DecideOnDisk(actions, disk, files.document, decide, offer))
        return;
    // A fresh document is downloaded and decided only when the one on disk offers nothing newer,
    // so a Newer verdict from disk skips the download.
    if (offer.verdict != UpdateOffer::Verdict::Newer) {
        if (!FetchDocument(actions, files) ||
            !DecideOnDisk(actions, disk, files.document, decide, offer))
            return;
    }
    // imageAddress receives the document's address for every verdict, Latest and Invalid included.
    imageAddress = offer.address;
    switch (offer.verdict) {
    case UpdateOffer::Verdict::Newer:
        // The image on disk may belong to an older document or be cut short:
        // the writer only gets the one fetched now for this offer.
        if (actions.ShowInfoMessage(FirmwareUpdateQuestion(), 1) == 1 && !actions.Stopped())
            FlashOffer(actions, disk, files, offer);
        break;
    case UpdateOffer::Verdict::Invalid:
        // An invalid address shows the same text as a failed download.
        actions.ShowInfoMessage(UpdateFailedText(), 0);
        break;
    case UpdateOffer::Verdict::Latest:
        actions.ShowInfoMessage(FirmwareLatestText(), 0);
        break;
    }
}

} // namespace k47
