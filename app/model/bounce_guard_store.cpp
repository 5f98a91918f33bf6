// SPDX-License-Identifier: MIT
#include "app/model/bounce_guard_store.h"

#include "config/registry.h"
#include "config/settings_key.h"

namespace k47 {
namespace {

// The value as a 4-byte REG_BINARY number, or false.
bool ReadNumber(RegKey& key, TextView name, std::uint32_t& number)
{
    // size goes in as the buffer's length and comes back as the value's.
    std::uint8_t bytes[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof bytes;
    // Anything but exactly 4 binary bytes is treated as absent.
    if (key.Query(name, type, bytes, size) != win::kSuccess || type != win::kRegBinary ||
        size != sizeof bytes)
        return false;
    number = 0;
    // Little-endian: the bytes 1E 00 00 00 give 30.
    for (int i = 0; i < 4; ++i)
        number |= std::uint32_t(bytes[i]) << (8 * i);
    return true;
}

bool WriteNumber(RegKey& key, TextView name, std::uint32_t number)
{
    std::uint8_t bytes[4];
    // The reverse of ReadNumber: 30 is stored as 1E 00 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(number >> (8 * i));
    return key.Set(name, win::kRegBinary, bytes, sizeof bytes) == win::kSuccess;
}

} // namespace

BounceSettings LoadBounceSettings(IRegistry& registry)
{
    BounceSettings settings;
    RegKey key(registry);
    // A missing key leaves every setting at its default.
    if (key.Open(kSettingsKeyPath) != win::kSuccess)
        return settings;
    std::uint32_t number = 0;
    if (ReadNumber(key, kBounceGuardValue, number))
        settings.guard = number == 1;
    // The number goes through BounceWindowOf on load as it does on save.
    if (ReadNumber(key, kBounceWindowValue, number))
        settings.windowMs = BounceWindowOf(number);
    return settings;
}

bool SaveBounceSettings(IRegistry& registry, BounceSettings settings)
{
    RegKey key(registry);
    // The key is created only when opening it fails.
    if (key.Open(kSettingsKeyPath) != win::kSuccess &&
        key.Create(kSettingsKeyPath) != win::kSuccess)
        return false;
    // Both writes run even when the first fails, and the result reports either failure.
    const bool guard = WriteNumber(key, kBounceGuardValue, settings.guard ? 1 : 0);
    const bool window = WriteNumber(key, kBounceWindowValue, BounceWindowOf(settings.windowMs));
    return guard && window;
}

} // namespace k47
