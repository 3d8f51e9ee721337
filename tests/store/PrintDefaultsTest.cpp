// A new database is born ready to print: field, label and font rows under
// 'normal' and the key.ini values that go with them.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "TestSupport.h"

namespace {

// Creates databases in a temporary working folder and checks the print presets three ways: as raw
// infocfg rows, through CTreeListData's loader, and as key.ini values. Row returns number, text
// and tab of one preset joined by "|", or a marker in angle brackets when the row is missing,
// repeated or unreadable, so such a case fails its comparison with a telling text.
QString Row(const QString& name) {
  CQXDataBase db;
  if (!db.Connection()) return "<no connection>";
  // In SQLite, joining with a null makes the whole result null. The "~" prevents that and keeps
  // null apart from empty: wife reads "20||~", with an empty text and a null tab.
  if (!db.Open("select listnum || '|' || coalesce(inter,'~') || '|' || coalesce(tab,'~') as v "
               "from infocfg where bname='normal' and cfgname is null and name=?",
               {name}))
    return "<query failed>";
  if (db.Eof()) return "<none>";
  const QString v = db.GetString("v");
  // A second row under the same name must not pass, so the first value is taken and the cursor
  // moved on to look for another.
  db.MoveNext();
  return db.Eof() ? v : "<several>";
}

TEST(PrintDefaultsTest, NewDatabaseHoldsTheFieldLabelAndFontRows) {
  TempWorkingFolder folder;
  struct Case {
    const char* name;
    const char* row;
  };
  const Case cases[] = {
      {"listnum", "1|，|~"},          {"name2", "4|，|~"},         {"hight", "11|，|~"},
      {"memo", "19|。|~"},            {"wife", "20||~"},           {"兄弟间隔符号", "102|、|0"},
      {"配偶末尾符号", "103|。|0"},   {"生几子前符号", "105||0"},  {"生几子显示2", "106|生*子|0"},
      {"出生日期2", "108|生于|0"},    {"纪念日期2", "112|殁于|0"}, {"家庭地址显示2", "113|居于|0"},
      {"出生地显示2", "114|出生地址|0"}, {"安葬地显示2", "115|葬于|0"}, {"世派显示2", "117||0"},
      {"号显示2", "118|号|0"},        {"名称字体2", "302|宋体|0"}, {"堂号字体2", "304|宋体|0"}};
  for (const Case& c : cases) EXPECT_EQ(Row(c.name), c.row) << c.name;

  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // The count has no condition, so rows under any other bname would show up too.
  ASSERT_TRUE(db.Open("select count(*) as n from infocfg"));
  // 20 fields, 19 labels, 5 fonts: nothing else.
  EXPECT_EQ(db.GetIntValue("n"), 44);
}

TEST(PrintDefaultsTest, TheLoaderReadsTheLabelsOfANewDatabase) {
  TempWorkingFolder folder;
  CTreeListData data;
  data.LoadPrintConfig();
  EXPECT_EQ(data.m_printFields.size(), 20u);
  EXPECT_EQ(data.Config().m_strBirthDateLabel, "生于");
  EXPECT_EQ(data.Config().m_strBurialPlaceLabel, "葬于");
  EXPECT_EQ(data.Config().m_strSonsCountText, "生*子");
  // Row 117 is stored with an empty text; the loader turns that into 世.
  EXPECT_EQ(data.Config().m_strGenerationWord, "世");
  EXPECT_EQ(data.Config().m_strBookNameFont, "宋体");
}

TEST(PrintDefaultsTest, KeyIniGetsThePresetValuesItLacks) {
  // With false the database is not there yet, so key.ini can be written before CreateDatabase
  // runs.
  TempWorkingFolder folder(false);
  QFile key(folder.file("key.ini"));
  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
  key.write("[PRINT]\r\nLINE_OUT=9\r\n[OTHER]\r\nX=1\r\n");
  key.close();
  ASSERT_TRUE(CQXDataBase::CreateDatabase());
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // LINE_OUT keeps the 9 it had, LINE_CONTENT joins the existing [PRINT], [CONTENT] is added as a
  // whole, and [OTHER] stays as it was.
  const Case cases[] = {{"PRINT", "LINE_OUT", "9"},         {"PRINT", "LINE_CONTENT", "1.6"},
                        {"PRINT", "LEFT_DIFFER_2", "-5"},   {"PRINT", "WIFE_INTER", "。"},
                        {"CONTENT", "FAN", "jian"},         {"CONTENT", "PRINT_SINGLE", "SINGLE"},
                        {"CONTENT", "CHARSET", "DEFAULT_CHARSET"}, {"OTHER", "X", "1"}};
  for (const Case& c : cases)
    EXPECT_EQ(IniFile::GetString(c.section, c.key, "<absent>", ".\\key.ini"), c.value) << c.key;
}

}  // namespace
