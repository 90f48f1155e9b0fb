#pragma once
// The names the live feed answers to. A web page can have its own name point
// at this machine once it is loaded (DNS rebinding) and then read from the
// feed as if from its own site; a page can open a WebSocket to any address.
// So the feed answers only requests addressed to it by an address it
// listens on or is reached at, or by "localhost", with its port, or, while
// it listens on the network, by the machine's own name there ("HOST.local",
// which the machine answers for itself); and opens WebSockets only for its
// own pages, or for programs that are no page at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>

namespace feed {

// Where a connection reached the feed.
struct Place
{
    QList<QHostAddress> addresses; // the one it listens on, the one the connection came in on
    quint16 port = 0;
    QByteArray localName = {}; // "HOST.local" while it listens on the network; empty otherwise
};

// Whether "host[:port]", as a Host field gives it, names the feed: one of
// its addresses, or localhost, and its port (an address without one stands
// for port 80).
bool namesTheFeed(QByteArrayView authority, const Place &place);

// Whether an Origin field names a page of the feed's own.
bool isTheFeedsOwn(QByteArrayView origin, const Place &place);

} // namespace feed
