// The biography documents of 统谱家谱打印输出: the generation range (mode 2)
// and the branch biographies (mode 8), with the portraits stored in the
// database.
#include <QRegularExpression>
#include <gtest/gtest.h>


#include "../support/PictureBytes.h"
#include "../support/StoredMembers.h"
#include "../support/TestSupport.h"
#include "WordTestSupport.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "word/BranchBiographies.h"
#include "word/GenerationRangeDocument.h"

namespace {

// Builds a genealogy of four members in three generations inside a temporary folder, has the two
// biography writers produce files from it, and loads those files back to compare paragraphs and
// pictures. SetUp() fills the tree, Source() hands it to a writer together with the genealogy's
// name, and Select() sets the item the branch output starts from. The portrait tests put their
// rows straight into the wife and listinfo tables, and do so before a writer runs.
class BiographyDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    ShipWordTemplates();
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    // Each pair is parent and member, so 文华 is the first generation, 德昌 and 德明 the second and 国一
    // the third.
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "国一"}});
    messages.clear();
  }
  WordDocumentSource Source() { return {tree, QStringLiteral("陈氏")}; }
  // A file that does not load is recorded as a failure but does not end the test; the empty list
  // returned then keeps the optional from being dereferenced.
  QStringList Paragraphs(const QString& path) {
    std::optional<DocxDocument> document = DocxDocument::Load(path);
    EXPECT_TRUE(document.has_value()) << path.toStdString();
    return document ? document->BodyParagraphTexts() : QStringList();
  }
  // A null name clears the selection, which the branch output takes as the whole tree.
  void Select(const char* name) {
    tree.Tree().SelectItem(name ? tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), name) : nullptr);
  }

  // Declared first, so the folder is constructed before the tree and destroyed after it.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(BiographyDocuments, TheBranchIsWrittenDepthFirstUnderHeadings) {
  Select("德昌");
  const QStringList one = Paragraphs(BranchBiographies(Source()).WriteDocument());
  // The pattern keeps only headings (blank, name, blank, numeral with 世), so biography text does
  // not enter the comparison.
  EXPECT_EQ(one.filter(QRegularExpression("^ \\S+ \\S+世$")), (QStringList{" 德昌 二世", " 国一 三世"}))
      << one.join('|').toStdString();
  Select(nullptr);
  const QStringList all = Paragraphs(BranchBiographies(Source()).WriteDocument());
  // 国一 of the third generation stands before 德明 of the second; a walk by generation would swap the
  // two.
  EXPECT_EQ(all.filter(QRegularExpression("^ \\S+ \\S+世$")),
            (QStringList{" 文华 一世", " 德昌 二世", " 国一 三世", " 德明 二世"}))
      << all.join('|').toStdString();
  // The biography stands under its heading, indented by four blanks.
  const qsizetype at = all.indexOf(" 德昌 二世");
  // Without the heading, indexOf gives -1 and the check below would look at paragraph 0 instead.
  ASSERT_GE(at, 0);
  // value() gives an empty string past the end, so a heading with nothing after it fails here
  // rather than reading out of range.
  EXPECT_TRUE(all.value(at + 1).startsWith("    ")) << all.value(at + 1).toStdString();
}

TEST_F(BiographyDocuments, TheGenerationRangeNumbersEachGenerationsFirstMember) {
  // One object serves all three outputs below, so anything it carried over from one to the next
  // would show.
  GenerationRangeDocument document(Source());
  const QStringList p = Paragraphs(document.WriteDocument(1, 3));
  const QString rule(73, u'_');
  // 德明 is missing from the list because 德昌 already carries the number of generation 2.
  EXPECT_EQ(p.filter(QRegularExpression("^\\d\\d    ")), (QStringList{"01    文华", "02    德昌", "03    国一"}))
      << p.join('|').toStdString();
  // A rule before every numbered heading but the first.
  EXPECT_EQ(p.filter(rule).size(), 2) << p.join('|').toStdString();
  // Six blanks stand in for the two digits and four blanks of a numbered heading.
  EXPECT_TRUE(p.contains("      德明")) << p.join('|').toStdString();
  // A second output of the same dialog starts again without a rule.
  const QStringList again = Paragraphs(document.WriteDocument(2, 2));
  EXPECT_TRUE(again.contains("02    德昌")) << again.join('|').toStdString();
  EXPECT_FALSE(again.join('|').contains("01    "));
  // A range that ends before it starts still gives a loadable document, only without headings.
  EXPECT_TRUE(Paragraphs(document.WriteDocument(3, 2)).filter(QRegularExpression("\\d\\d    ")).isEmpty());
}

TEST_F(BiographyDocuments, OnlyStoredPortraitsAreInserted) {
  QDir().mkpath(folder.file("in"));
  // The same file name also lies on disk. 王氏 has no listinfo row, so a picture taken from here for
  // her would make the count three.
  WriteFileBytes(folder.file("in/default.jpg"), PictureBytes(Qt::red, "JPG", QSize(16, 12)));
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,marrylist) values ('陈氏','德昌','王氏',1)"));
    ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,marrylist) values ('陈氏','德昌','李氏',2)"));
    ASSERT_TRUE(db.ExecSQL("insert into listinfo (bname,name,filename,fzip) values ('陈氏','德昌','default.jpg',?)",
                           {SqlValue::FromBlob(PictureBytes(Qt::red, "JPG", QSize(16, 12)))}));
    // A spouse's portrait is keyed by the member's name followed by the spouse's, here 德昌 and 李氏.
    ASSERT_TRUE(db.ExecSQL("insert into listinfo (bname,name,filename,fzip) values ('陈氏','德昌李氏','default.jpg',?)",
                           {SqlValue::FromBlob(PictureBytes(Qt::blue, "JPG", QSize(16, 12)))}));
  }
  Select("德昌");
  const std::optional<DocxDocument> d = DocxDocument::Load(BranchBiographies(Source()).WriteDocument());
  ASSERT_TRUE(d.has_value());
  // 德昌's own and 李氏's; 王氏 has none stored.
  EXPECT_EQ(d->Pictures().size(), 2u);
}

TEST_F(BiographyDocuments, BothDocumentsEmbedThePortraitsInSpouseOrder) {
  // Three colours give three different byte strings, so the comparison at the end shows order as
  // well as number.
  const QByteArray own = PictureBytes(Qt::red, "JPG", QSize(16, 12));
  const QByteArray first = PictureBytes(Qt::green, "JPG", QSize(16, 12));
  const QByteArray second = PictureBytes(Qt::blue, "JPG", QSize(16, 12));
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // Entered against their order, so that entry order would show.
    ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,marrylist) values ('陈氏','德昌','李氏',2)"));
    ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,marrylist) values ('陈氏','德昌','王氏',1)"));
    ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,marrylist) values ('陈氏','德明','赵氏',1)"));
    // Captures db by reference, so it is usable only inside this block. The picture is bound as a
    // blob parameter, not written into the SQL text.
    const auto store = [&](const char* key, const char* file, const QByteArray& bytes) {
      return db.ExecSQL("insert into listinfo (bname,name,filename,fzip) values ('陈氏',?,?,?)",
                        {QString::fromUtf8(key), QString::fromUtf8(file), SqlValue::FromBlob(bytes)});
    };
    ASSERT_TRUE(store("德昌李氏", "default.jpg", second));
    ASSERT_TRUE(store("德昌", "default.jpg", own));
    ASSERT_TRUE(store("德昌王氏", "default.jpg", first));
    // Other pictures of a member and of a spouse are no portraits.
    ASSERT_TRUE(store("德明", "other.jpg", own));
    ASSERT_TRUE(store("德明赵氏", "other.jpg", own));
  }
  // The member comes first, then the spouses by marrylist: 王氏 with 1, 李氏 with 2.
  const std::vector<QByteArray> expected{own, first, second};
  GenerationRangeDocument range(Source());
  // Generations 1 to 3 take in 德明 too, so his other.jpg or 赵氏's would appear as an extra picture.
  for (const QString& path : {BranchBiographies(Source()).WriteDocument(), range.WriteDocument(1, 3)}) {
    const std::optional<DocxDocument> d = DocxDocument::Load(path);
    ASSERT_TRUE(d.has_value()) << path.toStdString();
    EXPECT_EQ(d->Pictures(), expected) << path.toStdString();
  }
}

}  // namespace
