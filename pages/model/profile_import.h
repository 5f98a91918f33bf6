// SPDX-License-Identifier: MIT
#pragma once
// Import and export of a profile file: the settings image byte for byte, as
// the profiles keep it.

#include <cstddef>
#include <cstdint>

#include "config/file_system.h"
#include "config/settings_image.h"
#include "config/text.h"

namespace k47 {

struct ProfileFileResult {
    bool ok = false;
    // What the page shows, with the file's full path.
    Text message;
};

// Whether the size bytes at data, the content of a profile file, could have
// been written by this program: at least the image's 22124 bytes (bytes
// beyond it are ignored), the magic word, every button of a type the pages
// assign (a catalogue function, a combination, a macro or an advanced
// action), both texts of every button ended by a zero inside their field,
// and at least one button left with the Click function. When they could,
// image receives the first 22124 bytes; otherwise it is left alone.
bool ProfileImageFromBytes(const std::uint8_t* data, std::size_t size, SettingsImage& image);

// Reads path; when its bytes pass ProfileImageFromBytes they replace
// settings. A file that cannot be opened or read in full, or fails the
// check, is invalid and settings stay as they were.
ProfileFileResult ImportProfileFile(IFileSystem& files, TextView path, SettingsImage& settings);

// Makes the 22124 bytes of settings the whole content of path through a
// replacement file of a name no file has yet (WriteUserFileImage, seed
// varies its name), so a failed export leaves the file as it was and no
// other file of the user's is touched.
ProfileFileResult ExportProfileFile(IFileSystem& files, TextView path,
                                    const SettingsImage& settings, std::uint32_t seed);

} // namespace k47
