// SPDX-License-Identifier: MIT
#include "app/model/bounce_guard_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/settings_key.h"
#include "fakes/memory_registry.h"

namespace k47 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each case stores both values with the same type. Per the cases, a window is kept only from 10 to
// 80 ms, so 9 and 81 fall back to 30. The guard is on only for exactly 1, 0, 0, 0. Each value is
// judged on its own: "guard 2" is off yet keeps its 20 ms window. A wrong length or a DWORD type
// gives off at 30 for both.
TEST(BounceGuardStore, StoredValuesAndWhatOtherValuesCountAs)
{
    struct Case {
        const char* what;
        Bytes guard;
        Bytes window;
        std::uint32_t type;
        bool expectGuard;
        std::uint32_t expectWindow;
    } cases[] = {
        {"on, 55 ms", {1, 0, 0, 0}, {55, 0, 0, 0}, win::kRegBinary, true, 55},
        {"off, 10 ms", {0, 0, 0, 0}, {10, 0, 0, 0}, win::kRegBinary, false, 10},
        {"80 ms", {1, 0, 0, 0}, {80, 0, 0, 0}, win::kRegBinary, true, 80},
        {"9 ms", {1, 0, 0, 0}, {9, 0, 0, 0}, win::kRegBinary, true, 30},
        {"81 ms", {1, 0, 0, 0}, {81, 0, 0, 0}, win::kRegBinary, true, 30},
        {"high bytes", {1, 0, 0, 1}, {30, 0, 1, 0}, win::kRegBinary, false, 30},
        {"guard 2", {2, 0, 0, 0}, {20, 0, 0, 0}, win::kRegBinary, false, 20},
        {"too short", {1}, {20}, win::kRegBinary, false, 30},
        {"too long", {1, 0, 0, 0, 0}, {20, 0, 0, 0, 0}, win::kRegBinary, false, 30},
        {"dword", {1, 0, 0, 0}, {20, 0, 0, 0}, win::kRegDword, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh registry for each case, so no value left by an earlier case is read.
        test::MemoryRegistry registry;
        registry.Put(kSettingsKeyPath, kBounceGuardValue, c.type, c.guard);
        registry.Put(kSettingsKeyPath, kBounceWindowValue, c.type, c.window);
        const BounceSettings s = LoadBounceSettings(registry);
        EXPECT_EQ(s.guard, c.expectGuard);
        EXPECT_EQ(s.windowMs, c.expectWindow);
        // Every key the load opens must be closed again, whatever data it met, valid or not.
        EXPECT_EQ(registry.OpenHandles(), 0u);
    }
}

// An empty registry is off at 30 ms. So is one holding only an unrelated value under the same key.
TEST(BounceGuardStore, NothingStoredIsOffAtThirty)
{
    test::MemoryRegistry registry;
    BounceSettings s = LoadBounceSettings(registry);
    EXPECT_FALSE(s.guard);
    EXPECT_EQ(s.windowMs, 30u);
    registry.Put(kSettingsKeyPath, u"ConfigInfo", win::kRegBinary, {1});
    s = LoadBounceSettings(registry);
    EXPECT_FALSE(s.guard);
    EXPECT_EQ(s.windowMs, 30u);
}

TEST(BounceGuardStore, SavedAsFourLittleEndianBytes)
{
    test::MemoryRegistry registry;
    // 75 must be stored as 75, 0, 0, 0 (low byte first) in a binary value, and must read back
    // unchanged.
    ASSERT_TRUE(SaveBounceSettings(registry, BounceSettings{true, 75}));
    const auto* guard = registry.Find(kSettingsKeyPath, kBounceGuardValue);
    const auto* window = registry.Find(kSettingsKeyPath, kBounceWindowValue);
    ASSERT_TRUE(guard && window);
    EXPECT_EQ(guard->type, win::kRegBinary);
    EXPECT_EQ(guard->data, (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(window->type, win::kRegBinary);
    EXPECT_EQ(window->data, (Bytes{75, 0, 0, 0}));
    const BounceSettings back = LoadBounceSettings(registry);
    EXPECT_TRUE(back.guard);
    EXPECT_EQ(back.windowMs, 75u);

    // Saving off writes the guard as four zero bytes rather than removing the value.
    ASSERT_TRUE(SaveBounceSettings(registry, BounceSettings{false, 30}));
    EXPECT_EQ(registry.Find(kSettingsKeyPath, kBounceGuardValue)->data, (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(registry.OpenHandles(), 0u);

    test::MemoryRegistry locked;
    // When the key can be neither opened nor created, the save reports failure.
    locked.FailOpen(kSettingsKeyPath, win::kAccessDenied);
    locked.FailCreate(kSettingsKeyPath, win::kAccessDenied);
    EXPECT_FALSE(SaveBounceSettings(locked, BounceSettings{true, 30}));
    // The registry is replaced so that the write failure is met on its own, not hidden behind the
    // open and create failures set up just before.
    locked = test::MemoryRegistry{};
    locked.FailWrites(win::kAccessDenied);
    EXPECT_FALSE(SaveBounceSettings(locked, BounceSettings{true, 30}));
}

} // namespace
} // namespace k47
