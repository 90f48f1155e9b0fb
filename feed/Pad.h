#pragma once
// The scoring pad's writes: a phone or a tablet paired by a code presses the
// main screen's buttons through POST /pad/press. The read-only feed takes no
// code; a press needs it, and every rule below holds before the game is asked
// for anything:
//
//   - the pad is off (404) until the operator turns it on;
//   - a press is a POST with no query (400: the code never travels in an
//     address, where logs and histories keep it), a JSON body of at most
//     maxBodyBytes (413; 411 without a length) sent as exactly
//     "application/json" (415), from no page or the feed's own (403);
//   - a client may press pressesPerSecond times a second, and a few more in
//     a quick run (burstOfPresses at most); a press beyond is answered 429,
//     whatever else is wrong with it, so the code cannot be guessed at speed;
//   - the code, "Authorization: Bearer CODE", compared in constant time
//     (403 without it or with another);
//   - a body that is not one of the presses below, 400;
//   - one pad writes at a time: the first to press holds the pad until it
//     leaves (no press for holdTime, or its WebSocket closes) or the
//     operator hands over; any other is answered 409 "in use".
//
// The presses, each with "pad", an id the page makes for itself:
//   {"action":"pot","ball":"red"|"yellow"|...|"black"}, "freeball",
//   "endofbreak", {"action":"foul","points":N,"miss":false},
//   {"action":"scores","scores":[A,B],"reds":R}, "endframe",
//   {"action":"closeframe","winner":0|1|2}, "playagain", "undo", "redo".
// A press the rules take or refuse is answered 200 {"taken":true|false};
// one refused because the operator is in the middle of another step at the
// desk says which, {"taken":false,"desk":"foul"|"scores"|"setup"|"question"},
// and is not kept to be taken later.

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>

#include "Connection.h"
#include "Source.h"

namespace feed {

class Pad
{
public:
    static constexpr qint64 maxBodyBytes = 256;
    static constexpr int pressesPerSecond = 5;
    static constexpr int burstOfPresses = 10;
    static constexpr std::chrono::milliseconds holdTime = std::chrono::seconds(60);

    explicit Pad(std::function<outlets::Taken(const outlets::Step &)> take);

    bool on() const { return m_on; }
    void setOn(bool on);

    // The pairing code: 128 random bits, in base64url.
    QString code() const { return QString::fromLatin1(m_code); }
    // A new code: every pad paired with the old one is refused from now on.
    void renew();
    // The pad that holds the writes lets go; the next to press holds them.
    void handOver() { m_holder.clear(); }
    bool held() const;

    // The answer to POST /pad/press; fromOwnPage is false for a request from
    // another site's page.
    Answer press(const Request &request, const QHostAddress &client, bool fromOwnPage);
    // A pad's WebSocket has closed: it has left.
    void left(const QByteArray &padId);

private:
    friend class ServerTesting;

    bool withinRate(const QHostAddress &client);
    bool carriesTheCode(const Request &request) const;

    const std::function<outlets::Taken(const outlets::Step &)> m_take;
    bool m_on = false;
    QByteArray m_code;
    QByteArray m_holder; // the pad that writes, empty while none does
    QElapsedTimer m_sinceHolderPressed;
    // Each client's presses still allowed now, and since when.
    struct Rate
    {
        QElapsedTimer since;
        double presses = burstOfPresses;
    };
    QHash<QHostAddress, Rate> m_rates;
};

// The step a press's body asks for; nothing when it is not a press.
std::optional<outlets::Step> readPress(const QByteArray &body, QByteArray &padId);

} // namespace feed
