// Steps of play that are not saved are never lost without a word: while the
// disk refuses steps, Exit asks first, whichever way the run is ended (the
// main screen's Exit, the Game menu's, End of Game's, the window manager's
// close), and so does a new game; the notice of a failing disk, and the question, have the keys
// while they are up; and a games file removed while the program runs is said
// as a failing disk is, nothing more being written.

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

#include "Boxes.h"
#include "FailingDisk.h"
#include "FileAlone.h"
#include "Game.h"
#include "Play.h"
#include "journal.h"

using namespace play;

namespace {

QLabel *savingNote()
{
    return Scoreboard::window(mainScreen)->findChild<QLabel *>(QStringLiteral("savingnote"));
}

// Ends the run one of the ways the operator can.
void exitBy(const QString &way)
{
    if (way == QLatin1String("Exit"))
        Scoreboard::click(mainScreen, QStringLiteral("exitbutton"));
    else if (way == QLatin1String("Game > Exit"))
        fromGameMenu("actionExit", Qt::Key_X);
    else if (way == QLatin1String("End of Game"))
        Scoreboard::click(endOfGame, QStringLiteral("Button1"));
    else
        Scoreboard::window(mainScreen)->windowHandle()->close();
}

} // namespace

class TestUnsaved : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder.emplace(); }
    void cleanup()
    {
        m_board.reset();
        failingdisk::set(failingdisk::Fault::none);
        m_folder.reset();
    }

    void exitAsksFirstWhileTheDiskRefusesSteps_data();
    void exitAsksFirstWhileTheDiskRefusesSteps();
    void exitWithRoomAgainWritesTheStepsAndEnds();
    void aNewGameAsksFirstToo();
    void theNoticeAndTheQuestionHaveTheKeys();
    void aGamesFileRemovedInPlayIsSaid();

private:
    // The program on a disk that fails on demand, played to the game's
    // first red; then the disk is full.
    void startOnAFailingDisk(bool realBoxes = false)
    {
        Scoreboard::Start start{m_folder->path(), false, failingdisk::vfsName()};
        start.realBoxes = realBoxes;
        m_board.emplace(start);
        m_board->startGame({{"firsttoeditbox", "1"}});
        actions({"red"});
        failingdisk::set(failingdisk::Fault::full);
    }

    std::optional<QTemporaryDir> m_folder;
    std::optional<Scoreboard> m_board;
};

// clang-format off
void TestUnsaved::exitAsksFirstWhileTheDiskRefusesSteps_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("question");
    const QString twoSteps = QStringLiteral("2 steps are not saved: the disk is full. Exit anyway?");
    QTest::newRow("the main screen's Exit") << "Exit" << twoSteps;
    QTest::newRow("the Game menu's Exit") << "Game > Exit" << twoSteps;
    QTest::newRow("closed by the window manager") << "close" << twoSteps;
    // The frame's end and its close refused too.
    QTest::newRow("End of Game's Exit") << "End of Game"
                                        << "4 steps are not saved: the disk is full. Exit anyway?";
}
// clang-format on

void TestUnsaved::exitAsksFirstWhileTheDiskRefusesSteps()
{
    QFETCH(QString, way);
    QFETCH(QString, question);
    startOnAFailingDisk();
    actions({"blackball", "red"});
    if (way == QLatin1String("End of Game")) {
        actions({"endframebutton"});
        Scoreboard::click(endOfFrame, QStringLiteral("Button3"));
        QVERIFY(shown(endOfGame));
    }
    QCOMPARE(m_board->takeNotices().size(), 1);
    const scoring::GameState before = Scoreboard::game().state();

    // "No": the run goes on, as it stood.
    exitBy(way);
    QCOMPARE(m_board->takeConfirmations(), QStringList{question});
    QVERIFY(!m_board->exitCode());
    QVERIFY(shown(mainScreen));
    QCOMPARE(shown(endOfGame), way == QLatin1String("End of Game"));
    QVERIFY(Scoreboard::game().state() == before);

    m_board->answerConfirmations(true);
    exitBy(way);
    QCOMPARE(m_board->takeConfirmations(), QStringList{question});
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
}

void TestUnsaved::aNewGameAsksFirstToo()
{
    startOnAFailingDisk();
    actions({"blackball", "red"});
    QCOMPARE(m_board->takeNotices().size(), 1);
    const scoring::GameState before = Scoreboard::game().state();
    const QString question = QStringLiteral("2 steps are not saved: the disk is full. Start a new game anyway?");

    // "No": the game in play stays, and no setup opens.
    fromGameMenu("actionNewGame", Qt::Key_N);
    QCOMPARE(m_board->takeConfirmations(), QStringList{question});
    QVERIFY(!shown(setup));
    QVERIFY(Scoreboard::game().state() == before);

    m_board->answerConfirmations(true);
    fromGameMenu("actionNewGame", Qt::Key_N);
    QCOMPARE(m_board->takeConfirmations(), QStringList{question});
    QVERIFY(shown(setup));
}

void TestUnsaved::exitWithRoomAgainWritesTheStepsAndEnds()
{
    startOnAFailingDisk();
    actions({"blackball", "red"});
    const std::size_t played = Scoreboard::game().history().done().size();
    failingdisk::set(failingdisk::Fault::none);
    exitBy(QStringLiteral("Exit"));
    QVERIFY(m_board->takeConfirmations().isEmpty());
    QCOMPARE(m_board->exitCode(), std::optional<int>(0));
    QCOMPARE(savingNote()->text(), QString());

    const std::int64_t id = Scoreboard::game().onRecord().gameInPlay();
    m_board.reset();
    std::string error;
    const auto journal = journal::Journal::open(m_folder->path().toStdString(), error);
    QVERIFY2(journal, error.c_str());
    std::vector<history::Event> events;
    QVERIFY2(journal->readGame(id, events, error), error.c_str());
    QCOMPARE(events.size(), played);
}

void TestUnsaved::theNoticeAndTheQuestionHaveTheKeys()
{
    startOnAFailingDisk(true);
    {
        BoxAnswers answers({BoxAnswers::Keys{Qt::Key_Return}});
        actions({"blackball"});
        QTRY_VERIFY_WITH_TIMEOUT(answers.allAnswered(), 5000);
        QCOMPARE(answers.answered().first().name, QStringLiteral("NoticeMessage"));
        QVERIFY2(answers.answered().first().text.startsWith(
                     QStringLiteral("The game cannot be written to disk: the disk is full.")),
                 qPrintable(answers.answered().first().text));
    }
    // Enter closed the notice, and did not end the break behind it.
    QCOMPARE(match().atthetable, 1);
    QCOMPARE(match().players[0].score, 8);

    // Enter on the question is "No".
    BoxAnswers answers({BoxAnswers::Keys{Qt::Key_Return}});
    exitBy(QStringLiteral("Exit"));
    QTRY_VERIFY_WITH_TIMEOUT(answers.allAnswered(), 5000);
    QCOMPARE(answers.answered().first().name, QStringLiteral("ConfirmMessage"));
    QCOMPARE(answers.answered().first().text, QStringLiteral("1 step is not saved: the disk is full. Exit anyway?"));
    QVERIFY(!m_board->exitCode());
    QCOMPARE(match().atthetable, 1);
}

void TestUnsaved::aGamesFileRemovedInPlayIsSaid()
{
    Scoreboard::Start start;
    start.dataFolder = m_folder->path();
    m_board.emplace(start);
    m_board->startGame();
    actions({"red"});
    // Once the file holds the steps so far, it goes.
    const QString games = m_folder->filePath(QStringLiteral("games.db"));
    const std::int64_t id = Scoreboard::game().onRecord().gameInPlay();
    QTRY_VERIFY_WITH_TIMEOUT(stepsInTheFileAlone(games, id).value_or(std::vector<history::Event>()).size() == 2, 6000);
    QVERIFY(QFile::remove(games));

    const QString why = QStringLiteral("the games file has been removed");
    QTRY_COMPARE_WITH_TIMEOUT(savingNote()->text(), QStringLiteral("Not saved"), 5000);
    QCOMPARE(savingNote()->toolTip(), QStringLiteral("Games are not being saved: ") + why);
    QCOMPARE(m_board->takeNotices(),
             QStringList{QStringLiteral("The game can no longer be saved: %1 (%2). Scoring goes on, but nothing more "
                                        "is written to disk.")
                             .arg(why, games)});
    // Scoring goes on, and nothing more is said, nor written.
    actions({"blackball", "red"});
    QCOMPARE(match().players[0].score, 9);
    QVERIFY(m_board->takeNotices().isEmpty());
    QCOMPARE(savingNote()->text(), QStringLiteral("Not saved"));
    exitBy(QStringLiteral("Exit"));
    QCOMPARE(m_board->takeConfirmations(),
             QStringList{QStringLiteral("2 steps are not saved: ") + why + QStringLiteral(". Exit anyway?")});
    QVERIFY(!QFile::exists(games));
}

QTEST_MAIN(TestUnsaved)
#include "tst_unsaved.moc"
