// Where a phone opens the pad: the addresses the Scoring Pad window offers
// for each place the feed listens on, on a machine of the test's making (a
// network card, a container's bridge, IPv6, loopback and link-local
// addresses no other machine can use); and the machine's ".local" name,
// which the feed answers to while it listens on the network.

#include <QTest>

#include "Names.h"
#include "Reached.h"

using feed::Machine;

Q_DECLARE_METATYPE(Machine)

namespace {

Machine machine(const QString &hostName, const QStringList &network, const QStringList &bridge = {})
{
    Machine made{{}, hostName};
    for (const QString &address : network)
        made.addresses.append({QHostAddress(address), false});
    for (const QString &address : bridge)
        made.addresses.append({QHostAddress(address), true});
    return made;
}

} // namespace

class TestReached : public QObject
{
    Q_OBJECT

private slots:
    void thePadsAddresses_data();
    void thePadsAddresses();
    void theLocalNameNamesTheFeed();
};

void TestReached::thePadsAddresses_data()
{
    QTest::addColumn<QString>("listening");
    QTest::addColumn<Machine>("machine");
    QTest::addColumn<QStringList>("offered");
    const Machine venue = machine(QStringLiteral("scorer"),
                                  {QStringLiteral("fe80::1"), QStringLiteral("2001:db8::5"),
                                   QStringLiteral("192.168.1.20"), QStringLiteral("169.254.3.4")},
                                  {QStringLiteral("172.17.0.1")});
    QTest::newRow("loopback only") << QStringLiteral("127.0.0.1") << venue
                                   << QStringList{QStringLiteral("http://127.0.0.1:8080/pad")};
    QTest::newRow("one address") << QStringLiteral("192.168.1.20") << venue
                                 << QStringList{QStringLiteral("http://192.168.1.20:8080/pad")};
    // The network card's first, the name next, a container's bridge after;
    // never loopback or link-local.
    QTest::newRow("every IPv4 address") << QStringLiteral("0.0.0.0") << venue
                                        << QStringList{QStringLiteral("http://192.168.1.20:8080/pad"),
                                                       QStringLiteral("http://172.17.0.1:8080/pad"),
                                                       QStringLiteral("http://scorer.local:8080/pad")};
    QTest::newRow("every IPv6 address") << QStringLiteral("::") << venue
                                        << QStringList{QStringLiteral("http://[2001:db8::5]:8080/pad"),
                                                       QStringLiteral("http://scorer.local:8080/pad")};
    QTest::newRow("a name with a domain")
        << QStringLiteral("0.0.0.0") << machine(QStringLiteral("scorer.club.example"), {QStringLiteral("10.0.0.7")})
        << QStringList{QStringLiteral("http://10.0.0.7:8080/pad")};
    QTest::newRow("no network at all") << QStringLiteral("0.0.0.0") << machine(QStringLiteral("scorer"), {})
                                       << QStringList{QStringLiteral("http://127.0.0.1:8080/pad")};
}

void TestReached::thePadsAddresses()
{
    QFETCH(QString, listening);
    QFETCH(Machine, machine);
    QFETCH(QStringList, offered);
    QCOMPARE(feed::locations(QHostAddress(listening), 8080, machine, QStringLiteral("/pad")), offered);
}

void TestReached::theLocalNameNamesTheFeed()
{
    const feed::Place onTheNetwork{
        {QHostAddress(QHostAddress::AnyIPv4), QHostAddress(QStringLiteral("192.168.1.20"))}, 8080, "scorer.local"};
    QVERIFY(feed::namesTheFeed("scorer.local:8080", onTheNetwork));
    QVERIFY(feed::namesTheFeed("SCORER.local:8080", onTheNetwork));
    QVERIFY(!feed::namesTheFeed("scorer.local:8081", onTheNetwork));
    QVERIFY(!feed::namesTheFeed("other.local:8080", onTheNetwork));
    // On loopback the machine's name is no name of the feed's.
    const feed::Place onLoopback{{QHostAddress(QHostAddress::LocalHost)}, 8080};
    QVERIFY(!feed::namesTheFeed("scorer.local:8080", onLoopback));
}

QTEST_GUILESS_MAIN(TestReached)
#include "tst_reached.moc"
