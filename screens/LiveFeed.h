#pragma once
// The live feed of the game: its server, made the first time it is turned
// on, and the port it comes back on. The main screen turns it on and off;
// whoever starts it, it says so, and the main screen shows it.

#include <QObject>
#include <QString>

class Game;
namespace outlets {
class Feed;
}

class LiveFeed : public QObject
{
    Q_OBJECT
public:
    explicit LiveFeed(const Game &game);

    // Listens on the address and the port (0: any free port); false, with
    // the reason, when it cannot listen there. A port asked for is served on
    // again at the next run.
    bool start(const QString &address, quint16 port, QString &error);
    void stop();

    // The server once made; none until the feed was first turned on.
    outlets::Feed *server() const { return m_server; }
    // The port it is served on when turned on again; 0 when one is to be asked.
    quint16 port() const { return m_port; }
    void forgetPort() { m_port = 0; }

signals:
    // Turned on (true) or off, or failed to come on (false).
    void switched(bool on);

private:
    const Game &m_game;
    outlets::Feed *m_server = nullptr;
    quint16 m_port = 0;
};
