// Numbers as the operator types them, numbers as the screens show them, and
// the 255-character cut of joined texts.

#include <QtTest>

#include <cstdint>
#include <string>

#include "numbers.h"
#include "printing.h"

using namespace scoring;

namespace {

// Builds the refusal message that strtoint and readnumber are expected to give for text they
// cannot read. The text is quoted exactly as typed, so "3 " keeps its trailing space inside the
// quotes.
std::string notAnInteger(const std::string &text)
{
    return "'" + text + "' is not a valid integer value";
}

// Builds the message readnumber is expected to give for an integer that reads but falls outside
// the 16-bit range. For example, outOfRange("40000") gives "'40000' is out of range (-32768 to
// 32767)".
std::string outOfRange(const std::string &text)
{
    return "'" + text + "' is out of range (-32768 to 32767)";
}

// Joins piece to itself times times; a count of zero or less gives the empty string. The cut255
// rows use it to build texts of exact byte and character lengths, e.g. repeated("xy", 3) is
// "xyxyxy".
std::string repeated(const std::string &piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// Each test slot pairs with a _data slot that fills a table; QtTest runs the test once per row and
// fetches the columns by name with QFETCH.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void strtoint_data();
    void strtoint();
    void readnumber_data();
    void readnumber();
    void inttostr_data();
    void inttostr();
    void cut255_data();
    void cut255();
};

// Table for strtoint: the text, whether it reads, and the 32-bit value. Accepted texts are leading
// spaces, at most one sign, then decimal digits or '$' and up to eight hex digits, with nothing
// after the last digit. The value column is 0 on refused rows and is not checked there.
void TestNumbers::strtoint_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    // Accepted.
    QTest::newRow("plain") << QByteArray("147") << true << 147;
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("spaces before") << QByteArray(" 3") << true << 3;
    QTest::newRow("many spaces before") << QByteArray("    12") << true << 12;
    QTest::newRow("plus sign") << QByteArray("+5") << true << 5;
    QTest::newRow("minus sign") << QByteArray("-2") << true << -2;
    QTest::newRow("spaces then sign") << QByteArray("  -7") << true << -7;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    // A decimal text is not refused for its length alone: fifteen digits with leading zeros still
    // read as 42.
    QTest::newRow("many leading zeros") << QByteArray("000000000000042") << true << 42;
    QTest::newRow("int32 max") << QByteArray("2147483647") << true << INT32_MAX;
    QTest::newRow("int32 min") << QByteArray("-2147483648") << true << INT32_MIN;
    QTest::newRow("hex upper") << QByteArray("$A") << true << 10;
    QTest::newRow("hex lower") << QByteArray("$ff") << true << 255;
    // The sign comes before the '$' and negates the hex value, so -$A is -10.
    QTest::newRow("hex negated") << QByteArray("-$A") << true << -10;
    QTest::newRow("hex after spaces and sign") << QByteArray(" +$10") << true << 16;
    // Eight hex digits fill all 32 bits and read as a signed bit pattern. $FFFFFFFF gives -1 and
    // $80000000 gives INT32_MIN, not the out-of-range unsigned values 4294967295 and 2147483648.
    QTest::newRow("hex eight digits all ones") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("hex eight digits top bit") << QByteArray("$80000000") << true << INT32_MIN;
    QTest::newRow("hex int32 max") << QByteArray("$7FFFFFFF") << true << INT32_MAX;
    QTest::newRow("hex eight digits with zeros") << QByteArray("$0000000A") << true << 10;

    // Refused.
    QTest::newRow("space after") << QByteArray("3 ") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("spaces only") << QByteArray("  ") << false << 0;
    QTest::newRow("plus alone") << QByteArray("+") << false << 0;
    QTest::newRow("minus alone") << QByteArray("-") << false << 0;
    QTest::newRow("dollar alone") << QByteArray("$") << false << 0;
    QTest::newRow("sign and dollar alone") << QByteArray("-$") << false << 0;
    // Decimal text is checked against the int32 range by value: 2147483648 is refused, although
    // $80000000 with the same magnitude is accepted.
    QTest::newRow("one past int32 max") << QByteArray("2147483648") << false << 0;
    QTest::newRow("one below int32 min") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("far too long") << QByteArray("99999999999999999999") << false << 0;
    // Hex is limited by its digit count, not its value: a ninth digit refuses the text even after
    // leading zeros, as the $000000001 row shows.
    QTest::newRow("nine hex digits") << QByteArray("$FFFFFFFFF") << false << 0;
    QTest::newRow("nine hex digits with zeros") << QByteArray("$000000001") << false << 0;
    QTest::newRow("not a hex digit") << QByteArray("$G") << false << 0;
    // Letters read as hex only after '$'; a bare "A" and the C-style "0x" prefix are both refused.
    QTest::newRow("hex digits without dollar") << QByteArray("A") << false << 0;
    QTest::newRow("C style hex") << QByteArray("0x10") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-3") << false << 0;
    QTest::newRow("space after sign") << QByteArray("- 5") << false << 0;
    QTest::newRow("space inside") << QByteArray("1 2") << false << 0;
    // Only the space character counts as a leading blank; a tab refuses the text.
    QTest::newRow("tab is not a blank") << QByteArray("\t3") << false << 0;
    QTest::newRow("decimal point") << QByteArray("3.0") << false << 0;
    QTest::newRow("digits then letter") << QByteArray("12a") << false << 0;
    QTest::newRow("thousands separator") << QByteArray("1,000") << false << 0;
}

void TestNumbers::strtoint()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, value);

    // The expected message is built from this same string, so it matches the exact bytes that were
    // passed in.
    const std::string input = text.toStdString();
    const Reading<std::int32_t> reading = scoring::strtoint(input);
    QCOMPARE(reading.ok(), ok);
    if (ok) {
        // The value is read only on rows that expect success, and those rows also require an empty
        // error.
        QCOMPARE(*reading.value, value);
        QVERIFY(reading.error.empty());
    } else {
        // A refusal must carry the notAnInteger message for the exact input; the value column is
        // not compared here.
        QCOMPARE(reading.error, notAnInteger(input));
    }
}

// Table for readnumber, which narrows the result to 16 bits. It tells two refusals apart: text
// that strtoint cannot read gets the not-valid message, and text that reads but lies outside
// -32768 to 32767 gets the out-of-range message. Accepted rows carry an empty error.
void TestNumbers::readnumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("error");

    // These lambdas turn the expected messages into QByteArray so they match the type of the error
    // column.
    const auto bad = [](const char *t) { return QByteArray::fromStdString(notAnInteger(t)); };
    const auto range = [](const char *t) { return QByteArray::fromStdString(outOfRange(t)); };

    QTest::newRow("space then digit") << QByteArray(" 3") << true << 3 << QByteArray();
    QTest::newRow("int16 max") << QByteArray("32767") << true << 32767 << QByteArray();
    QTest::newRow("int16 min") << QByteArray("-32768") << true << -32768 << QByteArray();
    // Hex is read at 32 bits and range-checked afterwards. $FFFFFFFF is -1 and fits, while $FFFF
    // is 65535 and is refused, so 16-bit hex does not wrap to negative.
    QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << true << -1 << QByteArray();
    QTest::newRow("hex int16 max") << QByteArray("$7FFF") << true << 32767 << QByteArray();

    QTest::newRow("one past int16 max") << QByteArray("32768") << false << 0 << range("32768");
    QTest::newRow("one below int16 min") << QByteArray("-32769") << false << 0 << range("-32769");
    QTest::newRow("40000") << QByteArray("40000") << false << 0 << range("40000");
    QTest::newRow("70000") << QByteArray("70000") << false << 0 << range("70000");
    QTest::newRow("int32 max") << QByteArray("2147483647") << false << 0 << range("2147483647");
    QTest::newRow("hex 65535") << QByteArray("$FFFF") << false << 0 << range("$FFFF");
    // The range message also quotes the text as typed, with its leading spaces.
    QTest::newRow("range message keeps spaces") << QByteArray("  70000") << false << 0 << range("  70000");

    QTest::newRow("trailing space") << QByteArray("3 ") << false << 0 << bad("3 ");
    QTest::newRow("spaces only") << QByteArray("   ") << false << 0 << bad("   ");
    QTest::newRow("empty") << QByteArray("") << false << 0 << bad("");
    QTest::newRow("word") << QByteArray("three") << false << 0 << bad("three");
    // 2147483648 already fails the 32-bit read, so it gets the not-valid message, whereas
    // 2147483647 reads and gets the range message.
    QTest::newRow("past int32") << QByteArray("2147483648") << false << 0 << bad("2147483648");
}

void TestNumbers::readnumber()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QByteArray, error);

    // int(...) widens the int16_t value so that QCOMPARE compares two ints.
    const Reading<std::int16_t> reading = scoring::readnumber(text.toStdString());
    QCOMPARE(reading.ok(), ok);
    if (ok)
        QCOMPARE(int(*reading.value), value);
    // The error is compared on every row, so a success must report an empty error.
    QCOMPARE(reading.error, error.toStdString());
}

// Table for inttostr: plain decimal with a leading minus sign and no thousands separators, as the
// 32767 row shows.
void TestNumbers::inttostr_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("zero") << 0LL << QByteArray("0");
    QTest::newRow("positive") << 147LL << QByteArray("147");
    QTest::newRow("negative") << -5LL << QByteArray("-5");
    QTest::newRow("int16 max, no separators") << 32767LL << QByteArray("32767");
    QTest::newRow("int16 min") << -32768LL << QByteArray("-32768");
    // INT32_MIN is cast to qlonglong because QTest requires each streamed value's type to match
    // its column's type exactly.
    QTest::newRow("int32 min") << qlonglong(INT32_MIN) << QByteArray("-2147483648");
}

void TestNumbers::inttostr()
{
    QFETCH(qlonglong, value);
    QFETCH(QByteArray, text);
    QCOMPARE(scoring::inttostr(value), text.toStdString());
}

// Table for cut255: the result keeps at most 255 characters, counts each UTF-8 sequence as one
// character and never splits a sequence. For example, 254 'a' plus a euro plus 'b' keeps the euro
// as the 255th character, which is 257 bytes.
void TestNumbers::cut255_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("cut");

    const std::string a254 = repeated("a", 254);
    const std::string a255 = repeated("a", 255);
    const std::string euro = "\xE2\x82\xAC";        // three bytes, one character
    const std::string eAcute = "\xC3\xA9";          // two bytes, one character
    const std::string snooker = "\xF0\x9F\x8E\xB1"; // four bytes, one character

    // Each std::string is wrapped in a QByteArray so the raw bytes reach the column unchanged.
    const auto row = [](const char *name, const std::string &in, const std::string &out) {
        QTest::newRow(name) << QByteArray::fromStdString(in) << QByteArray::fromStdString(out);
    };
    row("empty", "", "");
    row("short", "Ann Smith", "Ann Smith");
    row("ascii 255 kept", a255, a255);
    row("ascii 256 cut", a255 + "b", a255);
    // 400 bytes of "xy" are cut to 255: 127 pairs make 254 bytes, and one more "x" makes 255.
    row("ascii 400 cut", repeated("xy", 200), repeated("xy", 127) + "x");
    // 300 two-byte characters keep 255 of them, which is 510 bytes, so the limit counts
    // characters, not bytes.
    row("two-byte characters counted once", repeated(eAcute, 300), repeated(eAcute, 255));
    row("three-byte character as the 255th kept", a254 + euro + "b", a254 + euro);
    // Here the euro would be the 256th character, so all three of its bytes are dropped, leaving
    // just the 255 'a'.
    row("three-byte character as the 256th dropped whole", a255 + euro, a255);
    row("four-byte characters", repeated(snooker, 256), repeated(snooker, 255));
    // 765 bytes that make exactly 255 characters are kept whole.
    row("255 multi-byte characters kept", repeated(euro, 255), repeated(euro, 255));
}

void TestNumbers::cut255()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, cut);
    // The comparison is byte for byte, so a split UTF-8 sequence would fail it.
    QCOMPARE(scoring::cut255(text.toStdString()), cut.toStdString());
}

// Builds a main that runs the tests without creating an application object; the moc include
// supplies the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
