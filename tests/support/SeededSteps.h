#pragma once
// The steps of games put on record with known times, for tests with or
// without windows: a builder of a game's steps minute by minute, the
// actions by name, and a game under the referee's rules with a frame on
// the re-spotted black, misses, Play Again and a frame awarded.

#include <QDateTime>

#include "history.h"

namespace seeded {

using namespace scoring::action;

// The steps of a game, from its start at the given moment: each run of
// actions the given minutes apart, one run after another.
class Steps
{
public:
    Steps(const scoring::GameSetup &setup, const QDateTime &start) : m_time(start.toMSecsSinceEpoch())
    {
        m_events.push_back({history::Event::Kind::action, {StartGame{setup}, m_time}});
    }

    Steps &then(int minutesApart, const std::vector<scoring::Action> &actions)
    {
        for (const scoring::Action &action : actions)
            m_events.push_back({history::Event::Kind::action, {action, m_time += minutesApart * 60'000}});
        return *this;
    }

    const std::vector<history::Event> &events() const { return m_events; }

private:
    std::int64_t m_time;
    std::vector<history::Event> m_events;
};

inline scoring::GameSetup setup(const char *one, const char *two, std::int16_t firstto)
{
    scoring::GameSetup made;
    made.player1name = one;
    made.player2name = two;
    made.firstto = firstto;
    return made;
}

inline const scoring::Action red = PotRed{};
inline const scoring::Action pink = PotColour{scoring::Colour::pink};
inline const scoring::Action blue = PotColour{scoring::Colour::blue};
inline const scoring::Action black = PotColour{scoring::Colour::black};
inline const scoring::Action miss = EndOfBreak{};
inline const scoring::Action endFrame = EndFrame{};
inline const scoring::Action closeFrame = CloseFrame{};

// Friday 11 December 2026, from 19:30: Ann Carter beats Bea Lindqvist 2-1
// under the referee's rules, breaking off in turn, a minute a step.
//   Frame 1, broken off by Ann: Ann 8 (a red and the black); Bea fouls (4)
//     and is called for a miss, Ann asks her to play again, and Bea makes
//     12; End Frame at 12-12, and Bea wins the re-spotted black: 12-19.
//   Frame 2, broken off by Bea: three misses of 4 by Bea, put back in
//     after the first two, and the referee awards the frame to Ann at 12-0.
//   Frame 3, broken off by Ann: Ann 8, then a miss of 4; Bea 7 (a red and
//     the pink); Ann 16 (two reds and blacks); End Frame, 24-11 to Ann.
inline Steps refereed()
{
    const scoring::Action foulAndMiss = Foul{4, true};
    Steps steps(setup("Ann Carter", "Bea Lindqvist", 2), QDateTime(QDate(2026, 12, 11), QTime(19, 30)));
    steps.then(1, {red, black, miss, foulAndMiss, PlayAgain{}, red, black, red, PotColour{scoring::Colour::green},
                   endFrame, CloseFrame{2}});
    steps.then(1, {foulAndMiss, PlayAgain{}, foulAndMiss, PlayAgain{}, foulAndMiss, AwardFrame{1}, closeFrame});
    steps.then(1, {red, black, foulAndMiss, red, pink, miss, red, black, red, black, miss, endFrame, closeFrame});
    return steps;
}

// Saturday 12 December 2026, from 20:00: Cy Dunn beats Di Evans 2-1, Di
// starting every frame at 21 and breaking off the first, a minute a step.
//   Frame 1, from 0-21, broken off by Di: Di 8 (a red and the black), Cy 32
//     (four reds and blacks); End Frame, 32-29 to Cy.
//   Frame 2, from 0-21, broken off by Cy: Cy 8, Di 7 (a red and the pink);
//     End Frame, 8-28 to Di.
//   Frame 3, from 0-21, broken off by Di: Di misses, Cy 32; 32-21 to Cy.
// Cy scored 72 points and Di 15; the frames' scores add up to 72 and 78.
inline Steps handicapped()
{
    scoring::GameSetup handicap = setup("Cy Dunn", "Di Evans", 2);
    handicap.p2start = 21;
    handicap.p2score = 21;
    handicap.brokeoff = 2;
    const std::vector<scoring::Action> clearing32{red, black, red, black, red, black, red, black};
    Steps steps(handicap, QDateTime(QDate(2026, 12, 12), QTime(20, 0)));
    steps.then(1, {red, black, miss}).then(1, clearing32).then(1, {endFrame, closeFrame});
    steps.then(1, {red, black, miss, red, pink, miss, endFrame, closeFrame});
    steps.then(1, {miss}).then(1, clearing32).then(1, {endFrame, closeFrame});
    return steps;
}

} // namespace seeded
