// SPDX-License-Identifier: MIT
// How much the link and the command set add to the pauses the protocol
// mandates: the default configuration's commands and one full macro upload to
// the virtual K47 with the real clock, wall time next to the sum of the pauses.
// It reports; it never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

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

// One transfer: its wall time, the pauses asked for and how long they took.
struct Round {
    double wall = 0;
    double paused = 0;
    double slept = 0;
    std::uint64_t pauses = 0;
    bool ok = true;
    double Ratio() const { return paused > 0 ? wall / paused : 0.0; }
};

template <typename Body> Round MeasureOnce(CountingClock& clock, Body body)
{
    clock.Reset();
    const auto start = Clock::now();
    Round round;
    round.ok = body();
    round.wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    round.paused = double(clock.Paused());
    round.slept = clock.SleptMs();
    round.pauses = clock.Pauses();
    return round;
}

// The median round and the fastest: one late wake-up of a busy machine (tens
// of milliseconds now and then on a shared one) would otherwise be the figure.
void Report(const char* name, std::vector<Round> rounds)
{
    if (rounds.empty())
        return;
    std::sort(rounds.begin(), rounds.end(),
              [](const Round& a, const Round& b) { return a.Ratio() < b.Ratio(); });
    const Round& median = rounds[rounds.size() / 2];
    bool ok = true;
    for (const Round& round : rounds)
        ok = ok && round.ok;
    std::printf("%-34s wall %8.1f ms  mandated pauses %6.0f ms  overhead %6.2f ms  ratio %.4f%s\n",
                name, median.wall, median.paused, median.wall - median.paused, median.Ratio(),
                ok ? "" : "  (a command failed)");
    // Where the overhead goes: the system waking the thread late after each
    // pause, and the work between the pauses (encoding, the virtual K47).
    std::printf("%-34s %llu pauses, late wake-ups %6.2f ms (%.3f ms a pause), work %6.2f ms\n", "",
                static_cast<unsigned long long>(median.pauses), median.slept - median.paused,
                median.pauses ? (median.slept - median.paused) / double(median.pauses) : 0.0,
                median.wall - median.slept);
    std::printf("%-34s median of %zu rounds; fastest ratio %.4f, slowest %.4f\n", "", rounds.size(),
                rounds.front().Ratio(), rounds.back().Ratio());
}

// Waits for the virtual K47 to come back after a restart, as the mouse does.
bool Reconnect(k47::CUSBDriver& usb, k47::VirtualBus& bus)
{
    for (int tries = 0; tries < 100; ++tries) {
        if (usb.OpenDevice())
            return true;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(bus.MillisecondsUntilNextEvent().value_or(50)));
        bus.Poll();
    }
    return false;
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

    constexpr int kRounds = 5;
    std::vector<Round> rounds;
    for (int r = 0; r < kRounds; ++r) {
        rounds.push_back(MeasureOnce(clock, [&] {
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
        }));
        // The report rate restarts the mouse; let it come back before the
        // next transfer.
        if (!Reconnect(usb, bus)) {
            std::printf("the virtual K47 did not come back after its restart\n");
            return 0;
        }
    }
    Report("default configuration", rounds);

    static MacroRecord macro{};
    macro.Repeat = 1;
    macro.EventCount = kMacroMaxEvents;
    for (std::uint32_t i = 0; i < kMacroMaxEvents; ++i)
        macro.Events[i] = MacroEvent(i % 2 ? kMacroEventRelease : kMacroEventPress, 'A' + i % 26);
    rounds.clear();
    for (int r = 0; r < kRounds; ++r) {
        rounds.push_back(MeasureOnce(clock, [&] {
            bool sent = false;
            UploadMacro(usb, 1, macro, &sent);
            return sent;
        }));
    }
    Report("full macro upload (1000 events)", rounds);
    return 0;
}
