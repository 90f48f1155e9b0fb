#pragma once
// Takes the live feed's connections, and keeps any one client from taking
// them all. Past maxConnections open, or past maxPerClient from one client
// (an IPv4 address, or an IPv6 network of 64 bits, which one machine can
// fill with addresses of its own), a new connection is answered 503 before
// anything is read; except that keptForThePad places beyond both limits are
// kept for the paired scoring pad, its presses and its page's WebSocket. A
// connection in one of those places is the pad's once a request on it has
// carried the pad's code (the server says so: provedThePads); until then a
// newcomer beyond the limits takes its place, so that connections left idle
// there keep nobody out. Each connection goes once it is closed, whoever
// closed it.

#include <memory>

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace feed {

class Listener : public QTcpServer
{
public:
    static constexpr int maxConnections = 64;
    static constexpr int maxPerClient = 16;
    static constexpr int keptForThePad = 2;

    using QTcpServer::QTcpServer;

    // Every connection open, those in the pad's places too.
    int open() const;

    bool inAPlaceKeptForThePad(const QTcpSocket &socket) const;
    // A request on the connection carried the pad's code: its place is the
    // pad's for as long as it lasts.
    void provedThePads(const QTcpSocket &socket);

    // The client a connection from the address counts against.
    static QHostAddress clientOf(const QHostAddress &peer);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // The counts outlive this listener, which may go before its sockets.
    struct Counts
    {
        int open = 0;
        QHash<QHostAddress, int> perClient;
    };
    struct Kept
    {
        QPointer<QTcpSocket> socket;
        bool proved = false;
    };
    // Whether the socket could be given a place kept for the pad.
    bool keepForThePad(QTcpSocket *socket);

    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
    QList<Kept> m_kept;
};

} // namespace feed
