#include "CAuthorizeCtrl.h"
#include "CModelCtrl.h"
#include "CRunJournal.h"
#include "FileContents.h"
#include "MainPageFixture.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace mainpagetest;

// Authorization of the main list against simulated devices on 127.0.53.x: one device per
// outcome, the first two of them factory-new.
class TestAuthorize : public QObject
{
    Q_OBJECT

    CDeviceSimulator m_sim;
    const QString m_firstNew = QStringLiteral("127.0.53.1");
    const QString m_secondNew = QStringLiteral("127.0.53.2");
    const QString m_good = QStringLiteral("127.0.53.3");
    const QString m_otherPassword = QStringLiteral("127.0.53.4");
    const QString m_silent = QStringLiteral("127.0.53.5");
    const QString m_offline = QStringLiteral("127.0.53.6");
    const QString m_slow = QStringLiteral("127.0.53.7");

    std::unique_ptr<CMainPageCtrl> m_ctrl;
    // Each test's batches are journalled, in a journal of its own.
    QTemporaryDir m_journalDir;
    std::unique_ptr<CRunJournal> m_journal;

    QVector<CJournalRun> journalled() const
    {
        return m_journal->runsBetween(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                                      QDateTime::currentDateTimeUtc().addSecs(60));
    }

    // The line of the device with this MAC in run, or an empty line.
    static CJournalDevice lineOf(const CJournalRun& run, const QString& mac)
    {
        for (const CJournalDevice& device : run.devices) {
            if (device.mac == mac)
                return device;
        }
        return {};
    }

    void fillList(const QStringList& ips)
    {
        DeviceList devices;
        for (const QString& ip : ips)
            devices.push_back(record(ip));
        m_ctrl->chain()->listModel()->ResetList(devices);
    }

    bool waitForStatus(const QString& ip, int status, int timeoutMs = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (statusOf(*m_ctrl, ip) == status)
                return true;
            QTest::qWait(20);
        }
        qWarning() << ip << "has status" << statusOf(*m_ctrl, ip) << "not" << status;
        return false;
    }

private slots:
    void initTestCase()
    {
        writeSettings();
        registerDeviceMetaTypes();
        QVERIFY2(m_sim.start({"--count", "7", "--first-ip", "127.0.53.1", "--http-port", "8080",
                              "--https-port", "8443", "--factory-new", "2", "--discovery-port", "0",
                              "--restart-ms", "300"}),
                 qPrintable(m_sim.errorString()));
        QVERIFY(m_sim.setState(m_otherPassword, {{"password", "Different1"}}));
        QVERIFY(m_sim.setFault(m_silent, "silent"));
        QVERIFY(m_sim.setFault(m_offline, "offline"));
    }

    void init()
    {
        m_journal = std::make_unique<CRunJournal>();
        QVERIFY(m_journal->open(
            m_journalDir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "-" +
                                  QString::fromLatin1(QTest::currentDataTag()) + ".sqlite")));
        m_ctrl = std::make_unique<CMainPageCtrl>();
        m_ctrl->setJournal(m_journal.get());
    }

    void cleanup()
    {
        m_ctrl.reset();
        m_journal.reset();
    }

    void everyRowWhenNoneIsSelected()
    {
        fillList({m_firstNew, m_secondNew, m_good, m_otherPassword, m_silent, m_offline});
        QSignalSpy stopped(m_ctrl.get(), &CMainPageCtrl::authorizeStopped);
        QSignalSpy needPassword(m_ctrl.get(), &CMainPageCtrl::needToSetPassword);
        m_ctrl->authorize("root", "ardmere1");
        QCOMPARE(statusOf(*m_ctrl, m_good), int(CAuthorizeCtrl::Testing));

        QVERIFY(waitForStatus(m_good, CAuthorizeCtrl::Success));
        QVERIFY(waitForStatus(m_otherPassword, CAuthorizeCtrl::AuthFail));
        QVERIFY(waitForStatus(m_offline, CAuthorizeCtrl::ServerNotFound));
        QVERIFY(waitForStatus(m_firstNew, CAuthorizeCtrl::NeedToSetPassword));
        QVERIFY(waitForStatus(m_secondNew, CAuthorizeCtrl::NeedToSetPassword));
        QVERIFY(waitForStatus(m_silent, CAuthorizeCtrl::Timeout));
        QTRY_COMPARE(needPassword.count(), 1);
        QVERIFY(stopped.count() >= 1);

        // The identity answer fills the record of a device that was added by address.
        QCOMPARE(valueOf(*m_ctrl, m_good, CDeviceInfo::modelRole).toString(), QString("QF8360"));
        QCOMPARE(valueOf(*m_ctrl, m_good, CDeviceInfo::macRole).toString(),
                 QString("02-A5-7F-00-35-03"));
        QCOMPARE(valueOf(*m_ctrl, m_good, CDeviceInfo::firmwareRole).toString(), QString("0104a"));
        QCOMPARE(valueOf(*m_ctrl, m_good, CDeviceInfo::usernameRole).toString(), QString("root"));
        // Then the SD-card query of the devices that answered.
        QTRY_VERIFY(!valueOf(*m_ctrl, m_good, CDeviceInfo::sdCardStatusRole).toString().isEmpty());
        QCOMPARE(valueOf(*m_ctrl, m_otherPassword, CDeviceInfo::sdCardStatusRole).toString(),
                 QString());

        // One record of the batch, the MAC of a device added by address taken from its answer.
        const QVector<CJournalRun> runs = journalled();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.at(0).operation, QStringLiteral("authorize"));
        QVERIFY(!runs.at(0).aborted);
        QCOMPARE(runs.at(0).settings.value("username").toString(), QStringLiteral("root"));
        QCOMPARE(runs.at(0).devices.size(), 6);
        const CJournalDevice good = lineOf(runs.at(0), QStringLiteral("02-A5-7F-00-35-03"));
        QCOMPARE(good.model, QStringLiteral("QF8360"));
        QCOMPARE(good.addressBefore, m_good);
        QCOMPARE(good.statusCode, 104);
        QCOMPARE(good.statusText, QStringLiteral("Authorized successfully"));
        QMap<QString, int> codes;
        for (const CJournalDevice& device : runs.at(0).devices)
            codes.insert(device.addressBefore, device.statusCode);
        const QMap<QString, int> expected{{m_firstNew, 108}, {m_secondNew, 108},
                                          {m_good, 104},     {m_otherPassword, 101},
                                          {m_silent, 107},   {m_offline, 106}};
        QCOMPARE(codes, expected);
    }

    void needPasswordFollowsTheEndOfTheBatch()
    {
        fillList({m_firstNew, m_good});
        QList<QByteArray> order;
        connect(m_ctrl.get(), &CMainPageCtrl::authorizeStopped, this,
                [&order] { order.append("stopped"); });
        connect(m_ctrl.get(), &CMainPageCtrl::needToSetPassword, this,
                [&order] { order.append("needPassword"); });
        m_ctrl->authorize("root", "ardmere1");
        QTRY_COMPARE_WITH_TIMEOUT(order.count("needPassword"), 1, 10000);
        QCOMPARE(order.last(), QByteArray("needPassword"));
        QCOMPARE(order.at(order.size() - 2), QByteArray("stopped"));
    }

    void onlySelectedRowsAndPreTest()
    {
        fillList({m_good, m_otherPassword, m_silent});
        CModelCtrl* selection = m_ctrl->chain()->modelCtrl();
        // Selecting a never-tested row runs the pre-test on it with root and no password, whose
        // failure reads 100 whatever its cause.
        QVERIFY(selection->select(rowOf(*m_ctrl, m_otherPassword)));
        QVERIFY(waitForStatus(m_otherPassword, CAuthorizeCtrl::PreTestFailed));
        QCOMPARE(statusOf(*m_ctrl, m_good), -1);

        m_ctrl->authorize("root", "Different1");
        QVERIFY(waitForStatus(m_otherPassword, CAuthorizeCtrl::Success));
        QCOMPARE(statusOf(*m_ctrl, m_good), -1);
        QCOMPARE(statusOf(*m_ctrl, m_silent), -1);

        // A row already authorized is not pre-tested again when selected. Each change of the
        // selection runs one pre-test round, which ends with authorizeStopped: at once when it
        // takes no row, only after the device's answer when it does.
        QSignalSpy selectionChanged(selection, &CModelCtrl::selectionChanged);
        QSignalSpy stopped(m_ctrl.get(), &CMainPageCtrl::authorizeStopped);
        QVERIFY(selection->select(rowOf(*m_ctrl, m_otherPassword)));
        QVERIFY(selection->select(rowOf(*m_ctrl, m_otherPassword)));
        QVERIFY(selectionChanged.count() >= 1);
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), selectionChanged.count(), 10000);
        QCOMPARE(statusOf(*m_ctrl, m_otherPassword), int(CAuthorizeCtrl::Success));
        // The pre-tests run by themselves and leave no record; the user's batch does.
        const QVector<CJournalRun> runs = journalled();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.at(0).devices.size(), 1);
        QCOMPARE(runs.at(0).devices.at(0).addressBefore, m_otherPassword);
    }

    void lateAnswerChangesNothing()
    {
        QVERIFY(m_sim.setFault(m_slow, "slow", {{"delayMs", 800}}));
        fillList({m_slow});
        QSignalSpy stopped(m_ctrl.get(), &CMainPageCtrl::authorizeStopped);
        m_ctrl->authorize("root", "ardmere1");
        QCOMPARE(statusOf(*m_ctrl, m_slow), int(CAuthorizeCtrl::Testing));
        CDeviceSortFilterModel* view = m_ctrl->chain()->sortFilterModel();
        QVERIFY(view->setData(view->index(0, 0), 806, CDeviceInfo::statusRole));
        // The answer's status and identity reach the list through queued calls posted before
        // the batch ends: a call queued when it ends runs after them.
        bool answerApplied = false;
        QObject marker; // ends the connection and any queued call with this test
        connect(m_ctrl.get(), &CMainPageCtrl::authorizeStopped, &marker, [&] {
            QMetaObject::invokeMethod(
                &marker, [&answerApplied] { answerApplied = true; }, Qt::QueuedConnection);
        });
        QVERIFY(stopped.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(answerApplied, 10000);
        QCOMPARE(statusOf(*m_ctrl, m_slow), 806);
        QCOMPARE(valueOf(*m_ctrl, m_slow, CDeviceInfo::modelRole).toString(), QString());
        QVERIFY(m_sim.setFault(m_slow, "none"));
    }

    void abortEndsTheBatchAsTimedOut()
    {
        fillList({m_silent});
        m_ctrl->authorize("root", "ardmere1");
        QCOMPARE(statusOf(*m_ctrl, m_silent), int(CAuthorizeCtrl::Testing));
        QSignalSpy stopped(m_ctrl.get(), &CMainPageCtrl::authorizeStopped);
        m_ctrl->abortAllWorkingJobs();
        QVERIFY(waitForStatus(m_silent, CAuthorizeCtrl::Timeout, 1000));
        QVERIFY(stopped.count() >= 1);
        const QVector<CJournalRun> runs = journalled();
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs.at(0).aborted);
        QCOMPARE(runs.at(0).devices.size(), 1);
        QCOMPARE(runs.at(0).devices.at(0).statusCode, 107);
        QCOMPARE(runs.at(0).devices.at(0).statusText, QStringLiteral("Disconnected"));
    }

    // How many rows of the list hold each status.
    QMap<int, int> statusCounts() const
    {
        QMap<int, int> counts;
        CDeviceSortFilterModel* view = m_ctrl->chain()->sortFilterModel();
        for (int row = 0; row < view->rowCount(); ++row)
            ++counts[view->valueAt(row, CDeviceInfo::statusRole).toInt()];
        return counts;
    }

    // A site's batch reaches the client a slice at a time; every device still ends once, with
    // the status of its answer, of the abort, or of the batch that replaced it.
    void aSiteIsSentInSlices_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("status");
        QTest::newRow("answered") << "answered" << int(CAuthorizeCtrl::ServerNotFound);
        QTest::newRow("aborted") << "aborted" << int(CAuthorizeCtrl::Timeout);
        QTest::newRow("pre-test replaced") << "replaced" << int(CAuthorizeCtrl::PreTestFailed);
        // The batch's time is up before its second slice is due: the rest never leave.
        QTest::newRow("time up") << "timeUp" << int(CAuthorizeCtrl::Timeout);
    }

    void aSiteIsSentInSlices()
    {
        QFETCH(QString, ending);
        QFETCH(int, status);
        // Nothing listens on the discard port: every request is refused at once.
        const int devices = 4500;
        DeviceList list;
        for (int i = 0; i < devices; ++i) {
            auto device = record(QStringLiteral("127.0.%1.%2").arg(60 + i / 250).arg(1 + i % 250));
            device->httpPort = 9;
            list.push_back(device);
        }
        m_ctrl->chain()->listModel()->ResetList(list);
        QSignalSpy stopped(m_ctrl.get(), &CMainPageCtrl::authorizeStopped);
        CModelCtrl* selection = m_ctrl->chain()->modelCtrl();
        if (ending == "timeUp")
            m_ctrl->authorizeCtrl()->infoClient()->SetTimeout(1);
        if (ending == "replaced") {
            QVERIFY(selection->selectAll());
            QTRY_VERIFY(m_ctrl->authorizeCtrl()->infoClient()->PendingCount() > 0);
        } else {
            m_ctrl->authorize("root", "ardmere1");
        }
        QCOMPARE(statusCounts(), (QMap<int, int>{{int(CAuthorizeCtrl::Testing), devices}}));
        QVERIFY(m_ctrl->authorizeCtrl()->infoClient()->PendingCount() <=
                CAuthorizeCtrl::kJobsPerSlice);

        if (ending == "aborted")
            m_ctrl->abortAllWorkingJobs();
        else if (ending == "replaced")
            QVERIFY(selection->select(0));
        if (ending == "timeUp") {
            // Requests of the first slice may be refused before the time is up.
            const auto ended = [&] {
                const QMap<int, int> counts = statusCounts();
                return counts.value(status) + counts.value(int(CAuthorizeCtrl::ServerNotFound)) ==
                       devices;
            };
            QTRY_VERIFY_WITH_TIMEOUT(ended(), 30000);
            QVERIFY2(statusCounts().value(status) >= devices - CAuthorizeCtrl::kJobsPerSlice,
                     qPrintable(QString::number(statusCounts().value(status))));
            QTRY_VERIFY(stopped.count() >= 1);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(statusCounts(), (QMap<int, int>{{status, devices}}), 30000);
        QTRY_VERIFY(stopped.count() >= 1);
        QCOMPARE(m_ctrl->authorizeCtrl()->infoClient()->PendingCount(), 0);
        if (ending == "replaced") {
            QVERIFY(journalled().isEmpty());
            return;
        }
        const QVector<CJournalRun> runs = journalled();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.at(0).aborted, ending == "aborted");
        QCOMPARE(runs.at(0).devices.size(), devices);
        QMap<int, int> journalledCodes;
        for (const CJournalDevice& device : runs.at(0).devices)
            ++journalledCodes[device.statusCode];
        QCOMPARE(journalledCodes, (QMap<int, int>{{status, devices}}));
    }

    // Factory-new devices get their first password through factory mode, then are authorized
    // with it. The password holds every character that a command split at "&" and "=" would
    // otherwise mangle.
    void firstPasswordThroughFactoryMode()
    {
        QVERIFY(m_sim.setState(
            m_firstNew, {{"params", QJsonObject{{"layout_defaultpassword_type", "31"},
                                                {"layout_defaultpassword_length", "10~32"}}}}));
        fillList({m_firstNew, m_secondNew});
        QSignalSpy needPassword(m_ctrl.get(), &CMainPageCtrl::needToSetPassword);
        m_ctrl->authorize("root", "ardmere1");
        QVERIFY(needPassword.wait(10000));

        const QVariantMap rule = m_ctrl->getPasswordPolicyRuleForSetNewPassword(
            m_ctrl->authorizeCtrl()->needPasswordJobs().first().toMap().value("ip") == m_firstNew
                ? 0
                : 1);
        QCOMPARE(rule.value("minPasswordLength").toInt(), 10);
        QCOMPARE(rule.value("maxPasswordLength").toInt(), 32);
        QVERIFY(rule.value("atLeastOneCapital").toBool());

        const QString password = QStringLiteral("Ab1&c%d=e+f 'g");
        QSignalSpy authorizing(m_ctrl.get(), &CMainPageCtrl::authorizing);
        m_ctrl->setNewFWPassword(password);
        QVERIFY(waitForStatus(m_firstNew, CAuthorizeCtrl::Success));
        QVERIFY(waitForStatus(m_secondNew, CAuthorizeCtrl::Success));
        QVERIFY(authorizing.count() >= 2);
        QCOMPARE(valueOf(*m_ctrl, m_firstNew, CDeviceInfo::passwordRole).toString(), password);
        for (const QString& ip : {m_firstNew, m_secondNew}) {
            const QJsonObject device = m_sim.device(ip);
            QCOMPARE(device.value("firstUse").toBool(), false);
            QCOMPARE(device.value("password").toString(), password);
        }

        // The batch that found them factory-new, then the one that tried their first password;
        // neither password reaches the file.
        const QVector<CJournalRun> runs = journalled();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(0).operation, QStringLiteral("authorize"));
        QCOMPARE(runs.at(1).operation, QStringLiteral("firstPassword"));
        QCOMPARE(runs.at(1).devices.size(), 2);
        for (const CJournalDevice& device : runs.at(1).devices)
            QCOMPARE(device.statusCode, 104);
        const QString path = m_journal->path();
        m_journal->close();
        const QByteArray files = databaseBytes(path);
        QVERIFY(!files.isEmpty());
        QVERIFY(!files.contains(password.toUtf8()));
        QVERIFY(!files.contains("ardmere1"));
    }
};

QTEST_MAIN(TestAuthorize)
#include "tst_authorize.moc"
