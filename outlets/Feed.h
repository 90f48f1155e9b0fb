#pragma once
// The live feed's server as the windows drive it: started on an address and
// a port, stopped, and asked where it listens and whom it serves; and the
// scoring pad it serves when asked to.

#include <QString>
#include <QStringList>

namespace outlets {

class Feed
{
public:
    virtual ~Feed() = default;

    // Starts listening on a numeric address (IPv4 or IPv6) and a port, 0 for
    // any free one; false, with the reason, when they cannot be had.
    virtual bool start(const QString &address, quint16 port, QString &error) = 0;
    virtual void stop() = 0;
    virtual bool listening() const = 0;
    // The address it was last started on, as text.
    virtual QString address() const = 0;
    virtual quint16 port() const = 0;
    // Whether other machines can reach it.
    virtual bool openBeyondThisMachine() const = 0;
    virtual int openConnections() const = 0;
    virtual int webSocketClients() const = 0;

    // The scoring pad at /pad, off until turned on; its pairing code, which
    // a new one replaces (every paired pad is refused from then on), and
    // whether a pad holds the writes, which the operator can hand over.
    // Turned off, the pad's code is renewed.
    virtual void setPadOn(bool on) = 0;
    virtual bool padOn() const = 0;
    virtual QString padCode() const = 0;
    // A code kept from an earlier run, so that the pads paired then stay
    // paired; false when it is no code.
    virtual bool setPadCode(const QString &code) = 0;
    // The pad's addresses, best first, as another machine on the network
    // would open them while the feed listens there (this machine's own
    // while it listens on loopback); without its code.
    virtual QStringList padAddresses() const = 0;
    QString padAddress() const { return padAddresses().value(0); }
    virtual void renewPadCode() = 0;
    virtual bool padHeld() const = 0;
    virtual void handOverPad() = 0;
    // A pairing number, typed on the pad's page for the code: a new one,
    // the only one in play, for two minutes; the one in play (empty when
    // none is) and the seconds it has left.
    virtual QString newPairingNumber() = 0;
    virtual QString pairingNumber() const = 0;
    virtual int pairingNumberSecondsLeft() const = 0;
};

} // namespace outlets
