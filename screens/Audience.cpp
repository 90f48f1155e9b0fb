#include "Audience.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include "Accessibility.h"
#include "Clock.h"
#include "FitLabel.h"
#include "Game.h"
#include "IdleSync.h"
#include "Named.h"
#include "Placement.h"
#include "PlayTexts.h"
#include "Times.h"
#include "board.h"
#include "colours.h"

namespace {

const QColor background{16, 20, 28};
const QColor atTheTableColour{255, 214, 10};
const QColor awayColour{205, 210, 220};
const QColor figureColour = colours::white;
const QColor quietColour{150, 160, 175};
const QColor warningColour{255, 120, 90};

struct BallOnColour
{
    const std::string &ballon;
    QColor colour;
};

// The ball on in its own colour; the black with a light rim, and a colour
// after a red as white, for any colour may follow.
const BallOnColour ballOnColours[] = {
    {scoring::ballon::red, colours::red},         {scoring::ballon::yellow, colours::yellow},
    {scoring::ballon::green, QColor(0, 170, 60)}, {scoring::ballon::brown, QColor(150, 80, 20)},
    {scoring::ballon::blue, QColor(40, 90, 255)}, {scoring::ballon::pink, QColor(255, 110, 190)},
    {scoring::ballon::black, colours::black},     {scoring::ballon::colour, colours::white},
};

// The ball on, drawn as a ball.
class BallDisc : public QWidget
{
public:
    explicit BallDisc(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("audienceballdisc"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The disc paints the board's background round the ball itself, so
        // that the window need not paint under it as the ball on changes.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The ball on is read from its label beside it.
        accessibility::leaveOut(this);
    }

    void setColour(const QColor &colour)
    {
        if (colour == m_colour)
            return;
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // At a fractional scale the picture may fall a pixel short of the
        // edge, which the background then fills.
        QPainter painter(this);
        painter.fillRect(rect(), background);
        if (m_colour.isValid())
            painter.drawPixmap(0, 0, picture(painter.device()->devicePixelRatioF()));
    }

    void resizeEvent(QResizeEvent *) override { m_pictures.clear(); }

private:
    // The ball in its colour, drawn once for each colour at the disc's size:
    // an antialiased ball costs more than all the figures it stands beside.
    const QPixmap &picture(qreal ratio)
    {
        const QRgb key = m_colour.rgba();
        auto found = m_pictures.constFind(key);
        if (found != m_pictures.constEnd() && found->devicePixelRatio() == ratio)
            return *found;
        QPixmap drawn(size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(background);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(width(), height()) - 2;
        QRectF ball(0, 0, side, side);
        ball.moveCenter(QRectF(rect()).center());
        painter.setPen(QPen(quietColour, std::max<qreal>(1, side / 30)));
        painter.setBrush(m_colour);
        painter.drawEllipse(ball);
        painter.end();
        return *m_pictures.insert(key, drawn);
    }

    QColor m_colour;
    QHash<QRgb, QPixmap> m_pictures;
};

} // namespace

TAudienceScreen::TAudienceScreen(Game &game) : m_game(game)
{
    setObjectName(QStringLiteral("AudienceScreen"));
    // A board to look at, never to type into: the keys stay with the
    // operator's windows.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(640, 360);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);

    const char *const prefixes[] = {"audiencep1", "audiencep2"};
    for (std::size_t player = 0; player < m_sides.size(); ++player) {
        const QString prefix = QString::fromLatin1(prefixes[player]);
        const Qt::Alignment towardsItsEdge = player == 0 ? Qt::AlignLeft : Qt::AlignRight;
        Side &side = m_sides[player];
        side.name = new FitLabel(this, prefix + QStringLiteral("name"), towardsItsEdge);
        side.score = new FitLabel(this, prefix + QStringLiteral("score"), Qt::AlignHCenter);
        side.highestBreak = new FitLabel(this, prefix + QStringLiteral("highestbreak"), towardsItsEdge, false);
        accessibility::setNumber(side.score, 0);
        accessibility::setNumber(side.highestBreak, 0);
        side.highestBreak->setColour(quietColour);
        // A long name is cut short before it is set too small to read.
        side.name->setSmallestShare(0.4);
        side.atTheTable = new QWidget(this);
        side.atTheTable->setObjectName(prefix + QStringLiteral("atthetable"));
        side.atTheTable->setAutoFillBackground(true);
        QPalette bar = side.atTheTable->palette();
        bar.setColor(QPalette::Window, atTheTableColour);
        side.atTheTable->setPalette(bar);
        side.atTheTable->hide();
        // Who is at the table is read with the names.
        accessibility::leaveOut(side.atTheTable);
    }
    m_frames = new FitLabel(this, QStringLiteral("audienceframes"), Qt::AlignHCenter);
    m_bestOf = new FitLabel(this, QStringLiteral("audiencebestof"), Qt::AlignHCenter, false);
    m_bestOf->setColour(quietColour);
    m_break = new FitLabel(this, QStringLiteral("audiencebreak"), Qt::AlignHCenter);
    m_break->setColour(atTheTableColour);
    m_ballOnDisc = new BallDisc(this);
    m_ballOn = new FitLabel(this, QStringLiteral("audienceballon"), Qt::AlignLeft);
    m_remaining = new FitLabel(this, QStringLiteral("audienceremaining"), Qt::AlignHCenter, false);
    m_snookers = new FitLabel(this, QStringLiteral("audiencesnookers"), Qt::AlignHCenter);
    m_snookers->setColour(warningColour);
    m_misses = new FitLabel(this, QStringLiteral("audiencemisses"), Qt::AlignHCenter);
    m_misses->setColour(warningColour);
    m_misses->setSmallestShare(0.4);
    m_result = new FitLabel(this, QStringLiteral("audienceresult"), Qt::AlignHCenter);
    m_result->setColour(atTheTableColour);
    m_result->setSmallestShare(0.4);
    m_frame = new FitLabel(this, QStringLiteral("audienceframe"), Qt::AlignHCenter, false);
    accessibility::setNumber(m_break, 0);
    accessibility::setNumber(m_remaining, 0);
    m_frame->setColour(quietColour);
    resize(960, 540);
    nameTheFigures();
    refresh();

    // Every change of the game is shown in the turn it is made; while the
    // display is hidden it is shown again as it opens.
    connect(&m_game, &Game::changed, this, [this] {
        if (isVisible())
            refresh();
    });
    // The frame's running time follows the clock.
    m_clock.setObjectName(QStringLiteral("audienceclock"));
    m_clock.setInterval(100);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        if (isVisible())
            showFrameTime();
    });
    m_clock.start();
    m_framedBy.setSingleShot(true);
    m_framedBy.setInterval(3000);
    m_beingFramed.setInterval(50);
    connect(&m_beingFramed, &QTimer::timeout, this, [this] {
        keepWithinTheScreen();
        if (!m_framedBy.isActive())
            m_beingFramed.stop();
    });
    idlesync::install(this);
}

void TAudienceScreen::nameTheFigures()
{
    setWindowTitle(tr("%1 - Audience").arg(QStringLiteral("The Cuetally")));
    // Screen readers call each figure by what it is: its text may be empty.
    for (std::size_t player = 0; player < m_sides.size(); ++player) {
        const Side &side = m_sides[player];
        const int number = int(player) + 1;
        side.name->setAccessibleName(tr("Player %1 name").arg(number));
        side.score->setAccessibleName(tr("Player %1 score").arg(number));
        side.highestBreak->setAccessibleName(tr("Player %1 highest break").arg(number));
    }
    m_frames->setAccessibleName(tr("Frames won"));
    m_bestOf->setAccessibleName(tr("Length of the game"));
    m_break->setAccessibleName(tr("Current break"));
    m_ballOn->setAccessibleName(tr("Ball on"));
    m_remaining->setAccessibleName(tr("Points remaining"));
    m_snookers->setAccessibleName(tr("Snookers required"));
    m_misses->setAccessibleName(tr("Misses in a row"));
    m_result->setAccessibleName(tr("Result"));
    //: The name of the figure that shows the frame's number and running time.
    m_frame->setAccessibleName(tr("Frame"));
}

void TAudienceScreen::open(QWidget &operatorWindow, const QString &keptScreen)
{
    m_operatorWindow = &operatorWindow;
    const QScreen *operatorScreen = operatorWindow.screen();
    QScreen *other = nullptr;
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != operatorScreen && (!other || screen->name() == keptScreen))
            other = screen;
    if (other) {
        // Made first, so that its window is moved to the screen, not only
        // the widget told which screen to start on.
        winId();
        setScreen(other);
        setFullScreen(true);
        return;
    }
    if (!isVisible())
        placeBeside(operatorWindow);
    setFullScreen(false);
}

void TAudienceScreen::placeBeside(const QWidget &operatorWindow)
{
    const QScreen *shared = operatorWindow.screen();
    if (!shared)
        return;
    // Its frame is taken to be as the operator's, which the window system
    // has drawn already.
    const QRect operatorFrame = operatorWindow.frameGeometry();
    const QRect operatorClient = operatorWindow.geometry();
    const QMargins frame(operatorClient.left() - operatorFrame.left(), operatorClient.top() - operatorFrame.top(),
                         operatorFrame.right() - operatorClient.right(),
                         operatorFrame.bottom() - operatorClient.bottom());
    const QRect place = placement::beside(shared->availableGeometry(), operatorFrame, size().grownBy(frame),
                                          minimumSize().grownBy(frame));
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    m_normalPlace = QRect();
    setGeometry(place.marginsRemoved(frame));
    // Its own frame, which may be unlike the operator's, is known only once
    // the window system has framed it, which no event says: it is looked at
    // a few times a second until then.
    m_framedBy.start();
    m_beingFramed.start();
}

void TAudienceScreen::keepWithinTheScreen()
{
    const QScreen *shown = screen();
    if (!shown || !isVisible() || isFullScreen())
        return;
    const QRect free = shown->availableGeometry();
    const QRect frame = frameGeometry();
    if (free.contains(frame))
        return;
    const QSize frameSize = frame.size() - size();
    resize(size().boundedTo(free.size() - frameSize).expandedTo(minimumSize()));
    const QSize whole = size() + frameSize;
    move(std::clamp(frame.left(), free.left(), std::max(free.left(), free.right() + 1 - whole.width())),
         std::clamp(frame.top(), free.top(), std::max(free.top(), free.bottom() + 1 - whole.height())));
}

void TAudienceScreen::toggleFullScreen()
{
    setFullScreen(!isFullScreen());
}

void TAudienceScreen::setFullScreen(bool full)
{
    // Shown without being activated, as showFullScreen() would; and given
    // the whole screen, or its place back, by hand too, for a desktop with
    // no window manager to do it. A new geometry ends the full screen state:
    // the state is set after it.
    if (full) {
        if (!isFullScreen())
            m_normalPlace = geometry();
        if (screen())
            setGeometry(screen()->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        if (m_normalPlace.isValid())
            setGeometry(m_normalPlace);
    }
    show();
}

void TAudienceScreen::refresh()
{
    const scoring::Board &board = m_game.board();
    const auto number = [](long long value) { return QString::number(value); };
    const bool playing = board.atthetable != 0;

    for (std::size_t player = 0; player < m_sides.size(); ++player) {
        const scoring::PlayerBoard &shown = board.players[player];
        const Side &side = m_sides[player];
        const bool atTheTable = board.atthetable == int(player) + 1;
        side.name->setText(QString::fromStdString(shown.name));
        side.name->setColour(atTheTable ? atTheTableColour : awayColour);
        accessibility::describe(side.name, atTheTable ? tr("At the table") : QString());
        side.score->setText(playing ? number(shown.score) : QString());
        accessibility::setNumber(side.score, shown.score);
        side.score->setColour(figureColour);
        side.highestBreak->setText(playing ? tr("Highest break %1").arg(shown.gamehighestbreak) : QString());
        accessibility::setNumber(side.highestBreak, shown.gamehighestbreak);
        side.atTheTable->setVisible(atTheTable);
    }
    m_frames->setText(
        playing ? QStringLiteral("%1 \u2013 %2").arg(board.players[0].frameswon).arg(board.players[1].frameswon)
                : QString());
    m_bestOf->setText(playing ? tr("Best of %1").arg(board.bestof) : QString());
    m_break->setText(playing ? tr("Break %1").arg(board.currentbreak) : QString());
    accessibility::setNumber(m_break, board.currentbreak);
    // Once the frame is over, its result stands in place of what is left
    // to play for.
    const bool inPlay = board.phase == scoring::Phase::playing;
    QColor ballColour;
    QString ballOn;
    for (const BallOnColour &each : ballOnColours)
        if (inPlay && each.ballon == board.ballon) {
            ballColour = each.colour;
            ballOn = PlayTexts::ballOn(board.ballon);
        }
    m_ballOn->setText(ballOn);
    static_cast<BallDisc *>(m_ballOnDisc)->setColour(ballColour);
    m_remaining->setText(inPlay ? tr("%1 remaining").arg(board.remaining) : QString());
    accessibility::setNumber(m_remaining, board.remaining);
    m_snookers->setText(board.snookersrequired > 0 ? tr("Snookers required: %1").arg(board.snookersrequired)
                                                   : QString());
    // The texts that hold a player's name: only the name gives way.
    const Named misses = inPlay ? PlayTexts::missWarning(board, PlayTexts::Length::whole) : Named{};
    m_misses->setText(misses.text, {misses.name});
    // A warning with nothing to say stands aside, so as not to paint its
    // background over the other where they share a row's place.
    m_snookers->setVisible(!m_snookers->text().isEmpty());
    m_misses->setVisible(!misses.text.isEmpty());
    const Named result = PlayTexts::result(board, PlayTexts::Length::whole);
    m_result->setText(result.text, {result.name});
    m_result->setVisible(!result.text.isEmpty());

    showFrameTime();

    // The break stands under the player at the table; the snookers and the
    // misses share their row when both are shown.
    const int breakSide = board.atthetable - 1;
    const bool shareARow = !m_snookers->text().isEmpty() && !m_misses->text().isEmpty();
    if (breakSide != m_breakSide || shareARow != m_warningsShareARow) {
        m_breakSide = breakSide;
        m_warningsShareARow = shareARow;
        layOut();
    }
}

void TAudienceScreen::showFrameTime()
{
    const scoring::Board &board = m_game.board();
    QString frame;
    if (board.phase == scoring::Phase::gameover)
        frame = tr("Game over");
    else if (board.atthetable != 0)
        frame =
            tr("Frame %1 \u00b7 %2").arg(board.frame).arg(report::duration(wallclock::msecsNow() - board.framestarted));
    if (m_frame->text() != frame)
        m_frame->setText(frame);
}

void TAudienceScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TAudienceScreen::layOut()
{
    // Fractions of the window, so that the board scales with it; the largest
    // letters are set by the height of their row, the width then shrinks
    // them where it must.
    const qreal w = width();
    const qreal h = height();
    const qreal margin = std::min(w, h) * 0.03;
    // Whole pixels inside the area, so that neighbours never share one.
    const auto area = [](qreal left, qreal top, qreal right, qreal bottom) {
        return QRect(QPoint(qCeil(left), qCeil(top)), QPoint(qFloor(right) - 1, qFloor(bottom) - 1));
    };
    const auto pixels = [&](qreal share) { return std::max(8, int(h * share)); };

    const qreal half = w / 2;
    const qreal column = w * 0.34; // each player's score column
    const qreal gap = margin / 2;  // between the columns
    for (std::size_t player = 0; player < m_sides.size(); ++player) {
        const Side &side = m_sides[player];
        const bool left = player == 0;
        const qreal from = left ? margin : half + margin / 2;
        const qreal to = left ? half - margin / 2 : w - margin;
        side.name->place(area(from, margin, to, h * 0.15), pixels(0.085));
        side.atTheTable->setGeometry(area(from, h * 0.155, to, h * 0.165));
        const qreal scoreFrom = left ? margin : w - column + gap;
        const qreal scoreTo = left ? column - gap : w - margin;
        side.score->place(area(scoreFrom, h * 0.17, scoreTo, h * 0.56), pixels(0.34));
        // Beside the frame's figures in the middle of the bottom row.
        const qreal breakFrom = left ? margin : half + w * 0.165 + gap;
        const qreal breakTo = left ? half - w * 0.165 - gap : w - margin;
        side.highestBreak->place(area(breakFrom, h * 0.88, breakTo, h - margin), pixels(0.06));
    }
    const qreal middleFrom = column + gap;
    const qreal middleTo = w - column - gap;
    m_frames->place(area(middleFrom, h * 0.2, middleTo, h * 0.4), pixels(0.15));
    m_bestOf->place(area(middleFrom, h * 0.4, middleTo, h * 0.5), pixels(0.065));

    const qreal breakFrom = m_breakSide == 1 ? w - column + gap : margin;
    const qreal breakTo = m_breakSide == 1 ? w - margin : column - gap;
    m_break->place(area(breakFrom, h * 0.58, breakTo, h * 0.71), pixels(0.09));
    const qreal ballSide = h * 0.1;
    m_ballOnDisc->setGeometry(area(middleFrom, h * 0.59, middleFrom + ballSide, h * 0.59 + ballSide));
    m_ballOn->place(area(middleFrom + ballSide * 1.2, h * 0.58, middleTo, h * 0.71), pixels(0.08));
    m_remaining->place(area(margin, h * 0.72, w - margin, h * 0.8), pixels(0.06));
    const qreal snookersTo = m_warningsShareARow ? half - gap : w - margin;
    const qreal missesFrom = m_warningsShareARow ? half + gap : margin;
    m_snookers->place(area(margin, h * 0.8, snookersTo, h * 0.87), pixels(0.055));
    m_misses->place(area(missesFrom, h * 0.8, w - margin, h * 0.87), pixels(0.055));
    // The result over the rows of what is left to play for, hidden with it.
    m_result->place(area(margin, h * 0.72, w - margin, h * 0.87), pixels(0.075));
    m_frame->place(area(half - w * 0.165, h * 0.88, half + w * 0.165, h - margin), pixels(0.05));
}

void TAudienceScreen::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleFullScreen();
    QWidget::mouseDoubleClickEvent(event);
}

void TAudienceScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Where a window system activates it all the same, as one does when it
    // is shown or clicked, the keys go straight back to the operator.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_operatorWindow)
        m_operatorWindow->activateWindow();
    if (event->type() == QEvent::LanguageChange) {
        nameTheFigures();
        refresh();
    }
}

void TAudienceScreen::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}
