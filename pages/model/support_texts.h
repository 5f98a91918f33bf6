// SPDX-License-Identifier: MIT
#pragma once
// The support page's messages: built-in Chinese and English pairs chosen by
// g_ChineseUI, and the texts the page shows in every language.

#include "config/text.h"

namespace k47 {

// The question before the defaults replace the current settings.
Text RestoreDefaultsQuestion();
// Either update check could not fetch the update document.
Text UpdateFailedText();
Text DriverUpdateQuestion();
Text DriverLatestText();
Text FirmwareUpdateQuestion();
Text FirmwareLatestText();
// The same in every language.
Text FirmwareDownloadFailedText();

// The results of import and export, with the file's full path in them.
Text ImportSuccessText(TextView path);
Text ImportInvalidText(TextView path);
Text ExportSuccessText(TextView path);
Text ExportFailedText(TextView path);
// The caption of the platform message box that shows them.
constexpr TextView kProfileFileCaption = u"Info";

} // namespace k47
