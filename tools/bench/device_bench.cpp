// SPDX-License-Identifier: MIT
// How much the link and the command set add to the pauses the protocol
// mandates: the default configuration's commands and one full macro upload to
// the virtual K47 with the real clock, wall time next to the sum of the pauses.
// It reports; it never fails.
#include <chrono>
#include <cstdio>
#include <thread>

#include "config/buttons.h"
#include "config/function_catalogue.h"
#include "device/device_commands.h"
#include "emu/virtual_bus.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real clock, with the pauses asked of it added up.
class CountingClock : public k47::IClock {
public:
    std::uint32_t TickCount() override
    {
        return std::uint32_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
                .count());
    }
    void Sleep(std::uint32_t ms) override
    {
        m_paused += ms;
        ++m_nPauses;
        // As the program's clock: a sleep that ends two milliseconds early, then
        // a wait on the clock until the end, since a sleep may wake the
        // thread late.
        const auto start = Clock::now();
        const auto end = start + std::chrono::milliseconds(ms);
        if (ms > 2)
            std::this_thread::sleep_until(end - std::chrono::milliseconds(2));
        while (Clock::now() < end) {
        }
        m_slept += Clock::now() - start;
    }
    std::uint64_t Paused() const { return m_paused; }
    // How long the pauses really took: a sleep ends when the system wakes the
    // thread, a little after the time asked.
    double SleptMs() const { return std::chrono::duration<double, std::milli>(m_slept).count(); }
    std::uint64_t Pauses() const { return m_nPauses; }
    void Reset()
    {
        m_paused = 0;
        m_nPauses = 0;
        m_slept = Clock::duration::zero();
    }

private:
    std::uint64_t m_paused = 0;
    std::uint64_t m_nPauses = 0;
    Clock::duration m_slept = Clock::duration::zero();
};

template <typename Body> void Measure(const char* name, CountingClock& clock, Body body)
{
    clock.Reset();
    const auto start = Clock::now();
    const bool ok = body();
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double paused = double(clock.Paused());
    const double slept = clock.SleptMs();
    std::printf("%-34s wall %8.1f ms  mandated pauses %6.0f ms  overhead %6.2f ms  ratio %.4f%s\n",
                name, wall, paused, wall - paused, paused > 0 ? wall / paused : 0.0,
                ok ? "" : "  (a command failed)");
    // Where the overhead goes: the system waking the thread late after each
    // pause, and the work between the pauses (encoding, the virtual K47).
    std::printf("%-34s %llu pauses, late wake-ups %6.2f ms (%.3f ms a pause), work %6.2f ms\n", "",
                static_cast<unsigned long long>(clock.Pauses()), slept - paused,
                clock.Pauses() ? (slept - paused) / double(clock.Pauses()) : 0.0, wall - slept);
}

} // namespace

int main()
{
    using namespace k47;
    CountingClock clock;
    VirtualBusOptions options;
    VirtualBus bus(options, clock);
    CUSBDriver usb(bus, clock);
    if (!usb.OpenDevice()) {
        std::printf("the virtual K47 could not be opened\n");
        return 0;
    }

    Measure("default configuration", clock, [&] {
        int version = 0;
        std::uint8_t state = 0;
        bool ok = ReadFirmwareVersion(usb, version);
        ok = ReadDeviceState(usb, state) && ok;
        std::array<std::uint32_t, 7> codes{};
        for (std::size_t b = 0; b < kButtonCount; ++b)
            codes[b] = FunctionCodeOfType(kButtons[b].defaultType);
        ok = WriteButtonTable(usb, BuildButtonTable(codes)) && ok;
        ok = SetLightColour(usb, 0x000000FF) && ok;
        ok = SetLightMode(usb, LightModeFor(4, 3, 2)) && ok;
        ok = SetLightSwitch(usb, 1, 4) && ok;
        const std::uint32_t levels[3] = {1000, 1500, 2000};
        ok = WriteSensitivityTable(usb, BuildSensitivityTable(levels)) && ok;
        SetReportRate(usb, 1);
        return ok;
    });

    // The report rate restarts the mouse; let it come back before the macro.
    for (int tries = 0; tries < 100 && !usb.OpenDevice(); ++tries) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(bus.MillisecondsUntilNextEvent().value_or(50)));
        bus.Poll();
    }

    static MacroRecord macro{};
    macro.Repeat = 1;
    macro.EventCount = kMacroMaxEvents;
    for (std::uint32_t i = 0; i < kMacroMaxEvents; ++i)
        macro.Events[i] = MacroEvent(i % 2 ? kMacroEventRelease : kMacroEventPress, 'A' + i % 26);
    Measure("full macro upload (1000 events)", clock, [&] {
        bool sent = false;
        UploadMacro(usb, 1, macro, &sent);
        return sent;
    });
    return 0;
}
