#include "PacketSizes.h"

#include <algorithm>

namespace mqtt {

namespace {

// The remaining length is 7 bits a byte, least significant first; the top
// bit says another byte follows.
constexpr unsigned char moreFollows = 0x80;
constexpr unsigned char lengthBits = 0x7f;
constexpr unsigned longestLength = 4; // bytes

} // namespace

bool PacketSizes::take(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && !m_refused) {
        switch (m_part) {
        case Part::type:
            ++at;
            m_part = Part::length;
            m_length = 0;
            m_lengthBytes = 0;
            break;
        case Part::length: {
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            m_length += std::uint32_t(byte & lengthBits) << (7 * m_lengthBytes);
            ++m_lengthBytes;
            // Later bytes only add to it: refused as soon as it is too much.
            if (m_length > m_largest || ((byte & moreFollows) && m_lengthBytes == longestLength)) {
                m_refused = true;
                break;
            }
            if (byte & moreFollows)
                break;
            m_bodyLeft = m_length;
            m_part = m_bodyLeft > 0 ? Part::body : Part::type;
            break;
        }
        case Part::body: {
            const auto taken = static_cast<std::uint32_t>(std::min<std::size_t>(m_bodyLeft, bytes.size() - at));
            at += taken;
            m_bodyLeft -= taken;
            if (m_bodyLeft == 0)
                m_part = Part::type;
            break;
        }
        }
    }
    return !m_refused;
}

} // namespace mqtt
