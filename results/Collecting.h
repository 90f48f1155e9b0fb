#pragma once
// The league's collector inside the desktop program: the same reader and
// filer as `cuetally --collect`, run on a thread of its own with a
// connection of its own to the games file, so that the windows (and the
// game in play) never wait for the broker or the disk. What it hears is
// handed over to the thread that started it, as signals.

#include <memory>

#include <QObject>
#include <QString>

#include "BrokerSettings.h"
#include "Filer.h"

namespace results {

class Collecting : public QObject
{
    Q_OBJECT
public:
    // Starts collecting into the games file of `folder` at once; nothing,
    // with the reason, when the broker's reader cannot be had.
    static std::unique_ptr<Collecting> start(const QString &folder, const mqtt::Settings &league, QString &error);
    // Stops collecting: within a moment, whatever the broker does.
    ~Collecting() override;

signals:
    // A record arrived and was filed, or refused.
    void arrived(const results::Filer::Outcome &outcome);
    // Why the broker has not got the collector (refused, out of reach,
    // lost); empty once it has.
    void broker(const QString &problem);
    // The collector stopped by itself: the games file cannot be opened, or
    // cannot take a record (which the broker keeps for the next start), or
    // TLS cannot start.
    void stopped(const QString &why);

private:
    struct Shared;
    explicit Collecting(std::shared_ptr<Shared> shared);
    std::shared_ptr<Shared> m_shared;
};

} // namespace results
