// SPDX-License-Identifier: MIT
// libFuzzer target: the update document as the server could send it, through
// the driver and the firmware checks. The first byte chooses the check, the
// user's answer and whether an image of an earlier download is there; the
// rest is the document.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "config/seams.h"
#include "config/xml/file_reader.h"
#include "config/xml/xml_document.h"
#include "fakes/iconv_code_pages.h"
#include "fakes/memory_file_system.h"
#include "pages/model/update_check.h"

namespace {

using k47::Text;
using k47::TextView;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "update check: %s\n", what);
    std::abort();
}

// Every file the document is read from holds the input.
class InputReader : public k47::IFileReader {
public:
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    bool ReadAll(const Text&, std::vector<std::uint8_t>& bytes) override
    {
        bytes.assign(data, data + size);
        return true;
    }
};

class Actions : public k47::IUpdateActions {
public:
    Actions(const k47::UpdateFiles& files, k47::test::MemoryFileSystem& disk, int answer)
        : m_files(files), m_disk(disk), m_answer(answer)
    {
    }

    bool Download(TextView url, TextView path) override
    {
        if (path == m_files.image) {
            if (!m_asked)
                Fail("an image fetched before the user agreed");
            m_disk.Put(path, {1, 2, 3});
        } else if (path != m_files.document || url != m_files.documentUrl) {
            Fail("a download to an unexpected place");
        }
        ++m_downloads;
        return true;
    }
    int ShowInfoMessage(TextView, int mode) override
    {
        if (mode == 1)
            m_asked = true;
        return mode == 1 ? m_answer : 1;
    }
    void OpenMaximised(TextView) override
    {
        if (!m_asked || m_answer != 1)
            Fail("an address opened without the user's word");
    }
    void StartProgram(TextView path, TextView parameters) override
    {
        if (!m_asked || m_answer != 1 || path != m_files.writer ||
            parameters != k47::kFirmwareWriterSwitch)
            Fail("a program started that is not the firmware writer");
    }
    void CloseMainWindow() override {}

    int Downloads() const { return m_downloads; }

private:
    const k47::UpdateFiles& m_files;
    k47::test::MemoryFileSystem& m_disk;
    int m_answer;
    bool m_asked = false;
    int m_downloads = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static k47::test::IconvCodePages pages;
    static InputReader reader;
    // One document for every input, as the program has one.
    static k47::XmlDocument document(reader);
    k47::ProcessSeams().codePages = &pages;
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    reader.data = data + 1;
    reader.size = size - 1;

    k47::test::MemoryFileSystem disk;
    disk.AddFolder(u"C:\\K47\\FWUpdate\\new_version");
    const k47::UpdateFiles files =
        k47::MakeUpdateFiles(u"C:\\K47\\", k47::UpdateDocumentUrl(nullptr));
    if (mode & 4)
        disk.Put(files.image, {0xAA});
    Actions actions(files, disk, (mode & 2) ? 1 : 0);
    if (mode & 1) {
        k47::CheckDriverUpdate(actions, document, files);
        if (actions.Downloads() != 1)
            Fail("the driver check fetched the document other than once");
    } else {
        Text imageAddress;
        // The installed firmware version as the page shows it.
        const Text installed = (mode & 8) ? Text(u"12") : Text();
        k47::CheckFirmwareUpdate(actions, document, disk, files, installed, imageAddress);
    }
    return 0;
}
