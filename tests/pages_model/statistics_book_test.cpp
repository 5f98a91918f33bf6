// SPDX-License-Identifier: MIT
#include "pages/model/statistics_book.h"

#include <gtest/gtest.h>

#include "fakes/memory_registry.h"
#include "fakes/recording_message_box.h"
#include "pages/model/statistics_levels.h"
#include "pages/model/statistics_store.h"

namespace k47 {
namespace {

// Each test gets a fresh in-memory registry, a message-box recorder and a book. A test seeds the
// registry with Store and then calls book.Load, so the Store must come first for the book to see
// those counters.
class StatisticsBookTest : public ::testing::Test {
protected:
    // Every registry handle opened by the book or the store must be closed again by the end of
    // each test, so a path that leaves a key open fails here.
    void TearDown() override { EXPECT_EQ(registry.OpenHandles(), 0u); }

    // The null message box means a failed save shows nothing; the store tests check that it only
    // returns false.
    void Store(const StatisticsCounters& counters) { SaveStatistics(registry, counters, nullptr); }
    // Reads what the registry holds now, apart from the book's in-memory counters, so a test can
    // tell what was counted from what was saved.
    StatisticsCounters Stored()
    {
        StatisticsCounters counters;
        LoadStatistics(registry, counters);
        return counters;
    }

    test::MemoryRegistry registry;
    test::RecordingMessageBox boxes;
    StatisticsBook book;
};

TEST_F(StatisticsBookTest, TheHundredThousandthPressReachesLevelOne)
{
    // Field order is left, middle, right, scroll up, scroll down, distance. The clicks sum to
    // 50000 + 20000 + 29999 = 99999, one below the level-one start of 100000, so the book loads at
    // level 0.
    Store(StatisticsCounters{50000, 20000, 29999, 0, 0, 0});
    book.Load(registry);
    EXPECT_EQ(book.Level(), 0);
    // 0x204 is a right click in the counters tests, so Count returns true and the total reaches
    // exactly 100000, which is level 1.
    EXPECT_TRUE(book.Count(0x204));
    EXPECT_EQ(ClickTotal(book.Counters()), 100000u);
    EXPECT_EQ(book.Level(), 1);
    // 0x1020B counts nothing in the counters tests, so Count returns false and neither the total
    // nor the level moves.
    EXPECT_FALSE(book.Count(0x1020B));
    EXPECT_EQ(ClickTotal(book.Counters()), 100000u);
}

TEST_F(StatisticsBookTest, TenMillionPressesOrNotchesReachTheTop)
{
    // 9999999 left clicks lie in level 11 (8000000 to 9999999). The middle press 0x207 makes
    // 10000000, the start of the top level, 12.
    Store(StatisticsCounters{9999999, 0, 0, 0, 0, 0});
    book.Load(registry);
    EXPECT_EQ(book.Level(), 11);
    book.Count(0x207);
    EXPECT_EQ(book.Level(), 12);

    // Scrolls alone, 3000000 up plus 7000000 down, also sum to 10000000 and give level 12 with no
    // clicks at all.
    Store(StatisticsCounters{0, 0, 0, 3000000, 7000000, 0});
    book.Load(registry);
    EXPECT_EQ(book.Level(), 12);
}

TEST_F(StatisticsBookTest, TheLevelIsTheHigherOneAndFallsOnlyByAReset)
{
    // Scrolls at level 2, clicks at level 1.
    Store(StatisticsCounters{100000, 0, 0, 500000, 0, 0});
    book.Load(registry);
    // The clicks (100000) give level 1 and the scrolls (500000) give level 2, and the book shows
    // the higher of the two.
    EXPECT_EQ(book.Level(), 2);
    // 0x20A00 adds a scroll down; 500001 scrolls are still level 2.
    book.Count(0x20A00);
    EXPECT_EQ(book.Level(), 2);
    // Clicks that wrap to a small sum keep the level.
    Store(StatisticsCounters{0xFFFFFFFFu, 0, 0, 999999, 0, 0});
    // 0xFFFFFFFF left clicks are far above 10000000, so the load gives level 12.
    book.Load(registry);
    EXPECT_EQ(book.Level(), 12);
    // One more left press wraps leftClicks from 0xFFFFFFFF to 0, and the click total becomes 0.
    // The scrolls (999999) are only level 2, but the reached level is never lowered by falling
    // counts, so it stays 12.
    book.Count(0x201);
    EXPECT_EQ(ClickTotal(book.Counters()), 0u);
    EXPECT_EQ(book.Level(), 12);

    // With answer 1 (OK), AskReset clears everything, and only this brings the level back to 0.
    boxes.Answer(1);
    EXPECT_TRUE(book.AskReset(registry, boxes, false));
    EXPECT_EQ(book.Level(), 0);
}

TEST_F(StatisticsBookTest, SamplesAddTheirTravel)
{
    book.Load(registry);
    // StartSampling only sets the origin. The first Sample adds |310 − 10| + |420 − 20| = 300 +
    // 400 = 700.
    book.StartSampling(Point{10, 20});
    book.Sample(Point{310, 420});
    EXPECT_EQ(book.Counters().distance, 700u);
    // DistanceText shows the raw distance divided by 10000 with two decimals: 700 shows as 0.07.
    EXPECT_EQ(DistanceText(book.Counters().distance), u"0.07");
    // A second sample at the same point adds 0 and leaves the last sample there.
    book.Sample(Point{310, 420});
    EXPECT_EQ(book.Counters().distance, 700u);
    EXPECT_EQ(book.LastSample(), (Point{310, 420}));
}

TEST_F(StatisticsBookTest, ResetAsksInTheLanguageAndOnlyOkClears)
{
    // The bounce counters go with the others.
    const StatisticsCounters before{300000, 2, 3, 4, 5, 6, 7, 8, 9};
    // The whole flow runs once per language. The registry and box recorder are replaced at the
    // start of each pass, so the second pass sees nothing from the first.
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        registry = test::MemoryRegistry{};
        boxes = test::RecordingMessageBox{};
        Store(before);
        book.Load(registry);
        // One left press (0x201) makes the in-memory counters differ from the stored ones. 300001
        // clicks are still level 1, since level 2 starts at 500000.
        book.Count(0x201);
        // Cancel (or the close cross) keeps everything and writes nothing.
        boxes.Answer(2);
        // Answer 2 makes AskReset return false. The book keeps the extra click, and the registry
        // still holds exactly what was stored before.
        EXPECT_FALSE(book.AskReset(registry, boxes, chinese));
        StatisticsCounters counted = before;
        ++counted.leftClicks;
        EXPECT_EQ(book.Counters(), counted);
        EXPECT_EQ(book.Level(), 1);
        EXPECT_EQ(Stored(), before);

        boxes.Answer(1);
        // OK zeroes the in-memory counters and also writes zeros to every stored value.
        EXPECT_TRUE(book.AskReset(registry, boxes, chinese));
        EXPECT_EQ(book.Counters(), StatisticsCounters{});
        EXPECT_EQ(Stored(), StatisticsCounters{});
        // Both questions, the cancelled one and the accepted one, were shown with mode 1 and the
        // reset question in the chosen language.
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        for (const auto& box : boxes.Boxes()) {
            EXPECT_EQ(box.mode, 1);
            EXPECT_EQ(box.text, ResetQuestion(chinese));
        }
    }
}

TEST_F(StatisticsBookTest, SavesQuietlyOnlyWhatChanged)
{
    // This registry can neither open nor create the statistics key, so any real write to it fails.
    // A true result against it therefore means no write was tried.
    test::MemoryRegistry broken;
    broken.FailOpen(kStatisticsKeyPath, win::kAccessDenied);
    broken.FailCreate(kStatisticsKeyPath, win::kAccessDenied);
    Store(StatisticsCounters{1, 0, 0, 0, 0, 0});
    book.Load(registry);
    // Nothing changed since the load: no registry is touched.
    EXPECT_TRUE(book.SaveIfChanged(broken));
    book.Count(0x201);
    // The click made the counters differ from what was loaded, so a write is tried and fails. It
    // fails quietly: no box appears.
    EXPECT_FALSE(book.SaveIfChanged(broken));
    EXPECT_TRUE(boxes.Boxes().empty());

    // The write to the working registry succeeds and stores 1 + 1 = 2 left clicks. Those counters
    // now count as saved.
    EXPECT_TRUE(book.SaveIfChanged(registry));
    EXPECT_EQ(Stored().leftClicks, 2u);
    // Once saved, the same counters are not written again.
    EXPECT_TRUE(book.SaveIfChanged(broken));
    book.Sample(Point{3, 4});
    // The sample changed the distance. A change in the distance alone is enough to make the next
    // save try a write, which fails here.
    EXPECT_FALSE(book.SaveIfChanged(broken));
    // The failed open and create also leave no handle open on the broken registry.
    EXPECT_EQ(broken.OpenHandles(), 0u);
}

// The view that shows the counters hears of what was counted, and only that.
TEST_F(StatisticsBookTest, TheViewHearsOfEachCountThatChangedSomething)
{
    // This view counts each kind of notification the book sends.
    struct View : IStatisticsView {
        int counts = 0;
        int bounces = 0;
        void CountsChanged() override { ++counts; }
        void BouncesChanged() override { ++bounces; }
    } view;
    book.SetView(&view);
    // Only 0x201 (a left click) and 0x20A00 (a scroll down) change a counter. 0x1020B and 0x202
    // count nothing, so CountsChanged fires twice.
    for (std::uint32_t code : {0x201u, 0x1020Bu, 0x20A00u, 0x202u})
        book.Count(code);
    // Of these three codes, only 0x204 has a bounce counter. It raises rightBounces to 1 and fires
    // BouncesChanged once.
    for (std::uint32_t press : {0x204u, 0x202u, 0x1020Bu})
        book.CountBounce(press);
    EXPECT_EQ(view.counts, 2);
    EXPECT_EQ(view.bounces, 1);
    EXPECT_EQ(book.Counters().rightBounces, 1u);

    // With no view set, the book still counts (a second left click) but notifies nothing, so the
    // view's tally stays at 2.
    book.SetView(nullptr);
    book.Count(0x201);
    EXPECT_EQ(view.counts, 2);
    EXPECT_EQ(book.Counters().leftClicks, 2u);
}

} // namespace
} // namespace k47
