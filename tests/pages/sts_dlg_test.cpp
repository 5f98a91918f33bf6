// SPDX-License-Identifier: MIT
// The statistics page on real windows: counting what the main window passes
// on, the level in the trophies, the reset, the hints, the sampler and the
// saves.
#include "pages/statistics/sts_dlg.h"

#include "app/model/bounce_guard_store.h"
#include "app/model/input_hooks.h"
#include "config/lang_text.h"
#include "config/seams.h"
#include "config/services.h"
#include "config/settings_key.h"
#include "fakes/memory_registry.h"
#include "fakes/recording_message_box.h"
#include "fakes/scoped_chinese_ui.h"
#include "framework/window_test_support.h"
#include "geometry/layout.h"
#include "pages/model/statistics_store.h"
#include "pages/page_harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace k47 {
namespace {

// The fixture puts an in-memory registry and a recording message box behind the seams for each
// test. Store and Stored round-trip counters through that same registry, which the page reads when
// it opens and writes when it saves.
class StsDlgTest : public ::testing::Test {
protected:
    void Store(const StatisticsCounters& counters) { SaveStatistics(registry, counters, nullptr); }
    StatisticsCounters Stored()
    {
        StatisticsCounters counters;
        LoadStatistics(registry, counters);
        return counters;
    }
    // The harness is built on the heap so that a test can destroy the page partway through with
    // reset() and then check what it saved on destruction.
    std::unique_ptr<PageHarness<CStsDlg>> Open()
    {
        return std::make_unique<PageHarness<CStsDlg>>(services);
    }
    // This counts the small trophies whose check is set. The tests expect one more lit trophy than
    // the shown level: one at level 0, two at level 1.
    static int LitTrophies(const CStsDlg& page)
    {
        int lit = 0;
        for (int k = 0; k < kTrophyLevels; ++k)
            lit += page.SmallTrophy(k).GetCheck() ? 1 : 0;
        return lit;
    }

    test::MemoryRegistry registry;
    test::RecordingMessageBox boxes;
    // The registry and message box are declared before their seams, so the seams are destroyed and
    // restored first, while the objects they pointed to still exist.
    ScopedSeam<IRegistry> registrySeam{&Seams::registry, &registry};
    ScopedSeam<IMessageBox> boxSeam{&Seams::messages, &boxes};
    Services services;
};

TEST_F(StsDlgTest, CountsWhatTheMainWindowPassesOnAndDrawsIt)
{
    auto harness = Open();
    CStsDlg& page = harness->page;
    const PagePicture before = harness->Picture();
    // Following the expected counters, 0x201, 0x204 and 0x207 count left, right and middle clicks.
    // The code ending in 01 counts as one scroll up, and the two ending in 00 count as scroll
    // downs.
    for (WPARAM code : {0x201, 0x201, 0x204, 0x207, 0x20A01, 0x20A00, 0x20A00})
        harness->Post(WM_STATS_EVENT, code);
    const StatisticsCounters& c = page.Book().Counters();
    EXPECT_EQ(c.leftClicks, 2u);
    EXPECT_EQ(c.rightClicks, 1u);
    EXPECT_EQ(c.middleClicks, 1u);
    EXPECT_EQ(c.scrollUps, 1u);
    EXPECT_EQ(c.scrollDowns, 2u);
    const PagePicture counted = harness->Picture();
    // Two rectangles in the numbers' column must change, while everything left of x = 160 must
    // stay as it was.
    EXPECT_GT(counted.Differences(before, RECT{167, 85, 242, 106}), 0);
    EXPECT_GT(counted.Differences(before, RECT{167, 319, 242, 339}), 0);
    // The numbers stay in their column.
    EXPECT_EQ(counted.Differences(before, RECT{0, 0, 160, 452}), 0);

    // A side button counts nothing and redraws nothing.
    harness->Post(WM_STATS_EVENT, 0x1020B);
    EXPECT_EQ(page.Book().Counters(), c);
    // 926 × 452 is the whole page, that is kHarnessPageRect's 941 − 15 by 580 − 128.
    EXPECT_EQ(harness->Picture().Differences(counted, RECT{0, 0, 926, 452}), 0);
}

TEST_F(StsDlgTest, TheHundredThousandthPressLightsTheSecondTrophy)
{
    // 99,999 stored left clicks put the page one press short of level 1. At level 0 one small
    // trophy, the progress bar and the large trophy are checked.
    Store(StatisticsCounters{99999, 0, 0, 0, 0, 0});
    auto harness = Open();
    CStsDlg& page = harness->page;
    EXPECT_EQ(page.ShownLevel(), 0);
    EXPECT_EQ(LitTrophies(page), 1);
    EXPECT_TRUE(page.ProgressBar().GetCheck());
    EXPECT_TRUE(page.LargeTrophy().GetCheck());

    // This single event supplies the missing press, which raises both the book's level and the
    // shown one.
    harness->Post(WM_STATS_EVENT, 0x8001);
    EXPECT_EQ(page.Book().Level(), 1);
    EXPECT_EQ(page.ShownLevel(), 1);
    EXPECT_EQ(LitTrophies(page), 2);
    EXPECT_TRUE(page.SmallTrophy(1).GetCheck());
    EXPECT_FALSE(page.SmallTrophy(2).GetCheck());
    // The pressed picture the new level's faces were cut from is let go of again.
    EXPECT_FALSE(page.HoldsFacePictures());
}

TEST_F(StsDlgTest, SmallTrophiesFiveARow)
{
    auto harness = Open();
    // Trophies sit five to a row, 50 px apart across and 58 px apart down, each 43 × 50. For
    // example, k = 7 gives c = 2 and r = 1, so the rectangle is (747, 190, 790, 240).
    for (int k = 0; k < kTrophyLevels; ++k) {
        SCOPED_TRACE(k);
        RECT rc{};
        ::GetWindowRect(harness->page.SmallTrophy(k).GetSafeHwnd(), &rc);
        ::MapWindowPoints(nullptr, harness->page, reinterpret_cast<POINT*>(&rc), 2);
        const int c = k % 5;
        const int r = k / 5;
        EXPECT_EQ(rc.left, 647 + 50 * c);
        EXPECT_EQ(rc.top, 132 + 58 * r);
        EXPECT_EQ(rc.right, 690 + 50 * c);
        EXPECT_EQ(rc.bottom, 182 + 58 * r);
    }
}

TEST_F(StsDlgTest, TenMillionNotchesLightEveryTrophy)
{
    // The fourth and fifth counters total 9,999,999, which shows as level 11. One more event
    // reaches level 12 and lights 13 small trophies.
    Store(StatisticsCounters{0, 0, 0, 5000000, 4999999, 0});
    auto harness = Open();
    EXPECT_EQ(harness->page.ShownLevel(), 11);
    harness->Post(WM_STATS_EVENT, 0x1FF);
    EXPECT_EQ(harness->page.ShownLevel(), 12);
    EXPECT_EQ(LitTrophies(harness->page), 13);
}

TEST_F(StsDlgTest, CursorSamplesAddTheirTravel)
{
    auto harness = Open();
    CStsDlg& page = harness->page;
    // Sent, not posted: the page's own sampler posts the real pointer's
    // place twice a second, and a pump could take one of those in between.
    const std::uint32_t start = page.Book().Counters().distance;
    const Point last = page.Book().LastSample();
    // A step of 300 across and 400 down adds 700 to the distance. The two components are summed,
    // not combined as a straight line, which would give 500.
    page.SendMessage(WM_CURSOR_SAMPLE, static_cast<WPARAM>(last.x + 300),
                     static_cast<LPARAM>(last.y + 400));
    EXPECT_EQ(page.Book().Counters().distance - start, 700u);
    // Coordinates left of and above the main screen arrive signed.
    page.SendMessage(WM_CURSOR_SAMPLE, static_cast<WPARAM>(-5), static_cast<LPARAM>(-7));
    EXPECT_EQ(page.Book().LastSample(), (Point{-5, -7}));
}

TEST_F(StsDlgTest, ResetAsksAndOnlyOkClearsAndSaves)
{
    const StatisticsCounters stored{600000, 2, 3, 4, 5, 6};
    // The whole scenario runs once per UI language, because the question text has to match
    // ResetQuestion for that language.
    for (int chinese : {0, 1}) {
        SCOPED_TRACE(chinese);
        test::ScopedChineseUI language(chinese);
        // Clearing the recorded boxes makes Boxes()[0] this round's question.
        boxes = test::RecordingMessageBox{};
        Store(stored);
        auto harness = Open();
        CStsDlg& page = harness->page;
        EXPECT_EQ(page.ShownLevel(), 2);

        // Answer 2 (IDCANCEL) to a mode-1 (MB_OKCANCEL) box declines the reset: counters, shown
        // level and registry stay as they were. Answer 1 (IDOK) further down clears all three.
        boxes.Answer(2);
        harness->Click(page.ResetButton().GetSafeHwnd());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].mode, 1);
        EXPECT_EQ(boxes.Boxes()[0].text, ResetQuestion(chinese != 0));
        EXPECT_EQ(page.Book().Counters(), stored);
        EXPECT_EQ(page.ShownLevel(), 2);
        EXPECT_EQ(Stored(), stored);

        boxes.Answer(1);
        harness->Click(page.ResetButton().GetSafeHwnd());
        EXPECT_EQ(page.Book().Counters(), StatisticsCounters{});
        EXPECT_EQ(Stored(), StatisticsCounters{});
        EXPECT_EQ(page.ShownLevel(), 0);
        EXPECT_EQ(LitTrophies(page), 1);
        // The page is destroyed before the language scope ends, so the next round opens a fresh
        // page on freshly stored counters.
        harness.reset();
    }
}

TEST_F(StsDlgTest, HintsForTheResetButtonAndTheLargeTrophy)
{
    auto harness = Open();
    // What the parent received during creation is dropped, so only hints from these moves are
    // collected.
    harness->parent.received.clear();
    harness->Post(WM_MOUSEMOVE, 0, MAKELPARAM(710, 390));
    harness->Post(WM_MOUSEMOVE, 0, MAKELPARAM(400, 200));
    harness->Post(WM_MOUSEMOVE, 0, MAKELPARAM(100, 200));
    std::vector<LPARAM> hints;
    for (const CTestParent::Posted& p : harness->parent.received)
        if (p.msg == WM_SHOW_HINT)
            hints.push_back(p.lp);
    EXPECT_EQ(hints, (std::vector<LPARAM>{46, 47}));
}

TEST_F(StsDlgTest, SavesOnDestructionAndQuietlyOnItsTimerWhenChanged)
{
    auto harness = Open();
    harness->Post(WM_STATS_EVENT, 0x201);
    // Nothing saved until the timer or the end.
    EXPECT_FALSE(registry.HasKey(kStatisticsKeyPath));
    // Posting WM_TIMER with the save timer's id runs the save without waiting for the real timer.
    harness->Post(WM_TIMER, CStsDlg::kSaveTimer);
    EXPECT_EQ(Stored().leftClicks, 1u);

    harness->Post(WM_STATS_EVENT, 0x204);
    harness->page.SaveStatisticsNow();
    EXPECT_EQ(Stored().rightClicks, 1u);

    harness->Post(WM_STATS_EVENT, 0x207);
    harness.reset();
    EXPECT_EQ(Stored().middleClicks, 1u);
    EXPECT_TRUE(boxes.Boxes().empty());
    // No box appears on a successful save, and every registry handle the saves opened has been
    // closed.
    EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST_F(StsDlgTest, AKeyThatCannotBeMadeIsReportedOnlyAtTheEnd)
{
    // With both opening and creating the key failing, the timer save stays quiet, and the failure
    // is reported once, when the page is destroyed.
    registry.FailOpen(kStatisticsKeyPath, win::kAccessDenied);
    registry.FailCreate(kStatisticsKeyPath, win::kAccessDenied);
    auto harness = Open();
    harness->Post(WM_STATS_EVENT, 0x201);
    harness->Post(WM_TIMER, CStsDlg::kSaveTimer);
    EXPECT_TRUE(boxes.Boxes().empty());
    harness.reset();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"Reg_SaveData Create key failed");
    EXPECT_EQ(boxes.Boxes()[0].caption, u"Error");
}

// The application counts in its own book, whether or not the page exists;
// the page shows that book and redraws what is counted in it, without a
// message of its own.
TEST_F(StsDlgTest, ShowsTheApplicationsBookAndWhatIsCountedInIt)
{
    // The 99,999 stored left clicks plus the right click counted before the page exists reach
    // level 1, as the extra press did in the trophy test.
    Store(StatisticsCounters{99999, 0, 0, 0, 0, 0});
    StatisticsBook book;
    book.Load(registry);
    // Counted before the page is there.
    book.Count(0x204);
    book.CountBounce(0x204);
    {
        PageHarness<CStsDlg> harness(book);
        CStsDlg& page = harness.page;
        EXPECT_EQ(&page.Book(), &book);
        EXPECT_EQ(page.Book().Counters().rightClicks, 1u);
        EXPECT_EQ(page.ShownLevel(), 1);
        EXPECT_EQ(book.View() != nullptr, true);

        const PagePicture before = harness.Picture();
        book.Count(0x207);
        book.CountBounce(0x201);
        // Pumping lets the pending paint run, so the second picture shows what the book counted.
        PumpThroughPreTranslate();
        const PagePicture after = harness.Picture();
        EXPECT_GT(
            after.Differences(before, geometry::ToRect<RECT>(geometry::kStatisticsMiddleClicks)),
            0);
        EXPECT_GT(
            after.Differences(before, geometry::ToRect<RECT>(geometry::kStatisticsLeftBounces)), 0);
        // The message interface counts into the same book.
        harness.Post(WM_STATS_EVENT, 0x201);
        // 99,999 stored plus this one gives 100,000: the posted event counted into the
        // application's book.
        EXPECT_EQ(book.Counters().leftClicks, 100000u);
    }
    // The page let go of the book and saved it when it went.
    EXPECT_EQ(book.View(), nullptr);
    EXPECT_EQ(Stored().middleClicks, 1u);
    EXPECT_EQ(Stored().leftBounces, 1u);
    book.Count(0x201);
    // The book goes on counting after the page has gone.
    EXPECT_EQ(book.Counters().leftClicks, 100001u);
}

// The switch health: bounces counted and drawn, verdicts in the language's
// texts, the guard's button and window box.
class StsSwitchHealthTest : public StsDlgTest {
protected:
    // The two verdicts get distinct texts, so a change of verdict changes the pixels in its
    // rectangle.
    void SetUp() override
    {
        SetLangText("str_bounce_healthy", u"healthy");
        SetLangText("str_bounce_chatter", u"double-clicks by itself");
    }
    void TearDown() override
    {
        // Language texts and the bounce-guard globals are process-wide, so they are put back for
        // the tests that follow.
        for (auto& text : LangText)
            text.clear();
        g_BounceGuard = 0;
        g_BounceWindow = kBounceWindowDefault;
    }
    // This returns the raw bytes of a value under the settings key, or an empty vector when it is
    // absent.
    std::vector<std::uint8_t> Setting(TextView name) const
    {
        const auto* value = registry.Find(kSettingsKeyPath, name);
        return value ? value->data : std::vector<std::uint8_t>{};
    }
};

TEST_F(StsSwitchHealthTest, BouncesAreCountedApartFromClicksAndTurnTheVerdict)
{
    StatisticsCounters stored;
    stored.leftClicks = 100;
    Store(stored);
    auto harness = Open();
    CStsDlg& page = harness->page;
    const RECT leftBounces = geometry::ToRect<RECT>(geometry::kStatisticsLeftBounces);
    const RECT leftVerdict = geometry::ToRect<RECT>(geometry::kStatisticsHealthLeft);
    const RECT middleVerdict = geometry::ToRect<RECT>(geometry::kStatisticsHealthMiddle);
    const PagePicture healthy = harness->Picture();
    // Nine bounces on 100 clicks (9 %) still read healthy while ten turn the verdict, so a share
    // that high alone does not decide it.
    for (int i = 0; i < 9; ++i)
        harness->Post(WM_STATS_BOUNCE, 0x201);
    EXPECT_EQ(page.Book().Counters().leftBounces, 9u);
    EXPECT_EQ(page.Book().Counters().leftClicks, 100u);
    const PagePicture nine = harness->Picture();
    EXPECT_GT(nine.Differences(healthy, leftBounces), 0);
    // Nine bounces: still healthy.
    EXPECT_EQ(nine.Differences(healthy, leftVerdict), 0);
    harness->Post(WM_STATS_BOUNCE, 0x201);
    const PagePicture ten = harness->Picture();
    EXPECT_GT(ten.Differences(nine, leftVerdict), 0);
    EXPECT_EQ(ten.Differences(nine, middleVerdict), 0);
    // Enough clicks make the share 0.5 % again: healthy.
    for (int i = 0; i < 1900; ++i)
        page.PostMessage(WM_STATS_EVENT, 0x201);
    // The 1900 posts are left queued, and this one pumps them all. That makes 2001 clicks against
    // 10 bounces, about 0.4998 %.
    harness->Post(WM_STATS_EVENT, 0x201);
    EXPECT_EQ(harness->Picture().Differences(healthy, leftVerdict), 0);
    // Other messages count nothing.
    harness->Post(WM_STATS_BOUNCE, 0x202);
    // A button-up code and the side button add no bounce of any kind.
    harness->Post(WM_STATS_BOUNCE, 0x1020B);
    EXPECT_EQ(page.Book().Counters().leftBounces, 10u);
    EXPECT_EQ(page.Book().Counters().middleBounces + page.Book().Counters().rightBounces, 0u);

    // Saved with the others, and cleared by the reset.
    harness->Post(WM_STATS_BOUNCE, 0x207);
    // The timer save writes the bounce counters too, including the middle bounce just posted.
    harness->Post(WM_TIMER, CStsDlg::kSaveTimer);
    EXPECT_EQ(Stored().leftBounces, 10u);
    EXPECT_EQ(Stored().middleBounces, 1u);
    // Confirming the reset clears every stored counter, bounces included.
    boxes.Answer(1);
    harness->Click(page.ResetButton().GetSafeHwnd());
    EXPECT_EQ(Stored(), StatisticsCounters{});
}

TEST_F(StsSwitchHealthTest, TheGuardComesFromTheRegistryAndGoesBackOnEachChange)
{
    // The page reads the guard and window from the registry when it opens and sets the globals
    // from them.
    SaveBounceSettings(registry, BounceSettings{true, 45});
    auto harness = Open();
    CStsDlg& page = harness->page;
    EXPECT_TRUE(page.GuardButton().GetCheck());
    EXPECT_EQ(g_BounceGuard, 1u);
    EXPECT_EQ(g_BounceWindow, 45u);
    EXPECT_EQ(page.WindowBox().GetWindowText(), L"45");

    // The check-mode button turns it off, and on again.
    harness->Click(page.GuardButton().GetSafeHwnd());
    EXPECT_FALSE(page.GuardButton().GetCheck());
    EXPECT_EQ(g_BounceGuard, 0u);
    // The setting is stored as four little-endian bytes.
    EXPECT_EQ(Setting(kBounceGuardValue), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    harness->Click(page.GuardButton().GetSafeHwnd());
    EXPECT_EQ(g_BounceGuard, 1u);
    EXPECT_EQ(Setting(kBounceGuardValue), (std::vector<std::uint8_t>{1, 0, 0, 0}));

    // Typed windows: taken within 10 to 80; "5" on the way to "50" is not.
    struct Case {
        const wchar_t* typed;
        std::uint32_t window;
    } cases[] = {{L"5", 45}, {L"50", 50}, {L"80", 80}, {L"99", 80}, {L"10", 10}, {L"9", 10}};
    // An out-of-range entry leaves the previous window: "5" keeps 45, "99" keeps the 80 before it
    // and "9" keeps 10. While "50" is typed, the passing "5" is not taken either.
    CBitmapEdit& box = page.WindowBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed);
        // Selecting all text lets the typed characters replace what the box held.
        box.SendMessage(EM_SETSEL, 0, -1);
        for (const wchar_t* ch = c.typed; *ch; ++ch)
            box.PostMessage(WM_CHAR, static_cast<WPARAM>(*ch), 1);
        // WM_NULL is posted only to pump the queued WM_CHARs through the program's loop.
        harness->Post(WM_NULL);
        EXPECT_EQ(g_BounceWindow, c.window);
        // Every accepted window is at most 80, so it fits in the low byte.
        EXPECT_EQ(Setting(kBounceWindowValue),
                  (std::vector<std::uint8_t>{std::uint8_t(c.window), 0, 0, 0}));
    }
}

TEST_F(StsSwitchHealthTest, HintsForTheSwitchHealthAndTheGuard)
{
    auto harness = Open();
    harness->parent.received.clear();
    // This is the centre of a layout rectangle in page client coordinates.
    const auto centre = [](const geometry::Rect& r) {
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    harness->Post(WM_MOUSEMOVE, 0, centre(geometry::kStatisticsMiddleBounces));
    harness->Post(WM_MOUSEMOVE, 0, centre(geometry::kStatisticsHealthRight));
    harness->Post(WM_MOUSEMOVE, 0, MAKELPARAM(770, 428));
    std::vector<LPARAM> hints;
    for (const CTestParent::Posted& p : harness->parent.received)
        if (p.msg == WM_SHOW_HINT)
            hints.push_back(p.lp);
    // The middle-bounce count and the right verdict share hint 54; the third point gives 55.
    EXPECT_EQ(hints, (std::vector<LPARAM>{54, 54, 55}));
}

// A cursor that moves on at every reading.
std::atomic<int> g_nReadings{0};
// The n-th reading is (10n, -20n), so each sample shows which reading it came from. The counter is
// atomic because the test reads it while the sampler is running.
bool FakeCursor(POINT& at)
{
    const int n = ++g_nReadings;
    at = POINT{10 * n, -20 * n};
    return true;
}

TEST(CursorSampler, PostsWholeReadingsUntilStopped)
{
    CTestParent target;
    ASSERT_TRUE(target.Create(100, 100));
    g_nReadings = 0;
    CursorSampler sampler;
    // Readings come every millisecond, so three arrive quickly.
    sampler.Start(target, 1, FakeCursor);
    EXPECT_TRUE(PumpUntil([&target] { return target.Count(WM_CURSOR_SAMPLE) >= 3; }));
    sampler.Stop();
    // The count is taken right after Stop, and everything already posted is then drained. Equality
    // shows that each reading was posted exactly once and that none came after Stop.
    const int readings = g_nReadings;
    PumpPending();
    std::vector<POINT> samples;
    for (const CTestParent::Posted& p : target.received)
        if (p.msg == WM_CURSOR_SAMPLE)
            samples.push_back(CursorSampleOf(p.wp, p.lp));
    ASSERT_GE(samples.size(), 3u);
    EXPECT_EQ(static_cast<int>(samples.size()), readings);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].x, 10 * static_cast<LONG>(i + 1));
        EXPECT_EQ(samples[i].y, -20 * static_cast<LONG>(i + 1));
    }
    target.DestroyWindow();
}

TEST(CursorSampler, StopsAtOnceFromItsPause)
{
    CTestParent target;
    ASSERT_TRUE(target.Create(100, 100));
    g_nReadings = 0;
    CursorSampler sampler;
    // An hour between readings: Stop must not wait for it.
    sampler.Start(target, 3600 * 1000, FakeCursor);
    EXPECT_TRUE(PumpUntil([] { return g_nReadings.load() == 1; }));
    // Stop returns promptly from the hour-long pause, and no second reading is taken.
    sampler.Stop();
    EXPECT_EQ(g_nReadings.load(), 1);
    target.DestroyWindow();
}

} // namespace
} // namespace k47
