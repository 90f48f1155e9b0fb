#pragma once
// TLS to the broker, done by the program rather than by libmosquitto: the
// library speaks plain MQTT to the Relay, which goes on checking the size
// of every packet the broker sends, now as it comes out of TLS, and the
// Relay moves the encrypted bytes over the broker's socket. OpenSSL sees no
// socket: the bytes come and go through memory.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace mqtt {

// What every connection trusts: the system's certificate store, or the
// certificates of one file alone (a venue's own CA). Made once.
class TlsTrust
{
public:
    // Nothing when OpenSSL cannot take the file, with the reason in `error`.
    static std::unique_ptr<TlsTrust> make(const std::string &caFile, std::string &error);
    ~TlsTrust();

    TlsTrust(const TlsTrust &) = delete;
    TlsTrust &operator=(const TlsTrust &) = delete;

    SSL_CTX *context() const { return m_context; }

private:
    explicit TlsTrust(SSL_CTX *context) : m_context(context) {}

    SSL_CTX *m_context;
};

// One connection in TLS, its certificate verified for the broker's host
// name or address.
class TlsSession
{
public:
    // Nothing when OpenSSL has no memory to spare.
    static std::unique_ptr<TlsSession> start(const TlsTrust &trust, const std::string &host);
    ~TlsSession();

    TlsSession(const TlsSession &) = delete;
    TlsSession &operator=(const TlsSession &) = delete;

    // What came from the broker, encrypted.
    void received(std::string_view bytes);
    // Bytes that came but are not decrypted yet.
    std::size_t undecrypted() const;
    // Takes the handshake as far as it goes, then encrypts what is in `plain`
    // (taking it out) and decrypts into `decrypted` what has come, at most
    // `room` bytes; what is to go to the broker is added to `wire`. False
    // once the connection is over: failure() says why when it failed, and
    // is empty when the broker closed it.
    bool exchange(std::string &plain, std::string &decrypted, std::size_t room, std::string &wire);
    const std::string &failure() const { return m_failure; }

private:
    explicit TlsSession(SSL *ssl) : m_ssl(ssl) {}

    // Whether an operation that returned `result` may go on later; sets
    // the failure when not.
    bool mayGoOn(int result);
    void drainTo(std::string &wire);

    SSL *m_ssl;
    std::string m_failure;
};

} // namespace mqtt
