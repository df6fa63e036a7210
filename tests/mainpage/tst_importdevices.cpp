#include "CAuthorizeCtrl.h"
#include "CImportDeviceCtrl.h"
#include "MainPageFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace mainpagetest;

// Adding devices by address and importing them from files, against simulated devices on
// 127.0.51.x.
class TestImportDevices : public QObject
{
    Q_OBJECT

    CDeviceSimulator m_sim;
    // Lives for the whole test case, so files written by different tests share it and a reused
    // name overwrites the earlier file.
    QTemporaryDir m_dir;
    std::unique_ptr<CMainPageCtrl> m_ctrl;

    // Returns the path even when the file cannot be opened, so a failed write shows up later as a
    // missing or empty file.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    // The source model, not the sort/filter view, so row numbers read here follow insertion order.
    CDeviceListModel* list() { return m_ctrl->chain()->listModel(); }

    QString topIp() { return list()->index(0, 0).data(CDeviceInfo::ipRole).toString(); }

    // A device not in the view gives an invalid QVariant, which reads as false.
    bool isNew(const QString& ip)
    {
        return valueOf(*m_ctrl, ip, CDeviceInfo::newItemRole).toBool();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeSettings();
        registerDeviceMetaTypes();
        QVERIFY2(m_sim.start({"--count", "4", "--first-ip", "127.0.51.1", "--http-port", "8080",
                              "--https-port", "8443", "--discovery-port", "0"}),
                 qPrintable(m_sim.errorString()));
        QVERIFY(m_sim.setFault("127.0.51.3", "silent"));
        QVERIFY(m_sim.setFault("127.0.51.4", "auth-reject"));
    }

    void init()
    {
        // A new controller per test, so no list rows or jobs carry over between tests.
        m_ctrl = std::make_unique<CMainPageCtrl>();
        // Credentials for adding come from the last authorization.
        m_ctrl->authorizeCtrl()->authorize("root", "ardmere1", true);
    }

    void cleanup() { m_ctrl.reset(); }

    void jobsFromLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("contexts");

        QTest::newRow("plain") << QByteArray("a,b,127.0.51.1,8080,8443\n")
                               << QStringList{"127.0.51.1_8080_8443"};
        // Blank lines and lines of only three fields give no job.
        QTest::newRow("blank lines and short lines")
            << QByteArray("\n\na,b,127.0.51.1\n\na,b,127.0.51.2,80\n")
            << QStringList{"127.0.51.2_80_0"};
        QTest::newRow("quoted field with comma")
            << QByteArray("\"Lobby, east\",x,127.0.51.1,8080,8443,\"note, more\"\n")
            << QStringList{"127.0.51.1_8080_8443"};
        // A non-number and an empty field both read 0, yet the line still yields a job.
        QTest::newRow("http port not a number, https empty")
            << QByteArray("a,b,127.0.51.1,abc,\n") << QStringList{"127.0.51.1_0_0"};
        // A port out of range also reads 0, but a line whose ports are both out of range gives no
        // job.
        QTest::newRow("both ports out of range")
            << QByteArray("a,b,127.0.51.1,70000,99999\n") << QStringList{};
        QTest::newRow("one port out of range")
            << QByteArray("a,b,127.0.51.1,70000,443\n") << QStringList{"127.0.51.1_0_443"};
        QTest::newRow("not a host name")
            << QByteArray("a,b,not a host,80,443\na,b,bad/host,80,443\na,b,,80,443\n")
            << QStringList{};
        QTest::newRow("host name") << QByteArray("a,b,cam-7.site.example,80,443\n")
                                   << QStringList{"cam-7.site.example_80_443"};
        // Only the first line with a given address and http port is kept, so 8080,2 is dropped,
        // while port 81 makes a job of its own.
        QTest::newRow("same address and port once")
            << QByteArray("a,b,127.0.51.1,8080,1\na,b,127.0.51.1,8080,2\na,b,127.0.51.1,81,3\n")
            << QStringList{"127.0.51.1_8080_1", "127.0.51.1_81_3"};
        // Invalid bytes in the other fields do not drop the line; the one-byte second line is too
        // short.
        QTest::newRow("not UTF-8") << QByteArray("\xc3\x28,\xe2\x82,127.0.51.1,8080,8443\n\xff\n")
                                   << QStringList{"127.0.51.1_8080_8443"};
        // The carriage return does not reach the https port, which still reads 8443.
        QTest::newRow("windows line ends")
            << QByteArray("a,b,127.0.51.1,8080,8443\r\n") << QStringList{"127.0.51.1_8080_8443"};
    }

    // ok stays true even when the file's lines give no job, as the empty rows show, so ok does not
    // mean that some job was found.
    void jobsFromLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, contexts);
        bool ok = false;
        const QVariantList jobs =
            CImportDeviceCtrl::jobsFromFile(writeFile("lines.csv", content), "u", "p", &ok);
        QVERIFY(ok);
        QStringList got;
        for (const QVariant& job : jobs)
            got.append(job.toMap().value("context").toString());
        QCOMPARE(got, contexts);
    }

    // A huge file is read without trouble and cut at the most one batch may send.
    void millionLines()
    {
        QByteArray content;
        content.reserve(40 * 1000000);
        for (int i = 0; i < 1000000; ++i)
            content += "n,m,127.1." + QByteArray::number(i / 250 % 250) + '.' +
                       QByteArray::number(i % 250 + 1) + ',' +
                       QByteArray::number(1000 + i / 62500) + ",443\n";
        bool ok = false;
        const QVariantList jobs =
            CImportDeviceCtrl::jobsFromFile(writeFile("million.csv", content), "u", "p", &ok);
        QVERIFY(ok);
        // Every line is valid and distinct, so the count equals the cap exactly.
        QCOMPARE(jobs.size(), CImportDeviceCtrl::kMaxJobsPerFile);
    }

    // A path never written, and a file whose lines are all too short or whose address is not a
    // host name.
    void unusableFileReportsAnError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << "missing.csv" << QByteArray();
        QTest::newRow("no usable line") << "bad.csv" << QByteArray("x\ny,z\na,b,%%%,80,443\n");
    }

    void unusableFileReportsAnError()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // Empty content means nothing is written, so the path stays absent.
        const QString path = content.isEmpty() ? m_dir.filePath(name) : writeFile(name, content);
        QSignalSpy error(m_ctrl.get(), &CMainPageCtrl::importFileError);
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::importDevicesFinished);
        // The call still returns true. The error arrives later through importFileError, and
        // importDevicesFinished never fires.
        QVERIFY(m_ctrl->importDevices(path));
        QVERIFY(error.wait(5000));
        QCOMPARE(finished.count(), 0);
    }

    // One device listed already, one new: the listed one moves to the top, the new one is
    // identified and inserted at the top, both marked new.
    void importListedAndNew()
    {
        // .9 and .8 have no simulated device but are only listed and are never contacted.
        list()->ResetList({record("127.0.51.9"), record("127.0.51.1"), record("127.0.51.8")});
        const QString path = writeFile("two.csv", "a,b,127.0.51.1,8080,8443\n"
                                                  "a,b,127.0.51.2,8080,8443\n");
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::importDevicesFinished);
        QSignalSpy failed(m_ctrl.get(), &CMainPageCtrl::someImportFailed);
        QVERIFY(m_ctrl->importDevices(path));
        QVERIFY(finished.wait(10000));
        QCOMPARE(failed.count(), 0);
        // Three rows already listed plus one new device.
        QCOMPARE(list()->rowCount(), 4);
        QCOMPARE(topIp(), QString("127.0.51.2"));
        QCOMPARE(list()->index(1, 0).data(CDeviceInfo::ipRole).toString(), QString("127.0.51.1"));
        QTRY_VERIFY(isNew("127.0.51.1"));
        QVERIFY(isNew("127.0.51.2"));
        QVERIFY(!isNew("127.0.51.9"));
        QCOMPARE(valueOf(*m_ctrl, "127.0.51.2", CDeviceInfo::modelRole).toString(),
                 QString("QB9365"));
        QCOMPARE(valueOf(*m_ctrl, "127.0.51.2", CDeviceInfo::macRole).toString(),
                 QString("02-A5-7F-00-33-02"));
        QCOMPARE(valueOf(*m_ctrl, "127.0.51.2", CDeviceInfo::httpsPortRole).toInt(), 8443);
        // A record that came in by import is not marked as found by discovery.
        QVERIFY(!valueOf(*m_ctrl, "127.0.51.2", CDeviceInfo::drmSearchedRole).toBool());
    }

    void importOnlyListedDevicesSendsNothing()
    {
        list()->ResetList({record("127.0.51.1")});
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::importDevicesFinished);
        // Clearing the device's received requests first lets the empty log below show that the
        // import sent it nothing.
        QVERIFY(m_sim.clearReceived("127.0.51.1"));
        QVERIFY(m_ctrl->importDevices(writeFile("listed.csv", "a,b,127.0.51.1,8080,8443\n")));
        QVERIFY(finished.wait(5000));
        QCOMPARE(list()->rowCount(), 1);
        // A device already listed is still marked new, without any request being sent to it.
        QVERIFY(isNew("127.0.51.1"));
        QCOMPARE(m_sim.lastReceived("127.0.51.1").size(), 0);
    }

    void importWithFailures()
    {
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::importDevicesFinished);
        QSignalSpy failed(m_ctrl.get(), &CMainPageCtrl::someImportFailed);
        // .2 answers, .3 is silent and nothing listens on .250, so only .2 reaches the list, which
        // starts empty in this fresh controller.
        QVERIFY(m_ctrl->importDevices(writeFile("mixed.csv", "a,b,127.0.51.2,8080,8443\n"
                                                             "a,b,127.0.51.3,8080,8443\n"
                                                             "a,b,127.0.51.250,8080,8443\n")));
        QVERIFY(finished.wait(15000));
        QCOMPARE(failed.count(), 1);
        // The failed addresses come back in file order.
        QCOMPARE(m_ctrl->getFailedImport(),
                 QVariantList({QString("127.0.51.3"), QString("127.0.51.250")}));
        QCOMPARE(list()->rowCount(), 1);
        // What stays after the run is what the report reads, not the credentials it was sent with.
        for (const QVariant& job : m_ctrl->importCtrl()->jobs())
            QCOMPARE(job.toMap().keys(), QStringList({"ip", "statusRole"}));
    }

    void addByAddress_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("model");

        QTest::newRow("answers") << "127.0.51.2"
                                 << "8080" << true << -1 << "QB9365";
        // A device that refuses the credentials is still added, but with an empty model.
        QTest::newRow("refuses credentials: added without identity") << "127.0.51.4"
                                                                     << "8080" << true << -1 << "";
        QTest::newRow("silent") << "127.0.51.3"
                                << "8080" << false << int(CMainPageCtrl::Timeout) << "";
        QTest::newRow("nothing listens")
            << "127.0.51.200"
            << "8080" << false << int(CMainPageCtrl::UnknownFail) << "";
    }

    void addByAddress()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(bool, succeeds);
        QFETCH(int, error);
        QFETCH(QString, model);

        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::addDeviceFinished);
        QSignalSpy succeeded(m_ctrl.get(), &CMainPageCtrl::addDeviceSucceeded);
        QSignalSpy failed(m_ctrl.get(), &CMainPageCtrl::addDeviceFailed);
        // true only means the request was accepted. The outcome comes later through
        // addDeviceFinished, along with exactly one of the succeeded or failed signals.
        QVERIFY(m_ctrl->addDevice(ip, port));
        QVERIFY(finished.wait(15000));
        QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
        QCOMPARE(failed.count(), succeeds ? 0 : 1);
        if (succeeds) {
            QCOMPARE(topIp(), ip);
            QVERIFY(isNew(ip));
            QCOMPARE(valueOf(*m_ctrl, ip, CDeviceInfo::modelRole).toString(), model);
        } else {
            QCOMPARE(m_ctrl->addCtrl()->failedJobs().size(), 1);
            // The failed signal's first argument carries the error as the E_Add_Device_Error enum.
            QCOMPARE(failed.first().first().value<CMainPageCtrl::E_Add_Device_Error>(),
                     CMainPageCtrl::E_Add_Device_Error(error));
            QCOMPARE(list()->rowCount(), 0);
        }
    }

    void addListedDeviceMovesItToTheTop()
    {
        list()->ResetList({record("127.0.51.9"), record("127.0.51.2")});
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::addDeviceFinished);
        QSignalSpy succeeded(m_ctrl.get(), &CMainPageCtrl::addDeviceSucceeded);
        QVERIFY(m_ctrl->addDevice("127.0.51.2", "8080"));
        // Both counts are read without waiting, so for a device already listed, addDeviceSucceeded
        // is emitted inside addDevice and addDeviceFinished is not emitted at all.
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(topIp(), QString("127.0.51.2"));
        QVERIFY(isNew("127.0.51.2"));
        QCOMPARE(list()->rowCount(), 2);
    }

    // A site's file: its new devices enter the list a slice at a time, the file's last slice
    // first, so that they end up at the top in file order; the run ends after the last slice.
    void siteImportEntersInSlices()
    {
        // A simulator of its own for 4500 devices, kept separate from the test case's four.
        CDeviceSimulator site;
        QVERIFY2(site.start({"--count", "4500", "--first-ip", "127.3.0.1", "--http-port", "8080",
                             "--https-port", "8443", "--discovery-port", "0"}),
                 qPrintable(site.errorString()));
        // Highest address first, so that file order is neither address order nor answer order.
        QByteArray csv;
        QStringList fileOrder;
        for (int i = 4500; i >= 1; --i) {
            const QString ip = QStringLiteral("127.3.%1.%2").arg(i / 256).arg(i % 256);
            fileOrder.append(ip);
            csv += "a,b," + ip.toUtf8() + ",8080,8443\n";
        }
        // Thousands of answers need more than the fixture's short time limit under the
        // sanitizers; the controller reads it when it is made.
        struct RestoreSettings
        {
            // Restores the fixture settings on every exit, including the early return of a failed
            // QVERIFY.
            ~RestoreSettings() { writeSettings(); }
        } restore;
        writeSettings({}, 60000);
        m_ctrl = std::make_unique<CMainPageCtrl>();
        m_ctrl->authorizeCtrl()->authorize("root", "ardmere1", true);
        list()->ResetList({record("127.0.51.9")});
        // Each emission carries the parent, the first row and the last row, so a slice's size is
        // last - first + 1.
        QSignalSpy inserted(list(), &QAbstractItemModel::rowsInserted);
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::importDevicesFinished);
        QSignalSpy failed(m_ctrl.get(), &CMainPageCtrl::someImportFailed);
        QVERIFY(m_ctrl->importDevices(writeFile("site.csv", csv)));
        QVERIFY(finished.wait(60000));
        QCOMPARE(failed.count(), 0);
        QList<int> sizes;
        for (const QList<QVariant>& insertion : qAsConst(inserted))
            sizes.append(insertion.at(2).toInt() - insertion.at(1).toInt() + 1);
        // 4500 new devices arrive as two full slices of 2000 and a remainder of 500.
        QCOMPARE(sizes, QList<int>({2000, 2000, 500}));
        QCOMPARE(list()->rowCount(), 4501);
        QStringList top;
        // Rows 0 to 4499 hold the new devices, and the device listed beforehand is pushed down to
        // row 4500.
        for (int row = 0; row < 4500; ++row)
            top.append(list()->index(row, 0).data(CDeviceInfo::ipRole).toString());
        QCOMPARE(top, fileOrder);
        QCOMPARE(list()->index(4500, 0).data(CDeviceInfo::ipRole).toString(),
                 QString("127.0.51.9"));
        QVERIFY(isNew("127.3.17.148"));
        QVERIFY(isNew("127.3.0.1"));
        QVERIFY(!isNew("127.0.51.9"));
        QCOMPARE(finished.count(), 1);

        // Stopped while slices are still waiting: every answered device goes in at once, whole,
        // and the run ends there and then.
        list()->ResetList({});
        // The spies are reused for the second run, so their counts from the first run are cleared.
        inserted.clear();
        finished.clear();
        QVERIFY(m_ctrl->importDevices(writeFile("site.csv", csv)));
        // Waits for the first slice only, so further slices are still pending when the import is
        // aborted.
        QVERIFY(inserted.wait(60000));
        QCOMPARE(finished.count(), 0);
        m_ctrl->importCtrl()->abort();
        // Read without waiting, so abort emits importDevicesFinished before it returns.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(list()->rowCount(), 4500);
        // The list was emptied first, so all 4500 rows are the file's devices, with its first line
        // on top.
        QCOMPARE(topIp(), QString("127.3.17.148"));
        // One insertion for the first slice, plus one for all the rest at the abort.
        QCOMPARE(inserted.count(), 2);
    }

    void addRefusesABadPort()
    {
        QSignalSpy finished(m_ctrl.get(), &CMainPageCtrl::addDeviceFinished);
        // 65536 is above the largest port, and "80a" is not a number; both calls fail at once with
        // false.
        QVERIFY(!m_ctrl->addDevice("127.0.51.2", "65536"));
        QVERIFY(!m_ctrl->addDevice("127.0.51.2", "80a"));
        // Gives any queued signal time to arrive, so the zero count below shows that no request
        // was started.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_MAIN(TestImportDevices)
#include "tst_importdevices.moc"
