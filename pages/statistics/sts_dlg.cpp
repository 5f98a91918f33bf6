// SPDX-License-Identifier: MIT
#include "pages/statistics/sts_dlg.h"

#include "config/chinese_ui.h"
#include "config/seams.h"
#include "config/window_messages.h"
#include "controls/load_picture_file.h"
#include "framework/app_folder.h"
#include "framework/msg.h"
#include "framework/wide_text.h"
#include "geometry/layout.h"
#include "resources/resource_ids.h"

#include <string>

namespace k47 {
namespace {

using geometry::ToRect;

constexpr std::int64_t kHintReset = 46;
constexpr std::int64_t kHintTrophy = 47;

constexpr RECT kLargeTrophyRect = ToRect<RECT>(geometry::kStatisticsLargeTrophy);
constexpr RECT kProgressRect = ToRect<RECT>(geometry::kStatisticsProgress);
constexpr RECT kResetRect = ToRect<RECT>(geometry::kStatisticsReset);
// Every number, redrawn on each count; the distance, redrawn by the timer.
constexpr RECT kNumbersRect = ToRect<RECT>(geometry::kStatisticsNumbers);
constexpr RECT kDistanceRect = ToRect<RECT>(geometry::kStatisticsDistance);
constexpr RECT kSmallTrophyRects[kTrophyLevels] = {
    ToRect<RECT>(geometry::kStatisticsTrophy0),  ToRect<RECT>(geometry::kStatisticsTrophy1),
    ToRect<RECT>(geometry::kStatisticsTrophy2),  ToRect<RECT>(geometry::kStatisticsTrophy3),
    ToRect<RECT>(geometry::kStatisticsTrophy4),  ToRect<RECT>(geometry::kStatisticsTrophy5),
    ToRect<RECT>(geometry::kStatisticsTrophy6),  ToRect<RECT>(geometry::kStatisticsTrophy7),
    ToRect<RECT>(geometry::kStatisticsTrophy8),  ToRect<RECT>(geometry::kStatisticsTrophy9),
    ToRect<RECT>(geometry::kStatisticsTrophy10), ToRect<RECT>(geometry::kStatisticsTrophy11),
    ToRect<RECT>(geometry::kStatisticsTrophy12),
};

Point ToPoint(POINT pt)
{
    return Point{static_cast<std::int32_t>(pt.x), static_cast<std::int32_t>(pt.y)};
}

} // namespace

CStsDlg::CStsDlg()
    : CSkinPage(IDD_STS_DLG, L"Orvek_Sts", L"Sts_Normal.bmp", L"Sts_Over.bmp", L"Sts_Down.bmp")
{
}

CStsDlg::CStsDlg(const Services& services) : CStsDlg()
{
    SetServices(&services);
}

BOOL CStsDlg::OnInitDialog()
{
    CSkinPage::OnInitDialog();
    m_book.Load(Need(ProcessSeams().registry));
    m_fontNumbers.Attach(CreateSkinFont(14, 300));
    CreateControls();
    m_hHintTarget = GetParent();
    POINT at{};
    if (CursorSampler::ReadCursorPos(at))
        m_book.StartSampling(ToPoint(at));
    m_sampler.Start(m_hWnd);
    ::SetTimer(m_hWnd, kDistanceTimer, kDistanceRefreshMs, nullptr);
    ::SetTimer(m_hWnd, kSaveTimer, kStatisticsSaveIntervalMs, nullptr);
    ShowLevel();
    return TRUE;
}

void CStsDlg::CreateControls()
{
    const HBITMAP normal = NormalPicture();
    const HBITMAP over = OverPicture();
    const HBITMAP down = DownPicture();
    const auto cut = [](CGDIBitmapBtn& button, const RECT& rc, HBITMAP n, HBITMAP h, HBITMAP p,
                        HBITMAP d) {
        button.SetPageBitmaps(n, h, p, d, rc.left, rc.top, rc.right, rc.bottom);
    };

    m_btnTrophy.Create(m_hWnd, kLargeTrophyRect);
    cut(m_btnTrophy, kLargeTrophyRect, normal, down, down, normal);
    m_btnTrophy.SetCheckMode(true);
    m_btnTrophy.SetCheck(TRUE);

    for (int k = 0; k < kTrophyLevels; ++k) {
        const RECT& rc = kSmallTrophyRects[k];
        m_btnSmall[k].Create(m_hWnd, rc);
        cut(m_btnSmall[k], rc, normal, down, down, normal);
        m_btnSmall[k].SetCheckMode(true);
    }

    m_btnProgress.Create(m_hWnd, kProgressRect);
    m_btnProgress.SetCheckMode(true);

    m_btnReset.Create(m_hWnd, kResetRect);
    cut(m_btnReset, kResetRect, normal, over, down, normal);
}

void CStsDlg::ShowLevel()
{
    const std::int32_t level = m_book.Level();
    if (level == m_nShownLevel)
        return;
    ShowLargeTrophy(level);
    for (int k = 0; k < kTrophyLevels; ++k)
        m_btnSmall[k].SetCheck(SmallTrophyLit(k, level) ? TRUE : FALSE);
    ShowProgressBar(level);
    m_nShownLevel = level;
    // The faces are cut; the whole-page pictures are loaded again at the next level.
    ReleaseFacePictures();
    Invalidate(true);
}

void CStsDlg::ShowLargeTrophy(std::int32_t level)
{
    const std::wstring path = SkinsPath(L"trophy\\trophy" + std::to_wstring(level) + L"Down.bmp");
    CBitmap faces[4];
    bool loaded = true;
    for (CBitmap& face : faces)
        loaded = loaded && LoadPictureFile(path.c_str(), face, nullptr);
    if (loaded) {
        m_btnTrophy.SetBitmaps(faces[0].Detach(), faces[1].Detach(), faces[2].Detach(),
                               faces[3].Detach());
    } else {
        // Without its level's picture the trophy shows the page's own.
        const RECT& rc = kLargeTrophyRect;
        m_btnTrophy.SetPageBitmaps(NormalPicture(), DownPicture(), DownPicture(), NormalPicture(),
                                   rc.left, rc.top, rc.right, rc.bottom);
    }
    m_btnTrophy.Invalidate(false);
}

void CStsDlg::ShowProgressBar(std::int32_t level)
{
    // Every face is the empty bar; the marked (pressed) face carries the
    // filled part over the level's width.
    const RECT& bar = kProgressRect;
    const Rect fill = ProgressBarFill(level);
    const int w = bar.right - bar.left;
    const int h = bar.bottom - bar.top;
    CClientDC screen(m_hWnd);
    CMemDC from(screen);
    CMemDC to(screen);
    const auto face = [&](bool filled) {
        HBITMAP made = ::CreateCompatibleBitmap(screen, w, h);
        CSelectObject keepTo(to, made);
        {
            CSelectObject keepFrom(from, NormalPicture());
            ::BitBlt(to, 0, 0, w, h, from, bar.left, bar.top, SRCCOPY);
        }
        if (filled) {
            CSelectObject keepFrom(from, DownPicture());
            ::BitBlt(to, 0, 0, fill.Width(), h, from, fill.left, fill.top, SRCCOPY);
        }
        return made;
    };
    m_btnProgress.SetBitmaps(face(false), face(false), face(true), face(false));
    m_btnProgress.SetCheck(TRUE);
    m_btnProgress.Invalidate(false);
}

void CStsDlg::PaintContent(HDC dc)
{
    const StatisticsCounters& c = m_book.Counters();
    struct Number {
        Text text;
        RECT rc;
    };
    const Number numbers[] = {
        {CountText(c.leftClicks), ToRect<RECT>(geometry::kStatisticsLeftClicks)},
        {CountText(c.middleClicks), ToRect<RECT>(geometry::kStatisticsMiddleClicks)},
        {CountText(c.rightClicks), ToRect<RECT>(geometry::kStatisticsRightClicks)},
        {CountText(ClickTotal(c)), ToRect<RECT>(geometry::kStatisticsClicks)},
        {CountText(c.scrollUps), ToRect<RECT>(geometry::kStatisticsScrollUps)},
        {CountText(c.scrollDowns), ToRect<RECT>(geometry::kStatisticsScrollDowns)},
        {CountText(ScrollTotal(c)), ToRect<RECT>(geometry::kStatisticsScrolls)},
        {DistanceText(c.distance), kDistanceRect},
    };
    CSelectObject keepFont(dc, m_fontNumbers);
    ::SetTextColor(dc, RGB(0xDC, 0xDC, 0xDC));
    ::SetBkMode(dc, TRANSPARENT);
    for (const Number& n : numbers) {
        RECT rc = n.rc;
        ::DrawTextW(dc, WideCStr(n.text), static_cast<int>(n.text.size()), &rc,
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

LRESULT CStsDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_STATS_EVENT:
        if (m_book.Count(static_cast<std::uint32_t>(wp))) {
            ShowLevel();
            ::InvalidateRect(m_hWnd, &kNumbersRect, TRUE);
        }
        return 0;
    case WM_CURSOR_SAMPLE:
        m_book.Sample(ToPoint(CursorSampleOf(wp, lp)));
        return 1;
    case WM_TIMER:
        if (wp == kSaveTimer)
            SaveStatisticsNow();
        else
            ::InvalidateRect(m_hWnd, &kDistanceRect, TRUE);
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_MOUSEMOVE:
        ShowHint(PointFromLParam(lp));
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_DESTROY:
        OnDestroy();
        return CSkinPage::WndProc(msg, wp, lp);
    default:
        return CSkinPage::WndProc(msg, wp, lp);
    }
}

bool CStsDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    if (CommandWindow(lp) && CommandWindow(lp) == m_btnReset.GetSafeHwnd())
        Reset();
    return CSkinPage::OnCommand(wp, lp);
}

void CStsDlg::Reset()
{
    const Seams& seams = ProcessSeams();
    if (!m_book.AskReset(Need(seams.registry), Need(seams.messages), g_ChineseUI != 0))
        return;
    m_nShownLevel = kNoShownLevel;
    ShowLevel();
    Invalidate(true);
}

void CStsDlg::ShowHint(POINT at)
{
    if (!m_hHintTarget)
        return;
    const std::pair<const CGDIBitmapBtn*, std::int64_t> targets[] = {{&m_btnReset, kHintReset},
                                                                     {&m_btnTrophy, kHintTrophy}};
    for (const auto& [button, code] : targets) {
        RECT rc{};
        ::GetWindowRect(button->GetSafeHwnd(), &rc);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
        if (::PtInRect(&rc, at))
            ::PostMessageW(m_hHintTarget, WM_SHOW_HINT, 0, static_cast<LPARAM>(code));
    }
}

void CStsDlg::SaveStatisticsNow()
{
    m_book.SaveIfChanged(Need(ProcessSeams().registry));
}

void CStsDlg::OnDestroy()
{
    m_sampler.Stop();
    ::KillTimer(m_hWnd, kDistanceTimer);
    ::KillTimer(m_hWnd, kSaveTimer);
    const Seams& seams = ProcessSeams();
    m_book.Save(Need(seams.registry), seams.messages);
}

} // namespace k47
