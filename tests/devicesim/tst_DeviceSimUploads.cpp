// Large uploads stream through the simulator: it keeps what its checks read (a part's first
// bytes, its size and digest), never the whole body, so that a benchmark's first run does not
// pay for the simulator's growth.
#include "CCurl.h"
#include "CDeviceSimulator.h"
#include "CFreePort.h"
#include "CMultipartForm.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kPlain = QStringLiteral("127.0.18.1");
const QString kTls = QStringLiteral("127.0.18.2");

// The firmware file: its header line, then blocks that look like the start of a delimiter.
const QByteArray kHeader("ARDMERE-FIRMWARE model=QD8182 version=0777z\n");
const int kBlocks = 258111;
// Size and digest of that file, from sha256sum and stat.
const qint64 kFileSize = 67108904;
const QString kFileSha256 =
    QStringLiteral("1d57a7a71410e15ffa403728057069fb8ec47e0abd70f299f10dd835e172aa9b");

// The highest resident set size of a process so far, in kB (VmHWM); -1 when unknown.
qint64 peakResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line("^VmHWM:\\s+(\\d+) kB", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QJsonObject lastUploadPart(const QJsonArray& received, const QString& path)
{
    QJsonObject found;
    for (const QJsonValue& v : received) {
        const QJsonObject r = v.toObject();
        if (r["path"] == path && !r["parts"].toArray().isEmpty())
            found = r["parts"].toArray().first().toObject();
    }
    return found;
}
} // namespace

class tst_DeviceSimUploads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largeFirmwareStreamsThrough_data();
    void largeFirmwareStreamsThrough();
    void formComesInPieces_data();
    void formComesInPieces();

private:
    CDeviceSimulator m_sim;
    QTemporaryDir m_dir;
    QString m_firmware;
};

void tst_DeviceSimUploads::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_firmware = m_dir.filePath("QD8182-QXOR-0100a.bin");
    QFile file(m_firmware);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kHeader);
    QByteArray block("\r\n--");
    for (int i = 0; i < 256; ++i)
        block.append(static_cast<char>(i));
    for (int i = 0; i < kBlocks; ++i)
        file.write(block);
    file.close();
    QCOMPARE(file.size(), kFileSize);

    // A sanitized simulator holds what it frees in a quarantine of up to 256 MB, which would
    // count as held bodies here; without it, its peak measures what the code keeps.
    QByteArray asan = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    QVERIFY2(m_sim.start({"--count", "2", "--first-ip", kPlain, "--http-port", "18080",
                          "--https-port", "18443", "--models", "QD8182", "--discovery-port",
                          QString::number(CFreePort::udp())}),
             qPrintable(m_sim.errorString()));
    QVERIFY(m_sim.setState(kPlain, {{"restartMs", 500}}));
    QVERIFY(m_sim.setState(kTls, {{"restartMs", 500}}));
}

void tst_DeviceSimUploads::largeFirmwareStreamsThrough_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("baseUrl");
    QTest::newRow("http") << kPlain << "http://" + kPlain + ":18080";
    QTest::newRow("https") << kTls << "https://" + kTls + ":18443";
}

void tst_DeviceSimUploads::largeFirmwareStreamsThrough()
{
    QFETCH(QString, ip);
    QFETCH(QString, baseUrl);
    QVERIFY(m_sim.clearReceived(ip));
    const qint64 before = peakResidentKb(m_sim.processId());
    QVERIFY(before > 0);

    const CCurl::SResult r =
        CCurl::run({"--digest", "-u", "root:ardmere1", "-F", "fimage=@" + m_firmware,
                    baseUrl + "/cgi-bin/admin/upgrade.cgi"},
                   120000);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.status, 200);
    QVERIFY2(r.body.startsWith("OK: firmware accepted"), r.body.constData());

    // The whole body went through (size and digest) but was never held: the simulator's peak
    // grew by far less than the 64 MB it was sent.
    const qint64 after = peakResidentKb(m_sim.processId());
    QVERIFY2(after - before < 16 * 1024,
             qPrintable(QStringLiteral("VmHWM grew from %1 kB to %2 kB").arg(before).arg(after)));
    const QJsonObject part = lastUploadPart(m_sim.lastReceived(ip), "/cgi-bin/admin/upgrade.cgi");
    QCOMPARE(part["name"].toString(), QStringLiteral("fimage"));
    QCOMPARE(part["fileName"].toString(), QStringLiteral("QD8182-QXOR-0100a.bin"));
    QCOMPARE(part["size"].toVariant().toLongLong(), kFileSize);
    QCOMPARE(part["sha256"].toString(), kFileSha256);
    // The header line was kept: its version wins over the one in the file name.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.device(ip)["firmware"].toString(),
                              QStringLiteral("QD8182-QXOR-0777z"), 20000);
}

void tst_DeviceSimUploads::formComesInPieces_data()
{
    QTest::addColumn<int>("pieceSize");
    QTest::newRow("one byte") << 1;
    QTest::newRow("three bytes") << 3;
    QTest::newRow("about a delimiter") << 37;
    QTest::newRow("whole body") << (1 << 30);
}

void tst_DeviceSimUploads::formComesInPieces()
{
    QFETCH(int, pieceSize);
    const std::string big(100000, 'a');
    const std::string body = "preamble\r\n--XyZ\r\n"
                             "Content-Disposition: form-data; name=\"a\"\r\n\r\n"
                             "hello\r\n--XyZ\r\n"
                             "Content-Disposition: form-data; name=\"f\"; filename=\"x.bin\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n" +
                             big + "\r\n--XyZ\r\n" +
                             "Content-Disposition: form-data; name=\"near\"\r\n\r\n"
                             "\r\n--XyQ\r\n-\r\n--XyZ--\r\n";
    devsim::CMultipartForm form;
    QVERIFY(form.begin("multipart/form-data; boundary=\"XyZ\""));
    for (std::size_t at = 0; at < body.size(); at += static_cast<std::size_t>(pieceSize))
        form.feed(body.data() + at, std::min(body.size() - at, std::size_t(pieceSize)));
    QVERIFY(form.finish());

    QCOMPARE(int(form.parts().size()), 3);
    const devsim::CMultipartForm::SPart& text = form.parts()[0];
    QCOMPARE(QString::fromStdString(text.name), QStringLiteral("a"));
    QCOMPARE(QString::fromStdString(text.data), QStringLiteral("hello"));
    QCOMPARE(QString::fromStdString(text.sha256),
             QStringLiteral("2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824"));
    const devsim::CMultipartForm::SPart& file = form.parts()[1];
    QCOMPARE(QString::fromStdString(file.fileName), QStringLiteral("x.bin"));
    QCOMPARE(QString::fromStdString(file.contentType), QStringLiteral("application/octet-stream"));
    QCOMPARE(int(file.size), 100000);
    QCOMPARE(int(file.data.size()), 65536);
    QVERIFY(!file.whole());
    QCOMPARE(QString::fromStdString(file.sha256),
             QStringLiteral("6d1cf22d7cc09b085dfc25ee1a1f3ae0265804c607bc2074ad253bcc82fd81ee"));
    QCOMPARE(QString::fromStdString(form.parts()[2].data), QStringLiteral("\r\n--XyQ\r\n-"));
}

QTEST_GUILESS_MAIN(tst_DeviceSimUploads)
#include "tst_DeviceSimUploads.moc"
