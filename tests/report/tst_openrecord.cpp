// Game > Open Record...: a game's record written as JSON goes on record
// beside the game in play, which goes on as it was, with a notice that
// informs. A file that is not such a record, a game on record already, or a
// question cancelled, changes nothing; a refused file says why.

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "ApplicationTesting.h"
#include "Clock.h"
#include "Game.h"
#include "JsonRecord.h"
#include "Main.h"
#include "Play.h"

using history::Event;
using namespace play;

namespace {

constexpr std::int64_t start = 1'765'540'800'000;

// Cy Dunn's and Di Evans's game, played elsewhere: a red and the black.
std::vector<Event> gamePlayedElsewhere()
{
    using namespace scoring::action;
    scoring::GameSetup setup;
    setup.player1name = "Cy Dunn";
    setup.player2name = "Di Evans";
    return {{Event::Kind::action, {StartGame{setup}, start}},
            {Event::Kind::action, {PotRed{}, start + 30'000}},
            {Event::Kind::action, {PotColour{scoring::Colour::black}, start + 60'000}}};
}

QByteArray recordOf(const std::vector<Event> &events)
{
    QString error;
    return report::toJson(events, error);
}

std::size_t gamesOnRecord()
{
    QString error;
    return Scoreboard::game().onRecord().all(error).size();
}

} // namespace

class TestOpenRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aRecordGoesOnRecordBesideTheGameInPlay();
    void theNoticeInforms();
    void aGameOnRecordIsNotPutOnRecordTwice_data();
    void aGameOnRecordIsNotPutOnRecordTwice();
    void aGameScoredAsTheClockWentBackOpensAgain();
    void anythingElseChangesNothing_data();
    void anythingElseChangesNothing();

private:
    // The events written to a file of the test's own, as a record.
    QString written(const std::vector<Event> &events, const QString &name = QStringLiteral("cy-and-di.json"))
    {
        const QString file = m_files->filePath(name);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(recordOf(events)) <= 0)
            qWarning("%s cannot be written", qPrintable(file));
        return file;
    }

    // Game > Open Record..., the file dialog answered with the file, or
    // cancelled when there is none.
    void openRecord(const std::optional<QString> &file)
    {
        application::setFileHook([file](const QString &) { return file; });
        MainScreen->findChild<QAction *>(QStringLiteral("actionOpenRecord"))->trigger();
        application::setFileHook({});
    }

    std::optional<QTemporaryDir> m_files;
    std::optional<Scoreboard> m_board;
};

void TestOpenRecord::init()
{
    m_files.emplace();
    m_board.emplace();
    m_board->startGame({{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}});
    actions({"red"});
}

void TestOpenRecord::cleanup()
{
    m_board.reset();
    m_files.reset();
}

void TestOpenRecord::aRecordGoesOnRecordBesideTheGameInPlay()
{
    openRecord(written(gamePlayedElsewhere()));
    QCOMPARE(m_board->takeFailures(), QStringList());
    QCOMPARE(m_board->takeNotices(), QStringList{"Cy Dunn v Di Evans is on record as game 2."});
    QVERIFY(m_board->stepsOnRecord(2) == gamePlayedElsewhere());

    // The game in play goes on, and is written to its own record.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    actions({"blackball"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));
    QCOMPARE(m_board->stepsOnRecord(1).size(), std::size_t(3));
    QCOMPARE(gamesOnRecord(), std::size_t(2));
}

void TestOpenRecord::aGameScoredAsTheClockWentBackOpensAgain()
{
    // The clock set back an hour in play, then another: each step keeps to
    // the time of the step before, and the game's record reads back.
    wallclock::setNowForTesting([] { return Scoreboard::fixedMoment.addSecs(-3600); });
    actions({"blackball"});
    wallclock::setNowForTesting([] { return Scoreboard::fixedMoment.addSecs(-7200); });
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier);
    Scoreboard::key(mainScreen, Qt::Key_Y, Qt::ControlModifier);
    const std::vector<history::Event> events = m_board->stepsOnRecord(1);
    QCOMPARE(events.size(), std::size_t(5));
    for (const history::Event &event : events)
        QCOMPARE(event.step.time, Scoreboard::fixedMoment.toMSecsSinceEpoch());
    QString error;
    const QByteArray json = report::toJson(events, error);
    QVERIFY2(report::fromJson(json, error), qPrintable(error));
}

void TestOpenRecord::theNoticeInforms()
{
    // The notice itself, not the test's catch of it.
    application::setNoticeHook({});
    openRecord(written(gamePlayedElsewhere()));
    QMessageBox *notice = nullptr;
    QTRY_VERIFY((notice = MainScreen->findChild<QMessageBox *>(QStringLiteral("NoticeMessage"))));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->icon(), QMessageBox::Information);
    QCOMPARE(notice->text(), QStringLiteral("Cy Dunn v Di Evans is on record as game 2."));
    QTest::mouseClick(notice->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!MainScreen->findChild<QMessageBox *>(QStringLiteral("NoticeMessage")));
}

void TestOpenRecord::aGameOnRecordIsNotPutOnRecordTwice_data()
{
    // Cy's and Di's game is on record as game 2; the record opened is of
    // the game named, changed as the row says. Empty failures: it is a
    // game of its own, put on record as game 3.
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("failures");
    const QStringList cyAndDiAgain{"The game in game.json, Cy Dunn v Di Evans, is on record already as game 2."};
    QTest::newRow("the same record again") << 2 << "" << cyAndDiAgain;
    QTest::newRow("the game in play, as it stands")
        << 1 << "" << QStringList{"The game in game.json, Ann v Bea, is on record already as game 1."};
    QTest::newRow("a step a second later") << 2 << "later" << QStringList();
    QTest::newRow("a step more") << 2 << "longer" << QStringList();
    QTest::newRow("another frames to win") << 2 << "first to 5" << QStringList();
}

void TestOpenRecord::aGameOnRecordIsNotPutOnRecordTwice()
{
    QFETCH(int, game);
    QFETCH(QString, change);
    QFETCH(QStringList, failures);
    openRecord(written(gamePlayedElsewhere()));
    m_board->takeNotices();
    std::vector<Event> events = m_board->stepsOnRecord(game);
    if (change == QLatin1String("later"))
        events.back().step.time += 1000;
    else if (change == QLatin1String("longer"))
        events.push_back({Event::Kind::action, {scoring::action::EndFrame{}, events.back().step.time + 1000}});
    else if (change == QLatin1String("first to 5"))
        std::get<scoring::action::StartGame>(events.front().step.action).setup.firstto = 5;

    openRecord(written(events, QStringLiteral("game.json")));
    QCOMPARE(m_board->takeFailures(), failures);
    QCOMPARE(m_board->takeNotices(),
             failures.isEmpty() ? QStringList{"Cy Dunn v Di Evans is on record as game 3."} : QStringList());
    QCOMPARE(gamesOnRecord(), std::size_t(failures.isEmpty() ? 3 : 2));
    QVERIFY(enabled(mainScreen));
}

void TestOpenRecord::anythingElseChangesNothing_data()
{
    QTest::addColumn<std::optional<QByteArray>>("contents"); // none: the question cancelled
    QTest::addColumn<QStringList>("failures");
    QTest::newRow("cancelled") << std::optional<QByteArray>() << QStringList();
    QTest::newRow("not JSON") << std::optional<QByteArray>("{\"format\": ")
                              << QStringList{"game.json is not a game's record: it is not JSON (unterminated "
                                             "object at byte 11)."};
    QTest::newRow("another version")
        << std::optional<QByteArray>(recordOf(gamePlayedElsewhere()).replace("\"version\": 3", "\"version\": 4"))
        << QStringList{"game.json is not a game's record: it is of another version of the record (4; this "
                       "program reads 1 to 3)."};
    QTest::newRow("a second start")
        << std::optional<QByteArray>(recordOf(gamePlayedElsewhere()).replace("\"kind\":\"red\"", "\"kind\":\"start\""))
        << QStringList{"game.json is not a game's record: event 2 (start) cannot be taken where the game stands."};
}

void TestOpenRecord::anythingElseChangesNothing()
{
    QFETCH(std::optional<QByteArray>, contents);
    QFETCH(QStringList, failures);
    std::optional<QString> file;
    if (contents) {
        file = m_files->filePath(QStringLiteral("game.json"));
        QFile written(*file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(*contents);
    }
    openRecord(file);
    QCOMPARE(m_board->takeFailures(), failures);
    QCOMPARE(m_board->takeNotices(), QStringList());
    QCOMPARE(gamesOnRecord(), std::size_t(1));
    QVERIFY(enabled(mainScreen));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
}

QTEST_MAIN(TestOpenRecord)
#include "tst_openrecord.moc"
