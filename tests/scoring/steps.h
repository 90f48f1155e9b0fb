#pragma once
// A frame's course written as the operator's steps, one word each, for the
// tables of cases: "red black eob foul4 free". The words:
//   red, yellow, green, brown, blue, pink, black   a pot
//   free                                           a free ball
//   eob                                            End of Break
//   foulN, missN                                   a foul of N points; and a miss
//   again                                          Play Again
//   scores:A,B                                     Change Scores to A and B
//   endframe                                       End Frame
//   close, close1, close2                          End of Frame answered (a level frame's winner)
//   award1, award2                                 the frame awarded to that player
//   undo, redo                                     a step taken back, put back

#include <QString>
#include <QStringList>
#include <QtTest>

#include "history.h"

namespace steps {

inline std::optional<scoring::Action> actionNamed(const QString &word)
{
    using namespace scoring::action;
    static const QStringList colours{"yellow", "green", "brown", "blue", "pink", "black"};
    if (word == QLatin1String("red"))
        return PotRed{};
    if (colours.contains(word))
        return PotColour{static_cast<scoring::Colour>(colours.indexOf(word))};
    if (word == QLatin1String("free"))
        return FreeBall{};
    if (word == QLatin1String("eob"))
        return EndOfBreak{};
    if (word.startsWith(QLatin1String("foul")))
        return Foul{std::int16_t(word.mid(4).toInt()), false};
    if (word.startsWith(QLatin1String("miss")))
        return Foul{std::int16_t(word.mid(4).toInt()), true};
    if (word == QLatin1String("again"))
        return PlayAgain{};
    if (word.startsWith(QLatin1String("scores:"))) {
        const QStringList scores = word.mid(7).split(QLatin1Char(','));
        return ChangeScores{std::int16_t(scores[0].toInt()), std::int16_t(scores[1].toInt()), 0};
    }
    if (word == QLatin1String("endframe"))
        return EndFrame{};
    if (word.startsWith(QLatin1String("close")))
        return CloseFrame{word.mid(5).toInt()};
    if (word.startsWith(QLatin1String("award")))
        return AwardFrame{word.mid(5).toInt()};
    return std::nullopt;
}

// Plays the steps on the game; false as soon as one is not taken, with the
// word in `refused`.
inline bool play(history::History &game, const QString &course, QString *refused = nullptr)
{
    std::int64_t time = 2'000'000;
    for (const QString &word : course.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        time += 1000;
        bool taken = false;
        if (word == QLatin1String("undo"))
            taken = game.undo();
        else if (word == QLatin1String("redo"))
            taken = game.redo();
        else if (const std::optional<scoring::Action> action = actionNamed(word))
            taken = game.apply(*action, time);
        else
            qFatal("no step is written \"%s\"", qPrintable(word));
        if (!taken) {
            if (refused)
                *refused = word;
            return false;
        }
    }
    return true;
}

// A game between Ann and Bea, set up as given, played on to the steps.
inline history::History game(const QString &course, scoring::GameSetup setup = {})
{
    setup.player1name = "Ann";
    setup.player2name = "Bea";
    history::History played;
    played.apply(scoring::action::StartGame{setup}, 1'000'000);
    QString refused;
    if (!play(played, course, &refused))
        qFatal("the step \"%s\" of \"%s\" was not taken", qPrintable(refused), qPrintable(course));
    return played;
}

inline scoring::GameSetup simplified()
{
    scoring::GameSetup setup;
    setup.rules = scoring::Rulebook::simplified;
    return setup;
}

// The colours only, as a clearance begins.
inline scoring::GameSetup noReds(scoring::Rulebook rules = scoring::Rulebook::referee)
{
    scoring::GameSetup setup;
    setup.redsontable = 0;
    setup.rules = rules;
    return setup;
}

} // namespace steps
