// SPDX-License-Identifier: MIT
#pragma once
// The driver and firmware update checks: the update document fetched from
// the update server, its version numbers compared, and on the user's word the
// new driver's address opened or the firmware image fetched and the firmware
// writer started. Everything in the document is outside input: only web
// addresses are followed, and the firmware writer only gets an image fetched
// in the same check for the version that check offered.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "config/file_system.h"
#include "config/registry.h"
#include "config/text.h"

namespace k47 {

// Where the update server is when the administrator names none.
constexpr TextView kDefaultUpdateServer = u"http://update.orvek.com";
// Where an administrator names another server (a mirror, or a test's): a
// REG_SZ base address below HKEY_LOCAL_MACHINE.
constexpr TextView kUpdateServerKey = u"Software\\ORVEK\\K47";
constexpr TextView kUpdateServerValue = u"UpdateServer";
// The update document's path on the server.
constexpr TextView kUpdateDocumentPath = u"/software/k47/update.xml";

// What a download may bring at most.
constexpr std::uint64_t kUpdateDocumentLimit = 64 * 1024;
constexpr std::uint64_t kFirmwareImageLimit = 16 * 1024 * 1024;

// True for an http or https address with a host: the only addresses the
// checks follow. Local paths, UNC paths and other schemes are not.
bool IsWebAddress(TextView address);

// The base address the registry value holds: a web address of REG_SZ type
// (trailing slashes dropped); empty when the value is missing, of another
// type, too long or not a web address.
Text ReadUpdateServer(IRegistry& registry);

// The update document's address on the server at base (trailing slashes
// ignored), or on the default server when base is empty.
Text UpdateDocumentUrl(TextView base);

// A number of the update document or of the firmware version text, read as
// the C library's wide-string integer conversion reads it (leading blanks, a
// sign, digits up to the first non-digit; none gives 0; out of range gives
// the nearest 32-bit value) and then taken as unsigned, so -1 is above
// every positive number.
std::uint32_t VersionNumber(TextView text);

// What one section of the update document offers.
struct UpdateOffer {
    enum class Verdict {
        Latest,  // nothing newer than what is installed
        Newer,   // a newer version at a web address
        Invalid, // a newer version, but its address is not a web address
    };
    Verdict verdict = Verdict::Latest;
    std::uint32_t version = 0;
    Text address; // "newfile", blanks around it dropped
};

// The decisions on a document's bytes (an empty or oversized one offers
// nothing). The driver is newer when its "current" is above 1; the firmware
// when its "current" is above installed.
UpdateOffer DecideDriverUpdate(const std::uint8_t* bytes, std::size_t size);
UpdateOffer DecideFirmwareUpdate(const std::uint8_t* bytes, std::size_t size,
                                 std::uint32_t installed);

// The file at path, when it can be read and is at most limit bytes long;
// otherwise empty.
std::vector<std::uint8_t> ReadBoundedFile(IFileSystem& disk, TextView path, std::uint64_t limit);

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
    // Fetches url into the file at path, at most limit bytes, put in place
    // once complete; true when it arrived. The page keeps answering meanwhile.
    virtual bool Download(TextView url, TextView path, std::uint64_t limit) = 0;
    // Runs work away from the user-interface thread while the page keeps
    // answering; false when it was stopped before it ended.
    virtual bool RunAside(const std::function<void()>& work) = 0;
    // True once the check is to end at once (the program is closing): after
    // that nothing more is shown, fetched or started.
    virtual bool Stopped() const = 0;
    // The system's own message box: mode 0 information, 1 question; 1 for OK.
    virtual int ShowInfoMessage(TextView text, int mode) = 0;
    // The shell's "open" of a web address, shown maximised, with the desktop
    // user's own rights; false, with a message shown, when it was not started.
    virtual bool OpenAsUser(TextView address) = 0;
    // The shell's "open" of the installed firmware writer with parameters.
    virtual void StartProgram(TextView path, TextView parameters) = 0;
    // Asks the main window to close, so the utility ends and lets go of the mouse.
    virtual void CloseMainWindow() = 0;
};

// The driver check: fetch the document; a driver "current" above 1 at a web
// address offers the new driver's address, otherwise the driver is the latest.
void CheckDriverUpdate(IUpdateActions& actions, IFileSystem& disk, const UpdateFiles& files);

// The firmware check against installed (the firmware version text, empty
// when unknown). The document an earlier check left is asked first; only when
// it offers nothing newer is the document fetched again. Either way the
// image the offering document names is fetched before the writer starts.
// imageAddress keeps the firmware image's address of the last offer read.
void CheckFirmwareUpdate(IUpdateActions& actions, IFileSystem& disk, const UpdateFiles& files,
                         TextView installed, Text& imageAddress);

} // namespace k47
