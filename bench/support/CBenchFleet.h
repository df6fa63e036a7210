#pragma once

#include "CDeviceSimulator.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>
#include <memory>

class CDeviceInfo;
class CMainDeviceChain;

// A simulated fleet on consecutive loopback addresses, one HTTP port for all, and the same
// devices as the main list holds them (default account root/ardmere1).
//
//     CBenchFleet fleet(CBenchFleet::address(127, 0, 22, 0), count);
//     if (!fleet.start({"--restart-ms", "1000"}))
//         return 1;
//     fleet.fill(chain, [](CDeviceInfo& d, int) { d.model = "QD8182"; });
class CBenchFleet
{
public:
    using Customize = std::function<void(CDeviceInfo& device, int index)>;

    CBenchFleet(quint32 firstAddress, int count);

    static quint32 address(quint8 a, quint8 b, quint8 c, quint8 d);

    // Starts the simulator with options beside the count, addresses and ports (HTTPS and
    // discovery off unless the options name them); says why on stderr when it fails.
    bool start(const QStringList& options, int timeoutMs = 60000);

    int count() const { return m_count; }
    QString ip(int index) const;
    // http://IP:PORT followed by path, for the device at index.
    QString url(int index, const QString& path) const;
    // The same path on every device, in the fleet's order.
    QStringList urls(const QString& path) const;
    quint16 httpPort() const { return m_httpPort; }
    CDeviceSimulator& simulator() { return m_simulator; }

    std::deque<std::shared_ptr<CDeviceInfo>> devices(const Customize& customize = {}) const;
    // Lists devices() in the chain and selects them all.
    void fill(CMainDeviceChain& chain, const Customize& customize = {}) const;
    // Until every device has restarted since the last call (or the start) and is online again;
    // false on time-out. The restart is counted, not caught: a device may still answer for a
    // moment after it accepted a restart (an upgrade goes down after upgradeGoDownMs).
    bool waitAllRestarted(int timeoutMs);

private:
    quint32 m_firstAddress;
    int m_count;
    quint16 m_httpPort = 0;
    QVector<int> m_restarts;
    CDeviceSimulator m_simulator;
};
