#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The requests a benchmark's page sends, sent by `curl --parallel` instead: the yardstick of
// what the network and the simulator allow. Every request uses Digest with root/ardmere1.
//
//     CCurlParallel curl(300);
//     curl.add(url, {"data = \"system_reset=1\""});
//     const CCurlParallel::Result result = curl.run();
class CCurlParallel
{
public:
    struct Result
    {
        qint64 ms = -1;
        int answered200 = 0;
        // False when curl could not start or did not end within the time-out.
        bool finished = false;
    };

    explicit CCurlParallel(int parallelMax);

    // One request; options are lines of a curl config ("form = \"fimage=@/x.pkg\""). The body
    // goes to output (a file name), or nowhere.
    void add(const QString& url, const QStringList& options = {}, const QString& output = {});
    // Each transfer gives up after seconds (curl --max-time), as the program's time-out does.
    // Set before the first add(): it is an option of every request.
    void setMaxTimeS(int seconds) { m_maxTimeS = seconds; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int requestCount() const { return m_requests; }
    QString describe() const;

    Result run();

private:
    QTemporaryDir m_dir;
    QByteArray m_config;
    int m_requests = 0;
    int m_parallelMax;
    int m_maxTimeS = 0;
    int m_timeoutMs = 900000;
    bool m_written = false;
};
