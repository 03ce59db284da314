/*
 * Data-driven Qt tests of the nodalux number conversions: reading the leading number of a text as
 * a double or a single, writing doubles, singles and 64-bit integers as text, rounding, and
 * turning a double into a 64-bit integer. QTest runs each slot once per row of the table its _data
 * twin fills, and the slot fetches the columns by name. Reading never fails: a text without a
 * leading number gives 0, and an overflow gives the largest finite value of the sign. Writing is
 * checked by reading the text back and comparing bits.
 */
#include "core/Conversions.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

using namespace nodalux;

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void textToNumber_data();
    void textToNumber();
    void textToNumberOfLongText();
    void textToSingle_data();
    void textToSingle();
    void textToSingleReadsBackWhatSingleToTextWrites_data();
    void textToSingleReadsBackWhatSingleToTextWrites();
    void doubleToText_data();
    void doubleToText();
    void doubleToTextReadsBack();
    void integerToText();
    void roundToNearest_data();
    void roundToNearest();
    void toInteger_data();
    void toInteger();
};

void TestConversions::textToNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double max = std::numeric_limits<double>::max();
    QTest::newRow("integer") << "25" << 25.0;
    QTest::newRow("decimal") << "2.5" << 2.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("leading blanks") << "  \t 7" << 7.0;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("minus") << "-1.25" << -1.25;
    QTest::newRow("minus point") << "-.5" << -0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("signed exponent") << "2.5E-2" << 0.025;
    QTest::newRow("exponent with plus") << "3e+1" << 30.0;
    // An exponent marker with no digits after it, even with a sign, is left unread: "1e-" still
    // reads as 1.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e-" << 1.0;
    QTest::newRow("comma ends the number") << "1,2" << 1.0;
    QTest::newRow("trailing text") << "2.5 bohr" << 2.5;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("blank inside ends it") << "1 2" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("letters first") << "x1" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("exponent only") << "e5" << 0.0;
    // The words and the hexadecimal form that strtod would take are not read here: "inf", "nan"
    // and "-Infinity" give 0, and "0x1A" reads its leading 0 and stops at the x.
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("infinity") << "-Infinity" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("hexadecimal") << "0x1A" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("leading zeros") << "007.50" << 7.5;
    // 1e400 is beyond the largest double, about 1.8e308, so it clamps to max; the same holds for
    // 400 nines and for an exponent too long for any integer type.
    QTest::newRow("too large") << "1e400" << max;
    QTest::newRow("too large negative") << "-12345e999" << -max;
    QTest::newRow("long integer too large") << QString(400, '9') << max;
    // Below the smallest denormal, about 4.9e-324, the value becomes 0; 0.0001e-330 is 1e-334 once
    // the fraction is folded in.
    QTest::newRow("too small") << "1e-400" << 0.0;
    QTest::newRow("too small fraction") << "0.0001e-330" << 0.0;
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << max;
    QTest::newRow("largest double") << "1.7976931348623157e308" << max;
    // Overflow is judged by a double's range, not a single's: 1e39 is beyond a float but comes
    // back unchanged.
    QTest::newRow("float overflow is still a double") << "1e39" << 1e39;
    // The superscript two becomes two UTF-8 bytes in toStdString, neither of them a digit, so the
    // number ends at 3.
    QTest::newRow("non-ASCII after") << "3\u00b2" << 3.0;
}

void TestConversions::textToNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = nodalux::textToNumber(text.toStdString());
    QVERIFY(std::isfinite(value));
    QCOMPARE(value, expected);
}

void TestConversions::textToNumberOfLongText() {
    std::string digits(10000, '1');
    // Ten thousand fraction digits must still round to the double nearest the value, the one the
    // 16-digit literal names.
    QCOMPARE(nodalux::textToNumber("0." + digits), 0.1111111111111111);
    QCOMPARE(nodalux::textToNumber(std::string(10000, ',')), 0.0);
    QCOMPARE(nodalux::textToNumber(std::string(10000, '0') + "42"), 42.0);
}

void TestConversions::textToSingle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("expected"); // the bits of the single, so -0 and 0 differ

    const auto bits = [](float value) { return std::bit_cast<quint32>(value); };
    const float max = std::numeric_limits<float>::max();
    // The leading-number rules are textToNumber's.
    QTest::newRow("integer") << "25" << bits(25.0f);
    QTest::newRow("tenth") << "0.1" << bits(0.1f);
    QTest::newRow("leading point and blanks") << " \t.5" << bits(0.5f);
    QTest::newRow("minus") << "-1.25" << bits(-1.25f);
    QTest::newRow("exponent") << "2.5E-2" << bits(0.025f);
    QTest::newRow("exponent without digits") << "1e-" << bits(1.0f);
    QTest::newRow("comma ends the number") << "1,2" << bits(1.0f);
    QTest::newRow("trailing text") << "2.5 bohr" << bits(2.5f);
    QTest::newRow("empty") << "" << bits(0.0f);
    QTest::newRow("letters") << "abc" << bits(0.0f);
    QTest::newRow("inf") << "inf" << bits(0.0f);
    QTest::newRow("nan") << "nan" << bits(0.0f);
    QTest::newRow("minus zero is zero") << "-0" << bits(0.0f);
    // The range is a single's: beyond it the largest single of the sign, below it 0.
    QTest::newRow("largest single") << "3.4028235e38" << bits(max);
    QTest::newRow("beyond a single") << "1e39" << bits(max);
    QTest::newRow("beyond a single, negative") << "-1e39" << bits(-max);
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << bits(max);
    // 1e-50 fits a double but is below the smallest single denormal, about 1.4e-45, so it becomes
    // 0; 1.4e-45 itself rounds to that denormal, whose bits are 1.
    QTest::newRow("a double but no single") << "1e-50" << bits(0.0f);
    QTest::newRow("smallest denormal") << "1.4e-45" << quint32(1);
    QTest::newRow("long digits") << "0." + QString(400, '3') << bits(1.0f / 3.0f);
    // Just above the midpoint between 1 and the next single: rounded once it goes up;
    // through a double it first lands on the midpoint and then goes down to 1.
    QTest::newRow("just above a midpoint") << "1.00000005960464477539062501" << quint32(0x3f800001);
    // The two singles whose shortest text a double rounds the wrong way: one and its
    // negative.
    QTest::newRow("0x15ae43fd") << "7.038531e-26" << quint32(0x15ae43fd);
    QTest::newRow("0x95ae43fd") << "-7.038531e-26" << quint32(0x95ae43fd);
}

void TestConversions::textToSingle() {
    QFETCH(QString, text);
    QFETCH(quint32, expected);
    const float value = nodalux::textToSingle(text.toStdString());
    QCOMPARE(std::bit_cast<quint32>(value), expected);
}

void TestConversions::textToSingleReadsBackWhatSingleToTextWrites_data() {
    QTest::addColumn<quint32>("bits");
    // The two singles named above as ones a double reads the wrong way, and edge values of the
    // range, must survive singleToText then textToSingle bit for bit.
    QTest::newRow("0x15ae43fd") << quint32(0x15ae43fd);
    QTest::newRow("0x95ae43fd") << quint32(0x95ae43fd);
    QTest::newRow("one tenth") << std::bit_cast<quint32>(0.1f);
    QTest::newRow("largest") << std::bit_cast<quint32>(std::numeric_limits<float>::max());
    QTest::newRow("smallest normal") << std::bit_cast<quint32>(std::numeric_limits<float>::min());
    QTest::newRow("smallest denormal") << quint32(1);
    QTest::newRow("largest denormal") << quint32(0x007fffff);
    QTest::newRow("negative") << std::bit_cast<quint32>(-123.456f);
}

void TestConversions::textToSingleReadsBackWhatSingleToTextWrites() {
    QFETCH(quint32, bits);
    const auto value = std::bit_cast<float>(bits);
    const float read = nodalux::textToSingle(nodalux::singleToText(value));
    QCOMPARE(std::bit_cast<quint32>(read), bits);
}

void TestConversions::doubleToText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 25.0 << "25";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("three tenths from a division") << 3.0 / 10.0 << "0.3";
    QTest::newRow("half") << -1.5 << "-1.5";
    QTest::newRow("thousandth") << 0.015 << "0.015";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // 0.1f widened is not the double 0.1, so all 17 significant digits are needed for it to read
    // back.
    QTest::newRow("single widened") << double(0.1f) << "0.10000000149011612";
    QTest::newRow("large") << 1e20 << "1e+20";
    // Infinity and NaN are written as words that textToNumber reads as 0, so only finite values
    // round-trip.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
}

void TestConversions::doubleToText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(nodalux::doubleToText(value)), expected);
}

void TestConversions::doubleToTextReadsBack() {
    // Each value, including one with no short decimal form and one near the bottom of the normal
    // range, must come back equal through the text.
    for (const double value : {0.1, 1.0 / 3.0, 2.718281828459045, 1e-300, 123456789.125, -7e22}) {
        QCOMPARE(nodalux::textToNumber(nodalux::doubleToText(value)), value);
    }
}

void TestConversions::integerToText() {
    QCOMPARE(nodalux::integerToText(0), std::string("0"));
    QCOMPARE(nodalux::integerToText(-20), std::string("-20"));
    QCOMPARE(nodalux::integerToText(250), std::string("250"));
    // The smallest int64 has no positive counterpart, so negating it would overflow; the exact
    // digits are still expected.
    QCOMPARE(nodalux::integerToText(std::numeric_limits<std::int64_t>::min()),
             std::string("-9223372036854775808"));
}

void TestConversions::roundToNearest_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("down") << 2.4 << 2.0;
    QTest::newRow("up") << 2.6 << 3.0;
    QTest::newRow("half up") << 7.5 << 8.0;
    // Halves go away from zero, not to even: 2.5 gives 3 where round-half-even would give 2, and
    // -2.5 gives -3.
    QTest::newRow("even half up") << 2.5 << 3.0;
    QTest::newRow("negative half away") << -2.5 << -3.0;
    QTest::newRow("whole") << 15.0 << 15.0;
}

void TestConversions::roundToNearest() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(nodalux::roundToNearest(value), expected);
}

void TestConversions::toInteger_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("truncates") << 20.9 << qint64(20);
    QTest::newRow("toward zero") << -20.9 << qint64(-20);
    QTest::newRow("exact") << 16.0 << qint64(16);
    // Out of range saturates at the int64 limit of the sign, infinities included, while NaN gives
    // 0.
    QTest::newRow("too large") << 1e30 << max;
    QTest::newRow("too small") << -1e30 << min;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << max;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << min;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    // 2^63 is an exact double but one more than the largest int64, so it saturates; -2^63 is
    // exactly the smallest int64.
    QTest::newRow("two to the 63") << 9223372036854775808.0 << max;
    QTest::newRow("minus two to the 63") << -9223372036854775808.0 << min;
}

void TestConversions::toInteger() {
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QCOMPARE(nodalux::toInteger(value), expected);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
