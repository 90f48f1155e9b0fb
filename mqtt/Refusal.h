#pragma once
// What the program says of a broker: where it is, and why it refused a
// connection.

#include <string>

#include "BrokerSettings.h"

namespace mqtt {

// Why the broker refused a connection, by MQTT 5's reason codes or MQTT
// 3.1.1's return codes.
std::string refusal(int code);
// The broker answers a connection in MQTT 5 that it cannot speak so, in
// either protocol's words.
bool speaksOnlyOlderMqtt(int code);
// HOST:PORT, an IPv6 address in brackets.
std::string placeOf(const Broker &broker);

} // namespace mqtt
