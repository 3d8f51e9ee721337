// The member page's checks: each refusal with its exact message, and nothing
// written when a check fails.
#include "forms/MemberChecks.h"
#include "MemberFixture.h"

namespace {

// The pointer to member lets one loop fill any field of the page. The limit is the first length
// that is refused, not the longest one allowed.
struct LimitCase {
  QString MemberFields::*field;
  int limit;
  const char* message;
};

const LimitCase kLimits[] = {
    {&MemberFields::sename, 10, "字辈10个汉字, 请减少！"},
    {&MemberFields::brother, 100, "兄弟100个汉字, 请减少！"},
    {&MemberFields::sister, 100, "姐妹100个汉字, 请减少！"},
    {&MemberFields::bdate, 50, "出生日期50个汉字, 请减少！"},
    {&MemberFields::date2, 50, "纪念日期50个汉字, 请减少！"},
    {&MemberFields::ad, 150, "居住地址150个汉字, 请减少！"},
    {&MemberFields::ad2, 150, "安葬地址150个汉字, 请减少！"},
    {&MemberFields::happy, 150, "出生地址150个汉字, 请减少！"},
    {&MemberFields::live, 50, "通讯50个汉字, 请减少！"},
    {&MemberFields::love, 50, "民族50个汉字, 请减少！"},
    {&MemberFields::hight, 50, "籍贯50个汉字, 请减少！"},
    {&MemberFields::weight, 50, "曾用名50个汉字, 请减少！"},
    {&MemberFields::face, 50, "号50个汉字, 请减少！"},
    {&MemberFields::name2, 50, "字50个汉字, 请减少！"},
    {&MemberFields::study, 50, "学历50个汉字, 请减少！"},
    {&MemberFields::guan, 50, "职业50个汉字, 请减少！"},
    {&MemberFields::son2, 10, "继嗣10个汉字, 请减少！"},
    {&MemberFields::memo, 5000, "其他信息5000个汉字, 请减少！"},
};

// Each field is tried on both sides of its limit: for sename, 9 characters pass and 10 give the
// message. The fields object is new in each round, so an overlong value from the previous case
// cannot be the one reported.
TEST(MemberLengthLimits, EachFieldIsRefusedAtItsLimitWithItsMessage) {
  for (const LimitCase& c : kLimits) {
    MemberFields fields;
    fields.*c.field = QString(c.limit - 1, u'字');
    EXPECT_FALSE(FirstLengthProblem(fields).has_value()) << c.message;
    fields.*c.field = QString(c.limit, u'字');
    EXPECT_EQ(FirstLengthProblem(fields), QString::fromUtf8(c.message));
  }
}

// Both fields are at their limits and only one message comes back. The birth date wins although
// the memo was set first, so the order of the checks decides. Latin letters count the same as
// Chinese characters.
TEST(MemberLengthLimits, TheFirstFieldInTheCheckOrderIsReported) {
  MemberFields fields;
  fields.memo = QString(5000, u'x');
  fields.bdate = QString(50, u'x');
  EXPECT_EQ(FirstLengthProblem(fields), QStringLiteral("出生日期50个汉字, 请减少！"));
}

// Spaces around a generation are ignored, but the rest must be a whole number above zero in
// digits: 3a, 3.5 and 三 all fail.
TEST(MemberNumbers, OnlyWholePositiveGenerationsAndNumericRankCodesPass) {
  EXPECT_EQ(ParseGeneration(QStringLiteral("3")), 3);
  EXPECT_EQ(ParseGeneration(QStringLiteral(" 12 ")), 12);
  for (const char* bad : {"", "0", "-3", "abc", "3a", "三", "3.5"})
    EXPECT_FALSE(ParseGeneration(QString::fromUtf8(bad)).has_value()) << bad;
  EXPECT_EQ(ParseRankCode(QStringLiteral("7")), 7);
  // Negative rank codes parse. GetRankCode answers -1 for a word it does not know, so a successful
  // parse alone does not prove that the rank exists.
  EXPECT_EQ(ParseRankCode(QStringLiteral("-1")), -1);
  for (const char* bad : {"", "x", "1x"}) EXPECT_FALSE(ParseRankCode(QString::fromUtf8(bad)).has_value()) << bad;
}

class MemberSaveChecks : public MemberFixture {
 protected:
  // Saves 陈甲 with one change; the messages shown.
  QStringList SaveWith(QString MemberFields::*field, const QString& value,
                       MemberEditor::SaveMode mode = MemberEditor::SaveMode::Button) {
    // The page starts from the member's loaded values, so the one changed field is the only
    // difference the save can object to. Loading also selects 陈甲, which is the member the editor
    // then saves.
    MemberFields page = Load(QStringLiteral("陈甲"));
    page.*field = value;
    // A load can show a message of its own, so the list is emptied after it and holds only what
    // the save showed.
    messages.clear();
    outcome = editor.Save(page, mode);
    return messages.texts();
  }
  // Result of the latest SaveWith, kept here because the function returns the messages.
  MemberEditor::SaveOutcome outcome{};
};

TEST_F(MemberSaveChecks, ATooLongGenerationNameIsRefusedAndNothingChanges) {
  const QString itemText = ItemOf(QStringLiteral("陈甲"))->text;
  EXPECT_EQ(SaveWith(&MemberFields::sename, QString(10, u'德')), QStringList{"字辈10个汉字, 请减少！"});
  EXPECT_EQ(outcome, MemberEditor::SaveOutcome::Refused);
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "sename"), QStringLiteral("<null>"));
  // The fixture writes x into this column and a successful save empties it, as the end of this
  // test shows. An x that is still there means that the row was not written.
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "old"), QStringLiteral("x"));
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->sename, QString());
  EXPECT_EQ(ItemOf(QStringLiteral("陈甲"))->text, itemText);

  // One character fewer goes through the same path and is saved, so the refusal above came from
  // the length alone.
  EXPECT_EQ(SaveWith(&MemberFields::sename, QString(9, u'德')), QStringList());
  EXPECT_EQ(outcome, MemberEditor::SaveOutcome::Saved);
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "sename"), QString(9, u'德'));
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "old"), QString());
}

// Each bad value is saved twice. The button shows the message and the automatic save stays silent,
// but both refuse.
TEST_F(MemberSaveChecks, GenerationAndRankRefusalsSpeakOnTheButtonOnly) {
  struct Case {
    QString MemberFields::*field;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {&MemberFields::gene, "0", kGenerationMessage},
      {&MemberFields::gene, "-3", kGenerationMessage},
      {&MemberFields::gene, "abc", kGenerationMessage},
      // Written unquoted before, this made an invalid statement.
      {&MemberFields::gene, "3abc", kGenerationMessage},
      {&MemberFields::rankName, "", kRankMissingMessage},
      {&MemberFields::rankName, "无此排行", kRankUnknownMessage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveWith(c.field, QString::fromUtf8(c.value)), QStringList{QString::fromUtf8(c.message)})
        << c.value;
    EXPECT_EQ(outcome, MemberEditor::SaveOutcome::Refused);
    EXPECT_EQ(SaveWith(c.field, QString::fromUtf8(c.value), MemberEditor::SaveMode::Auto), QStringList())
        << c.value;
    EXPECT_EQ(outcome, MemberEditor::SaveOutcome::Refused);
  }
  // One look at the row after all the refusals is enough, since any save that got through would
  // have changed the generation or emptied old.
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "gene"), QStringLiteral("2"));
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "old"), QStringLiteral("x"));
}

TEST_F(MemberSaveChecks, ARankWordWhoseCodeIsNoNumberIsRefused) {
  // This rank word exists in the genealogy, but its code is no number. The user gets the same
  // message as for an unknown word.
  Exec("insert into public (bname,type,name,v) values (?,'listnum','乱排',' x')", {genealogy});
  EXPECT_EQ(SaveWith(&MemberFields::rankName, QStringLiteral("乱排")),
            QStringList{QString::fromUtf8(kRankUnknownMessage)});
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "listnum"), QStringLiteral("1"));
}

// 陈甲's father is of generation 1 and his children are of generation 3, so only 2 fits. An equal
// generation is refused on both sides.
TEST_F(MemberSaveChecks, TheGenerationMustLieBetweenTheParentsAndTheChildrens) {
  EXPECT_EQ(SaveWith(&MemberFields::gene, QStringLiteral("1")), QStringList{"世代要大于父亲世代！"});
  EXPECT_EQ(SaveWith(&MemberFields::gene, QStringLiteral("3")), QStringList{"世代要小于儿子世代！"});
  // Unlike the refusals of a malformed number, this one is also shown on an automatic save.
  EXPECT_EQ(SaveWith(&MemberFields::gene, QStringLiteral("1"), MemberEditor::SaveMode::Auto),
            QStringList{"世代要大于父亲世代！"});
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "gene"), QStringLiteral("2"));
}

TEST_F(MemberSaveChecks, TheButtonAsksForAMemberAndTheRootSavesNothing) {
  // No item has been taken by the editor yet, so there is no member to save. The button tells the
  // user to pick one, while the automatic save further down says nothing.
  EXPECT_EQ(editor.Save(MemberFields{}, MemberEditor::SaveMode::Button), MemberEditor::SaveOutcome::Skipped);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("请双击左树族人   !"));
  EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("提示"));
  EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
  messages.clear();
  EXPECT_EQ(editor.Save(MemberFields{}, MemberEditor::SaveMode::Auto), MemberEditor::SaveOutcome::Skipped);
  // With the root selected even the button stays silent, because the root is the genealogy and not
  // a member.
  EXPECT_EQ(Select(genealogy), MemberEditor::Selection::Root);
  EXPECT_EQ(editor.Save(MemberFields{}, MemberEditor::SaveMode::Button), MemberEditor::SaveOutcome::Skipped);
  EXPECT_TRUE(messages.texts().isEmpty());
  // CountRows gives -1 when the query fails, so 0 also shows that the query ran.
  EXPECT_EQ(CountRows("select count(*) as n from info where bname=? and name=?", {genealogy, genealogy}), 0);
}

}  // namespace
