#pragma once
// What shows the game outside the program: the live feed's server and the
// publisher to a venue's broker. They bring in Qt's WebSockets and
// networking, and libmosquitto with its TLS libraries, which a program
// that uses neither need not load; so they are built into a module of their
// own, loaded when one of them is first asked for (see Loader.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QtPlugin>

#include "BrokerSettings.h"
#include "Feed.h"
#include "Source.h"

namespace outlets {

// Reads the records of games filed on a broker, with a session the broker
// keeps, handing each over on the thread that runs it; the broker hears of
// a record's arrival once the hand-over has returned.
class RecordReader
{
public:
    virtual ~RecordReader() = default;
    // Reads until asked to leave; false when it cannot start (TLS), or a
    // record could not be kept.
    virtual bool run() = 0;
    // From any thread, or a signal's handler.
    virtual void leave() = 0;
};

class Outlets
{
public:
    virtual ~Outlets() = default;

    // The live feed's server for the game, not yet listening; it is a QObject
    // owned by the parent.
    virtual Feed *newFeed(const Source &game, QObject *parent) = 0;
    // The game on the venue's broker, reached for at once in the background;
    // it says it has gone when it is deleted. `refusals` hears, in the
    // caller's thread, each refusal of the broker as said on standard
    // error, and an empty text once the broker takes the program again.
    // `waiting`: the last board of an unfinished game on record, published
    // as waiting to be taken up while the game has none.
    using Refusals = std::function<void(const QString &refusal)>;
    virtual std::unique_ptr<QObject> newPublisher(const mqtt::Settings &settings, const Source &game, Refusals refusals,
                                                  std::optional<scoring::Board> waiting) = 0;
    // A reader of `filters` on the broker, under the session `clientId`;
    // nothing when it cannot be made.
    // `take` says false when the record could not be kept: the reader then
    // ends at once, the broker never hearing that the record arrived.
    // `refusals` hears, on the reader's thread, what `newPublisher`'s does.
    using TakeRecord = std::function<bool(const std::string &topic, const std::string &record)>;
    virtual std::unique_ptr<RecordReader> newRecordReader(const mqtt::Settings &settings,
                                                          std::vector<std::string> filters, const std::string &clientId,
                                                          TakeRecord take, Refusals refusals = {}) = 0;
};

} // namespace outlets

#define CuetallyOutlets_iid "org.cuetally.Outlets/5"
Q_DECLARE_INTERFACE(outlets::Outlets, CuetallyOutlets_iid)
