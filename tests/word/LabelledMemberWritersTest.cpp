// The labelled-paragraph writers of the Word biographies: the pieces each
// writer keeps, the closing "。" of the joined paragraph, the contact field.
#include <gtest/gtest.h>

#include "../support/StoredMembers.h"
#include "../support/TestSupport.h"
#include "store/QXDataBase.h"
#include "word/LabelledMemberWriters.h"

namespace {

class LabelledWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}});
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL("update info set father='', live='东街', memo='好学' where bname='陈氏' and name='文华'"));
    ASSERT_TRUE(tree.OpenGenealogy());  // the maps as the rows are now
  }
  QStringList Written(const std::function<void(DocxWriter&)>& write) {
    DocxDocument document;
    DocxWriter writer(document);
    write(writer);
    return document.BodyParagraphTexts();
  }
  WordDocumentSource Source() { return {tree, QStringLiteral("陈氏")}; }

  TempWorkingFolder folder;
  CTreeListData tree;
};

TEST_F(LabelledWriters, TheGenealogyWriterJoinsThePiecesAndClosesWithAFullStop) {
  const LabelledMemberWriters writers(Source());
  const QStringList p = Written([&](DocxWriter& w) { writers.WriteGenealogyBiographies(w, false); });
  EXPECT_EQ(p.mid(0, 2), (QStringList{"陈氏", " "}));
  EXPECT_TRUE(p.contains(" 文华 1世")) << p.join('|').toStdString();
  // The spouses' portraits follow on the same line, from a blank.
  EXPECT_TRUE(p.contains("     男，排行 行一，通讯方式 东街，已婚。 ")) << p.join('|').toStdString();
  // With 输出描述信息 the description closes the paragraph.
  const QStringList described = Written([&](DocxWriter& w) { writers.WriteGenealogyBiographies(w, true); });
  EXPECT_TRUE(described.join('|').contains("已婚， 描述[好学]。")) << described.join('|').toStdString();
  // Under 支系名称 the contact field is left out.
  tree.m_strContactLabel = QStringLiteral("支系名称");
  const QStringList branch = Written([&](DocxWriter& w) { writers.WriteGenealogyBiographies(w, false); });
  EXPECT_FALSE(branch.join('|').contains("东街"));
}

TEST_F(LabelledWriters, TheGroupWriterKeepsARecordPerMember) {
  std::vector<LabelledMemberWriters::GroupRecord> records;
  const QStringList p = Written(
      [&](DocxWriter& w) { LabelledMemberWriters(Source()).WriteGroupBiographies(w, "文华", records, false); });
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "德昌");
  EXPECT_EQ(records[0].parent, "文华");
  EXPECT_TRUE(p.contains(" 德昌 二世")) << p.join('|').toStdString();
}

TEST_F(LabelledWriters, TheFieldsWriterTypesPiecesOneByOne) {
  const LabelledMemberWriters writers(Source());
  const QStringList p = Written([&](DocxWriter& w) { writers.WriteMemberFields(w, "文华"); });
  EXPECT_TRUE(p.contains(" 文华 1世")) << p.join('|').toStdString();
  EXPECT_TRUE(p.join('|').contains("     男，排行 行一，通讯方式 东街，已婚， 描述[好学]")) << p.join('|').toStdString();
  // A name the map does not hold: an empty generation and the sex piece alone.
  const QStringList none = Written([&](DocxWriter& w) { writers.WriteMemberFields(w, "无此人"); });
  EXPECT_TRUE(none.contains(" 无此人 世")) << none.join('|').toStdString();
  EXPECT_TRUE(none.contains("     ， ")) << none.join('|').toStdString();
}

}  // namespace
