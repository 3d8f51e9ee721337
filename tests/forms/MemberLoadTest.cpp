// Loading a member: the fields of its record, the proposed father and mother
// and the mother box's choices.
#include "MemberFixture.h"

namespace {

using Loaded = std::optional<MemberEditor::LoadedMember>;

// Returns the whole loaded result, with the choices for the mother box, where the fixture's Load
// gives only the fields.
class MemberLoad : public MemberFixture {
 protected:
  Loaded LoadMember(const QString& member) {
    EXPECT_EQ(Select(member), MemberEditor::Selection::Member);
    return editor.Load();
  }
};

TEST_F(MemberLoad, TakesTheSelectedItemsNameParentAndSexes) {
  // 王小 is used because he hangs under a woman, so his own sex and his parent's differ and cannot
  // be mixed up unnoticed.
  EXPECT_EQ(Select(QStringLiteral("王小")), MemberEditor::Selection::Member);
  EXPECT_EQ(editor.MemberName(), QStringLiteral("王小"));
  EXPECT_EQ(editor.ItemText(), ItemOf(QStringLiteral("王小"))->text);
  EXPECT_EQ(editor.ParentName(), QStringLiteral("陈乙"));
  EXPECT_EQ(editor.Sex(), QStringLiteral("男"));
  EXPECT_EQ(editor.ParentSex(), QStringLiteral("女"));
  EXPECT_EQ(Select(genealogy), MemberEditor::Selection::Root);
  // No selected item is told apart from the selected root.
  tree.Tree().SelectItem(nullptr);
  EXPECT_EQ(editor.TakeSelection(), MemberEditor::Selection::None);
}

// 陈父 has exactly one spouse, so she is proposed at once and no message is shown.
TEST_F(MemberLoad, AMansChildGetsHimAsFatherAndHisOneSpouseAsMother) {
  const Loaded loaded = LoadMember(QStringLiteral("陈甲"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->fields.father, QStringLiteral("陈父"));
  EXPECT_EQ(loaded->fields.mother, QStringLiteral("李氏"));
  // With a single spouse the choices hold one empty entry and not her name; she appears only in
  // the mother field.
  EXPECT_EQ(loaded->motherChoices, QStringList{QString()});
  EXPECT_EQ(loaded->fields.gene, QStringLiteral("2"));
  EXPECT_EQ(loaded->fields.rankName, QStringLiteral("行一"));
  EXPECT_EQ(loaded->fields.up, QStringLiteral("陈父"));
  EXPECT_EQ(loaded->fields.statistic, QStringLiteral("0"));
  EXPECT_TRUE(messages.texts().isEmpty());
}

// The parent in the tree is 陈乙, a woman, and her spouse field holds her husband 王某. The parent
// item is therefore the mother here, and the father comes from her spouse field.
TEST_F(MemberLoad, AWomansChildGetsHerHusbandAsFatherAndHerAsMother) {
  const Loaded loaded = LoadMember(QStringLiteral("王小"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->fields.father, QStringLiteral("王某"));
  EXPECT_EQ(loaded->fields.mother, QStringLiteral("陈乙"));
}

TEST_F(MemberLoad, SeveralSpousesOfTheFatherAreOfferedAndTheLastIsShown) {
  // Both the full-width and the ASCII comma separate spouses. The first text gives the choices 张氏
  // and 王氏 and shows 王氏.
  for (const char* spouses : {"张氏，王氏", "张氏,王氏,刘氏"}) {
    // The change is made only in the record in memory, not in the database row, so this also shows
    // that a load uses the record while there is one.
    tree.theMemberMap[QStringLiteral("陈甲")].wife = QString::fromUtf8(spouses);
    messages.clear();
    const Loaded loaded = LoadMember(QStringLiteral("陈丙"));
    ASSERT_TRUE(loaded);
    const QStringList names = QString::fromUtf8(spouses).replace(u'，', u',').split(u',');
    EXPECT_EQ(loaded->motherChoices, names);
    EXPECT_EQ(loaded->fields.mother, names.last());
    EXPECT_EQ(messages.texts(), QStringList{"父亲多个配偶，选择母亲！"});
  }
}

TEST_F(MemberLoad, ARecordedMotherIsShownAsRecordedWithoutChoices) {
  // A mother already on record stops the proposal: although the father has two spouses, there are
  // no choices and no message.
  tree.theMemberMap[QStringLiteral("陈丙")].mother = QStringLiteral("赵氏");
  tree.theMemberMap[QStringLiteral("陈甲")].wife = QStringLiteral("张氏,王氏");
  const Loaded loaded = LoadMember(QStringLiteral("陈丙"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->fields.mother, QStringLiteral("赵氏"));
  EXPECT_TRUE(loaded->motherChoices.isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MemberLoad, AMemberWithoutRecordIsReadFromItsRow) {
  Exec("update info set memo='务农', statistic='1', listnum=3 where bname=? and name=?",
       {genealogy, QStringLiteral("陈乙")});
  // Without a record in memory the load has to read the info row, and so finds the values just
  // written there. The birth order 3 still comes out as its word.
  tree.theMemberMap.erase(QStringLiteral("陈乙"));
  const Loaded loaded = LoadMember(QStringLiteral("陈乙"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->fields.memo, QStringLiteral("务农"));
  EXPECT_EQ(loaded->fields.statistic, QStringLiteral("1"));
  EXPECT_EQ(loaded->fields.rankName, QStringLiteral("行三"));
  EXPECT_EQ(loaded->fields.wife, QStringLiteral("王某"));
  // The row has no mother, so she is proposed from the father's spouse just as for a member with a
  // record.
  EXPECT_EQ(loaded->fields.mother, QStringLiteral("李氏"));
}

TEST_F(MemberLoad, StatisticTextsOtherThanOneLeaveTheBoxUnchecked) {
  // Only the text 1 ticks the box. Anything else, including an empty text, is turned into 0, so
  // the page never receives a third value.
  for (const char* text : {"0", "", "2", "yes"}) {
    tree.theMemberMap[QStringLiteral("陈甲")].statistic = QString::fromUtf8(text);
    const Loaded loaded = LoadMember(QStringLiteral("陈甲"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->fields.statistic, QStringLiteral("0")) << text;
  }
}

}  // namespace
