// SPDX-License-Identifier: MIT
#include "pages/statistics/sts_dlg.h"

#include "app/model/bounce_guard_store.h"
#include "app/model/input_hooks.h"
#include "config/chinese_ui.h"
#include "config/lang_text.h"
#include "config/seams.h"
#include "config/window_messages.h"
#include "controls/load_picture_file.h"
#include "controls/model/number_text.h"
#include "framework/app_folder.h"
#include "framework/gdiplus.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "pages/model/switch_health.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

#include <string>

namespace k47 {
namespace {

// Places of the page's controls and redraw areas, taken from the geometry table. Each is passed
// wherever a RECT is expected.
constexpr LayoutPlace kLargeTrophyRect{geometry::kStatisticsLargeTrophy};
constexpr LayoutPlace kProgressRect{geometry::kStatisticsProgress};
constexpr LayoutPlace kResetRect{geometry::kStatisticsReset};
// Every number, redrawn on each count; the distance, redrawn by the timer.
constexpr LayoutPlace kNumbersRect{geometry::kStatisticsNumbers};
constexpr LayoutPlace kDistanceRect{geometry::kStatisticsDistance};
// The bounce counters and the verdicts, redrawn on each bounce and click.
constexpr LayoutPlace kBouncesRect{geometry::kStatisticsBounces};
constexpr LayoutPlace kHealthRect{geometry::kStatisticsHealth};
constexpr LayoutPlace kGuardRect{geometry::kStatisticsBounceGuard};
constexpr LayoutPlace kWindowBoxRect{geometry::kStatisticsBounceWindow};
// Marks only that area for repainting, so a count change redraws its numbers without repainting
// the whole page.
void InvalidatePlace(HWND window, const RECT& place)
{
    ::InvalidateRect(window, &place, TRUE);
}

// The verdict colours: the chatter colour is used only for the DoubleClicks verdict, and the
// healthy colour for every other verdict.
constexpr COLORREF kHealthyColour = RGB(0x7C, 0xC4, 0x7C);
constexpr COLORREF kChatterColour = RGB(0xFF, 0x6A, 0x3A);
// One rectangle per trophy level, indexed by the same k that CreateControls and ShowLevel use for
// m_btnSmall.
constexpr Rect kSmallTrophyRects[kTrophyLevels] = {
    geometry::kStatisticsTrophy0,  geometry::kStatisticsTrophy1,  geometry::kStatisticsTrophy2,
    geometry::kStatisticsTrophy3,  geometry::kStatisticsTrophy4,  geometry::kStatisticsTrophy5,
    geometry::kStatisticsTrophy6,  geometry::kStatisticsTrophy7,  geometry::kStatisticsTrophy8,
    geometry::kStatisticsTrophy9,  geometry::kStatisticsTrophy10, geometry::kStatisticsTrophy11,
    geometry::kStatisticsTrophy12,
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

// Delegates to the default constructor, so the page still starts with its own book.
CStsDlg::CStsDlg(const Services& services) : CStsDlg()
{
    SetServices(&services);
}

// With m_pBook pointing away from m_ownBook, OnInitDialog skips the registry load and leaves
// reading the book to its owner.
CStsDlg::CStsDlg(StatisticsBook& book) : CStsDlg()
{
    m_pBook = &book;
}

BOOL CStsDlg::OnInitDialog()
{
    CSkinPage::OnInitDialog();
    // Only the page's own book is read here.
    if (m_pBook == &m_ownBook)
        m_ownBook.Load(Need(ProcessSeams().registry));
    m_fontNumbers.Attach(CreateSkinFont(14, 300));
    m_fontVerdict.Attach(CreateSkinFont(13, 400));
    CreateControls();
    // The stored guard is applied to the hook and the controls, but it is not written back, since
    // it came from the registry.
    UseGuard(LoadBounceSettings(Need(ProcessSeams().registry)), false);
    POINT at{};
    // The first reading seeds the book's travel measure. When there is no reading, StartSampling
    // is not called here.
    if (CursorSampler::ReadCursorPos(at))
        m_pBook->StartSampling(ToPoint(at));
    m_sampler.Start(m_hWnd);
    ::SetTimer(m_hWnd, kDistanceTimer, kDistanceRefreshMs, nullptr);
    ::SetTimer(m_hWnd, kSaveTimer, kStatisticsSaveIntervalMs, nullptr);
    // m_nShownLevel starts at kNoShownLevel, so this first call draws the reached level unless the
    // book reports that same marker.
    ShowLevel();
    // The book is given the view last, so CountsChanged and BouncesChanged only arrive once every
    // control exists.
    m_pBook->SetView(this);
    return TRUE;
}

void CStsDlg::CreateControls()
{
    const HBITMAP normal = NormalPicture();
    const HBITMAP over = OverPicture();
    const HBITMAP down = DownPicture();
    // Gives a button its rectangle and four faces in the order normal, hover, pressed, then the
    // fourth. Each caller below chooses which page picture fills each face.
    const auto cut = [](CGDIBitmapBtn& button, const RECT& rc, HBITMAP n, HBITMAP h, HBITMAP p,
                        HBITMAP d) {
        button.SetPageBitmaps(n, h, p, d, rc.left, rc.top, rc.right, rc.bottom);
    };

    m_btnTrophy.Create(m_hWnd, kLargeTrophyRect);
    // Both the hover and the pressed faces use the down picture. Check mode with the check set
    // keeps the trophy showing its marked face.
    cut(m_btnTrophy, kLargeTrophyRect, normal, down, down, normal);
    m_btnTrophy.SetCheckMode(true);
    m_btnTrophy.SetCheck(TRUE);

    for (int k = 0; k < kTrophyLevels; ++k) {
        // The small trophies' rectangles come from the geometry table and are scaled here.
        const RECT rc = ScaleRect(kSmallTrophyRects[k]);
        m_btnSmall[k].Create(m_hWnd, rc);
        cut(m_btnSmall[k], rc, normal, down, down, normal);
        m_btnSmall[k].SetCheckMode(true);
    }

    m_btnProgress.Create(m_hWnd, kProgressRect);
    // Check mode only; the faces are set in ShowProgressBar.
    m_btnProgress.SetCheckMode(true);

    m_btnReset.Create(m_hWnd, kResetRect);
    cut(m_btnReset, kResetRect, normal, over, down, normal);

    m_btnGuard.Create(m_hWnd, kGuardRect);
    cut(m_btnGuard, kGuardRect, normal, over, down, normal);
    m_btnGuard.SetCheckMode(true);

    // The box takes any two digits; the page uses what lies in the window's
    // range and keeps the last good value otherwise.
    m_editWindow.SetRange(0, static_cast<int>(kBounceWindowMax));
    m_editWindow.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL,
                        kWindowBoxRect, m_hWnd, kWindowBoxId);
    // The box's background is cut from the normal picture at the box's own position, so the box
    // matches the page behind it.
    const CGdipBitmap back = CGdipBitmap::FromHBITMAP(normal);
    const RECT box = kWindowBoxRect;
    m_editWindow.SetBackground(back, box.left, box.top, box.right - box.left, box.bottom - box.top);
}

void CStsDlg::UseGuard(BounceSettings guard, bool save)
{
    // The window is passed through BounceWindowOf before anything stores it, so the hook, the box
    // and the registry all get the same value.
    guard.windowMs = BounceWindowOf(guard.windowMs);
    m_guard = guard;
    // These globals are where the hook reads the guard.
    g_BounceGuard = guard.guard ? 1 : 0;
    g_BounceWindow = guard.windowMs;
    m_btnGuard.SetCheck(guard.guard ? TRUE : FALSE);
    // The box is left alone while it has focus, so a value the user is still typing is not
    // overwritten.
    const std::wstring text = std::to_wstring(guard.windowMs);
    // Only a change goes into the box: the box reports every change back.
    if (m_editWindow.GetWindowText() != text && ::GetFocus() != m_editWindow.GetSafeHwnd())
        m_editWindow.SetWindowText(text.c_str());
    // Only user actions save. Loading at start and reapplying on losing focus pass false.
    if (save)
        SaveBounceSettings(Need(ProcessSeams().registry), guard);
}

void CStsDlg::OnGuardButton()
{
    BounceSettings guard = m_guard;
    guard.guard = !guard.guard;
    UseGuard(guard, true);
}

void CStsDlg::OnWindowBox()
{
    const std::wstring text = m_editWindow.GetWindowText();
    const std::int32_t value =
        WideTextToLong(TextView(reinterpret_cast<const char16_t*>(text.c_str()), text.size()));
    // Values out of range, and the value already in use, change nothing. The box keeps its text
    // until it loses focus, when OnCommand reapplies m_guard and rewrites the box.
    if (value < std::int32_t(kBounceWindowMin) || value > std::int32_t(kBounceWindowMax) ||
        std::uint32_t(value) == m_guard.windowMs)
        return;
    BounceSettings guard = m_guard;
    guard.windowMs = std::uint32_t(value);
    UseGuard(guard, true);
}

void CStsDlg::ShowLevel()
{
    const std::int32_t level = m_pBook->Level();
    // Nothing is redrawn while the level shown is the level reached.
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
    // For level 3 this is the picture trophy\trophy3Down.bmp below the skins folder.
    const std::wstring path = SkinsPath(L"trophy\\trophy" + std::to_wstring(level) + L"Down.bmp");
    CBitmap faces[4];
    bool loaded = true;
    // The same file fills all four faces. The && stops loading after the first failure.
    for (CBitmap& face : faces)
        loaded = loaded && LoadPictureFile(path.c_str(), face, nullptr);
    if (loaded) {
        // Detach hands each bitmap to the button, so the local faces free nothing when they leave
        // scope.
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
    // The filled part for the level, scaled like the rest of the page. Its width sets how much of
    // the bar is copied from the down picture.
    const Rect fill = CurrentScale().Of(ProgressBarFill(level));
    const int w = bar.right - bar.left;
    const int h = bar.bottom - bar.top;
    CClientDC screen(m_hWnd);
    CMemDC from(screen);
    CMemDC to(screen);
    const auto face = [&](bool filled) {
        // Each call makes a new bitmap, which SetBitmaps receives below.
        HBITMAP made = ::CreateCompatibleBitmap(screen, w, h);
        CSelectObject keepTo(to, made);
        {
            // The inner scope deselects the normal picture before the down picture is selected
            // into the same memory DC.
            CSelectObject keepFrom(from, NormalPicture());
            ::BitBlt(to, 0, 0, w, h, from, bar.left, bar.top, SRCCOPY);
        }
        if (filled) {
            CSelectObject keepFrom(from, DownPicture());
            ::BitBlt(to, 0, 0, fill.Width(), h, from, fill.left, fill.top, SRCCOPY);
        }
        return made;
    };
    // Only the pressed face is filled. With the check set, the button shows that face.
    m_btnProgress.SetBitmaps(face(false), face(false), face(true), face(false));
    m_btnProgress.SetCheck(TRUE);
    m_btnProgress.Invalidate(false);
}

void CStsDlg::PaintContent(HDC dc)
{
    // The counters are read on every paint, so an invalidated area always shows the current
    // values.
    const StatisticsCounters& c = m_pBook->Counters();
    struct Number {
        Text text;
        RECT rc;
    };
    const Number numbers[] = {
        {CountText(c.leftClicks), ScaleRect(geometry::kStatisticsLeftClicks)},
        {CountText(c.middleClicks), ScaleRect(geometry::kStatisticsMiddleClicks)},
        {CountText(c.rightClicks), ScaleRect(geometry::kStatisticsRightClicks)},
        {CountText(ClickTotal(c)), ScaleRect(geometry::kStatisticsClicks)},
        {CountText(c.scrollUps), ScaleRect(geometry::kStatisticsScrollUps)},
        {CountText(c.scrollDowns), ScaleRect(geometry::kStatisticsScrollDowns)},
        {CountText(ScrollTotal(c)), ScaleRect(geometry::kStatisticsScrolls)},
        {DistanceText(c.distance), kDistanceRect},
    };
    // The font stays selected through PaintSwitchHealth, whose bounce counts use it, and is
    // restored when this function returns.
    CSelectObject keepFont(dc, m_fontNumbers);
    ::SetTextColor(dc, RGB(0xDC, 0xDC, 0xDC));
    ::SetBkMode(dc, TRANSPARENT);
    for (const Number& n : numbers) {
        RECT rc = n.rc;
        ::DrawTextW(dc, WideCStr(n.text), static_cast<int>(n.text.size()), &rc,
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    PaintSwitchHealth(dc);
}

void CStsDlg::PaintSwitchHealth(HDC dc)
{
    // Three entries in left, middle, right order, matching the two arrays of rectangles below.
    const std::array<SwitchHealth, 3> health = SwitchHealthOf(m_pBook->Counters());
    const RECT bounceRects[3] = {ScaleRect(geometry::kStatisticsLeftBounces),
                                 ScaleRect(geometry::kStatisticsMiddleBounces),
                                 ScaleRect(geometry::kStatisticsRightBounces)};
    const RECT verdictRects[3] = {ScaleRect(geometry::kStatisticsHealthLeft),
                                  ScaleRect(geometry::kStatisticsHealthMiddle),
                                  ScaleRect(geometry::kStatisticsHealthRight)};
    for (std::size_t b = 0; b < health.size(); ++b) {
        const Text count = CountText(health[b].bounces);
        RECT rc = bounceRects[b];
        ::SetTextColor(dc, RGB(0xDC, 0xDC, 0xDC));
        ::DrawTextW(dc, WideCStr(count), static_cast<int>(count.size()), &rc,
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    // The verdict font replaces the number font only for the verdicts. The number font comes back
    // when this function returns.
    CSelectObject keepFont(dc, m_fontVerdict);
    for (std::size_t b = 0; b < health.size(); ++b) {
        const bool chatters = health[b].verdict == SwitchVerdict::DoubleClicks;
        const Text& verdict = LangTextOf(SwitchVerdictKey(health[b].verdict));
        RECT rc = verdictRects[b];
        ::SetTextColor(dc, chatters ? kChatterColour : kHealthyColour);
        ::DrawTextW(dc, WideCStr(verdict), static_cast<int>(verdict.size()), &rc,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

LRESULT CStsDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_STATS_EVENT:
        // The book tells the page what to redraw.
        m_pBook->Count(static_cast<std::uint32_t>(wp));
        return 0;
    case WM_STATS_BOUNCE:
        m_pBook->CountBounce(static_cast<std::uint32_t>(wp));
        return 0;
    case WM_EDIT_CHANGED:
        OnWindowBox();
        return 1;
    // CursorSampleOf undoes the packing done in CursorSampler::Run, turning wParam and lParam back
    // into one point.
    case WM_CURSOR_SAMPLE:
        m_pBook->Sample(ToPoint(CursorSampleOf(wp, lp)));
        return 1;
    case WM_TIMER:
        // The save timer writes only when the counters changed. The distance timer redraws only
        // the distance area. Both then go on to the base handling.
        if (wp == kSaveTimer)
            SaveStatisticsNow();
        else
            InvalidatePlace(m_hWnd, kDistanceRect);
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_MOUSEMOVE:
        ShowHint(PointFromLParam(lp));
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_DESTROY:
        // Runs before the base handling, while the window, its timers and the book's view are
        // still in place.
        OnDestroy();
        return CSkinPage::WndProc(msg, wp, lp);
    default:
        return CSkinPage::WndProc(msg, wp, lp);
    }
}

bool CStsDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    const HWND from = CommandWindow(lp);
    if (from && from == m_btnReset.GetSafeHwnd())
        Reset();
    else if (from && from == m_btnGuard.GetSafeHwnd())
        OnGuardButton();
    else if (from && from == m_editWindow.GetSafeHwnd() && CommandCode(wp) == EN_KILLFOCUS)
        UseGuard(m_guard, false);
    return CSkinPage::OnCommand(wp, lp);
}

void CStsDlg::Reset()
{
    const Seams& seams = ProcessSeams();
    // When AskReset answers false, the page is left as it is.
    if (!m_pBook->AskReset(Need(seams.registry), Need(seams.messages), g_ChineseUI != 0))
        return;
    // Forgetting the level shown makes ShowLevel redraw the trophies, even when the level after
    // the reset has the same number.
    m_nShownLevel = kNoShownLevel;
    ShowLevel();
    Invalidate(true);
}

void CStsDlg::ShowHint(POINT at)
{
    // The reset button and the trophy, then the switch health's places drawn
    // on the page itself. This page's hints keep to the rectangles as they
    // are, not grown.
    const HintTarget targets[] = {
        HintTargetOf(m_btnReset.GetSafeHwnd(), m_hWnd, hint::kResetStatistics),
        HintTargetOf(m_btnTrophy.GetSafeHwnd(), m_hWnd, hint::kTrophy),
        {CurrentScale().Of(geometry::kStatisticsBounces), hint::kBounces},
        {CurrentScale().Of(geometry::kStatisticsHealth), hint::kBounces},
        {CurrentScale().Of(geometry::kStatisticsGuardRow), hint::kBounceGuard}};
    // Checks the targets against the cursor position.
    ShowHintsAt(targets, at, 0);
}

void CStsDlg::CountsChanged()
{
    // A new count can raise the level, so the trophies are checked before the numbers are redrawn.
    ShowLevel();
    InvalidatePlace(m_hWnd, kNumbersRect);
    InvalidatePlace(m_hWnd, kHealthRect);
}

void CStsDlg::BouncesChanged()
{
    // A bounce changes its count and can change the verdicts, so both areas are redrawn.
    InvalidatePlace(m_hWnd, kBouncesRect);
    InvalidatePlace(m_hWnd, kHealthRect);
}

void CStsDlg::SaveStatisticsNow()
{
    m_pBook->SaveIfChanged(Need(ProcessSeams().registry));
}

void CStsDlg::OnDestroy()
{
    // The book is detached only when this page is still its view, so another view set later is
    // kept.
    if (m_pBook->View() == this)
        m_pBook->SetView(nullptr);
    // Stopping the sampler first means no more cursor samples are posted to a window that is going
    // away.
    m_sampler.Stop();
    ::KillTimer(m_hWnd, kDistanceTimer);
    ::KillTimer(m_hWnd, kSaveTimer);
    const Seams& seams = ProcessSeams();
    // A final save, made whether or not the save timer has already written the counters.
    m_pBook->Save(Need(seams.registry), seams.messages);
}

} // namespace k47
