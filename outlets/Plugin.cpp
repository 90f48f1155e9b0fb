// The outlets' module: the live feed's server and the broker's publisher.

#include <QObject>

#include "FiledRecords.h"
#include "Outlets.h"
#include "Publisher.h"
#include "Server.h"

// Qt makes this object from the plugin metadata below. find() casts its instance to
// outlets::Outlets, and the cast succeeds only when the interface id here matches the one
// Outlets.h declares.
class OutletsPlugin : public QObject, public outlets::Outlets
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CuetallyOutlets_iid)
    Q_INTERFACES(outlets::Outlets)
public:
    outlets::Feed *newFeed(const outlets::Source &game, QObject *parent) override
    {
        // The server becomes a QObject child of `parent`, which deletes it. The caller holds a
        // plain pointer and does not delete it separately.
        return new feed::Server(game, parent);
    }

    std::unique_ptr<QObject> newPublisher(const mqtt::Settings &settings, const outlets::Source &game,
                                          Refusals refusals, std::optional<scoring::Board> waiting) override
    {
        return std::make_unique<mqtt::Publisher>(settings, game, std::move(refusals), std::move(waiting));
    }

    std::unique_ptr<outlets::RecordReader> newRecordReader(const mqtt::Settings &settings,
                                                           std::vector<std::string> filters,
                                                           const std::string &clientId, TakeRecord take,
                                                           Refusals refusals) override
    {
        // The reader is made first and then asked whether it is ready. One that cannot start is
        // destroyed here when it goes out of scope, and the caller gets null instead.
        auto reader = std::make_unique<mqtt::FiledRecords>(settings, std::move(filters), clientId, std::move(take),
                                                           std::move(refusals));
        if (!reader->ready())
            return nullptr;
        return reader;
    }
};

#include "Plugin.moc"
