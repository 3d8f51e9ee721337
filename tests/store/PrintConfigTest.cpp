// The print configuration loader on small key.ini and infocfg fixtures:
// every key's default, each conversion, the flags' exact-match rule, the
// configuration rows and the spouse-order words.
#include <gtest/gtest.h>

#include <QFile>

#include "GenealogyFixture.h"
#include "store/PrintConfigKeys.h"
#include "store/ScriptConvert.h"

namespace {

// The value a key is held as; a key also held as an int adds "/" and the int.
QString Held(const CTreeListData& data, const char* key) {
  const PrintConfig& s = data.Config();
  for (const PrintConfigKey& k : PrintConfigKeys()) {
    // Wrapping both sides compares the characters; a plain == on two const char* would compare
    // addresses.
    if (QLatin1String(k.key) != QLatin1String(key)) continue;
    const QString held = HeldValue(s, k);
    // The member pointer is followed only when integerName is set, so a key without an integer
    // form gives its text alone. WORD_POS=2.9x comes out as "2.9x/2".
    return k.integerName ? held + u'/' + QString::number(s.*k.integer) : held;
  }
  // This text equals no expected value, so a key misspelled in a case table fails its comparison
  // instead of passing unnoticed.
  return QStringLiteral("<no key>");
}


class PrintConfigTest : public ::testing::Test {
 protected:
  // Each test starts without key.ini and writes the one it needs, so no value left by the fixture
  // can stand in for a default.
  void SetUp() override { QFile::remove(t.folder.file(QStringLiteral("key.ini"))); }
  void WriteKeyIni(const QByteArray& text) { WriteFileBytes(t.folder.file("key.ini"), text); }
  GenealogyTest t;
};

// Without key.ini every style prints with the loader's own defaults.
TEST_F(PrintConfigTest, MissingFileGivesEveryDefault) {
  const struct {
    const char* key;
    const char* held;
  } cases[] = {
      {"FAN", "0"},           {"JIAN", "0"},          {"PRINT_SINGLE", "1"},   {"PRINT_ADOBE", "1"},
      {"PRINT_PAGE", "0"},    {"PRINT_GENE", "0"},    {"PRINT_DELETE_PAGE", "0"}, {"PRINT_NAME", "0"},
      {"PRINT_WORD_2", "0"},  {"CHINESE_DATE", "0"},  {"WIFE_ADDR", "0"},      {"GENE_LUOMA", "0"},
      {"PRINT_PDF", "0"},     {"PRINT_KUANG", "0"},   {"BENAME_WIDTH", "333"}, {"BENAME_HEIGHT", "191"},
      {"BENAME_WORD_DIFFER", "340"}, {"DATE_WIDTH", "333"}, {"TANG_WIDTH", "333"},
      {"JUAN_WIDTH", "116"},  {"FISH", "0"},          {"LINE_OUT", "208"},     {"LINE_INTER", "125"},
      {"LINE_CONTENT", "125"}, {"GENE_WIDTH", "125"}, {"GENE_HEIGHT", "0"},    {"GENE_FONT_WIDTH", "208"},
      {"WIFELIST", "0"},      {"WIFE_NUM", "0"},      {"SON", "1"},            {"CHECK_NAME_SECOND", "1"},
      {"PAGE", "0"},          {"LEFT_DIFFER", "0"},   {"LEFT_DIFFER_2", "0"},  {"LEFT_DIFFER_PIC", "56"},
      {"ELLIPSE", "0"},       {"ELLIPSE2", "0"},      {"TEXT_POS", "0"},       {"WORD_POS", "0/0"},
      {"TOP_POS", "0/0"},     {"SU_POS", "0/0"},      {"DIFFER_COLOR", "0"},   {"LISTNUM_FAN", "0"},
      {"LISTNUM_SON_PRE", "0"}, {"BENAME_2", "0"},    {"PRINT_ENGLISH", "0"},  {"PRINT_FEMALE", "0"},
      {"PRINT_WORD_NEXT", "0"}, {"CHARSET", "DEFAULT_CHARSET"}, {"WORD_DIFFER_2", "2.25"},
      {"NAME_DIFFER_2", "2.25"}, {"SU_TITLE_HEIGHT", "0"}, {"PRINT_NAME_WORD", "2"},
      {"TITLE_COUNT", "4"},
  };
  // A key added to PrintConfigKeys without a row here stops the test at once. Together with Held's
  // answer for an unknown name this keeps the table and the key list in step, as long as no key is
  // listed twice.
  ASSERT_EQ(std::size(cases), PrintConfigKeys().size());
  // This is not a member of CTreeListData, so a fresh object does not give it a known value. It
  // has to be set before the load.
  theSimplifiedOutput = 1;
  CTreeListData data;
  data.LoadPrintConfig();
  for (const auto& c : cases) EXPECT_EQ(Held(data, c.key), QString::fromUtf8(c.held)) << c.key;
}

// A section or key that is missing gives the default of that key alone.
TEST_F(PrintConfigTest, MissingSectionOrKeyGivesItsDefault) {
  // PRINT_PAGE is 0 by default, so reading 1 shows that the file was used. LINE_OUT and
  // TITLE_COUNT belong to [PRINT], which this file lacks altogether.
  WriteKeyIni("[CONTENT]\r\nPRINT_PAGE=1\r\n");
  CTreeListData data;
  data.LoadPrintConfig();
  EXPECT_EQ(Held(data, "PRINT_PAGE"), "1");
  EXPECT_EQ(Held(data, "LINE_OUT"), "208");
  EXPECT_EQ(Held(data, "TITLE_COUNT"), "4");
}

// Each conversion, and the text kept of a value cut to its read buffer.
TEST_F(PrintConfigTest, ConversionsAndKeptLengths) {
  // The measures follow three scales, with the fraction dropped. LINE_OUT and LINE_CONTENT are
  // multiplied by 25/3: 4 gives 33.3, held as 33. BENAME_WIDTH, BENAME_HEIGHT and GENE_FONT_WIDTH
  // take 25/6: 28 gives 116.7, held as 116. LEFT_DIFFER_PIC, LEFT_DIFFER_2, BENAME_WORD_DIFFER and
  // GENE_HEIGHT take about 2.83: 10 gives 28. A number is read up to the first character that does
  // not fit, so "3pt" counts as 3 and "abc" as 0. A value that is present but empty or unreadable
  // gives 0, not the default: an empty PRINT_NAME_WORD is 0, a missing one 2.
  const struct {
    const char* key;
    const char* value;
    const char* held;
  } cases[] = {
      {"LINE_OUT", "25", "208"},           {"LINE_OUT", "abc", "0"},
      {"LINE_OUT", "4", "33"},             {"LINE_OUT", "-1.5", "-12"},   // truncated toward zero
      {"LINE_OUT", "3pt", "25"},           {"LINE_OUT", " 2.5 ", "20"},
      {"LINE_OUT", "1e300", "0"},          // beyond any measure
      {"BENAME_HEIGHT", "46", "191"},      {"BENAME_WIDTH", "28", "116"},
      {"LEFT_DIFFER_PIC", "20", "56"},     {"LEFT_DIFFER_2", "-5", "-14"},
      {"BENAME_WORD_DIFFER", "62", "175"}, {"GENE_HEIGHT", "10", "28"},
      {"LINE_CONTENT", "1.6", "13"},       {"GENE_FONT_WIDTH", "14", "58"},
      {"FISH", "1", "1"},                  {"FISH", "1234567890", "123456789"},  // 9 kept
      {"PAGE", "壹", "壹"},                {"WORD_POS", "2.9x", "2.9x/2"},
      {"TOP_POS", "-3", "-3/-3"},          {"SU_POS", "abc", "abc/0"},
      {"WORD_DIFFER_2", "3.5", "3.5"},     {"NAME_DIFFER_2", "x", "0"},
      {"SU_TITLE_HEIGHT", "12.7", "12"},   {"PRINT_NAME_WORD", "", "0"},
      {"TITLE_COUNT", "  7", "7"},
  };
  for (const auto& c : cases) {
    WriteKeyIni(QByteArray("[PRINT]\r\n") + c.key + "=" + c.value + "\r\n");
    // A new object for each case keeps the result of one conversion from showing up in the next.
    CTreeListData data;
    data.LoadPrintConfig();
    EXPECT_EQ(Held(data, c.key), QString::fromUtf8(c.held)) << c.key << "=" << c.value;
  }
  // The kept length differs by key: CHARSET holds 49 of these 60 characters, while FISH above
  // holds 9.
  WriteKeyIni("[CONTENT]\r\nCHARSET=" + QByteArray(60, 'C') + "\r\n");
  CTreeListData data;
  data.LoadPrintConfig();
  EXPECT_EQ(data.Config().m_strCharset, QString(49, u'C'));
}

// A flag is on only for its one exact text.
TEST_F(PrintConfigTest, FlagsMatchTheirTextExactly) {
  // The text that switches a flag on depends on the key: "fan" for FAN, "jian" for JIAN, "1" for
  // the PRINT_ flags here. The comparison is by text and not by number or prefix, so "01" and
  // "jian2" leave the flag off. The section is part of each case because the keys are spread over
  // [PRINT] and [CONTENT].
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* held;
  } cases[] = {
      {"CONTENT", "FAN", "fan", "1"},        {"CONTENT", "FAN", "FAN", "0"},
      {"CONTENT", "FAN", "jian", "0"},       {"CONTENT", "JIAN", "jian", "1"},
      {"CONTENT", "JIAN", "JIAN", "0"},      {"CONTENT", "JIAN", "jian2", "0"},
      {"PRINT", "PRINT_PDF", "1", "1"},      {"PRINT", "PRINT_PDF", "01", "0"},
      {"PRINT", "PRINT_PDF", "2", "0"},      {"PRINT", "PRINT_PDF", "\"1\"", "1"},  // quotes dropped
      {"PRINT", "GENE_LUOMA", " 1 ", "1"},   // blanks trimmed
      {"PRINT", "LISTNUM_FAN", "1", "1"},    {"CONTENT", "BENAME_2", "yes", "0"},
      {"PRINT", "PRINT_WORD_NEXT", "1", "1"}, {"CONTENT", "PRINT_GENE", "1", "1"},
  };
  for (const auto& c : cases) {
    WriteKeyIni(QByteArray("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
    CTreeListData data;
    data.LoadPrintConfig();
    EXPECT_EQ(Held(data, c.key), QString::fromUtf8(c.held)) << c.key << "=" << c.value;
  }
}

// The one-job flag: SINGLE, or printing through the PDF driver.
TEST_F(PrintConfigTest, OneJobFlagFollowsSingleOrAdobe) {
  // The flag is 1 when PRINT_SINGLE is exactly SINGLE or PRINT_ADOBE is 1. A missing PRINT_ADOBE
  // counts as 1 and would hide the other key, so the cases that test PRINT_SINGLE set it to 0.
  const struct {
    const char* lines;
    int single;
  } cases[] = {
      {"", 1},                                          // PRINT_ADOBE defaults to "1"
      {"PRINT_SINGLE=SINGLE\r\nPRINT_ADOBE=0\r\n", 1},
      {"PRINT_SINGLE=MULTI\r\nPRINT_ADOBE=0\r\n", 0},
      {"PRINT_SINGLE=single\r\nPRINT_ADOBE=0\r\n", 0},
      {"PRINT_SINGLE=MULTI\r\nPRINT_ADOBE=1\r\n", 1},
  };
  for (const auto& c : cases) {
    WriteKeyIni(QByteArray("[CONTENT]\r\n") + c.lines);
    CTreeListData data;
    data.LoadPrintConfig();
    EXPECT_EQ(data.Config().m_nPrintSingle, c.single) << c.lines;
  }
}

// When the database cannot be read nothing is loaded: the settings keep
// their earlier values and the field list is empty.
TEST_F(PrintConfigTest, UnreadableConfigurationKeepsEarlierSettings) {
  WriteKeyIni("[PRINT]\r\nLINE_OUT=4\r\n");
  CTreeListData data;
  data.LoadPrintConfig();
  ASSERT_EQ(data.Config().m_strLineOut, "33");
  // The list must hold something here, or finding it empty after the failed load would prove
  // nothing.
  ASSERT_FALSE(data.m_printFields.empty());
  // Renaming the table makes the query on infocfg fail while the database file itself stays
  // usable.
  t.Exec("alter table infocfg rename to infocfg_away");
  // A value of 25 would be held as 208. Still finding 33 shows that the failed load does not apply
  // the new key.ini either.
  WriteKeyIni("[PRINT]\r\nLINE_OUT=25\r\n");
  data.LoadPrintConfig();
  EXPECT_TRUE(data.m_printFields.empty());
  EXPECT_EQ(data.Config().m_strLineOut, "33");
  t.Exec("alter table infocfg_away rename to infocfg");
}

// The 'normal' rows: fields below 100, configuration texts 100-118 and
// 300-304, everything else ignored.
TEST_F(PrintConfigTest, ConfigurationRowsByNumber) {
  // The fixture's own rows would add to the field count, so the table holds just the rows inserted
  // below.
  t.Exec("delete from infocfg");
  const struct {
    const char* name;
    int listnum;
    const char* inter;
  } rows[] = {{"bdate", 2, "，"},       {"memo", 99, "。"},      {"生几子后符号", 100, "；"},
              {"生几子显示2", 106, "育*子"}, {"世派显示2", 117, ""}, {"x", 119, "不读"},
              {"y", 250, "不读"},        {"家谱名称字体2", 300, "楷体"}, {"z", 305, "不读"}};
  for (const auto& r : rows)
    t.Exec("insert into infocfg (bname,name,listnum,inter) values ('normal',?,?,?)",
           {r.name, r.listnum, r.inter});
  // Rows of a genealogy or of a named configuration are not the print set.
  t.Exec("insert into infocfg (bname,name,listnum,inter) values ('陈氏','son',3,'')");
  // Both this row and the one before have numbers below 100, so either would appear as an extra
  // print field if bname or cfgname were not checked.
  t.Exec("insert into infocfg (bname,name,listnum,inter,cfgname) values ('normal','son',4,'','某')");
  CTreeListData data;
  // No row below supplies the surname, so this earlier value must come through the load untouched.
  data.Config().m_strSurname = QStringLiteral("前值");
  data.LoadPrintConfig();
  // Only numbers 2 and 99 count as fields. 119, 250 and 305 lie outside both text ranges and leave
  // no trace.
  ASSERT_EQ(data.m_printFields.size(), 2u);
  EXPECT_EQ(data.m_printFields[0].name, "bdate");
  EXPECT_EQ(data.m_printFields[1].name, "memo");
  EXPECT_EQ(data.Config().m_strSonsAfterMark, "；");
  EXPECT_EQ(data.Config().m_strSonsCountPart1, "育");
  EXPECT_EQ(data.Config().m_strSonsCountPart2, "子");
  EXPECT_EQ(data.Config().m_strSonsCountPart3, "育");
  EXPECT_EQ(data.Config().m_strSonsCountPart4, "女");
  // Row 117 above has an empty text, so the word comes from the loader: empty turns into 世.
  EXPECT_EQ(data.Config().m_strGenerationWord, "世");
  EXPECT_EQ(data.Config().m_strBookNameFont, "楷体");
  EXPECT_EQ(data.Config().m_strSurname, "前值");  // no row: kept
}

TEST_F(PrintConfigTest, ChildrenLabelSplitsAtTheStar) {
  // Parts 1 and 2 are the text before and after the star; without a star the whole label is part 1
  // and part 2 is empty. Parts 3 and 4 repeat them with 子 turned into 女, so "生子*子女" gives 生子, 子女,
  // 生女, 女女.
  const struct {
    const char* label;
    const char* parts[4];
  } cases[] = {{"生*子", {"生", "子", "生", "女"}},
               {"子", {"子", "", "女", ""}},
               {"生子*子女", {"生子", "子女", "生女", "女女"}},
               {"", {"", "", "", ""}}};
  for (const auto& c : cases) {
    CTreeListData data;
    data.SplitChildrenLabel(QString::fromUtf8(c.label));
    EXPECT_EQ(data.Config().m_strSonsCountPart1, QString::fromUtf8(c.parts[0])) << c.label;
    EXPECT_EQ(data.Config().m_strSonsCountPart2, QString::fromUtf8(c.parts[1])) << c.label;
    EXPECT_EQ(data.Config().m_strSonsCountPart3, QString::fromUtf8(c.parts[2])) << c.label;
    EXPECT_EQ(data.Config().m_strSonsCountPart4, QString::fromUtf8(c.parts[3])) << c.label;
  }
}

// The total-genealogy pair comes from the open genealogy's rows.
TEST_F(PrintConfigTest, TotalGenealogyPairOfTheOpenGenealogy) {
  CTreeListData data;
  t.Open(data);
  // With no rows saved for the genealogy the pair is zero and empty.
  EXPECT_EQ(data.Config().m_nTotalGenerationOffset, 0);
  EXPECT_EQ(data.Config().m_strTotalTitle, "");
  // The save alone is not what the checks rely on: the pair is read from Config after the next
  // LoadPrintConfig, with the text "12" held as the number 12.
  ASSERT_TRUE(data.SaveGeneDiffer(QStringLiteral("12"), QStringLiteral("陈氏总谱")));
  t.Exec("insert into infocfg (bname,cfgname,listnum,inter,tab) values ('他谱','genediffer',100,'30','0')");
  data.LoadPrintConfig();
  EXPECT_EQ(data.Config().m_nTotalGenerationOffset, 12);
  EXPECT_EQ(data.Config().m_strTotalTitle, "陈氏总谱");
}

// The contact label is the program's setting: opening a genealogy keeps it.
TEST_F(PrintConfigTest, ContactLabelOutlivesOpeningAGenealogy) {
  WriteKeyIni("[CONTENT]\r\nIDC_LIVE=支系名称\r\n");
  CTreeListData data;
  // The label must be loaded before the genealogy is opened, since the test is about Open and
  // CloseGenealogy not resetting it.
  data.LoadContactLabel();
  t.Open(data);
  EXPECT_EQ(data.m_strContactLabel, "支系名称");
  data.CloseGenealogy();
  EXPECT_EQ(data.m_strContactLabel, "支系名称");
}

}  // namespace
