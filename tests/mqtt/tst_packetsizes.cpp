// The packets of a broker's stream followed through their fixed headers, in
// pieces cut anywhere: whether each is within the size allowed.

#include <QTest>

#include "PacketSizes.h"

class TestPacketSizes : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
};

void TestPacketSizes::sizes_data()
{
    QTest::addColumn<uint>("largest");
    QTest::addColumn<QList<QByteArray>>("pieces"); // in hexadecimal
    QTest::addColumn<bool>("within");

    // CONNACK, PUBACK and PINGRESP: what a broker answers a publisher.
    QTest::newRow("the answers to a publisher") << 200u
                                                << QList<QByteArray>{"20020000"
                                                                     "40020001"
                                                                     "d000"}
                                                << true;
    QTest::newRow("a byte at a time") << 200u << QList<QByteArray>{"20", "02", "00", "00", "d0", "00"} << true;
    QTest::newRow("exactly the largest") << 200u << QList<QByteArray>{"30c801" + QByteArray(400, '0'), "d000"} << true;
    QTest::newRow("one byte more") << 200u << QList<QByteArray>{"30c901"} << false;
    QTest::newRow("too large, its length cut in two") << 200u << QList<QByteArray>{"30ff", "ffff7f"} << false;
    // A body that ends in the middle of a piece: the next header follows it.
    QTest::newRow("too large after a body cut in two")
        << 200u << QList<QByteArray>{"3005aaaa", "aaaaaa30ff7f"} << false;
    QTest::newRow("the largest four bytes can say") << 268'435'455u << QList<QByteArray>{"30ffffff7f"} << true;
    QTest::newRow("a length of five bytes") << 268'435'455u << QList<QByteArray>{"30ffffffff01"} << false;
}

void TestPacketSizes::sizes()
{
    QFETCH(uint, largest);
    QFETCH(QList<QByteArray>, pieces);
    mqtt::PacketSizes sizes(largest);
    bool within = true;
    for (const QByteArray &piece : pieces) {
        const QByteArray bytes = QByteArray::fromHex(piece);
        within = sizes.take(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    QTEST(within, "within");
    // Once refused, for good.
    if (!within)
        QVERIFY(!sizes.take(std::string_view("\xd0\x00", 2)));
}

QTEST_MAIN(TestPacketSizes)
#include "tst_packetsizes.moc"
