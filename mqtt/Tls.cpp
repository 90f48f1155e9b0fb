/*
 * Wraps OpenSSL for the relay. A TlsTrust holds one client context with TLS 1.2 as the lowest
 * version, peer verification on, and either the system store or one CA file loaded; each
 * TlsSession is made from it with two memory BIOs in place of a socket. The relay passes the
 * broker's encrypted bytes to received(), then calls exchange(), which advances the handshake,
 * encrypts pending plain text, decrypts as much as `room` allows, and drains OpenSSL's output into
 * the wire buffer. When a call cannot go on, mayGoOn() keeps a reason from the verification result
 * or the error queue.
 */
#include "Tls.h"

#include <algorithm>

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace mqtt {

namespace {

// OpenSSL's last reason, or `otherwise` when it gave none.
std::string openSslReason(const char *otherwise)
{
    // Takes the earliest queued error and drops the rest, so a later call does not report one left
    // over from this failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    const char *reason = code != 0 ? ERR_reason_error_string(code) : nullptr;
    return reason ? reason : otherwise;
}

bool isAddress(const std::string &host)
{
    // Sized for an IPv6 address, so it also holds the four bytes of an IPv4 one.
    in6_addr any{};
    return ::inet_pton(AF_INET, host.c_str(), &any) == 1 || ::inet_pton(AF_INET6, host.c_str(), &any) == 1;
}

} // namespace

std::unique_ptr<TlsTrust> TlsTrust::make(const std::string &caFile, std::string &error)
{
    SSL_CTX *context = SSL_CTX_new(TLS_client_method());
    if (!context) {
        error = openSslReason("no memory for TLS");
        return nullptr;
    }
    // Owned from here on, so the early return below frees the context through the destructor.
    std::unique_ptr<TlsTrust> trust(new TlsTrust(context));
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // An empty file name means the system's store.
    const bool loaded = caFile.empty() ? SSL_CTX_set_default_verify_paths(context) == 1
                                       : SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) == 1;
    if (!loaded) {
        error = (caFile.empty() ? std::string("the system's certificates cannot be read: ")
                                : "the certificates in '" + caFile + "' cannot be read: ")
              + openSslReason("no certificate found");
        return nullptr;
    }
    return trust;
}

TlsTrust::~TlsTrust()
{
    SSL_CTX_free(m_context);
}

std::unique_ptr<TlsSession> TlsSession::start(const TlsTrust &trust, const std::string &host)
{
    SSL *ssl = SSL_new(trust.context());
    if (!ssl)
        return nullptr;
    std::unique_ptr<TlsSession> session(new TlsSession(ssl));
    BIO *fromBroker = BIO_new(BIO_s_mem());
    BIO *toBroker = BIO_new(BIO_s_mem());
    // Until SSL_set_bio the SSL does not own the BIOs, so they are freed here; the session frees
    // the SSL.
    if (!fromBroker || !toBroker) {
        BIO_free(fromBroker);
        BIO_free(toBroker);
        return nullptr;
    }
    // From here SSL_free frees both BIOs: reads come from `fromBroker`, writes go to `toBroker`.
    SSL_set_bio(ssl, fromBroker, toBroker);
    SSL_set_connect_state(ssl);
    // What the library has written may have grown between two attempts
    // to encrypt it.
    SSL_set_mode(ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // The certificate must be the host's: by its name, or by its address
    // when the broker is given by one.
    X509_VERIFY_PARAM *verify = SSL_get0_param(ssl);
    // An address is checked against the certificate's IP entries; a name is checked against its
    // host names and also sent as SNI.
    const bool named = isAddress(host)
                         ? X509_VERIFY_PARAM_set1_ip_asc(verify, host.c_str()) == 1
                         : SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
    if (!named)
        return nullptr;
    return session;
}

TlsSession::~TlsSession()
{
    SSL_free(m_ssl);
}

void TlsSession::received(std::string_view bytes)
{
    if (!bytes.empty())
        BIO_write(SSL_get_rbio(m_ssl), bytes.data(), int(bytes.size()));
}

std::size_t TlsSession::undecrypted() const
{
    // The relay counts these bytes toward what it holds from the broker.
    return BIO_ctrl_pending(SSL_get_rbio(m_ssl));
}

bool TlsSession::exchange(std::string &plain, std::string &decrypted, std::size_t room, std::string &wire)
{
    // So mayGoOn() reads only errors from this call.
    ERR_clear_error();
    bool going = true;
    if (!SSL_is_init_finished(m_ssl)) {
        const int result = SSL_do_handshake(m_ssl);
        // A handshake waiting for the broker's next bytes returns want-read, which keeps going.
        going = result == 1 || mayGoOn(result);
    }
    while (going && SSL_is_init_finished(m_ssl) && !plain.empty()) {
        const int written = SSL_write(m_ssl, plain.data(), int(plain.size()));
        if (written <= 0) {
            going = mayGoOn(written);
            break;
        }
        plain.erase(0, std::size_t(written));
    }
    char bytes[16 * 1024];
    // With `room` 20000, the first read takes up to 16384 bytes and the second at most 3616.
    while (going && SSL_is_init_finished(m_ssl) && room > 0) {
        const int read = SSL_read(m_ssl, bytes, int(std::min(sizeof bytes, room)));
        if (read <= 0) {
            going = mayGoOn(read);
            break;
        }
        decrypted.append(bytes, std::size_t(read));
        room -= std::size_t(read);
    }
    // Even a failed handshake has an alert to send, which tells the broker why.
    drainTo(wire);
    return going;
}

bool TlsSession::mayGoOn(int result)
{
    switch (SSL_get_error(m_ssl, result)) {
    // The memory BIOs are empty or need more; the next turn tries again.
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return true;
    case SSL_ERROR_ZERO_RETURN:
        return false; // the broker closed the connection, as one going away does

    default:
        break;
    }
    // Checked first, since a failed verification surfaces as a generic handshake error.
    const long verified = SSL_get_verify_result(m_ssl);
    if (verified != X509_V_OK)
        m_failure = std::string("its certificate could not be verified: ") + X509_verify_cert_error_string(verified);
    else
        m_failure = "TLS failed: " + openSslReason("the connection was lost");
    return false;
}

void TlsSession::drainTo(std::string &wire)
{
    char bytes[16 * 1024];
    BIO *toBroker = SSL_get_wbio(m_ssl);
    // An empty memory BIO reads as -1, which ends the loop.
    for (int read; (read = BIO_read(toBroker, bytes, sizeof bytes)) > 0;)
        wire.append(bytes, std::size_t(read));
}

} // namespace mqtt
