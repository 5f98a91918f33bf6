// SPDX-License-Identifier: MIT
// The virtual bus's reports: feature reports set and got, output writes and
// their completion, each checked against its handle, traced, and failed or
// stalled where a test asks.
#include "emu/virtual_bus.h"

#include <algorithm>
#include <cstring>

#include "config/win_errors.h"

namespace k47 {

namespace {

// This error code is used for null data, a write while another is in flight, a non-configuration
// interface and firmware rejections.
constexpr std::int32_t kErrorInvalidParameter = 87;

} // namespace

VirtualBus::Access VirtualBus::CheckTransfer(HidHandle handle, HidOpenMode mode)
{
    // The order of the checks decides which error is reported: unknown handle, then wrong mode,
    // then an interface without the report, then a removal.
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return Access::BadHandle;
    if (it->second.mode != mode)
        return Access::WrongMode;
    const VirtualInterface& iface = m_options.interfaces[it->second.iface];
    if (!iface.configuration)
        return Access::NotConfiguration;
    // A handle opened at generation 0 stays Gone after a restart to generation 1, even with the
    // mouse back, so the caller must reopen.
    if (iface.ofMouse && (!m_present || it->second.generation != m_generation))
        return Access::Gone;
    return Access::Ok;
}

const char* VirtualBus::AccessError(Access access)
{
    switch (access) {
    case Access::BadHandle:
        return "invalid handle";
    case Access::WrongMode:
        return "handle not opened for this transfer";
    case Access::NotConfiguration:
        return "no such report on this interface";
    case Access::Gone:
        return "device not connected";
    default:
        return "";
    }
}

void VirtualBus::AfterCommand(const FirmwareReply& reply)
{
    // Only accepted set-feature commands are counted: with vanishAfterCommands 3, the third
    // accepted command removes the mouse for good.
    ++m_commands;
    std::uint32_t vanishAt = m_options.faults.vanishAfterCommands;
    // The vanish fault takes precedence over the restart that the firmware asks for with leaveBus.
    if (vanishAt != 0 && m_commands == vanishAt)
        Remove(false);
    else if (reply.leaveBus)
        Remove(!m_options.faults.noReconnect);
}

bool VirtualBus::SetFeature(HidHandle handle, const std::uint8_t* report, std::uint32_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    Access access = CheckTransfer(handle, HidOpenMode::Write);
    if (report == nullptr)
        return false;
    // Access failures are traced with an empty command and do not advance the fault ordinal.
    if (access != Access::Ok) {
        JsonLine fields;
        fields.Add("error", AccessError(access));
        Record(trace_dir::kSetFeature, false, "", report, length, fields);
        return false;
    }
    // The ordinal is shared with GetFeature: with failFeatureReports {2}, a set followed by a get
    // fails the get.
    if (Listed(++m_featureReports, m_options.faults.failFeatureReports)) {
        JsonLine fields;
        fields.Add("error", "injected fault");
        // The command name is taken from the byte after the report ID.
        std::string cmd = length > 1 ? CommandName(report[1]) : "";
        Record(trace_dir::kSetFeature, false, cmd, report, length, fields);
        return false;
    }
    FirmwareReply reply = m_firmware.SetFeature(report, length);
    Record(trace_dir::kSetFeature, reply.ok, reply.cmd, report, length, reply.fields);
    // The removal's own trace line follows this command's line, since AfterCommand runs after
    // Record.
    if (reply.ok)
        AfterCommand(reply);
    return reply.ok;
}

bool VirtualBus::GetFeature(HidHandle handle, std::uint8_t* report, std::uint32_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    Access access = CheckTransfer(handle, HidOpenMode::Read);
    if (report == nullptr)
        return false;
    if (access != Access::Ok) {
        JsonLine fields;
        fields.Add("error", AccessError(access));
        Record(trace_dir::kGetFeature, false, "", report, length, fields);
        return false;
    }
    if (Listed(++m_featureReports, m_options.faults.failFeatureReports)) {
        JsonLine fields;
        fields.Add("error", "injected fault");
        Record(trace_dir::kGetFeature, false, "", report, length, fields);
        return false;
    }
    FirmwareReply reply = m_firmware.GetFeature(report, length);
    // Here the traced bytes are the buffer as the firmware answered it; on the earlier failure
    // paths, the bytes are the buffer as passed in.
    Record(trace_dir::kGetFeature, reply.ok, reply.cmd, report, length, reply.fields);
    return reply.ok;
}

bool VirtualBus::WriteOutput(HidHandle handle, const std::uint8_t* data, std::uint32_t length,
                             std::uint32_t& written, std::int32_t& lastError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    written = 0;
    if (data == nullptr) {
        lastError = kErrorInvalidParameter;
        return false;
    }
    auto fail = [&](std::int32_t error, std::string_view text) {
        JsonLine fields;
        fields.Add("error", text).Add("last_error", error);
        Record(trace_dir::kOutput, false, "", data, length, fields);
        lastError = error;
        return false;
    };
    // A second write while one is in flight is refused before the handle is even checked.
    if (m_pending.active) {
        m_misuse.push_back("output written while the previous write is in flight");
        return fail(kErrorInvalidParameter, "previous write still in flight");
    }
    Access access = CheckTransfer(handle, HidOpenMode::Write);
    switch (access) {
    case Access::Ok:
        break;
    case Access::BadHandle:
        return fail(win::kInvalidHandle, AccessError(access));
    case Access::WrongMode:
        return fail(win::kAccessDenied, AccessError(access));
    case Access::NotConfiguration:
        return fail(kErrorInvalidParameter, AccessError(access));
    case Access::Gone:
        return fail(win::kDeviceNotConnected, AccessError(access));
    }
    // Only writes that pass every check get an ordinal, so the fault lists count accepted writes
    // alone.
    std::uint32_t ordinal = ++m_outputWrites;
    bool vanish = ordinal == m_options.faults.vanishDuringOutput;
    bool stalled = Listed(ordinal, m_options.faults.stalledOutputs);
    // A pending write reaches neither the firmware nor the trace until FinishPendingWrite; the
    // caller sees false with the pending code, as an overlapped write reports it.
    if (vanish || stalled || m_options.pendingWrites || m_options.writeMs != 0) {
        m_pending.active = true;
        m_pending.handle = handle;
        m_pending.data.assign(data, data + length);
        m_pending.vanish = vanish;
        m_pending.stalled = stalled;
        lastError = win::kIoPending;
        return false;
    }
    FirmwareReply reply = m_firmware.Output(data, length);
    Record(trace_dir::kOutput, reply.ok, reply.cmd, data, length, reply.fields);
    if (!reply.ok) {
        lastError = kErrorInvalidParameter;
        return false;
    }
    written = length;
    return true;
}

PendingWriteEnd VirtualBus::FinishPendingWrite(HidHandle handle, std::uint32_t timeoutMs,
                                               std::uint32_t& written)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    written = 0;
    if (!m_pending.active) {
        m_misuse.push_back("waited for a write that is not in flight");
        return PendingWriteEnd::Failed;
    }
    if (handle != m_pending.handle)
        m_misuse.push_back("waited for a write on another handle");
    // A copy is kept because m_pending is reset before the write is traced or sent.
    PendingWrite write = m_pending;

    // A vanishing write fails at once, without any wait, and the mouse leaves for good.
    if (write.vanish) {
        m_pending = PendingWrite{};
        JsonLine fields;
        fields.Add("error", "device left while the write was in flight");
        Record(trace_dir::kOutput, false, "", write.data.data(), write.data.size(), fields);
        Remove(false);
        return PendingWriteEnd::Failed;
    }
    // With writeMs 500 and timeout 200, 200 ms pass and the write is cancelled; with both at 200,
    // it completes after the sleep.
    if (write.stalled || m_options.writeMs > timeoutMs) {
        // The write never completes: the whole wait passes, then it is
        // cancelled and never reaches the firmware.
        lock.unlock();
        m_clock.Sleep(timeoutMs);
        lock.lock();
        // The write stays active during the sleep, so any output written meanwhile is refused as
        // misuse.
        m_pending = PendingWrite{};
        // Update runs before the trace line, so a return that fell due during the wait is recorded
        // first.
        Update();
        JsonLine fields;
        fields.Add("error", "still pending after the wait, cancelled").Add("waited_ms", timeoutMs);
        Record(trace_dir::kOutput, false, "", write.data.data(), write.data.size(), fields);
        return PendingWriteEnd::Cancelled;
    }
    if (m_options.writeMs != 0) {
        lock.unlock();
        m_clock.Sleep(m_options.writeMs);
        lock.lock();
    }
    m_pending = PendingWrite{};
    Update();
    // A second check is needed because the mouse may have left, or the handle may have been
    // closed, while the lock was released; such a write never reaches the firmware.
    if (CheckTransfer(write.handle, HidOpenMode::Write) != Access::Ok) {
        JsonLine fields;
        fields.Add("error", "device not connected");
        Record(trace_dir::kOutput, false, "", write.data.data(), write.data.size(), fields);
        return PendingWriteEnd::Failed;
    }
    FirmwareReply reply = m_firmware.Output(write.data.data(), std::uint32_t(write.data.size()));
    Record(trace_dir::kOutput, reply.ok, reply.cmd, write.data.data(), write.data.size(),
           reply.fields);
    if (!reply.ok)
        return PendingWriteEnd::Failed;
    written = std::uint32_t(write.data.size());
    return PendingWriteEnd::Completed;
}

} // namespace k47
