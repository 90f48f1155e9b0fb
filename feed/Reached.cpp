/*
 * Collects this machine's running interface addresses, marks the virtual ones, and reads the host
 * name (thisMachine). From these it orders the HTTP locations at which the feed can be reached
 * (locations). The host name becomes "NAME.local" only when it is a single plain label
 * (localName). Only the order of the result carries meaning. Its first entry is the best guess for
 * a phone on the same network.
 */
#include "Reached.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QUrl>

namespace feed {

namespace {

// Interfaces of these names stand for other machines inside this one, or a
// network of its own: containers, virtual machines, tunnels.
bool virtualByName(const QString &name)
{
    // Prefix matching is case-sensitive, so "wg0" counts as virtual and "WG0" does not.
    static const char *const prefixes[] = {"docker", "br-", "virbr",  "veth", "vmnet", "vboxnet", "lxcbr",
                                           "lxdbr",  "cni", "podman", "tun",  "tap",   "wg",      "zt"};
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](const char *prefix) { return name.startsWith(QLatin1String(prefix)); });
}

QString location(const QString &host, quint16 port, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(path);
    return url.toString();
}

bool reachableFromAnother(const QHostAddress &address)
{
    // Addresses that mean nothing, or something else, to another machine are excluded: loopback,
    // link-local, null and multicast.
    return !address.isLoopback() && !address.isLinkLocal() && !address.isNull() && !address.isMulticast();
}

} // namespace

Machine thisMachine()
{
    Machine machine;
    machine.hostName = QHostInfo::localHostName();
    for (const QNetworkInterface &each : QNetworkInterface::allInterfaces()) {
        const auto flags = each.flags();
        // Interfaces that are down or not running are skipped, as is loopback.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const bool isVirtual = each.type() == QNetworkInterface::Virtual || virtualByName(each.name());
        for (const QNetworkAddressEntry &entry : each.addressEntries())
            machine.addresses.append({entry.ip(), isVirtual});
    }
    return machine;
}

QString localName(const Machine &machine)
{
    const QString &name = machine.hostName;
    // A single label of 1 to 63 letters, digits and hyphens, with no hyphen at either end. "desk"
    // passes, while "desk.example" fails on its dot.
    const bool label =
        !name.isEmpty() && name.size() <= 63 && !name.startsWith(u'-') && !name.endsWith(u'-')
        && std::all_of(name.begin(), name.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
           });
    return label && name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 ? name + QStringLiteral(".local")
                                                                                       : QString();
}

QStringList locations(const QHostAddress &listening, quint16 port, const Machine &machine, const QString &path)
{
    // QHostAddress::Any counts as listening on both protocols.
    const bool anyIPv4 = listening == QHostAddress::AnyIPv4 || listening == QHostAddress::Any;
    const bool anyIPv6 = listening == QHostAddress::AnyIPv6 || listening == QHostAddress::Any;
    // Bound to one address, that address is the only location, even when it is loopback.
    if (!anyIPv4 && !anyIPv6)
        return {location(listening.toString(), port, path)};
    QStringList found;
    // Addresses are taken in interface order, and duplicate locations are skipped.
    const auto take = [&](QAbstractSocket::NetworkLayerProtocol protocol, bool isVirtual) {
        for (const OwnAddress &own : machine.addresses)
            if (own.address.protocol() == protocol && own.virtualInterface == isVirtual
                && reachableFromAnother(own.address) && !found.contains(location(own.address.toString(), port, path)))
                found.append(location(own.address.toString(), port, path));
    };
    if (anyIPv4) {
        take(QAbstractSocket::IPv4Protocol, false);
        take(QAbstractSocket::IPv4Protocol, true);
    }
    const qsizetype nameAt = found.size();
    if (anyIPv6) {
        take(QAbstractSocket::IPv6Protocol, false);
        take(QAbstractSocket::IPv6Protocol, true);
    }
    // The name stands for the machine on a network it is on; after the
    // IPv4 addresses, which every phone can use, or the IPv6 ones when the
    // feed listens on those alone.
    if (const QString name = localName(machine); !name.isEmpty() && !found.isEmpty())
        found.insert(anyIPv4 ? nameAt : found.size(), location(name, port, path));
    // When no address qualified, the loopback address of the protocol listened on is used, so the
    // list is never empty.
    if (found.isEmpty())
        found.append(location(anyIPv4 ? QStringLiteral("127.0.0.1") : QStringLiteral("::1"), port, path));
    return found;
}

} // namespace feed
