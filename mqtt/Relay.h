#pragma once
// The library's connection to the broker, taken over as soon as the library
// has opened it: libmosquitto takes whatever length a packet from the broker
// announces, up to 256 MiB, allocating it at once, and has no limit of its
// own for a client. So the library is given one end of a socket pair in
// place of its socket, and the network thread moves the bytes between the
// other end and the broker. What the library writes goes on to the broker
// as it is; what the broker sends reaches the library only while every
// packet is within the size allowed, and a larger one ends the connection
// before any of its body is read.
//
// Neither side is ever waited for: the sockets do not block, and the
// network thread polls them with the sockets watch() fills in.
//
// With TLS, the relay encrypts what the library writes and decrypts what the
// broker sends (TlsSession), and the sizes are checked on what comes out.

#include <cstdint>
#include <memory>
#include <string>

#include <poll.h>

#include "PacketSizes.h"
#include "Tls.h"

namespace mqtt {

class Relay
{
public:
    // Takes over the socket the library has just opened to the broker,
    // connected or connecting, in TLS when given a session; nothing when
    // the system has no sockets to spare.
    static std::unique_ptr<Relay> takeOver(int librarySocket, std::uint32_t largestIncoming,
                                           std::unique_ptr<TlsSession> tls = nullptr);
    // Closes its sockets: the library then reads the end of its connection.
    ~Relay();

    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;

    // What to wait for on the library's side and the broker's.
    void watch(pollfd &library, pollfd &broker) const;
    // Moves what it can once the poll is over. False once the connection
    // is over: the broker closed it, failed or sent a packet too large, or
    // the library closed it and what it wrote before has gone on.
    bool move(const pollfd &library, const pollfd &broker);
    // The library has closed its side (leaving, or the broker lost).
    bool libraryHasLeft() const { return m_libraryLeft; }
    // Why TLS failed, once it has; empty otherwise.
    std::string tlsFailure() const { return m_tls ? m_tls->failure() : std::string(); }

private:
    Relay(int library, int broker, std::uint32_t largestIncoming, std::unique_ptr<TlsSession> tls);

    bool brokerAnswered();
    // The broker's side is over: what it sent within the sizes goes on to
    // the library before the end. Always false.
    bool brokerHasLeft();
    void readFromLibrary();
    bool readFromBroker();
    bool exchangeInTls();
    // What is still to go out on the broker's socket.
    std::string &wire() { return m_tls ? m_encrypted : m_toBroker; }
    const std::string &wire() const { return m_tls ? m_encrypted : m_toBroker; }
    // What has come from the broker and is not yet the library's.
    std::size_t heldFromBroker() const { return m_toLibrary.size() + (m_tls ? m_tls->undecrypted() : 0); }

    int m_library; // our end of the pair
    int m_broker;
    bool m_brokerConnected = false;
    bool m_libraryLeft = false;
    std::string m_toBroker;
    std::string m_toLibrary;
    PacketSizes m_incoming;
    std::unique_ptr<TlsSession> m_tls;
    std::string m_encrypted; // to the broker
};

} // namespace mqtt
