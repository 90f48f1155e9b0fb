#include "Refusal.h"

#include <mqtt_protocol.h>

namespace mqtt {

// Why the broker refused a connection, by MQTT 5's reason codes or MQTT
// 3.1.1's return codes.
std::string refusal(int code)
{
    switch (code) {
    case 1:
    case MQTT_RC_UNSUPPORTED_PROTOCOL_VERSION:
        return "it does not take MQTT 3.1.1";
    case 2:
    case MQTT_RC_CLIENTID_NOT_VALID:
        return "it refused the program's client identifier";
    case 3:
    case MQTT_RC_SERVER_UNAVAILABLE:
    case MQTT_RC_SERVER_BUSY:
        return "it is unavailable";
    case 4:
    case MQTT_RC_BAD_USERNAME_OR_PASSWORD:
        return "it refused the user name or password (check --mqtt-user and --mqtt-password-file)";
    case 5:
    case MQTT_RC_NOT_AUTHORIZED:
    case MQTT_RC_BANNED:
        return "it refused the program: not authorised (check --mqtt-user and --mqtt-password-file)";
    default:
        return "it refused the connection (code " + std::to_string(code) + ")";
    }
}

// The broker answers an MQTT 5 connection it cannot speak so, in either
// protocol's words.
bool speaksOnlyOlderMqtt(int code)
{
    return code == 1 || code == MQTT_RC_UNSUPPORTED_PROTOCOL_VERSION;
}

// HOST:PORT, an IPv6 address in brackets.
std::string placeOf(const Broker &broker)
{
    const bool six = broker.host.find(':') != std::string::npos;
    return (six ? "[" + broker.host + "]" : broker.host) + ":" + std::to_string(broker.port);
}

} // namespace mqtt
