#include "Relay.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mqtt {

namespace {

// Held for either side at most; the documents are a few KiB.
constexpr std::size_t mostHeld = 64 * 1024;
constexpr std::size_t chunk = 16 * 1024;

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// Sends what the socket takes now; false once it has failed.
bool sendSome(int socket, std::string &pending)
{
    while (!pending.empty()) {
        const ssize_t sent = ::send(socket, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0)
            return wouldBlock();
        pending.erase(0, std::size_t(sent));
    }
    return true;
}

std::size_t roomBeside(std::size_t held)
{
    return mostHeld - std::min(mostHeld, held);
}

// Reads what has come, as far as there is room beside what is `held`: the
// bytes read, 0 at the end of the stream or -1 on failure; nothing when none
// has come yet or there is no room.
std::optional<ssize_t> readSome(int socket, std::size_t held, char *into)
{
    const std::size_t room = std::min(chunk, roomBeside(held));
    if (room == 0)
        return std::nullopt;
    const ssize_t read = ::recv(socket, into, room, MSG_DONTWAIT);
    if (read < 0 && wouldBlock())
        return std::nullopt;
    return read;
}

} // namespace

std::unique_ptr<Relay> Relay::takeOver(int librarySocket, std::uint32_t largestIncoming,
                                       std::unique_ptr<TlsSession> tls)
{
    if (librarySocket < 0)
        return nullptr;
    const int broker = ::fcntl(librarySocket, F_DUPFD_CLOEXEC, 0);
    int pair[2] = {-1, -1};
    if (broker < 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0
        || ::dup3(pair[1], librarySocket, O_CLOEXEC) < 0) {
        // The library reads the end of its connection at its next turn.
        ::shutdown(librarySocket, SHUT_RDWR);
        for (int socket : {broker, pair[0], pair[1]})
            if (socket >= 0)
                ::close(socket);
        return nullptr;
    }
    // The library's number now stands for its end of the pair; the broker's
    // connection stays open through ours.
    ::close(pair[1]);
    return std::unique_ptr<Relay>(new Relay(pair[0], broker, largestIncoming, std::move(tls)));
}

Relay::Relay(int library, int broker, std::uint32_t largestIncoming, std::unique_ptr<TlsSession> tls)
    : m_library(library), m_broker(broker), m_incoming(largestIncoming), m_tls(std::move(tls))
{
}

Relay::~Relay()
{
    ::close(m_library);
    ::close(m_broker);
}

void Relay::watch(pollfd &library, pollfd &broker) const
{
    // A socket watched for nothing is left out: its end would wake the poll
    // again and again.
    const auto watched = [](pollfd &entry, int socket, int events) {
        entry.fd = events != 0 ? socket : -1;
        entry.events = short(events);
        entry.revents = 0;
    };
    const int fromLibrary = !m_libraryLeft && m_toBroker.size() < mostHeld ? POLLIN : 0;
    const int toLibrary = !m_libraryLeft && !m_toLibrary.empty() ? POLLOUT : 0;
    watched(library, m_library, fromLibrary | toLibrary);
    if (!m_brokerConnected) {
        watched(broker, m_broker, POLLOUT);
        return;
    }
    const int fromBroker = !m_libraryLeft && heldFromBroker() < mostHeld ? POLLIN : 0;
    const int toBroker = !wire().empty() ? POLLOUT : 0;
    watched(broker, m_broker, fromBroker | toBroker);
}

bool Relay::move(const pollfd &library, const pollfd &broker)
{
    if (!m_brokerConnected && broker.revents != 0 && !brokerAnswered())
        return false;
    if (library.revents & (POLLIN | POLLHUP | POLLERR))
        readFromLibrary();
    if (m_brokerConnected && (broker.revents & (POLLIN | POLLHUP | POLLERR)) && !readFromBroker())
        return brokerHasLeft();
    if (m_brokerConnected && m_tls && !exchangeInTls())
        return brokerHasLeft();
    if (m_brokerConnected && !sendSome(m_broker, wire()))
        return false;
    if (!m_libraryLeft && !sendSome(m_library, m_toLibrary))
        m_libraryLeft = true;
    // Once the library has left, only what it wrote before is still to go.
    return !(m_libraryLeft && (wire().empty() || !m_brokerConnected));
}

bool Relay::brokerHasLeft()
{
    // A broker that refuses the program says why just before it closes the
    // connection, often in the same few bytes as the close: the library
    // still gets its answer, as far as its socket takes it now.
    if (!m_libraryLeft)
        sendSome(m_library, m_toLibrary);
    return false;
}

bool Relay::brokerAnswered()
{
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(m_broker, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return false;
    m_brokerConnected = true;
    return true;
}

void Relay::readFromLibrary()
{
    char bytes[chunk];
    const std::optional<ssize_t> read = readSome(m_library, m_toBroker.size(), bytes);
    if (read && *read > 0)
        m_toBroker.append(bytes, std::size_t(*read));
    else if (read)
        m_libraryLeft = true;
}

bool Relay::readFromBroker()
{
    char bytes[chunk];
    const std::optional<ssize_t> read = readSome(m_broker, heldFromBroker(), bytes);
    if (!read)
        return true;
    const std::string_view came(bytes, std::size_t(std::max<ssize_t>(*read, 0)));
    if (came.empty())
        return false;
    // In TLS the sizes are checked once decrypted.
    if (m_tls) {
        m_tls->received(came);
        return true;
    }
    if (!m_incoming.take(came))
        return false;
    m_toLibrary.append(came);
    return true;
}

bool Relay::exchangeInTls()
{
    const std::size_t before = m_toLibrary.size();
    const bool going = m_tls->exchange(m_toBroker, m_toLibrary, roomBeside(before), m_encrypted);
    // What came out before the connection ended is checked as any other.
    if (!m_incoming.take(std::string_view(m_toLibrary).substr(before))) {
        m_toLibrary.clear();
        return false;
    }
    if (!going) {
        // The alert that says why, if the socket takes it now.
        sendSome(m_broker, m_encrypted);
    }
    return going;
}

} // namespace mqtt
