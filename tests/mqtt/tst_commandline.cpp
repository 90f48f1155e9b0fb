// --mqtt HOST[:PORT] and --table NAME: what the program refuses before it
// starts, what it takes, and the built program on a broker that comes up
// after it, until it is killed and the broker's last will speaks for it. A
// program installed without the module of its outlets says so and scores on.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "Broker.h"
#include "VenueOptions.h"

namespace {

const QString program = QStringLiteral(CUETALLY_PROGRAM);

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void brokerAddresses_data();
    void brokerAddresses();
    void tableNames_data();
    void tableNames();
    void passwordFiles_data();
    void passwordFiles();
    void theProgramPublishesUntilItIsLost();
    void withoutItsOutletsTheProgramSaysSoAndGoesOn_data();
    void withoutItsOutletsTheProgramSaysSoAndGoesOn();
};

void TestCommandLine::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const auto onTable3 = [](const QString &address) { return QStringList{"--mqtt", address, "--table", "3"}; };
    const auto onBroker = [](const QString &table) { return QStringList{"--mqtt", "broker.local", "--table", table}; };

    QTest::newRow("--mqtt alone") << QStringList{"--mqtt", "broker.local"} << "--mqtt needs --table NAME as well";
    QTest::newRow("--table alone") << QStringList{"--table=3"} << "--table needs --mqtt HOST[:PORT] as well";
    QTest::newRow("--mqtt last, with no value")
        << QStringList{"--table", "3", "--mqtt"} << "option '--mqtt' needs a value";

    QTest::newRow("no host") << onTable3(":1883") << "--mqtt: the broker address ':1883' names no host";
    QTest::newRow("empty address") << QStringList{"--mqtt=", "--table=3"}
                                   << "--mqtt: the broker address '' names no host";
    QTest::newRow("blank in the host") << onTable3("broker local") << "--mqtt: the broker host has blanks";
    QTest::newRow("port 0") << onTable3("broker.local:0") << "from 1 to 65535, not '0'";
    QTest::newRow("port 65536") << onTable3("broker.local:65536") << "from 1 to 65535, not '65536'";
    QTest::newRow("port far out of range") << onTable3("h:99999999999999999999") << "not '99999999999999999999'";
    QTest::newRow("port not a number") << onTable3("broker.local:18a3") << "from 1 to 65535, not '18a3'";
    QTest::newRow("negative port") << onTable3("broker.local:-1") << "from 1 to 65535, not '-1'";
    QTest::newRow("empty port") << onTable3("broker.local:") << "from 1 to 65535, not ''";
    QTest::newRow("IPv6 address unclosed") << onTable3("[::1:1883") << "has no closing ']'";
    QTest::newRow("after the IPv6 address") << onTable3("[::1]1883") << "other than ':PORT' after its ']'";

    QTest::newRow("empty table name") << onBroker("") << "--table: the table name is empty";
    QTest::newRow("'+' in the name") << onBroker("3+4") << "--table: the table name '3+4' has '+', '#' or '/' in it";
    QTest::newRow("'#' in the name") << onBroker("#") << "has '+', '#' or '/' in it";
    QTest::newRow("'/' in the name") << onBroker("3/state") << "has '+', '#' or '/' in it";
    QTest::newRow("a tab") << onBroker("3\t4") << "--table: the table name has control characters in it";
    QTest::newRow("a line break") << onBroker("3\n") << "has control characters in it";
    QTest::newRow("delete") << onBroker("3\x7f") << "has control characters in it";
    QTest::newRow("a C1 control") << onBroker(QStringLiteral("3\u0085")) << "has control characters in it";
    QTest::newRow("65 characters") << onBroker(QString(65, QChar(0xe9)))
                                   << "--table: the table name is longer than 64 characters";
    QTest::newRow("a non-character") << onBroker(QStringLiteral("3\uffff")) << "cannot be used in an MQTT topic";
    QTest::newRow("a non-character in the Arabic block")
        << onBroker(QStringLiteral("3\ufdd0")) << "cannot be used in an MQTT topic";
    QTest::newRow("a non-character beyond the first plane")
        << onBroker(QString::fromUcs4(U"3\U0001fffe")) << "cannot be used in an MQTT topic";
    QTest::newRow("a right-to-left override")
        << onBroker(QStringLiteral("3\u202e4")) << "--table: the table name has invisible formatting characters in it";
    QTest::newRow("$SYS") << onBroker("$SYS") << "--table: the table name '$SYS' begins with '$'";

    // A language the program does not speak, or not by that code.
    QTest::newRow("a language not shipped")
        << QStringList{"--language", "fr"} << "--language: 'fr' is not a language the program speaks";
    QTest::newRow("a language by another code") << QStringList{"--language=zh"} << "'zh' is not a language";
    QTest::newRow("--language last, with no value") << QStringList{"--language"} << "option '--language' needs a value";

    // A user, its password and TLS. "hunter2" stands for a password: never
    // repeated in a message.
    QTest::newRow("another scheme") << onTable3("ws://broker.local:9001") << "begins with 'ws://'";
    QTest::newRow("a path") << onTable3("mqtt://broker.local/cuetally") << "has a path in it";
    QTest::newRow("a user and password in the address")
        << onTable3("mqtts://ann:hunter2@broker.local") << "--mqtt: the broker address has a user in it";
    QTest::newRow("a user and password without a scheme") << onTable3("ann:hunter2@broker.local") << "has a user in it";
    QTest::newRow("a password on the command line") << (onTable3("broker.local") << "--mqtt-user"
                                                                                 << "ann"
                                                                                 << "--mqtt-password=hunter2")
                                                    << "a password is never taken on the command line";
    QTest::newRow("a password as the next argument") << (onTable3("broker.local") << "--mqtt-password"
                                                                                  << "hunter2")
                                                     << "never taken on the command line";
    QTest::newRow("a password file without a user") << (onTable3("broker.local") << "--mqtt-password-file"
                                                                                 << "/dev/null")
                                                    << "--mqtt-password-file needs --mqtt-user NAME as well";
    QTest::newRow("a missing password file")
        << (onTable3("broker.local") << "--mqtt-user"
                                     << "ann"
                                     << "--mqtt-password-file"
                                     << "/nonexistent/password")
        << "--mqtt-password-file: '/nonexistent/password' cannot be read: No such file or directory";
    QTest::newRow("a folder for a password file") << (onTable3("broker.local") << "--mqtt-user"
                                                                               << "ann"
                                                                               << "--mqtt-password-file"
                                                                               << "/")
                                                  << "'/' cannot be read: Is a directory";
    QTest::newRow("an empty password file") << (onTable3("broker.local") << "--mqtt-user"
                                                                         << "ann"
                                                                         << "--mqtt-password-file"
                                                                         << "/dev/null")
                                            << "'/dev/null' holds no password";
    QTest::newRow("an empty user") << (onTable3("broker.local") << "--mqtt-user=")
                                   << "--mqtt-user: the user name is empty";
    QTest::newRow("a user without a broker")
        << QStringList{"--mqtt-user", "ann"} << "--mqtt-user, --mqtt-password-file and --mqtt-ca go with --mqtt";
    QTest::newRow("a CA without TLS") << (onTable3("mqtt://broker.local") << "--mqtt-ca"
                                                                          << "/dev/null")
                                      << "--mqtt-ca goes with a broker in TLS (--mqtt mqtts://HOST[:PORT])";
    QTest::newRow("a missing CA file") << (onTable3("mqtts://broker.local") << "--mqtt-ca"
                                                                            << "/nonexistent/ca.pem")
                                       << "--mqtt-ca: '/nonexistent/ca.pem' cannot be read";
    QTest::newRow("an empty CA file") << (onTable3("mqtts://broker.local") << "--mqtt-ca"
                                                                           << "/dev/null")
                                      << "--mqtt-ca: '/dev/null' is empty";

    // The league's collector: its broker read as a table's, with the login
    // alone beside it.
    QTest::newRow("collecting as a table") << QStringList{"--collect", "league.local", "--table", "3"}
                                           << "--collect goes with --data-dir, --mqtt-user, --mqtt-password-file and "
                                              "--mqtt-ca alone";
    QTest::newRow("collecting and exporting")
        << QStringList{"--collect", "league.local", "--list-games"} << "--collect goes with --data-dir";
    QTest::newRow("collecting from no host")
        << QStringList{"--collect", ":1883"} << "--collect: the broker address ':1883' names no host";
    QTest::newRow("collecting, a CA without TLS")
        << QStringList{"--collect", "league.local", "--mqtt-ca", "/dev/null"}
        << "--mqtt-ca goes with a broker in TLS (--collect mqtts://HOST[:PORT])";
    QTest::newRow("collecting, a password on the command line")
        << QStringList{"--collect", "league.local", "--mqtt-user", "ann", "--mqtt-password=hunter2"}
        << "a password is never taken on the command line";

    // The feed listens on a numeric address only.
    const auto feedOn = [](const QString &address) { return QStringList{"--feed", "0", "--feed-address", address}; };
    QTest::newRow("feed on a name") << feedOn("localhost")
                                    << "--feed-address: 'localhost' is not an address to listen on";
    QTest::newRow("feed on a short IPv4 address") << feedOn("127.1") << "is not an address to listen on";
    QTest::newRow("feed on an IPv6 scope left empty") << feedOn("fe80::1%") << "is not an address to listen on";
    QTest::newRow("feed on an IPv4 address with a scope") << feedOn("127.0.0.1%lo") << "is not an address";
    QTest::newRow("the pad with no feed") << QStringList{"--pad"} << "--pad goes with --feed PORT";
}

void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess run;
    run.start(program, arguments);
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 2);
    const QString said = QString::fromUtf8(run.readAllStandardError());
    QVERIFY2(said.startsWith(QStringLiteral("cuetally: ")) && said.contains(message), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("hunter2")), qPrintable(said));
    // The usage follows, naming the options.
    QVERIFY2(said.contains(QStringLiteral("--mqtt HOST[:PORT] --table NAME")), qPrintable(said));
}

// clang-format off
void TestCommandLine::brokerAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");
    QTest::newRow("a name") << "broker.local" << "broker.local" << 1883 << false;
    QTest::newRow("a name and port") << "broker.local:8883" << "broker.local" << 8883 << false;
    QTest::newRow("the highest port") << "10.0.0.2:65535" << "10.0.0.2" << 65535 << false;
    QTest::newRow("IPv6 alone") << "fe80::1" << "fe80::1" << 1883 << false;
    QTest::newRow("IPv6 in brackets") << "[::1]" << "::1" << 1883 << false;
    QTest::newRow("IPv6 and port") << "[::1]:1884" << "::1" << 1884 << false;
    QTest::newRow("mqtt://") << "mqtt://broker.local" << "broker.local" << 1883 << false;
    QTest::newRow("mqtts://") << "mqtts://broker.local" << "broker.local" << 8883 << true;
    QTest::newRow("mqtts:// and port") << "mqtts://broker.local:1883" << "broker.local" << 1883 << true;
    QTest::newRow("mqtts:// and IPv6") << "mqtts://[fd00::2]" << "fd00::2" << 8883 << true;
}
// clang-format on

void TestCommandLine::brokerAddresses()
{
    QFETCH(QString, address);
    std::string error;
    const std::optional<mqtt::Broker> broker = mqtt::readBroker(address.toStdString(), error);
    QVERIFY2(broker, error.c_str());
    QTEST(QString::fromStdString(broker->host), "host");
    QTEST(broker->port, "port");
    QTEST(broker->tls, "tls");
}

// The names the command line cannot carry are checked here.
void TestCommandLine::tableNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a number") << QByteArray("3") << "";
    QTest::newRow("words and blanks") << QByteArray("Table 3 (by the bar)") << "";
    QTest::newRow("64 characters beyond ASCII") << QString(64, QChar(0xe9)).toUtf8() << "";
    QTest::newRow("NUL") << QByteArray("3\0"
                                       "4",
                                       3)
                         << "control characters";
    QTest::newRow("not UTF-8") << QByteArray("Tisch \xfc") << "not valid UTF-8";
    QTest::newRow("a UTF-16 surrogate") << QByteArray("\xed\xa0\x80") << "not valid UTF-8";
    // Names that look like another, or like nothing.
    const QString invisible = QStringLiteral("invisible formatting characters");
    QTest::newRow("a right-to-left mark") << QStringLiteral("3\u200f").toUtf8() << invisible;
    QTest::newRow("a left-to-right isolate") << QStringLiteral("\u20663\u2069").toUtf8() << invisible;
    QTest::newRow("a zero-width space") << QStringLiteral("Table\u200b3").toUtf8() << invisible;
    QTest::newRow("a zero-width joiner") << QStringLiteral("3\u200d").toUtf8() << invisible;
    QTest::newRow("a byte order mark") << QStringLiteral("\ufeff3").toUtf8() << invisible;
    QTest::newRow("a tag character") << QString::fromUcs4(U"3\U000e0041").toUtf8() << invisible;
    QTest::newRow("Arabic and Hebrew letters")
        << QStringLiteral("\u0637\u0627\u0648\u0644\u0629 \u05e9\u05d5\u05dc\u05d7\u05df").toUtf8() << "";
    QTest::newRow("'$' first") << QByteArray("$share") << "begins with '$'";
    QTest::newRow("'$' further on") << QByteArray("Table $3") << "";
}

void TestCommandLine::tableNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, problem);
    const QString found = QString::fromStdString(mqtt::tableNameProblem(std::string_view(name.data(), name.size())));
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

// What a file holds, and the password read from it; nothing when refused.
void TestCommandLine::passwordFiles_data()
{
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<std::optional<QByteArray>>("password");
    const QByteArray longest(65535, 'p');
    QTest::newRow("a line") << QByteArray("s3cret\n") << std::optional<QByteArray>("s3cret");
    QTest::newRow("no line break") << QByteArray("s3cret") << std::optional<QByteArray>("s3cret");
    QTest::newRow("a Windows line") << QByteArray("s3cret\r\nmore") << std::optional<QByteArray>("s3cret");
    QTest::newRow("blanks kept") << QByteArray(" s3 cret \n") << std::optional<QByteArray>(" s3 cret ");
    QTest::newRow("the longest") << longest << std::optional<QByteArray>(longest);
    QTest::newRow("one byte too long") << longest + "p\n" << std::optional<QByteArray>();
    QTest::newRow("an empty first line") << QByteArray("\ns3cret") << std::optional<QByteArray>();
    QTest::newRow("a NUL") << QByteArray("s3\0cret", 7) << std::optional<QByteArray>();
}

void TestCommandLine::passwordFiles()
{
    QFETCH(QByteArray, held);
    QFETCH(std::optional<QByteArray>, password);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("password"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(held) == held.size());
    file.close();
    std::string error;
    const std::optional<std::string> read = mqtt::readPasswordFile(path.toStdString(), error);
    QCOMPARE(read.has_value(), password.has_value());
    if (read)
        QCOMPARE(QByteArray::fromStdString(*read), *password);
    // The reason names the file, and never what it holds.
    QVERIFY2(read || (error.find(path.toStdString()) != std::string::npos && error.find("s3") == std::string::npos),
             error.c_str());
}

void TestCommandLine::theProgramPublishesUntilItIsLost()
{
    // The broker is down as the program starts.
    Broker broker;
    QVERIFY(broker.start());
    broker.stop();
    QTemporaryDir games;
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its settings are kept beside its games, never with the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), games.path());
    run.setProcessEnvironment(environment);
    run.start(program, {"--data-dir", games.path(), "--mqtt", broker.address(), "--table", "Table 5"});
    QVERIFY(run.waitForStarted());

    QVERIFY(broker.start());
    const QString online = QStringLiteral("cuetally/Table 5/online");
    const auto says = [&](const QByteArray &word) {
        return broker
            .retainedOnce(
                online, [&](const QByteArray &held) { return held == word; }, 30000)
            .value_or("");
    };
    QCOMPARE(says("true"), QByteArray("true"));
    const QJsonObject state = QJsonDocument::fromJson(broker.retained("cuetally/Table 5/state").value_or("")).object();
    QCOMPARE(state.value(QStringLiteral("state")).toString(), QStringLiteral("no game"));

    QCOMPARE(run.state(), QProcess::Running);
    run.kill();
    QVERIFY(run.waitForFinished(10000));
    // The broker's last will.
    QCOMPARE(says("false"), QByteArray("false"));
    // It said nothing of the broker it could not reach at first.
    const QString said = QString::fromLocal8Bit(run.readAllStandardOutput() + run.readAllStandardError());
    static const QRegularExpression aboutTheBroker(QStringLiteral("mqtt|mosquitto|broker|connect|refused"),
                                                   QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!said.contains(aboutTheBroker), qPrintable(said));
}

void TestCommandLine::withoutItsOutletsTheProgramSaysSoAndGoesOn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("feed") << QStringList{"--feed", "0"} << "cuetally: the live feed cannot start: ";
    QTest::newRow("broker") << QStringList{"--mqtt", "127.0.0.1:1", "--table", "3"}
                            << "cuetally: the venue's broker cannot be reached: ";
}

void TestCommandLine::withoutItsOutletsTheProgramSaysSoAndGoesOn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The program alone in a folder, its module left behind.
    QTemporaryDir installed;
    const QString alone = installed.filePath(QStringLiteral("cuetally"));
    QVERIFY(QFile::copy(program, alone));
    QVERIFY(QFile::setPermissions(alone, QFile::permissions(program)));

    QTemporaryDir games;
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its settings are kept beside its games, never with the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), games.path());
    run.setProcessEnvironment(environment);
    run.start(alone, QStringList{"--data-dir", games.path()} + arguments);
    QVERIFY(run.waitForStarted());
    QString said;
    QTRY_VERIFY_WITH_TIMEOUT((said += QString::fromLocal8Bit(run.readAllStandardError())).contains(message), 20000);
    QVERIFY2(said.contains(QStringLiteral("not installed beside the program")), qPrintable(said));
    QCOMPARE(run.state(), QProcess::Running);
    run.kill();
    QVERIFY(run.waitForFinished(10000));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
