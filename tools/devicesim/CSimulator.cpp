/*
 * Owns the event loop, the TLS context, the listener pool and every virtual device, and starts
 * them in a fixed order in init. The HTTP and HTTPS ports are opened first, then the devices, then
 * the control and discovery services, and last the signal events. Devices are kept in a vector
 * that owns them, plus an address index that is updated through each device's moved callback and
 * through unindex. run blocks in the event loop until a signal breaks it.
 */
#include "CSimulator.h"

#include "CControlServer.h"
#include "CDiscoveryResponder.h"
#include "StringUtil.h"

#include <event2/event.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>

namespace devsim {

CSimulator::CSimulator(const COptions& options) : m_options(options), m_builder(options) {}

// Control and discovery are built with a reference to this object, so they go first. Devices go
// before the listener pool whose raw pointer they hold, and the event base is freed last because
// every event belongs to it.
CSimulator::~CSimulator()
{
    m_discovery.reset();
    m_control.reset();
    m_devices.clear();
    m_listeners.reset();
    if (m_sigterm)
        event_free(m_sigterm);
    if (m_sigint)
        event_free(m_sigint);
    if (m_base)
        event_base_free(m_base);
}

bool CSimulator::init(const std::string& programPath, std::string* error)
{
    // Every device holds a listener of its own in address mode, and every connection a socket.
    rlimit limit{};
    // Raises the soft descriptor limit to the hard one; a failure here is ignored and init goes
    // on.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // With SIGPIPE ignored, writing to a peer that has closed returns an error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    m_base = event_base_new();
    if (!m_base) {
        *error = "cannot create the event loop";
        return false;
    }
    if (!m_tls.init(error) || !m_builder.loadTables(programPath, error))
        return false;
    std::vector<SDeviceState> states;
    if (!m_builder.build(&states, error))
        return false;
    // In Auto mode, only a fleet larger than kWildcardFleet switches to wildcard; a fleet of
    // exactly kWildcardFleet devices stays in address mode.
    const bool wildcard = m_options.listen == COptions::EListen::Wildcard ||
                          (m_options.listen == COptions::EListen::Auto &&
                           states.size() > static_cast<std::size_t>(COptions::kWildcardFleet));
    m_listeners = std::make_unique<CListenerPool>(m_base, m_tls.get(), wildcard);
    // The fleet's ports first, so that no device in a fault takes a port's address before the
    // wildcard listener could.
    if (m_options.httpPort > 0 && !m_listeners->listener(m_options.httpPort, false, error))
        return false;
    if (m_options.httpsPort > 0 && !m_listeners->listener(m_options.httpsPort, true, error))
        return false;
    m_devices.reserve(states.size());
    m_byAddress.reserve(states.size());
    for (SDeviceState& s : states) {
        // Duplicate addresses among the built states abort init rather than letting the index
        // silently keep only one of them.
        if (find(s.address)) {
            *error = "two devices share the address " + formatIPv4(s.address);
            return false;
        }
        if (!startDevice(std::move(s), error))
            return false;
    }
    // addDevice continues numbering from here and only increments on success, so indices stay
    // unique across added devices.
    m_nextIndex = static_cast<int>(m_devices.size());
    if (m_options.controlPort >= 0) {
        m_control = std::make_unique<CControlServer>(*this);
        if (!m_control->start(m_options.controlPort, error))
            return false;
    }
    m_discovery = std::make_unique<CDiscoveryResponder>(*this);
    if (m_options.discoveryPort > 0 && !m_discovery->start(m_options.discoveryPort, error))
        return false;
    // evsignal_new makes persistent events, so each signal stays armed for the whole run.
    m_sigterm = evsignal_new(m_base, SIGTERM, &CSimulator::onSignal, this);
    m_sigint = evsignal_new(m_base, SIGINT, &CSimulator::onSignal, this);
    evsignal_add(m_sigterm, nullptr);
    evsignal_add(m_sigint, nullptr);
    return true;
}

// When start fails, the device is destroyed on return and never indexed. The moved callback drops
// the old address entry first. emplace leaves an existing entry untouched, so a device already
// indexed at the new address keeps it.
CVirtualDevice* CSimulator::startDevice(SDeviceState state, std::string* error)
{
    auto device = std::make_unique<CVirtualDevice>(m_base, m_listeners.get(), std::move(state));
    if (!device->start(error))
        return nullptr;
    CVirtualDevice* raw = device.get();
    raw->setMovedCallback([this](CVirtualDevice& moved, uint32_t previous) {
        unindex(&moved, previous);
        m_byAddress.emplace(moved.state().address, &moved);
    });
    m_byAddress.emplace(raw->state().address, raw);
    m_devices.push_back(std::move(device));
    return raw;
}

// Removes the entry only when it points at this device. A linear scan then promotes another device
// at the same address. For example, if A and B both sit at .5 and A leaves, B becomes the indexed
// one.
void CSimulator::unindex(CVirtualDevice* device, uint32_t address)
{
    const auto it = m_byAddress.find(address);
    if (it == m_byAddress.end() || it->second != device)
        return;
    m_byAddress.erase(it);
    // Another device may have moved onto the same address meanwhile.
    for (const auto& other : m_devices)
        if (other.get() != device && other->state().address == address) {
            m_byAddress.emplace(address, other.get());
            break;
        }
}

int CSimulator::run()
{
    // The control port line comes before "ready", and the flush makes both visible to a reader on
    // a pipe before the loop blocks.
    if (m_control)
        std::printf("control %d\n", m_control->port());
    std::printf("ready %zu\n", m_devices.size());
    std::fflush(stdout);
    // Returns once onSignal breaks the loop; run then always reports 0.
    event_base_dispatch(m_base);
    return 0;
}

void CSimulator::onSignal(int, short, void* arg)
{
    auto* self = static_cast<CSimulator*>(arg);
    event_base_loopbreak(self->m_base);
}

CVirtualDevice* CSimulator::find(const std::string& ip)
{
    uint32_t address = 0;
    // A string that does not parse as IPv4 yields null rather than a lookup of address 0.
    return parseIPv4(ip, &address) ? find(address) : nullptr;
}

CVirtualDevice* CSimulator::find(uint32_t address) const
{
    const auto it = m_byAddress.find(address);
    return it == m_byAddress.end() ? nullptr : it->second;
}

CVirtualDevice* CSimulator::addDevice(const nlohmann::json& description, std::string* error)
{
    // Picks one above the highest address in the fleet, or firstIp when all are below it. For
    // example, firstIp .10 with devices at .10 and .12 gives .13.
    uint32_t next = m_options.firstIp;
    for (const auto& device : m_devices)
        if (device->state().address >= next)
            next = device->state().address + 1;
    SDeviceState state;
    if (!m_builder.makeDevice(description, m_nextIndex, next, &state, error))
        return nullptr;
    // A device added in first-use state without an explicit password starts with none, as one
    // waiting for its first password.
    if (state.firstUse && !description.contains("password"))
        state.password.clear();
    if (find(state.address)) {
        *error = "a device already answers at " + formatIPv4(state.address);
        return nullptr;
    }
    CVirtualDevice* device = startDevice(std::move(state), error);
    if (device)
        ++m_nextIndex;
    return device;
}

bool CSimulator::removeDevice(const std::string& ip)
{
    // Matches on the formatted IP string and removes only the first device found.
    for (auto it = m_devices.begin(); it != m_devices.end(); ++it) {
        if ((*it)->ip() == ip) {
            CVirtualDevice* device = it->get();
            const uint32_t address = device->state().address;
            // Keeping the pointer alive in doomed means the device is destroyed only after erase
            // and unindex, at the end of this block; its destructor then closes its endpoints.
            std::unique_ptr<CVirtualDevice> doomed = std::move(*it);
            m_devices.erase(it);
            unindex(device, address);
            return true;
        }
    }
    return false;
}

} // namespace devsim
