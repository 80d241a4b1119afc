/*
 * Checks the text forms of setting values: each _data slot adds named rows, and its partner slot
 * fetches and compares them. Place texts are float twips in a locale's number format, and the rows
 * require that reading takes the whole text and gives a finite value that stays inside a 32-bit
 * int after float rounding. The bool, small int and colour readers take texts with no locale, and
 * a row with an empty optional expects the text to be refused. The last slot checks that the
 * writers give texts the readers accept.
 */
#include <QTest>

#include "settings/TextForms.h"

using namespace tessaro;

// Registering the optionals lets them serve as table columns, where an empty one stands for a
// refused text.
Q_DECLARE_METATYPE(std::optional<float>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(std::optional<qint32>)

namespace {
// Fixed locales keep the rows independent of the machine's locale: English writes a decimal point,
// German and Swedish a comma.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale Swedish(QLocale::Swedish, QLocale::Sweden);
} // namespace

class TextFormsTest : public QObject {
    Q_OBJECT

private slots:
    void placeText_data();
    void placeText();
    void parsePlace_data();
    void parsePlace();
    void parseBool_data();
    void parseBool();
    void parseSmallInt_data();
    void parseSmallInt();
    void parseColor_data();
    void parseColor();
    void writersGiveStoredTexts();
};

void TextFormsTest::placeText_data() {
    QTest::addColumn<float>("twips");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number has no decimal part") << 510.0f << English << "510";
    QTest::newRow("zero") << 0.0f << English << "0";
    QTest::newRow("fraction with a point") << 510.5f << English << "510.5";
    QTest::newRow("fraction with a comma") << 510.5f << German << "510,5";
    QTest::newRow("no digit grouping") << 12345.0f << German << "12345";
    QTest::newRow("negative keeps an ASCII minus") << -510.5f << Swedish << "-510,5";
    // Seven significant digits leave three decimals here, so 1234.5678 rounds up to 1234.568.
    QTest::newRow("seven significant digits") << 1234.5678f << English << "1234.568";
    QTest::newRow("no trailing zeros") << 0.25f << English << "0.25";
}

void TextFormsTest::placeText() {
    QFETCH(float, twips);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(PlaceText(twips, locale), text);
    // Read back in the same number format, the value survives within seven digits.
    const std::optional<float> back = ParsePlace(text, locale);
    QVERIFY(back.has_value());
    // The expected value is twips rounded to seven significant digits and read back, so the
    // 1234.5678 row expects 1234.568f, not the input.
    QCOMPARE(*back, QString::number(double(twips), 'g', 7).toFloat());
}

void TextFormsTest::parsePlace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::optional<float>>("value");
    QTest::newRow("point in English") << "510.5" << English << std::optional<float>(510.5f);
    QTest::newRow("comma in German") << "510,5" << German << std::optional<float>(510.5f);
    // A comma in English is neither a decimal mark nor accepted as grouping, so the text is
    // refused rather than read as 5105.
    QTest::newRow("comma is no decimal in English") << "510,5" << English << std::optional<float>();
    QTest::newRow("negative") << "-1200" << English << std::optional<float>(-1200.0f);
    QTest::newRow("exponent") << "1.5e3" << English << std::optional<float>(1500.0f);
    QTest::newRow("not a number") << "left" << English << std::optional<float>();
    QTest::newRow("trailing letters") << "510px" << English << std::optional<float>();
    QTest::newRow("empty") << "" << English << std::optional<float>();
    QTest::newRow("not finite") << "nan" << English << std::optional<float>();
    QTest::newRow("infinite") << "inf" << English << std::optional<float>();
    // 1e39 exceeds the largest float, about 3.4e38, while 3e9 below fits a float but not a 32-bit
    // int.
    QTest::newRow("beyond single precision") << "1e39" << English << std::optional<float>();
    QTest::newRow("beyond an int of twips") << "3e9" << English << std::optional<float>();
    // Both round to 2^31 in single precision, one past the largest int of twips.
    QTest::newRow("largest int rounds past an int")
        << "2147483647" << English << std::optional<float>();
    QTest::newRow("one past the largest int") << "2147483648" << English << std::optional<float>();
    // -2147483648 is exactly -2^31 as a float and fits an int, yet it is refused: a magnitude of
    // 2^31 fails on both sides.
    QTest::newRow("smallest int is refused too")
        << "-2147483648" << English << std::optional<float>();
    // Floats between 2^30 and 2^31 lie 128 apart, so 2^31 − 128 = 2147483520 is the largest one
    // accepted.
    QTest::newRow("largest float below 2^31")
        << "2147483520" << English << std::optional<float>(2147483520.0f);
}

void TextFormsTest::parsePlace() {
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(std::optional<float>, value);
    QCOMPARE(ParsePlace(text, locale), value);
}

void TextFormsTest::parseBool_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<bool>>("value");
    QTest::newRow("True") << "True" << std::optional<bool>(true);
    QTest::newRow("False") << "False" << std::optional<bool>(false);
    QTest::newRow("other letter case") << "true" << std::optional<bool>();
    QTest::newRow("number") << "1" << std::optional<bool>();
    QTest::newRow("empty") << "" << std::optional<bool>();
}

void TextFormsTest::parseBool() {
    QFETCH(QString, text);
    QFETCH(std::optional<bool>, value);
    QCOMPARE(ParseBool(text), value);
}

void TextFormsTest::parseSmallInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint16>>("value");
    const auto v = [](int n) {
        return std::optional<qint16>(qint16(n));
    };
    QTest::newRow("whole") << "5" << v(5);
    QTest::newRow("negative") << "-1" << v(-1);
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), while anything past the
    // half, as 2.51, rounds up.
    QTest::newRow("half to even rounds down") << "2.5" << v(2);
    QTest::newRow("half to even rounds up") << "3.5" << v(4);
    QTest::newRow("negative half to even") << "-2.5" << v(-2);
    QTest::newRow("just above half") << "2.51" << v(3);
    QTest::newRow("leading point") << ".6" << v(1);
    // The longest leading number is read and the rest ignored: letters and a comma end it, an
    // exponent needs a digit after e, and leading blanks are skipped.
    QTest::newRow("trailing letters stop the number") << "7abc" << v(7);
    QTest::newRow("comma stops the number") << "2,7" << v(2);
    QTest::newRow("exponent continues the number") << "1e2" << v(100);
    QTest::newRow("bare exponent mark stops") << "3e" << v(3);
    QTest::newRow("leading blanks") << "  7" << v(7);
    // Text without a leading number reads as 0, yet empty or all-blank text is refused.
    QTest::newRow("no number reads 0") << "abc" << v(0);
    QTest::newRow("sign alone reads 0") << "-" << v(0);
    QTest::newRow("point alone reads 0") << "." << v(0);
    QTest::newRow("top of range") << "32767" << v(32767);
    QTest::newRow("bottom of range") << "-32768" << v(-32768);
    QTest::newRow("beyond 16 bits") << "32768" << std::optional<qint16>();
    QTest::newRow("below 16 bits") << "-32769" << std::optional<qint16>();
    // 32767.5 rounds half to even up to 32768, one past the top, so it is refused.
    QTest::newRow("rounds beyond 16 bits") << "32767.5" << std::optional<qint16>();
    QTest::newRow("overflowing exponent") << "1e400" << std::optional<qint16>();
    QTest::newRow("empty") << "" << std::optional<qint16>();
    QTest::newRow("blank") << "   " << std::optional<qint16>();
}

void TextFormsTest::parseSmallInt() {
    QFETCH(QString, text);
    QFETCH(std::optional<qint16>, value);
    QCOMPARE(ParseSmallInt(text), value);
}

void TextFormsTest::parseColor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("value");
    QTest::newRow("metal line colour") << "8404992" << std::optional<qint32>(0x804000);
    QTest::newRow("negative") << "-1" << std::optional<qint32>(-1);
    QTest::newRow("top of range") << "2147483647" << std::optional<qint32>(2147483647);
    QTest::newRow("beyond 32 bits") << "2147483648" << std::optional<qint32>();
    // Unlike the small int reader, this one needs the whole text to be a decimal integer, so
    // fractions, trailing letters and a 0x prefix are refused.
    QTest::newRow("fraction") << "1.5" << std::optional<qint32>();
    QTest::newRow("trailing letters") << "12abc" << std::optional<qint32>();
    QTest::newRow("hexadecimal") << "0x10" << std::optional<qint32>();
    QTest::newRow("not a number") << "blue" << std::optional<qint32>();
    QTest::newRow("empty") << "" << std::optional<qint32>();
}

void TextFormsTest::parseColor() {
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, value);
    QCOMPARE(ParseColor(text), value);
}

void TextFormsTest::writersGiveStoredTexts() {
    // Colours are written as signed decimal, so 0x804000 gives 8404992 and -1 stays -1.
    QCOMPARE(BoolText(true), QStringLiteral("True"));
    QCOMPARE(BoolText(false), QStringLiteral("False"));
    QCOMPARE(SmallIntText(-1), QStringLiteral("-1"));
    QCOMPARE(SmallIntText(-32768), QStringLiteral("-32768"));
    QCOMPARE(ColorText(0x804000), QStringLiteral("8404992"));
    QCOMPARE(ColorText(-1), QStringLiteral("-1"));
}

QTEST_GUILESS_MAIN(TextFormsTest)
#include "tst_TextForms.moc"
