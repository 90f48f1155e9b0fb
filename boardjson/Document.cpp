/*
 * Turns a scoring board into the feed's JSON document. documentObject builds one object from the
 * board, with small helpers for the stage, each player, optional numbers and strings, and the last
 * frame; document and waitingDocument then write that object compact. A field that means nothing
 * yet is written null rather than as the board's zero: before the game starts, or with nobody at
 * the table. waitingDocument adds one key to the same object, so the two documents share every
 * other field.
 */
#include "Document.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "table.h"

namespace feed {

namespace {

// The colour's integer value indexes this list, so it must follow scoring::Colour's order, yellow
// first and black last; a colour reordered there without this list puts its ball under another
// colour's key.
const char *const colourNames[] = {"yellow", "green", "brown", "blue", "pink", "black"};

// Names the board's phase in words.
QString stage(scoring::Phase phase)
{
    switch (phase) {
    case scoring::Phase::nogame:
        return QStringLiteral("no game");
    case scoring::Phase::playing:
        return QStringLiteral("playing");
    case scoring::Phase::frameover:
        return QStringLiteral("frame over");
    case scoring::Phase::gameover:
        return QStringLiteral("game over");
    }
    // Reached only for a value outside the four cases, which the document then shows as an empty
    // state.
    return {};
}

// One player's figures; the highest breaks and the fouls are each grouped into an object with a
// frame and a game entry.
QJsonObject player(const scoring::PlayerBoard &shown)
{
    return {
        {QStringLiteral("name"), QString::fromStdString(shown.name)},
        {QStringLiteral("score"), shown.score},
        {QStringLiteral("framesWon"), shown.frameswon},
        {QStringLiteral("break"), shown.brk},
        {QStringLiteral("highestBreak"), QJsonObject{{QStringLiteral("frame"), shown.framehighestbreak},
                                                     {QStringLiteral("game"), shown.gamehighestbreak}}},
        {QStringLiteral("fouls"), QJsonObject{{QStringLiteral("frame"), shown.framefouls},
                                              {QStringLiteral("framePoints"), shown.framefoulpoints},
                                              {QStringLiteral("game"), shown.gamefouls},
                                              {QStringLiteral("gamePoints"), shown.gamefoulpoints}}},
        {QStringLiteral("missesInARow"), shown.missesinarow},
    };
}

// A player's number, or null for nobody.
QJsonValue playerOrNone(int player)
{
    // Any other number, 0 among them, is written null.
    return player == 1 || player == 2 ? QJsonValue(player) : QJsonValue(QJsonValue::Null);
}

QJsonValue textOrNone(const std::string &text)
{
    // An empty string stands for none here, so an empty warning or result is written null, never
    // "".
    return text.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(text));
}

QJsonValue frameResult(const std::optional<scoring::FrameResult> &frame)
{
    // No frame finished yet.
    if (!frame)
        return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("frame"), frame->frame},
        {QStringLiteral("winner"), playerOrNone(frame->winner)},
        {QStringLiteral("scores"), QJsonArray{frame->scores[0], frame->scores[1]}},
        {QStringLiteral("awarded"), frame->awarded},
        {QStringLiteral("respottedBlack"), frame->respotted},
    };
}

QJsonObject documentObject(const scoring::Board &board, const QString &language)
{
    // True in every phase but nogame, frame over and game over included.
    const bool started = board.phase != scoring::Phase::nogame;
    // 0 means nobody is at the table; currentBreak, ballOn and pointsRemaining are then null.
    const bool atTheTable = board.atthetable != 0;

    QJsonObject colours;
    for (scoring::Colour colour : scoring::allColours)
        colours.insert(QLatin1String(colourNames[static_cast<int>(colour)]), board.balls.colour(colour));

    const QJsonValue none = QJsonValue::Null;
    // The order here does not matter: QJsonObject keeps its keys sorted. frameStarted reads
    // framestarted as milliseconds since the epoch in UTC, so 0 would be written
    // "1970-01-01T00:00:00.000Z".
    QJsonObject shown{
        {QStringLiteral("version"), documentVersion},
        {QStringLiteral("state"), stage(board.phase)},
        {QStringLiteral("players"), QJsonArray{player(board.players[0]), player(board.players[1])}},
        {QStringLiteral("firstTo"), board.firstto},
        // Before the setup is accepted, the frames to win are 0 and the game
        // is the best of nothing.
        {QStringLiteral("bestOf"), started ? QJsonValue(board.bestof) : none},
        {QStringLiteral("atTheTable"), playerOrNone(board.atthetable)},
        {QStringLiteral("currentBreak"), atTheTable ? QJsonValue(board.currentbreak) : none},
        {QStringLiteral("ballOn"), atTheTable ? QJsonValue(QString::fromStdString(board.ballon)) : none},
        {QStringLiteral("redsLeft"), board.redsontable},
        {QStringLiteral("coloursOnTable"), colours},
        {QStringLiteral("pointsRemaining"), atTheTable ? QJsonValue(board.remaining) : none},
        {QStringLiteral("snookersRequired"), board.snookersrequired},
        {QStringLiteral("frame"), started ? QJsonValue(board.frame) : none},
        {QStringLiteral("frameStarted"),
         started ? QJsonValue(QDateTime::fromMSecsSinceEpoch(board.framestarted, Qt::UTC).toString(Qt::ISODateWithMs))
                 : none},
        // Once the game is won no frame is in play or over: nobody broke one off.
        {QStringLiteral("brokeOff"), board.phase == scoring::Phase::gameover ? none : playerOrNone(board.brokeoff)},
        {QStringLiteral("freeBallOpen"), board.freeballopen},
        {QStringLiteral("playAgainOpen"), board.playagainopen},
        {QStringLiteral("missWarning"), textOrNone(board.misswarning)},
        {QStringLiteral("result"), textOrNone(board.result)},
        {QStringLiteral("resultWinner"), playerOrNone(board.resultwinner)},
        {QStringLiteral("lastFrame"), frameResult(board.lastframe)},
        // The lines above in words (missWarning, result) are the game's own,
        // in English; a page in another language writes them from the figures.
        {QStringLiteral("language"), language},
    };
    return shown;
}

} // namespace

QByteArray document(const scoring::Board &board, const QString &language)
{
    // Compact: no spaces or line breaks between the fields.
    return QJsonDocument(documentObject(board, language)).toJson(QJsonDocument::Compact);
}

QByteArray waitingDocument(const scoring::Board &board, const QString &language)
{
    // The same object as document() builds, so the two differ only in the key added below.
    QJsonObject shown = documentObject(board, language);
    // Only ever true: the documents of a game in play go without it.
    shown.insert(QStringLiteral("waitingToBeTakenUp"), true);
    return QJsonDocument(shown).toJson(QJsonDocument::Compact);
}

} // namespace feed
