// The spouse page without its window: saving, renaming, deleting and the
// list, against a real database and the maps of an opened genealogy.
#include "SpouseFixture.h"

namespace {

// Drives the spouse editor the way the page would and checks that a spouse's data stays the same
// in every place that holds it. Tests put rows into the wife table, call OpenOn to rebuild the
// maps from them and select a member, then edit the fields and save or delete. A successful call
// has to reach the wife row, the spouse map, the list, the member's wife column and item text, and
// the children's parent. Rows added after OpenOn would not be in the maps, so the order of setup
// matters.
class SpouseSave : public SpouseFixture {
 protected:
  void SetUp() override {
    // The base creates the genealogy, and AddMember selects the parent first, so 陈甲 has to exist
    // before his two children are added.
    SpouseFixture::SetUp();
    AddMember(kGenealogy, QStringLiteral("陈甲"));
    AddMember(QStringLiteral("陈甲"), QStringLiteral("陈子"));
    AddMember(QStringLiteral("陈甲"), QStringLiteral("陈女"), QStringLiteral("女"));
  }
  QString ItemText(const QString& member) { return Item(member)->text; }
  QString ChildMother(const QString& child) {
    return Value("select mother v from info where bname=? and name=?", {kGenealogy, child});
  }
};

TEST_F(SpouseSave, ANewSpouseBesideTwoOfTheSameNameIsNumberedOnAndShown) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏*1"), 2);
  OpenOn(QStringLiteral("陈甲"));
  // The new order is one past the highest in use: with orders 1 and 2 the page offers 三, which is
  // stored below as marrylist 3.
  editor.PrepareNewSpouse();
  EXPECT_EQ(editor.fields.orderWord, QStringLiteral("三"));
  editor.fields.name = QStringLiteral("张氏");
  ASSERT_TRUE(editor.SaveSpouse());
  // Both 张氏 and 张氏*1 are taken, so the save picks 张氏*2 and writes the name back into the page.
  EXPECT_EQ(editor.fields.name, QStringLiteral("张氏*2"));
  EXPECT_EQ(Value("select marrylist v from wife where bname=? and name='张氏*2'", {kGenealogy}),
            QStringLiteral("3"));
  EXPECT_EQ(editor.entries, (QStringList{"张氏", "张氏*1", "张氏*2"}));
  EXPECT_EQ(editor.SelectedName(), QStringLiteral("张氏*2"));
  EXPECT_EQ(MapNames(QStringLiteral("陈甲")), (QStringList{"张氏", "张氏*1", "张氏*2"}));
  // AddSpouseRow fills the wife table alone, so the save must rebuild this column from all three
  // spouses and not just append the new one.
  EXPECT_EQ(Value("select wife v from info where bname=? and name='陈甲'", {kGenealogy}),
            QStringLiteral("张氏,张氏*1,张氏*2"));
  EXPECT_TRUE(ItemText(QStringLiteral("陈甲")).contains(QStringLiteral("[张氏,张氏*1,张氏*2]")));
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(SpouseSave, RenamingOntoAnotherSpousesNameIsMadeUnique) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("李氏"), 2);
  OpenOn(QStringLiteral("陈甲"));
  // List positions count from zero, so 1 selects 李氏.
  editor.OnSpouseListSelChange(1);
  ASSERT_EQ(editor.fields.name, QStringLiteral("李氏"));
  editor.fields.name = QStringLiteral("张氏");
  ASSERT_TRUE(editor.SaveSpouse());
  EXPECT_EQ(editor.fields.name, QStringLiteral("张氏*1"));
  // The count would be 2 if the rename had taken over the name unchanged, and the two rows could
  // no longer be told apart by name.
  EXPECT_EQ(Value("select count(*) v from wife where bname=? and name='张氏'", {kGenealogy}),
            QStringLiteral("1"));
  EXPECT_EQ(MapNames(QStringLiteral("陈甲")), (QStringList{"张氏", "张氏*1"}));
}

TEST_F(SpouseSave, TheFirstSpouseBecomesMotherAndARenameCarriesTheChildren) {
  OpenOn(QStringLiteral("陈甲"));
  // PrepareNewSpouse is not called: opened on a member without spouses, the page already accepts a
  // new one.
  editor.fields.name = QStringLiteral("王氏");
  ASSERT_TRUE(editor.SaveSpouse());
  for (const char* child : {"陈子", "陈女"}) {
    EXPECT_EQ(ChildMother(QString::fromUtf8(child)), QStringLiteral("王氏")) << child;
    EXPECT_EQ(data.theMemberMap[QString::fromUtf8(child)].mother, QStringLiteral("王氏")) << child;
  }
  // The spouse just saved stays selected, so a new name followed by a save renames that row
  // instead of adding a second one.
  editor.fields.name = QStringLiteral("汪氏");
  ASSERT_TRUE(editor.SaveSpouse());
  EXPECT_EQ(ChildMother(QStringLiteral("陈子")), QStringLiteral("汪氏"));
  EXPECT_EQ(data.theMemberMap[QStringLiteral("陈子")].mother, QStringLiteral("汪氏"));
  // Zero rows under the old name show that the row itself was renamed.
  EXPECT_EQ(Value("select count(*) v from wife where bname=? and name='王氏'", {kGenealogy}),
            QStringLiteral("0"));
  EXPECT_TRUE(ItemText(QStringLiteral("陈甲")).contains(QStringLiteral("[汪氏]")));
}

// A woman's husband is her children's father: they follow his new name in
// the table as in memory.
TEST_F(SpouseSave, AWomansChildrenFollowHerHusbandsNewNameAsTheirFather) {
  AddMember(QStringLiteral("陈甲"), QStringLiteral("陈姑"), QStringLiteral("女"));
  AddMember(QStringLiteral("陈姑"), QStringLiteral("林子"));
  // The husband column holds the member whose page it is, whatever the sex, so here it names 陈姑
  // and the spouse's name is that of her husband.
  AddSpouseRow(QStringLiteral("陈姑"), QStringLiteral("林某"), 1);
  // The child's father is set by hand because AddSpouseRow does not touch info, and before OpenOn
  // so that the map loads it.
  Exec("update info set father='林某' where bname=? and name='林子'", {kGenealogy});
  OpenOn(QStringLiteral("陈姑"));
  ASSERT_EQ(editor.SelectedName(), QStringLiteral("林某"));
  editor.fields.name = QStringLiteral("林公");
  ASSERT_TRUE(editor.SaveSpouse());
  EXPECT_EQ(Value("select father v from info where bname=? and name='林子'", {kGenealogy}),
            QStringLiteral("林公"));
  EXPECT_EQ(data.theMemberMap[QStringLiteral("林子")].father, QStringLiteral("林公"));
  // A rename must move the father alone; the mother is 陈姑 herself and stays.
  EXPECT_EQ(data.theMemberMap[QStringLiteral("林子")].mother, QStringLiteral("陈姑"));
  EXPECT_EQ(ChildMother(QStringLiteral("林子")), QStringLiteral("陈姑"));
}

TEST_F(SpouseSave, DeletingTheOnlySpouseEmptiesTheColumnItemAndChildrensMother) {
  OpenOn(QStringLiteral("陈甲"));
  editor.fields.name = QStringLiteral("王氏");
  ASSERT_TRUE(editor.SaveSpouse());
  ASSERT_EQ(ChildMother(QStringLiteral("陈子")), QStringLiteral("王氏"));
  ASSERT_TRUE(editor.DeleteSpouse());
  EXPECT_EQ(Value("select wife v from info where bname=? and name='陈甲'", {kGenealogy}), QString());
  EXPECT_EQ(data.theMemberMap[QStringLiteral("陈甲")].wife, QString());
  EXPECT_EQ(ChildMother(QStringLiteral("陈子")), QString());
  EXPECT_EQ(data.theMemberMap[QStringLiteral("陈子")].mother, QString());
  // The item keeps its spouse bracket and shows it empty.
  EXPECT_TRUE(ItemText(QStringLiteral("陈甲")).startsWith(QStringLiteral("陈甲[]")));
  EXPECT_TRUE(editor.entries.isEmpty());
  EXPECT_TRUE(MapNames(QStringLiteral("陈甲")).isEmpty());
  EXPECT_EQ(Value("select count(*) v from wife where bname=?", {kGenealogy}), QStringLiteral("0"));
}

TEST_F(SpouseSave, DeletingOneOfTwoKeepsTheOtherAndItsChildren) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("李氏"), 2);
  // Each child gets a different mother, so the deletion can be seen to clear 李氏 from 陈女 while 陈子
  // keeps 张氏.
  Exec("update info set mother='张氏' where name='陈子'");
  Exec("update info set mother='李氏' where name='陈女'");
  OpenOn(QStringLiteral("陈甲"));
  editor.OnSpouseListSelChange(1);
  ASSERT_TRUE(editor.DeleteSpouse());
  EXPECT_EQ(Value("select wife v from info where bname=? and name='陈甲'", {kGenealogy}),
            QStringLiteral("张氏"));
  EXPECT_TRUE(ItemText(QStringLiteral("陈甲")).contains(QStringLiteral("[张氏]")));
  EXPECT_EQ(ChildMother(QStringLiteral("陈子")), QStringLiteral("张氏"));
  EXPECT_EQ(ChildMother(QStringLiteral("陈女")), QString());
  EXPECT_EQ(data.theMemberMap[QStringLiteral("陈女")].mother, QString());
  // The deleted spouse's order still counts for the next one.
  EXPECT_EQ(editor.fields.orderWord, QStringLiteral("三"));
  EXPECT_EQ(editor.entries, QStringList{"张氏"});
}

TEST_F(SpouseSave, WithNoSpouseSelectedDeleteAsksForOne) {
  OpenOn(QStringLiteral("陈甲"));
  EXPECT_FALSE(editor.DeleteSpouse());
  EXPECT_EQ(messages.texts(), QStringList{"请选择配偶"});
}

// A refused statement: the table, the maps, the list, the item and the
// children stay as they were, and the user is told.
TEST_F(SpouseSave, AFailedWriteChangesNothingAndIsReported) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  // One statement prepares both rows: 陈子 needs the mother and 陈甲 the wife column. It comes before
  // OpenOn so that the maps start from the same values.
  Exec("update info set mother='张氏', wife='张氏' where name in ('陈子','陈甲')");
  OpenOn(QStringLiteral("陈甲"));
  const QString item = ItemText(QStringLiteral("陈甲"));
  // The triggers are created after the page is loaded, one for each kind of statement, so that
  // saving and deleting fail separately.
  Exec("create trigger refuse_wife before update on wife begin select raise(abort,'no'); end");
  Exec("create trigger refuse_delete before delete on wife begin select raise(abort,'no'); end");
  editor.fields.name = QStringLiteral("章氏");
  EXPECT_FALSE(editor.SaveSpouse());
  // The page still shows the rejected name 章氏, but the deletion applies to the selected list
  // entry, 张氏.
  EXPECT_FALSE(editor.DeleteSpouse());
  // Two equal messages are expected, one for each refused operation.
  EXPECT_EQ(messages.texts(), (QStringList{"保存失败，数据未改变！", "保存失败，数据未改变！"}));
  EXPECT_EQ(MapNames(QStringLiteral("陈甲")), QStringList{"张氏"});
  EXPECT_EQ(editor.entries, QStringList{"张氏"});
  EXPECT_EQ(editor.SelectedName(), QStringLiteral("张氏"));
  EXPECT_EQ(ItemText(QStringLiteral("陈甲")), item);
  EXPECT_EQ(data.theMemberMap[QStringLiteral("陈子")].mother, QStringLiteral("张氏"));
  EXPECT_EQ(ChildMother(QStringLiteral("陈子")), QStringLiteral("张氏"));
  EXPECT_EQ(Value("select wife v from info where bname=? and name='陈甲'", {kGenealogy}),
            QStringLiteral("张氏"));
}

TEST_F(SpouseSave, SpousesOfCodesTwoOneOneAreListedInOrderCodeThenPosition) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("甲氏"), 2);
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("乙氏"), 1);
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("丙氏"), 1);
  OpenOn(QStringLiteral("陈甲"));
  // The map holds them in the order the wife rows give; put it as 2, 1, 1.
  auto& map = data.theSpouseMap[QStringLiteral("陈甲")];
  // The stable sort keeps 乙氏 before 丙氏, which share code 1, so the result does not depend on the
  // sort's choice.
  std::stable_sort(map.begin(), map.end(),
                   [](const struInfo& a, const struInfo& b) { return a.marrylist > b.marrylist; });
  // LoadSpouses lists the map as it stands, without sorting, which leaves 甲氏 first and selected.
  editor.LoadSpouses();
  ASSERT_EQ(editor.entries, (QStringList{"甲氏", "乙氏", "丙氏"}));
  editor.fields.brothers = QStringLiteral("兄");
  ASSERT_TRUE(editor.SaveSpouse());
  // The save sorts by code and keeps the position among equals, so 2, 1, 1 becomes 1, 1, 2. The
  // selection has to follow 甲氏 from position 0 to position 2.
  EXPECT_EQ(editor.entries, (QStringList{"乙氏", "丙氏", "甲氏"}));
  EXPECT_EQ(editor.SelectedName(), QStringLiteral("甲氏"));
}

// The item and column refreshed are the page's member's, whatever the tree
// has selected meanwhile.
TEST_F(SpouseSave, TheRefreshFollowsThePagesMemberNotTheTreesSelection) {
  AddMember(kGenealogy, QStringLiteral("陈乙"));
  OpenOn(QStringLiteral("陈甲"));
  // Select moves the tree's selection without OnPageReset, so the page remains on 陈甲.
  Select(QStringLiteral("陈乙"));
  const QString other = ItemText(QStringLiteral("陈乙"));
  editor.fields.name = QStringLiteral("王氏");
  ASSERT_TRUE(editor.SaveSpouse());
  EXPECT_TRUE(ItemText(QStringLiteral("陈甲")).contains(QStringLiteral("[王氏]")));
  EXPECT_EQ(ItemText(QStringLiteral("陈乙")), other);
  EXPECT_EQ(data.theMemberMap[QStringLiteral("陈乙")].wife, QString());
  // A wife column never written may be NULL; ifnull makes it compare as empty.
  EXPECT_EQ(Value("select ifnull(wife,'') v from info where bname=? and name='陈乙'", {kGenealogy}),
            QString());
}

TEST_F(SpouseSave, TheSavesRefuseWhatTheyCannotStore) {
  OpenOn(QStringLiteral("陈甲"));
  // The member pointer lets one loop fill a different field in each case. The limits are
  // exclusive: 99 characters of brothers are stored and 100 are refused, and the refused message
  // gives the actual length.
  const struct {
    const char* name;
    QString SpouseFields::*field;
    int length;
    const char* message;  // null: stored
  } cases[] = {
      {"一氏", &SpouseFields::brothers, 99, nullptr},
      {"二氏", &SpouseFields::brothers, 100, "兄弟100个汉字, 请减少！"},
      {"三氏", &SpouseFields::birthAddress, 150, "出生地址150个汉字, 请减少！"},
      {"四氏", &SpouseFields::description, 5000, "其他信息5000个汉字, 请减少！"},
      {"   ", &SpouseFields::brothers, 0, "配偶名称不能为空"},
  };
  for (const auto& c : cases) {
    editor.PrepareNewSpouse();
    editor.fields.name = QString::fromUtf8(c.name);
    // A length of 0 gives an empty field, so in the last case the name made of blanks is the sole
    // reason to refuse.
    editor.fields.*c.field = QString(c.length, u'兄');
    messages.clear();
    EXPECT_EQ(editor.SaveSpouse(), c.message == nullptr) << c.name;
    EXPECT_EQ(messages.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
        << c.name;
  }
  // Of the five cases just the first may reach the map.
  EXPECT_EQ(MapNames(QStringLiteral("陈甲")), QStringList{"一氏"});
  // Without a spouse-order word nothing is stored.
  editor.PrepareNewSpouse();
  editor.fields.name = QStringLiteral("五氏");
  editor.fields.orderWord = QStringLiteral("无");
  messages.clear();
  EXPECT_FALSE(editor.SaveSpouse());
  EXPECT_FALSE(editor.AutoSaveSpouse());
  // The list is not cleared between the two calls, so a single message means that one of the two
  // refusals stays silent.
  EXPECT_EQ(messages.texts(), QStringList{"请选择配偶顺序"});
}

TEST_F(SpouseSave, AnAutomaticSaveWritesOnlyWhatChanged) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  OpenOn(QStringLiteral("陈甲"));
  // The trigger turns an attempted update into a failure message, so the empty list below shows
  // that none was made. False is also the result when there is nothing to save.
  Exec("create trigger refuse_wife before update on wife begin select raise(abort,'no'); end");
  EXPECT_FALSE(editor.AutoSaveSpouse());  // unchanged: not even tried
  EXPECT_TRUE(messages.texts().isEmpty());
  Exec("drop trigger refuse_wife");
  editor.fields.nativePlace = QStringLiteral("福建");
  ASSERT_TRUE(editor.AutoSaveSpouse());
  // The native place is kept in the column and record field named hight.
  EXPECT_EQ(Value("select hight v from wife where bname=? and name='张氏'", {kGenealogy}),
            QStringLiteral("福建"));
  EXPECT_EQ(data.theSpouseMap[QStringLiteral("陈甲")].front().hight, QStringLiteral("福建"));
}

// The generation is typed freely; the row keeps what the map holds.
TEST_F(SpouseSave, AGenerationThatIsNoNumberIsStoredAsTyped) {
  OpenOn(QStringLiteral("陈甲"));
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"三世", "三世"}, {"12", "12"}, {"", "1"}};
  for (const auto& c : cases) {
    editor.PrepareNewSpouse();
    editor.fields.name = QStringLiteral("某氏");
    editor.fields.generation = QString::fromUtf8(c.typed);
    ASSERT_TRUE(editor.SaveSpouse()) << c.typed;
    // The name is read back because the second and third 某氏 are numbered by the save.
    const QString name = editor.fields.name;
    EXPECT_EQ(Value("select gene v from wife where bname=? and name=?", {kGenealogy, name}),
              QString::fromUtf8(c.stored)) << c.typed;
    // A new spouse gets the highest order so far, so it stands last in the map.
    EXPECT_EQ(data.theSpouseMap[QStringLiteral("陈甲")].back().gene, QString::fromUtf8(c.stored));
  }
  // 某氏*1 is the second case, typed as 12: a numeric generation is stored as an integer and not as
  // text.
  EXPECT_EQ(Value("select typeof(gene) v from wife where bname=? and name='某氏*1'", {kGenealogy}),
            QStringLiteral("integer"));
}

TEST_F(SpouseSave, ChangingTheSelectionStoresTheEditBeforeTheNextSpouseShows) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("李氏"), 2);
  OpenOn(QStringLiteral("陈甲"));
  editor.fields.birthDate = QStringLiteral("1901");
  // No save is called here; the change of selection has to store the edited 张氏 before the fields
  // are refilled.
  editor.OnSpouseListSelChange(1);
  EXPECT_EQ(editor.fields.name, QStringLiteral("李氏"));
  // The date typed for 张氏 must not be carried over to 李氏.
  EXPECT_EQ(editor.fields.birthDate, QString());
  EXPECT_EQ(editor.fields.orderWord, QStringLiteral("二"));
  editor.OnSpouseListSelChange(0);
  EXPECT_EQ(editor.fields.birthDate, QStringLiteral("1901"));
  EXPECT_EQ(Value("select bdate v from wife where bname=? and name='张氏'", {kGenealogy}),
            QStringLiteral("1901"));
}

TEST_F(SpouseSave, TheGenealogysOwnItemEmptiesThePage) {
  AddSpouseRow(QStringLiteral("陈甲"), QStringLiteral("张氏"), 1);
  OpenOn(QStringLiteral("陈甲"));
  ASSERT_EQ(editor.entries, QStringList{"张氏"});
  // The genealogy's name selects the root item, which stands for no member and so can have no
  // spouse.
  Select(kGenealogy);
  editor.OnPageReset();
  EXPECT_TRUE(editor.entries.isEmpty());
  EXPECT_EQ(editor.fields.name, QString());
  EXPECT_EQ(editor.fields.generation, QString());
  editor.fields.name = QStringLiteral("某氏");
  EXPECT_FALSE(editor.SaveSpouse());
  // The one row is 张氏, added at the start: emptying the page deletes nothing and the refused save
  // adds nothing.
  EXPECT_EQ(Value("select count(*) v from wife where bname=?", {kGenealogy}), QStringLiteral("1"));
}

TEST(SpouseNames, AreMadeUniqueWithTheFirstFreeNumber) {
  const QStringList list{"张氏", "张氏*1", "张氏*3"};
  // The numbers are tried upwards from 1: *1 is taken and *2 is free, so the gap is filled
  // although *3 exists.
  EXPECT_EQ(CSpouseEditor::MakeUniqueSpouseName(list, QStringLiteral("张氏")), QStringLiteral("张氏*2"));
  // Names are compared exactly, so the trailing space makes this a different name that needs no
  // number.
  EXPECT_EQ(CSpouseEditor::MakeUniqueSpouseName(list, QStringLiteral("张氏 ")), QStringLiteral("张氏 "));
  EXPECT_EQ(CSpouseEditor::MakeUniqueSpouseName({}, QStringLiteral("李氏")), QStringLiteral("李氏"));
}

}  // namespace
