/*
 * Replays a game's steps through scoring::apply into a running GameState and compares each new
 * state with the one before it to build the record. A frame is opened when the phase first leaves
 * nogame. Breaks open when a player's break count rises and close when it falls. A frame's figures
 * are taken when play turns to frameover, and the frame is closed when frameover ends. read feeds
 * every step to one Reader in order, then calls finish, which counts a break still running and
 * adds the frames' figures into the game's totals.
 */
#include "record.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "board.h"

namespace record {

namespace {

using scoring::GameState;
using scoring::Phase;

// Where player 1 or 2 stands in the record's pairs.
std::size_t seat(int player)
{
    // Player 1 maps to index 0 and player 2 to index 1.
    return static_cast<std::size_t>(player - 1);
}

// Follows the game step by step and writes down what the record keeps.
class Reader
{
public:
    void step(const history::Step &step)
    {
        // Kept so that every follow step below can compare the state before the action with the
        // state after it.
        const GameState before = m_state;
        scoring::apply(m_state, step.action, step.time);
        // Set on every step, including steps taken before the game has begun.
        m_game.lastPlayed = step.time;
        if (before.phase == Phase::nogame && m_state.phase != Phase::nogame)
            begin(step.time);
        // Runs before frameOver, so the pot that ends a frame is added to the open break before
        // frameOver closes that break at the same time.
        followBreaks(before, step.time);
        followFouls(before, step.action);
        if (before.phase == Phase::playing && m_state.phase == Phase::frameover)
            frameOver(step.time);
        // A closing frame adds no course point here: newFrame starts the next frame's course with
        // the scores, and a re-spotted black adds its own point.
        if (before.phase == Phase::frameover && m_state.phase != Phase::frameover)
            frameClosed(before, step.time);
        else if (scoresChanged(before))
            m_game.frames.back().course.push_back({step.time, m_state.match.p1score, m_state.match.p2score});
    }

    // Called once, after the last step; each call would add the running breaks and the totals
    // again.
    Game finish()
    {
        // A game that never began comes back with no frames and all totals at zero.
        if (m_state.phase == Phase::nogame)
            return m_game;
        const scoring::MatchState &match = m_state.match;
        Frame &last = m_game.frames.back();
        // frameOver has not run for the frame in play, so its figures are taken now; its open
        // breaks are counted but keep ended at their last pot.
        if (m_state.phase == Phase::playing && !last.finished) {
            takeFigures(last);
            // A break still running counts as it stands.
            for (int player : {1, 2})
                if (auto &open = m_open[seat(player)]; open && open->points > 0)
                    last.breaks.push_back(*open);
        }
        m_game.framesWon = {match.p1frameswon, match.p2frameswon};
        m_game.finished = m_state.phase == Phase::gameover;
        if (m_game.finished)
            m_game.winner = match.p1frameswon >= match.firstto ? 1 : 2;
        m_game.fouls = {match.p1gamefouls, match.p2gamefouls};
        m_game.foulPoints = {match.p1gamefoulpoints, match.p2gamefoulpoints};
        // Every frame is summed, the unfinished last one included, so the totals cover all points
        // scored so far.
        for (const Frame &frame : m_game.frames) {
            for (std::size_t side = 0; side < 2; ++side) {
                const PlayerFrame &figures = frame.players[side];
                m_game.totalPoints[side] += figures.score;
                m_game.misses[side] = std::int16_t(m_game.misses[side] + figures.misses);
                m_game.playedAgain[side] = std::int16_t(m_game.playedAgain[side] + figures.playedAgain);
            }
            // Running breaks added above count too: for breaks of 45 and 72 by player 1,
            // highestBreak[0] becomes 72.
            for (const Break &made : frame.breaks) {
                std::int16_t &best = m_game.highestBreak[seat(made.player)];
                best = std::max(best, made.points);
            }
        }
        return m_game;
    }

private:
    // Reads the names, firstto and starts from the match state as it stands after the step that
    // began the game.
    void begin(std::int64_t time)
    {
        const scoring::MatchState &match = m_state.match;
        m_game.names = {match.player1name, match.player2name};
        m_game.firstto = match.firstto;
        m_game.starts = {match.p1start, match.p2start};
        m_game.bestof = scoring::board(m_state).bestof;
        m_game.started = time;
        newFrame(time);
    }

    void newFrame(std::int64_t time)
    {
        // The course is seeded with the opening scores, so a frame made here never has an empty
        // course.
        Frame frame;
        frame.number = m_state.frame;
        frame.brokeoff = m_state.brokeoff;
        frame.started = time;
        frame.course.push_back({time, m_state.match.p1score, m_state.match.p2score});
        frame.startScores = {m_state.match.p1score, m_state.match.p2score};
        m_game.frames.push_back(frame);
    }

    // A visit opens with its first points and closes when the break goes
    // back to 0 (End of Break, a foul, the next frame) or the frame ends.
    void followBreaks(const GameState &before, std::int64_t time)
    {
        // For example, when brk goes 0→1 a Break opens with started at this step's time; 1→8 sets
        // points to 8 and ended to this time; 8→0 closes it.
        for (int player : {1, 2}) {
            const std::int16_t was = scoring::side(before.match, player).brk;
            const std::int16_t is = scoring::side(m_state.match, player).brk;
            std::optional<Break> &open = m_open[seat(player)];
            if (is > was) {
                if (!open)
                    open = Break{m_game.frames.back().number, player, 0, time, time};
                open->points = is;
                open->ended = time;
            } else if (is < was) {
                // Any fall closes the break, even one to a lower non-zero count, and the next rise
                // opens a new Break.
                closeBreak(player, time);
            }
        }
    }

    // Misses and Play Again are counted against the player who fouled.
    void followFouls(const GameState &before, const scoring::Action &action)
    {
        // Fouls are counted only while play was in progress and only once a frame exists to hold
        // them.
        if (before.phase != Phase::playing || m_game.frames.empty())
            return;
        std::array<PlayerFrame, 2> &players = m_game.frames.back().players;
        const auto *foul = std::get_if<scoring::action::Foul>(&action);
        // Any value of atthetable other than 1 is counted against player 2.
        const int fouler = before.match.atthetable == 1 ? 1 : 2;
        // A miss is counted only when the foul carries points.
        if (foul && foul->miss && foul->points > 0)
            ++players[seat(fouler)].misses;
        // Credited to the player recorded as the fouler before the action, not to the player who
        // is asked to play again.
        if (std::holds_alternative<scoring::action::PlayAgain>(action) && before.fouler != 0)
            ++players[seat(before.fouler)].playedAgain;
    }

    void closeBreak(int player, std::int64_t time)
    {
        std::optional<Break> &open = m_open[seat(player)];
        // A break that scored nothing is dropped, but the slot is still reset so that the next
        // rise opens a fresh Break.
        if (open && open->points > 0) {
            open->ended = time;
            m_game.frames.back().breaks.push_back(*open);
        }
        open.reset();
    }

    void frameOver(std::int64_t time)
    {
        // The winner stays 0 for a level outcome until frameClosed sees which frames-won count
        // rose.
        Frame &frame = m_game.frames.back();
        frame.ended = time;
        // A decided frame is credited as it ends; a level one when the
        // operator names its winner.
        if (m_state.outcome == scoring::FrameOutcome::player1won)
            frame.winner = 1;
        else if (m_state.outcome == scoring::FrameOutcome::player2won)
            frame.winner = 2;
        frame.awarded = m_state.lastframe && m_state.lastframe->awarded;
        takeFigures(frame);
        // Both players' breaks close at the frame's end time, so no Break spans two frames.
        for (int player : {1, 2})
            closeBreak(player, time);
    }

    void frameClosed(const GameState &before, std::int64_t time)
    {
        Frame &frame = m_game.frames.back();
        frame.finished = true;
        // For a level frame, the player whose frames-won count rose is the winner: 1 if
        // p1frameswon grew, otherwise 2.
        if (frame.winner == 0)
            frame.winner = m_state.match.p1frameswon > before.match.p1frameswon ? 1 : 2;
        // A level frame's re-spotted black: its 7 count to the winner, and
        // the frame ends with it.
        if (m_state.lastframe && m_state.lastframe->respotted) {
            frame.respotted = true;
            frame.ended = time;
            // The scores from lastframe replace the figures taken at frameover, so the winner's
            // score includes the black's 7.
            for (std::size_t side = 0; side < 2; ++side)
                frame.players[side].score = m_state.lastframe->scores[side];
            frame.course.push_back({time, frame.players[0].score, frame.players[1].score});
        }
        // At gameover no new frame is opened, so the last frame stays the final one.
        if (m_state.phase == Phase::playing)
            newFrame(time);
    }

    // Copies the scoring side's per-frame counts; misses and playedAgain are left alone because
    // followFouls keeps them.
    void takeFigures(Frame &frame) const
    {
        for (int player : {1, 2}) {
            const scoring::ConstSide side = scoring::side(m_state.match, player);
            PlayerFrame &figures = frame.players[seat(player)];
            figures.score = side.score;
            figures.highestBreak = side.framehighestbreak;
            figures.fouls = side.framefouls;
            figures.foulPoints = side.framefoulpoints;
        }
    }

    bool scoresChanged(const GameState &before) const
    {
        return m_state.phase != Phase::nogame
            && (before.match.p1score != m_state.match.p1score || before.match.p2score != m_state.match.p2score);
    }

    GameState m_state;
    Game m_game;
    std::array<std::optional<Break>, 2> m_open;
};

} // namespace

std::vector<Break> Game::breaks() const
{
    std::vector<Break> all;
    for (const Frame &frame : frames)
        all.insert(all.end(), frame.breaks.begin(), frame.breaks.end());
    // The stable sort keeps frame order for breaks that started at the same time.
    std::stable_sort(all.begin(), all.end(), [](const Break &a, const Break &b) { return a.started < b.started; });
    return all;
}

std::vector<Break> Game::breaksOf(int atLeast) const
{
    std::vector<Break> chosen;
    // With atLeast 50, a break of 49 is left out and one of 50 is kept.
    for (const Break &made : breaks())
        if (made.points >= atLeast)
            chosen.push_back(made);
    return chosen;
}

std::int64_t Game::averageFrameLength() const
{
    // Integer division truncates: lengths of 600000 and 900001 give 750000.
    std::int64_t total = 0;
    std::int64_t counted = 0;
    for (const Frame &frame : frames) {
        if (!frame.finished)
            continue;
        total += frame.length();
        ++counted;
    }
    return counted ? total / counted : 0;
}

Game read(const std::vector<history::Step> &steps)
{
    Reader reader;
    for (const history::Step &step : steps)
        reader.step(step);
    return reader.finish();
}

} // namespace record
