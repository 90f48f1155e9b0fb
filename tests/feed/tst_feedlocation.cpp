// The built program with --feed 0 and --feed-address: the location it
// prints, an IPv6 address in brackets, and the feed answering there to a
// request addressed as that location says.

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QString program = QStringLiteral(CUETALLY_PROGRAM);

bool canListenOn(const QHostAddress &address)
{
    QTcpServer server;
    return server.listen(address);
}

// The status line of the answer to GET /state.json at the location, asked
// as a browser asks it.
QByteArray statusAt(const QUrl &location)
{
    QTcpSocket socket;
    socket.connectToHost(location.host(), quint16(location.port()));
    if (!socket.waitForConnected(5000))
        return "(no connection: " + socket.errorString().toUtf8() + ")";
    socket.write("GET /state.json HTTP/1.1\r\nHost: " + location.authority().toUtf8() + "\r\n\r\n");
    QByteArray answer;
    while (!answer.contains("\r\n") && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer.left(answer.indexOf("\r\n"));
}

} // namespace

class TestFeedLocation : public QObject
{
    Q_OBJECT

private slots:
    void printedAndAnswered_data();
    void printedAndAnswered();
};

// clang-format off
void TestFeedLocation::printedAndAnswered_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4 loopback") << "127.0.0.1" << "http://127.0.0.1:PORT/";
    QTest::newRow("IPv4, any") << "0.0.0.0" << "http://0.0.0.0:PORT/";
    QTest::newRow("IPv6 loopback") << "::1" << "http://[::1]:PORT/";
    QTest::newRow("IPv6, any") << "::" << "http://[::]:PORT/";
}
// clang-format on

void TestFeedLocation::printedAndAnswered()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    if (!canListenOn(QHostAddress(address)))
        QSKIP("this machine has no such address to listen on");

    QTemporaryDir games;
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its settings are kept beside its games, never with the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), games.path());
    run.setProcessEnvironment(environment);
    run.start(program, {"--data-dir", games.path(), "--feed", "0", "--feed-address", address});
    QVERIFY(run.waitForStarted());
    QString said;
    static const QRegularExpression location(QStringLiteral("cuetally: live feed at (\\S+)\n"));
    QTRY_VERIFY_WITH_TIMEOUT(location.match(said += QString::fromLocal8Bit(run.readAllStandardOutput())).hasMatch(),
                             20000);
    const QUrl printed(location.match(said).captured(1));
    QVERIFY2(printed.isValid() && printed.port() > 0, qPrintable(said));
    QCOMPARE(printed.toString(), QString(shown).replace(QLatin1String("PORT"), QString::number(printed.port())));
    QCOMPARE(statusAt(printed), QByteArray("HTTP/1.1 200 OK"));
    run.kill();
    QVERIFY(run.waitForFinished(10000));
}

QTEST_MAIN(TestFeedLocation)
#include "tst_feedlocation.moc"
