// SPDX-License-Identifier: MIT
// libFuzzer target: the update document as the server could send it, through
// the driver and the firmware checks. The first byte chooses the check, the
// user's answer and whether an image of an earlier download is there; the
// rest is the document.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "config/seams.h"
#include "fakes/iconv_code_pages.h"
#include "fakes/memory_file_system.h"
#include "pages/model/update_check.h"

namespace {

using k47::Text;
using k47::TextView;

// Prints the broken rule to stderr and aborts, so libFuzzer records the input as a crash.
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "update check: %s\n", what);
    std::abort();
}

// Stands in for the page's side effects and aborts on any that breaks the check's rules: downloads
// only from web addresses, the image only after the user was asked, and the writer started only
// with the image this check fetched.
class Actions : public k47::IUpdateActions {
public:
    Actions(const k47::UpdateFiles& files, k47::test::MemoryFileSystem& disk, int answer,
            const std::uint8_t* document, std::size_t size)
        : m_files(files), m_disk(disk), m_answer(answer), m_document(document), m_size(size)
    {
    }

    // The server sends the input as the document; an image is a few bytes.
    bool Download(TextView url, TextView path, std::uint64_t limit) override
    {
        if (!k47::IsWebAddress(url))
            Fail("a download from an address that is not a web address");
        // The image may only be fetched after ShowInfoMessage with mode 1 has set m_asked. Its
        // contents {1, 2, 3} differ from the {0xAA} of an earlier download, so StartProgram can
        // tell which image is on disk.
        if (path == m_files.image) {
            if (!m_asked)
                Fail("an image fetched before the user agreed");
            if (limit != k47::kFirmwareImageLimit)
                Fail("an image fetched without its limit");
            m_disk.Put(path, {1, 2, 3});
        } else if (path == m_files.document && url == m_files.documentUrl) {
            if (limit != k47::kUpdateDocumentLimit)
                Fail("a document fetched without its limit");
            // A document over the limit fails the download, so the check's failure path is
            // exercised as well.
            if (m_size > limit)
                return false;
            m_disk.Put(path, std::vector<std::uint8_t>(m_document, m_document + m_size));
        } else {
            Fail("a download to an unexpected place");
        }
        // Only downloads that return true are counted; a refused document leaves the count
        // unchanged.
        ++m_downloads;
        return true;
    }
    bool RunAside(const std::function<void()>& work) override
    {
        // The work runs at once on the fuzzing thread, so each input behaves the same on every
        // run.
        work();
        return true;
    }
    bool Stopped() const override { return false; }
    // Only mode 1 counts as asking the user, and only it returns the chosen answer. Any other mode
    // gets 1 back.
    int ShowInfoMessage(TextView, int mode) override
    {
        if (mode == 1)
            m_asked = true;
        return mode == 1 ? m_answer : 1;
    }
    bool OpenAsUser(TextView address) override
    {
        // Opening an address needs a question that was asked and answered with 1.
        if (!m_asked || m_answer != 1)
            Fail("an address opened without the user's word");
        if (!k47::IsWebAddress(address))
            Fail("an address opened that is not a web address");
        return true;
    }
    void StartProgram(TextView path, TextView parameters) override
    {
        if (!m_asked || m_answer != 1 || path != m_files.writer ||
            parameters != k47::kFirmwareWriterSwitch)
            Fail("a program started that is not the firmware writer");
        // The image must be the {1, 2, 3} that Download wrote, not the stale {0xAA} placed when
        // mode bit 4 is set.
        const std::vector<std::uint8_t>* image = m_disk.Contents(m_files.image);
        if (!image || *image != std::vector<std::uint8_t>{1, 2, 3})
            Fail("the writer started without the image of this check");
    }
    void CloseMainWindow() override {}

    int Downloads() const { return m_downloads; }

private:
    const k47::UpdateFiles& m_files;
    k47::test::MemoryFileSystem& m_disk;
    int m_answer;
    const std::uint8_t* m_document;
    std::size_t m_size;
    bool m_asked = false;
    int m_downloads = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static k47::test::IconvCodePages pages;
    // The code pages are set on every run, before the size check.
    k47::ProcessSeams().codePages = &pages;
    // An empty input has no mode byte, so it is skipped.
    if (size == 0)
        return 0;
    // Mode bits: 1 picks the driver check (else firmware), 2 makes the user answer 1 (else 0), 4
    // leaves a stale image, 8 sets the installed version "12", and 16 leaves the input as an
    // earlier document. Example: 0x13 = 1 + 2 + 16 runs the driver check with the user agreeing
    // and an earlier document present.
    const std::uint8_t mode = data[0];

    // A fresh disk for each input keeps files from leaking between runs.
    k47::test::MemoryFileSystem disk;
    disk.AddFolder(u"C:\\K47\\FWUpdate\\new_version");
    const k47::UpdateFiles files = k47::MakeUpdateFiles(u"C:\\K47\\", k47::UpdateDocumentUrl(u""));
    // An image of an earlier download, and the document an earlier check left.
    if (mode & 4)
        disk.Put(files.image, {0xAA});
    if (mode & 16)
        disk.Put(files.document, std::vector<std::uint8_t>(data + 1, data + size));
    // The document is the input after the mode byte; size - 1 is 0 when only the mode byte was
    // given.
    Actions actions(files, disk, (mode & 2) ? 1 : 0, data + 1, size - 1);
    if (mode & 1) {
        k47::CheckDriverUpdate(actions, disk, files);
        // The driver check must end with exactly one counted download.
        if (actions.Downloads() != 1)
            Fail("the driver check fetched the document other than once");
    } else {
        Text imageAddress;
        // The installed firmware version as the page shows it.
        const Text installed = (mode & 8) ? Text(u"12") : Text();
        k47::CheckFirmwareUpdate(actions, disk, files, installed, imageAddress);
    }
    return 0;
}
