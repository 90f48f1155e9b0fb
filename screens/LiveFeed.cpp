#include "LiveFeed.h"

#include "Game.h"
#include "Kept.h"
#include "Loader.h"

LiveFeed::LiveFeed(const Game &game) : m_game(game)
{
    // The feed comes back on the port it was last served on.
    m_port = kept::feedPort().value_or(0);
}

bool LiveFeed::start(const QString &address, quint16 port, QString &error)
{
    if (!m_server) {
        outlets::Outlets *outlets = outlets::find(error);
        if (!outlets) {
            emit switched(false);
            return false;
        }
        m_server = outlets->newFeed(m_game.asSource(), this);
    }
    const bool started = m_server->start(address, port, error);
    if (started)
        m_port = m_server->port();
    // Any free port is a new one each time.
    if (started && port != 0)
        kept::keepFeedPort(port);
    emit switched(started);
    return started;
}

void LiveFeed::stop()
{
    if (m_server)
        m_server->stop();
    emit switched(false);
}
