// SPDX-License-Identifier: MIT
#pragma once
// The support page: the utility's and the mouse's versions.

#include "pages/common/skin_page.h"

#include <string>

namespace k47 {

class CSupportDlg : public CSkinPage {
public:
    CSupportDlg();
    // The firmware version as the main window keeps it: decimal, or empty.
    void SetFirmwareVersionText(const std::wstring& text);
    const std::wstring& FirmwareVersionText() const { return m_strFirmwareVersion; }
    // What the page shows for the firmware and the utility.
    std::wstring FirmwareCaption() const;
    std::wstring UtilityCaption() const;

    // Where the two captions are laid out, in page coordinates.
    static constexpr RECT kFirmwareCaptionRect{440, 169, 440 + 515, 169 + 192};
    static constexpr RECT kUtilityCaptionRect{127, 169, 127 + 247, 169 + 192};

protected:
    void PaintContent(HDC dc) override;

private:
    std::wstring m_strFirmwareVersion;
};

} // namespace k47
