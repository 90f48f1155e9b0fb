#pragma once
// What a test sets on the feed's server and a user cannot: how long a
// connection may stay idle, shorter than Server::idleTime, so that the test
// need not wait half a minute for a connection to be closed.

#include <chrono>

#include "Server.h"

namespace feed {

class ServerTesting
{
public:
    // For the connections made from now on.
    static void setIdleTime(Server &server, std::chrono::milliseconds idle) { server.m_idleTime = idle; }
};

} // namespace feed
