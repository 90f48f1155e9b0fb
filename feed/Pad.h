#pragma once
// The scoring pad's writes: a phone or a tablet paired by a code presses the
// main screen's buttons through POST /pad/press. The read-only feed takes no
// code; a press needs it, and every rule below holds before the game is asked
// for anything:
//
//   - the pad is off (404) until the operator turns it on; turned off, its
//     code is renewed, so that a press taken down before is worth nothing
//     once it is on again;
//   - a press is a POST with no query (400: the code never travels in an
//     address, where logs and histories keep it), a JSON body of at most
//     maxBodyBytes (413; 411 without a length) sent as exactly
//     "application/json" (415), from no page or the feed's own (403);
//   - a client may press pressesPerSecond times a second, and a few more in
//     a quick run (burstOfPresses at most); a press beyond is answered 429,
//     whatever else is wrong with it;
//   - the code, "Authorization: Bearer CODE", compared in constant time
//     (403 without it or with another). Wrong codes are counted for the
//     whole feed (WrongCodes.h): past a few, the feed looks at no code for a
//     pause that grows, answering 429 with Retry-After, except from the
//     address the right code last came from, so that the paired pad scores
//     on while someone else guesses;
//   - a body that is not one of the presses below, 400;
//   - one pad writes at a time: the first to press holds the pad until it
//     leaves (no press for holdTime, or its page's WebSocket, opened with
//     the code, closes) or the operator hands over; any other is answered
//     409 "in use".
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
//
// Pairing by number: POST /pad/pair, under the same rules as a press but the
// code, with {"number":"123456"}, the number the operator's window shows
// (Pairing.h): 200 {"code":CODE} for it, 403 for another (a wrong code as
// any other), 410 while no number is in play.

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QHostAddress>

#include "Connection.h"
#include "Pairing.h"
#include "Source.h"
#include "SteadyClock.h"
#include "WrongCodes.h"

namespace feed {

class Pad
{
public:
    static constexpr qint64 maxBodyBytes = 256;
    static constexpr int pressesPerSecond = 5;
    static constexpr int burstOfPresses = 10;
    static constexpr std::chrono::milliseconds holdTime = std::chrono::seconds(60);

    explicit Pad(std::function<outlets::Taken(const outlets::Step &)> take, SteadyClock clock = steadyNow);

    bool on() const { return m_on; }
    // Off renews the code.
    void setOn(bool on);

    QString code() const { return QString::fromLatin1(m_pairing.code()); }
    // A code kept from an earlier run; false when it is none.
    bool setCode(const QString &code);
    // A new code: every pad paired with the old one is refused from now on.
    void renew();
    // A new pairing number, in play for two minutes; the one in play and the
    // milliseconds it has left (empty and 0 when none is).
    QString newPairingNumber();
    QString pairingNumber() const;
    qint64 pairingNumberLeft() const;

    // The pad that holds the writes lets go; the next to press holds them.
    void handOver() { m_holder.clear(); }
    bool held() const;

    // The answer to POST /pad/press; fromOwnPage is false for a request from
    // another site's page. `paired` says whether it carried the code.
    Answer press(const Request &request, const QHostAddress &client, bool fromOwnPage, bool &paired);
    // The answer to POST /pad/pair; `paired` says whether it got the code.
    Answer pair(const Request &request, const QHostAddress &client, bool fromOwnPage, bool &paired);

    // The code a pad's page opened its WebSocket with, counted as any code
    // is: the generation of the code it proves, or nothing.
    std::optional<int> provedBy(QByteArrayView code, const QHostAddress &client);
    // A pad's page whose WebSocket proved the code of that generation has
    // closed it: the pad has left.
    void left(const QByteArray &padId, int generation);

private:
    friend class ServerTesting;

    enum class Proof { right, wrong, paused };
    Proof prove(QByteArrayView code, const QHostAddress &client);
    bool mayTry(const QHostAddress &client) const;
    Answer pausedAnswer() const;
    // What is wrong with a request, by the rules every POST to the pad
    // keeps; nothing when it keeps them.
    std::optional<Answer> refusedPost(const Request &request, const QHostAddress &client, bool fromOwnPage);
    bool withinRate(const QHostAddress &client);

    const std::function<outlets::Taken(const outlets::Step &)> m_take;
    SteadyClock m_clock;
    bool m_on = false;
    Pairing m_pairing;
    WrongCodes m_wrongCodes;
    // Where the right code came from last: its pad is not held up by the
    // pause others' wrong codes bring.
    std::optional<QHostAddress> m_pairedFrom;
    QByteArray m_holder; // the pad that writes, empty while none does
    qint64 m_holderPressedAt = 0;
    // Each client's presses still allowed now, and since when.
    struct Rate
    {
        qint64 since = 0;
        double presses = burstOfPresses;
    };
    QHash<QHostAddress, Rate> m_rates;
};

// The step a press's body asks for; nothing when it is not a press.
std::optional<outlets::Step> readPress(const QByteArray &body, QByteArray &padId);

} // namespace feed
