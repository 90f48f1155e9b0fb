// The outlets' module: the live feed's server and the broker's publisher.

#include <QObject>

#include "Outlets.h"
#include "Publisher.h"
#include "Server.h"

class OutletsPlugin : public QObject, public outlets::Outlets
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CuetallyOutlets_iid)
    Q_INTERFACES(outlets::Outlets)
public:
    outlets::Feed *newFeed(const outlets::Source &game, QObject *parent) override
    {
        return new feed::Server(game, parent);
    }

    std::unique_ptr<QObject> newPublisher(const mqtt::Settings &settings, const outlets::Source &game,
                                          Refusals refusals, std::optional<scoring::Board> waiting) override
    {
        return std::make_unique<mqtt::Publisher>(settings, game, std::move(refusals), std::move(waiting));
    }
};

#include "Plugin.moc"
