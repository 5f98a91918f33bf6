// SPDX-License-Identifier: MIT
#pragma once
// The driver and firmware update checks: the update document fetched from
// the update server, its version numbers compared, and on the user's word the
// new driver's address opened or the firmware image fetched and the firmware
// writer started.

#include <cstdint>

#include "config/file_system.h"
#include "config/text.h"

namespace k47 {

class XmlDocument;

// Where the update server is when nothing else is said.
constexpr TextView kDefaultUpdateServer = u"http://update.orvek.com";
// The environment variable that names another server (a mirror, or a test's).
constexpr char kUpdateServerVariable[] = "K47_UPDATE_SERVER";
// The update document's path on the server.
constexpr TextView kUpdateDocumentPath = u"/software/k47/update.xml";

// The update document's address on the server named by override (a base
// address such as "http://127.0.0.1:8000", trailing slashes ignored), or on
// the default server when override is null or empty.
Text UpdateDocumentUrl(const char* override);

// A number of the update document or of the firmware version text, read as
// the C library's wide-string integer conversion reads it (leading blanks, a
// sign, digits up to the first non-digit; none gives 0; out of range gives
// the nearest 32-bit value) and then taken as unsigned, so -1 is above
// every positive number.
std::uint32_t VersionNumber(TextView text);

// The files of the update checks below the application folder.
struct UpdateFiles {
    Text documentUrl;
    Text document; // FWUpdate\new_version\update.xml
    Text image;    // FWUpdate\new_version\OrvekGameDevice.bin
    Text writer;   // <folder>\FWUpdate\FwWriter.exe
};
UpdateFiles MakeUpdateFiles(TextView appFolder, TextView documentUrl);

// The switch the firmware writer is started with.
constexpr TextView kFirmwareWriterSwitch = u"-ORVEK";

// What the checks ask of the page and the system.
class IUpdateActions {
public:
    virtual ~IUpdateActions() = default;
    // Fetches url into the file at path; true when it arrived. The page
    // keeps answering meanwhile.
    virtual bool Download(TextView url, TextView path) = 0;
    // The system's own message box: mode 0 information, 1 question; 1 for OK.
    virtual int ShowInfoMessage(TextView text, int mode) = 0;
    // The shell's "open" of an address or a file, shown maximised.
    virtual void OpenMaximised(TextView address) = 0;
    // The shell's "open" of a program with parameters, shown normally.
    virtual void StartProgram(TextView path, TextView parameters) = 0;
    // Asks the main window to close, so the utility ends and lets go of the mouse.
    virtual void CloseMainWindow() = 0;
};

// The driver check: fetch the document; a driver "current" above 1 offers
// the new driver's address, otherwise the driver is the latest.
void CheckDriverUpdate(IUpdateActions& actions, XmlDocument& document, const UpdateFiles& files);

// The firmware check against installed (the firmware version text, empty
// when unknown). The document an earlier check left is asked first; only when
// it offers nothing newer is the document fetched again. imageAddress keeps
// the firmware image's address of the last document fetched. The files seam
// tells whether an image of an earlier download is there.
void CheckFirmwareUpdate(IUpdateActions& actions, XmlDocument& document, IFileSystem& disk,
                         const UpdateFiles& files, TextView installed, Text& imageAddress);

} // namespace k47
