#pragma once
// Lets QCOMPARE show the texts of the scoring code when a comparison fails.

#include <QtTest>

#include <string>

namespace QTest {
template <>
inline char *toString(const std::string &text)
{
    return QTest::toString(QByteArray::fromStdString(text));
}
} // namespace QTest
