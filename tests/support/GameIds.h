#pragma once
// Identities of games across tables, as the games file makes them (32
// hexadecimal digits), for records a test or a benchmark files by hand.

#include <string>

#include <QRandomGenerator>
#include <QString>

namespace seeded {

// New each time.
inline std::string newGameId()
{
    QRandomGenerator *random = QRandomGenerator::global();
    return QStringLiteral("%1%2")
        .arg(random->generate64(), 16, 16, QLatin1Char('0'))
        .arg(random->generate64(), 16, 16, QLatin1Char('0'))
        .toStdString();
}

} // namespace seeded
