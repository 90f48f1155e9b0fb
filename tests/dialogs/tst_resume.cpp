// No game is lost: a game left unfinished is offered by the setup window and
// comes back exactly as it was left, undo history included; a new game
// during play leaves the old one on record; a journal that cannot be used, or
// a disk that fails, never stops the scoring.

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>

#include "FailingDisk.h"
#include "MainScreen.h"
#include "Play.h"
#include "journal.h"

using namespace play;

namespace {

using Entries = QList<QPair<QString, QString>>;

const Entries annAndBea{{"p1nameeditbox", "Ann"}, {"p2nameeditbox", "Bea"}};

// What the main screen shows of a game, figure by figure, and the lead of
// the player at the table (the other one's is out of view).
QStringList figures()
{
    QStringList shown;
    for (const char *name :
         {"p1name", "p2name", "TopPanel", "RedsLabel", "ocurrentbreak", "tcurrentbreak", "oframehighestbreak",
          "tframehighestbreak", "ogamefouls", "tgamefouls", "Label16", "Label17", "Label20", "Panel2"})
        shown << Scoreboard::mainText(QString::fromLatin1(name));
    shown << Scoreboard::mainText(play::shown(mainScreen, QStringLiteral("GroupBox7")) ? "Label15" : "Label18");
    for (const char *ball : {"redball", "yellowball", "pinkball"})
        shown << (play::shown(mainScreen, QString::fromLatin1(ball)) ? "on" : "off");
    return shown;
}

QAction *menuAction(const char *name)
{
    return Scoreboard::mainScreen()->findChild<QAction *>(QString::fromLatin1(name));
}

QString savingNote()
{
    return Scoreboard::mainScreen()->findChild<QLabel *>(QStringLiteral("savingnote"))->text();
}

} // namespace

class TestResume : public QObject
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

    void withNoGameOnRecordTheSetupIsAsBefore();
    void aGameComesBackExactlyAsItWasLeft();
    void aFrameLeftOverComesBackWithItsWindow();
    void aNewGameLeavesTheOldOneOnRecord();
    void cancelGoesBackToTheGameInPlay();
    void aJournalThatCannotBeUsedLeavesScoringUnsaved();
    void aFailingDiskHoldsNothingUp();

private:
    Scoreboard &open(bool resume = false, const std::string &vfs = {})
    {
        m_board.reset();
        m_board.emplace(Scoreboard::Start{m_folder->path(), resume, vfs});
        return *m_board;
    }

    std::optional<QTemporaryDir> m_folder;
    std::optional<Scoreboard> m_board;
};

void TestResume::withNoGameOnRecordTheSetupIsAsBefore()
{
    open();
    QVERIFY(!shown(setup, "resumebutton"));
    QVERIFY(!shown(setup, "resumelabel"));
    QCOMPARE(Scoreboard::window(setup)->size(), QSize(510, 108));
    QVERIFY(m_board->takeNotices().isEmpty());
    QCOMPARE(savingNote(), QString());
}

void TestResume::aGameComesBackExactlyAsItWasLeft()
{
    open().startGame(annAndBea);
    actions({"red", "pinkball", "red", "foul 4", "red", "blackball", "red"});
    Scoreboard::key(mainScreen, Qt::Key_Z, Qt::ControlModifier); // a step that can be put back
    const QStringList left = figures();
    const QRect okPlace = Scoreboard::control(setup, "BitBtn1")->geometry();

    // Started again, as after "Exit" or a crash.
    open();
    QVERIFY(shown(setup, "resumebutton"));
    QCOMPARE(Scoreboard::text(setup, "resumelabel"),
             QStringLiteral("Ann v Bea, frames 0-0, 8-12 in the frame, last played 12/12/26 12:00:00 pm"));
    // The window grows for the offer; nothing in it moves.
    QCOMPARE(Scoreboard::window(setup)->size(), QSize(510, 142));
    QCOMPARE(Scoreboard::control(setup, "BitBtn1")->geometry(), okPlace);
    QCOMPARE(Scoreboard::control(setup, "resumebutton")->geometry().top(), 108 + 4);

    Scoreboard::click(setup, "resumebutton");
    Scoreboard::waitForTheMainScreen();
    QCOMPARE(figures(), left);
    QCOMPARE(menuAction("actionRedo")->text(), QStringLiteral("&Redo Red potted"));
    QCOMPARE(menuAction("actionUndo")->text(), QStringLiteral("&Undo Black potted"));
    Scoreboard::key(mainScreen, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Scoreboard::mainText("p2name"), QStringLiteral("Bea - 13"));
}

void TestResume::aFrameLeftOverComesBackWithItsWindow()
{
    open().startGame(annAndBea);
    actions({"scores 8 8", "endframebutton"});
    QVERIFY(shown(endOfFrame));

    // As with --resume: straight into the game, no setup window.
    open(true);
    QTRY_VERIFY(shown(endOfFrame));
    QVERIFY(!shown(setup));
    QVERIFY(!enabled(mainScreen));
    QVERIFY(shown(endOfFrame, "Button1") && shown(endOfFrame, "Button2"));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));
    Scoreboard::click(endOfFrame, "Button2");
    QCOMPARE(Scoreboard::mainText("TopPanel"), QStringLiteral("0 (5) 1"));
    QVERIFY(enabled(mainScreen));
}

void TestResume::aNewGameLeavesTheOldOneOnRecord()
{
    open().startGame(annAndBea);
    actions({"red", "blackball"});

    // "OK" with the offer there starts a new game, as it always did.
    open();
    QVERIFY(shown(setup, "resumebutton"));
    m_board->startGame({{"p1nameeditbox", "Cy"}, {"p2nameeditbox", "Di"}});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("0 - Cy"));
    actions({"red"});

    // New Game... during play: the setup again, with the names and frames
    // of the game in play, offering Ann and Bea's game.
    menuAction("actionNewGame")->trigger();
    QVERIFY(shown(setup));
    QVERIFY(!enabled(mainScreen));
    QCOMPARE(entry(setup, "p1nameeditbox")->text(), QStringLiteral("Cy"));
    QCOMPARE(entry(setup, "firsttoeditbox")->text(), QStringLiteral("3"));
    QVERIFY(Scoreboard::text(setup, "resumelabel").startsWith(QStringLiteral("Ann v Bea")));
    Scoreboard::click(setup, "resumebutton");
    Scoreboard::waitForTheMainScreen();
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("8 - Ann"));

    // And Cy and Di's game is there to take up in turn.
    menuAction("actionNewGame")->trigger();
    QVERIFY(Scoreboard::text(setup, "resumelabel").startsWith(QStringLiteral("Cy v Di")));
}

void TestResume::cancelGoesBackToTheGameInPlay()
{
    open().startGame(annAndBea);
    QVERIFY(!shown(setup, "cancelbutton"));
    actions({"red"});
    menuAction("actionNewGame")->trigger();
    QVERIFY(shown(setup, "cancelbutton"));
    Scoreboard::click(setup, "cancelbutton");
    Scoreboard::waitForTheMainScreen();
    QVERIFY(!shown(setup));
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("1 - Ann"));
    actions({"pinkball"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("7 - Ann"));
}

void TestResume::aJournalThatCannotBeUsedLeavesScoringUnsaved()
{
    const QString games = m_folder->filePath(QStringLiteral("games.db"));
    {
        QFile file(games);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x'));
    }
    const QByteArray before = QCryptographicHash::hash(QByteArray(3000, 'x'), QCryptographicHash::Sha256);

    open();
    const QStringList notices = m_board->takeNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(games) && notices.first().contains(QStringLiteral("it is not a database"))
                 && notices.first().contains(QStringLiteral("Games are not being saved")),
             qPrintable(notices.first()));
    QCOMPARE(savingNote(), QStringLiteral("Not saved"));
    m_board->startGame(annAndBea);
    actions({"red", "pinkball"});
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("7 - Ann"));
    QFile file(games);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before);
}

void TestResume::aFailingDiskHoldsNothingUp()
{
    open(false, failingdisk::vfsName()).startGame(annAndBea);
    actions({"red"});
    failingdisk::set(failingdisk::Fault::full);
    actions({"pinkball", "red", "blackball"});
    // Scored all the same, and said once.
    QCOMPARE(Scoreboard::mainText("p1name"), QStringLiteral("15 - Ann"));
    const QStringList notices = m_board->takeNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QStringLiteral("disk is full")), qPrintable(notices.first()));
    QCOMPARE(savingNote(), QStringLiteral("Not saved"));

    // Room again: the next step takes everything to the disk.
    failingdisk::set(failingdisk::Fault::none);
    actions({"endofbreakbutton"});
    QCOMPARE(savingNote(), QString());
    const QStringList left = figures();
    open(true);
    Scoreboard::waitForTheMainScreen();
    QCOMPARE(figures(), left);
}

QTEST_MAIN(TestResume)
#include "tst_resume.moc"
