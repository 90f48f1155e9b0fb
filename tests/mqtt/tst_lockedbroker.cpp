// A venue's broker locked as the README has it: the tables log in, each
// with a user that may write its own table's topics alone, over TCP or TLS;
// anyone may read, and nobody else write. The built program with the right
// user publishes, the game it files among what it publishes; with another
// table's user, a reader's, a wrong password or
// none, nothing it sends arrives, and a refusal is said once while it goes
// on scoring, over TCP and in TLS alike, on standard error and in the menu
// bar's note until the broker takes it. In TLS it trusts the venue's own CA
// when told to, and neither a certificate of no CA it trusts nor one made
// out to another address.

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "Broker.h"
#include "Certificates.h"
#include "Collector.h"
#include "Game.h"
#include "Main.h"
#include "Publisher.h"
#include "Scoreboard.h"
#include "Table.h"
#include "WonGame.h"

namespace {

constexpr int reachedWithin = 20000; // ms

// The reading listener (the broker's own) takes anyone, to read; the
// tables' listeners, over TCP and in TLS, take the users of the password
// file, each table writing its own topics. Run by root, as CI is, the broker
// stays root to read the test's files in its private folder.
const QString perListener = QStringLiteral("per_listener_settings true\nlog_type all\nuser root\n");
const QString listeners = QStringLiteral("acl_file %DIR%/readers.acl\n"
                                         "listener %PORT1% 127.0.0.1\n"
                                         "allow_anonymous false\n"
                                         "password_file %DIR%/passwords\n"
                                         "acl_file %DIR%/tables.acl\n"
                                         "listener %PORT2% 127.0.0.1\n"
                                         "allow_anonymous false\n"
                                         "password_file %DIR%/passwords\n"
                                         "acl_file %DIR%/tables.acl\n"
                                         "certfile %DIR%/broker.pem\n"
                                         "keyfile %DIR%/broker.key\n"
                                         "listener %PORT3% 127.0.0.1\n"
                                         "allow_anonymous false\n"
                                         "password_file %DIR%/passwords\n"
                                         "acl_file %DIR%/tables.acl\n"
                                         "certfile %DIR%/stranger.pem\n"
                                         "keyfile %DIR%/stranger.key\n");
const QByteArray readersAcl = "topic read cuetally/#\n";
const QByteArray tablesAcl = "user table-3\n"
                             "topic readwrite cuetally/3/#\n"
                             "user reader\n"
                             "topic read cuetally/#\n";

// What the program says of the broker, and only of it.
const QString aboutTheBroker = QStringLiteral("the venue's broker");

enum Listener { tables = 1, tablesInTls = 2, tlsOfAnotherAddress = 3 };

bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

class TestLockedBroker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_logSeen = m_broker.log().size(); }

    void onlyATablesOwnUserWritesItsTopics_data();
    void onlyATablesOwnUserWritesItsTopics();
    void anAnonymousWriteArrivesNowhere();
    void tls_data();
    void tls();
    void aRefusalIsNotedUntilTheBrokerTakesTheProgram_data();
    void aRefusalIsNotedUntilTheBrokerTakesTheProgram();

private:
    // What the broker has logged since the test began.
    QByteArray logged() { return m_broker.log().mid(m_logSeen); }
    // The connections the broker has been offered since the case began. A
    // TLS handshake that fails while the broker is still accepting is logged
    // as "Client connection from ... failed", never as a new connection.
    qsizetype connectionsOffered()
    {
        const QByteArray log = logged();
        return log.count("New connection from") + log.count("Client connection from");
    }
    QString address(Listener listener) const
    {
        return QStringLiteral("127.0.0.1:%1").arg(m_broker.furtherPort(listener));
    }
    QStringList login(const QString &user, const QByteArray &password);
    // Whether the broker holds the program's "true" on the table's online
    // topic within the time.
    bool online(const QString &table, int milliseconds);
    // The password of table-3, the broker started again to read it.
    bool setPassword(const QByteArray &password);

    Broker m_broker;
    QTemporaryDir m_secrets;
    qsizetype m_logSeen = 0;
};

void TestLockedBroker::initTestCase()
{
    QVERIFY(write(m_broker.filePath("readers.acl"), readersAcl));
    QVERIFY(write(m_broker.filePath("tables.acl"), tablesAcl));
    const QString passwords = m_broker.filePath("passwords");
    QVERIFY(runTool("mosquitto_passwd", {"-c", "-b", passwords, "table-3", "chalk and cue"}));
    QVERIFY(runTool("mosquitto_passwd", {"-b", passwords, "reader", "only looking"}));
    const QString folder = m_broker.filePath(QString());
    QVERIFY(certificates::makeCa(folder));
    QVERIFY(certificates::make(folder, "broker", "127.0.0.1"));
    QVERIFY(certificates::make(folder, "stranger", "192.0.2.1"));
    m_broker.configure(perListener, listeners, 3);
    QVERIFY(m_broker.start());
}

QStringList TestLockedBroker::login(const QString &user, const QByteArray &password)
{
    if (user.isEmpty())
        return {};
    const QString file = m_secrets.filePath(user + ".password");
    write(file, password + "\n");
    return {"--mqtt-user", user, "--mqtt-password-file", file};
}

bool TestLockedBroker::online(const QString &table, int milliseconds)
{
    const QString topic = QStringLiteral("cuetally/%1/online").arg(table);
    return m_broker.retainedOnce(
               topic, [](const QByteArray &held) { return held == "true"; }, milliseconds)
        == QByteArray("true");
}

bool TestLockedBroker::setPassword(const QByteArray &password)
{
    if (!runTool("mosquitto_passwd", {"-b", m_broker.filePath("passwords"), "table-3", password}))
        return false;
    m_broker.stop();
    return m_broker.start();
}

void TestLockedBroker::onlyATablesOwnUserWritesItsTopics_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("table");
    // What the broker logs of the program's attempts, and what the program
    // says; empty for a program that publishes.
    QTest::addColumn<QByteArray>("inTheLog");
    QTest::addColumn<QString>("said");

    const QString refused = QStringLiteral("cuetally: the venue's broker at 127.0.0.1:%1: it refused the program: "
                                           "not authorised (check --mqtt-user and --mqtt-password-file); trying "
                                           "again from time to time\n");
    // The broker acknowledges what it denies, and says that it did.
    const QString denied = QStringLiteral("cuetally: the venue's broker at 127.0.0.1:%1 refused the record on "
                                          "cuetally/%2/games/%3 (Not authorized): it waits in the games file, and "
                                          "is sent again at the next connection\n");
    QTest::newRow("its own user") << "table-3" << QByteArray("chalk and cue") << "3" << QByteArray() << QString();
    QTest::newRow("another table's user")
        << "table-3" << QByteArray("chalk and cue") << "4" << QByteArray("Denied PUBLISH") << denied;
    QTest::newRow("a reader") << "reader" << QByteArray("only looking") << "3" << QByteArray("Denied PUBLISH")
                              << denied;
    QTest::newRow("a wrong password") << "table-3" << QByteArray("chalk") << "3"
                                      << QByteArray("disconnected, not authorised") << refused;
    QTest::newRow("no user") << "" << QByteArray() << "3" << QByteArray("disconnected, not authorised") << refused;
}

void TestLockedBroker::onlyATablesOwnUserWritesItsTopics()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, password);
    QFETCH(QString, table);
    QFETCH(QByteArray, inTheLog);
    QFETCH(QString, said);

    // A game the table won and has still to file: it files it under its
    // own topics too.
    QTemporaryDir games;
    const std::string gameId = aGameWonAndNotFiled(games.path());
    QCOMPARE(gameId.size(), std::size_t(32));
    Collector collector(m_broker, QStringLiteral("cuetally/+/games/#"));
    QVERIFY(collector.subscribe());

    Table program(QStringList{"--mqtt", address(tables), "--table", table} + login(user, password), games.path());
    if (inTheLog.isEmpty()) {
        QVERIFY(online(table, reachedWithin));
        QVERIFY2(!program.said().contains(aboutTheBroker), qPrintable(program.said()));
        const QList<Collector::Message> filed = collector.read(1, reachedWithin / 1000);
        QCOMPARE(filed.size(), 1);
        QCOMPARE(filed.front().topic, "cuetally/" + table + "/games/" + QString::fromStdString(gameId));
        return;
    }
    // Refused twice, at the start and after its first pause: said once.
    QTRY_VERIFY_WITH_TIMEOUT(logged().count(inTheLog) >= 2, reachedWithin);
    QString saidHere = said.arg(m_broker.furtherPort(tables));
    if (saidHere.contains(QStringLiteral("%2")))
        saidHere = saidHere.arg(table, QString::fromStdString(gameId));
    QTRY_VERIFY2_WITH_TIMEOUT(program.said().count(saidHere) == 1, qPrintable(program.said()), reachedWithin);
    QVERIFY(!online(table, 1000));
    QVERIFY(program.running());
}

void TestLockedBroker::anAnonymousWriteArrivesNowhere()
{
    const auto forge = [&](int port) {
        return runTool("mosquitto_pub", {"-h", "127.0.0.1", "-p", QString::number(port), "-t", "cuetally/3/state", "-r",
                                         "-m", "{\"forged\":true}"});
    };
    // Where the tables write, it is turned away at the door...
    QVERIFY(!forge(m_broker.furtherPort(tables)));
    // ...and where anyone reads, its message goes no further.
    QVERIFY(forge(m_broker.port()));
    QTRY_VERIFY_WITH_TIMEOUT(logged().contains("Denied PUBLISH"), reachedWithin);
    // What the broker holds there, if anything, is the table's own.
    const QByteArray held = m_broker.retained("cuetally/3/state", 1).value_or(QByteArray());
    QVERIFY2(!held.contains("forged"), held.constData());
}

void TestLockedBroker::tls_data()
{
    QTest::addColumn<int>("listener");
    QTest::addColumn<QString>("caFile"); // in the broker's folder; none for the system's store
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("said");
    const QByteArray right = "chalk and cue";
    QTest::newRow("verified by the venue's CA") << int(tablesInTls) << "ca.pem" << right << QString();
    QTest::newRow("without the venue's CA")
        << int(tablesInTls) << QString() << right
        << "its certificate could not be verified: unable to get local issuer certificate; trying again";
    QTest::newRow("made out to another address")
        << int(tlsOfAnotherAddress) << "ca.pem" << right
        << "its certificate could not be verified: IP address mismatch; trying again";
    QTest::newRow("a CA file of no certificates")
        << int(tablesInTls) << "tables.acl" << right << "TLS cannot start: the certificates in '";
    // The broker's refusal comes inside TLS, just before it closes the
    // connection.
    QTest::newRow("a wrong password") << int(tablesInTls) << "ca.pem" << QByteArray("chalk")
                                      << "it refused the program: not authorised (check --mqtt-user and "
                                         "--mqtt-password-file); trying again";
}

void TestLockedBroker::tls()
{
    QFETCH(int, listener);
    QFETCH(QString, caFile);
    QFETCH(QByteArray, password);
    QFETCH(QString, said);
    QStringList arguments{"--mqtt", "mqtts://" + address(Listener(listener)), "--table", "3"};
    if (!caFile.isEmpty())
        arguments << "--mqtt-ca" << m_broker.filePath(caFile);
    Table program(arguments + login("table-3", password));
    if (said.isEmpty()) {
        QVERIFY(online("3", reachedWithin));
        QVERIFY2(!program.said().contains(aboutTheBroker), qPrintable(program.said()));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(program.said().contains(said), reachedWithin);
    // Tried again after its first pause, and said once.
    QTRY_VERIFY_WITH_TIMEOUT(connectionsOffered() >= 2 || !said.contains("trying again"), reachedWithin);
    QVERIFY2(program.said().count(aboutTheBroker) == 1, qPrintable(program.said()));
    QVERIFY(!online("3", 1000));
    QVERIFY(program.running());
}

void TestLockedBroker::aRefusalIsNotedUntilTheBrokerTakesTheProgram_data()
{
    QTest::addColumn<int>("listener");
    QTest::newRow("over TCP") << int(tables);
    QTest::newRow("in TLS") << int(tablesInTls);
}

void TestLockedBroker::aRefusalIsNotedUntilTheBrokerTakesTheProgram()
{
    QFETCH(int, listener);
    const bool tls = listener == tablesInTls;
    const QString said = QStringLiteral("the venue's broker at 127.0.0.1:%1: it refused the program: not authorised "
                                        "(check --mqtt-user and --mqtt-password-file); trying again from time to time")
                             .arg(m_broker.furtherPort(listener));
    Scoreboard board;
    mqtt::Settings settings{{"127.0.0.1", m_broker.furtherPort(listener), tls}, "3", 1, 1, "table-3", "chalk"};
    if (tls)
        settings.broker.caFile = m_broker.filePath("ca.pem").toStdString();
    // As the program hands them to its main screen.
    QStringList heard;
    mqtt::Publisher publisher(settings, Scoreboard::game().asSource(), [&heard](const QString &refusal) {
        heard << refusal;
        MainScreen->noteBroker(refusal);
    });
    const auto note = [] { return MainScreen->findChild<QLabel *>(QStringLiteral("brokernote")); };

    QTRY_COMPARE_WITH_TIMEOUT(note()->text(), QStringLiteral("Not on the broker"), reachedWithin);
    QCOMPARE(note()->toolTip(), QString(said).replace(0, 1, QLatin1Char('T')));
    // Refused again after its first pause: heard once all the same.
    QTRY_VERIFY_WITH_TIMEOUT(logged().count("disconnected, not authorised") >= 2, reachedWithin);
    QCOMPARE(heard, QStringList{said});

    // The password the program has becomes the right one: the note goes.
    const auto rightPasswordAgain = qScopeGuard([this] { QVERIFY(setPassword("chalk and cue")); });
    QVERIFY(setPassword("chalk"));
    QVERIFY(online("3", reachedWithin));
    QTRY_COMPARE_WITH_TIMEOUT(note()->text(), QString(), reachedWithin);
    QVERIFY(note()->toolTip().isEmpty());
    QCOMPARE(heard, (QStringList{said, QString()}));
}

QTEST_MAIN(TestLockedBroker)
#include "tst_lockedbroker.moc"
