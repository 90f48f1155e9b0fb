#include "PlayTexts.h"

#include <cstdlib>
#include <variant>

#include "gamesetup.h"
#include "numbers.h"
#include "saturating.h"
#include "table.h"

namespace {

// "74–67": the first figure the one the text is about.
QString scoreline(long long first, long long second)
{
    return QStringLiteral("%1\u2013%2").arg(first).arg(second);
}

// The name in place of "%1", after the figures are put in place of the
// other placeholders: a name that holds "%2" is shown as typed.
Named withName(QString text, const QStringList &figures, const std::string &name, PlayTexts::Length length)
{
    for (qsizetype i = 0; i < figures.size(); ++i)
        text.replace(QStringLiteral("%") + QString::number(i + 2), figures[i]);
    if (length == PlayTexts::Length::held)
        return named(text, name);
    const QString whole = QString::fromStdString(name);
    const qsizetype at = text.indexOf(QStringLiteral("%1"));
    if (at < 0)
        return {text, {}};
    return {text.left(at) + whole + text.mid(at + 2), {at, whole.size()}};
}

const scoring::PlayerBoard &playerOf(const scoring::Board &board, int player)
{
    return board.players[static_cast<std::size_t>(player - 1)];
}

} // namespace

QString PlayTexts::ballOn(const std::string &ballon)
{
    namespace ballon_ = scoring::ballon;
    if (ballon == ballon_::red)
        //: The ball on: a red
        return tr("Red");
    if (ballon == ballon_::colour)
        //: The ball on after a red is potted: any colour
        return tr("Colour");
    if (const auto colourOn = scoring::colourforballon(ballon))
        return colour(*colourOn);
    return QString::fromStdString(ballon);
}

QString PlayTexts::colour(scoring::Colour colour)
{
    switch (colour) {
    case scoring::Colour::yellow:
        //: The ball
        return tr("Yellow");
    case scoring::Colour::green:
        //: The ball
        return tr("Green");
    case scoring::Colour::brown:
        //: The ball
        return tr("Brown");
    case scoring::Colour::blue:
        //: The ball
        return tr("Blue");
    case scoring::Colour::pink:
        //: The ball
        return tr("Pink");
    case scoring::Colour::black:
        break;
    }
    //: The ball
    return tr("Black");
}

Named PlayTexts::lead(const scoring::Board &board, int player)
{
    const scoring::PlayerBoard &own = playerOf(board, player);
    const scoring::PlayerBoard &other = playerOf(board, 3 - player);
    if (own.score == other.score)
        return named(tr("Scores Equal"), std::string());
    // As the board counts it: the gap between two scores far apart is
    // held at the largest figure the scoreboard shows.
    const std::int16_t margin = scoring::clamp16(std::abs(int(own.score) - int(other.score)));
    //: %1 is the player, %2 the points between the scores
    const QString text = own.score > other.score ? tr("%1 leading by %2") : tr("%1 trailing by %2");
    return withName(text, {QString::number(margin)}, own.name, Length::held);
}

Named PlayTexts::missWarning(const scoring::Board &board, Length length)
{
    // As scoring warns: the last player with two misses or more.
    Named warning;
    for (int player : {1, 2}) {
        const scoring::PlayerBoard &warned = playerOf(board, player);
        if (warned.missesinarow == 2)
            //: %1 is the player, who loses the frame on a third miss in a row
            warning = withName(tr("%1: 2 misses \u2014 a third loses the frame"), {}, warned.name, length);
        else if (warned.missesinarow > 2)
            //: %1 is the player; %n the misses in a row
            warning = withName(tr("%1: %n misses", nullptr, warned.missesinarow), {}, warned.name, length);
    }
    return warning;
}

Named PlayTexts::result(const scoring::Board &board, Length length)
{
    if (board.phase == scoring::Phase::frameover && board.lastframe) {
        const scoring::FrameResult &frame = *board.lastframe;
        const long long one = frame.scores[0];
        const long long two = frame.scores[1];
        if (frame.winner == 0)
            return withName(tr("Frame level at %1: the black is re-spotted").arg(scoreline(one, two)), {},
                            std::string(), length);
        //: %1 is the winner, %2 the scores, the winner's first
        return withName(tr("%1 wins the frame %2"), {frame.winner == 1 ? scoreline(one, two) : scoreline(two, one)},
                        playerOf(board, frame.winner).name, length);
    }
    if (board.phase == scoring::Phase::gameover && board.resultwinner != 0) {
        const scoring::PlayerBoard &winner = playerOf(board, board.resultwinner);
        const scoring::PlayerBoard &loser = playerOf(board, 3 - board.resultwinner);
        //: The game won: %1 is the winner, %2 the frames won, the winner's first
        return withName(tr("%1 wins %2"), {scoreline(winner.frameswon, loser.frameswon)}, winner.name, length);
    }
    return {};
}

QString PlayTexts::step(const scoring::Action &action)
{
    namespace act = scoring::action;
    return std::visit(
        [](const auto &step) -> QString {
            using Step = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<Step, act::StartGame>)
                return tr("Game started");
            else if constexpr (std::is_same_v<Step, act::PotRed>)
                return tr("Red potted");
            else if constexpr (std::is_same_v<Step, act::PotColour>)
                //: %1 is the colour ball: "Pink potted"
                return tr("%1 potted").arg(colour(step.colour));
            else if constexpr (std::is_same_v<Step, act::FreeBall>)
                return tr("Free ball");
            else if constexpr (std::is_same_v<Step, act::EndOfBreak>)
                return tr("End of Break");
            else if constexpr (std::is_same_v<Step, act::Foul>)
                //: %1 is the points the foul is worth
                return (step.miss ? tr("Foul and a miss of %1") : tr("Foul of %1")).arg(step.points);
            else if constexpr (std::is_same_v<Step, act::ChangeScores>)
                return tr("Change Scores");
            else if constexpr (std::is_same_v<Step, act::EndFrame>)
                return tr("End Frame");
            else if constexpr (std::is_same_v<Step, act::PlayAgain>)
                return tr("Play Again");
            else if constexpr (std::is_same_v<Step, act::AwardFrame>)
                return tr("Frame awarded to player %1").arg(step.player);
            else
                return tr("End of Frame");
        },
        action);
}

QString PlayTexts::refused(const std::string &text, const std::optional<scoring::SetupRange> &range)
{
    // As scoring refuses it: not a whole number, one beyond 16 bits, or one
    // outside the range of what it sets.
    const QString typed = QString::fromStdString(text);
    if (!scoring::strtoint(text).ok())
        //: %1 is the text typed where a number was asked for
        return tr("'%1' is not a valid integer value").arg(typed);
    const scoring::SetupRange within =
        scoring::readnumber(text).ok() && range ? *range : scoring::SetupRange{INT16_MIN, INT16_MAX};
    //: %1 is the number typed, %2 and %3 the least and the most taken
    return tr("'%1' is out of range (%2 to %3)").arg(typed).arg(within.low).arg(within.high);
}
