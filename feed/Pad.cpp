/*
 * Serves the scoring pad's two POST routes: pair trades a pairing number for the code, and press
 * checks that code in a Bearer field before handing the parsed step to the take function. Both
 * first pass refusedPost, which checks the method, the client's rate of presses, the address, the
 * origin, and the body's length and type. Wrong numbers and codes are counted together in
 * m_wrongCodes; while they pause tries, only the client that last proved or paired may still try.
 * One pad id holds the pad for holdTime after each accepted press, and turning the pad off renews
 * the pairing.
 */
#include "Pad.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace feed {

namespace {

// How long a client takes to be allowed a whole run of presses again.
constexpr qint64 refilledAfter = 1000 * Pad::burstOfPresses / Pad::pressesPerSecond;

// Every refusal ends the connection (last is true) and is marked not to be stored.
Answer refusal(const char *status, const char *why)
{
    return {status, {{"Content-Type", "text/plain; charset=utf-8"}, {"Cache-Control", "no-store"}}, why, true};
}

Answer json(const QJsonObject &object)
{
    // Like a refusal, this answer is the connection's last.
    return {"200 OK",
            {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}},
            QJsonDocument(object).toJson(QJsonDocument::Compact),
            true};
}

bool isPadId(const QString &id)
{
    // An id of 8 to 64 ASCII letters, digits, '-' or '_': "pad-01ab" passes, while "pad01" is too
    // short.
    return id.size() >= 8 && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
                   || c == u'_';
           });
}

// A whole number the game's figures can hold.
std::optional<std::int16_t> figure(const QJsonValue &value)
{
    // A figure must be a JSON number that is whole and within int16: 3 passes, but 3.5 and 40000
    // do not; strings and booleans fail the isDouble test.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != double(qint64(number)) || number < -32768 || number > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(number);
}

std::optional<scoring::Colour> colourNamed(const QString &name)
{
    using scoring::Colour;
    // Matched by exact, case-sensitive name; red is handled by the caller.
    const struct
    {
        const char *name;
        Colour colour;
    } colours[] = {{"yellow", Colour::yellow}, {"green", Colour::green}, {"brown", Colour::brown},
                   {"blue", Colour::blue},     {"pink", Colour::pink},   {"black", Colour::black}};
    for (const auto &each : colours)
        if (name == QLatin1String(each.name))
            return each.colour;
    return std::nullopt;
}

std::optional<outlets::Step> stepOf(const QJsonObject &press)
{
    namespace action = scoring::action;
    // A missing or non-string action reads as empty and matches no step.
    const QString name = press.value(QLatin1String("action")).toString();
    if (name == QLatin1String("pot")) {
        const QString ball = press.value(QLatin1String("ball")).toString();
        if (ball == QLatin1String("red"))
            return scoring::Action(action::PotRed{});
        if (const std::optional<scoring::Colour> colour = colourNamed(ball))
            return scoring::Action(action::PotColour{*colour});
        return std::nullopt;
    }
    if (name == QLatin1String("foul")) {
        const std::optional<std::int16_t> points = figure(press.value(QLatin1String("points")));
        const QJsonValue miss = press.value(QLatin1String("miss"));
        // Points are required; miss may be left out, which means false, but if given it must be a
        // boolean.
        if (!points || !(miss.isBool() || miss.isUndefined()))
            return std::nullopt;
        return scoring::Action(action::Foul{*points, miss.toBool()});
    }
    if (name == QLatin1String("scores")) {
        const QJsonArray scores = press.value(QLatin1String("scores")).toArray();
        // at() past the array's end gives an undefined value, which figure() refuses, so a short
        // array fails; the size test refuses a longer one.
        const std::optional<std::int16_t> first = figure(scores.at(0)), second = figure(scores.at(1));
        const QJsonValue redsValue = press.value(QLatin1String("reds"));
        // Leaving reds out means 0; if reds is given, it must be a figure.
        const std::optional<std::int16_t> reds = redsValue.isUndefined() ? std::int16_t(0) : figure(redsValue);
        if (scores.size() != 2 || !first || !second || !reds)
            return std::nullopt;
        return scoring::Action(action::ChangeScores{*first, *second, *reds});
    }
    if (name == QLatin1String("closeframe")) {
        const std::optional<std::int16_t> winner = figure(press.value(QLatin1String("winner")));
        // Only 0, 1 or 2 is taken.
        if (!winner || *winner < 0 || *winner > 2)
            return std::nullopt;
        return scoring::Action(action::CloseFrame{*winner});
    }
    // Steps that carry nothing, undo and redo among them, are matched by the action's name alone,
    // and any other fields are ignored.
    const struct
    {
        const char *name;
        outlets::Step step;
    } plain[] = {{"freeball", scoring::Action(action::FreeBall{})},
                 {"endofbreak", scoring::Action(action::EndOfBreak{})},
                 {"endframe", scoring::Action(action::EndFrame{})},
                 {"playagain", scoring::Action(action::PlayAgain{})},
                 {"undo", outlets::StepBack{}},
                 {"redo", outlets::StepForward{}}};
    for (const auto &each : plain)
        if (name == QLatin1String(each.name))
            return each.step;
    return std::nullopt;
}

} // namespace

// padId is set as soon as the id is valid, even when the action then fails to parse.
std::optional<outlets::Step> readPress(const QByteArray &body, QByteArray &padId)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Broken text, or JSON that is not an object, is no press.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject press = document.object();
    const QString id = press.value(QLatin1String("pad")).toString();
    if (!isPadId(id))
        return std::nullopt;
    padId = id.toLatin1();
    return stepOf(press);
}

Pad::Pad(std::function<outlets::Taken(const outlets::Step &)> take, SteadyClock clock)
    : m_take(std::move(take)), m_clock(std::move(clock))
{
}

void Pad::setOn(bool on)
{
    // Only switching from on to off renews the pairing, so a pad paired before must pair again;
    // switching either way drops the holder.
    if (m_on && !on)
        renew();
    m_on = on;
    m_holder.clear();
}

bool Pad::setCode(const QString &code)
{
    // Setting the same code again keeps the current holder.
    const QByteArray before = m_pairing.code();
    if (!m_pairing.setCode(code.toLatin1()))
        return false;
    if (m_pairing.code() != before)
        m_holder.clear();
    return true;
}

void Pad::renew()
{
    m_pairing.renew();
    m_holder.clear();
    m_pairedFrom.reset();
}

QString Pad::newPairingNumber()
{
    return QString::fromLatin1(m_pairing.newNumber(m_clock()));
}

QString Pad::pairingNumber() const
{
    return QString::fromLatin1(m_pairing.number(m_clock()));
}

qint64 Pad::pairingNumberLeft() const
{
    return m_pairing.numberLeft(m_clock());
}

bool Pad::held() const
{
    return !m_holder.isEmpty() && m_clock() - m_holderPressedAt < holdTime.count();
}

void Pad::left(const QByteArray &padId, int generation)
{
    // Lets go only of the holder under the current pairing generation, so a leave from before a
    // renewal changes nothing.
    if (padId == m_holder && generation == m_pairing.generation())
        m_holder.clear();
}

bool Pad::withinRate(const QHostAddress &client)
{
    const qint64 now = m_clock();
    // Clients whose run of presses is allowed again in full are forgotten,
    // so that the list stays short whoever tries.
    if (m_rates.size() > 64)
        m_rates.removeIf([now](const auto &each) { return now - each.value().since >= refilledAfter; });
    const auto known = m_rates.find(client);
    Rate &rate = known != m_rates.end() ? *known : *m_rates.insert(client, Rate{now});
    // Refills pressesPerSecond per second, up to burstOfPresses. At 5 a second, for example, 400
    // ms since the last press adds 2.
    rate.presses = std::min<double>(burstOfPresses, rate.presses + double(now - rate.since) * pressesPerSecond / 1000);
    rate.since = now;
    // A refused press takes nothing from the run, though since has still moved on, so the refill
    // counts from now.
    if (rate.presses < 1)
        return false;
    rate.presses -= 1;
    return true;
}

bool Pad::mayTry(const QHostAddress &client) const
{
    // During a pause, only the client that last proved the code or paired may still try.
    return !m_wrongCodes.paused(m_clock()) || (m_pairedFrom && *m_pairedFrom == client);
}

Pad::Proof Pad::prove(QByteArrayView code, const QHostAddress &client)
{
    if (!mayTry(client))
        return Proof::paused;
    // The client is recorded, which keeps it able to try through later pauses.
    if (m_pairing.isTheCode(code)) {
        m_pairedFrom = client;
        return Proof::right;
    }
    // Each wrong code counts toward a pause, whichever client sent it.
    m_wrongCodes.count(m_clock());
    return Proof::wrong;
}

Answer Pad::pausedAnswer() const
{
    Answer answer = refusal("429 Too Many Requests", "Too many wrong codes: wait a moment.\n");
    // Rounded up to whole seconds, and at least 1: 1200 ms left gives 2, and none left gives 1.
    const qint64 seconds = (m_wrongCodes.pauseLeft(m_clock()) + 999) / 1000;
    answer.fields.append({"Retry-After", QByteArray::number(std::max<qint64>(1, seconds))});
    return answer;
}

std::optional<Answer> Pad::refusedPost(const Request &request, const QHostAddress &client, bool fromOwnPage)
{
    // The method comes first and the rate second, so a request refused by any later check still
    // uses up a press from the client's run.
    if (request.method != "POST")
        return Answer{"405 Method Not Allowed", {{"Allow", "POST"}}, {}, true};
    if (!withinRate(client))
        return refusal("429 Too Many Requests", "Too many presses: a few a second at most.\n");
    if (request.target.contains('?'))
        return refusal("400 Bad Request", "A press carries nothing in its address.\n");
    if (!fromOwnPage)
        return refusal("403 Forbidden", "The pad takes presses only from its own page.\n");
    const std::optional<qint64> length = request.bodyLength();
    // A body with no given length, one sent with a transfer-encoding, or an empty one is refused.
    if (!length || !request.values("transfer-encoding").isEmpty() || *length == 0)
        return refusal("411 Length Required", "A press is a JSON body of a given length.\n");
    if (*length > maxBodyBytes)
        return refusal("413 Content Too Large", "A press is a small JSON body.\n");
    const QList<QByteArray> types = request.values("content-type");
    // Only exactly one Content-Type of exactly "application/json" passes; "application/json;
    // charset=utf-8" is refused.
    if (types.size() != 1 || types.first() != "application/json")
        return refusal("415 Unsupported Media Type", "A press is sent as application/json.\n");
    return std::nullopt;
}

Answer Pad::press(const Request &request, const QHostAddress &client, bool fromOwnPage, bool &paired)
{
    paired = false;
    if (std::optional<Answer> refused = refusedPost(request, client, fromOwnPage))
        return *refused;
    const Answer unpaired = refusal("403 Forbidden", "Pair the pad first: its code is in View > Scoring Pad.\n");
    const QList<QByteArray> given = request.values("authorization");
    const QByteArray scheme = "Bearer ";
    // Exactly one Authorization field of the form "Bearer CODE" is needed.
    if (given.size() != 1 || !given.first().startsWith(scheme))
        return unpaired;
    switch (prove(QByteArrayView(given.first()).sliced(scheme.size()), client)) {
    case Proof::paused:
        return pausedAnswer();
    case Proof::wrong:
        return unpaired;
    case Proof::right:
        break;
    }
    // paired is set once the code is right, even if the press then fails to parse or the pad is
    // held.
    paired = true;
    QByteArray padId;
    const std::optional<outlets::Step> step = readPress(request.body, padId);
    if (!step)
        return refusal("400 Bad Request", "Not a press the pad knows.\n");
    // While another pad id holds the pad, the press is refused without renewing anyone's hold.
    if (held() && padId != m_holder)
        return refusal("409 Conflict", "in use\n");
    // The hold is taken before the step, whether or not take then applies it.
    m_holder = padId;
    m_holderPressedAt = m_clock();
    const outlets::Taken taken = m_take(*step);
    QJsonObject answer{{"taken", taken.taken}};
    if (!taken.deskBusyWith.empty())
        answer.insert(QLatin1String("desk"), QString::fromStdString(taken.deskBusyWith));
    return json(answer);
}

Answer Pad::pair(const Request &request, const QHostAddress &client, bool fromOwnPage, bool &paired)
{
    paired = false;
    if (std::optional<Answer> refused = refusedPost(request, client, fromOwnPage))
        return *refused;
    // Parse errors are not checked apart: broken JSON gives no object, and the check below refuses
    // it.
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    const QString number = body.object().value(QLatin1String("number")).toString();
    const bool digits = number.size() == Pairing::numberDigits
                     && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!body.isObject() || !digits)
        return refusal("400 Bad Request", "A pairing number is six digits.\n");
    if (!mayTry(client))
        return pausedAnswer();
    switch (m_pairing.tryNumber(number.toLatin1(), m_clock())) {
    case Pairing::Tried::noNumber:
        return refusal("410 Gone", "No pairing number is in play: make one in View > Scoring Pad.\n");
    case Pairing::Tried::wrong:
        // Wrong numbers count toward the same pause as wrong codes.
        m_wrongCodes.count(m_clock());
        return refusal("403 Forbidden", "Not the pairing number.\n");
    case Pairing::Tried::right:
        break;
    }
    paired = true;
    m_pairedFrom = client;
    // The answer carries the code that the pad then sends as its Bearer.
    return json({{"code", code()}});
}

std::optional<int> Pad::provedBy(QByteArrayView code, const QHostAddress &client)
{
    // A pad that is off proves nobody; while it is on, a wrong code counts toward the pause. The
    // generation returned is what left() later compares.
    if (!m_on || prove(code, client) != Proof::right)
        return std::nullopt;
    return m_pairing.generation();
}

} // namespace feed
