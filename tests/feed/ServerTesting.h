#pragma once
// What a test sets on the feed's server and a user cannot: how long a
// connection may stay idle, shorter than Server::idleTime, so that the test
// need not wait half a minute for a connection to be closed; how often
// WebSockets are pinged, for the same reason; the pad's clock, moved on by
// the test rather than waited for; the pad's count of presses in the second
// under way forgotten, so that a test can press many times without waiting
// for the rate to allow it; and the machine's addresses, as a machine on a
// network would have them.

#include <chrono>

#include "Server.h"

namespace feed {

class ServerTesting
{
public:
    // For the connections made from now on.
    static void setIdleTime(Server &server, std::chrono::milliseconds idle) { server.m_idleTime = idle; }
    static void setPingEvery(Server &server, std::chrono::milliseconds every) { server.m_pinging.setInterval(every); }
    static void setClock(Server &server, SteadyClock clock) { server.m_pad.m_clock = std::move(clock); }
    static void forgetPresses(Server &server) { server.m_pad.m_rates.clear(); }
    static void setMachine(Server &server, const Machine &machine)
    {
        server.m_machine = [machine] { return machine; };
    }
};

} // namespace feed
