// The program's message boxes and questions, shown as they are shown to the
// operator and answered by keys: each has the keys while it is up, stands in
// front of the window it is about, takes Enter for itself alone, and hands
// the keys back once answered. Keys of play typed meanwhile ("1" for a red)
// reach no other window.

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTcpServer>
#include <QTemporaryDir>

#include "ApplicationTesting.h"
#include "Boxes.h"
#include "Game.h"
#include "JsonRecord.h"
#include "MainScreen.h"
#include "Play.h"
#include "SeededGames.h"
#include "journal.h"

using namespace play;

namespace {

const QString pastGames = QStringLiteral("PastGamesScreen");

Scoreboard::Start withRealBoxes(bool saved = true)
{
    Scoreboard::Start start;
    start.saved = saved;
    start.realBoxes = true;
    return start;
}

// "1", which would pot a red on the main screen, then Enter.
const BoxAnswers::Keys oneThenEnter{Qt::Key_1, Qt::Key_Return};

// Nothing was scored, and player 1 is still at the table: no key reached
// the main screen.
void expectTheGameUntouched()
{
    QCOMPARE(match().redsontable, 15);
    QCOMPARE(match().players[0].score, 0);
    QCOMPARE(match().atthetable, 1);
}

void expectTheKeysBackWith(const QString &window)
{
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), Scoreboard::window(window)->windowHandle(), 2000);
}

QString aRecordIn(const QTemporaryDir &folder)
{
    QString error;
    const QByteArray json = report::toJson(seeded::threeFrames().events(), error);
    const QString path = folder.filePath(QStringLiteral("played-elsewhere.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        qFatal("the record cannot be written");
    return path;
}

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board.emplace(withRealBoxes()); }
    void cleanup()
    {
        m_board.reset();
        application::setFileHook({});
    }

    void theNoticeOfARecordOpened();
    void aRefusedEntry_data();
    void aRefusedEntry();
    void theQuestionOfTheFeedsPortAndItsFailure();
    void theQuestionBeforeADeletion();
    void helpTakesTheKeysAsItOpens();
    void theNoticeOfGamesNotSavedStandsInFrontOfTheSetup();

private:
    std::optional<Scoreboard> m_board;
};

void TestMessageBoxes::theNoticeOfARecordOpened()
{
    QTemporaryDir files;
    const QString record = aRecordIn(files);
    m_board->startGame();
    application::setFileHook([record](const QString &) { return record; });
    BoxAnswers answers({oneThenEnter});
    fromGameMenu("actionOpenRecord", Qt::Key_O);
    QTRY_VERIFY_WITH_TIMEOUT(answers.allAnswered(), 5000);
    QCOMPARE(answers.answered().first().name, QStringLiteral("NoticeMessage"));
    QVERIFY2(answers.answered().first().text.startsWith(QStringLiteral("Ann Carter v Bea Lindqvist is on record as")),
             qPrintable(answers.answered().first().text));
    QCOMPARE(answers.answered().first().over, Scoreboard::window(mainScreen)->windowHandle());
    expectTheKeysBackWith(mainScreen);
    expectTheGameUntouched();
    // The keys are the main screen's again.
    Scoreboard::typeOnKeyboard(QStringLiteral("1"));
    QCOMPARE(match().players[0].score, 1);
}

// clang-format off
void TestMessageBoxes::aRefusedEntry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("box");
    QTest::newRow("setup") << setup << "" << "firsttoeditbox";
    QTest::newRow("Foul") << foul << "foulbutton" << "Edit1";
    QTest::newRow("Change Scores") << changeScores << "changescoresbutton" << "Edit1";
}
// clang-format on

void TestMessageBoxes::aRefusedEntry()
{
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QString, box);
    if (!opener.isEmpty()) {
        m_board->startGame();
        Scoreboard::click(mainScreen, opener);
    }
    Scoreboard::type(window, box, QStringLiteral("x"));
    BoxAnswers answers({oneThenEnter});
    Scoreboard::key(window, Qt::Key_Return);
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.answered().first().name, QStringLiteral("FailureMessage"));
    QCOMPARE(answers.answered().first().over, Scoreboard::window(window)->windowHandle());
    // The window that was refused is still open, as it was, with the keys.
    QVERIFY(shown(window));
    QCOMPARE(entry(window, box)->text(), QStringLiteral("x"));
    expectTheKeysBackWith(window);
    if (!opener.isEmpty())
        expectTheGameUntouched();
}

void TestMessageBoxes::theQuestionOfTheFeedsPortAndItsFailure()
{
    m_board->startGame();
    // A port another program listens on: the feed cannot start there.
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    BoxAnswers::Keys port{Qt::CTRL | Qt::Key_A};
    for (QChar digit : QString::number(taken.serverPort()))
        port.append(static_cast<Qt::Key>(digit.unicode()));
    port.append(Qt::Key_Return);
    BoxAnswers answers({port, oneThenEnter});
    Scoreboard::mainScreen()->findChild<QAction *>(QStringLiteral("actionLiveFeed"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(answers.allAnswered(), 5000);
    QCOMPARE(answers.answered().at(0).text, QStringLiteral("The port to serve the live feed on:"));
    QVERIFY2(answers.answered().at(1).text.startsWith(
                 QStringLiteral("The live feed cannot start on port %1").arg(taken.serverPort())),
             qPrintable(answers.answered().at(1).text));
    expectTheKeysBackWith(mainScreen);
    expectTheGameUntouched();
    QVERIFY(!Scoreboard::mainScreen()->findChild<QAction *>(QStringLiteral("actionLiveFeed"))->isChecked());
}

void TestMessageBoxes::theQuestionBeforeADeletion()
{
    m_board->startGame();
    seeded::onRecord(seeded::threeFrames());
    fromGameMenu("actionPastGames", Qt::Key_P);
    QTRY_VERIFY(shown(pastGames));
    auto *list = qobject_cast<QAbstractItemView *>(Scoreboard::control(pastGames, "pastgameslist"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(1, 0)).center());
    // Past Games takes the keys of play: "1" would pot a red there too.
    BoxAnswers answers({oneThenEnter});
    Scoreboard::click(pastGames, "deletebutton");
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.answered().first().name, QStringLiteral("ConfirmMessage"));
    QVERIFY(answers.answered().first().text.startsWith(QStringLiteral("Delete the game Ann Carter v Bea Lindqvist")));
    // Enter is "No".
    QString error;
    QCOMPARE(Scoreboard::game().onRecord().all(error).size(), std::size_t(2));
    expectTheKeysBackWith(pastGames);
    expectTheGameUntouched();
}

void TestMessageBoxes::helpTakesTheKeysAsItOpens()
{
    m_board->startGame();
    // Beside the game, holding nothing up, but with the keys as it opens.
    Scoreboard::mainScreen()->findChild<QAction *>(QStringLiteral("actionKeys"))->trigger();
    auto *keys = Scoreboard::mainScreen()->findChild<QMessageBox *>(QStringLiteral("KeysWindow"));
    QVERIFY(keys);
    QTRY_COMPARE(QGuiApplication::focusWindow(), keys->windowHandle());
    Scoreboard::keyOnKeyboard(Qt::Key_Return);
    QTRY_VERIFY(!Scoreboard::mainScreen()->findChild<QMessageBox *>(QStringLiteral("KeysWindow")));
    expectTheGameUntouched();
}

void TestMessageBoxes::theNoticeOfGamesNotSavedStandsInFrontOfTheSetup()
{
    m_board.reset();
    BoxAnswers answers({BoxAnswers::Keys{Qt::Key_Return}});
    m_board.emplace(withRealBoxes(false));
    QTRY_VERIFY_WITH_TIMEOUT(answers.allAnswered(), 5000);
    QVERIFY2(answers.answered().first().text.endsWith(QStringLiteral("Games are not being saved.")),
             qPrintable(answers.answered().first().text));
    QCOMPARE(answers.answered().first().over, Scoreboard::window(setup)->windowHandle());
    // Enter closed the notice, not the setup behind it, which has the keys.
    QVERIFY(shown(setup));
    expectTheKeysBackWith(setup);
    // And the bar says so in full all the while.
    auto *note = Scoreboard::control(mainScreen, "savingnote");
    QCOMPARE(note->property("text").toString(), QStringLiteral("Not saved"));
    QTRY_VERIFY(note->width() >= note->sizeHint().width());
    QVERIFY(Scoreboard::control(mainScreen, "menuBar")
                ->rect()
                .contains(QRect(note->mapTo(Scoreboard::control(mainScreen, "menuBar"), QPoint(0, 0)), note->size())));
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
