#include "Names.h"

#include <algorithm>
#include <optional>

#include <QByteArray>
#include <QString>

namespace feed {

bool namesTheFeed(QByteArrayView authority, const Place &place)
{
    // "[::1]:8080", "127.0.0.1:8080", "localhost:8080", or any without a port.
    QByteArrayView host = authority;
    std::optional<QByteArrayView> portGiven;
    if (authority.startsWith('[')) {
        const qsizetype end = authority.indexOf(']');
        // An opening bracket with no closing one names nothing.
        if (end < 0)
            return false;
        host = authority.sliced(1, end - 1);
        const QByteArrayView rest = authority.sliced(end + 1);
        // After "]" only ":port" may follow, so "[::1]x" is refused.
        if (!rest.isEmpty() && !rest.startsWith(':'))
            return false;
        if (!rest.isEmpty())
            portGiven = rest.sliced(1);
    } else if (const qsizetype colon = authority.lastIndexOf(':'); colon >= 0) {
        // The last colon starts the port; "::1:8080" would leave "::1" as the host, which still
        // holds a colon and is refused.
        host = authority.first(colon);
        portGiven = authority.sliced(colon + 1);
        if (host.contains(':'))
            return false; // an IPv6 address without its brackets
    }
    // An empty port, as in "localhost:", fails against any number, and an authority without a port
    // matches only a feed on port 80.
    if (portGiven ? *portGiven != QByteArray::number(place.port) : place.port != 80)
        return false;
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    if (!place.localName.isEmpty() && host.compare(place.localName, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress named(QString::fromLatin1(host));
    return !named.isNull() && std::any_of(place.addresses.begin(), place.addresses.end(), [&](const QHostAddress &own) {
        return named.isEqual(own, QHostAddress::TolerantConversion);
    });
}

bool isTheFeedsOwn(QByteArrayView origin, const Place &place)
{
    // The feed's pages are served over plain HTTP only.
    return origin.startsWith("http://") && namesTheFeed(origin.sliced(7), place);
}

} // namespace feed
