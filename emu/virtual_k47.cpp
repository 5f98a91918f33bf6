// SPDX-License-Identifier: MIT
#include "emu/virtual_k47.h"

#include <cstring>

#include "config/macro_record.h"
#include "config/settings_image.h"

namespace k47 {

namespace {

// The report ID byte of each output report carries no block data, leaving one byte fewer than the
// report length per chunk.
constexpr std::size_t kDataPerReport = kOutputReportLength - 1;

// Bytes 1 onward that a command names; everything after them must be 0.
std::size_t NamedBytes(std::uint8_t command)
{
    // The count includes the command byte itself: version names only byte 1, so SetFeature
    // requires zeros from byte 2; state and report rate name bytes 1 and 2; light switch runs to
    // byte 3; every other command runs to byte 5.
    switch (command) {
    case kCmdVersion:
        return 1;
    case kCmdState:
    case kCmdReportRate:
        return 2;
    case kCmdLightSwitch:
        return 3;
    default:
        return 5;
    }
}

std::uint32_t ReportsPerSecond(std::uint8_t rate)
{
    // Zero marks a rate code outside the table, and Command rejects the report on that value.
    switch (rate) {
    case 1:
        return 1000;
    case 2:
        return 500;
    case 4:
        return 250;
    case 8:
        return 125;
    default:
        return 0;
    }
}

std::string EventsJson(const std::vector<std::uint32_t>& events)
{
    std::string out = "[";
    for (std::uint32_t event : events) {
        // A comma goes before every element but the first, detected by the buffer still holding
        // only the opening bracket.
        if (out.size() > 1)
            out.push_back(',');
        const char* kind = "other";
        switch (MacroEventKind(event)) {
        case kMacroEventPress:
            kind = "press";
            break;
        case kMacroEventRelease:
            kind = "release";
            break;
        case kMacroEventPause:
            kind = "pause";
            break;
        }
        // Each event becomes a one-key object, its kind as the key and its decoded value as the
        // number.
        out += "{" + JsonString(kind) + ":" + std::to_string(MacroEventValue(event)) + "}";
    }
    out.push_back(']');
    return out;
}

} // namespace

std::uint32_t SensitivityCodeToCpi(std::uint8_t code)
{
    // Codes outside the table give 0, and the cpi list in FinishBlock shows them as 0.
    switch (code) {
    case 0x01:
        return 250;
    case 0x02:
        return 500;
    case 0x03:
        return 750;
    case 0x04:
        return 1000;
    case 0x05:
        return 1250;
    case 0x06:
        return 1500;
    case 0x07:
        return 1750;
    case 0x08:
        return 2000;
    case 0x25:
        return 2500;
    case 0x26:
        return 3000;
    default:
        return 0;
    }
}

const char* CommandName(std::uint8_t command)
{
    // The "unknown" result doubles as the test SetFeature uses to reject a command byte.
    switch (command) {
    case kCmdReportRate:
        return "report_rate";
    case kCmdLightSwitch:
        return "light_switch";
    case kCmdLightColour:
        return "light_colour";
    case kCmdLightMode:
        return "light_mode";
    case kCmdSensitivity:
        return "sensitivity";
    case kCmdButtonTable:
        return "button_table";
    case kCmdMacro:
        return "macro";
    case kCmdVersion:
        return "version_query";
    case kCmdState:
        return "state_query";
    default:
        return "unknown";
    }
}

VirtualK47::VirtualK47(const FirmwareOptions& options) : m_options(options)
{
    // Clamping here keeps every later length check and answer buffer at least kMinReportCount + 1
    // bytes long.
    if (m_options.reportCount < kMinReportCount)
        m_options.reportCount = kMinReportCount;
}

void VirtualK47::Restart()
{
    // A restart drops any half-received block, counting it as abandoned, and forgets the pending
    // answer, so the next GetFeature reads "none".
    AbandonBlock();
    m_answer.clear();
    m_answerCmd.clear();
}

void VirtualK47::AbandonBlock()
{
    // Only a block that had started counts as abandoned; the reset below runs either way.
    if (m_blockActive)
        ++m_state.abandonedTransfers;
    m_blockActive = false;
    m_block = Block{};
}

FirmwareReply VirtualK47::Reject(std::string cmd, std::string_view error)
{
    // Every rejection is counted; cmd stays empty when the report failed before its command byte
    // was read.
    ++m_state.rejectedReports;
    FirmwareReply reply;
    reply.ok = false;
    reply.cmd = std::move(cmd);
    reply.fields.Add("error", error);
    return reply;
}

FirmwareReply VirtualK47::SetFeature(const std::uint8_t* report, std::uint32_t length)
{
    // The report must be exactly reportCount data bytes plus the report ID byte.
    if (length != std::uint32_t(m_options.reportCount) + 1)
        return Reject("", "feature report length " + std::to_string(length) + ", expected " +
                              std::to_string(m_options.reportCount + 1));
    if (report[0] != m_options.reportId)
        return Reject("", "report ID " + std::to_string(report[0]));

    // Commands read up to byte 5; a short report reads as zeros there.
    std::vector<std::uint8_t> bytes(report, report + length);
    // Padding to 8 bytes lets Command and StartBlock read through byte 5 even when reportCount is
    // small; the zero check below still uses the real length.
    if (bytes.size() < 8)
        bytes.resize(8, 0);
    std::uint8_t command = bytes[1];
    std::string cmd = CommandName(command);
    if (cmd == "unknown")
        return Reject(cmd, "unknown command " + std::to_string(command));
    // Bytes past the ones the command names must be zero: a light switch report may carry data in
    // bytes 2 and 3, so the check starts at byte 4.
    for (std::size_t i = NamedBytes(command) + 1; i < length; ++i) {
        if (bytes[i] != 0)
            return Reject(cmd, "byte " + std::to_string(i) + " is not 0");
    }
    return Command(bytes.data());
}

FirmwareReply VirtualK47::Command(const std::uint8_t* report)
{
    std::uint8_t command = report[1];
    std::string cmd = CommandName(command);
    // Every command that gets here cancels an unfinished data block and clears the previous
    // answer, so only a version or state query leaves something for GetFeature.
    AbandonBlock();

    FirmwareReply reply;
    reply.ok = true;
    reply.cmd = cmd;
    std::size_t answerLength = std::size_t(m_options.reportCount) + 1;
    m_answer.clear();
    m_answerCmd.clear();

    switch (command) {
    case kCmdVersion: {
        std::uint32_t version = m_options.firmwareVersion;
        if (version > kMaxFirmwareVersion)
            version = kMaxFirmwareVersion;
        m_answer.assign(answerLength, 0);
        m_answer[1] = kCmdVersion;
        // The version is stored as tens in byte 2 and units in byte 3: 25 gives 2 and 5, which
        // GetFeature joins back into 25.
        m_answer[2] = std::uint8_t(version / 10);
        m_answer[3] = std::uint8_t(version % 10);
        m_answerCmd = cmd;
        break;
    }
    case kCmdState:
        if (report[2] != 0x01)
            return Reject(cmd, "state query selector " + std::to_string(report[2]));
        m_answer.assign(answerLength, 0);
        m_answer[1] = kCmdState;
        m_answer[2] = 0x01;
        m_answer[3] = m_options.stateValue;
        m_answerCmd = cmd;
        break;
    case kCmdReportRate: {
        std::uint32_t perSecond = ReportsPerSecond(report[2]);
        if (perSecond == 0)
            return Reject(cmd, "report rate " + std::to_string(report[2]));
        m_state.reportRate = report[2];
        ++m_state.reportRateWrites;
        reply.fields.Add("rate", int(report[2])).Add("reports_per_second", perSecond);
        // A report rate change asks the bus to drop the device; it is the only command here that
        // sets leaveBus.
        reply.leaveBus = true;
        break;
    }
    case kCmdLightSwitch:
        if (report[2] != 0x90)
            return Reject(cmd, "light switch selector " + std::to_string(report[2]));
        if (report[3] != 0x00 && report[3] != 0x80)
            return Reject(cmd, "light switch value " + std::to_string(report[3]));
        m_state.lightSwitch = report[3];
        ++m_state.lightSwitchWrites;
        reply.fields.Add("switch", int(report[3])).Add("on", report[3] == 0x80);
        break;
    case kCmdLightColour: {
        if (report[2] != 0x01)
            return Reject(cmd, "light colour selector " + std::to_string(report[2]));
        // The wire order is green, red, blue; the reply fields and the colour string are rebuilt
        // in red, green, blue order.
        m_state.lightColour.green = report[3];
        m_state.lightColour.red = report[4];
        m_state.lightColour.blue = report[5];
        ++m_state.lightColourWrites;
        std::uint8_t rgb[3] = {report[4], report[3], report[5]};
        reply.fields.Add("red", int(report[4]))
            .Add("green", int(report[3]))
            .Add("blue", int(report[5]))
            .Add("colour", "#" + HexBytes(rgb, 3));
        break;
    }
    case kCmdLightMode:
        if (report[2] != 0x01)
            return Reject(cmd, "light mode selector " + std::to_string(report[2]));
        m_state.lightMode = {report[3], report[4], report[5]};
        ++m_state.lightModeWrites;
        reply.fields.Add("mode", int(report[3]))
            .Add("level", int(report[4]))
            .Add("param", int(report[5]));
        break;
    case kCmdSensitivity:
    case kCmdButtonTable:
    case kCmdMacro:
        // The data commands return before the counter below, and StartBlock counts them itself
        // once their header is accepted.
        return StartBlock(report, command, cmd);
    }
    // Only accepted commands are counted, since every rejection returns earlier.
    ++m_state.commands;
    return reply;
}

// The data commands announce their length in bytes 4 and 5, low byte first,
// and the output reports that carry it follow.
FirmwareReply VirtualK47::StartBlock(const std::uint8_t* report, std::uint8_t command,
                                     std::string cmd)
{
    // Low byte first: bytes 4 and 5 holding 0x00 and 0x01 give 256.
    std::size_t length = std::size_t(report[4]) | (std::size_t(report[5]) << 8);
    std::size_t expected = 0;
    std::uint8_t selector = 0;
    switch (command) {
    case kCmdSensitivity:
        expected = kSensitivityTableSize;
        selector = 0x03;
        break;
    case kCmdButtonTable:
        expected = kButtonTableSlots * 4;
        selector = 0x00;
        break;
    default:
        expected = kMacroBufferSize;
        selector = report[3];
        break;
    }
    if (report[2] != 0x01)
        return Reject(cmd, "selector " + std::to_string(report[2]));
    // For a macro the expected selector is byte 3 itself, so only the slot limit can reject it
    // here; the other two commands need a fixed byte 3.
    if (report[3] != selector || (command == kCmdMacro && selector >= kDeviceMacroSlots))
        return Reject(cmd, "byte 3 is " + std::to_string(report[3]));
    if (length != expected)
        return Reject(cmd, "length " + std::to_string(length) + ", expected " +
                               std::to_string(expected));

    m_blockActive = true;
    m_block.command = command;
    m_block.slot = report[3];
    m_block.length = length;
    // Ceiling division: a block one byte longer than a whole number of chunks needs one more
    // report.
    m_block.reports = (length + kDataPerReport - 1) / kDataPerReport;
    m_block.data.reserve(m_block.reports * kDataPerReport);
    ++m_state.commands;

    FirmwareReply reply;
    reply.ok = true;
    reply.cmd = cmd;
    if (command == kCmdMacro)
        reply.fields.Add("slot", int(m_block.slot));
    reply.fields.Add("length", std::int64_t(length)).Add("reports", std::int64_t(m_block.reports));
    return reply;
}

FirmwareReply VirtualK47::GetFeature(std::uint8_t* report, std::uint32_t length)
{
    if (length != std::uint32_t(m_options.reportCount) + 1)
        return Reject("", "feature report length " + std::to_string(length) + ", expected " +
                              std::to_string(m_options.reportCount + 1));
    if (report[0] != m_options.reportId)
        return Reject("", "report ID " + std::to_string(report[0]));

    // The data bytes are zeroed before anything is copied, so a read with no answer returns only
    // the report ID and zeros.
    std::memset(report + 1, 0, length - 1);
    FirmwareReply reply;
    reply.ok = true;
    if (m_answer.empty()) {
        reply.cmd = "none";
        return reply;
    }
    // The answer was sized reportCount + 1 when it was made, and length was checked to equal that,
    // so the copy fills the report exactly; the answer is kept, so repeated reads return it again.
    std::memcpy(report + 1, m_answer.data() + 1, length - 1);
    reply.cmd = m_answerCmd;
    if (m_answer[1] == kCmdVersion)
        reply.fields.Add("version", int(m_answer[2]) * 10 + int(m_answer[3]));
    else if (m_answer[1] == kCmdState)
        reply.fields.Add("state", int(m_answer[3]));
    return reply;
}

FirmwareReply VirtualK47::Output(const std::uint8_t* report, std::uint32_t length)
{
    if (length != kOutputReportLength)
        return Reject("", "output report length " + std::to_string(length));
    if (report[0] != m_options.reportId)
        return Reject("", "report ID " + std::to_string(report[0]));

    FirmwareReply reply;
    reply.ok = true;
    // An output report with no block in progress is still acknowledged as ok, but it is counted as
    // stray and its data is dropped.
    if (!m_blockActive) {
        ++m_state.strayOutputs;
        reply.fields.Add("stray", true);
        return reply;
    }
    reply.cmd = CommandName(m_block.command);
    // Every chunk appends its full data part, so the last one may add bytes beyond the announced
    // length; FinishBlock reads only the sizes each command needs.
    m_block.data.insert(m_block.data.end(), report + 1, report + kOutputReportLength);
    ++m_block.received;
    reply.fields.Add("chunk", std::int64_t(m_block.received))
        .Add("of", std::int64_t(m_block.reports));
    // The block completes on the chunk count alone, not on the byte total.
    if (m_block.received == m_block.reports)
        FinishBlock(reply.fields);
    return reply;
}

void VirtualK47::FinishBlock(JsonLine& fields)
{
    const std::uint8_t* data = m_block.data.data();
    switch (m_block.command) {
    case kCmdSensitivity: {
        std::memcpy(m_state.sensitivity.data(), data, kSensitivityTableSize);
        ++m_state.sensitivityWrites;
        std::string cpi = "[";
        // Only the first kDpiLevelsSent codes go into the cpi list, while the whole table is
        // stored and shown in hex.
        for (std::size_t i = 0; i < kDpiLevelsSent; ++i)
            cpi += (i ? "," : "") + std::to_string(SensitivityCodeToCpi(data[i]));
        cpi += "]";
        fields.Add("table", HexBytes(data, kSensitivityTableSize)).AddJson("cpi", cpi);
        break;
    }
    case kCmdButtonTable: {
        std::string codes = "[";
        for (std::size_t slot = 0; slot < kButtonTableSlots; ++slot) {
            const std::uint8_t* p = data + 4 * slot;
            // Each slot is four bytes, low byte first.
            std::uint32_t code = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                 (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
            m_state.buttonTable[slot] = code;
            codes += (slot ? "," : "") + JsonString(Hex32(code));
        }
        codes += "]";
        ++m_state.buttonTableWrites;
        fields.AddJson("buttons", codes);
        break;
    }
    default: {
        // StartBlock already bounded this slot index by kDeviceMacroSlots.
        MacroSlotState& slot = m_state.macros[m_block.slot];
        slot.written = true;
        std::memcpy(slot.raw.data(), data, kMacroBufferSize);
        slot.decoded = DecodeMacroBuffer(slot.raw.data());
        ++m_state.macroWrites;
        fields.Add("slot", int(m_block.slot))
            .Add("repeat", int(slot.decoded.repeat))
            .Add("units", std::int64_t(slot.decoded.units))
            .AddJson("events", EventsJson(slot.decoded.events));
        break;
    }
    }
    // Resetting directly rather than through AbandonBlock keeps a completed block out of the
    // abandoned count.
    m_blockActive = false;
    m_block = Block{};
}

} // namespace k47
