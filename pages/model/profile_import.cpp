// SPDX-License-Identifier: MIT
#include "pages/model/profile_import.h"

#include "config/file_image.h"
#include "pages/model/support_texts.h"

#include <cstring>

namespace k47 {

ProfileFileResult ImportProfileFile(IFileSystem& files, TextView path, SettingsImage& settings)
{
    SettingsImage image;
    std::memset(&image, 0, sizeof(image));
    const FileReadResult read = ReadFileImage(files, path, &image, sizeof(image));
    // A read that broke off would bring in a record that is part file, part zeros.
    const bool ok = read.opened && read.error == win::kSuccess && read.bytes >= 4 &&
                    image.Magic == kSettingsMagic;
    if (!ok)
        return {false, ImportInvalidText(path)};
    settings = image;
    return {true, ImportSuccessText(path)};
}

ProfileFileResult ExportProfileFile(IFileSystem& files, TextView path,
                                    const SettingsImage& settings)
{
    if (WriteFileImage(files, path, &settings, sizeof(settings)) != win::kSuccess)
        return {false, ExportFailedText(path)};
    return {true, ExportSuccessText(path)};
}

} // namespace k47
