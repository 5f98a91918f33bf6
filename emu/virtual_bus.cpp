// SPDX-License-Identifier: MIT
// The virtual bus: presence and restart, the interface list, handles and
// preparsed data, announcements, and the snapshots tests read. Its reports
// are in virtual_bus_reports.cpp, its interfaces in virtual_interfaces.cpp.
#include "emu/virtual_bus.h"

#include <algorithm>

namespace k47 {

namespace {

// Returns a copy with each UTF-16 unit passed through AsciiUpper, so the announced device name has
// one fixed case however the interface path was written.
Text UpperAscii(TextView text)
{
    Text out(text);
    for (char16_t& c : out)
        c = AsciiUpper(c);
    return out;
}

// Requiring equal length turns the case-blind containment test into a whole-string comparison, so
// a path that merely contains another path does not match it.
bool SamePath(TextView a, TextView b)
{
    return a.size() == b.size() && ContainsNoCase(a, b);
}

} // namespace

VirtualBus::VirtualBus(const VirtualBusOptions& options, IClock& clock)
    : m_options(options), m_clock(clock), m_firmware(options.firmware)
{
    // With no interfaces given, the default set is built from the firmware's own options and the
    // product ID.
    if (m_options.interfaces.empty())
        m_options.interfaces = K47Interfaces(m_firmware.Options(), m_options.productId);
    // The count in the caps is forced to the list's real size, so GetCaps and GetFeatureValueCaps
    // always agree on it.
    for (VirtualInterface& iface : m_options.interfaces)
        iface.caps.numberFeatureValueCaps = std::uint16_t(iface.featureValueCaps.size());

    // The first interface that carries the configuration report names the device; any later one is
    // ignored.
    for (const VirtualInterface& iface : m_options.interfaces) {
        if (iface.configuration && m_deviceName.empty())
            m_deviceName = UpperAscii(iface.path);
    }
    // Without any configuration interface, for example a test with only foreign interfaces,
    // announcements still carry this fallback name.
    if (m_deviceName.empty()) {
        m_deviceName =
            UpperAscii(InterfacePath(0xE7A3, m_options.productId, 2, u"8&2c7f1e3a&0&0002"));
    }
    // A mouse absent at start has no return pending; only Plug brings it onto the bus.
    m_present = !m_options.faults.absentAtStart;
    // A file that cannot be opened is not an error here; TraceFileOpen tells a test whether it
    // took.
    if (!m_options.tracePath.empty())
        m_trace.OpenFile(m_options.tracePath);
    m_trace.SetMemoryLimit(m_options.traceMemoryLimit);
}

VirtualBus::~VirtualBus() = default;

Text VirtualBus::DeviceName() const
{
    return m_deviceName;
}

void VirtualBus::Record(std::string_view dir, bool ok, std::string_view cmd,
                        const std::uint8_t* raw, std::size_t length, const JsonLine& fields)
{
    m_trace.Record(dir, ok, cmd, raw, length, fields, m_clock.TickCount());
}

// The mouse comes back once its restart has taken reconnectDelayMs.
void VirtualBus::Update()
{
    // Unsigned subtraction survives the tick count wrapping: left at 0xFFFFFF00 and now at 0x300
    // gives 0x400, that is 1024 ms, which is at least the default 1000, so the mouse arrives.
    if (m_returnPending && m_clock.TickCount() - m_leftAt >= m_options.reconnectDelayMs)
        Arrive();
}

void VirtualBus::Arrive()
{
    // The pending return is cleared even when the mouse is already present, so a Plug during the
    // delay also cancels the timed return.
    m_returnPending = false;
    if (m_present)
        return;
    m_present = true;
    // The firmware restarts on arrival as well as on removal, so no state from before the absence
    // survives.
    m_firmware.Restart();
    JsonLine fields;
    fields.Add("device", ToUtf8(m_deviceName));
    Record(trace_dir::kArrived, true, "", nullptr, 0, fields);
    m_announcements.push_back({BusEvent::Arrived, m_deviceName});
}

void VirtualBus::Remove(bool comesBack)
{
    // While the mouse is away, a second removal can only cancel a pending return and never starts
    // one; the original leave time is kept.
    if (!m_present) {
        m_returnPending = m_returnPending && comesBack;
        return;
    }
    m_present = false;
    // The new generation makes every handle opened before this point report Gone, even after the
    // mouse comes back.
    ++m_generation;
    m_firmware.Restart();
    m_leftAt = m_clock.TickCount();
    m_returnPending = comesBack;
    JsonLine fields;
    fields.Add("device", ToUtf8(m_deviceName));
    if (comesBack)
        fields.Add("back_in_ms", m_options.reconnectDelayMs);
    Record(trace_dir::kRemoved, true, "", nullptr, 0, fields);
    m_announcements.push_back({BusEvent::Removed, m_deviceName});
}

bool VirtualBus::InterfacePresent(std::size_t iface) const
{
    // Interfaces that are not the mouse's never leave the bus.
    return !m_options.interfaces[iface].ofMouse || m_present;
}

bool VirtualBus::Listed(std::uint32_t ordinal, const std::vector<std::uint32_t>& list) const
{
    return std::find(list.begin(), list.end(), ordinal) != list.end();
}

bool VirtualBus::OpenInterfaceList()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    // Opening twice is logged but still goes on and takes a fresh snapshot.
    if (m_listOpen)
        m_misuse.push_back("interface list opened twice");
    m_listOpen = true;
    // GetInterface reads this snapshot, so an arrival or removal during enumeration does not shift
    // the indices.
    m_listed.clear();
    for (std::size_t i = 0; i < m_options.interfaces.size(); ++i) {
        if (InterfacePresent(i))
            m_listed.push_back(i);
    }
    return true;
}

InterfaceResult VirtualBus::GetInterface(std::uint32_t index, Text& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without an open list the caller gets NoMore, which ends its enumeration loop.
    if (!m_listOpen) {
        m_misuse.push_back("interface enumerated without a list");
        return InterfaceResult::NoMore;
    }
    if (index >= m_listed.size())
        return InterfaceResult::NoMore;
    path = m_options.interfaces[m_listed[index]].path;
    return InterfaceResult::Found;
}

void VirtualBus::CloseInterfaceList()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_listOpen)
        m_misuse.push_back("interface list closed twice");
    m_listOpen = false;
    m_listed.clear();
}

HidHandle VirtualBus::OpenPath(TextView path, HidOpenMode mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    for (std::size_t i = 0; i < m_options.interfaces.size(); ++i) {
        const VirtualInterface& iface = m_options.interfaces[i];
        // An absent mouse interface is skipped like a wrong path, so opening it gives the invalid
        // handle.
        if (!SamePath(iface.path, path) || !InterfacePresent(i))
            continue;
        bool fails = (mode == HidOpenMode::Query && iface.queryOpenFails) ||
                     (mode == HidOpenMode::Read && iface.readOpenFails) ||
                     (mode == HidOpenMode::Write && iface.writeOpenFails);
        if (fails)
            return kInvalidHidHandle;
        // Handles step by 4 and are never reused; the generation recorded with each handle lets
        // later transfers detect a removal in between.
        HidHandle handle = m_nextHandle;
        m_nextHandle += 4;
        m_handles[handle] = {i, mode, m_generation};
        return handle;
    }
    return kInvalidHidHandle;
}

void VirtualBus::CloseHandle(HidHandle handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_handles.erase(handle) == 0)
        m_misuse.push_back("closed a handle that is not open: " + std::to_string(handle));
}

bool VirtualBus::GetAttributes(HidHandle handle, HidAttributes& attributes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return false;
    // Only the handle is checked here, not presence or generation, so a stale handle still answers
    // with attributes.
    attributes = m_options.interfaces[it->second.iface].attributes;
    return true;
}

bool VirtualBus::GetPreparsedData(HidHandle handle, HidPreparsed& data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    auto it = m_handles.find(handle);
    if (it == m_handles.end() || m_options.interfaces[it->second.iface].preparsedFails)
        return false;
    // Each call hands out a new value 0x40 above the last, tied to the interface and not to the
    // handle, so it outlives CloseHandle until FreePreparsedData.
    data = m_nextPreparsed;
    m_nextPreparsed += 0x40;
    m_preparsed[data] = it->second.iface;
    return true;
}

void VirtualBus::FreePreparsedData(HidPreparsed data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_preparsed.erase(data) == 0)
        m_misuse.push_back("freed preparsed data that is not held");
}

std::int32_t VirtualBus::GetCaps(HidPreparsed data, HidCaps& caps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_preparsed.find(data);
    if (it == m_preparsed.end())
        return kHidpStatusInvalidPreparsedData;
    const VirtualInterface& iface = m_options.interfaces[it->second];
    if (iface.capsStatus != kHidpStatusSuccess)
        return iface.capsStatus;
    caps = iface.caps;
    return kHidpStatusSuccess;
}

std::int32_t VirtualBus::GetFeatureValueCaps(HidPreparsed data, HidValueCaps* list,
                                             std::uint16_t& count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_preparsed.find(data);
    if (it == m_preparsed.end()) {
        count = 0;
        return kHidpStatusInvalidPreparsedData;
    }
    const VirtualInterface& iface = m_options.interfaces[it->second];
    if (iface.valueCapsStatus != kHidpStatusSuccess) {
        count = 0;
        return iface.valueCapsStatus;
    }
    // The count goes in as the list's capacity and comes out as the number copied: with 3 caps and
    // count 2, two are copied, count becomes 2 and the status is BufferTooSmall; a null list
    // copies none.
    std::size_t have = iface.featureValueCaps.size();
    std::size_t copied = std::min<std::size_t>(have, count);
    if (list == nullptr)
        copied = 0;
    std::copy_n(iface.featureValueCaps.begin(), copied, list);
    count = std::uint16_t(copied);
    return copied < have ? kHidpStatusBufferTooSmall : kHidpStatusSuccess;
}

void VirtualBus::PrepareOverlapped()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_prepareCalls;
    if (m_pending.active)
        m_misuse.push_back("OVERLAPPED reset while a write is in flight");
}

std::vector<Text> VirtualBus::UsbHardwareIds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    std::vector<Text> ids = m_options.otherUsbIds;
    if (m_present) {
        const Text device = MouseUsbId(m_options.productId);
        // The mouse's ID goes second, or first when the list is empty, followed by its three
        // interfaces &MI_00 to &MI_02; with the defaults the order is root hub, mouse, the other
        // device, then MI_00, MI_01, MI_02.
        ids.insert(ids.begin() + std::min<std::size_t>(1, ids.size()), device);
        for (int mi = 0; mi < 3; ++mi)
            ids.push_back(device + u"&MI_0" + Text(1, char16_t(u'0' + mi)));
    }
    return ids;
}

void VirtualBus::SetEventHandler(BusEventHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

void VirtualBus::Poll()
{
    std::vector<Announcement> due;
    BusEventHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Update();
        // The callback is cleared once it answers true, so it is never asked again after the
        // unplug.
        if (m_options.unplugRequested && m_options.unplugRequested()) {
            m_options.unplugRequested = nullptr;
            Remove(false);
            m_returnPending = false;
        }
        // Announcements are taken out under the lock, and the handler runs after the lock is
        // released, so it may call back into the bus without deadlocking.
        due.swap(m_announcements);
        // The handler is copied, so a SetEventHandler call during the callbacks leaves this batch
        // untouched.
        handler = m_handler;
    }
    if (!handler)
        return;
    for (const Announcement& a : due)
        handler(a.event, a.name);
}

std::optional<std::uint32_t> VirtualBus::MillisecondsUntilNextEvent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Update runs first, so a return that is already due shows up as an announcement and yields 0.
    Update();
    if (!m_announcements.empty())
        return 0u;
    if (!m_returnPending)
        return std::nullopt;
    std::uint32_t elapsed = m_clock.TickCount() - m_leftAt;
    // With the default 1000 ms delay and 300 ms gone since removal, this returns 700.
    return elapsed >= m_options.reconnectDelayMs ? 0u : m_options.reconnectDelayMs - elapsed;
}

void VirtualBus::Unplug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    Remove(false);
    m_returnPending = false;
}

void VirtualBus::Plug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Update does not run first, so an arrival due by the clock is not announced as well.
    Arrive();
}

bool VirtualBus::Present()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Update();
    return m_present;
}

void VirtualBus::RecordWarning(std::string_view text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    JsonLine fields;
    fields.Add("warning", text);
    Record(trace_dir::kConfigWarning, false, "", nullptr, 0, fields);
}

K47DeviceState VirtualBus::State()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firmware.State();
}

std::vector<TraceEntry> VirtualBus::TraceEntries()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy lets the caller read the entries after the lock is released.
    return std::vector<TraceEntry>(m_trace.Entries().begin(), m_trace.Entries().end());
}

std::size_t VirtualBus::OpenHandleCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handles.size();
}

std::size_t VirtualBus::OutstandingPreparsed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_preparsed.size();
}

bool VirtualBus::InterfaceListOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listOpen;
}

std::uint32_t VirtualBus::PrepareOverlappedCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_prepareCalls;
}

std::vector<std::string> VirtualBus::Misuse()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_misuse;
}

bool VirtualBus::TraceFileOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_trace.HasFile();
}

} // namespace k47
