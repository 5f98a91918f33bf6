// SPDX-License-Identifier: MIT
#include "pages/support/support_dlg.h"

#include "framework/gdiplus.h"
#include "framework/wide_text.h"
#include "pages/model/version_texts.h"
#include "resources/resource_ids.h"

namespace k47 {

CSupportDlg::CSupportDlg() : CSkinPage(IDD_SUPPORT_DLG, L"Orvek_Support", L"support_normal.bmp") {}

void CSupportDlg::SetFirmwareVersionText(const std::wstring& text)
{
    m_strFirmwareVersion = text;
    Invalidate(false);
}

std::wstring CSupportDlg::FirmwareCaption() const
{
    return WideText(FirmwareVersionCaption(FromWide(m_strFirmwareVersion.c_str())));
}

std::wstring CSupportDlg::UtilityCaption() const
{
    return WideText(UtilityVersionCaption());
}

void CSupportDlg::PaintContent(HDC dc)
{
    CGdipGraphics g(dc);
    const auto draw = [&g](const std::wstring& text, const RECT& rc) {
        g.DrawString(text.c_str(), 9.0f, 0xFFC8CDD2u, static_cast<float>(rc.left),
                     static_cast<float>(rc.top), static_cast<float>(rc.right - rc.left),
                     static_cast<float>(rc.bottom - rc.top));
    };
    draw(UtilityCaption(), kUtilityCaptionRect);
    draw(FirmwareCaption(), kFirmwareCaptionRect);
}

} // namespace k47
