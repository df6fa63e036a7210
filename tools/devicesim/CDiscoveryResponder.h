#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct event;

namespace devsim {

class CSimulator;
class CTimer;

// Answers discovery probes for every device of the fleet (docs/discovery-protocol.md): one UDP
// socket on 0.0.0.0 sees broadcasts (loopback's 127.255.255.255 included) and unicasts alike,
// IP_PKTINFO tells them apart, and each answer leaves from the answering device's own address.
// Answers wait a random delay within the window the probe names, all on one timer.
class CDiscoveryResponder
{
public:
    explicit CDiscoveryResponder(CSimulator& simulator);
    ~CDiscoveryResponder();
    CDiscoveryResponder(const CDiscoveryResponder&) = delete;
    CDiscoveryResponder& operator=(const CDiscoveryResponder&) = delete;

    bool start(int port, std::string* error);
    // Counters since start: probes taken, answers queued, sent, not sent because the socket
    // refused them, and left out because too many were waiting.
    nlohmann::json statistics() const;

private:
    struct SPending
    {
        uint64_t dueMs = 0;
        uint32_t deviceAddress = 0;
        uint32_t probeId = 0;
        uint32_t peerAddress = 0;
        uint16_t peerPort = 0;
        bool operator>(const SPending& other) const { return dueMs > other.dueMs; }
    };

    static void onReadable(int fd, short what, void* arg);
    void readProbes();
    void queueAnswer(uint32_t deviceAddress, uint32_t probeId, uint16_t spreadMs,
                     uint32_t peerAddress, uint16_t peerPort);
    void sendDue();
    void sendAnswer(const SPending& pending);

    CSimulator& m_simulator;
    int m_fd = -1;
    event* m_event = nullptr;
    std::unique_ptr<CTimer> m_timer;
    std::priority_queue<SPending, std::vector<SPending>, std::greater<SPending>> m_pending;
    uint64_t m_probes = 0;
    uint64_t m_queued = 0;
    uint64_t m_sent = 0;
    uint64_t m_sendFailures = 0;
    uint64_t m_overflow = 0;
    int m_lastSendError = 0;
};

} // namespace devsim
