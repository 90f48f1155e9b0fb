// Lengths and spans of time as every view and export for people writes
// them: a length in its two largest units, a span as two times of day on a
// 24-hour clock with an en dash between, and the days it runs over.

#include <QDateTime>
#include <QtTest>

#include "Times.h"

namespace {

constexpr qint64 second = 1000;
constexpr qint64 minute = 60 * second;
constexpr qint64 hour = 60 * minute;

// A moment of local time, in milliseconds since 1970; in June, clear of
// the changes to and from summer time.
qint64 at(int day, int hours, int minutes, int seconds = 0)
{
    return QDateTime(QDate(2026, 6, day), QTime(hours, minutes, seconds)).toMSecsSinceEpoch();
}

} // namespace

class TestTimes : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void spans_data();
    void spans();
};

void TestTimes::lengths_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("written");
    QTest::newRow("nothing") << qint64(0) << "0 s";
    QTest::newRow("less than nothing") << -5 * second << "0 s";
    QTest::newRow("part of a second") << qint64(999) << "0 s";
    QTest::newRow("59 s and a part") << 59 * second + 999 << "59 s";
    QTest::newRow("a minute") << minute << "1 min";
    QTest::newRow("seconds in two figures") << 2 * minute + 5 * second << "2 min 05 s";
    QTest::newRow("2 min 12 s") << 2 * minute + 12 * second << "2 min 12 s";
    QTest::newRow("59 min 59 s") << hour - second << "59 min 59 s";
    QTest::newRow("an hour") << hour << "1 h";
    QTest::newRow("seconds left off past an hour") << hour + 59 * second << "1 h";
    QTest::newRow("minutes in two figures") << hour + 5 * minute + 30 * second << "1 h 05 min";
    QTest::newRow("more than a day") << 26 * hour + 45 * minute << "26 h 45 min";
}

void TestTimes::lengths()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, written);
    QCOMPARE(report::duration(milliseconds), written);
}

void TestTimes::spans_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QString>("written");
    QTest::newRow("early morning") << at(12, 4, 6) << at(12, 4, 8, 59) << "04:06\u201304:08";
    QTest::newRow("over noon, on 24 hours") << at(12, 11, 50) << at(12, 13, 5) << "11:50\u201313:05";
    QTest::newRow("from midnight") << at(12, 0, 0) << at(12, 0, 1) << "00:00\u201300:01";
    QTest::newRow("up to midnight") << at(12, 23, 58) << at(12, 23, 59, 59) << "23:58\u201323:59";
    QTest::newRow("across midnight") << at(12, 23, 58) << at(13, 0, 3) << "23:58\u201300:03 (+1 day)";
    QTest::newRow("taken up two days later") << at(12, 19, 0) << at(14, 18, 0) << "19:00\u201318:00 (+2 days)";
}

void TestTimes::spans()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QString, written);
    QCOMPARE(report::span(from, to), written);
}

QTEST_GUILESS_MAIN(TestTimes)
#include "tst_times.moc"
