// SPDX-License-Identifier: MIT
#include "pages/model/profile_import.h"

#include "config/file_image.h"
#include "config/function_catalogue.h"
#include "config/function_types.h"
#include "pages/model/support_texts.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace k47 {

namespace {

// The types a button record gets from the pages.
bool AssignableType(std::int32_t type)
{
    return type == kTypeCombo || type == kTypeMacro || type == kTypeAdvanced ||
           FindFunction(type) != nullptr;
}

bool EndsInField(const char16_t* field, std::size_t units)
{
    return std::find(field, field + units, u'\0') != field + units;
}

} // namespace

bool ProfileImageFromBytes(const std::uint8_t* data, std::size_t size, SettingsImage& image)
{
    if (data == nullptr || size < sizeof(SettingsImage))
        return false;
    // Checked in a copy of its own: data need not be aligned.
    auto candidate = std::make_unique<SettingsImage>();
    std::memcpy(candidate.get(), data, sizeof(SettingsImage));
    if (candidate->Magic != kSettingsMagic)
        return false;
    bool click = false;
    for (const ButtonSetting& button : candidate->Buttons) {
        if (!AssignableType(button.nType) || !EndsInField(button.szTarget, kButtonPathUnits) ||
            !EndsInField(button.szName, kButtonNameUnits))
            return false;
        click = click || button.nType == kTypeClick;
    }
    // The button page never lets the last Click go: without one the left
    // click would be lost at the next apply.
    if (!click)
        return false;
    image = *candidate;
    return true;
}

ProfileFileResult ImportProfileFile(IFileSystem& files, TextView path, SettingsImage& settings)
{
    std::vector<std::uint8_t> bytes(sizeof(SettingsImage));
    const FileReadResult read = ReadFileImage(files, path, bytes.data(), bytes.size());
    // A read that broke off would bring in a record that is part file, part zeros.
    const bool ok = read.opened && read.error == win::kSuccess &&
                    ProfileImageFromBytes(bytes.data(), read.bytes, settings);
    if (!ok)
        return {false, ImportInvalidText(path)};
    return {true, ImportSuccessText(path)};
}

ProfileFileResult ExportProfileFile(IFileSystem& files, TextView path,
                                    const SettingsImage& settings, std::uint32_t seed)
{
    if (WriteUserFileImage(files, path, &settings, sizeof(settings), seed) != win::kSuccess)
        return {false, ExportFailedText(path)};
    return {true, ExportSuccessText(path)};
}

} // namespace k47
