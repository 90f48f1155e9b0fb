/*
 * Works out, from the board the model expects, the text each control of the windows should show
 * and the document each reader should be sent, and reports every figure that differs. Figures
 * gathers one window's mismatches as lines naming the view, the control, what it shows and what
 * was expected. differences walks two JSON values together and names each differing field by its
 * path. LatestDocument keeps the last document a reader took and counts them. FeedReader fills it
 * from a WebSocket's text messages, and BrokerReader fills it from the output lines of a
 * mosquitto_sub child process.
 */
#include "Views.h"

#include <csignal>
#include <sys/prctl.h>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWidget>

#include "Painted.h"
#include "Scoreboard.h"

namespace {

QString number(long long value)
{
    return QString::number(value);
}

// A text as a failure message shows it: quoted, and long names cut short.
QString quoted(const QString &text)
{
    // Texts over 60 characters keep their first 60 and gain "...", so a 10000-character name shows
    // as 63 characters between the quotes.
    return QLatin1Char('\'') + (text.size() > 60 ? text.left(60) + QStringLiteral("...") : text) + QLatin1Char('\'');
}

// The figures of one window, each read from its control by object name.
class Figures
{
public:
    // The window is held by reference, so it must outlive the Figures.
    Figures(const QWidget &window, const QString &view) : m_window(window), m_view(view) {}

    void same(const QString &control, const QString &expected) { oneOf(control, {expected}); }

    void oneOf(const QString &control, const QStringList &expected)
    {
        // A control that is not there is reported once, by find, and not compared. The text is
        // read through the "text" property. With several texts allowed, the message joins them
        // with " | ".
        if (const QWidget *shown = find(control); shown && !expected.contains(shown->property("text").toString()))
            m_found << QStringLiteral("%1's %2 shows %3, expected %4")
                           .arg(m_view, control, quoted(shown->property("text").toString()),
                                expected.size() == 1 ? quoted(expected.first())
                                                     : QStringLiteral("one of ") + quoted(expected.join(" | ")));
    }

    void named(const QString &control, const QString &expected)
    {
        // The main screen's balls say whether they are on through this name, not through any text.
        if (const QWidget *shown = find(control); shown && shown->accessibleName() != expected)
            m_found << QStringLiteral("%1's %2 is named %3, expected %4")
                           .arg(m_view, control, quoted(shown->accessibleName()), quoted(expected));
    }

    void wrong(const QString &what) { m_found << m_view + QStringLiteral("'s ") + what; }

    void visible(const QString &control, bool expected)
    {
        if (const QWidget *found = find(control); found && found->isVisible() != expected)
            m_found << QStringLiteral("%1's %2 is %3")
                           .arg(m_view, control, expected ? "hidden, expected shown" : "shown, expected hidden");
    }

    // findChild searches the whole tree below the window by object name. Each check on an absent
    // control adds exactly one "has no" line, made here.
    const QWidget *find(const QString &control)
    {
        const auto *found = m_window.findChild<const QWidget *>(control);
        if (!found)
            m_found << QStringLiteral("%1 has no %2").arg(m_view, control);
        return found;
    }

    // A copy of the list. It only grows, so a second call repeats what the first returned.
    QStringList found() const { return m_found; }

private:
    const QWidget &m_window;
    const QString m_view;
    QStringList m_found;
};

// In the order of ExpectedBoard::colours, yellow to black: index i of one is index i of the other.
const char *const colourFields[] = {"yellow", "green", "brown", "blue", "pink", "black"};

QJsonValue playerOrNone(int player)
{
    // Any value but 1 or 2 becomes null. For example, resultWinner for a result naming nobody is
    // -1 + 1 = 0, and is sent as null.
    return player == 1 || player == 2 ? QJsonValue(player) : QJsonValue(QJsonValue::Null);
}

QJsonValue textOrNone(const QString &text)
{
    // "missWarning" and "result" are null when there is none, never an empty string.
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject playerDocument(const ExpectedBoard::Player &player)
{
    // The document's keys as its readers are promised them: the player's own break goes out as
    // "break".
    return {
        {"name", player.name},
        {"score", player.score},
        {"framesWon", player.framesWon},
        {"break", player.brk},
        {"highestBreak", QJsonObject{{"frame", player.frameRecord}, {"game", player.gameRecord}}},
        {"fouls", QJsonObject{{"frame", player.frameFouls},
                              {"framePoints", player.frameFoulPoints},
                              {"game", player.gameFouls},
                              {"gamePoints", player.gameFoulPoints}}},
        {"missesInARow", player.missesInARow},
    };
}

QJsonValue lastFrameDocument(const std::optional<ExpectedBoard::LastFrame> &frame)
{
    // No frame finished yet is a null field, not an absent one.
    if (!frame)
        return QJsonValue::Null;
    return QJsonObject{
        {"frame", frame->frame},
        {"winner", playerOrNone(frame->winner)},
        {"scores", QJsonArray{frame->scores[0], frame->scores[1]}},
        {"awarded", frame->awarded},
        {"respottedBlack", frame->respottedBlack},
    };
}

// A value of a document as a failure message shows it.
QString asText(const QJsonValue &value)
{
    if (value.isUndefined())
        return QStringLiteral("missing");
    // QJsonDocument writes only arrays and objects, so the value is wrapped in a one-element array
    // and its brackets are cut off again. The string Ann gives ["Ann"], then "Ann" with its
    // quotes.
    const QByteArray compact = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    const QString text = QString::fromUtf8(compact.mid(1, compact.size() - 2));
    return text.size() > 70 ? text.left(70) + QStringLiteral("...") : text;
}

// Every field of a document that is not as expected, by its path.
void differences(const QString &path, const QJsonValue &shown, const QJsonValue &expected, QStringList &found)
{
    // Equal subtrees end the walk at once, so only differing leaves are listed.
    if (shown == expected)
        return;
    const auto field = [&path](const QString &key) { return path.isEmpty() ? key : path + '.' + key; };
    // Each expected key is compared. A key the shown object lacks reads as undefined, which asText
    // names "missing". Each key shown but not expected is listed on its own.
    if (shown.isObject() && expected.isObject()) {
        const QJsonObject is = shown.toObject();
        const QJsonObject should = expected.toObject();
        for (auto each = should.begin(); each != should.end(); ++each)
            differences(field(each.key()), is.value(each.key()), each.value(), found);
        for (const QString &key : is.keys())
            if (!should.contains(key))
                found << field(key) + QStringLiteral(" is there, not expected");
        return;
    }
    // Arrays are walked element by element only when their lengths match, giving paths such as
    // "players[1].fouls.game". Arrays of different lengths fall through and are reported whole.
    if (shown.isArray() && expected.isArray() && shown.toArray().size() == expected.toArray().size()) {
        const QJsonArray is = shown.toArray();
        const QJsonArray should = expected.toArray();
        for (qsizetype i = 0; i < should.size(); ++i)
            differences(QStringLiteral("%1[%2]").arg(path).arg(i), is.at(i), should.at(i), found);
        return;
    }
    // Anything else lands here: a type that differs, unequal scalars, or arrays of different
    // length, each as one line with both values.
    found << QStringLiteral("%1 is %2, expected %3").arg(path, asText(shown), asText(expected));
}

// Each control of the window that shows a text is seen whole; a text of
// blanks alone has nothing to see, and an empty one is found wrong, when
// the board has a figure for it, by the check of the texts.
QStringList seenWhole(QWidget *window, const QString &view, const QStringList &controls)
{
    const Painted painted(window);
    QStringList found;
    for (const QString &name : controls) {
        const auto *control = window->findChild<const QWidget *>(name);
        // A control whose text is only blanks is skipped. A control that is not found is still
        // passed on by name.
        if (control && control->property("text").toString().trimmed().isEmpty())
            continue;
        found += painted.seenWhole(name, view);
    }
    return found;
}

} // namespace

QStringList mainScreenShows(const ExpectedBoard &board)
{
    // The column of the player at the table; the other's is hidden.
    const char *const labels[2][3] = {{"Label15", "Label16", "Label17"}, {"Label18", "Label19", "Label20"}};
    // atTheTable 2 picks the second column, Label18 to Label20.
    const char *const *at = labels[board.atTheTable - 1];
    Figures main(*Scoreboard::window(QStringLiteral("MainScreen")), QStringLiteral("the main screen"));
    main.same(QLatin1String(at[0]), board.lead);
    // For example, 27 points left is "27 remaining", and a break of 8 with them is "Possible
    // Break: 35".
    main.same(QLatin1String(at[1]), number(board.remaining) + QStringLiteral(" remaining"));
    main.same(QLatin1String(at[2]), QStringLiteral("Possible Break: ") + number(board.possibleBreak));
    // "Pink ball, on": a ball is named with whether a press would pot it.
    const auto named = [&main](const QString &ball, const QString &name, bool on) {
        // A ball that a press would pot is "Red ball, on"; any other is plain "Red ball".
        main.named(ball, on ? name + QStringLiteral(", on") : name);
    };
    named(QStringLiteral("redball"), QStringLiteral("Red ball"), board.redOn);
    const char *const colourBalls[][2] = {{"yellowball", "Yellow ball"}, {"greenball", "Green ball"},
                                          {"brownball", "Brown ball"},   {"blueball", "Blue ball"},
                                          {"pinkball", "Pink ball"},     {"blackball", "Black ball"}};
    // coloursOn runs yellow to black, as colourBalls does.
    for (int colour = 0; colour < 6; ++colour)
        named(QLatin1String(colourBalls[colour][0]), QLatin1String(colourBalls[colour][1]), board.coloursOn[colour]);
    return main.found();
}

QStringList audienceShows(const QWidget &audience, const ExpectedBoard &board, const QStringList &runningTimes)
{
    Figures display(audience, QStringLiteral("the audience display"));
    for (int player : {1, 2}) {
        const ExpectedBoard::Player &figures = board.players[player - 1];
        const QString prefix = QStringLiteral("audiencep%1").arg(player);
        display.same(prefix + "name", figures.name);
        display.same(prefix + "score", number(figures.score));
        // The audience display shows the game's highest break, not the frame's.
        display.same(prefix + "highestbreak", QStringLiteral("Highest break ") + number(figures.gameRecord));
        display.visible(prefix + "atthetable", board.atTheTable == player);
    }
    // The frames won, with an en dash between spaces: "2 – 1".
    display.same(QStringLiteral("audienceframes"),
                 number(board.players[0].framesWon) + QStringLiteral(" \u2013 ") + number(board.players[1].framesWon));
    display.same(QStringLiteral("audiencebestof"), QStringLiteral("Best of ") + number(board.bestOf));
    display.same(QStringLiteral("audiencebreak"), QStringLiteral("Break ") + number(board.atTable().brk));
    // The break stands under the player at the table.
    if (const QWidget *brk = display.find(QStringLiteral("audiencebreak"));
        brk && (brk->geometry().center().x() < audience.width() / 2) != (board.atTheTable == 1))
        display.wrong(QStringLiteral("audiencebreak does not stand under player %1").arg(board.atTheTable));
    // What is left to play for, while a frame is; then the result in its place.
    const bool inPlay = board.phase == ExpectedBoard::Phase::playing;
    // Outside play, the ball on, the points remaining and the miss warning must be empty, and the
    // result shows instead.
    display.same(QStringLiteral("audienceballon"), inPlay ? board.ballOn : QString());
    display.same(QStringLiteral("audienceremaining"),
                 inPlay ? number(board.remaining) + QStringLiteral(" remaining") : QString());
    const int snookers = board.snookersRequired;
    display.same(QStringLiteral("audiencesnookers"),
                 snookers > 0 ? QStringLiteral("Snookers required: ") + number(snookers) : QString());
    display.same(QStringLiteral("audiencemisses"), inPlay ? board.missWarning : QString());
    display.same(QStringLiteral("audienceresult"), board.result);
    display.visible(QStringLiteral("audienceresult"), !board.result.isEmpty());
    // The running time is stamped at whichever refresh drew it, so any of the given times is
    // accepted: "Frame 3 · 1 min 05 s".
    if (board.phase == ExpectedBoard::Phase::gameOver) {
        display.same(QStringLiteral("audienceframe"), QStringLiteral("Game over"));
    } else {
        QStringList frames;
        for (const QString &time : runningTimes)
            frames << QStringLiteral("Frame %1 \u00b7 %2").arg(board.frame).arg(time);
        display.oneOf(QStringLiteral("audienceframe"), frames);
    }
    return display.found();
}

QStringList figuresSeen(const ExpectedBoard &board, QWidget *audience)
{
    const bool one = board.atTheTable == 1;
    QStringList main{"p1name",        "p2name",        "TopPanel",           "Panel2",
                     "ocurrentbreak", "tcurrentbreak", "oframehighestbreak", "tframehighestbreak",
                     "oframefouls",   "tframefouls",   "ogamehighestbreak",  "tgamehighestbreak",
                     "ogamefouls",    "tgamefouls"};
    // The scoring information of the player at the table; the reds while
    // the pack is on the table.
    main << (one ? QStringList{"Label15", "Label16", "Label17"} : QStringList{"Label18", "Label19", "Label20"});
    // The count of reds is checked while it is not 0, below 0 too, as the pack stays drawn then.
    if (board.reds != 0)
        main << QStringLiteral("RedsLabel");
    QStringList found =
        seenWhole(Scoreboard::window(QStringLiteral("MainScreen")), QStringLiteral("the main screen"), main);
    // With no audience display open, only the main screen is looked at.
    if (!audience)
        return found;
    const QStringList figures{
        "audiencep1name",         "audiencep2name",   "audiencep1score", "audiencep2score", "audiencep1highestbreak",
        "audiencep2highestbreak", "audienceframes",   "audiencebestof",  "audiencebreak",   "audienceballon",
        "audienceremaining",      "audiencesnookers", "audiencemisses",  "audienceresult",  "audienceframe"};
    return found + seenWhole(audience, QStringLiteral("the audience display"), figures);
}

QString runningTime(qint64 seconds)
{
    // The larger unit, and the smaller in two digits unless it is 0.
    const auto inUnits = [](qint64 larger, const char *largerUnit, qint64 smaller, const char *smallerUnit) {
        const QString first = number(larger) + QLatin1Char(' ') + QLatin1String(largerUnit);
        return smaller == 0 ? first
                            : first + QStringLiteral(" %1 %2").arg(smaller, 2, 10, QLatin1Char('0')).arg(smallerUnit);
    };
    // A negative time reads "0 s".
    seconds = std::max<qint64>(seconds, 0);
    if (seconds < 60)
        return number(seconds) + QStringLiteral(" s");
    if (seconds < 3600)
        return inUnits(seconds / 60, "min", seconds % 60, "s");
    // Above an hour the seconds are dropped: 3720 gives "1 h 02 min", and 3600 gives "1 h".
    return inUnits(seconds / 3600, "h", seconds / 60 % 60, "min");
}

QJsonObject expectedDocument(const ExpectedBoard &board)
{
    QJsonObject colours;
    for (int colour = 0; colour < 6; ++colour)
        colours.insert(QLatin1String(colourFields[colour]), board.colours[colour]);
    // Indexed by the Phase's value, so the order must stay playing, frameOver, gameOver.
    const char *const phases[] = {"playing", "frame over", "game over"};
    const bool gameOver = board.phase == ExpectedBoard::Phase::gameOver;
    return {
        {"version", 1},
        {"state", QLatin1String(phases[static_cast<int>(board.phase)])},
        {"players", QJsonArray{playerDocument(board.players[0]), playerDocument(board.players[1])}},
        {"firstTo", board.firstTo},
        {"bestOf", board.bestOf},
        {"atTheTable", board.atTheTable},
        {"currentBreak", board.atTable().brk},
        {"ballOn", board.ballOn},
        {"redsLeft", board.reds},
        {"coloursOnTable", colours},
        {"pointsRemaining", board.remaining},
        {"snookersRequired", board.snookersRequired},
        {"frame", board.frame},
        {"frameStarted", board.frameStarted.toUTC().toString(Qt::ISODateWithMs)},
        // Once the game is won no frame is in play or over: nobody broke one off.
        {"brokeOff", gameOver ? QJsonValue(QJsonValue::Null) : QJsonValue(board.brokeOff)},
        {"freeBallOpen", board.freeBallOpen},
        {"playAgainOpen", board.playAgainOpen},
        {"missWarning", textOrNone(board.missWarning)},
        {"result", textOrNone(board.result)},
        {"resultWinner", playerOrNone(board.resultWinner)},
        {"lastFrame", lastFrameDocument(board.lastFrame)},
        // The stress plays in English, the language the program starts in.
        {"language", QStringLiteral("en")},
    };
}

QStringList LatestDocument::settlesOn(const QString &view, const QJsonObject &expected, int milliseconds)
{
    // A document already equal needs no wait. Otherwise the local loop ends when the time is up or
    // when a received document equals the expected one; a differing document keeps it waiting. The
    // connections go with the local objects at the end of the block.
    if (m_latest != expected) {
        // Woken by each document as it comes, not polled.
        QEventLoop wait;
        QTimer timeUp;
        timeUp.setSingleShot(true);
        connect(&timeUp, &QTimer::timeout, &wait, &QEventLoop::quit);
        connect(this, &LatestDocument::received, &wait, [&] {
            if (m_latest == expected)
                wait.quit();
        });
        timeUp.start(milliseconds);
        wait.exec();
    }
    // Nothing received is one line of its own, rather than a list of every field missing.
    if (m_received == 0)
        return {view + QStringLiteral(" has been sent nothing")};
    QStringList found;
    // An empty path gives top-level fields their bare names, with no leading dot.
    differences(QString(), m_latest, expected, found);
    if (found.isEmpty())
        return {};
    // All the differences of one view on a single line.
    return {view + QStringLiteral(": ") + found.join(QStringLiteral(", "))};
}

void LatestDocument::take(const QByteArray &document)
{
    // Text that is not a JSON object gives an empty object, which still replaces the latest and is
    // counted.
    m_latest = QJsonDocument::fromJson(document).object();
    ++m_received;
    emit received();
}

FeedReader::FeedReader(quint16 port)
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) { take(text.toUtf8()); });
    // The feed is read on loopback at its /ws path.
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
}

BrokerReader::BrokerReader(int port, const QString &topic)
{
    // Ended with the test, however it ends.
    m_subscriber.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(&m_subscriber, &QProcess::readyReadStandardOutput, this, [this] {
        m_heard += m_subscriber.readAllStandardOutput();
        // Output may arrive in pieces, and only whole lines are used; the unfinished tail stays in
        // m_heard. With m_heard "A\nB\nC", the lines are "A\nB", m_heard keeps "C", and only "B"
        // is taken, since only the latest document counts.
        const qsizetype end = m_heard.lastIndexOf('\n');
        if (end < 0)
            return;
        const QByteArray lines = m_heard.left(end);
        m_heard.remove(0, end + 1);
        take(lines.mid(lines.lastIndexOf('\n') + 1));
    });
    // Each message on the topic comes out as one line of standard output.
    m_subscriber.start(QStringLiteral("mosquitto_sub"),
                       {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), number(port),
                        QStringLiteral("-t"), topic});
    // The result is not checked here; running() tells the caller whether the start worked.
    m_subscriber.waitForStarted(5000);
}

BrokerReader::~BrokerReader()
{
    // The wait lets the killed subscriber end before m_subscriber is destroyed.
    m_subscriber.kill();
    m_subscriber.waitForFinished(5000);
}
