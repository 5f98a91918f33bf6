// SPDX-License-Identifier: MIT
#pragma once
// The statistics and trophies page: button presses, wheel notches and
// pointer travel counted across runs, and the trophy level they reach. The
// application counts the presses and notches in its book; the page shows them
// and measures the pointer's travel.

#include "app/model/switch_bounce.h"
#include "controls/bitmap_edit.h"
#include "controls/gdi_bitmap_btn.h"
#include "pages/common/skin_page.h"
#include "pages/model/statistics_book.h"
#include "pages/model/statistics_levels.h"
#include "pages/statistics/cursor_sampler.h"

#include <cstdint>

namespace k47 {

class CStsDlg : public CSkinPage, private IStatisticsView {
public:
    // A page with a book of its own, read from the registry when it starts.
    CStsDlg();
    // A page that works with services of its own before any host hands them over.
    explicit CStsDlg(const Services& services);
    // A page that shows the application's book, which its owner has read;
    // the book outlives the page.
    explicit CStsDlg(StatisticsBook& book);

    // Writes the counters at once when they changed, without a message: for
    // the end of the session and a suspend, after which the process may not
    // come to destroy the page.
    void SaveStatisticsNow();

    const StatisticsBook& Book() const { return *m_pBook; }
    std::int32_t ShownLevel() const { return m_nShownLevel; }
    const CGDIBitmapBtn& LargeTrophy() const { return m_btnTrophy; }
    const CGDIBitmapBtn& SmallTrophy(int k) const { return m_btnSmall[k]; }
    const CGDIBitmapBtn& ProgressBar() const { return m_btnProgress; }
    const CGDIBitmapBtn& ResetButton() const { return m_btnReset; }
    const CGDIBitmapBtn& GuardButton() const { return m_btnGuard; }
    CBitmapEdit& WindowBox() { return m_editWindow; }
    // The bounce guard as the hook has it.
    BounceSettings Guard() const { return m_guard; }

    enum : UINT_PTR { kDistanceTimer = 1, kSaveTimer = 2 };
    enum : UINT { kWindowBoxId = 1001 };
    static constexpr UINT kDistanceRefreshMs = 5000;

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void PaintContent(HDC dc) override;

private:
    // IStatisticsView
    void CountsChanged() override;
    void BouncesChanged() override;

    void CreateControls();
    // The level's trophy pictures, lit small trophies and progress bar, when
    // the level shown is not the one reached.
    void ShowLevel();
    void ShowLargeTrophy(std::int32_t level);
    void ShowProgressBar(std::int32_t level);
    void Reset();
    // The bounce guard: to the hook and the controls, and to the registry.
    void UseGuard(BounceSettings guard, bool save);
    void OnGuardButton();
    void OnWindowBox();
    void PaintSwitchHealth(HDC dc);
    void ShowHint(POINT at);
    void OnDestroy();

    StatisticsBook m_ownBook;
    StatisticsBook* m_pBook = &m_ownBook;
    std::int32_t m_nShownLevel = kNoShownLevel;
    CGDIBitmapBtn m_btnTrophy;
    CGDIBitmapBtn m_btnSmall[kTrophyLevels];
    CGDIBitmapBtn m_btnProgress;
    CGDIBitmapBtn m_btnReset;
    CGDIBitmapBtn m_btnGuard;
    CBitmapEdit m_editWindow;
    BounceSettings m_guard;
    CFont m_fontNumbers;
    CFont m_fontVerdict;
    CursorSampler m_sampler;
};

} // namespace k47
