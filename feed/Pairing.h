#pragma once
// What pairs a phone or a tablet with the game: the code that every press of
// its pad carries, 128 random bits in base64url (22 characters), which a QR
// code hands over in one look; and, for a person who types rather than
// scans, a pairing number of numberDigits digits, exchanged once for the
// code. A number lasts numberLasts and pairs one pad: it is spent once used,
// replaced by the next one made, and void after triesPerNumber wrong ones,
// wherever they came from, so that a guesser has that many tries in a
// million at most. Every comparison takes as long whatever the codes hold.

#include <chrono>

#include <QByteArray>
#include <QByteArrayView>

namespace feed {

class Pairing
{
public:
    static constexpr int numberDigits = 6;
    static constexpr std::chrono::milliseconds numberLasts = std::chrono::minutes(2);
    static constexpr int triesPerNumber = 5;

    Pairing();

    QByteArray code() const { return m_code; }
    // A code kept from an earlier run, so that its pads stay paired; false,
    // with the code as it was, when it is not one this pairing could make.
    bool setCode(const QByteArray &code);
    // A new code: every pad paired with the old one is refused from now on,
    // and the number in play is void.
    void renew();
    // How many codes came before this one: a pad's page that proved itself
    // with an older code has no say over the pad any more.
    int generation() const { return m_generation; }
    bool isTheCode(QByteArrayView given) const;

    // A new number, the only one in play, at the time `now` of the feed's
    // steady clock.
    QByteArray newNumber(qint64 now);
    // The number in play and the milliseconds it has left; empty and 0 when
    // none is.
    QByteArray number(qint64 now) const;
    qint64 numberLeft(qint64 now) const;

    enum class Tried { right, wrong, noNumber };
    // A number given for the code: right spends it, wrong counts one of its
    // tries.
    Tried tryNumber(QByteArrayView given, qint64 now);

    static bool isCode(QByteArrayView text);

private:
    QByteArray m_code;
    int m_generation = 0;
    QByteArray m_number;
    qint64 m_numberEnds = 0;
    int m_triesLeft = 0;
};

// As long a time as it takes to find that they differ wherever they do.
bool sameInConstantTime(QByteArrayView given, QByteArrayView expected);

} // namespace feed
