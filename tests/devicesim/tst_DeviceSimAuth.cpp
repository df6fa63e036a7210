// Authentication of the simulated devices: Basic and Digest (MD5, qop=auth), over HTTP and
// HTTPS; wrong credentials are refused every time.
#include "CCurl.h"
#include "CDeviceSimulator.h"
#include "CFreePort.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {
const QString kDigestDevice = QStringLiteral("127.0.12.1");
const QString kBasicDevice = QStringLiteral("127.0.12.2");
const QString kPath = QStringLiteral("/cgi-bin/admin/getparam.cgi?system_info_modelname");

// Chooses the port by scheme, matching the --http-port and --https-port given at start. The path
// defaults to the model-name query.
QString url(const QString& ip, bool https = false, const QString& path = kPath)
{
    return QStringLiteral("%1://%2:%3%4")
        .arg(https ? "https" : "http", ip, https ? "18443" : "18080", path);
}

// Lowercase hex, the form in which Digest authentication hashes are combined and compared.
QByteArray md5(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// Returns the quoted value after the first name=" in a header, or an empty array when that text is
// absent. The value starts two bytes past the name, skipping the = and the quote.
QByteArray param(const QByteArray& header, const QByteArray& name)
{
    const int at = header.indexOf(name + "=\"");
    if (at < 0)
        return {};
    const int start = at + name.size() + 2;
    return header.mid(start, header.indexOf('"', start) - start);
}
} // namespace

class tst_DeviceSimAuth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void credentials_data();
    void credentials();
    void wrongCredentialsAreRefusedEveryTime();
    void digestIsBoundToNonceAndUri_data();
    void digestIsBoundToNonceAndUri();
    void passwordChangedBySetParam();
    void passwordChangeBehaviours_data();
    void passwordChangeBehaviours();
    void failedLoginsAreCountedAndLockTheAccount();

private:
    // One simulator serves every test function, so device state carries over between them. QtTest
    // runs slots in declaration order, so credentials sees the basic device's first password
    // before passwordChangedBySetParam changes it.
    CDeviceSimulator m_sim;
};

void tst_DeviceSimAuth::initTestCase()
{
    // Starts one device at the Digest address; the rows below expect it to challenge with Digest.
    // The discovery port is a free UDP port.
    QVERIFY2(m_sim.start({"--count", "1", "--first-ip", kDigestDevice, "--http-port", "18080",
                          "--https-port", "18443", "--password", "Pass1234", "--discovery-port",
                          QString::number(CFreePort::udp())}),
             qPrintable(m_sim.errorString()));
    // addDevice returns something non-empty on success. This second device uses Basic with the
    // same password.
    QVERIFY(!m_sim.addDevice({{"ip", kBasicDevice}, {"auth", "basic"}, {"password", "Pass1234"}})
                 .isEmpty());
}

void tst_DeviceSimAuth::credentials_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("scheme"); // curl's option: digest or basic; empty: none
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("challenge");

    QTest::newRow("digest right") << kDigestDevice << false << "digest"
                                  << "root"
                                  << "Pass1234" << 200 << QByteArray();
    QTest::newRow("digest right over https") << kDigestDevice << true << "digest"
                                             << "root"
                                             << "Pass1234" << 200 << QByteArray();
    QTest::newRow("digest wrong password") << kDigestDevice << false << "digest"
                                           << "root"
                                           << "Pass12345" << 401 << QByteArray("Digest ");
    QTest::newRow("digest wrong user") << kDigestDevice << false << "digest"
                                       << "admin"
                                       << "Pass1234" << 401 << QByteArray("Digest ");
    QTest::newRow("digest empty password") << kDigestDevice << false << "digest"
                                           << "root"
                                           << "" << 401 << QByteArray("Digest ");
    // Basic credentials offered to the Digest device are refused, and the challenge is still
    // Digest.
    QTest::newRow("basic offered to digest device") << kDigestDevice << false << "basic"
                                                    << "root"
                                                    << "Pass1234" << 401 << QByteArray("Digest ");
    QTest::newRow("no credentials") << kDigestDevice << false << ""
                                    << ""
                                    << "" << 401 << QByteArray("Digest ");
    QTest::newRow("basic right") << kBasicDevice << false << "basic"
                                 << "root"
                                 << "Pass1234" << 200 << QByteArray();
    QTest::newRow("basic right over https") << kBasicDevice << true << "basic"
                                            << "root"
                                            << "Pass1234" << 200 << QByteArray();
    // This differs from the right password only in letter case, so the device must compare
    // passwords case-sensitively.
    QTest::newRow("basic wrong password") << kBasicDevice << false << "basic"
                                          << "root"
                                          << "pass1234" << 401 << QByteArray("Basic realm=");
    // Basic carries user and password joined by a colon. The trailing colon must stay part of the
    // password, so "Pass1234:" does not match.
    QTest::newRow("basic password with colon") << kBasicDevice << false << "basic"
                                               << "root"
                                               << "Pass1234:" << 401 << QByteArray("Basic realm=");
}

void tst_DeviceSimAuth::credentials()
{
    QFETCH(QString, ip);
    QFETCH(bool, https);
    QFETCH(QString, scheme);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(QByteArray, challenge);
    // An empty scheme sends no credentials at all, so the device should answer with its challenge.
    const CCurl::SResult r = scheme.isEmpty() ? CCurl::get(url(ip, https))
                                              : CCurl::get(url(ip, https), user, password, scheme);
    // The test expects curl to exit 0 on a 401 as well. A nonzero code therefore means the request
    // itself did not complete.
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.status, status);
    // A refusal must carry a WWW-Authenticate header that starts with the expected challenge. The
    // raw headers are printed on failure.
    if (status == 200)
        QVERIFY(r.body.startsWith("system_info_modelname='"));
    else
        QVERIFY2(r.header("WWW-Authenticate").startsWith(challenge), r.headers.constData());
}

void tst_DeviceSimAuth::wrongCredentialsAreRefusedEveryTime()
{
    // Starts empty, so on the first pass the nonce only has to be present.
    QByteArray previousNonce;
    for (int i = 0; i < 3; ++i) {
        const CCurl::SResult r = CCurl::get(url(kDigestDevice), "root", "nope");
        QCOMPARE(r.status, 401);
        const QByteArray nonce = param(r.header("WWW-Authenticate"), "nonce");
        QVERIFY(!nonce.isEmpty());
        // Each refusal must hand out a new nonce; the same nonce twice in a row fails.
        QVERIFY(nonce != previousNonce);
        previousNonce = nonce;
    }
    // The right password still works afterwards: nothing locks the account.
    QCOMPARE(CCurl::get(url(kDigestDevice), "root", "Pass1234").status, 200);
}

void tst_DeviceSimAuth::digestIsBoundToNonceAndUri_data()
{
    QTest::addColumn<bool>("forgeNonce");
    QTest::addColumn<QString>("signedUri");
    QTest::addColumn<int>("status");

    QTest::newRow("genuine") << false << kPath << 200;
    QTest::newRow("forged nonce") << true << kPath << 401;
    QTest::newRow("digest for another uri")
        << false << "/cgi-bin/admin/getparam.cgi?system_info_serialnumber" << 401;
}

void tst_DeviceSimAuth::digestIsBoundToNonceAndUri()
{
    QFETCH(bool, forgeNonce);
    QFETCH(QString, signedUri);
    QFETCH(int, status);
    // An unauthenticated request returns the 401 challenge whose realm and nonce are signed below.
    const CCurl::SResult challenge = CCurl::get(url(kDigestDevice));
    const QByteArray header = challenge.header("WWW-Authenticate");
    const QByteArray realm = param(header, "realm");
    QByteArray nonce = param(header, "nonce");
    if (forgeNonce)
        nonce = QByteArray(nonce.size(), 'a');
    // The nonce comes fresh from this challenge, so a count of 1 is its first use.
    const QByteArray cnonce = "0a4f113b", nc = "00000001";
    const QByteArray ha1 = md5("root:" + realm + ":Pass1234");
    const QByteArray ha2 = md5("GET:" + signedUri.toLatin1());
    // The qop=auth response is MD5 over HA1, nonce, nc, cnonce, qop and HA2 joined by colons. HA1
    // hashes user, realm and password; HA2 hashes method and URI.
    const QByteArray response = md5(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2);
    const QByteArray authorization = "Authorization: Digest username=\"root\", realm=\"" + realm +
                                     "\", nonce=\"" + nonce + "\", uri=\"" + signedUri.toLatin1() +
                                     "\", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce +
                                     "\", response=\"" + response + "\", algorithm=MD5";
    // Sent as a raw header with no -u, so curl adds no authentication of its own. The request
    // always asks for kPath, so in the "another uri" row the signed uri differs from the request
    // and must be refused.
    const CCurl::SResult r =
        CCurl::run({"-H", QString::fromLatin1(authorization), url(kDigestDevice)});
    QCOMPARE(r.status, status);
}

void tst_DeviceSimAuth::passwordChangedBySetParam()
{
    // %26 is the form-encoded '&', so the device must decode the body, and the new password is
    // New&Pass1.
    QCOMPARE(
        CCurl::run({"--basic", "-u", "root:Pass1234", "--data", "security_user_i0_pass=New%26Pass1",
                    url(kBasicDevice, false, "/cgi-bin/admin/setparam.cgi")})
            .status,
        200);
    // The old password is refused at once after the change.
    QCOMPARE(CCurl::get(url(kBasicDevice), "root", "Pass1234", "basic").status, 401);
    QCOMPARE(CCurl::get(url(kBasicDevice), "root", "New&Pass1", "basic").status, 200);
    // The password is an account, never a readable parameter.
    QVERIFY(!CCurl::get(url(kBasicDevice, false, "/cgi-bin/admin/getparam.cgi?security"), "root",
                        "New&Pass1", "basic")
                 .body.contains("New&Pass1"));
}

void tst_DeviceSimAuth::passwordChangeBehaviours_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("answerStart");
    // Status of a login afterwards (0: no answer), with the old and with the new password.
    QTest::addColumn<int>("oldLogin");
    QTest::addColumn<int>("newLogin");

    // In "accept" the old password is refused and the new one works. "keep-old" answers the same
    // way, yet both passwords still log in afterwards.
    QTest::newRow("accept") << "accept" << QByteArray("security_user_i0_pass='") << 401 << 200;
    QTest::newRow("keep-old") << "keep-old" << QByteArray("security_user_i0_pass='") << 200 << 200;
    // "refuse" answers with an error and leaves the old password in force.
    QTest::newRow("refuse") << "refuse" << QByteArray("ERROR: ") << 200 << 401;
    // "silent-after" confirms the change and then stops answering, so both logins read status 0.
    QTest::newRow("silent-after") << "silent-after" << QByteArray("security_user_i0_pass='") << 0
                                  << 0;
}

void tst_DeviceSimAuth::passwordChangeBehaviours()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, answerStart);
    QFETCH(int, oldLogin);
    QFETCH(int, newLogin);

    const QString ip = QStringLiteral("127.0.12.20");
    // Each row adds its own device at one address and removes it at the end, so the next row can
    // add it again with another mode.
    QVERIFY(!m_sim.addDevice({{"ip", ip}, {"password", "Pass1234"}, {"passwordChange", mode}})
                 .isEmpty());
    // Confirms the simulator stored the mode as given before the test exercises it.
    QCOMPARE(m_sim.device(ip).value("passwordChange").toString(), mode);
    const CCurl::SResult change =
        CCurl::run({"--digest", "-u", "root:Pass1234", "--data", "security_user_i0_pass=Next-pass9",
                    url(ip, false, "/cgi-bin/admin/setparam.cgi")});
    QCOMPARE(change.status, 200);
    QVERIFY2(change.body.startsWith(answerStart), change.body.constData());
    // --max-time 2 bounds the wait on a device that no longer answers; curl gives up and the
    // status reads 0.
    QCOMPARE(CCurl::run({"--digest", "-u", "root:Pass1234", "--max-time", "2", url(ip)}).status,
             oldLogin);
    QCOMPARE(CCurl::run({"--digest", "-u", "root:Next-pass9", "--max-time", "2", url(ip)}).status,
             newLogin);
    QVERIFY(m_sim.removeDevice(ip));
}

void tst_DeviceSimAuth::failedLoginsAreCountedAndLockTheAccount()
{
    const QString ip = QStringLiteral("127.0.12.21");
    // Trace with a limit of 2: a right login and a bare challenge leave the count at 0. wrong-1
    // makes it 1, and wrong-2 makes it 2 and locks the account. The right password while locked
    // then makes it 3.
    QVERIFY(!m_sim.addDevice({{"ip", ip}, {"password", "Pass1234"}, {"lockAfterFailedLogins", 2}})
                 .isEmpty());
    // A Digest login is challenged before it offers credentials; the challenge is no failure.
    QCOMPARE(CCurl::get(url(ip), "root", "Pass1234").status, 200);
    // A request with no credentials only gets the challenge and is not counted.
    QCOMPARE(CCurl::get(url(ip)).status, 401);
    QCOMPARE(m_sim.device(ip).value("failedLogins").toInt(), 0);

    QCOMPARE(CCurl::get(url(ip), "root", "wrong-1").status, 401);
    QCOMPARE(m_sim.device(ip).value("failedLogins").toInt(), 1);
    QCOMPARE(m_sim.device(ip).value("locked").toBool(), false);
    // A success below the limit is let in but does not clear the count, so the next failure
    // reaches 2.
    QCOMPARE(CCurl::get(url(ip), "root", "Pass1234").status, 200);
    QCOMPARE(CCurl::get(url(ip), "root", "wrong-2").status, 401);
    QCOMPARE(m_sim.device(ip).value("locked").toBool(), true);
    // Locked: the right password is turned away too, and counted.
    QCOMPARE(CCurl::get(url(ip), "root", "Pass1234").status, 401);
    QCOMPARE(m_sim.device(ip).value("failedLogins").toInt(), 3);

    // Only this state change unlocks the account. Afterwards the right password works and the
    // count stays at 0.
    QVERIFY(m_sim.setState(ip, {{"locked", false}, {"failedLogins", 0}}));
    QCOMPARE(CCurl::get(url(ip), "root", "Pass1234").status, 200);
    QCOMPARE(m_sim.device(ip).value("failedLogins").toInt(), 0);
    QVERIFY(m_sim.removeDevice(ip));
}

QTEST_GUILESS_MAIN(tst_DeviceSimAuth)
#include "tst_DeviceSimAuth.moc"
