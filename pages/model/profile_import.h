// SPDX-License-Identifier: MIT
#pragma once
// Import and export of a profile file: the settings image byte for byte, as
// the profiles keep it.

#include "config/file_system.h"
#include "config/settings_image.h"
#include "config/text.h"

namespace k47 {

struct ProfileFileResult {
    bool ok = false;
    // What the page shows, with the file's full path.
    Text message;
};

// Reads up to the image's 22124 bytes of path into a zero-filled image; when
// its first four bytes are the magic word, the image replaces settings (a
// shorter file leaves the tail zero, bytes beyond the image are ignored).
// A file that cannot be opened or read in full, or starts otherwise, is
// invalid and settings stay as they were.
ProfileFileResult ImportProfileFile(IFileSystem& files, TextView path, SettingsImage& settings);

// Makes the 22124 bytes of settings the whole content of path through a
// replacement file, so a failed export leaves the file as it was.
ProfileFileResult ExportProfileFile(IFileSystem& files, TextView path,
                                    const SettingsImage& settings);

} // namespace k47
