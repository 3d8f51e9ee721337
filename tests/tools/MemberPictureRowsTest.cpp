// The member picture rows: their order in the list, the copy a JPEG leaves
// in .\bmp on adding, deleting, and the files the exports write.
#include <QDir>

#include "TextsFixture.h"
#include "tools/MemberPictureRows.h"

namespace {

// Follows member pictures from a chosen file to the table and out again as exported files. Rows go
// into listinfo either directly or through AddMemberPicture, and are then listed, deleted or
// exported by genealogy, name and file name. A picture's generation is not stored with it but
// worked out from the tree by the name of its owner, and it decides the order of the list.
// Outcomes come back as a PictureResult, which the last test turns into messages.
class MemberPictures : public TextsFixture {
 protected:
  // Writes the row directly, so no file is needed and no copy appears in the bmp folder. It also
  // permits names that the export refuses.
  void Store(const QString& name, const QString& file, const QByteArray& bytes = "x") {
    Exec("insert into listinfo values (?,?,?,'0',?)", {genealogy, name, file, SqlValue::FromBlob(bytes)});
  }
  // Gives "generation|name|file" for each row, with a marker text when the list cannot be read, so
  // that this differs from an empty list.
  QStringList Listed() {
    QStringList rows;
    const std::optional<std::vector<PictureRow>> listed = ListGenealogyPictures(tree, genealogy);
    if (!listed) return {QStringLiteral("<unreadable>")};
    for (const PictureRow& row : *listed)
      rows << QStringLiteral("%1|%2|%3").arg(row.generation).arg(row.name, row.fileName);
    return rows;
  }
  // The source lies in a folder of its own, so a file found in bmp must have been put there by the
  // code under test.
  QString Chosen(const QString& name, const QByteArray& bytes) {
    const QString path = folder.file(QStringLiteral("chosen/") + name);
    QDir().mkpath(folder.file(QStringLiteral("chosen")));
    WriteFileBytes(path, bytes);
    return path;
  }
};

TEST_F(MemberPictures, ListsHighestGenerationFirstOwnersByPrefixAndStrangersLast) {
  Store(QStringLiteral("陈父"), QStringLiteral("a.jpg"));
  Store(QStringLiteral("某人"), QStringLiteral("b.png"));
  Store(QStringLiteral("陈丙"), QStringLiteral("c.jpg"));
  // 陈甲李氏 is no member; its beginning 陈甲 is, so the picture gets generation 2 and stands after 陈甲
  // within that generation.
  Store(QStringLiteral("陈甲李氏"), QStringLiteral("d.jpg"));  // his spouse's picture
  Store(QStringLiteral("陈甲"), QStringLiteral("e.jpg"));
  // A row of another genealogy under a known member name: it must stay out of the list.
  Exec("insert into listinfo values ('别谱','陈父','z.jpg','0',x'00')");
  EXPECT_EQ(Listed(), (QStringList{"3|陈丙|c.jpg", "2|陈甲|e.jpg", "2|陈甲李氏|d.jpg",
                                   "1|陈父|a.jpg", "0|某人|b.png"}));
}

TEST_F(MemberPictures, TheOwnerIsFoundByAPrefixOfAtMostFiveCharacters) {
  const struct {
    const char* stored;
    int generation;
  } cases[] = {{"陈丙", 3}, {"陈丙的妻子", 3}, {"王小王小王小", 3}, {"无人", 0}, {"", 0}};
  // 0 means that no owner was found, also for an empty name. 陈丙的妻子 finds 陈丙 by its first two
  // characters. The six-character name cannot match as a whole, only through a shorter beginning.
  for (const auto& c : cases)
    EXPECT_EQ(PictureOwnerGeneration(tree, QString::fromUtf8(c.stored)), c.generation) << c.stored;
}

TEST_F(MemberPictures, AddingStoresTheFileAndCopiesOnlyJpegNamesToTheBmpFolder) {
  // The name must contain ".jpg" in lower case, anywhere: "d.jpg.bak" is copied and "b.Jpg" is
  // not. The copy gets a further ".jpg" after the full name, so a.jpg becomes a.jpg.jpg.
  const struct {
    const char* file;
    const char* copy;  // nullptr: nothing written to .\bmp
  } cases[] = {{"a.jpg", "a.jpg.jpg"}, {"b.Jpg", nullptr}, {"c.png", nullptr}, {"d.jpg.bak", "d.jpg.bak.jpg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray bytes = QByteArray("bytes of ") + c.file;
    EXPECT_EQ(AddMemberPicture(genealogy, QStringLiteral("陈甲"), Chosen(QString::fromUtf8(c.file), bytes)),
              PictureResult::Done);
    // The row is stored for each file, also for those that leave no copy.
    EXPECT_EQ(Count("select count(*) as v from listinfo where name='陈甲' and filename=?", {c.file}), 1);
    if (c.copy) {
      EXPECT_EQ(ReadFileBytes(folder.file(QStringLiteral("bmp/") + c.copy)), bytes);
    }
  }
  EXPECT_EQ(QDir(folder.file("bmp")).entryList(QDir::Files).size(), 2);
  // A file that cannot be read adds nothing, and says so.
  EXPECT_EQ(AddMemberPicture(genealogy, QStringLiteral("陈甲"), folder.file("none.jpg")), PictureResult::Missing);
  // An empty genealogy stops the call although the file exists. The count below stays at the four
  // rows added in the loop.
  EXPECT_EQ(AddMemberPicture(QString(), QStringLiteral("陈甲"), Chosen("x.jpg", "x")), PictureResult::NothingToDo);
  EXPECT_EQ(Count("select count(*) as v from listinfo"), 4);
}

TEST_F(MemberPictures, DeletingRemovesEveryRowOfTheKeysOrNone) {
  Store(QStringLiteral("陈甲"), QStringLiteral("a.jpg"));
  // The same keys twice: one chosen entry has to remove both rows.
  Store(QStringLiteral("陈甲"), QStringLiteral("a.jpg"));
  Store(QStringLiteral("陈乙"), QStringLiteral("b.jpg"));
  Store(QStringLiteral("陈丙"), QStringLiteral("c.jpg"));
  const std::vector<PictureRow> chosen = {{2, QStringLiteral("陈甲"), QStringLiteral("a.jpg")},
                                          {2, QStringLiteral("陈乙"), QStringLiteral("b.jpg")}};
  // The trigger refuses 陈乙, the second chosen entry. The rows of 陈甲 come first in the list, so the
  // count of 4 shows that nothing of a failed deletion stays behind.
  Exec("create trigger refuse before delete on listinfo when old.name='陈乙' begin select raise(abort,'no'); end");
  EXPECT_EQ(DeleteMemberPictures(genealogy, chosen), PictureResult::Failed);
  EXPECT_EQ(Count("select count(*) as v from listinfo"), 4);
  Exec("drop trigger refuse");
  EXPECT_EQ(DeleteMemberPictures(genealogy, chosen), PictureResult::Done);
  EXPECT_EQ(Listed(), QStringList{"3|陈丙|c.jpg"});
}

TEST_F(MemberPictures, ExportNamesMarkDuplicatesAndRefuseNamesThatLeaveTheFolder) {
  // "*2" after a name turns into 重名2, and the generation goes in front on request, even when it is
  // 0. The extension is .jpg whatever the stored file was called. An empty result marks a refused
  // name.
  const struct {
    const char* name;
    int generation;
    bool byGeneration;
    const char* file;
  } cases[] = {
      {"张三*2", 3, false, "张三重名2.jpg"}, {"张三*2", 3, true, "3_张三重名2.jpg"},
      {"陈甲", 0, true, "0_陈甲.jpg"},       {"a/b", 1, false, ""},
      {"..", 1, false, ""},                 {"x\\y", 2, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PictureExportName({c.generation, QString::fromUtf8(c.name), "f.png"}, c.byGeneration),
              QString::fromUtf8(c.file))
        << c.name;
}

TEST_F(MemberPictures, ExportWritesTheStoredBytesAndReportsWhatItCannotWrite) {
  Store(QStringLiteral("陈甲"), QStringLiteral("a.png"), "png bytes");
  Store(QStringLiteral("陈丙"), QStringLiteral("c.jpg"), "jpg bytes");
  const std::vector<PictureRow> rows = {{2, QStringLiteral("陈甲"), QStringLiteral("a.png")},
                                        {3, QStringLiteral("陈丙"), QStringLiteral("c.jpg")}};
  EXPECT_EQ(ExportMemberPictures(genealogy, rows, false), PictureResult::Done);
  // The stored bytes are written unchanged: the picture kept as a.png comes out under a .jpg name
  // without being converted.
  EXPECT_EQ(ReadFileBytes(folder.file("bmp/陈甲.jpg")), "png bytes");
  EXPECT_EQ(ExportMemberPictures(genealogy, rows, true), PictureResult::Done);
  EXPECT_EQ(ReadFileBytes(folder.file("bmp/3_陈丙.jpg")), "jpg bytes");

  // One unsafe name refuses the whole export before anything is written.
  Store(QStringLiteral("../陈"), QStringLiteral("z.jpg"));
  // The export by generation above left this file. It is removed so that its absence afterwards
  // proves that the valid first row was not written either.
  QFile::remove(folder.file("bmp/2_陈甲.jpg"));
  EXPECT_EQ(ExportMemberPictures(genealogy, {rows[0], {0, QStringLiteral("../陈"), QStringLiteral("z.jpg")}}, true),
            PictureResult::BadName);
  EXPECT_FALSE(QFile::exists(folder.file("bmp/2_陈甲.jpg")));

  // A folder where the file should be: the file cannot be created.
  QFile::remove(folder.file("bmp/陈甲.jpg"));
  // Making the inner folder turns 陈甲.jpg itself into a folder that is not empty, so no file can be
  // created under that name.
  QDir().mkpath(folder.file("bmp/陈甲.jpg/inside"));
  EXPECT_EQ(ExportMemberPictures(genealogy, rows, false), PictureResult::CannotWrite);
}

TEST_F(MemberPictures, EachResultIsReportedWithItsOwnMessage) {
  const struct {
    PictureResult result;
    const char* message;
  } cases[] = {{PictureResult::Done, "导出成功！"},
               {PictureResult::BadName, "名称不能含有 / \\ 或 .. ！"},
               {PictureResult::CannotWrite, "无法创建输出文件，请关闭正在使用它的程序后重试！"},
               {PictureResult::Failed, "保存失败，数据未改变！"},
               {PictureResult::Missing, "文件不存在：a.jpg"}};
  for (const auto& c : cases) {
    messages.clear();
    ReportPictureResult(c.result, QStringLiteral("导出成功！"), QStringLiteral("a.jpg"));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  messages.clear();
  // NothingToDo stays silent even though a success text is passed in.
  ReportPictureResult(PictureResult::NothingToDo, QStringLiteral("导出成功！"));
  EXPECT_TRUE(messages.texts().isEmpty());
}

}  // namespace
