// Saving a member: insert or update in one transaction, the spouse passed on
// to the children, the cached records and the tree item afterwards.
#include "MemberFixture.h"

namespace {

using Mode = MemberEditor::SaveMode;
using Outcome = MemberEditor::SaveOutcome;

// Exercises saving a member page against a real table, the cached records and the tree items. A
// test loads a page, edits its fields, saves it by button or automatically, and then compares the
// outcome with the columns, the records and the item's label, which have to agree. The button
// writes even an unchanged page, while the automatic save skips a page without edits. Other tests
// put a trigger, a deletion or another genealogy in the way and check that the save is refused as
// a whole.
class MemberSave : public MemberFixture {
 protected:
  // The child's parents as the table and as the cached record hold them.
  QString Parents(const QString& child) {
    // Column gives "<null>" for a NULL while a record holds an empty string, so untouched parents
    // read "<null>/<null> | /" and parents passed on read "陈甲/张氏 | 陈甲/张氏". One comparison thus
    // catches a table and a cache that disagree.
    const struInfo* r = tree.FindMember(child);
    return Column(child, "father") + "/" + Column(child, "mother") + " | " +
           (r ? r->father + "/" + r->mother : QStringLiteral("<no record>"));
  }
};

TEST_F(MemberSave, AnUpdateWritesEveryFieldAndRelabelsTheItem) {
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.bdate = QStringLiteral("1900");
  page.date2 = QStringLiteral("1960");
  // The apostrophe would end the string early if the text were pasted into the SQL, so it has to
  // come back from the table intact.
  page.memo = QStringLiteral("务农'善书");
  page.rankName = QStringLiteral("行二");
  page.statistic = QStringLiteral("1");
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "memo"), QStringLiteral("务农'善书"));
  // The rank word is stored as a number too: 行二 gives listnum 2, in the row and in the record.
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "listnum"), QStringLiteral("2"));
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "statistic"), QStringLiteral("1"));
  // An empty string is expected here, not a NULL, which Column would return as "<null>".
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "old"), QString());
  const struInfo* record = tree.FindMember(QStringLiteral("陈甲"));
  EXPECT_EQ(record->bdate, QStringLiteral("1900"));
  EXPECT_EQ(record->listnum_name, QStringLiteral("行二"));
  EXPECT_EQ(record->listnum, 2);
  // The first bracket stays empty because 陈甲 has no spouse here; the last joins bdate and date2
  // with a tilde.
  const QString label = QStringLiteral("陈甲[][二世][行二][1900~1960]");
  EXPECT_EQ(editor.ItemText(), label);
  EXPECT_EQ(ItemOf(QStringLiteral("陈甲"))->text, label);
}

TEST_F(MemberSave, AMansOneSpouseBecomesTheMotherOfHisChildrenButNotOfTheAdopted) {
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.wife = QStringLiteral("张氏");
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_EQ(Parents(QStringLiteral("陈丙")), QStringLiteral("陈甲/张氏 | 陈甲/张氏"));
  EXPECT_EQ(Parents(QStringLiteral("陈丁")), QStringLiteral("<null>/<null> | /"));
}

TEST_F(MemberSave, SeveralSpousesLeaveTheChildrenAsTheyWere) {
  // The second list uses the full-width comma, which must separate names just as the ASCII one
  // does. Taken for a single name, the whole list would become the children's mother.
  for (const char* spouses : {"张氏,王氏", "张氏，王氏"}) {
    MemberFields page = Load(QStringLiteral("陈甲"));
    page.wife = QString::fromUtf8(spouses);
    EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved) << spouses;
    EXPECT_EQ(Column(QStringLiteral("陈甲"), "wife"), QString::fromUtf8(spouses));
    EXPECT_EQ(Parents(QStringLiteral("陈丙")), QStringLiteral("<null>/<null> | /")) << spouses;
  }
}

TEST_F(MemberSave, AWomansChildrenGetHerHusbandAsFatherAndHerAsMother) {
  // Nothing is edited, so the husband 王某 comes from what was already there, and the button save
  // alone passes him on.
  MemberFields page = Load(QStringLiteral("陈乙"));
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_EQ(Parents(QStringLiteral("王小")), QStringLiteral("王某/陈乙 | 王某/陈乙"));
}

// The parents follow the member's own sex even when the member has no cached
// record (before, an uncached man was taken for a woman).
TEST_F(MemberSave, AnUncachedMansChildrenStillGetHimAsFather) {
  tree.theMemberMap.erase(QStringLiteral("陈甲"));
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.wife = QStringLiteral("张氏");
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_EQ(Parents(QStringLiteral("陈丙")), QStringLiteral("陈甲/张氏 | 陈甲/张氏"));
}

TEST_F(MemberSave, TheAutomaticSaveLeavesTheChildrenOfAnAdoptedMemberAlone) {
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.wife = QStringLiteral("张氏");
  // With son2 set, the save mode decides: the automatic save stores the wife but leaves the
  // parents of 陈丙 untouched.
  page.son2 = QStringLiteral("出继");
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Saved);
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "wife"), QStringLiteral("张氏"));
  EXPECT_EQ(Parents(QStringLiteral("陈丙")), QStringLiteral("<null>/<null> | /"));
  // The page holds no new edit by now, yet the button writes again and this time passes the
  // parents on.
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_EQ(Parents(QStringLiteral("陈丙")), QStringLiteral("陈甲/张氏 | 陈甲/张氏"));
}

TEST_F(MemberSave, AChangeOfTheMembersSexReachesTheChildrensParentSex) {
  // The sex is changed on the tree item, not in a page field, so the flag is set before the page
  // is loaded and saved.
  ItemOf(QStringLiteral("陈甲"))->female = true;
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.wife = QStringLiteral("赵某");
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "sex"), QStringLiteral("女"));
  EXPECT_EQ(Column(QStringLiteral("陈丙"), "upsex"), QStringLiteral("女"));
  EXPECT_EQ(CountRows("select count(*) as n from tre where bname=? and up=? and upsex='女'",
                      {genealogy, QStringLiteral("陈甲")}),
            2);
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->sex, QStringLiteral("女"));
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈丙"))->upsex, QStringLiteral("女"));
  // For a woman the wife field names her husband, so 赵某 lands in father and 陈甲 in mother.
  EXPECT_EQ(Parents(QStringLiteral("陈丙")), QStringLiteral("赵某/陈甲 | 赵某/陈甲"));
}

TEST_F(MemberSave, AnUnchangedPageIsNotWrittenByTheAutomaticSave) {
  MemberFields page = Load(QStringLiteral("陈甲"));
  const QString label = ItemOf(QStringLiteral("陈甲"))->text;
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Unchanged);
  // The x in old is a probe: a save that writes empties the column, so its survival shows that the
  // row was not updated.
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "old"), QStringLiteral("x"));
  EXPECT_EQ(ItemOf(QStringLiteral("陈甲"))->text, label);
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Saved);
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "old"), QString());
}

// Every editable field counts, so no edit is lost when the selection moves.
TEST_F(MemberSave, AnEditOfAnyFieldIsAChange) {
  const MemberFields shown = Load(QStringLiteral("陈甲"));
  EXPECT_TRUE(editor.IsUnchanged(shown));
  for (const MemberFieldControl& control : MemberFieldControls()) {
    // A fresh copy for each control keeps the difference to one field. Appending, rather than
    // assigning, changes the value even where the field already holds text.
    MemberFields page = shown;
    page.*control.field += QStringLiteral("改");
    EXPECT_FALSE(editor.IsUnchanged(page)) << control.column;
  }
}

TEST_F(MemberSave, AnEditSavedAutomaticallyIsKeptAcrossAReopen) {
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.face = QStringLiteral("松园");
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Saved);
  Open();
  EXPECT_EQ(Load(QStringLiteral("陈甲")).face, QStringLiteral("松园"));
}

TEST_F(MemberSave, ARejectedStatementChangesNeitherTheRecordsNorTheTree) {
  // The trigger makes SQLite abort an update of info, so the save fails once it reaches that
  // table.
  Exec("create trigger refuse before update on info begin select raise(abort, 'refused'); end");
  MemberFields page = Load(QStringLiteral("陈甲"));
  const QString label = ItemOf(QStringLiteral("陈甲"))->text;
  // One edit would reach the children and the other the label, so both kinds of follow-up work are
  // seen to stay undone.
  page.wife = QStringLiteral("张氏");
  page.bdate = QStringLiteral("1900");
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Failed);
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->wife, QString());
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈丙"))->mother, QString());
  EXPECT_EQ(ItemOf(QStringLiteral("陈甲"))->text, label);
  EXPECT_EQ(editor.ItemText(), label);
  EXPECT_EQ(Column(QStringLiteral("陈甲"), "bdate"), QStringLiteral("<null>"));
  // The page still differs from what is stored: the next save tries again.
  EXPECT_FALSE(editor.IsUnchanged(page));
}

// A member without a row is inserted once; later automatic saves update it.
TEST_F(MemberSave, TheAutomaticSaveNeverInsertsAMemberTwice) {
  // The row and the cached record go but the tree item is left alone, so the first save has to
  // insert instead of update.
  Exec("delete from info where bname=? and name=?", {genealogy, QStringLiteral("陈丙")});
  tree.theMemberMap.erase(QStringLiteral("陈丙"));
  MemberFields page = Load(QStringLiteral("陈丙"));
  EXPECT_EQ(page.gene, QString());
  page.gene = QStringLiteral("3");
  page.rankName = QStringLiteral("行一");
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Saved);
  // A second edit is needed: without one the save would return Unchanged and not show whether it
  // inserts or updates.
  page.bdate = QStringLiteral("1930");
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Saved);
  EXPECT_EQ(CountRows("select count(*) as n from info where bname=? and name=?", {genealogy, QStringLiteral("陈丙")}), 1);
  EXPECT_EQ(Column(QStringLiteral("陈丙"), "bdate"), QStringLiteral("1930"));
  // The test sets neither the parent nor the sex, yet the inserted row must hold both.
  EXPECT_EQ(Column(QStringLiteral("陈丙"), "up"), QStringLiteral("陈甲"));
  EXPECT_EQ(Column(QStringLiteral("陈丙"), "sex"), QStringLiteral("男"));
}

// What the page still shows of a deleted member does not bring it back.
TEST_F(MemberSave, ADeletedMemberIsNotWrittenBack) {
  MemberFields page = Load(QStringLiteral("陈丙"));
  page.bdate = QStringLiteral("1930");
  // DeleteMember takes no name, so it relies on 陈丙 being selected after Load.
  ASSERT_TRUE(tree.DeleteMember());
  // What the deletion itself reported is dropped, so the last check hears nothing but the two
  // saves.
  messages.clear();
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Skipped);
  EXPECT_EQ(editor.Save(page, Mode::Button), Outcome::Skipped);
  EXPECT_EQ(CountRows("select count(*) as n from info where bname=? and name=?", {genealogy, QStringLiteral("陈丙")}), 0);
  EXPECT_TRUE(messages.texts().isEmpty());
}

// The member shown belongs to the genealogy it was taken from: once another
// is open, a save must not write it there.
TEST_F(MemberSave, AMemberOfAnotherGenealogyIsNotSaved) {
  MemberFields page = Load(QStringLiteral("陈甲"));
  page.bdate = QStringLiteral("1900");
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("李氏")));
  ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("李氏"), tree.OpenOptions()));
  EXPECT_EQ(editor.Save(page, Mode::Auto), Outcome::Skipped);
  // The query leaves out bname on purpose: a copy written into 李氏 would raise the count to 2.
  EXPECT_EQ(CountRows("select count(*) as n from info where name=?", {QStringLiteral("陈甲")}), 1);
}

}  // namespace
