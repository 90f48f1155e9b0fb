#include "Main.h"

#include <QCloseEvent>
#include <QTimer>

#include "Accessibility.h"
#include "Application.h"
#include "Button.h"
#include "Chngesco.h"
#include "Clock.h"
#include "ColourLabel.h"
#include "Endframe.h"
#include "Endgame.h"
#include "Foul.h"
#include "Game.h"
#include "GroupBox.h"
#include "IdleSync.h"
#include "Kept.h"
#include "Leaving.h"
#include "Named.h"
#include "Panel.h"
#include "PlayTexts.h"
#include "Scaler.h"
#include "Setup.h"
#include "Shape.h"
#include "colours.h"
#include "figures.h"
#include "fonts.h"
#include "numbers.h"
#include "rules.h"

TMainScreen *MainScreen = nullptr;

using scoring::Colour;

namespace {

// Room kept between a name and the frames won in the middle of the top bar.
constexpr int nameGap = 8;

struct BallOnLook
{
    const std::string &ballon;
    QColor colour;
};

// The ball-on panel: the ball on as its caption, in the ball's colour.
const BallOnLook ballOnLooks[] = {
    {scoring::ballon::red, colours::red},     {scoring::ballon::yellow, colours::yellow},
    {scoring::ballon::green, colours::lime},  {scoring::ballon::brown, colours::maroon},
    {scoring::ballon::blue, colours::blue},   {scoring::ballon::pink, colours::fuchsia},
    {scoring::ballon::black, colours::white}, {scoring::ballon::colour, colours::white},
};

struct BallSpot
{
    Colour colour;
    const char *name;
    QRect place;
    QColor fill;
    const char *spoken;
};

// The colours on their spots, in the order they are laid on the table.
const BallSpot colourSpots[] = {
    {Colour::yellow,
     "yellowball",
     {262, 103, 17, 17},
     colours::yellow,
     QT_TRANSLATE_NOOP("TMainScreen", "Yellow ball")},
    {Colour::green, "greenball", {342, 104, 17, 17}, colours::lime, QT_TRANSLATE_NOOP("TMainScreen", "Green ball")},
    {Colour::brown, "brownball", {302, 104, 17, 17}, colours::maroon, QT_TRANSLATE_NOOP("TMainScreen", "Brown ball")},
    {Colour::blue, "blueball", {301, 172, 17, 17}, colours::blue, QT_TRANSLATE_NOOP("TMainScreen", "Blue ball")},
    {Colour::pink, "pinkball", {302, 227, 17, 17}, colours::fuchsia, QT_TRANSLATE_NOOP("TMainScreen", "Pink ball")},
    {Colour::black, "blackball", {302, 290, 17, 17}, colours::black, QT_TRANSLATE_NOOP("TMainScreen", "Black ball")},
};

// Six reds stand for the pack.
const QRect redSpots[] = {{304, 250, 13, 13}, {312, 262, 13, 13}, {296, 262, 13, 13},
                          {304, 274, 13, 13}, {319, 273, 13, 13}, {288, 273, 13, 13}};

// One player's column of statistics, left or right of the table.
struct StatsLayout
{
    const char *breakBox;
    QRect breakBoxPlace;
    const char *currentbreak;
    QRect currentbreakPlace;
    const char *frameBox;
    QRect frameBoxPlace;
    const char *framehighestbreak;
    QPoint framehighestbreakAt;
    const char *framefouls;
    QPoint framefoulsAt;
    const char *gameBox;
    QRect gameBoxPlace;
    const char *gamehighestbreak;
    QPoint gamehighestbreakAt;
    const char *gamefouls;
    QPoint gamefoulsAt;
};

// clang-format off
const StatsLayout statsLayouts[] = {
    {"GroupBox1", {14, 52, 153, 49}, "ocurrentbreak", {4, 19, 145, 25},
     "GroupBox2", {14, 104, 153, 69}, "oframehighestbreak", {13, 24}, "oframefouls", {68, 44},
     "GroupBox3", {14, 180, 153, 69}, "ogamehighestbreak", {11, 24}, "ogamefouls", {68, 44}},
    {"GroupBox4", {455, 50, 153, 49}, "tcurrentbreak", {4, 20, 145, 25},
     "GroupBox5", {455, 100, 153, 69}, "tframehighestbreak", {11, 24}, "tframefouls", {68, 43},
     "GroupBox6", {455, 176, 153, 69}, "tgamehighestbreak", {10, 21}, "tgamefouls", {65, 41}},
};
// clang-format on

// One player's "Scoring Information" box under the statistics.
struct InfoLayout
{
    const char *box;
    QRect boxPlace;
    const char *lead;
    QRect leadPlace;
    const char *remaining;
    QRect remainingPlace;
    const char *possiblebreak;
    QRect possiblebreakPlace;
};

// clang-format off
const InfoLayout infoLayouts[] = {
    {"GroupBox7", {14, 254, 153, 92}, "Label15", {7, 18, 139, 37}, "Label16", {3, 51, 142, 17},
     "Label17", {7, 68, 138, 17}},
    {"GroupBox8", {455, 255, 153, 92}, "Label18", {5, 18, 142, 38}, "Label19", {4, 51, 141, 21},
     "Label20", {7, 68, 140, 17}},
};
// clang-format on

const QSize statSize{95, 17};
const QSize foulsSize{40, 17};

GroupBox::Look boxLook()
{
    return {colours::black, fonts::tahoma(15), colours::white};
}

ColourLabel::Look statLook(const QColor &colour)
{
    return {fonts::arial(15), colour, colours::black, Qt::AlignLeft, false, true};
}

ColourLabel::Look centredLook(const QFont &font, const QColor &colour, bool wordWrap = false)
{
    return {font, colour, colours::black, Qt::AlignHCenter, wordWrap, false};
}

QString inLanguage(const char *text)
{
    return TMainScreen::tr(text);
}

// What a screen reader calls one player's figure: the text has the
// player's number in place of %1.
QString spoken(int player, const char *figure)
{
    return inLanguage(figure).arg(player);
}

// What a screen reader calls a ball: its name, and whether a press would
// take it now.
QString ballName(const char *ball, bool on)
{
    //: A ball the next press would take: "Pink ball, on"
    return on ? TMainScreen::tr("%1, on").arg(inLanguage(ball)) : inLanguage(ball);
}

// In a text made from words with figures in place of %1, %2: the words
// before the first figure, or, when the words begin with a figure, those
// after the last.
ColourLabel::Span wordsOf(const QString &words, const QString &made)
{
    const qsizetype first = words.indexOf(u'%');
    if (first > 0)
        return {0, first};
    const qsizetype last = words.lastIndexOf(u'%');
    const qsizetype after = words.size() - last - 2;
    return last < 0 ? ColourLabel::Span{} : ColourLabel::Span{made.size() - after, after};
}

// Shows a text made from words and figures. A text too wide for the box
// the figure stands in, as a longer language's may be, keeps within it: its
// words give way and its figures stay whole. One that fits is laid out
// whole, as it always was.
void showWords(ColourLabel *figure, const QString &words, const QString &made)
{
    // The room inside the box's frame, at the size the board is shown at.
    const int room = figure->parentWidget()->width() - 2 * (figure->parentWidget()->width() / 30 + 2);
    if (figure->fontMetrics().horizontalAdvance(made) <= room) {
        figure->setWidthLimit(QWIDGETSIZE_MAX);
        figure->setText(made);
        return;
    }
    figure->setWidthLimit(room);
    figure->setText(made, wordsOf(words, made));
}

// A figure that shows a number among its words, in place of %1: the number
// is its value too.
void showNumber(ColourLabel *figure, const QString &words, std::int16_t value)
{
    showWords(figure, words, words.arg(value));
    accessibility::setNumber(figure, value);
}

QString arrowColumn(char16_t arrow, bool spaceAfterLast)
{
    QStringList arrows(17, QString(QChar(arrow)));
    return arrows.join(QLatin1Char(' ')) + (spaceAfterLast ? QStringLiteral(" ") : QString());
}

} // namespace

void TMainScreen::buildTable()
{
    using Kind = Shape::Kind;
    auto *table = new Shape(m_client, QStringLiteral("Shape1"), {200, 52, 217, 277}, Kind::rectangle, colours::green);
    keepTranslated([table] { table->setAccessibleName(tr("Snooker table")); });
    // The marks of the table, and the reds drawn for the pack below, are
    // the picture of the table; screen readers hear of the table once.
    const auto mark = [this](const char *name, QRect place, Kind kind, QColor fill, QColor outline = Qt::black) {
        accessibility::leaveOut(new Shape(m_client, QString::fromLatin1(name), place, kind, fill, outline));
    };
    mark("Shape3", {270, 72, 81, 77}, Kind::ellipse, QColor());
    // Covers the lower half of the circle, leaving the D above the baulk line.
    mark("Shape4", {266, 112, 89, 37}, Kind::rectangle, colours::green, colours::green);
    mark("Shape2", {202, 112, 217, 1}, Kind::rectangle, colours::white);

    for (const BallSpot &spot : colourSpots) {
        auto *ball = new Shape(m_client, QString::fromLatin1(spot.name), spot.place, Kind::circle, spot.fill);
        // Its name says whether it is on too (showBallsOnTable).
        ball->setAccessibleName(tr(spot.spoken));
        keepTranslated([ball, spot] {
            //: A ball's tooltip: %1 the ball, %2 the key that pots it
            ball->setToolTip(tr("%1 (key %2)").arg(tr(spot.spoken)).arg(scoring::colourball(spot.colour).value));
        });
        connect(ball, &Shape::mouseDown, this, [this, colour = spot.colour] { colourballMouseDown(colour); });
        m_colourBalls[static_cast<std::size_t>(spot.colour)] = ball;
    }
    for (std::size_t i = 0; i < m_redShapes.size(); ++i) {
        m_redShapes[i] =
            new Shape(m_client, QStringLiteral("Shape1%1").arg(i + 1), redSpots[i], Kind::circle, colours::red);
        accessibility::leaveOut(m_redShapes[i]);
    }

    const ColourLabel::Look arrowLook{fonts::arrows(13), colours::white, colours::black, Qt::AlignLeft, true, false};
    m_one.arrows = new ColourLabel(m_client, QStringLiteral("Label13"), {182, 52, 18, 277}, arrowLook,
                                   arrowColumn(fonts::leftArrow, false));
    m_two.arrows = new ColourLabel(m_client, QStringLiteral("Label14"), {420, 52, 20, 277}, arrowLook,
                                   arrowColumn(fonts::rightArrow, true));
    keepTranslated([this] {
        m_one.arrows->setAccessibleName(spoken(1, QT_TR_NOOP("Player %1 at the table")));
        m_two.arrows->setAccessibleName(spoken(2, QT_TR_NOOP("Player %1 at the table")));
    });
    accessibility::readAsPicture(m_one.arrows);
    accessibility::readAsPicture(m_two.arrows);

    // An invisible area over the whole pack: a press anywhere on it is a red.
    m_redball = new Shape(m_client, QStringLiteral("redball"), {284, 248, 51, 42}, Kind::rectangle, QColor(), QColor());
    m_redball->setAccessibleName(tr("Red ball"));
    keepTranslated([this] { m_redball->setToolTip(tr("%1 (key %2)").arg(tr("Red ball")).arg(1)); });
    connect(m_redball, &Shape::mouseDown, this, &TMainScreen::redballMouseDown);
    m_redsLabel = new ColourLabel(m_client, QStringLiteral("RedsLabel"), {334, 256, 16, 18},
                                  {fonts::tahoma(15), colours::black, colours::green, Qt::AlignLeft, false, true},
                                  QStringLiteral("15"));
    keepTranslated([this] { m_redsLabel->setAccessibleName(tr("Reds left")); });
    accessibility::setNumber(m_redsLabel, 15);
}

void TMainScreen::buildPlayerColumns()
{
    m_topPanel = new Panel(
        m_client, QStringLiteral("TopPanel"), {3, 3, 617, 41},
        {colours::yellow, fonts::tahoma(19, true), colours::green, Panel::Bevel::raised, Panel::Bevel::none, false},
        QStringLiteral("0 (0) 0"));
    const ColourLabel::Look nameLook{fonts::tahoma(24, true), colours::purple, colours::yellow,
                                     Qt::AlignLeft,           false,           true};
    // Until the first game: its names and scores are shown from then on.
    m_one.name = new ColourLabel(m_topPanel, QStringLiteral("p1name"), {1, 5, 136, 29}, nameLook,
                                 QStringLiteral("0 - ") + tr("Player 1"));
    ColourLabel::Look rightLook = nameLook;
    rightLook.alignment = Qt::AlignRight;
    m_two.name = new ColourLabel(m_topPanel, QStringLiteral("p2name"), {477, 5, 136, 29}, rightLook,
                                 tr("Player 2") + QStringLiteral(" - 0"));
    keepTranslated([this] {
        m_topPanel->setAccessibleName(tr("Frames won"));
        m_one.name->setAccessibleName(spoken(1, QT_TR_NOOP("Player %1 score")));
        m_two.name->setAccessibleName(spoken(2, QT_TR_NOOP("Player %1 score")));
    });
    accessibility::setNumber(m_one.name, 0);
    accessibility::setNumber(m_two.name, 0);

    PlayerColumn *columns[] = {&m_one, &m_two};
    for (int side = 0; side < 2; ++side) {
        const StatsLayout &at = statsLayouts[side];
        PlayerColumn &column = *columns[side];
        // The figures' words are the game's, written with them
        // (Timer2Timer); until the first game they have none.
        auto *breakBox = new GroupBox(m_client, QString::fromLatin1(at.breakBox), at.breakBoxPlace, boxLook(), {});
        column.currentbreak = new ColourLabel(breakBox, QString::fromLatin1(at.currentbreak), at.currentbreakPlace,
                                              centredLook(fonts::tahoma(21), colours::red), QStringLiteral("-"));
        auto *frameBox = new GroupBox(m_client, QString::fromLatin1(at.frameBox), at.frameBoxPlace, boxLook(), {});
        column.framehighestbreak =
            new ColourLabel(frameBox, QString::fromLatin1(at.framehighestbreak), {at.framehighestbreakAt, statSize},
                            statLook(colours::aqua), tr("Highest Break:"));
        column.framefouls = new ColourLabel(frameBox, QString::fromLatin1(at.framefouls), {at.framefoulsAt, foulsSize},
                                            statLook(colours::aqua), tr("Fouls:"));
        auto *gameBox = new GroupBox(m_client, QString::fromLatin1(at.gameBox), at.gameBoxPlace, boxLook(), {});
        column.gamehighestbreak =
            new ColourLabel(gameBox, QString::fromLatin1(at.gamehighestbreak), {at.gamehighestbreakAt, statSize},
                            statLook(colours::lime), tr("Highest Break:"));
        column.gamefouls = new ColourLabel(gameBox, QString::fromLatin1(at.gamefouls), {at.gamefoulsAt, foulsSize},
                                           statLook(colours::lime), tr("Fouls:"));

        const int player = side + 1;
        keepTranslated([=] {
            breakBox->setTitle(tr("Current Break"));
            //: The statistics of the frame in play
            frameBox->setTitle(tr("Frame Stats"));
            //: The statistics of the whole game
            gameBox->setTitle(tr("Game Stats"));
            column.currentbreak->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 current break")));
            column.framehighestbreak->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 frame highest break")));
            column.framefouls->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 frame fouls")));
            column.gamehighestbreak->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 game highest break")));
            column.gamefouls->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 game fouls")));
        });
        // Numbers from the first game on; until then they read 0.
        for (ColourLabel *figure : {column.currentbreak, column.framehighestbreak, column.gamehighestbreak})
            accessibility::setNumber(figure, 0);
    }

    m_bottomPanel = new Panel(
        m_client, QStringLiteral("bottompanel"), {1, 397, 623, 20},
        {colours::blue, fonts::tahoma(11), colours::white, Panel::Bevel::raised, Panel::Bevel::lowered, false},
        tr("Time / Date"));
    keepTranslated([this] { m_bottomPanel->setAccessibleName(tr("Time and date")); });
    const ColourLabel::Look creditLook{fonts::tahoma(11), colours::white, colours::blue, Qt::AlignLeft, false, true};
    auto *credit = new ColourLabel(m_bottomPanel, QStringLiteral("Label1"), {3, 3, 151, 13}, creditLook, {});
    keepTranslated([credit] { credit->setText(tr("The Cuetally scoreboard v3.0")); });
    new ColourLabel(m_bottomPanel, QStringLiteral("Label2"), {521, 3, 98, 13}, creditLook,
                    QStringLiteral("cuetally.example"));

    for (int side = 0; side < 2; ++side) {
        const InfoLayout &at = infoLayouts[side];
        PlayerColumn &column = *columns[side];
        column.scoringInformation =
            new GroupBox(m_client, QString::fromLatin1(at.box), at.boxPlace, boxLook(), QString());
        column.lead = new ColourLabel(column.scoringInformation, QString::fromLatin1(at.lead), at.leadPlace,
                                      centredLook(fonts::arial(13), colours::yellow, true), tr("Scores Equal"));
        column.remaining =
            new ColourLabel(column.scoringInformation, QString::fromLatin1(at.remaining), at.remainingPlace,
                            centredLook(fonts::arial(15), colours::yellow), tr("? Remaining"));
        column.possiblebreak =
            new ColourLabel(column.scoringInformation, QString::fromLatin1(at.possiblebreak), at.possiblebreakPlace,
                            centredLook(fonts::arial(15), colours::yellow), tr("Possible Break: ?"));
        const int player = side + 1;
        keepTranslated([=] {
            column.scoringInformation->setTitle(tr("Scoring Information"));
            column.lead->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 lead")));
            column.remaining->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 points remaining")));
            column.possiblebreak->setAccessibleName(spoken(player, QT_TR_NOOP("Player %1 possible break")));
        });
        accessibility::setNumber(column.remaining, 0);
        accessibility::setNumber(column.possiblebreak, 0);
    }
}

void TMainScreen::buildPanelsAndButtons()
{
    struct ButtonRow
    {
        const char *name;
        QRect place;
        const char *caption;
        void (TMainScreen::*click)();
        const char *keys; // on the keypad and the main keys
    };
    // In the order the Tab key visits them.
    const ButtonRow rows[] = {
        {"endframebutton", {534, 373, 89, 22}, QT_TR_NOOP("End Frame"), &TMainScreen::endframebuttonClick, nullptr},
        {"exitbutton", {534, 350, 89, 22}, QT_TR_NOOP("Exit"), &TMainScreen::exitbuttonClick, nullptr},
        {"foulbutton", {92, 362, 89, 33}, QT_TR_NOOP("Foul"), &TMainScreen::foulbuttonClick, QT_TR_NOOP("key /")},
        {"freeballbutton",
         {443, 362, 89, 33},
         QT_TR_NOOP("Freeball Potted"),
         &TMainScreen::freeballbuttonClick,
         QT_TR_NOOP("key *")},
        {"changescoresbutton",
         {0, 373, 89, 22},
         QT_TR_NOOP("Change Scores"),
         &TMainScreen::changescoresbuttonClick,
         nullptr},
        {"endofbreakbutton",
         {183, 361, 258, 33},
         QT_TR_NOOP("End of Break"),
         &TMainScreen::endofbreakbuttonClick,
         QT_TR_NOOP("key 0 or the keypad's Enter")},
    };
    for (const ButtonRow &row : rows) {
        auto *button = new Button(m_client, QString::fromLatin1(row.name), row.place, QString());
        button->setFontColour(colours::black);
        keepTranslated([button, row] {
            button->setText(tr(row.caption));
            //: A button's tooltip: %1 the button, %2 its keys
            if (row.keys)
                button->setToolTip(tr("%1 (%2)").arg(tr(row.caption), tr(row.keys)));
        });
        connect(button, &QPushButton::clicked, this, row.click);
        if (row.click == &TMainScreen::endofbreakbuttonClick)
            m_endofbreakbutton = button;
    }
    findChild<Button *>(QStringLiteral("freeballbutton"))->setFont(fonts::tahoma(12));
    findChild<Button *>(QStringLiteral("changescoresbutton"))->setFont(fonts::tahoma(12));
    m_endofbreakbutton->setFont(fonts::tahoma(27));
    m_endofbreakbutton->setFontColour(colours::aqua);

    m_ballOnPanel = new Panel(
        m_client, QStringLiteral("Panel2"), {200, 330, 217, 26},
        {colours::red, fonts::tahoma(15, true), colours::black, Panel::Bevel::lowered, Panel::Bevel::raised, true},
        PlayTexts::ballOn(scoring::ballon::red));
    keepTranslated([this] { m_ballOnPanel->setAccessibleName(tr("Ball on")); });
}

void TMainScreen::showBallsOnTable()
{
    const scoring::Board &board = m_game.board();
    m_redball->setVisible(board.balls.reds);
    m_redsLabel->setVisible(board.balls.reds);
    for (Shape *red : m_redShapes)
        red->setVisible(board.balls.reds);
    for (Colour colour : scoring::allColours)
        m_colourBalls[static_cast<std::size_t>(colour)]->setVisible(board.balls.colour(colour));

    // The balls' names say which are on; named again only when that changes.
    if (board.ballson == m_ballsOn)
        return;
    m_ballsOn = board.ballson;
    nameBalls();
}

void TMainScreen::nameBalls()
{
    accessibility::rename(m_redball, ballName("Red ball", m_ballsOn.reds));
    for (const BallSpot &spot : colourSpots)
        accessibility::rename(m_colourBalls[static_cast<std::size_t>(spot.colour)],
                              ballName(spot.spoken, m_ballsOn.colour(spot.colour)));
}

void TMainScreen::endframe()
{
    m_game.take(scoring::action::EndFrame{});
}

void TMainScreen::redballMouseDown()
{
    m_game.take(scoring::action::PotRed{});
}

void TMainScreen::colourballMouseDown(Colour colour)
{
    m_game.take(scoring::action::PotColour{colour});
}

void TMainScreen::freeballbuttonClick()
{
    m_game.take(scoring::action::FreeBall{});
}

void TMainScreen::endofbreakbuttonClick()
{
    m_game.take(scoring::action::EndOfBreak{});
}

void TMainScreen::foulbuttonClick()
{
    Form3->showForm();
}

void TMainScreen::changescoresbuttonClick()
{
    Form2->showForm();
}

void TMainScreen::endframebuttonClick()
{
    endframe();
}

void TMainScreen::exitbuttonClick()
{
    exitTheProgram(m_game, this);
}

void TMainScreen::closeEvent(QCloseEvent *event)
{
    // The window system closed the main window: the run is over, unless
    // the operator stays for steps not saved.
    if (exitTheProgram(m_game, this))
        event->accept();
    else
        event->ignore();
}

void TMainScreen::newGame()
{
    // From the game in play, or from its end: End of Game stays behind the
    // setup window until the next game starts, and comes back if it does not.
    const bool gameOver = m_game.board().phase == scoring::Phase::gameover && Form4->isVisible();
    if (!(isEnabled() || gameOver) || m_game.desk().task() != Desk::Task::free)
        return;
    if (!leaveTheGameInPlay(m_game, frontmost(), tr("Start a new game")))
        return;
    SetupForm->offerNewGame(m_game.match(), m_game.onRecord().unfinished());
    SetupForm->showForm();
    takeInputWhileAlone();
    m_timer1->start();
}

void TMainScreen::followTheGame()
{
    const scoring::Phase phase = m_game.board().phase;
    // Taken back from the end of the game, or from the end of a frame: the
    // windows they opened go again.
    if (phase != scoring::Phase::gameover && Form4->isVisible())
        Form4->hide();
    if (phase != scoring::Phase::frameover && Form1->isVisible())
        Form1->hide();
    if (phase == scoring::Phase::frameover && !Form1->isVisible())
        Form1->showForm();
    if (phase == scoring::Phase::gameover && !Form4->isVisible())
        Form4->showForm();
    takeInputWhileAlone();
}

void TMainScreen::takeInputWhileAlone()
{
    const bool alone = !SetupForm->isVisible() && !Form1->isVisible() && !Form2->isVisible() && !Form3->isVisible()
                    && !Form4->isVisible();
    const bool wasAlone = isEnabled();
    setFormEnabled(alone);
    // The last window in front gone, the keys come back here, with or
    // without a window manager to hand them back.
    if (alone && !wasAlone && isVisible())
        activateWindow();
}

void TMainScreen::Timer2Timer()
{
    const scoring::Board &board = m_game.board();
    const qint64 thisSecond = wallclock::secondsNow();
    const bool newSecond = !m_shown || m_shown->second != thisSecond;
    if (!newSecond && m_shown->board == board)
        return;
    // The clock's words are made only as its second turns over, not on
    // every change of the game within it.
    if (newSecond)
        m_bottomPanel->setText(wallclock::timeAndDate(wallclock::now(), wallclock::languageFormats()));
    m_shown = Shown{board, thisSecond};
    calcremaining();
    showBallsOnTable();

    const scoring::PlayerBoard &first = board.players[0];
    const scoring::PlayerBoard &second = board.players[1];
    m_topPanel->setText(QStringLiteral("%1 (%2) %3").arg(first.frameswon).arg(board.bestof).arg(second.frameswon));
    keepNamesOffTheFrames();
    const Named one = named(scoring::inttostr(first.score) + " - ", first.name, "");
    const Named two = named("", second.name, " - " + scoring::inttostr(second.score));
    m_one.name->setText(one.text, one.name);
    m_two.name->setText(two.text, two.name);
    showNumber(m_redsLabel, QStringLiteral("%1"), board.redsontable);

    const auto showFouls = [](ColourLabel *figure, std::int16_t count, std::int16_t points) {
        //: The fouls a player has made, and in brackets the points they gave away
        const QString words = tr("Fouls: %1 (%2)");
        showWords(figure, words, words.arg(count).arg(points));
    };
    for (int player : {1, 2}) {
        const PlayerColumn &column = columnOf(player);
        const scoring::PlayerBoard &shown = board.players[std::size_t(player - 1)];
        accessibility::setNumber(column.name, shown.score);
        showNumber(column.framehighestbreak, tr("Highest Break: %1"), shown.framehighestbreak);
        showFouls(column.framefouls, shown.framefouls, shown.framefoulpoints);
        showNumber(column.gamehighestbreak, tr("Highest Break: %1"), shown.gamehighestbreak);
        showFouls(column.gamefouls, shown.gamefouls, shown.gamefoulpoints);
    }
    if (board.atthetable != 0)
        showPlayerAtTheTable(board.atthetable);
}

const TMainScreen::PlayerColumn &TMainScreen::columnOf(int player) const
{
    return player == 1 ? m_one : m_two;
}

void TMainScreen::showPlayerAtTheTable(int player)
{
    const scoring::Board &board = m_game.board();
    const PlayerColumn &at = columnOf(player);
    const PlayerColumn &away = columnOf(3 - player);
    const scoring::PlayerBoard &playing = board.players[std::size_t(player - 1)];
    at.arrows->show();
    away.arrows->hide();
    showNumber(at.currentbreak, QStringLiteral("%1"), playing.brk);
    away.currentbreak->setText(QStringLiteral("-"));
    accessibility::setNumber(away.currentbreak, 0);
    away.scoringInformation->hide();
    at.scoringInformation->show();
    const Named lead = PlayTexts::lead(board, player);
    at.lead->setText(lead.text, lead.name);
    for (const BallOnLook &look : ballOnLooks) {
        if (look.ballon == board.ballon) {
            m_ballOnPanel->setText(PlayTexts::ballOn(look.ballon));
            m_ballOnPanel->setColour(look.colour);
        }
    }
}

void TMainScreen::keepNamesOffTheFrames()
{
    // Each name may grow up to the frames won and no further: the frames
    // always show, and a longer name gives way.
    const QRect frames = m_topPanel->captionRect();
    const int gap = Scaler::scaled(nameGap, m_scaler ? m_scaler->factor() : 1);
    m_one.name->setWidthLimit(frames.left() - gap - m_one.name->x());
    m_two.name->setWidthLimit(m_two.name->geometry().right() - frames.right() - gap);
}

void TMainScreen::calcremaining()
{
    const scoring::Board &board = m_game.board();
    // What is left on the table depends on the ball on of the player at the
    // table; until somebody is at the table nothing is known.
    if (board.atthetable == 0)
        return;
    for (int player : {1, 2}) {
        const PlayerColumn &column = columnOf(player);
        //: The points left on the table
        showNumber(column.remaining, tr("%1 remaining"), board.remaining);
        showNumber(column.possiblebreak, tr("Possible Break: %1"),
                   board.players[std::size_t(player - 1)].possiblebreak);
    }
}

void TMainScreen::Timer3Timer()
{
    const scoring::Board &board = m_game.board();
    if (board.atthetable == 0)
        return;
    const scoring::PlayerBoard &at = board.players[std::size_t(board.atthetable - 1)];
    blink(columnOf(board.atthetable), columnOf(3 - board.atthetable), at.brk, at.framehighestbreak,
          at.gamehighestbreak);
}

void TMainScreen::blink(const PlayerColumn &at, const PlayerColumn &away, std::int16_t brk, std::int16_t framerecord,
                        std::int16_t gamerecord)
{
    away.framehighestbreak->setColour(colours::aqua);
    away.framehighestbreak->setBold(false);
    away.gamehighestbreak->setColour(colours::lime);
    away.gamehighestbreak->setBold(false);

    // A record the break has reached flashes white and bold on one tick and
    // its own colour on the next; the bold stays until the turn passes.
    const auto pulse = [brk](ColourLabel *label, const QColor &own, std::int16_t record, std::int16_t &phase) {
        if (brk < record || phase != 0) {
            label->setColour(own);
            phase = 0;
        } else {
            label->setColour(colours::white);
            label->setBold(true);
            phase = 1;
        }
    };
    pulse(at.framehighestbreak, colours::aqua, framerecord, m_frameblinkphase);
    pulse(at.gamehighestbreak, colours::lime, gamerecord, m_gameblinkphase);
}

void TMainScreen::showTheGameAnew()
{
    // Everything made from the game, in the language now in use.
    m_shown.reset();
    Timer2Timer();
    nameBalls();
}
