// SPDX-License-Identifier: MIT
// libFuzzer target: a profile file the user picks, through the import checks.
// An accepted file becomes the settings; a refused one leaves them as they were.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "config/settings_image.h"
#include "fakes/memory_file_system.h"
#include "pages/model/profile_import.h"

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "profile import: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static k47::SettingsImage before;
    static k47::SettingsImage settings;
    static bool filled = false;
    if (!filled) {
        std::memset(&before, 0x5A, sizeof before);
        filled = true;
    }
    settings = before;

    k47::test::MemoryFileSystem disk;
    const k47::TextView path = u"C:\\Users\\me\\Downloads\\picked.cfg";
    disk.Put(path, std::vector<std::uint8_t>(data, data + size));
    const k47::ProfileFileResult result = k47::ImportProfileFile(disk, path, settings);
    if (result.message.empty())
        Fail("no message for the user");
    if (!result.ok) {
        if (std::memcmp(&settings, &before, sizeof settings) != 0)
            Fail("a refused file changed the settings");
        return 0;
    }
    // What was taken is the file's own bytes, never more than the image.
    const std::size_t taken = size < sizeof settings ? size : sizeof settings;
    if (std::memcmp(&settings, data, taken) != 0)
        Fail("the settings differ from the file");
    if (disk.OpenHandles() != 0)
        Fail("a file left open");
    return 0;
}
