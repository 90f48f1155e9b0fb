#pragma once
// Where another machine on the network opens the live feed: the addresses a
// phone can reach, best first, as the Scoring Pad window offers them and
// its QR code carries the first. Listening on every address, the feed is
// reached at each of this machine's own that a phone could be given: those
// of interfaces that are up, none of loopback or link-local (a browser
// cannot use those of another machine), those of virtual interfaces (a
// container's bridge, a VPN) after the others; the machine's name on the
// local network ("HOST.local", answered by the machine itself over
// multicast DNS) after the IPv4 addresses, since not every phone resolves
// it; IPv6 addresses last. Listening on one address, the feed is reached
// there alone; on loopback, only from this machine.

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

namespace feed {

struct OwnAddress
{
    QHostAddress address;
    bool virtualInterface = false;
};

// What of this machine another one can reach it by.
struct Machine
{
    QList<OwnAddress> addresses; // of the interfaces that are up, in their order
    QString hostName;            // the machine's own, as the system gives it
};

Machine thisMachine();

// The machine's name on the local network, "HOST.local"; empty when its
// name is not one (a name with a domain, say).
QString localName(const Machine &machine);

// The feed's locations at the path ("/pad"), best first, when it listens on
// the address and the port.
QStringList locations(const QHostAddress &listening, quint16 port, const Machine &machine, const QString &path);

} // namespace feed
