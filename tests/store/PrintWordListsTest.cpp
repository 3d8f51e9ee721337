// The lists the print configuration loads besides key.ini: the spouse-order
// words of the open genealogy, its generation names, and the font choices
// with their metrics.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"

namespace {

// Adds one 'wifelist' row; v decides how the loader uses it. Codes 100, 101, 200 and 201 each give
// a single word from name, 202 points to another row through name2, and the small codes 1, 2, 3
// and 5 are the spouse orders themselves.
void AddWord(GenealogyTest& t, const QString& genealogy, int v, const QString& name,
             const QString& name2) {
  t.Exec("insert into public (bname,type,v,name,name2) values (?,'wifelist',?,?,?)",
         {genealogy, v, name, name2});
}

class SpouseOrderWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the type first, so the exact map comparisons see only the rows added here.
    t.Exec("delete from public where type='wifelist'");
    AddWord(t, "陈氏", 100, "配", "");
    AddWord(t, "陈氏", 101, "适", "");
    AddWord(t, "陈氏", 200, "娶", "");
    AddWord(t, "陈氏", 201, "嫁", "");
    AddWord(t, "陈氏", 202, "", "元配");
    // name and name2 differ on purpose. Row 202 asks for 元配, which matches this row's name and
    // gives base code 1, while the order map shows its name2, 原配.
    AddWord(t, "陈氏", 1, "元配", "原配");
    AddWord(t, "陈氏", 2, "继配", "继配");
    AddWord(t, "陈氏", 3, "侧室", "侧室");
  }
  GenealogyTest t;
};

TEST_F(SpouseOrderWordsTest, WordsAndBaseCodeOfTheOpenGenealogy) {
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.m_strWifeWord, "配");
  EXPECT_EQ(data.m_strHusbandWord, "适");
  EXPECT_EQ(data.m_strSingleWifeWord, "娶");
  EXPECT_EQ(data.m_strSingleHusbandWord, "嫁");
  EXPECT_EQ(data.m_nSpouseBaseCode, 1);  // the row named like row 202's name2
  EXPECT_EQ(data.m_spouseOrderWords,
            (std::map<int, QString>{{1, "原配"}, {2, "继配"}, {3, "侧室"}}));
}

// Loading another genealogy's words never keeps the last one's.
TEST_F(SpouseOrderWordsTest, AGenealogyWithoutWordsHasNone) {
  CTreeListData data;
  t.Open(data);
  ASSERT_EQ(data.m_strWifeWord, "配");
  // Changes the name on the same object instead of opening a new one, so that words left from 陈氏
  // would show up in the checks below.
  data.m_strGenealogy = QStringLiteral("李氏");  // holds no 'wifelist' rows
  data.LoadSpouseOrderWords();
  EXPECT_EQ(data.m_strWifeWord, "");
  EXPECT_EQ(data.m_strHusbandWord, "");
  EXPECT_EQ(data.m_strSingleWifeWord, "");
  EXPECT_EQ(data.m_strSingleHusbandWord, "");
  EXPECT_EQ(data.m_nSpouseBaseCode, 0);
  EXPECT_TRUE(data.m_spouseOrderWords.empty());

  AddWord(t, "李氏", 100, "配", "");
  AddWord(t, "李氏", 5, "妾", "妾");
  data.LoadSpouseOrderWords();
  EXPECT_EQ(data.m_strWifeWord, "配");
  EXPECT_EQ(data.m_strSingleWifeWord, "");
  // There is no row 202 here, so the base code stays 0 even though order 5 exists.
  EXPECT_EQ(data.m_nSpouseBaseCode, 0);
  EXPECT_EQ(data.m_spouseOrderWords, (std::map<int, QString>{{5, "妾"}}));
}

TEST(GenerationNamesTest, FirstRowOfAGenerationWins) {
  GenealogyTest t;
  // Generation 1 is stored twice for 陈氏, and 德 must win over the later 仁. The 李氏 row must not
  // bring in a generation 3.
  t.Exec("insert into bf (bname,gene,name) values ('陈氏',1,'德'),('陈氏',1,'仁'),"
         "('陈氏',2,'才'),('李氏',3,'他')");
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.theGenerationNameMap, (std::map<int, QString>{{1, "德"}, {2, "才"}}));
}

TEST(FontChoicesTest, FacesInStoredOrderAndTheirMetrics) {
  GenealogyTest t;
  t.Exec("delete from public where type='word'");
  const struct {
    int v;
    const char* face;
    const char* metrics;
  } rows[] = {{1, "宋体", "2.5,200,3,400"}, {2, "黑体", "无逗号"}, {3, "宋体", "9,9,9,9"},
              {4, "楷体", "1,2"},          {5, "隶书", "1,2,3"}, {6, "宋体*1", "1,2,3,4,5"}};
  for (const auto& r : rows)
    t.Exec("insert into public (bname,type,v,name,name2) values ('某谱','word',?,?,?)",
           {r.v, r.face, r.metrics});
  CTreeListData data;
  // An entry from before the load; it must be gone afterwards, as the load replaces the map rather
  // than adding to it.
  data.Config().m_fontMetricTexts.emplace("旧体", "1,1,1,1");
  const QStringList faces = data.LoadFontChoices();
  // A face stored twice (each genealogy keeps its own rows) is offered once.
  EXPECT_EQ(faces, QStringList({"宋体", "黑体", "楷体", "隶书", "宋体*1"}));
  // 宋体 keeps its first metrics, not 9,9,9,9. 黑体 has no comma in its text, so it is offered as a
  // face but gets no entry. Short texts are filled to four parts with the last part kept last:
  // "1,2" becomes "1,,,2". Five parts pass unchanged.
  EXPECT_EQ(data.Config().m_fontMetricTexts, (std::map<QString, QString>{{"宋体", "2.5,200,3,400"},
                                                                 {"楷体", "1,,,2"},
                                                                 {"隶书", "1,2,,3"},
                                                                 {"宋体*1", "1,2,3,4,5"}}));
}

}  // namespace
