// The table documents of 统谱家谱打印输出 on small stored genealogies: the
// couple tables, the plain member list, the three-generation tables and the
// generation list, read back from the written .docx.
#include <gtest/gtest.h>

#include "../support/PictureBytes.h"
#include "../support/StoredMembers.h"
#include "../support/TestSupport.h"
#include "WordTestSupport.h"
#include "store/QXDataBase.h"
#include "word/CoupleTableDocument.h"
#include "word/GenerationListDocument.h"
#include "word/PlainMemberList.h"
#include "word/ThreeGenerationTables.h"
#include "word/ThreeGenerationTexts.h"

namespace {

// Stores small genealogies, has a document class write its .docx and loads that file again to
// compare paragraphs and cells as text. SetUp ships the templates and opens 陈氏; a test then adds
// members, changes rows and spouses by SQL, and builds the document over Source afterwards.
// Several documents may be written in one test from the same tree, so changed rows and labels
// carry over to the later ones. Tables, rows and columns are counted from 1.
class WordTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ShipWordTemplates();
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    // Drops whatever creating and opening reported, so a test sees only messages of its own steps.
    messages.clear();
  }
  void Members(std::initializer_list<std::pair<const char*, const char*>> members) {
    AddStoredMembers(tree, members);
  }
  void Set(const char* table, const char* column, const char* name, const QString& value) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // value and the member's name are bound.
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("update %1 set %2=? where bname='陈氏' and name=?")
                               .arg(QString::fromUtf8(table), QString::fromUtf8(column)),
                           {value, QString::fromUtf8(name)}));
  }
  void Spouse(const char* husband, const char* name, int order, const char* bdate, const char* date2) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // The order goes into marrylist, which the descriptions print as 嫁娶顺序.
    ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,marrylist,bdate,date2) values ('陈氏',?,?,?,?,?)",
                           {husband, name, order, bdate, date2}));
  }
  WordDocumentSource Source() { return {tree, QStringLiteral("陈氏")}; }
  DocxDocument Written(const QString& path) {
    std::optional<DocxDocument> document = DocxDocument::Load(path);
    // ASSERT_TRUE cannot be used in a function that returns a value. A failed load is recorded
    // with its path, and the empty document lets the test go on without touching an empty
    // optional.
    EXPECT_TRUE(document.has_value()) << path.toStdString();
    return document ? std::move(*document) : DocxDocument();
  }
  // The cell's paragraphs joined by "/"; "?" for a cell the table lacks.
  static QString CellText(const DocxDocument& document, int table, int row, int column) {
    for (const DocxDocument::Cell& cell : document.Cells())
      if (cell.table == table && cell.row == row && cell.column == column) return cell.paragraphs.join(u'/');
    // Differs from "", which means that the cell exists and is empty.
    return QStringLiteral("?");
  }
  static int Columns(const DocxDocument& document, int table) {
    // The highest column number in any row counts as the width; a table that does not exist gives
    // 0.
    int widest = 0;
    for (const DocxDocument::Cell& cell : document.Cells())
      if (cell.table == table) widest = std::max(widest, cell.column);
    return widest;
  }

  // Members are destroyed in reverse order, so the working folder outlives the tree.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(WordTables, CoupleTablesOnePerSpouseWithDatesAndThePictures) {
  Members({{"陈氏", "文华"}, {"文华", "德昌"}});
  Set("info", "bdate", "文华", "1900");
  Set("info", "date2", "文华", "1980");
  Spouse("文华", "王氏", 1, "1902", "");
  Spouse("德昌", "李氏", 1, "", "");
  QDir().mkpath(folder.file("bmp"));
  WriteFileBytes(folder.file("bmp/王氏.jpg"), PictureBytes(Qt::red, "JPG", QSize(16, 12)));
  const QString path = CoupleTableDocument(Source()).WriteDocument();
  ASSERT_EQ(path, folder.file("file/陈氏.docx"));
  const DocxDocument d = Written(path);
  EXPECT_EQ(d.BodyParagraphTexts().value(0), "陈氏");
  // One table for each of the two spouses: 文华 with 王氏, then 德昌 with 李氏.
  ASSERT_EQ(d.TableCount(), 2);
  EXPECT_EQ(CellText(d, 1, 3, 2), "文华");
  EXPECT_EQ(CellText(d, 1, 3, 3), "王氏");
  // Both dates are joined by two underscores, which stay when the second is empty, as in 1902__
  // for 王氏.
  EXPECT_EQ(CellText(d, 1, 4, 2), "1900__1980");
  EXPECT_EQ(CellText(d, 1, 4, 3), "1902__");
  EXPECT_EQ(CellText(d, 1, 7, 2), "1");
  EXPECT_EQ(CellText(d, 2, 3, 2), "德昌");
  EXPECT_EQ(CellText(d, 2, 8, 2), "文华");
  // The spouse's picture in row 2, cell 2; the member has none.
  EXPECT_EQ(d.Pictures().size(), 1u);

  // Without a couple only the genealogy's name is typed and the template's
  // one table stays.
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL("delete from wife where bname='陈氏'"));
  const DocxDocument empty = Written(CoupleTableDocument(Source()).WriteDocument());
  EXPECT_EQ(empty.TableCount(), 1);
  // An empty text rather than "?" shows that the template's cell is there and was not filled.
  EXPECT_EQ(CellText(empty, 1, 3, 2), "");
}

TEST_F(WordTables, ThePlainListTitlesTheDocumentAndLabelsEveryLine) {
  const QString rule(78, u'_');
  const DocxDocument none = Written(PlainMemberList(Source()).WriteDocument());
  EXPECT_EQ(none.BodyParagraphTexts().mid(0, 3), (QStringList{"族谱名称：陈氏", " ", rule}));
  EXPECT_EQ(none.BodyParagraphTexts().size(), 4);

  Members({{"陈氏", "文华"}});
  Set("info", "live", "文华", "东街");
  const QStringList p = Written(PlainMemberList(Source()).WriteDocument()).BodyParagraphTexts();
  const qsizetype name = p.indexOf("姓名: 文华");
  // indexOf gives -1 for a missing line; stopping here keeps the slice below from starting at a
  // wrong place.
  ASSERT_GT(name, 0) << p.join('|').toStdString();
  // Labels are written even when their value is empty, as with 配偶 and 字辈 here.
  EXPECT_EQ(p.mid(name, 7), (QStringList{"姓名: 文华", "性别:男", "配偶: ", "父亲: ", "母亲: ", "世: 1", "字辈: "}))
      << p.join('|').toStdString();
  EXPECT_TRUE(p.contains("通讯方式: 东街"));
  EXPECT_TRUE(p.contains("描述 "));
  EXPECT_EQ(p.filter(rule).size(), 2);

  // The field holding the branch name is never listed.
  tree.m_strContactLabel = QStringLiteral("支系名称");
  const QStringList branch = Written(PlainMemberList(Source()).WriteDocument()).BodyParagraphTexts();
  EXPECT_TRUE(branch.filter("东街").isEmpty()) << branch.join('|').toStdString();
}

TEST_F(WordTables, AnAncestorWithThreeChildrenFillsOneTable) {
  Members({{"陈氏", "文华"}, {"文华", "德一"}, {"文华", "德二"}, {"文华", "德三"}});
  Set("info", "bdate", "德一", "1920");
  Set("info", "date2", "德一", "1990");
  Set("info", "date2", "德二", "1995");
  Spouse("文华", "王氏", 1, "1902", "");
  const DocxDocument d = Written(ThreeGenerationTables(Source()).WriteDocument());
  // One table per family: no blank copy for the top members' row.
  ASSERT_EQ(d.TableCount(), 1);
  EXPECT_EQ(CellText(d, 1, 1, 1), "陈氏");
  EXPECT_EQ(CellText(d, 1, 1, 3), "");  // generation 2 has no grandparents' number
  EXPECT_EQ(CellText(d, 1, 2, 1), "文华世系");
  EXPECT_TRUE(CellText(d, 1, 2, 2).startsWith("文华/  父亲 ")) << CellText(d, 1, 2, 2).toStdString();
  EXPECT_TRUE(CellText(d, 1, 2, 2).contains("配偶 王氏,生辰 1902")) << CellText(d, 1, 2, 2).toStdString();
  EXPECT_EQ(CellText(d, 1, 2, 3), "第1世");
  EXPECT_EQ(CellText(d, 1, 3, 1), "第1页");
  // The three children cover the date forms: both dates give 生辰 1920~1990, the second alone gives
  // ~1995, and none leaves only the name before 排行. Each child is a paragraph of its own, hence
  // the "/".
  EXPECT_TRUE(CellText(d, 1, 3, 2).startsWith("德一,生辰 1920~1990,排行 1/德二~1995,排行 2/德三,排行 3"))
      << CellText(d, 1, 3, 2).toStdString();
  EXPECT_EQ(CellText(d, 1, 3, 3), "第2世");
}

TEST_F(WordTables, ANameDescribedOnceIsBareLater) {
  Members({{"陈氏", "文华"}, {"文华", "德昌"}, {"德昌", "国一"}});
  Spouse("文华", "王氏", 1, "", "");
  Spouse("德昌", "李氏", 1, "", "");
  const DocxDocument d = Written(ThreeGenerationTables(Source()).WriteDocument());
  // 文华 and 德昌 have children and get a table each; 国一 has none and gets no table.
  ASSERT_EQ(d.TableCount(), 2);
  EXPECT_TRUE(CellText(d, 1, 2, 2).startsWith("文华/")) << CellText(d, 1, 2, 2).toStdString();
  // 文华 was described in table 1, so as the grandparent in table 2 he is a bare name.
  EXPECT_EQ(CellText(d, 2, 1, 2), "文华");
  // Being listed among the children of table 1 does not count as described, so 德昌 gets his full
  // text here.
  EXPECT_TRUE(CellText(d, 2, 2, 2).startsWith("德昌/")) << CellText(d, 2, 2, 2).toStdString();
  EXPECT_EQ(CellText(d, 2, 1, 3), "第1世");
  EXPECT_EQ(CellText(d, 2, 2, 1), "文华世系");
  EXPECT_EQ(CellText(d, 2, 3, 1), "第2页");
}

TEST_F(WordTables, TheDescriptionsLeaveOutEmptyValuesAndTheBranchName) {
  Members({{"陈氏", "文华"}});
  Set("info", "mother", "文华", "张氏");
  Set("info", "live", "文华", "东街");
  Spouse("文华", "王氏", 1, "", "1960");
  Spouse("文华", "李氏", 2, "", "");
  const ThreeGenerationTexts texts(Source());
  // The starting text must vanish: the description replaces the argument and is not appended to
  // it.
  QString text = QStringLiteral("unchanged");
  texts.ComposeMemberDescription(QStringLiteral("文华"), text);
  // The founder's father line stays, blank: the genealogy is no father.
  EXPECT_EQ(text, QStringLiteral("文华\r\n  父亲 ,母亲 张氏,排行 1,通讯方式 东街\r\n\r\n"
                                 "配偶 王氏~1960,嫁娶顺序 1\r\n\r\n配偶 李氏,嫁娶顺序 2\r\n\r\n"));
  tree.m_strContactLabel = QStringLiteral("支系名称");
  // The label was changed after texts was built and still takes effect, so the tree is read at the
  // time of the call.
  texts.ComposeMemberDescription(QStringLiteral("文华"), text);
  EXPECT_FALSE(text.contains("东街"));
  texts.ComposeMemberDescription(QStringLiteral("无此人"), text);
  // An unknown name empties the text instead of leaving the previous description in it.
  EXPECT_EQ(text, "");
  // The parent's name is the genealogy itself for the founder, although his description leaves the
  // father blank.
  EXPECT_EQ(texts.GetParentName(QStringLiteral("文华")), "陈氏");
  EXPECT_EQ(texts.GetParentName(QStringLiteral("陈氏")), "");
}

TEST_F(WordTables, TheGenerationListPlacesChildrenFromTheRightAndWidensWhenShort) {
  Members({{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "国一"}, {"德昌", "国二"},
           {"德昌", "国三"}});
  const DocxDocument d = Written(GenerationListDocument(Source()).WriteDocument("1", "15"));
  ASSERT_EQ(d.TableCount(), 1);
  // Fifteen columns for members, plus one on the left for the name and page and one on the right
  // for the generation. Members therefore start at column 16.
  EXPECT_EQ(Columns(d, 1), 17);
  EXPECT_EQ(CellText(d, 1, 1, 1), "陈氏");
  EXPECT_EQ(CellText(d, 1, 1, 16), "文华,排行 1");
  EXPECT_EQ(CellText(d, 1, 2, 16), "德昌,排行 1");
  EXPECT_EQ(CellText(d, 1, 3, 16), "国一,排行 1");
  EXPECT_EQ(CellText(d, 1, 3, 15), "国二,排行 2");
  EXPECT_EQ(CellText(d, 1, 3, 14), "国三,排行 3");
  // 德昌's three children take columns 16, 15 and 14, so his brother 德明 moves past the whole branch
  // to 13.
  EXPECT_EQ(CellText(d, 1, 2, 13), "德明,排行 2");
  EXPECT_EQ(CellText(d, 1, 3, 1), "第    页");
  EXPECT_EQ(CellText(d, 1, 1, 17), "第1世");
  EXPECT_EQ(CellText(d, 1, 3, 17), "第3世");

  // Four columns of descendants with room for two: the table grows, and
  // nobody is left out.
  const DocxDocument narrow = Written(GenerationListDocument(Source()).WriteDocument("1", "2"));
  // 国一, 国二, 国三 and 德明 need a column each; with the two outer columns that makes 6, and members
  // start at column 5.
  EXPECT_EQ(Columns(narrow, 1), 6);
  EXPECT_EQ(CellText(narrow, 1, 1, 5), "文华,排行 1");
  EXPECT_EQ(CellText(narrow, 1, 3, 3), "国三,排行 3");
  EXPECT_EQ(CellText(narrow, 1, 2, 2), "德明,排行 2");
  EXPECT_EQ(CellText(narrow, 1, 3, 1), "第    页");

  // Children stand in entry order whatever their birth-order codes say.
  Set("info", "listnum", "德明", "1");
  Set("info", "listnum", "德昌", "2");
  const DocxDocument entry = Written(GenerationListDocument(Source()).WriteDocument("1", "15"));
  // The code changes only the printed 排行: 德昌 now reads 2 but keeps column 16.
  EXPECT_EQ(CellText(entry, 1, 2, 16), "德昌,排行 2");
  EXPECT_EQ(CellText(entry, 1, 2, 13), "德明,排行 1");

  // Texts that read as 0 are refused before anything is written.
  messages.clear();
  // Each call gets one bad argument, so each adds one message of its own and returns an empty
  // path.
  EXPECT_EQ(GenerationListDocument(Source()).WriteDocument("abc", "15"), "");
  EXPECT_EQ(GenerationListDocument(Source()).WriteDocument("1", "0"), "");
  EXPECT_EQ(messages.texts(), (QStringList{"起始世系请填写数字", "模板表格数请填写数字"}));
}

}  // namespace
