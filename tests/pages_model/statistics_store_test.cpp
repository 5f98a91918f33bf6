// SPDX-License-Identifier: MIT
#include "pages/model/statistics_store.h"

#include <gtest/gtest.h>

#include "fakes/memory_registry.h"
#include "fakes/recording_message_box.h"

namespace k47 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Tests write raw values under kStatisticsKeyPath in an in-memory registry. TearDown requires that
// every handle is closed again.
class StatisticsStoreTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(registry.OpenHandles(), 0u); }

    // The default type is binary, the only type after which the loader goes on to the next value.
    void Put(TextView name, Bytes data, std::uint32_t type = win::kRegBinary)
    {
        registry.Put(kStatisticsKeyPath, name, type, std::move(data));
    }
    // Returns a saved value's bytes and also checks that it was written as binary; a missing value
    // yields an empty vector.
    Bytes Saved(TextView name) const
    {
        const test::MemoryRegistry::Value* value = registry.Find(kStatisticsKeyPath, name);
        EXPECT_NE(value, nullptr);
        if (!value)
            return {};
        EXPECT_EQ(value->type, win::kRegBinary);
        return value->data;
    }
    void PutAll()
    {
        Put(u"LeftClickCount", {1, 0, 0, 0});
        Put(u"MidClickCount", {2, 0, 0, 0});
        Put(u"RightClickCount", {3, 0, 0, 0});
        Put(u"ScrollUpCount", {4, 0, 0, 0});
        Put(u"ScrollDownCount", {5, 0, 0, 0});
        // The little-endian bytes 15 CD 5B 07 form 0x075BCD15 = 123456789.
        Put(u"Distance", {0x15, 0xCD, 0x5B, 0x07});
        Put(u"LeftBounceCount", {6, 0, 0, 0});
        Put(u"MidBounceCount", {7, 0, 0, 0});
        // The bytes 8, 1 form 0x108 = 264, which shows the second byte is read too.
        Put(u"RightBounceCount", {8, 1, 0, 0});
    }

    test::MemoryRegistry registry;
    test::RecordingMessageBox boxes;
};

TEST_F(StatisticsStoreTest, LoadsNineLittleEndianValues)
{
    PutAll();
    StatisticsCounters counters;
    LoadStatistics(registry, counters);
    EXPECT_EQ(counters.leftClicks, 1u);
    EXPECT_EQ(counters.middleClicks, 2u);
    EXPECT_EQ(counters.rightClicks, 3u);
    EXPECT_EQ(counters.scrollUps, 4u);
    EXPECT_EQ(counters.scrollDowns, 5u);
    EXPECT_EQ(counters.distance, 123456789u);
    EXPECT_EQ(counters.leftBounces, 6u);
    EXPECT_EQ(counters.middleBounces, 7u);
    EXPECT_EQ(counters.rightBounces, 0x108u);
    // Records the access mask the loader asked for when it opened the key.
    EXPECT_EQ(registry.LastAccess(), 0x2001Fu);
}

TEST_F(StatisticsStoreTest, AKeyFromBeforeTheBounceCountersLoadsAsItDid)
{
    // The registry is replaced after PutAll, so only the first six values exist.
    PutAll();
    registry = test::MemoryRegistry{};
    Put(u"LeftClickCount", {1, 0, 0, 0});
    Put(u"MidClickCount", {2, 0, 0, 0});
    Put(u"RightClickCount", {3, 0, 0, 0});
    Put(u"ScrollUpCount", {4, 0, 0, 0});
    Put(u"ScrollDownCount", {5, 0, 0, 0});
    Put(u"Distance", {0x15, 0xCD, 0x5B, 0x07});
    StatisticsCounters counters;
    LoadStatistics(registry, counters);
    EXPECT_EQ(counters.distance, 123456789u);
    // The missing bounce values leave the bounce counters at zero, and the six values before them
    // load normally.
    EXPECT_EQ(counters.leftBounces, 0u);
    EXPECT_EQ(counters.rightBounces, 0u);
}

TEST_F(StatisticsStoreTest, LoadingStopsAtTheFirstValueThatIsNotFourBinaryBytes)
{
    struct Case {
        const char* what;
        Bytes data;
        std::uint32_t type;
        std::uint32_t left; // what the left counter keeps
    };
    // The dword case keeps its 7 but stops the loading. The five-byte case keeps 0 and stops. The
    // two-byte case fills the low bytes 7, 1 into 0x107 and goes on.
    const Case cases[] = {
        // Read, then stopped by its type: the value stays, the rest stay 0.
        {"dword", {7, 0, 0, 0}, win::kRegDword, 7},
        {"too long", {7, 0, 0, 0, 0}, win::kRegBinary, 0},
        // A shorter value fills the low bytes and does not stop the loading.
        {"short", {7, 1}, win::kRegBinary, 0x107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registry = test::MemoryRegistry{};
        PutAll();
        Put(u"LeftClickCount", c.data, c.type);
        StatisticsCounters counters;
        LoadStatistics(registry, counters);
        EXPECT_EQ(counters.leftClicks, c.left);
        // Later values load from PutAll only when the replaced value is binary and at most four
        // bytes long.
        const bool goesOn = c.type == win::kRegBinary && c.data.size() <= 4;
        EXPECT_EQ(counters.middleClicks, goesOn ? 2u : 0u);
        EXPECT_EQ(counters.distance, goesOn ? 123456789u : 0u);
        EXPECT_EQ(counters.rightBounces, goesOn ? 0x108u : 0u);
    }

    // A missing value in the middle stops there too.
    registry = test::MemoryRegistry{};
    Put(u"LeftClickCount", {1, 0, 0, 0});
    Put(u"MidClickCount", {2, 0, 0, 0});
    Put(u"ScrollUpCount", {4, 0, 0, 0});
    StatisticsCounters counters;
    LoadStatistics(registry, counters);
    EXPECT_EQ(counters.middleClicks, 2u);
    // RightClickCount is missing, so loading stops there: ScrollUpCount stays 0 although it is
    // present.
    EXPECT_EQ(counters.scrollUps, 0u);
}

TEST_F(StatisticsStoreTest, NoKeyLeavesEveryCounterZero)
{
    StatisticsCounters counters;
    // With no key at all, every counter stays zero and no message box is shown.
    LoadStatistics(registry, counters);
    EXPECT_EQ(counters, StatisticsCounters{});
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StatisticsStoreTest, SaveCreatesTheKeyAndWritesEveryValue)
{
    // The values test byte order: 0x80000000 puts its 0x80 in the last byte, and 0xFFFFFFFF fills
    // all four bytes.
    StatisticsCounters counters{1, 2, 3, 4, 0x80000000u, 123456789, 10, 0xFFFFFFFFu, 0};
    EXPECT_TRUE(SaveStatistics(registry, counters, &boxes));
    EXPECT_EQ(Saved(u"LeftClickCount"), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(Saved(u"MidClickCount"), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(Saved(u"RightClickCount"), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(Saved(u"ScrollUpCount"), (Bytes{4, 0, 0, 0}));
    EXPECT_EQ(Saved(u"ScrollDownCount"), (Bytes{0, 0, 0, 0x80}));
    EXPECT_EQ(Saved(u"Distance"), (Bytes{0x15, 0xCD, 0x5B, 0x07}));
    EXPECT_EQ(Saved(u"LeftBounceCount"), (Bytes{10, 0, 0, 0}));
    EXPECT_EQ(Saved(u"MidBounceCount"), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Saved(u"RightBounceCount"), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(registry.LastAccess(), 0x2001Fu);
    EXPECT_TRUE(boxes.Boxes().empty());

    StatisticsCounters back;
    // Loading the saved key gives back all nine counters unchanged.
    LoadStatistics(registry, back);
    EXPECT_EQ(back, counters);
}

TEST_F(StatisticsStoreTest, AKeyThatCannotBeMadeIsReportedWhenAsked)
{
    // Both opening and creating the key fail, so the save cannot reach any value.
    registry.FailOpen(kStatisticsKeyPath, win::kAccessDenied);
    registry.FailCreate(kStatisticsKeyPath, win::kAccessDenied);
    StatisticsCounters counters{1, 2, 3, 4, 5, 6};
    // With no box given, the failure only returns false. With a box, it shows one error with this
    // text and caption, and the key is still absent afterwards.
    EXPECT_FALSE(SaveStatistics(registry, counters, nullptr));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(SaveStatistics(registry, counters, &boxes));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, u"Reg_SaveData Create key failed");
    EXPECT_EQ(boxes.Boxes()[0].caption, u"Error");
    EXPECT_FALSE(registry.HasKey(kStatisticsKeyPath));
}

} // namespace
} // namespace k47
