// SPDX-License-Identifier: MIT
#include "pages/model/update_check.h"

#include "config/language_loader.h"
#include "config/xml/xml_document.h"
#include "pages/model/support_texts.h"

#include <algorithm>
#include <cstdint>

namespace k47 {

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The size of the file at path, 0 when it cannot be opened or measured.
std::uint64_t FileSize(IFileSystem& disk, TextView path)
{
    File file(disk);
    std::uint64_t size = 0;
    if (file.Open(path, FileAccess::ReadExisting) != win::kSuccess || file.Size(size) != 0)
        return 0;
    return size;
}

std::uint32_t LookupNumber(XmlDocument& document, TextView section, TextView key)
{
    return VersionNumber(LookupText(document, section, key));
}

void StartFirmwareWriter(IUpdateActions& actions, const UpdateFiles& files)
{
    actions.StartProgram(files.writer, kFirmwareWriterSwitch);
    actions.CloseMainWindow();
}

// Fetches the firmware image; an empty one counts as not fetched, so the
// writer never gets nothing to write.
bool DownloadFirmwareImage(IUpdateActions& actions, IFileSystem& disk, const UpdateFiles& files,
                           TextView address)
{
    if (actions.Download(address, files.image) && FileSize(disk, files.image) > 0)
        return true;
    actions.ShowInfoMessage(FirmwareDownloadFailedText(), 0);
    return false;
}

} // namespace

Text UpdateDocumentUrl(const char* override)
{
    Text base = override && *override ? FromUtf8(override) : Text(kDefaultUpdateServer);
    while (!base.empty() && base.back() == u'/')
        base.pop_back();
    return base + Text(kUpdateDocumentPath);
}

std::uint32_t VersionNumber(TextView text)
{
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
    std::int64_t result = negative ? -value : std::min<std::int64_t>(value, INT32_MAX);
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(result));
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

void CheckDriverUpdate(IUpdateActions& actions, XmlDocument& document, const UpdateFiles& files)
{
    if (!actions.Download(files.documentUrl, files.document)) {
        actions.ShowInfoMessage(UpdateFailedText(), 0);
        return;
    }
    document.LoadDocument(files.document);
    const std::uint32_t current = LookupNumber(document, u"driver", u"current");
    const Text address = LookupText(document, u"driver", u"newfile");
    if (current > 1) {
        if (actions.ShowInfoMessage(DriverUpdateQuestion(), 1) == 1)
            actions.OpenMaximised(address);
    } else {
        actions.ShowInfoMessage(DriverLatestText(), 0);
    }
}

void CheckFirmwareUpdate(IUpdateActions& actions, XmlDocument& document, IFileSystem& disk,
                         const UpdateFiles& files, TextView installed, Text& imageAddress)
{
    const std::uint32_t have = VersionNumber(installed);

    // The document an earlier check left may already offer a newer firmware.
    document.LoadDocument(files.document);
    if (LookupNumber(document, u"firmware", u"current") > have) {
        if (actions.ShowInfoMessage(FirmwareUpdateQuestion(), 1) != 1)
            return;
        // Its image is used when an earlier download left one; when none is
        // there (that check was declined, or was the driver's), the image the
        // document names is fetched first.
        if (FileSize(disk, files.image) == 0) {
            imageAddress = LookupText(document, u"firmware", u"newfile");
            if (!DownloadFirmwareImage(actions, disk, files, imageAddress))
                return;
        }
        StartFirmwareWriter(actions, files);
        return;
    }

    if (!actions.Download(files.documentUrl, files.document)) {
        actions.ShowInfoMessage(UpdateFailedText(), 0);
        return;
    }
    document.LoadDocument(files.document);
    const std::uint32_t latest = LookupNumber(document, u"firmware", u"current");
    imageAddress = LookupText(document, u"firmware", u"newfile");
    if (latest > have) {
        if (actions.ShowInfoMessage(FirmwareUpdateQuestion(), 1) != 1)
            return;
        if (DownloadFirmwareImage(actions, disk, files, imageAddress))
            StartFirmwareWriter(actions, files);
        return;
    }
    actions.ShowInfoMessage(FirmwareLatestText(), 0);
}

} // namespace k47
