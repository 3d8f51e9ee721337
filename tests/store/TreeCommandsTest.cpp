// The member tree's commands beside add, modify and delete: a brother or a
// child from the member page, the branch text file and the picture import.
#include <gtest/gtest.h>

#include <filesystem>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "GenealogyFixture.h"
#include "PictureBytes.h"
#include "platform/PictureFile.h"
#include "store/FilePhy.h"
#include "store/PictureStore.h"

namespace {

// A tree whose name dialog answers from a script and that logs the page save.
class ScriptedCommandTree : public CTreeListData {
 public:
  QString name;
  int sex = 0;
  bool cancel = false;
  QStringList log;

 protected:
  // Logs before it looks at cancel, so a cancelled dialog still shows in the log; typed and
  // sexChoice then stay as the caller passed them.
  bool RunNewMemberDialog(const QString& parent, QString& typed, int& sexChoice) override {
    log << "dialog under " + parent;
    if (cancel) return false;
    typed = name;
    sexChoice = sex;
    return true;
  }
  // Only logs, so the tests can see that the shown member is saved before the dialog opens.
  void SaveShownMember() override { log << "save"; }
};

class NewRelativeTest : public ::testing::Test {
 protected:
  // The rows go in before Open, which builds the tree from them. Messages are cleared last so that
  // a test can compare the whole list with what its own commands reported.
  void SetUp() override {
    t.Add({.name = "甲", .id = 1});
    t.Add({.name = "乙", .up = "甲", .id = 2, .gene = "2"});
    t.Open(data);
    t.messages.clear();
  }
  // Declared before data, so the fixture is set up first and outlives the tree that works on it.
  GenealogyTest t;
  ScriptedCommandTree data;
};

TEST_F(NewRelativeTest, BrotherAndChildGoWhereTheSelectionSays) {
  using R = CTreeListData::Relative;
  // The cases share one tree, and each adds to what the earlier ones left. 丙 becomes 行二 because 乙
  // is already a child of 甲, while 戊 is 行一 as the first child of 乙. With the genealogy's own item
  // or nothing selected there is no member to save, so the log holds the dialog alone.
  struct Case {
    const char* selected;  // null: nothing selected
    R relative;
    const char* name;
    int sex;
    QStringList log;
    const char* parent;
    const char* text;  // null: not compared
  } cases[] = {
      {"乙", R::Brother, "丙", 0, {"save", "dialog under 甲"}, "甲", "丙[][二世][行二][~]"},
      {"甲", R::Brother, "丁", 1, {"save", "dialog under 陈氏"}, "陈氏", nullptr},
      {"乙", R::Child, "戊", 0, {"save", "dialog under 乙"}, "乙", "戊[][三世][行一][~]"},
      {"陈氏", R::Child, "己", 0, {"dialog under 陈氏"}, "陈氏", nullptr},
      {nullptr, R::Child, "庚", 1, {"dialog under 陈氏"}, "陈氏", nullptr},
  };
  for (const Case& c : cases) {
    // Each case has to set its selection afresh, because a successful command leaves the item it
    // added selected.
    if (c.selected)
      GenealogyTest::Select(data, c.selected);
    else
      data.Tree().SelectItem(nullptr);
    data.log.clear();
    data.name = c.name;
    data.sex = c.sex;
    ASSERT_TRUE(data.AddRelative(c.relative)) << c.name;
    EXPECT_EQ(data.log, c.log) << c.name;
    const TreeItem* added = data.Tree().GetSelectedItem();
    if (c.text) {
      EXPECT_EQ(added->text, c.text);
    }
    // The genealogy's own item is not a member and cannot be found by member name, so a top-level
    // addition is compared with GenealogyRootItem instead.
    EXPECT_EQ(added->parent, QString(c.parent) == t.genealogy
                                 ? data.GenealogyRootItem()
                                 : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(),
                                                             c.parent)) << c.name;
    EXPECT_EQ(added->image, c.sex == 1 ? kImageFemale : kImageMale) << c.name;
    EXPECT_EQ(data.FindMember(c.name)->up, c.parent);
    EXPECT_EQ(t.Count("select count(*) as n from tre where bname=? and name=? and up=?",
                      {t.genealogy, c.name, c.parent}), 1) << c.name;
  }
  EXPECT_TRUE(t.messages.texts().isEmpty());
}

TEST_F(NewRelativeTest, RefusalsAndCancelLeaveEverythingAlone) {
  using R = CTreeListData::Relative;
  const QString before = GenealogyTest::Dump(data.Tree());
  GenealogyTest::Select(data, t.genealogy);
  EXPECT_FALSE(data.AddRelative(R::Brother));
  data.Tree().SelectItem(nullptr);
  EXPECT_FALSE(data.AddRelative(R::Brother));
  // One message for each of the two refusals. The empty log shows that both came before the save
  // and the dialog.
  EXPECT_EQ(t.messages.texts(), QStringList(2, "请先在树上选择族人   !"));
  EXPECT_TRUE(data.log.isEmpty());

  GenealogyTest::Select(data, "乙");
  data.cancel = true;
  EXPECT_FALSE(data.AddRelative(R::Child));
  data.cancel = false;
  // An item text is the name followed by bracketed fields, as in 丙[][二世][行二][~], so a bracket
  // inside a name would blur where the name ends.
  data.name = "乙]";
  EXPECT_FALSE(data.AddRelative(R::Child));
  EXPECT_EQ(t.messages.texts().last(), "不能输入 [与 ]");

  // A write the database refuses: no item, no map entry, the save-failed message.
  t.Exec("create trigger refuse before insert on info when new.name='辛' "
         "begin select raise(abort, 'refused'); end");
  data.name = "辛";
  EXPECT_FALSE(data.AddRelative(R::Child));
  EXPECT_EQ(t.messages.texts().last(), "保存失败，数据未改变！");
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()), before);
  EXPECT_EQ(data.FindMember("辛"), nullptr);
  // The trigger refuses the info row, yet tre is checked: the two rows belong to one unit, and
  // neither may stay without the other.
  EXPECT_EQ(t.Count("select count(*) as n from tre where name='辛'"), 0);

  CTreeListData closed;
  EXPECT_FALSE(closed.AddRelative(R::Child));
  EXPECT_EQ(t.messages.texts().last(), "请先选择族人   !");
}

TEST(BranchTextFileTest, WritesTheBranchInsideItsFolderAndReplacesIt) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .up = "甲", .id = 2, .gene = "2"});
  t.Add({.name = "丙", .up = "乙", .id = 3, .gene = "3"});
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "甲");
  // The folder is made when missing.
  ASSERT_TRUE(QDir(t.folder.file("file")).removeRecursively());
  const QString path = data.WriteBranchTextFile();
  // The file is named after the whole text of the selected item, not just the member's name.
  EXPECT_EQ(path, t.folder.file("file/甲[][一世][行一][~].txt"));
  CFilePhy file(path);
  QStringList lines;
  for (int i = 0; i < file.GetLineCount(); ++i) {
    QString line;
    file.ReadLine(i, line);
    lines << line;
  }
  // The selected 甲 appears only in the file name; the lines hold the descendants, one each, with a
  // prefix that depends on depth.
  EXPECT_EQ(lines, (QStringList{"谱乙[][二世][行一][~]", " ┗丙[][三世][行一][~]"}));
  // Exporting again replaces the file instead of appending to it.
  EXPECT_EQ(data.WriteBranchTextFile(), path);
  // Appending would have given four lines.
  EXPECT_EQ(CFilePhy(path).GetLineCount(), 2);
}

TEST(BranchTextFileTest, AnItemTextThatWouldLeaveTheFolderIsRefused) {
  GenealogyTest t;
  CTreeListData data;
  t.Open(data);
  // The first text would climb out of the folder, the second has slashes only through its date,
  // and the third holds a backslash. The items are inserted straight into the tree, so no check on
  // member names stands in the way.
  for (const char* text : {"../外", "甲[][一世][行一][1990/5/3~]", "a\\b"}) {
    TreeItem* item = data.Tree().InsertItem(text, 0, 2, data.Tree().GetRootItem());
    data.Tree().SelectItem(item);
    t.messages.clear();
    EXPECT_TRUE(data.WriteBranchTextFile().isEmpty()) << text;
    EXPECT_EQ(t.messages.texts(), QStringList(1, "名称不能含有 / \\ 或 .. ！")) << text;
  }
  EXPECT_TRUE(QDir(t.folder.path()).entryList({"*.txt"}, QDir::Files).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(t.folder.file("外.txt")));
}

// The tests store these PNG bytes under .jpg names, so the import has to go by what the file
// decodes to, not by its extension. Different colours give different bytes, which tells the
// portraits apart.
QByteArray PngBytes(QColor colour) { return PictureBytes(colour, "PNG", QSize(4, 4)); }

class PictureImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two spouses in one field. A spouse's picture is filed under the member's name followed by
    // the spouse's, so 乙 is looked up as 甲乙.jpg.
    t.Add({.name = "甲", .id = 1, .wife = "乙,丙"});
    t.Add({.name = "丁", .id = 2, .listnum = "2"});
    t.Open(data);
    QDir().mkpath(t.folder.file("bmp"));
    t.messages.clear();
  }
  void Put(const QString& file, const QByteArray& bytes) { WriteFileBytes(t.folder.file("bmp/" + file), bytes); }
  // The marker sets a missing portrait apart from one that is stored but empty.
  QByteArray Stored(const QString& name) { return ReadPortrait(t.genealogy, name).value_or("<none>"); }
  GenealogyTest t;
  CTreeListData data;
};

TEST_F(PictureImportTest, MembersAndSpousesGetTheirFilesWhenTheyDecode) {
  const QByteArray red = PngBytes(Qt::red), blue = PngBytes(Qt::blue);
  Put("甲.jpg", red);
  Put("甲乙.jpg", blue);
  ASSERT_TRUE(data.ImportMemberPictures());
  EXPECT_EQ(t.messages.texts(), QStringList{"图形资料批量成功"});
  EXPECT_EQ(Stored("甲"), red);
  EXPECT_EQ(Stored("甲乙"), blue);
  // A member without a file is passed over and does not spoil the success message.
  EXPECT_EQ(Stored("丁"), "<none>");
  EXPECT_EQ(data.FindMember("甲")->portrait, "甲");
  // Twice gives the same rows as once.
  ASSERT_TRUE(data.ImportMemberPictures());
  // One row each for 甲 and 甲乙: the second import replaced them instead of adding two more.
  EXPECT_EQ(t.Count("select count(*) as n from listinfo where bname=?", {t.genealogy}), 2);
}

TEST_F(PictureImportTest, AnUndecodableFileIsRefusedAndTheOldPortraitStays) {
  const QByteArray old = PngBytes(Qt::green);
  t.Exec(kInsertPortraitSql, {t.genealogy, "丁", SqlValue::FromBlob(old)});
  Put("丁.jpg", "not a picture");
  Put("甲.jpg", PngBytes(Qt::red));
  // A file that does not decode makes the whole call return false, but the remaining files are
  // still imported, as 甲 shows below.
  EXPECT_FALSE(data.ImportMemberPictures());
  EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(kUnreadablePictureMessage) + "\n丁.jpg"});
  EXPECT_EQ(Stored("丁"), old);
  EXPECT_EQ(Stored("甲"), PngBytes(Qt::red));
}

TEST_F(PictureImportTest, AFailedWriteChangesNoPortraitAndClaimsNoSuccess) {
  const QByteArray old = PngBytes(Qt::green);
  t.Exec(kInsertPortraitSql, {t.genealogy, "甲", SqlValue::FromBlob(old)});
  // Only the spouse's row is refused, yet the member's new portrait has to go back too. Unlike an
  // undecodable file, a failed write undoes the whole import.
  t.Exec("create trigger refuse before insert on listinfo when new.name='甲乙' "
         "begin select raise(abort, 'refused'); end");
  Put("甲.jpg", PngBytes(Qt::red));
  Put("甲乙.jpg", PngBytes(Qt::blue));
  EXPECT_FALSE(data.ImportMemberPictures());
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(Stored("甲"), old);
  EXPECT_EQ(Stored("甲乙"), "<none>");
}

TEST_F(PictureImportTest, NamesThatWouldLeaveTheFolderAreNotLookedUp) {
  t.Add({.name = "../甲", .id = 3, .listnum = "3"});
  t.Open(data);
  // This is where bmp/../甲.jpg would lead. The file exists and decodes, so the missing portrait
  // shows that the name was never looked up.
  WriteFileBytes(t.folder.file("甲.jpg"), PngBytes(Qt::red));
  ASSERT_TRUE(data.ImportMemberPictures());
  EXPECT_EQ(Stored("../甲"), "<none>");

  // Without its folder the import creates an empty one and still succeeds, since no file is
  // required.
  std::filesystem::remove_all(t.folder.file("bmp").toStdString());
  ASSERT_TRUE(data.ImportMemberPictures());
  EXPECT_TRUE(QDir(t.folder.file("bmp")).exists());
}

TEST(PictureImportClosedTest, NeedsAnOpenGenealogy) {
  GenealogyTest t;
  CTreeListData data;
  EXPECT_FALSE(data.ImportMemberPictures());
  EXPECT_EQ(t.messages.texts(), QStringList{"请先新建或打开族谱   !"});
}

}  // namespace
