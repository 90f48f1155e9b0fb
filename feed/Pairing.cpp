/*
 * Makes the random code a paired pad carries and the short-lived pairing number, and compares both
 * in constant time. Changing the code raises the generation and voids any number in play. A number
 * is valid only while there is time left, and a right try or the last wrong one clears it. Callers
 * pass `now` from one steady clock, and every number call depends on it.
 */
#include "Pairing.h"

#include <algorithm>

#include <QRandomGenerator>

namespace feed {

namespace {

constexpr qsizetype codeLength = 22; // 128 bits in base64url, without padding

QByteArray newCode()
{
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    return QByteArray(reinterpret_cast<const char *>(bits), sizeof bits)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

bool sameInConstantTime(QByteArrayView given, QByteArrayView expected)
{
    // Unequal sizes start as a difference. The loop always runs over the whole of `expected`, so
    // the time depends only on its length. Past the end of `given`, each byte is XORed with its
    // own complement, which is never zero: given "ab" against "abc" still differs.
    unsigned char differ = given.size() == expected.size() ? 0 : 1;
    for (qsizetype i = 0; i < expected.size(); ++i)
        differ |= static_cast<unsigned char>(expected[i] ^ (i < given.size() ? given[i] : ~expected[i]));
    return differ == 0;
}

Pairing::Pairing() : m_code(newCode()) {}

bool Pairing::isCode(QByteArrayView text)
{
    // The last character holds 2 bits of the 128 and 4 of padding: only
    // those with the padding clear are codes.
    const auto base64url = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    if (text.size() != codeLength || !std::all_of(text.begin(), text.end(), base64url))
        return false;
    const QByteArray::FromBase64Result bits = QByteArray::fromBase64Encoding(
        text.toByteArray(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Re-encoding the 16 bytes must give back the text exactly. A last character with a padding
    // bit set decodes to the same bytes but encodes differently, so it is refused.
    return bits && bits.decoded.size() == 16
        && bits.decoded.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) == text;
}

bool Pairing::setCode(const QByteArray &code)
{
    if (!isCode(code))
        return false;
    // Setting the same code again keeps the generation and the number in play, so pads already
    // paired stay paired.
    if (code != m_code) {
        m_code = code;
        ++m_generation;
        m_number.clear();
    }
    return true;
}

void Pairing::renew()
{
    m_code = newCode();
    ++m_generation;
    m_number.clear();
}

bool Pairing::isTheCode(QByteArrayView given) const
{
    return sameInConstantTime(given, m_code);
}

QByteArray Pairing::newNumber(qint64 now)
{
    // 10 to the numberDigits, 1000000 for six digits. The draw is 0 to 999999, padded with zeros:
    // 4821 becomes "004821".
    quint32 limit = 1;
    for (int i = 0; i < numberDigits; ++i)
        limit *= 10;
    m_number = QByteArray::number(QRandomGenerator::system()->bounded(limit)).rightJustified(numberDigits, '0');
    // numberLasts is in milliseconds, so `count()` adds 120000 to the clock's time.
    m_numberEnds = now + numberLasts.count();
    m_triesLeft = triesPerNumber;
    return m_number;
}

QByteArray Pairing::number(qint64 now) const
{
    return numberLeft(now) > 0 ? m_number : QByteArray();
}

qint64 Pairing::numberLeft(qint64 now) const
{
    return m_number.isEmpty() ? 0 : std::max<qint64>(0, m_numberEnds - now);
}

Pairing::Tried Pairing::tryNumber(QByteArrayView given, qint64 now)
{
    if (number(now).isEmpty())
        return Tried::noNumber;
    if (sameInConstantTime(given, m_number)) {
        m_number.clear();
        return Tried::right;
    }
    // With five tries, the fifth wrong guess takes the count to 0 and voids the number.
    if (--m_triesLeft <= 0)
        m_number.clear();
    return Tried::wrong;
}

} // namespace feed
