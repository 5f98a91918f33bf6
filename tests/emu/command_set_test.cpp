// SPDX-License-Identifier: MIT
// The command set end to end: the link and its commands against the virtual
// K47, checked in the state the mouse ends up with.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "config/buttons.h"
#include "config/function_catalogue.h"
#include "device/device_commands.h"
#include "emu/virtual_bus.h"
#include "fakes/fake_clock.h"

namespace k47 {
namespace {

// Each helper packs one macro event of its kind, with its key or its pause in milliseconds, for
// the event lists below.
constexpr std::uint32_t Press(std::uint32_t key)
{
    return MacroEvent(kMacroEventPress, key);
}
constexpr std::uint32_t Release(std::uint32_t key)
{
    return MacroEvent(kMacroEventRelease, key);
}
constexpr std::uint32_t Pause(std::uint32_t ms)
{
    return MacroEvent(kMacroEventPause, ms);
}

// The record is zeroed first, so every event past the list and any field not set here reads as
// zero.
std::unique_ptr<MacroRecord> Macro(std::uint32_t repeat, std::vector<std::uint32_t> events)
{
    auto record = std::make_unique<MacroRecord>();
    std::memset(record.get(), 0, sizeof(MacroRecord));
    record->Tag = kMacroTag;
    record->Repeat = repeat;
    record->EventCount = std::uint32_t(events.size());
    std::copy(events.begin(), events.end(), record->Events);
    return record;
}

// These are the slots the device gets when every button keeps its default type: each button's
// default function code, in button order, laid out by BuildButtonTable.
ButtonTable DefaultButtonTable()
{
    std::array<std::uint32_t, 7> codes{};
    for (std::size_t button = 0; button < kButtonCount; ++button)
        codes[button] = FunctionCodeOfType(kButtons[button].defaultType);
    return BuildButtonTable(codes);
}

class CommandSetTest : public ::testing::Test {
protected:
    // The old link is destroyed before the bus is replaced, so it never outlives the bus it was
    // built on. The new bus takes the current options, so a test sets options before calling
    // Start.
    bool Start()
    {
        link.reset();
        bus = std::make_unique<VirtualBus>(options, clock);
        link = std::make_unique<CUSBDriver>(*bus, clock);
        return link->OpenDevice();
    }

    // Returns the names of the trace entries in one direction, in the order the bus recorded them.
    std::vector<std::string> Commands(std::string_view dir)
    {
        std::vector<std::string> out;
        for (const auto& entry : bus->TraceEntries()) {
            if (entry.dir == dir)
                out.push_back(entry.cmd);
        }
        return out;
    }

    // Closes the link, then checks that the bus was left with no open handle, no outstanding
    // preparsed data and no recorded misuse.
    void ExpectNoLeak()
    {
        link->CloseDevice();
        EXPECT_EQ(bus->OpenHandleCount(), 0u);
        EXPECT_EQ(bus->OutstandingPreparsed(), 0u);
        EXPECT_TRUE(bus->Misuse().empty());
    }

    test::FakeClock clock;
    VirtualBusOptions options;
    std::unique_ptr<VirtualBus> bus;
    std::unique_ptr<CUSBDriver> link;
};

TEST_F(CommandSetTest, TheQueriesReadTheFirmwaresAnswers)
{
    // The versions include 0 and 2559, which needs more than a byte. The state value keeps only
    // the low byte of each, so 2559 reads back as 0xFF.
    for (std::uint32_t version : {25u, 0u, 109u, 2559u}) {
        SCOPED_TRACE(version);
        options.firmware.firmwareVersion = version;
        options.firmware.stateValue = std::uint8_t(version);
        ASSERT_TRUE(Start());
        int read = -1;
        ASSERT_TRUE(ReadFirmwareVersion(*link, read));
        EXPECT_EQ(read, int(version));
        std::uint8_t state = 0;
        ASSERT_TRUE(ReadDeviceState(*link, state));
        EXPECT_EQ(state, std::uint8_t(version));
    }
    // Each Start made a new bus, so the trace holds only the last round, version 2559 (0x09FF).
    // That round has four entries, and the second carries 0xFF then 0x09, the version's bytes low
    // first.
    auto gets = bus->TraceEntries();
    ASSERT_EQ(gets.size(), 4u);
    EXPECT_EQ(HexBytes(gets[1].raw.data(), 4), "0780ff09");
}

TEST_F(CommandSetTest, TheDefaultButtonTableArrives)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WriteButtonTable(*link, DefaultButtonTable()));
    K47DeviceState state = bus->State();
    const std::array<std::uint32_t, 16> expected = {
        0x00F00001, 0x00F10001, 0x00F20001, 0x00030007, 0x00F30001, 0x00F40001, 0,         0, 0,
        0,          0,          0,          0,          0,          0x00010004, 0x00020004};
    EXPECT_EQ(state.buttonTable, expected);
    EXPECT_EQ(state.buttonTableWrites, 1u);
    // One table write leaves two output entries in the trace but counts once in buttonTableWrites.
    EXPECT_EQ(Commands(trace_dir::kOutput),
              (std::vector<std::string>{"button_table", "button_table"}));
    auto entries = bus->TraceEntries();
    // The last entry's line lists the table as hex strings, starting with slots 0 and 1.
    EXPECT_NE(entries.back().line.find("\"buttons\":[\"0x00f00001\",\"0x00f10001\""),
              std::string::npos);
    ExpectNoLeak();
}

TEST_F(CommandSetTest, UploadedMacrosDecodeToTheEventsSent)
{
    struct Case {
        const char* name;
        std::uint32_t slot;
        std::uint32_t repeat;
        std::vector<std::uint32_t> sent;
        std::vector<std::uint32_t> decoded; // pauses come back in the unit they were sent in
    };
    // Some pauses come back shorter: 1271 and 1270 ms after a key both decode as 1260, and 50 ms
    // after a 2000 ms pause decodes as 40. The other pauses, the long ones of millions of ms
    // included, return as sent.
    const Case cases[] = {
        {"first pause of 1500 ms", 1, 1, {Pause(1500)}, {Pause(1500)}},
        {"press A, 50 ms, release A",
         2,
         3,
         {Press(0x41), Pause(50), Release(0x41)},
         {Press(0x41), Pause(50), Release(0x41)}},
        {"1271 ms after a key",
         7,
         kMacroSinglePress,
         {Press(0x41), Pause(1271), Release(0x41)},
         {Press(0x41), Pause(1260), Release(0x41)}},
        {"long pauses in 50 and 100 ms",
         3,
         2,
         {Press(0x0D), Pause(2000000), Release(0x0D), Pause(4000000)},
         {Press(0x0D), Pause(2000000), Release(0x0D), Pause(4000000)}},
        // Pauses that cannot ride on the key before them stand alone, so the
        // press stays a press and no other pause grows.
        {"1270 ms after a press",
         4,
         1,
         {Press(0x41), Pause(1270), Release(0x41)},
         {Press(0x41), Pause(1260), Release(0x41)}},
        {"a short pause after a long one",
         5,
         1,
         {Press(0x41), Pause(2000), Pause(50), Release(0x41)},
         {Press(0x41), Pause(2000), Pause(40), Release(0x41)}},
        {"short pauses that overflow together",
         6,
         1,
         {Release(0x41), Pause(700), Pause(700), Press(0x42)},
         {Release(0x41), Pause(700), Pause(700), Press(0x42)}},
        {"a first pause over a minute",
         1,
         1,
         {Pause(70000), Press(0x41)},
         {Pause(70000), Press(0x41)}},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto macro = Macro(c.repeat, c.sent);
        bool sent = false;
        // UploadMacro returns the units it used, which must match the units the device decoded;
        // sent tells whether the upload went out.
        std::uint32_t units = UploadMacro(*link, c.slot, *macro, &sent);
        ASSERT_TRUE(sent);
        const K47DeviceState state = bus->State();
        const MacroSlotState& slot = state.macros[c.slot];
        ASSERT_TRUE(slot.written);
        EXPECT_EQ(slot.decoded.events, c.decoded);
        // The decoded repeat is compared with the low 16 bits of the repeat sent,
        // kMacroSinglePress included.
        EXPECT_EQ(slot.decoded.repeat, std::uint16_t(c.repeat));
        EXPECT_EQ(slot.decoded.units, units);
    }
    // Eight cases give eight writes even though slot 1 is written twice. That works because each
    // case reads its slot right after its own upload.
    EXPECT_EQ(bus->State().macroWrites, 8u);
    ExpectNoLeak();
}

TEST_F(CommandSetTest, TheDpiLevelsSentAreTheOnesTheMouseReads)
{
    // Every level of the settings set, so a level beyond those sent would show.
    const std::int32_t settings[kDpiLevelCount] = {500, 1000, 1250, 1500, 2000, 2500, 3000};
    // DpiLevelsToSend takes kDpiLevelsSent of the seven settings, and the checks below expect the
    // first ones, in order.
    std::uint32_t sent[kDpiLevelsSent] = {};
    DpiLevelsToSend(settings, sent);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(WriteSensitivityTable(*link, BuildSensitivityTable(sent)));

    // With three levels sent, this builds "cpi":[500,1000,1250]. The single sensitivity output
    // line must contain it.
    std::string cpi = "\"cpi\":[";
    for (std::size_t i = 0; i < kDpiLevelsSent; ++i)
        cpi += (i ? "," : "") + std::to_string(settings[i]);
    cpi += "]";
    std::vector<std::string> lines;
    for (const auto& entry : bus->TraceEntries()) {
        if (entry.cmd == "sensitivity" && entry.dir == trace_dir::kOutput)
            lines.push_back(entry.line);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(cpi), std::string::npos) << lines[0];

    // Both halves: the levels sent, then the fixed bytes, never a further level.
    const K47DeviceState state = bus->State();
    // Each half is eight bytes: the codes of the levels sent, then 0x80 at the next place, so a
    // further level would show there.
    for (std::size_t half = 0; half < 2; ++half) {
        for (std::size_t i = 0; i < kDpiLevelsSent; ++i)
            EXPECT_EQ(state.sensitivity[half * 8 + i], SensitivityCode(sent[i]));
        EXPECT_EQ(state.sensitivity[half * 8 + kDpiLevelsSent], 0x80);
    }
    EXPECT_EQ(state.sensitivityWrites, 1u);
    ExpectNoLeak();
}

TEST_F(CommandSetTest, AWholeTransferLeavesItsStateAndTraceInOrder)
{
    ASSERT_TRUE(Start());
    auto macro = Macro(1, {Press(0x41), Pause(50), Release(0x41)});
    std::array<std::uint32_t, 7> codes{};
    // Every button gets its native code first. The forward button's code is then replaced by a
    // macro code for slot 1, carrying the units the upload used.
    for (std::size_t button = 0; button < kButtonCount; ++button)
        codes[button] = kButtons[button].nativeCode;
    codes[kButtonForward] = MakeMacroCode(1, UploadMacro(*link, 1, *macro));
    EXPECT_TRUE(WriteButtonTable(*link, BuildButtonTable(codes)));
    EXPECT_TRUE(SetLightSwitch(*link, 1, 2));
    EXPECT_TRUE(SetLightColour(*link, 0x00302010));
    EXPECT_TRUE(SetLightMode(*link, LightModeFor(2, 0, 6)));
    const std::uint32_t levels[3] = {500, 800, 3000};
    EXPECT_TRUE(WriteSensitivityTable(*link, BuildSensitivityTable(levels)));
    EXPECT_TRUE(SetReportRate(*link, 3));

    K47DeviceState state = bus->State();
    // The forward button lands in slot 5. 0x03010009 is MakeMacroCode(1, 3), so press, 50 ms and
    // release took three units.
    EXPECT_EQ(state.buttonTable[5], 0x03010009u);
    EXPECT_EQ(state.lightSwitch, 0x80);
    // The colour 0x00302010 is split low byte first: red 0x10, green 0x20, blue 0x30.
    EXPECT_EQ(state.lightColour.red, 0x10);
    EXPECT_EQ(state.lightColour.green, 0x20);
    EXPECT_EQ(state.lightColour.blue, 0x30);
    // Mode 2 carries the second value, 6, as its middle byte, as in the mode table.
    EXPECT_EQ(state.lightMode, (std::array<std::uint8_t, 3>{2, 6, 1}));
    // 500 has code 0x02, 800 has none so it gets 0x80, and 3000 has 0x26.
    const std::array<std::uint8_t, 16> table = {0x02, 0x80, 0x26, 0x80, 0x01, 0x80, 0x80, 0x80,
                                                0x02, 0x80, 0x26, 0x80, 0x01, 0x80, 0x80, 0x80};
    EXPECT_EQ(state.sensitivity, table);
    // A stored rate of 3 is not a known code, so 2 is sent.
    EXPECT_EQ(state.reportRate, 2);
    EXPECT_EQ(state.rejectedReports, 0u);
    EXPECT_EQ(state.strayOutputs, 0u);
    EXPECT_EQ(state.abandonedTransfers, 0u);

    EXPECT_EQ(Commands(trace_dir::kSetFeature),
              (std::vector<std::string>{"macro", "button_table", "light_switch", "light_colour",
                                        "light_mode", "sensitivity", "report_rate"}));
    auto entries = bus->TraceEntries();
    // There are twenty-seven entries, and the last is the device's removal, which follows the
    // report-rate command.
    EXPECT_EQ(entries.size(), 7u + 16 + 2 + 1 + 1);
    EXPECT_EQ(entries.back().dir, "removed");
    for (const auto& entry : entries) {
        EXPECT_TRUE(entry.ok) << entry.line;
        if (!entry.raw.empty()) {
            EXPECT_EQ(entry.raw[0], 7) << entry.line;
        }
    }
    ExpectNoLeak();
}

TEST_F(CommandSetTest, FaultsGiveFalseResultsAndLeakNothing)
{
    struct Case {
        const char* name;
        VirtualFaults faults;
        std::uint16_t product;
        bool opens;
        bool version;      // ReadFirmwareVersion after opening
        bool buttonTable;  // WriteButtonTable's result
        bool tableArrives; // the table reaches the state
        bool afterwards;   // a later version query
    };
    VirtualFaults none;
    VirtualFaults failSet;
    failSet.failFeatureReports = {1, 2};
    VirtualFaults failGet;
    failGet.failFeatureReports = {2};
    VirtualFaults vanish;
    vanish.vanishAfterCommands = 2;
    VirtualFaults vanishInWrite;
    vanishInWrite.vanishDuringOutput = 1;
    VirtualFaults stall;
    stall.stalledOutputs = {2};
    VirtualFaults absent;
    absent.absentAtStart = true;
    // Faults are set per case on the shared options, and each Start builds a new bus from them.
    // failSet fails feature reports 1 and 2, while failGet fails only report 2.
    const Case cases[] = {
        {"none", none, 0x6B18, true, true, true, true, true},
        {"a failing set", failSet, 0x6B18, true, false, false, false, true},
        {"a failing get", failGet, 0x6B18, true, false, true, true, true},
        // The writes after the vanishing pass as the link has it; the
        // feature reports tell.
        {"vanishes after two commands", vanish, 0x6B18, true, true, true, false, false},
        {"vanishes during a write", vanishInWrite, 0x6B18, true, true, true, false, false},
        {"a write stays pending", stall, 0x6B18, true, true, true, false, true},
        {"absent", absent, 0x6B18, false, false, false, false, false},
        {"other product", none, 0x6B01, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.faults = c.faults;
        options.productId = c.product;
        // Start's result is checked rather than asserted, so the calls after a failed open still
        // run and must return false without leaking.
        EXPECT_EQ(Start(), c.opens);
        int version = -1;
        EXPECT_EQ(ReadFirmwareVersion(*link, version), c.version);
        EXPECT_EQ(WriteButtonTable(*link, DefaultButtonTable()), c.buttonTable);
        EXPECT_EQ(bus->State().buttonTableWrites, c.tableArrives ? 1u : 0u);
        EXPECT_EQ(ReadFirmwareVersion(*link, version), c.afterwards);
        ExpectNoLeak();
    }
}

TEST_F(CommandSetTest, AfterTheReportRateTheLinkReopensOnArrival)
{
    // The virtual device comes back 1200 ms, on the fake clock, after it leaves.
    options.reconnectDelayMs = 1200;
    ASSERT_TRUE(Start());
    int arrivals = 0;
    // On removal the handler closes the link; on arrival it reopens the link and reads the
    // version. Both events must name the K47's vendor and product, matched without regard to case.
    bus->SetEventHandler([&](BusEvent event, TextView name) {
        ASSERT_TRUE(ContainsNoCase(name, u"VID_E7A3&PID_6B18"));
        if (event == BusEvent::Removed) {
            link->CloseDevice();
            return;
        }
        ++arrivals;
        int version = 0;
        EXPECT_TRUE(link->OpenDevice());
        EXPECT_TRUE(ReadFirmwareVersion(*link, version));
    });
    EXPECT_TRUE(SetReportRate(*link, 8));
    // A poll timer of the window, driven by the clock.
    for (int tick = 0; tick < 20 && arrivals == 0; ++tick) {
        // Poll runs before each 100 ms advance, so the loop covers up to 2000 ms, enough for the
        // 1200 ms delay. It stops at the first arrival.
        bus->Poll();
        clock.Advance(100);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(bus->State().reportRate, 8);
    ExpectNoLeak();
}

} // namespace
} // namespace k47
