#pragma once
// Lets QCOMPARE show the texts of the scoring code when a comparison fails,
// and reads the balls on as the tables of cases write them ("Red", "Colour").

#include <QtTest>

#include <string>

#include "table.h"

namespace QTest {
template <>
inline char *toString(const std::string &text)
{
    return QTest::toString(QByteArray::fromStdString(text));
}
} // namespace QTest

namespace scoring {
inline char *toString(BallOn on)
{
    return QTest::toString(QByteArray::fromStdString(ballontext(on)));
}
} // namespace scoring

// The ball on as worded; a word that names none stops the test.
inline scoring::BallOn ballOnNamed(const QString &text)
{
    for (int each = int(scoring::BallOn::red); each <= int(scoring::BallOn::black); ++each)
        if (QString::fromStdString(scoring::ballontext(scoring::BallOn(each))) == text)
            return scoring::BallOn(each);
    qFatal("no ball on is worded \"%s\"", qPrintable(text));
}
