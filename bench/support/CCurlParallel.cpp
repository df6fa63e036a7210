/*
 * Builds one curl config of requests separated by "next", writes it to a temporary folder on the
 * first run after any add, then runs curl in parallel mode on it and counts the 200 status codes
 * in its output.
 */
#include "CCurlParallel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

CCurlParallel::CCurlParallel(int parallelMax) : m_parallelMax(parallelMax) {}

void CCurlParallel::add(const QString& url, const QStringList& options, const QString& output)
{
    // Puts the separator before every request except the first.
    if (m_requests++ > 0)
        m_config += "next\n";
    QString text = QStringLiteral("url = \"%1\"\ndigest\nuser = \"root:ardmere1\"\n").arg(url);
    // Per request: "next" starts every request afresh, so an option given once on the command
    // line would bind only the first one.
    if (m_maxTimeS > 0)
        text += QStringLiteral("max-time = %1\n").arg(m_maxTimeS);
    for (const QString& option : options)
        text += option + QLatin1Char('\n');
    // write-out prints each transfer's status code on its own line, which run() counts; when no
    // output file is given, the body goes to /dev/null.
    text += QStringLiteral("output = \"%1\"\nwrite-out = \"%{http_code}\\n\"\n")
                .arg(output.isEmpty() ? QStringLiteral("/dev/null") : output);
    m_config += text.toUtf8();
    // Marks the file as stale, so the next run() writes it again.
    m_written = false;
}

QString CCurlParallel::describe() const
{
    return QStringLiteral("curl --parallel --parallel-max %1%2")
        .arg(m_parallelMax)
        .arg(m_maxTimeS > 0 ? QStringLiteral(" --max-time %1").arg(m_maxTimeS) : QString());
}

CCurlParallel::Result CCurlParallel::run()
{
    Result result;
    const QString path = m_dir.filePath(QStringLiteral("curl.cfg"));
    if (!m_written) {
        QFile config(path);
        // A failed or short write returns ms of -1 and finished as false.
        if (!config.open(QIODevice::WriteOnly) || config.write(m_config) != m_config.size())
            return result;
        m_written = true;
    }
    QStringList arguments{"--silent", "--parallel", "--parallel-max",
                          QString::number(m_parallelMax)};
    arguments << QStringLiteral("-K") << path;
    QProcess curl;
    QElapsedTimer clock;
    clock.start();
    curl.start(QStringLiteral("curl"), arguments);
    // Also false when curl could not start.
    result.finished = curl.waitForFinished(m_timeoutMs);
    result.ms = clock.elapsed();
    if (!result.finished) {
        curl.kill();
        curl.waitForFinished(5000);
    }
    // Each status line of 200 adds one; other three-digit codes do not contain "200".
    result.answered200 =
        QString::fromLatin1(curl.readAllStandardOutput()).count(QLatin1String("200"));
    return result;
}
