#pragma once
// What a test sets on the feed's server and a user cannot: how long a
// connection may stay idle, shorter than Server::idleTime, so that the test
// need not wait half a minute for a connection to be closed; and the pad's
// count of presses in the second under way forgotten, so that a test can
// press many times without waiting for the rate to allow it.

#include <chrono>

#include "Server.h"

namespace feed {

class ServerTesting
{
public:
    // For the connections made from now on.
    static void setIdleTime(Server &server, std::chrono::milliseconds idle) { server.m_idleTime = idle; }
    static void forgetPresses(Server &server) { server.m_pad.m_rates.clear(); }
};

} // namespace feed
