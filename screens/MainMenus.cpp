// The main screen's menus and what they open: undo and redo, the referee's
// calls, the report, past games, players, the league table and its collector (the audience
// display and the live feed by MainAudience and MainPad), the keys of a
// keypad, and the notes at the right of the menu bar.

#include "Main.h"

#include <functional>

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "Application.h"
#include "Audience.h"
#include "CollectResults.h"
#include "Game.h"
#include "Help.h"
#include "Isolated.h"
#include "Kept.h"
#include "Keypad.h"
#include "Languages.h"
#include "League.h"
#include "Loader.h"
#include "MenuBarNotes.h"
#include "OnCallWindows.h"
#include "OpenRecord.h"
#include "PastGames.h"
#include "PlainText.h"
#include "PlayTexts.h"
#include "Players.h"
#include "Report.h"
#include "board.h"

using scoring::Colour;

void TMainScreen::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    keepTranslated([this] { m_menuBar->setAccessibleName(tr("Menus")); });
    m_menuBar->setNativeMenuBar(false);
    // The bar is the desktop's, in its colours and face, not the board's.
    const QFont desktopFont = QGuiApplication::font();
    m_menuBar->setFont(QFont(desktopFont.family(), desktopFont.pointSize()));
    m_menuBar->setPalette(fullySet(QGuiApplication::palette()));
    m_menuBar->setAutoFillBackground(true);
    // Each item's text is kept in the language in use; an item whose text
    // tells of the game (a player's name) is given none here.
    const auto action = [this](QMenu *menu, const char *name, const char *text, auto slot) {
        QAction *item = menu->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        if (text)
            keepTranslated([item, text] { item->setText(tr(text)); });
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    const auto menu = [this](const char *text) {
        QMenu *added = m_menuBar->addMenu(QString());
        keepTranslated([added, text] { added->setTitle(tr(text)); });
        return added;
    };

    QMenu *gameMenu = menu(QT_TR_NOOP("&Game"));
    action(gameMenu, "actionNewGame", QT_TR_NOOP("&New Game..."), [this] {
        newGame();
    })->setShortcut(QKeySequence::New);
    action(gameMenu, "actionReport", QT_TR_NOOP("&Report..."), [this] {
        m_onCall.report.window().showGameInPlay(this);
    })->setShortcut(Qt::CTRL | Qt::Key_R);
    action(gameMenu, "actionPastGames", QT_TR_NOOP("&Past Games..."),
           [this] { m_onCall.pastGames.window().open(frontmost()); });
    QAction *players = action(gameMenu, "actionPlayers", QT_TR_NOOP("P&layers…"),
                              [this] { m_onCall.players.window().open(frontmost()); });
    QAction *leagueTable = action(gameMenu, "actionLeagueTable", QT_TR_NOOP("League &Table…"),
                                  [this] { m_onCall.league.window().open(frontmost()); });
    action(gameMenu, "actionOpenRecord", QT_TR_NOOP("&Open Record..."), [this] { openRecord(this, m_game); });
    gameMenu->addSeparator();
    action(gameMenu, "actionExit", QT_TR_NOOP("E&xit"), [this] { exitbuttonClick(); });

    QMenu *editMenu = menu(QT_TR_NOOP("&Edit"));
    m_undo = action(editMenu, "actionUndo", nullptr, [this] { m_game.undo(); });
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = action(editMenu, "actionRedo", nullptr, [this] { m_game.redo(); });
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    // The referee's calls beyond the seven buttons of play.
    QMenu *frameMenu = menu(QT_TR_NOOP("&Frame"));
    // A key of play too, lent to other windows as the keypad's are: it acts
    // only while this screen takes input.
    m_playAgain = action(frameMenu, "actionPlayAgain", QT_TR_NOOP("&Play Again"), [this] {
        if (isEnabled())
            m_game.take(scoring::action::PlayAgain{});
    });
    // P, and the keypad's decimal key (a comma on some keypads); with
    // NumLock off, the keypad's watch below.
    m_playAgain->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::KeypadModifier | Qt::Key_Period),
                               QKeySequence(Qt::KeypadModifier | Qt::Key_Comma)});
    frameMenu->addSeparator();
    for (int player : {1, 2})
        m_awardFrame[std::size_t(player - 1)] =
            action(frameMenu, player == 1 ? "actionAwardFrame1" : "actionAwardFrame2", nullptr,
                   [this, player] { m_game.take(scoring::action::AwardFrame{player}); });
    showFrameMenu();

    QMenu *viewMenu = menu(QT_TR_NOOP("&View"));
    m_audienceAction = action(viewMenu, "actionAudienceDisplay", QT_TR_NOOP("&Audience Display"),
                              [this](bool open) { showAudience(open); });
    m_audienceAction->setCheckable(true);
    m_audienceAction->setShortcut(Qt::Key_F2);
    m_audienceFullScreen = action(viewMenu, "actionAudienceFullScreen", QT_TR_NOOP("Audience &Full Screen"),
                                  [this] { m_onCall.audience.window().toggleFullScreen(); });
    viewMenu->addSeparator();
    m_feedAction = action(viewMenu, "actionLiveFeed", QT_TR_NOOP("&Live Feed"),
                          [this](bool on) { on ? askAndStartFeed() : stopFeed(); });
    m_feedAction->setCheckable(true);
    action(viewMenu, "actionScoringPad", QT_TR_NOOP("Scoring &Pad…"), [this] { showScoringPad(); });
    buildSizeMenu(viewMenu);
    buildLanguageMenu(viewMenu);
    offerAudienceFullScreen(false);

    // The league's windows, found under Game as well, where they were first.
    QMenu *leagueMenu = menu(QT_TR_NOOP("&League"));
    leagueMenu->addActions({players, leagueTable});
    leagueMenu->addSeparator();
    action(leagueMenu, "actionCollectResults", QT_TR_NOOP("&Collect Results…"), [this] {
        TCollectResultsScreen &window = m_onCall.collectResults.window();
        connect(&window, &TCollectResultsScreen::collectingChanged, this, &TMainScreen::noteCollecting,
                Qt::UniqueConnection);
        window.open(frontmost());
    });

    QMenu *helpMenu = menu(QT_TR_NOOP("&Help"));
    // These, and the windows over the record above, are offered in the setup
    // window too: each opens over the window in front, which has the keys
    // again once it closes.
    action(helpMenu, "actionKeys", QT_TR_NOOP("&Keys"), [this] { help::showKeys(frontmost()); });
    action(helpMenu, "actionAbout", QT_TR_NOOP("&About"), [this] { help::showAbout(frontmost()); });

    // Whether the games are kept on disk shows at the right of the bar.
    // Whether the live feed is on, and reachable from other machines, too.
    // Each note shows whole, taking more of the bar's height if need be.
    // A player two misses in a row from losing the frame shows first.
    auto *notes = new MenuBarNotes(m_menuBar);
    m_missNote = notes->addNote(QStringLiteral("missnote"),
                                QStringLiteral("color: #b00000; font-weight: bold; padding: 0 6px;"));
    m_feedNote = notes->addNote(QStringLiteral("feednote"), QStringLiteral("padding: 0 6px;"));
    m_savingNote = notes->addNote(QStringLiteral("savingnote"), QStringLiteral("color: #b00000; padding: 0 6px;"));
    m_brokerNote = notes->addNote(QStringLiteral("brokernote"), QStringLiteral("color: #b00000; padding: 0 6px;"));
    m_collectingNote = notes->addNote(QStringLiteral("collectingnote"), QStringLiteral("padding: 0 6px;"));
    // The note's tooltip, the reason included, is written again in
    // another language (retranslate): the reason, the system's, stays.
    const auto noteNotSaved = [this](const char *because, const QString &why) {
        m_notSaved = {because, why};
        showNotSaved();
    };
    // The journal may still be opening while the windows are made.
    const auto showWhetherSaved = [this, noteNotSaved] {
        if (m_game.journalSettled() && !m_game.saved())
            noteNotSaved(QT_TR_NOOP("Games are not being saved: %1"), m_game.notSavedBecause());
    };
    showWhetherSaved();
    connect(&m_game, &Game::journalKept, this, showWhetherSaved);
    connect(&m_game, &Game::notWritten, this, [this, noteNotSaved](const QString &why) {
        noteNotSaved(QT_TR_NOOP("The last steps are not on disk yet: %1"), why);
        application::notify(this, tr("The game cannot be written to disk: %1. Scoring goes on; "
                                     "every step is kept and written as soon as the disk takes it")
                                      .arg(why));
    });
    connect(&m_game, &Game::writtenAgain, this, [this] {
        m_notSaved = {};
        showNotSaved();
    });
    connect(&m_game, &Game::damaged, this, [this, noteNotSaved](const QString &why) {
        noteNotSaved(QT_TR_NOOP("Games are not being saved: %1"), why);
        application::notify(this, tr("The game can no longer be saved: %1 (%2). Scoring goes on, but "
                                     "nothing more is written to disk")
                                      .arg(why, m_game.gamesFile()));
    });
    keepLookWhileDisabled(m_menuBar);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    keepTranslated([this] { m_client->setAccessibleName(tr("Scoreboard")); });
    placeUnderTheBar(notes->barHeight());
    connect(notes, &MenuBarNotes::barHeightChanged, this, &TMainScreen::placeUnderTheBar);
    showUndoAndRedo();
}

void TMainScreen::showNotSaved()
{
    if (!m_notSaved.because) {
        m_savingNote->clear();
        plaintext::setToolTip(m_savingNote, QString());
        return;
    }
    //: Short, in the menu bar: the tooltip says why
    m_savingNote->setText(tr("Not saved"));
    plaintext::setToolTip(m_savingNote, tr(m_notSaved.because).arg(m_notSaved.why));
}

void TMainScreen::noteBroker(const QString &refusal)
{
    // Short, as "Not saved": the reason is long, and names the options to check.
    m_brokerRefusal = refusal;
    //: Short, in the menu bar: the venue's broker refused the table; the tooltip says why
    m_brokerNote->setText(refusal.isEmpty() ? QString() : tr("Not on the broker"));
    QString tip = refusal;
    if (!tip.isEmpty())
        tip[0] = tip[0].toUpper();
    plaintext::setToolTip(m_brokerNote, tip);
}

void TMainScreen::noteCollecting()
{
    // Collecting goes on with its window closed: the bar says so.
    const TCollectResultsScreen *window = m_onCall.collectResults.made();
    //: Short, in the menu bar: League > Collect Results… is collecting
    m_collectingNote->setText(window && window->collecting() ? tr("Collecting results") : QString());
}

void TMainScreen::placeUnderTheBar(int barHeight)
{
    // The scoreboard keeps its layout under the bar; the window grows by it.
    const int grown = barHeight - m_barHeight;
    m_barHeight = barHeight;
    takeItsSizes();
    fitTheBoard();
    // In play the board stays where it is on the screen, under the
    // operator's pointer: the window grows upwards, as far as the screen
    // lets it, and shrinks back down.
    if (grown != 0 && isVisible() && screen() && !isFullScreen() && !isMaximized()) {
        const int highest = screen()->availableGeometry().top();
        move(x(), std::max(highest, y() - grown));
    }
}

void TMainScreen::buildKeypad()
{
    // The keys of a numeric keypad, on the main keys too: each ball by its
    // value, and the buttons of play. They work whatever control has the
    // focus, while the screen takes input, and with NumLock on or off: a row
    // gives its key both.
    struct Key
    {
        const char *name;
        Qt::Key key;
        std::function<void()> press;
    };
    const Key keys[] = {
        {"keyRed", Qt::Key_1, [this] { redballMouseDown(); }},
        {"keyYellow", Qt::Key_2, [this] { colourballMouseDown(Colour::yellow); }},
        {"keyGreen", Qt::Key_3, [this] { colourballMouseDown(Colour::green); }},
        {"keyBrown", Qt::Key_4, [this] { colourballMouseDown(Colour::brown); }},
        {"keyBlue", Qt::Key_5, [this] { colourballMouseDown(Colour::blue); }},
        {"keyPink", Qt::Key_6, [this] { colourballMouseDown(Colour::pink); }},
        {"keyBlack", Qt::Key_7, [this] { colourballMouseDown(Colour::black); }},
        {"keyEndOfBreak", Qt::Key_0, [this] { endofbreakbuttonClick(); }},
        {"keyFoul", Qt::Key_Slash, [this] { foulbuttonClick(); }},
        {"keyFreeBall", Qt::Key_Asterisk, [this] { freeballbuttonClick(); }},
        {"keyUndo", Qt::Key_Minus, [this] { m_game.undo(); }},
        {"keyRedo", Qt::Key_Plus, [this] { m_game.redo(); }},
    };
    m_numLockOff = new keypad::NumLockOff(this);
    m_numLockOff->watch(this);
    for (const Key &key : keys) {
        QAction *action = keyOfPlay(key.name, key.key, key.press);
        m_numLockOff->add(key.key, action);
        m_scoringKeys.append(action);
    }
    m_numLockOff->add(Qt::Key_Period, m_playAgain);
    m_scoringKeys.append(m_playAgain);
    // The keypad is the scoring pad: its Enter ends the break whatever button
    // has the focus, where the main keys' Enter presses the focused button.
    // It is the main screen's alone; other windows keep Enter for their own.
    keyOfPlay("keyEnterEndsBreak", Qt::Key_Enter, [this] { endofbreakbuttonClick(); });
}

QAction *TMainScreen::keyOfPlay(const char *name, Qt::Key key, const std::function<void()> &press)
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keypad::shortcuts(key));
    // Typed in another window (the report, Past Games), a key acts as on
    // this screen, and only while this screen would take it.
    connect(action, &QAction::triggered, this, [this, press] {
        if (isEnabled())
            press();
    });
    addAction(action);
    return action;
}

void TMainScreen::lendScoringKeys(QWidget *window) const
{
    window->addActions(m_scoringKeys);
    m_numLockOff->watch(window);
}

void TMainScreen::showFrameMenu()
{
    const scoring::Board &board = m_game.board();
    m_playAgain->setEnabled(board.playagainopen);
    for (int player : {1, 2}) {
        QAction *award = m_awardFrame[std::size_t(player - 1)];
        award->setEnabled(board.phase == scoring::Phase::playing);
        // Names change far less often than the board: a name is fitted to
        // the menu only when it or the menu's font has changed.
        const AwardedName named{QString::fromStdString(board.players[std::size_t(player - 1)].name), m_menuBar->font()};
        std::optional<AwardedName> &awarded = m_awardedNames[std::size_t(player - 1)];
        if (awarded == named)
            continue;
        awarded = named;
        // A long name gives way; its own ampersands are shown, not taken
        // as shortcuts.
        constexpr int widestName = 300;
        const QString name = m_menuBar->fontMetrics().elidedText(named.name, Qt::ElideRight, widestName);
        award->setText(tr("Award Frame to %1").arg(names::isolated(name).replace(u'&', QStringLiteral("&&"))));
    }
}

void TMainScreen::showMisses()
{
    const scoring::Board &board = m_game.board();
    const Named warning = PlayTexts::missWarning(board);
    // The warning holds the name of the player warned, which gives way to
    // the fixed words; the tooltip has it whole.
    QString shown = warning.text;
    if (warning.name.length > 0) {
        constexpr int widestName = 160;
        const QString name = warning.text.mid(warning.name.from, warning.name.length);
        shown = warning.text.left(warning.name.from)
              + names::isolated(m_missNote->fontMetrics().elidedText(name, Qt::ElideRight, widestName))
              + warning.text.mid(warning.name.from + warning.name.length);
    }
    if (m_missNote->text() != shown) {
        m_missNote->setText(shown);
        plaintext::setToolTip(m_missNote, warning.text);
    }
}

void TMainScreen::showUndoAndRedo()
{
    // The steps by what they did, in the language in use: the game's own
    // names for them are the record's English.
    const history::Step *undo = m_game.history().undoStep();
    const history::Step *redo = m_game.history().redoStep();
    m_undo->setEnabled(undo);
    //: %1 is the step taken back: "Undo Pink potted"
    m_undo->setText(undo ? tr("&Undo %1").arg(PlayTexts::step(undo->action)) : tr("&Undo"));
    m_redo->setEnabled(redo);
    //: %1 is the step put back: "Redo Pink potted"
    m_redo->setText(redo ? tr("&Redo %1").arg(PlayTexts::step(redo->action)) : tr("&Redo"));
}

void TMainScreen::buildLanguageMenu(QMenu *viewMenu)
{
    // Each language by its own name, so that a speaker finds it whatever
    // the language in use; the choice is kept for the next run.
    QMenu *languageMenu = viewMenu->addMenu(QString());
    languageMenu->setObjectName(QStringLiteral("menuLanguage"));
    keepTranslated([languageMenu] { languageMenu->setTitle(tr("Lan&guage")); });
    auto *choices = new QActionGroup(languageMenu);
    for (const languages::Language &language : languages::shipped()) {
        QAction *choice = languageMenu->addAction(language.ownName);
        choice->setObjectName(QStringLiteral("actionLanguage_") + language.code);
        choice->setCheckable(true);
        choice->setChecked(language.code == languages::inUse());
        choices->addAction(choice);
        const QString code = language.code;
        connect(choice, &QAction::triggered, this, [code] {
            if (languages::use(code))
                kept::keepLanguage(code);
        });
    }
}

void TMainScreen::retranslate()
{
    showTheGameAnew();
    showNotSaved();
    noteBroker(m_brokerRefusal);
    noteCollecting();
    showMisses();
    showFeed();
    showUndoAndRedo();
    m_awardedNames = {};
    showFrameMenu();
}
