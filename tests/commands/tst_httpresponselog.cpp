// What the HTTP response log writes: never a password, whatever URL or body it is given.
#include "CHttpResponseLog.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

class TestHttpResponseLog : public QObject
{
    Q_OBJECT

private slots:
    void recordedUrl_data();
    void recordedUrl();
    void recordedBody_data();
    void recordedBody();
    void appendWritesTheMaskedRecord();
};

void TestHttpResponseLog::recordedUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("recorded");

    const QString device = QStringLiteral("http://10.0.0.5:8080");
    QTest::newRow("user information") << device.left(7) + "root:Zq7-secret-PW@" + device.mid(7) +
                                             "/cgi-bin/admin/getparam.cgi?system_hostname"
                                      << device + "/cgi-bin/admin/getparam.cgi?system_hostname";
    QTest::newRow("first password")
        << device + "/factorymode/cgi-bin/admin/editaccount.cgi?method=edit&userpass=Zq7-secret-PW"
                    "&username=root"
        << device + "/factorymode/cgi-bin/admin/editaccount.cgi?method=edit&userpass=***"
                    "&username=root";
    QTest::newRow("batch setup root password, encoded")
        << device + "/cgi-bin/admin/setparam.cgi?system_hostname=cam1&security_user_i0_pass=Zq7"
                    "%26secret%3DPW&https_enable=1"
        << device + "/cgi-bin/admin/setparam.cgi?system_hostname=cam1&security_user_i0_pass=***"
                    "&https_enable=1";
    QTest::newRow("SNMP passwords and community")
        << device + "/cgi-bin/admin/setparam.cgi?snmp_v3_ropassword=a1&snmp_v3_rwencryptpassword=b2"
                    "&snmp_v2_rocommunity=c3"
        << device + "/cgi-bin/admin/setparam.cgi?snmp_v3_ropassword=***"
                    "&snmp_v3_rwencryptpassword=***&snmp_v2_rocommunity=***";
    QTest::newRow("any case, pwd, secret")
        << device + "/x.cgi?PassWord=a&NEWPWD=b&ClientSecret=c&mode=d"
        << device + "/x.cgi?PassWord=***&NEWPWD=***&ClientSecret=***&mode=d";
    QTest::newRow("encoded name") << device + "/x.cgi?user%70ass=a&b=c"
                                  << device + "/x.cgi?userpass=***&b=c";
    QTest::newRow("names read, no values")
        << device + "/cgi-bin/admin/getparam.cgi?security_user_i0_pass&snmp_v3_ropassword"
        << device + "/cgi-bin/admin/getparam.cgi?security_user_i0_pass&snmp_v3_ropassword";
    QTest::newRow("no query") << device + "/cgi-bin/admin/getparam.cgi"
                              << device + "/cgi-bin/admin/getparam.cgi";
    QTest::newRow("none") << QString() << QString();
}

void TestHttpResponseLog::recordedUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, recorded);
    QCOMPARE(CHttpResponseLog::RecordedUrl(QUrl(url, QUrl::StrictMode)), recorded);
}

void TestHttpResponseLog::recordedBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("recorded");

    QTest::newRow("parameter lines")
        << QByteArray("system_hostname='cam1'\r\nsecurity_user_i0_pass='Zq7-secret-PW'\r\n")
        << QByteArray("system_hostname='cam1'\r\nsecurity_user_i0_pass='***'\r\n");
    QTest::newRow("unquoted, last line without end")
        << QByteArray("snmp_v2_rwcommunity=private\nsnmp_v3_rwpassword=Zq7")
        << QByteArray("snmp_v2_rwcommunity=***\nsnmp_v3_rwpassword=***");
    QTest::newRow("JSON members")
        << QByteArray(R"({"username": "root", "password": "Zq7-secret-PW", "https": "1"})")
        << QByteArray(R"({"username": "root", "password": "***", "https": "1"})");
    QTest::newRow("JSON, escaped quote in the secret")
        << QByteArray(R"({"Password":"Zq7\"x","x":"y"})")
        << QByteArray(R"({"Password":"***","x":"y"})");
    QTest::newRow("a secret's name as a value stays")
        << QByteArray("message='wrong password'\r\n") << QByteArray("message='wrong password'\r\n");
    QTest::newRow("no secret") << QByteArray("OK\r\n") << QByteArray("OK\r\n");
    // No line of it is a parameter line: a download is written as it came.
    QTest::newRow("binary download") << QByteArray("\x1f\x8b\x08\x00pass=\xff\x00", 10)
                                     << QByteArray("\x1f\x8b\x08\x00pass=\xff\x00", 10);
}

void TestHttpResponseLog::recordedBody()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, recorded);
    QCOMPARE(CHttpResponseLog::RecordedBody(body), recorded);
}

void TestHttpResponseLog::appendWritesTheMaskedRecord()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    writeSettingsValue(QStringLiteral("logHTTPResponse"), true);
    CHttpResponseLog::Append(
        QStringLiteral("logHTTPResponse"),
        QUrl(QStringLiteral("http://root:Zq7-secret-PW@10.0.0.5/factorymode/cgi-bin/admin/"
                            "editaccount.cgi?method=edit&userpass=Zq7-secret-PW&username=root")),
        "security_user_i0_pass='Zq7-secret-PW'\r\n");
    writeSettingsValue(QStringLiteral("logHTTPResponse"), false);
    QFile log(CHttpResponseLog::FileName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(!text.contains("Zq7"));
    QVERIFY2(text.contains(" http://10.0.0.5/factorymode/cgi-bin/admin/editaccount.cgi?method=edit"
                           "&userpass=***&username=root\r\nsecurity_user_i0_pass='***'\r\n"),
             text.constData());
}

QTEST_GUILESS_MAIN(TestHttpResponseLog)
#include "tst_httpresponselog.moc"
