// Work put off until the event loop is idle runs once however often it was
// asked for, as the loop goes to sleep, and in a loop that only polls too.

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "WhenIdle.h"

class TestWhenIdle : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceAsTheLoopGoesToSleep()
    {
        int runs = 0;
        WhenIdle idle([&] { ++runs; });
        QEventLoop loop;
        // Asked for twice from one pass of a loop that then sleeps until
        // the timer ends it.
        QTimer::singleShot(0, &loop, [&] {
            idle.request();
            idle.request();
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
        });
        loop.exec();
        QCOMPARE(runs, 1);
    }

    void runsInALoopThatOnlyPolls()
    {
        int runs = 0;
        WhenIdle idle([&] { ++runs; });
        idle.request();
        QTRY_COMPARE(runs, 1);
        // Nothing more is run until it is asked for again.
        QTest::qWait(30);
        QCOMPARE(runs, 1);
        idle.request();
        QTRY_COMPARE(runs, 2);
    }

    void runsNothingUnasked()
    {
        int runs = 0;
        WhenIdle idle([&] { ++runs; });
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestWhenIdle)
#include "tst_whenidle.moc"
