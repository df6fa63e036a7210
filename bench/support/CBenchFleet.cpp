/*
 * Starts a device simulator on consecutive IPv4 addresses, builds matching device records for the
 * main list, and polls the simulator until every device has restarted. start() must run first: it
 * picks the HTTP port that url() and the records use, which is 0 until then. waitAllRestarted
 * keeps per-device restart counts between calls as the baseline for the next wait.
 */
#include "CBenchFleet.h"

#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CFreePort.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <cstdio>

CBenchFleet::CBenchFleet(quint32 firstAddress, int count)
    : m_firstAddress(firstAddress), m_count(count)
{}

quint32 CBenchFleet::address(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return (quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d);
}

bool CBenchFleet::start(const QStringList& options, int timeoutMs)
{
    // One free TCP port, found on the first device's address, serves every device.
    m_httpPort = CFreePort::tcp(QHostAddress(ip(0)));
    QStringList arguments{"--count",     QString::number(m_count),   "--first-ip", ip(0),
                          "--http-port", QString::number(m_httpPort)};
    // A port option the caller names is left as given; each one not named is passed as 0.
    for (const char* port : {"--https-port", "--discovery-port"}) {
        if (!options.contains(QLatin1String(port)))
            arguments << QLatin1String(port) << QStringLiteral("0");
    }
    if (m_simulator.start(arguments + options, timeoutMs))
        return true;
    std::fprintf(stderr, "simulator: %s\n", qPrintable(m_simulator.errorString()));
    return false;
}

QString CBenchFleet::ip(int index) const
{
    return QHostAddress(m_firstAddress + static_cast<quint32>(index)).toString();
}

QString CBenchFleet::url(int index, const QString& path) const
{
    return QStringLiteral("http://%1:%2%3").arg(ip(index)).arg(m_httpPort).arg(path);
}

QStringList CBenchFleet::urls(const QString& path) const
{
    QStringList list;
    for (int i = 0; i < m_count; ++i)
        list << url(i, path);
    return list;
}

std::deque<std::shared_ptr<CDeviceInfo>> CBenchFleet::devices(const Customize& customize) const
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i = 0; i < m_count; ++i) {
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = ip(i);
        device->username = QStringLiteral("root");
        device->password = QStringLiteral("ardmere1");
        device->httpPort = m_httpPort;
        // customize runs after the defaults are set, so it can overwrite them.
        if (customize)
            customize(*device, i);
        list.push_back(device);
    }
    return list;
}

void CBenchFleet::fill(CMainDeviceChain& chain, const Customize& customize) const
{
    chain.listModel()->ResetList(devices(customize));
    chain.modelCtrl()->selectAll();
}

bool CBenchFleet::waitAllRestarted(int timeoutMs)
{
    // Resized, not cleared: counts from an earlier call stay as the baseline, and new entries
    // start at 0, so on the first call any restart counts.
    m_restarts.resize(m_count);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QHash<QString, QJsonObject> byIp;
        for (const QJsonValue& d : m_simulator.devices())
            byIp.insert(d.toObject().value("ip").toString(), d.toObject());
        int back = 0;
        for (int i = 0; i < m_count; ++i) {
            const QJsonObject d = byIp.value(ip(i));
            // A device counts only when its restart count is above the baseline and it is online
            // again; a device missing from the listing reads 0 restarts and never counts.
            back += d.value("restarts").toInt() > m_restarts.at(i) &&
                    d.value("state").toString() == QLatin1String("online");
        }
        if (back == m_count) {
            // The baseline moves only on success, so after a timed-out wait the old counts stay.
            for (int i = 0; i < m_count; ++i)
                m_restarts[i] = byIp.value(ip(i)).value("restarts").toInt();
            return true;
        }
        QThread::msleep(200);
    }
    return false;
}
