#include "Listener.h"

#include <QTcpSocket>

namespace feed {

namespace {

// Counts its socket among the open connections, and its client's, for as
// long as the socket lasts, whatever else is done with it: a WebSocket cuts
// every connection to its socket's signals when it goes, so the socket's own
// "destroyed" would not do.
template <typename Counts>
class Counted : public QObject
{
public:
    Counted(QTcpSocket *socket, std::shared_ptr<Counts> counts, QHostAddress client)
        : QObject(socket), m_counts(std::move(counts)), m_client(std::move(client))
    {
        ++m_counts->open;
        ++m_counts->perClient[m_client];
    }
    ~Counted() override
    {
        --m_counts->open;
        if (--m_counts->perClient[m_client] <= 0)
            m_counts->perClient.remove(m_client);
    }

private:
    const std::shared_ptr<Counts> m_counts;
    const QHostAddress m_client;
};

void refuse(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

} // namespace

QHostAddress Listener::clientOf(const QHostAddress &peer)
{
    bool mapped = false;
    const quint32 v4 = peer.toIPv4Address(&mapped);
    if (mapped)
        return QHostAddress(v4);
    if (peer.protocol() != QAbstractSocket::IPv6Protocol || peer.isLoopback())
        return peer;
    Q_IPV6ADDR network = peer.toIPv6Address();
    for (int i = 8; i < 16; ++i)
        network[i] = 0;
    return QHostAddress(network);
}

int Listener::open() const
{
    const auto live =
        std::count_if(m_kept.begin(), m_kept.end(), [](const Kept &each) { return !each.socket.isNull(); });
    return m_counts->open + int(live);
}

bool Listener::inAPlaceKeptForThePad(const QTcpSocket &socket) const
{
    return std::any_of(m_kept.begin(), m_kept.end(), [&](const Kept &each) { return each.socket == &socket; });
}

void Listener::provedThePads(const QTcpSocket &socket)
{
    for (Kept &each : m_kept)
        if (each.socket == &socket)
            each.proved = true;
}

bool Listener::keepForThePad(QTcpSocket *socket)
{
    m_kept.removeIf([](const Kept &each) { return each.socket.isNull(); });
    if (m_kept.size() >= keptForThePad) {
        // The longest kept of those that carried no code of the pad's makes
        // way; none makes way for a newcomer once the pad has them all.
        const auto unproved = std::find_if(m_kept.begin(), m_kept.end(), [](const Kept &each) { return !each.proved; });
        if (unproved == m_kept.end())
            return false;
        unproved->socket->abort();
        m_kept.erase(unproved);
    }
    m_kept.append({socket, false});
    return true;
}

void Listener::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    const QHostAddress client = clientOf(socket->peerAddress());
    if (m_counts->open < maxConnections && m_counts->perClient.value(client) < maxPerClient) {
        new Counted<Counts>(socket, m_counts, client);
    } else if (!keepForThePad(socket)) {
        refuse(socket);
        return;
    }
    addPendingConnection(socket);
}

} // namespace feed
