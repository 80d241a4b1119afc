// The language of the program's texts from the environment: LANGUAGE's list before the message
// locale, the message locale from the first set of LC_ALL, LC_MESSAGES and LANG, and English
// under C and POSIX whatever LANGUAGE says.

#include <QTest>

#include "platform/UiLanguage.h"

#include <cstdlib>
#include <map>
#include <string>

using Variables = QMap<QString, QString>; // environment variables set; the others are unset

// The alias lets the map type pass through the macro, which would split a template argument list
// at its comma, and registering it lets QTest use it as a column type.
Q_DECLARE_METATYPE(Variables)

class UiLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void fromEnvironment_data();
    void fromEnvironment();
    void fromProcessEnvironment();
};

void UiLanguageTest::fromEnvironment_data() {
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("language");

    // Only Czech and German ever come back from these rows; English, French, C and an empty
    // environment all give the empty string.
    QTest::newRow("nothing set") << Variables{} << "";
    QTest::newRow("Czech locale") << Variables{{"LANG", "cs_CZ.UTF-8"}} << "cs";
    // Only the language part counts: territory, codeset and modifier are dropped, so
    // "de_AT.UTF-8@euro" gives "de".
    QTest::newRow("German with a modifier") << Variables{{"LANG", "de_AT.UTF-8@euro"}} << "de";
    QTest::newRow("language only") << Variables{{"LANG", "de"}} << "de";
    QTest::newRow("English locale") << Variables{{"LANG", "en_GB.UTF-8"}} << "";
    QTest::newRow("French locale") << Variables{{"LANG", "fr_FR"}} << "";
    QTest::newRow("C.UTF-8") << Variables{{"LANG", "C.UTF-8"}} << "";
    QTest::newRow("C") << Variables{{"LANG", "C"}} << "";
    // The C locale is recognised whatever the case of its codeset, as "C.utf8" shows beside
    // "C.UTF-8".
    QTest::newRow("C.utf8") << Variables{{"LANG", "C.utf8"}} << "";
    QTest::newRow("POSIX") << Variables{{"LANG", "POSIX"}} << "";

    QTest::newRow("LC_ALL beats LC_MESSAGES")
        << Variables{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "cs_CZ.UTF-8"}} << "de";
    QTest::newRow("LC_MESSAGES beats LANG")
        << Variables{{"LC_MESSAGES", "cs_CZ.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "cs";
    // An empty value is skipped as if it were unset, so LANG decides.
    QTest::newRow("an empty LC_ALL is unset")
        << Variables{{"LC_ALL", ""}, {"LANG", "cs_CZ.UTF-8"}} << "cs";
    QTest::newRow("LC_ALL=C beats a Czech LANG")
        << Variables{{"LC_ALL", "C"}, {"LANG", "cs_CZ.UTF-8"}} << "";
    // Only LC_ALL, LC_MESSAGES and LANG are read; the other locale categories never choose the
    // language.
    QTest::newRow("other categories do not count")
        << Variables{{"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_CTYPE", "cs_CZ.UTF-8"}} << "";

    // A C or POSIX message locale wins over LANGUAGE, whatever LANGUAGE lists.
    QTest::newRow("LANGUAGE under LC_ALL=C")
        << Variables{{"LC_ALL", "C"}, {"LANGUAGE", "de"}} << "";
    QTest::newRow("LANGUAGE under LC_MESSAGES=C.UTF-8")
        << Variables{{"LC_MESSAGES", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}} << "";
    // LANGUAGE alone is not enough: with no message locale set the result stays empty.
    QTest::newRow("LANGUAGE without any locale") << Variables{{"LANGUAGE", "cs"}} << "";
    QTest::newRow("first known entry of LANGUAGE")
        << Variables{{"LANGUAGE", "fr:de:cs"}, {"LANG", "fr_FR"}} << "de";
    // "en" ends the search as a known entry, so the Czech LANG is never reached and the result is
    // empty.
    QTest::newRow("English in LANGUAGE before Czech")
        << Variables{{"LANGUAGE", "en:cs"}, {"LANG", "cs_CZ.UTF-8"}} << "";
    QTest::newRow("LANGUAGE beats the locale")
        << Variables{{"LANGUAGE", "cs_CZ"}, {"LANG", "de_DE.UTF-8"}} << "cs";
    // Empty entries are skipped and "de_CH" is reduced to "de".
    QTest::newRow("empty entries of LANGUAGE")
        << Variables{{"LANGUAGE", "::de_CH:"}, {"LANG", "en_US.UTF-8"}} << "de";
    QTest::newRow("an empty LANGUAGE leaves the locale")
        << Variables{{"LANGUAGE", ""}, {"LANG", "cs_CZ.UTF-8"}} << "cs";
    QTest::newRow("no known entry in LANGUAGE leaves the locale")
        << Variables{{"LANGUAGE", "fr:it"}, {"LANG", "de_DE.UTF-8"}} << "de";
    // "des" and "csb" begin with the letters of a known language but do not match it, so the first
    // whole match is "de".
    QTest::newRow("an entry is a whole language")
        << Variables{{"LANGUAGE", "des:csb:de"}, {"LANG", "fr_FR"}} << "de";
}

// The reader stands in for getenv: it returns nullptr for names that are not in the row, so no
// process variable can affect these rows.
void UiLanguageTest::fromEnvironment() {
    QFETCH(Variables, variables);
    QFETCH(QString, language);

    std::map<std::string, std::string> environment;
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment[variable.key().toStdString()] = variable.value().toStdString();
    // The returned pointers point into strings the map owns, which stay valid because the map is
    // not changed again before UiLanguage returns.
    const auto reader = [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    QCOMPARE(QString::fromStdString(tessaro::UiLanguage(reader)), language);
}

// Each step sets a variable of higher rank than the last: LANG gives "cs", LANGUAGE then gives
// "de", and LC_ALL=C then makes the result empty.
void UiLanguageTest::fromProcessEnvironment() {
    // Unsetting first keeps values inherited from the shell that runs the test from deciding the
    // result.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        QVERIFY(::unsetenv(name) == 0);
    QVERIFY(::setenv("LANG", "cs_CZ.UTF-8", 1) == 0);
    QCOMPARE(tessaro::UiLanguage(), std::string("cs"));
    QVERIFY(::setenv("LANGUAGE", "de", 1) == 0);
    QCOMPARE(tessaro::UiLanguage(), std::string("de"));
    QVERIFY(::setenv("LC_ALL", "C", 1) == 0);
    QCOMPARE(tessaro::UiLanguage(), std::string());
}

QTEST_GUILESS_MAIN(UiLanguageTest)
#include "tst_uilanguage.moc"
