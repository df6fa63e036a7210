/*
 * Receives discovery probes on one UDP socket, queues an answer for each device a probe addresses,
 * and sends each answer when its random delay has passed. readProbes decodes datagrams and reads
 * each one's destination from IP_PKTINFO to choose between one device and a broadcast to the whole
 * fleet. It then calls queueAnswer, which pushes onto a min-heap ordered by due time. The single
 * timer is re-armed for the earliest entry by both queueAnswer and sendDue. sendAnswer looks the
 * device up again, encodes the reply and sets its source address. start must run before any probe
 * is handled, because it creates the timer that queueAnswer uses.
 */
#include "CDiscoveryResponder.h"

#include "CSimulator.h"
#include "CTimer.h"
#include "StringUtil.h"

#include "pyxera_wire.h"

#include <arpa/inet.h>
#include <event2/event.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

namespace devsim {

namespace {

// Cap on waiting answers. Past it, new answers are dropped and counted in m_overflow, so the heap
// cannot grow without limit.
constexpr std::size_t kMaxPending = 200000;

bool isBroadcast(uint32_t address)
{
    // The limited broadcast, loopback's broadcast and the all-ones host of any /24 or wider
    // network; a probe to such an address is for every device.
    return address == 0xffffffffu || (address & 0xffu) == 0xffu;
}

// Seeded once from random_device and shared by every queued answer; it only feeds the delay
// spread.
uint32_t randomNumber()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator();
}

// Uses steady_clock, so due times are not moved by wall-clock changes.
uint64_t nowMs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

} // namespace

CDiscoveryResponder::CDiscoveryResponder(CSimulator& simulator) : m_simulator(simulator) {}

// The timer is destroyed first, then the read event is freed; the socket it watches is closed
// last.
CDiscoveryResponder::~CDiscoveryResponder()
{
    m_timer.reset();
    if (m_event)
        event_free(m_event);
    if (m_fd >= 0)
        close(m_fd);
}

bool CDiscoveryResponder::start(int port, std::string* error)
{
    // Non-blocking, so recvmsg in readProbes returns an error instead of waiting once the socket
    // has been drained.
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        *error = std::string("cannot open the discovery socket: ") + std::strerror(errno);
        return false;
    }
    const int on = 1;
    // SO_REUSEADDR lets a second simulator on the same port also hear broadcasts; SO_REUSEPORT
    // is left off on purpose, as it would deal unicast probes out between processes.
    setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // IP_PKTINFO supplies each datagram's destination address, which readProbes needs to tell a
    // unicast to one device from a broadcast.
    setsockopt(m_fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    // Large kernel buffers hold bursts of probes and answers between event-loop turns.
    const int buffer = 4 * 1024 * 1024;
    setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_ANY);
    sin.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) {
        *error = "cannot bind discovery port " + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    m_timer = std::make_unique<CTimer>(m_simulator.base(), [this] { sendDue(); });
    // EV_PERSIST keeps the read event armed after each callback, so it only has to be added once.
    m_event = event_new(m_simulator.base(), m_fd, EV_READ | EV_PERSIST,
                        &CDiscoveryResponder::onReadable, this);
    event_add(m_event, nullptr);
    return true;
}

void CDiscoveryResponder::onReadable(int, short, void* arg)
{
    static_cast<CDiscoveryResponder*>(arg)->readProbes();
}

void CDiscoveryResponder::readProbes()
{
    // At most 256 datagrams per wakeup, so a flood cannot hold up the rest of the event loop; the
    // persistent event fires again while data remains.
    for (int round = 0; round < 256; ++round) {
        // One byte over the largest probe, so an oversized datagram shows up longer than
        // PXW_PROBE_MAX_SIZE instead of being cut to exactly that size.
        uint8_t data[PXW_PROBE_MAX_SIZE + 1];
        sockaddr_in peer{};
        char control[256];
        iovec iov{data, sizeof data};
        msghdr msg{};
        msg.msg_name = &peer;
        msg.msg_namelen = sizeof peer;
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        const ssize_t n = recvmsg(m_fd, &msg, 0);
        // Any error ends this round of reading, including EAGAIN once the socket is empty.
        if (n < 0)
            return;
        pxw_probe probe{};
        pxw_known known{};
        if (pxw_decode_probe_known(data, static_cast<size_t>(n), &probe, &known) != PXW_OK)
            continue; // never answer anything but a valid probe
        uint32_t destination = 0;
        bool haveDestination = false;
        // Walks every control message; the destination is valid only if an IP_PKTINFO entry was
        // present.
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                in_pktinfo info{};
                std::memcpy(&info, CMSG_DATA(c), sizeof info);
                destination = ntohl(info.ipi_addr.s_addr);
                haveDestination = true;
            }
        }
        const uint32_t peerAddress = ntohl(peer.sin_addr.s_addr);
        const uint16_t peerPort = ntohs(peer.sin_port);
        // Only loopback peers: the simulator never talks to the network outside this machine.
        if (!haveDestination || (peerAddress >> 24) != 127)
            continue;
        ++m_probes;
        // A device's own address wins over the broadcast test: 127.0.2.255 may be a device. A
        // range probe is for the one device at its destination, whatever that address looks like.
        // Devices the searcher lists already (the probe's known filter) stay silent.
        if (CVirtualDevice* device = m_simulator.find(destination)) {
            if (device->answersDiscovery() && !pxw_known_has(&known, destination))
                queueAnswer(destination, probe.probe_id, probe.spread_ms, peerAddress, peerPort);
        } else if (!(probe.flags & PXW_PROBE_FLAG_RANGE) && isBroadcast(destination)) {
            // A broadcast queues one answer for each device that answers discovery and is not in
            // the probe's known filter.
            for (const auto& each : m_simulator.devices())
                if (each->answersDiscovery() && !pxw_known_has(&known, each->state().address))
                    queueAnswer(each->state().address, probe.probe_id, probe.spread_ms, peerAddress,
                                peerPort);
        }
    }
}

void CDiscoveryResponder::queueAnswer(uint32_t deviceAddress, uint32_t probeId, uint16_t spreadMs,
                                      uint32_t peerAddress, uint16_t peerPort)
{
    if (m_pending.size() >= kMaxPending) {
        ++m_overflow;
        return;
    }
    pxw_probe probe{};
    probe.probe_id = probeId;
    probe.spread_ms = spreadMs;
    SPending pending;
    pending.dueMs = nowMs() + pxw_answer_delay_ms(&probe, randomNumber());
    pending.deviceAddress = deviceAddress;
    pending.probeId = probeId;
    pending.peerAddress = peerAddress;
    pending.peerPort = peerPort;
    // The timer is restarted only when the new answer is the earliest one; otherwise it already
    // waits for an earlier answer, and sendDue re-arms it afterwards. Example: with the head due
    // at 1000, a new answer due at 900 restarts the timer, while one due at 1200 leaves it alone.
    const bool earliest = m_pending.empty() || pending.dueMs < m_pending.top().dueMs;
    m_pending.push(pending);
    ++m_queued;
    // std::min turns a due time already past into a delay of 0 instead of an unsigned wrap.
    if (earliest)
        m_timer->start(static_cast<int>(pending.dueMs - std::min(pending.dueMs, nowMs())));
}

void CDiscoveryResponder::sendDue()
{
    const uint64_t now = nowMs();
    // now is read once, so any entry left at the head is due strictly after now and the re-armed
    // delay is positive.
    while (!m_pending.empty() && m_pending.top().dueMs <= now) {
        // Copied before pop, since pop invalidates the reference that top returned.
        const SPending pending = m_pending.top();
        m_pending.pop();
        sendAnswer(pending);
    }
    if (!m_pending.empty())
        m_timer->start(static_cast<int>(m_pending.top().dueMs - now));
}

nlohmann::json CDiscoveryResponder::statistics() const
{
    // lastSendError is the text for the errno of the latest failed sendmsg, or empty if no send
    // has failed.
    return {{"probes", m_probes},
            {"answersQueued", m_queued},
            {"answersSent", m_sent},
            {"sendFailures", m_sendFailures},
            {"lastSendError", m_lastSendError ? std::strerror(m_lastSendError) : ""},
            {"answersOverflowed", m_overflow},
            {"answersWaiting", m_pending.size()}};
}

void CDiscoveryResponder::sendAnswer(const SPending& pending)
{
    // The device may have gone down (restart) or moved since the probe arrived.
    CVirtualDevice* device = m_simulator.find(pending.deviceAddress);
    if (!device || !device->answersDiscovery())
        return;
    const SDeviceState& s = device->state();
    pxw_answer answer{};
    answer.probe_id = pending.probeId;
    // snprintf with "%s" truncates to the field size and always NUL-terminates.
    std::snprintf(answer.info, sizeof answer.info, "%s", s.identification().c_str());
    unsigned int mac[6] = {};
    // The MAC text is read as six hex pairs separated by '-'; any pair sscanf cannot read stays 0.
    std::sscanf(s.mac.c_str(), "%x-%x-%x-%x-%x-%x", &mac[0], &mac[1], &mac[2], &mac[3], &mac[4],
                &mac[5]);
    for (int i = 0; i < 6; ++i)
        answer.mac[i] = static_cast<uint8_t>(mac[i]);
    std::snprintf(answer.ipv4, sizeof answer.ipv4, "%s", device->ip().c_str());
    const std::string model = s.extendedModel.empty() ? s.model : s.extendedModel;
    std::snprintf(answer.model, sizeof answer.model, "%s", model.c_str());
    answer.http_port = static_cast<uint16_t>(s.httpPort);
    answer.https_port = static_cast<uint16_t>(s.httpsPort);
    answer.cms_port = 0;
    uint8_t buffer[PXW_ANSWER_MAX_SIZE];
    size_t length = 0;
    // An answer that fails to encode is dropped without being counted.
    if (pxw_encode_answer(&answer, buffer, sizeof buffer, &length) != PXW_OK)
        return;

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(pending.peerAddress);
    to.sin_port = htons(pending.peerPort);
    iovec iov{buffer, length};
    // Sized for exactly one in_pktinfo control message, so CMSG_FIRSTHDR returns a header that can
    // be filled in.
    char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr msg{};
    msg.msg_name = &to;
    msg.msg_namelen = sizeof to;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = IPPROTO_IP;
    c->cmsg_type = IP_PKTINFO;
    c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    // Answer from the device's own address, so the searcher sees who answered.
    info.ipi_spec_dst.s_addr = htonl(pending.deviceAddress);
    std::memcpy(CMSG_DATA(c), &info, sizeof info);
    // Each failure is counted and its errno kept for statistics; nothing is retried.
    if (sendmsg(m_fd, &msg, 0) < 0) {
        ++m_sendFailures;
        m_lastSendError = errno;
    } else {
        ++m_sent;
    }
}

} // namespace devsim
