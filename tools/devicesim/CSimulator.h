#pragma once

#include "CFleetBuilder.h"
#include "CListenerPool.h"
#include "COptions.h"
#include "CTlsContext.h"
#include "CVirtualDevice.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct event;
struct event_base;

namespace devsim {

class CControlServer;
class CDiscoveryResponder;

// The whole fleet in one process: one event loop, the devices, the control interface and the
// discovery responder.
class CSimulator
{
public:
    explicit CSimulator(const COptions& options);
    ~CSimulator();
    CSimulator(const CSimulator&) = delete;
    CSimulator& operator=(const CSimulator&) = delete;

    // Builds the fleet and starts every device; false with a reason when anything cannot start.
    bool init(const std::string& programPath, std::string* error);
    // Prints "ready N" and serves until SIGTERM or SIGINT.
    int run();

    CVirtualDevice* find(const std::string& ip);
    // The device at address in constant time, or null.
    CVirtualDevice* find(uint32_t address) const;
    const std::vector<std::unique_ptr<CVirtualDevice>>& devices() const { return m_devices; }
    CVirtualDevice* addDevice(const nlohmann::json& description, std::string* error);
    bool removeDevice(const std::string& ip);
    event_base* base() const { return m_base; }
    CDiscoveryResponder* discovery() const { return m_discovery.get(); }

private:
    static void onSignal(int fd, short what, void* arg);
    // Makes a device of state, indexes it by address and starts it.
    CVirtualDevice* startDevice(SDeviceState state, std::string* error);
    void unindex(CVirtualDevice* device, uint32_t address);

    const COptions& m_options;
    CFleetBuilder m_builder;
    event_base* m_base = nullptr;
    CTlsContext m_tls;
    std::unique_ptr<CListenerPool> m_listeners;
    std::vector<std::unique_ptr<CVirtualDevice>> m_devices;
    std::unordered_map<uint32_t, CVirtualDevice*> m_byAddress;
    std::unique_ptr<CControlServer> m_control;
    std::unique_ptr<CDiscoveryResponder> m_discovery;
    event* m_sigterm = nullptr;
    event* m_sigint = nullptr;
    int m_nextIndex = 0;
};

} // namespace devsim
