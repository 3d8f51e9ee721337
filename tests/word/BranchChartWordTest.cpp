// The Word branch chart: one line per member below the selected item, the
// genealogy's name and a mark per level before the item's text, written
// beside the database.
#include <QFile>
#include <gtest/gtest.h>

#include "../booktext/MiniGenealogy.h"
#include "WordTestSupport.h"
#include "TestSupport.h"
#include "word/BranchChartDocument.h"
#include "word/DocxDocument.h"

namespace {

// Exports the chart of a four-member tree to 陈氏.docx in a temporary folder, then checks the lines
// read back, the path returned and the messages shown. 陈父 has the sons 陈甲 and 陈乙, and 陈丙 stands
// below 陈甲. What is exported follows the tree's selection, so each test selects before it exports.
// The fixture ships no templates, because one test needs them absent.
class BranchChartWord : public ::testing::Test {
 protected:
  BranchChartWord() {
    g.Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏"));
    g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"));
    g.Add(QStringLiteral("陈丙"), QStringLiteral("女"), QStringLiteral("陈甲"));
    g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈父"));
  }

  QStringList WrittenLines() {
    const std::optional<DocxDocument> document = DocxDocument::Load(folder.file("陈氏.docx"));
    // The marker text keeps a file that fails to load from passing for an empty document.
    return document ? document->BodyParagraphTexts() : QStringList{QStringLiteral("unreadable")};
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  MiniGenealogy g;
};

TEST_F(BranchChartWord, LinesOfTheSelectedBranchOrOfTheWholeTree) {
  ASSERT_TRUE(ShipWordTemplates());
  // Nothing written yet: nothing to show.
  EXPECT_EQ(BranchChartWordFile(g.tree), QString());
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("文件不存在：陈氏.docx")});
  messages.clear();

  g.Select(QStringLiteral("陈父"));
  EXPECT_EQ(ExportBranchChartWord(g.tree), folder.file("陈氏.docx"));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("支系图填写完毕!")});
  // The underscores count the depth: two for 陈甲, three for his child 陈丙. The selected 陈父 gets no
  // line himself, and the last entry is the empty paragraph after the final line break.
  EXPECT_EQ(WrittenLines(), (QStringList{"陈氏__陈甲[][世][][~]", "陈氏___陈丙[][世][][~]", "陈氏__陈乙[][世][][~]", ""}));
  EXPECT_EQ(BranchChartWordFile(g.tree), folder.file("陈氏.docx"));
  if (const QString python = PythonWithDocx(); !python.isEmpty()) {
    EXPECT_TRUE(ReadWithPythonDocx(python, folder.file("陈氏.docx")).startsWith(QStringLiteral("p=陈氏__陈甲")));
  }

  // An empty name clears the selection, so 陈父 now appears, with one underscore.
  g.Select(QString());
  ASSERT_FALSE(ExportBranchChartWord(g.tree).isEmpty());
  EXPECT_EQ(WrittenLines().first(), QStringLiteral("陈氏_陈父[][世][][~]"));
  // Four members and the closing empty paragraph; lines left from the first export would raise the
  // count.
  EXPECT_EQ(WrittenLines().size(), 5);
  // The template stays as shipped.
  EXPECT_EQ(DocxDocument::Load(folder.file("res/temp.docx"))->BodyParagraphTexts(), QStringList{""});
}

TEST_F(BranchChartWord, NoGenealogyOrNoTemplateWritesNothing) {
  MiniGenealogy none{QString()};
  EXPECT_EQ(ExportBranchChartWord(none.tree), QString());
  EXPECT_EQ(BranchChartWordFile(none.tree), QString());
  // With a genealogy open the export gets as far as the template, which is the third message
  // below.
  g.Select(QStringLiteral("陈甲"));
  EXPECT_EQ(ExportBranchChartWord(g.tree), QString());
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("请先打开族谱   !"), QStringLiteral("请先打开族谱   !"),
                                           QStringLiteral("文件不存在：res/temp.docx")}));
  EXPECT_FALSE(QFile::exists(folder.file("陈氏.docx")));
}

}  // namespace
