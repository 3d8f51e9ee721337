// config.ini's two sections and the connection strings made from them.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "exchange/CsvFile.h"
#include "exchange/NetDbSettings.h"
#include "platform/IniFile.h"

namespace {

// Each test starts in a folder of its own without a config.ini, which the missing-file test relies
// on.
class NetSettings : public ::testing::Test {
 protected:
  // A failed ASSERT returns from this helper only: the test is marked failed but carries on after
  // the call.
  void Write(const char* section, const char* key, const QString& value) {
    ASSERT_TRUE(IniFile::WriteString(QString::fromLatin1(section), QString::fromLatin1(key), value,
                                     NetConfigFile()));
  }
  TempWorkingFolder folder{false};
};

TEST_F(NetSettings, IntegratedLoginOnlyFromOneUpwards) {
  struct Case {
    const char* mode;
    bool integrated;
  };
  // "10" shows that the value is compared as a number and not with the text "1"; an empty text and
  // a word count as not integrated.
  const Case cases[] = {{"1", true}, {"2", true}, {"10", true}, {"0", false},
                        {"", false}, {"-1", false}, {"word", false}};
  for (const Case& c : cases) {
    Write("DATABASE_2", "WINMODAL", QString::fromLatin1(c.mode));
    // New settings in each round, so that nothing read for the case before can hide a wrong
    // result.
    CNetDbSettings settings;
    settings.ReadDatabase2Section(NetConfigFile());
    EXPECT_EQ(settings.IntegratedLogin(), c.integrated) << c.mode;
    const QString text = SecondDatabaseConnectionString(settings);
    // The string carries either the trusted login or a password, not both and not neither.
    EXPECT_EQ(text.contains(QStringLiteral("Trusted_Connection=yes")), c.integrated) << c.mode;
    EXPECT_EQ(text.contains(QStringLiteral("PWD=")), !c.integrated) << c.mode;
  }
}

// The two sections have different limits for the same key: 25 characters are cut to 19 in
// DATABASE, and 120 to 99 in DATABASE_2.
TEST_F(NetSettings, ValuesAreCutToTheSectionsBuffers) {
  Write("DATABASE", "USER", QString(25, u'u'));
  Write("DATABASE_2", "USER", QString(120, u'v'));
  CNetDbSettings first, second;
  first.ReadDatabaseSection(NetConfigFile());
  second.ReadDatabase2Section(NetConfigFile());
  EXPECT_EQ(first.user, QString(19, u'u'));
  EXPECT_EQ(second.user, QString(99, u'v'));
}

TEST_F(NetSettings, MissingFileReadsEmptyAndTheDriverDefaultsToFreeTds) {
  CNetDbSettings settings;
  settings.ReadDatabase2Section(NetConfigFile());
  EXPECT_TRUE(settings.server.isEmpty());
  EXPECT_EQ(settings.driver, QStringLiteral("FreeTDS"));
  // Empty values still leave their keywords in place. The password is braced even when empty, and
  // a server without a comma gives no Port part.
  EXPECT_EQ(SecondDatabaseConnectionString(settings),
            QStringLiteral("Driver={FreeTDS};Server=;Database=;UID=;PWD={}"));
}

TEST_F(NetSettings, ConnectionStringsOfBothDatabases) {
  CNetDbSettings s;
  s.dsn = QStringLiteral("谱源");
  // The port is written after a comma, and both strings split it off into a keyword of its own.
  s.server = QStringLiteral("db.example,1433");
  s.user = QStringLiteral("张三");
  // The password holds both characters that could end its value early. Inside the braces the
  // semicolon stays as it is and the closing brace is doubled, so p}w;x becomes {p}}w;x}.
  s.password = QStringLiteral("p}w;x");
  s.database = QStringLiteral("genealogy");
  s.driver = QStringLiteral("PostgreSQL Unicode");
  EXPECT_EQ(FirstDatabaseConnectionString(s),
            QStringLiteral("DSN=谱源;Server=db.example;Port=1433;UID=张三;PWD={p}}w;x}"));
  EXPECT_EQ(SecondDatabaseConnectionString(s),
            QStringLiteral("Driver={PostgreSQL Unicode};Server=db.example;Port=1433;"
                           "Database=genealogy;UID=张三;PWD={p}}w;x}"));
  // The mask has to cover the whole braced value. Stopping at the first semicolon or the first
  // closing brace would leave the end of this password readable.
  EXPECT_EQ(MaskPassword(SecondDatabaseConnectionString(s)),
            QStringLiteral("Driver={PostgreSQL Unicode};Server=db.example;Port=1433;"
                           "Database=genealogy;UID=张三;PWD=***"));
}

// A typed value cannot add keywords of its own to the connection string.
TEST_F(NetSettings, SeparatorsInPlainValuesAreBraced) {
  CNetDbSettings s;
  // Unbraced, the semicolon would end the name and start a second Driver keyword. A plain name
  // such as 谱源 in the test above stays without braces.
  s.dsn = QStringLiteral("a;Driver=evil");
  s.server = QStringLiteral("host");
  EXPECT_TRUE(FirstDatabaseConnectionString(s).startsWith(QStringLiteral("DSN={a;Driver=evil};")));
}

// A comma, a quote or a line break makes the quotes necessary, and a quote inside is doubled. An
// empty field is written as nothing rather than as a pair of quotes.
TEST(NetCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const std::pair<const char*, const char*> cases[] = {{"张三", "张三"},
                                                       {"a,b", "\"a,b\""},
                                                       {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                       {"two\nlines", "\"two\nlines\""},
                                                       {"", ""}};
  for (const auto& [value, written] : cases)
    EXPECT_EQ(CsvField(QString::fromUtf8(value)), QString::fromUtf8(written)) << value;
}

}  // namespace
