// The windows of play in another language: the main screen through a game,
// Setup, Foul, Change Scores, End of Frame and End of Game. A made-up language
// finds any text left in English, the game's own words (the lead, the ball
// on, the misses, the steps undo names) among them, and any text its longer
// words push over another or out of its window; German, the longest of the
// languages shipped, shows every text whole, or cut with "…" and whole in
// its tooltip.

#include <QAction>
#include <QMessageBox>

#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "Game.h"
#include "GroupBox.h"
#include "Languages.h"
#include "Painted.h"
#include "Play.h"
#include "PlayTexts.h"
#include "PseudoLanguage.h"
#include "Scoreboard.h"
#include "Seen.h"
#include "WindowTexts.h"
#include "figures.h"

using namespace play;

namespace {

const QStringList players{QStringLiteral("Max"), QStringLiteral("Ann")};
// The game is won in one frame, so that End of Game follows End of Frame.
const QList<QPair<QString, QString>> oneFrameGame{
    {"p1nameeditbox", "Max"}, {"p2nameeditbox", "Ann"}, {"firsttoeditbox", "1"}};

// The captions, titles and figures of a window not shown whole, names aside.
QStringList cutShort(QWidget *window)
{
    Painted painted(window); // painted, so that each has fitted what it shows
    QStringList cut;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        QString text, shown;
        if (auto *label = qobject_cast<ColourLabel *>(control))
            text = label->text(), shown = label->shownText();
        else if (auto *button = qobject_cast<Button *>(control))
            text = seen::withoutShortcut(button->text()), shown = button->shownCaption();
        else if (auto *box = qobject_cast<GroupBox *>(control))
            text = box->title(), shown = box->shownTitle();
        if (shown != text && !players.contains(text))
            cut << control->objectName() + QStringLiteral(": ") + shown;
    }
    return cut;
}

// Each text that holds English, with where it is.
QStringList english(const QMap<QString, QString> &texts)
{
    return windowtexts::english(texts, players);
}

QAction *mainAction(const char *name)
{
    return Scoreboard::window(mainScreen)->findChild<QAction *>(QString::fromLatin1(name));
}

// The texts of the main screen with its Edit menu's steps and the notes
// in its menu bar.
QMap<QString, QString> mainScreenTexts()
{
    QMap<QString, QString> texts = windowtexts::textsOf(Scoreboard::window(mainScreen));
    texts.insert(QStringLiteral("undo"), mainAction("actionUndo")->text());
    texts.insert(QStringLiteral("redo"), mainAction("actionRedo")->text());
    return texts;
}

} // namespace

class TestPlayWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noEnglishLeftInAGame_data();
    void noEnglishLeftInAGame();
    void theGamesWordsChangeWithTheLanguage();
    void theHelpAndThePadWindowInTheMadeUpLanguage();
    void englishStaysAsItWas();

private:
    // Plays a game of one frame up to its end, looking at each window of
    // play on the way; the check is given the window and its name.
    void walkTheWindows(const std::function<void(QWidget *, const QString &)> &check);

    std::optional<Scoreboard> m_board;
};

void TestPlayWindows::init()
{
    m_board.emplace();
}

void TestPlayWindows::cleanup()
{
    languages::use(languages::english());
    m_board.reset();
}

void TestPlayWindows::walkTheWindows(const std::function<void(QWidget *, const QString &)> &check)
{
    // Setup, with its further settings open.
    Scoreboard::click(setup, QStringLiteral("Button1"));
    check(Scoreboard::window(setup), QStringLiteral("Setup"));
    if (QTest::currentTestFailed())
        return;
    m_board->startGame(oneFrameGame);
    check(Scoreboard::window(mainScreen), QStringLiteral("the main screen before a pot"));

    // A break, a step taken back, and Max's two misses in a row: every
    // figure and note of the main screen in use.
    actions({"red", "blackball", "red", "endofbreakbutton", "miss 4", "again", "miss 4", "again"});
    mainAction("actionUndo")->trigger();
    mainAction("actionRedo")->trigger();
    mainAction("actionUndo")->trigger();
    QTRY_VERIFY(mainAction("actionRedo")->isEnabled());
    check(Scoreboard::window(mainScreen), QStringLiteral("the main screen in play"));
    mainAction("actionRedo")->trigger();
    QTRY_VERIFY(!Scoreboard::window(mainScreen)->findChild<QLabel *>(QStringLiteral("missnote"))->text().isEmpty());
    check(Scoreboard::window(mainScreen), QStringLiteral("the main screen with a warning of misses"));

    // The Foul window with Miss ticked, left by 0 and Enter.
    Scoreboard::click(mainScreen, QStringLiteral("foulbutton"));
    QTRY_VERIFY(shown(foul));
    Scoreboard::click(foul, QStringLiteral("missbox"));
    check(Scoreboard::window(foul), QStringLiteral("Foul"));
    Scoreboard::type(foul, QStringLiteral("Edit1"), QStringLiteral("0"));
    Scoreboard::key(foul, Qt::Key_Return);
    QTRY_VERIFY(!shown(foul));

    Scoreboard::click(mainScreen, QStringLiteral("changescoresbutton"));
    QTRY_VERIFY(shown(changeScores));
    check(Scoreboard::window(changeScores), QStringLiteral("Change Scores"));
    Scoreboard::key(changeScores, Qt::Key_Return);
    QTRY_VERIFY(!shown(changeScores));

    Scoreboard::click(mainScreen, QStringLiteral("endframebutton"));
    QTRY_VERIFY(shown(endOfFrame));
    check(Scoreboard::window(endOfFrame), QStringLiteral("End of Frame"));
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(shown(endOfGame));
    check(Scoreboard::window(endOfGame), QStringLiteral("End of Game"));
}

void TestPlayWindows::noEnglishLeftInAGame_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("made up") << QString();
    QTest::newRow("German") << QStringLiteral("de");
}

void TestPlayWindows::noEnglishLeftInAGame()
{
    QFETCH(QString, language);
    PseudoLanguage pseudo;
    if (language.isEmpty())
        QCoreApplication::installTranslator(&pseudo);
    else
        QVERIFY(languages::use(language));
    QStringList faults;
    walkTheWindows([&](QWidget *window, const QString &view) {
        QMap<QString, QString> texts =
            window == Scoreboard::window(mainScreen) ? mainScreenTexts() : windowtexts::textsOf(window);
        // German keeps a few words English has too ("Foul", "Frame"):
        // only the made-up language shows what never went through tr().
        if (language.isEmpty())
            for (const QString &found : english(texts))
                faults << view + QStringLiteral(": ") + found;
        faults << windowtexts::faultsOfLayout(window, view);
    });
    QCoreApplication::removeTranslator(&pseudo);
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPlayWindows::theGamesWordsChangeWithTheLanguage()
{
    m_board->startGame(oneFrameGame);
    // Ann misses twice and is asked to play again: she is at the table, 9
    // behind.
    actions({"red", "endofbreakbutton", "miss 4", "again", "miss 4", "again"});
    QLabel *missNote = Scoreboard::window(mainScreen)->findChild<QLabel *>(QStringLiteral("missnote"));
    QTRY_COMPARE(Scoreboard::mainText(QStringLiteral("Label18")), QStringLiteral("Ann trailing by 9"));
    QCOMPARE(missNote->text(), QStringLiteral("Ann: 2 misses — a third loses the frame"));

    // Chosen with the game in play: its words change at once.
    QVERIFY(languages::use(QStringLiteral("de")));
    QTRY_COMPARE(Scoreboard::mainText(QStringLiteral("Label18")), QStringLiteral("Ann liegt 9 zurück"));
    QCOMPARE(missNote->text(), QStringLiteral("Ann: 2 Misses – ein drittes verliert den Frame"));
    QCOMPARE(Scoreboard::mainText(QStringLiteral("Panel2")), QStringLiteral("Rot"));
    QCOMPARE(mainAction("actionUndo")->text(), QStringLiteral("&Rückgängig: Erneut spielen lassen"));

    // The figures go on in the new language.
    actions({"red"});
    QTRY_COMPARE(Scoreboard::mainText(QStringLiteral("Panel2")), QStringLiteral("Farbe"));
    QCOMPARE(mainAction("actionUndo")->text(), QStringLiteral("&Rückgängig: Rote gelocht"));
}

void TestPlayWindows::theHelpAndThePadWindowInTheMadeUpLanguage()
{
    m_board->startGame(oneFrameGame);
    PseudoLanguage pseudo;
    QCoreApplication::installTranslator(&pseudo);
    // The keys are named as keyboards name them; About's heading is the
    // program's name.
    const QStringList keysAndNames = players + QStringList{"Ctrl", "Shift", "NumLock"};
    QStringList found;
    for (const char *item : {"actionKeys", "actionAbout"}) {
        mainAction(item)->trigger();
        const QString name = QString::fromLatin1(item) == QLatin1String("actionKeys") ? QStringLiteral("KeysWindow")
                                                                                      : QStringLiteral("AboutWindow");
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = Scoreboard::window(mainScreen)->findChild<QMessageBox *>(name)));
        for (const QString &text : {box->text(), seen::asRead(box->informativeText())})
            if (text != application::title && PseudoLanguage::holdsEnglish(text, keysAndNames))
                found << name + QStringLiteral(": ") + text;
        box->close();
    }

    mainAction("actionScoringPad")->trigger();
    QWidget *pad = nullptr;
    QTRY_VERIFY((pad = Scoreboard::findWindow(QStringLiteral("ScoringPadScreen"))) && pad->isVisible());
    found << english(windowtexts::textsOf(pad));
    QCoreApplication::removeTranslator(&pseudo);
    pad->close();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestPlayWindows::englishStaysAsItWas()
{
    // The captions that give way for a longer language show whole in
    // English, as they always have.
    Scoreboard::click(setup, QStringLiteral("Button1"));
    QCOMPARE(cutShort(Scoreboard::window(setup)).join(u'|'), QString());

    // What the game's words were before they were made in the windows:
    // scoring's English, word for word.
    m_board->startGame(oneFrameGame);
    actions({"red", "pinkball", "red", "endofbreakbutton", "miss 5", "again", "miss 4", "again"});
    const scoring::Board &board = Scoreboard::game().board();
    QTRY_COMPARE(Scoreboard::mainText(QStringLiteral("Label18")), QString::fromStdString(board.players[1].lead));
    QCOMPARE(Scoreboard::window(mainScreen)->findChild<QLabel *>(QStringLiteral("missnote"))->text(),
             QString::fromStdString(board.misswarning));
    QCOMPARE(Scoreboard::mainText(QStringLiteral("Panel2")), QString::fromStdString(board.ballon));
    QCOMPARE(mainAction("actionUndo")->text(), QStringLiteral("&") + Scoreboard::game().undoText());
    mainAction("actionUndo")->trigger();
    QTRY_COMPARE(mainAction("actionRedo")->text(), QStringLiteral("&") + Scoreboard::game().redoText());
    QCOMPARE(mainAction("actionUndo")->text(), QStringLiteral("&") + Scoreboard::game().undoText());
    QCOMPARE(cutShort(Scoreboard::window(mainScreen)), QStringList());
    Scoreboard::click(mainScreen, QStringLiteral("changescoresbutton"));
    QTRY_VERIFY(shown(changeScores));
    QCOMPARE(cutShort(Scoreboard::window(changeScores)), QStringList());
    Scoreboard::key(changeScores, Qt::Key_Return);
    QTRY_VERIFY(!shown(changeScores));

    // Scores as far apart as they go: the gap is held at the largest figure,
    // as the board holds it.
    scoring::Board apart = board;
    apart.players[0].score = 32767;
    apart.players[1].score = -32768;
    QCOMPARE(PlayTexts::lead(apart, 2).text,
             QString::fromStdString(scoring::leadtext(apart.players[1].name, -32768, 32767)));

    // The frame's result, and the game's, as the audience display shows them.
    Scoreboard::click(mainScreen, QStringLiteral("endframebutton"));
    QTRY_VERIFY(shown(endOfFrame));
    QCOMPARE(PlayTexts::result(board).text, QString::fromStdString(board.result));
    Scoreboard::key(endOfFrame, Qt::Key_Return);
    QTRY_VERIFY(shown(endOfGame));
    QCOMPARE(PlayTexts::result(board).text, QString::fromStdString(board.result));
    QVERIFY(board.result.find(" wins ") != std::string::npos);
}

QTEST_MAIN(TestPlayWindows)
#include "tst_playwindows.moc"
