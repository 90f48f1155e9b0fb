#pragma once
// The packets in what a broker sends, followed through their fixed headers
// as the bytes come, in pieces of any size: whether each packet is within
// the size allowed before any of its body is taken.

#include <cstdint>
#include <string_view>

namespace mqtt {

class PacketSizes
{
public:
    // `largest`: the most bytes a packet may have after its fixed header
    // (MQTT's "remaining length").
    explicit PacketSizes(std::uint32_t largest) : m_largest(largest) {}

    // Follows the next bytes of the stream. False, from then on, once a
    // packet announces more than `largest` bytes, or a length that takes
    // more than the four bytes MQTT allows; true while every packet so far
    // is within them.
    bool take(std::string_view bytes);

private:
    // Where the next byte falls.
    enum class Part { type, length, body };

    const std::uint32_t m_largest;
    bool m_refused = false;
    Part m_part = Part::type;
    std::uint32_t m_length = 0;
    unsigned m_lengthBytes = 0;
    std::uint32_t m_bodyLeft = 0;
};

} // namespace mqtt
