// 家谱资料打印: the generation and tree documents and their biographies.
#include <gtest/gtest.h>

#include "../booktext/MiniGenealogy.h"
#include "../support/PictureBytes.h"
#include "../support/TestSupport.h"
#include "WordTestSupport.h"
#include "store/PictureStore.h"
#include "word/ClanBookDataDocuments.h"

namespace {

// Sets up three generations with birth, address and spouse data, lets ClanBookDataDocuments write
// them to file/陈氏.docx, and compares the paragraphs, pictures and messages that result. The
// generation document is driven by a range in the options, the tree document by the selected item.
// ComposeBiography() is also called directly, which tests the wording without a file. Tests change
// single fields of the shared genealogy before writing, and the writer picks those changes up.
class ClanBookData : public ::testing::Test {
 protected:
  ClanBookData() {
    ShipWordTemplates();
    CTreeListData& t = g.tree;
    g.UseBiographyWords();
    t.Config().m_strBirthPlaceLabel = QStringLiteral("出生地");
    g.Add("陈父", "男", "陈氏").gene = "1";
    struInfo& jia = g.Add("陈甲", "男", "陈父", "王氏");
    jia.gene = "2";
    jia.bdate = "1900";
    // The trailing blanks are deliberate data: the biography keeps them, while the address layout
    // writes 南村 without them.
    jia.happy = "南村  ";
    // This value is what puts the ○ behind 陈甲 in the address layout; 陈乙 has none set and gets no
    // mark.
    jia.statistic = "1";
    struInfo& yi = g.Add("陈乙", "男", "陈父", "王氏");
    yi.gene = "2";
    yi.happy = "北村";
    yi.brother = "兄弟二人";
    g.AddSpouse("陈甲", "李氏", "1");
    // 李氏 is named as the mother, so 陈丙 is listed as her child in 陈甲's biography.
    g.Add("陈丙", "男", "陈甲", "李氏").gene = "3";
  }

  // Records a load failure and goes on with an empty document, so the caller's own comparisons
  // fail instead of the optional being dereferenced.
  DocxDocument Written(const QString& path) {
    std::optional<DocxDocument> document = DocxDocument::Load(path);
    EXPECT_TRUE(document.has_value()) << path.toStdString();
    return document ? std::move(*document) : DocxDocument();
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  MiniGenealogy g;
  // Has to stay below g, since it is initialised from g.tree and members are constructed in the
  // order they are declared.
  ClanBookDataDocuments documents{g.tree, QStringLiteral("陈氏")};
};

TEST_F(ClanBookData, TheGenerationDocumentHeadsEachGenerationAfterARule) {
  ClanBookDataOptions options;
  options.startGeneration = 1;
  options.endGeneration = 3;
  const QString path = documents.WriteGenerationDocument(options);
  ASSERT_EQ(path, folder.file("file/陈氏.docx"));
  EXPECT_EQ(messages.shown().back().caption, "已生成， 文件保存到file目录 ");
  const QStringList p = Written(path).BodyParagraphTexts();
  const QString rule(73, u'_');
  // Index 0 is an empty paragraph, so the first heading follows it directly with no rule between.
  EXPECT_EQ(p.indexOf("一世    陈父"), 1) << p.join('|').toStdString();
  const qsizetype second = p.indexOf("二世    陈甲");
  // Stops here if the heading is missing, since p.at(second - 1) would then be out of range.
  ASSERT_GT(second, 1) << p.join('|').toStdString();
  EXPECT_EQ(p.at(second - 1), rule);
  // The second member of a generation stands on its own line, indented.
  EXPECT_TRUE(p.contains("      陈乙")) << p.join('|').toStdString();
  EXPECT_TRUE(p.contains(QStringLiteral("      陈父长子母王氏生于1900出生地南村  配李氏，生一子：陈丙。 ")))
      << p.join('|').toStdString();
  EXPECT_EQ(p.filter(rule).size(), 2);  // before 二世 and 三世, never before the first

  const QString python = PythonWithDocx();
  // The skip stands after the other checks, so they run even where python3-docx is absent.
  if (python.isEmpty()) GTEST_SKIP() << "python3-docx is not installed: the document was not opened by it";
  EXPECT_TRUE(ReadWithPythonDocx(python, path).contains(QStringLiteral("p=二世    陈甲")));
}

TEST_F(ClanBookData, TheAddressLayoutMarksCountedMembersAndWritesNoBiography) {
  ClanBookDataOptions options;
  options.printAddress = true;
  options.startGeneration = 2;
  options.endGeneration = 2;
  const QStringList p = Written(documents.WriteGenerationDocument(options)).BodyParagraphTexts();
  // Only the name, the mark and the address are written: neither 1900 nor the parents appear, and
  // an empty paragraph follows each member.
  EXPECT_EQ(p, (QStringList{"", "二世    陈甲○   南村", "", "        陈乙   北村", ""}));
}

TEST_F(ClanBookData, ARangeBelowTheLowestOrUpsideDownWritesNoGeneration) {
  // The pairs cover an end below the first generation, a reversed range and a negative end.
  for (const auto& [start, end] : {std::pair{1, 0}, std::pair{3, 2}, std::pair{0, -5}}) {
    ClanBookDataOptions options;
    options.startGeneration = start;
    options.endGeneration = end;
    const QString path = documents.WriteGenerationDocument(options);
    // An empty range is no error: a file is still written, holding one empty paragraph.
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(Written(path).BodyParagraphTexts(), QStringList{""}) << start << " " << end;
  }
}

TEST_F(ClanBookData, TheTreeDocumentWritesTheBranchWithFullNumeralsAndThePhotos) {
  // 21 is a number whose two numeral styles differ, so 二十一世 below proves the tree document's own
  // style.
  g.tree.theMemberMap["陈丙"].gene = "21";
  const QByteArray member = PictureBytes(Qt::red, "JPG");
  const QByteArray spouse = PictureBytes(Qt::green, "PNG");
  WriteFileBytes(folder.file("a.jpg"), member);
  WriteFileBytes(folder.file("b.png"), spouse);
  WriteFileBytes(folder.file("c.jpg"), QByteArray("no picture"));
  ASSERT_TRUE(InsertPortraitFromFile("陈氏", "陈甲", folder.file("a.jpg")));
  ASSERT_TRUE(InsertPortraitFromFile("陈氏", "陈甲李氏", folder.file("b.png")));
  // Storing succeeds although the bytes are no picture; they are dropped only when the document is
  // written.
  ASSERT_TRUE(InsertPortraitFromFile("陈氏", "陈丙", folder.file("c.jpg")));
  g.Select("陈甲");

  const DocxDocument document = Written(documents.WriteTreeDocument({}));
  const QStringList p = document.BodyParagraphTexts();
  EXPECT_TRUE(p.contains(" 陈甲 二世")) << p.join('|').toStdString();
  EXPECT_TRUE(p.contains(" 陈丙 二十一世")) << p.join('|').toStdString();
  // The blank after 陈父 matters: it matches his heading but not 陈丙's or 陈甲's biography, where the
  // name runs straight into the next word.
  EXPECT_FALSE(p.filter("陈父 ").size() || p.contains(" 陈乙 二世"));
  // The member's photo, then the spouse's; the unreadable one is left out.
  const std::vector<QByteArray> pictures = document.Pictures();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0], member);
  EXPECT_EQ(pictures[1], spouse);

  // Nothing selected: the whole tree, from the genealogy's own item.
  g.Select("");
  const QStringList whole = Written(documents.WriteTreeDocument({})).BodyParagraphTexts();
  EXPECT_TRUE(whole.contains(" 陈父 一世") && whole.contains(" 陈乙 二世")) << whole.join('|').toStdString();
}

TEST_F(ClanBookData, TheOutputRefusesAMissingGenealogyTemplateOrUnsafeName) {
  ClanBookDataDocuments none(g.tree, QString());
  EXPECT_TRUE(none.WriteTreeDocument({}).isEmpty());
  // The genealogy's name becomes the file name, so this one would lead out of the file folder.
  ClanBookDataDocuments unsafe(g.tree, QStringLiteral("../陈氏"));
  EXPECT_TRUE(unsafe.WriteTreeDocument({}).isEmpty());
  QFile::remove(folder.file("res/temp_rel.docx"));
  EXPECT_TRUE(documents.WriteTreeDocument({}).isEmpty());
  // One message for each refusal, in the order of the calls above.
  EXPECT_EQ(messages.texts(), (QStringList{"请先打开族谱   !", "名称不能含有 / \\ 或 .. ！",
                                           "文件不存在：res/temp_rel.docx"}));
  EXPECT_FALSE(QDir(folder.path()).exists("file/陈氏.docx"));

  // A folder in the way of the file: the write fails and says so.
  QDir(folder.path()).mkpath("file/陈氏.docx");
  messages.clear();
  EXPECT_TRUE(documents.WriteGenerationDocument({}).isEmpty());
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法创建输出文件，该名称已是一个文件夹：%1\n请换一个文件名。")
                                              .arg(folder.file("file/陈氏.docx"))});
}

TEST_F(ClanBookData, TheBiographyLeavesOutWhatTheOptionsHide) {
  struct Case {
    BiographyOptions options;
    const char* son;
    const char* expected;
  };
  // 陈甲's own children field shows whether the children text survives.
  g.tree.theMemberMap["陈甲"].son = "另有养子";
  // The first flag drops 母王氏, the third drops the spouse together with the child listed under her.
  // With the spouse hidden, 另有养子 stays when the son setting is "1" and goes when it is "0".
  for (const Case& c : {
           Case{{false, false, false, false}, "1", "陈父长子母王氏生于1900出生地南村  配李氏，生一子：陈丙。另有养子"},
           Case{{true, false, false, false}, "1", "陈父长子生于1900出生地南村  配李氏，生一子：陈丙。另有养子"},
           Case{{false, false, true, false}, "1", "陈父长子母王氏生于1900出生地南村  另有养子"},
           Case{{false, false, true, false}, "0", "陈父长子母王氏生于1900出生地南村  "},
       }) {
    g.tree.Config().m_strSon = QString::fromUtf8(c.son);
    ClanBookDataOptions options;
    options.biography = c.options;
    EXPECT_EQ(documents.ComposeBiography("陈甲", options), QString::fromUtf8(c.expected))
        << c.options.hideMother << c.options.hideSpouses << c.son;
  }
  // The generation name and its label, and the brothers text, which these
  // documents never write.
  g.tree.theMemberMap["陈乙"].sename = "德";
  g.tree.Config().m_strGenerationNameLabel = "字辈";
  ClanBookDataOptions options;
  // 德 is followed directly by its label 字辈, and 兄弟二人 from the set-up is absent.
  EXPECT_EQ(documents.ComposeBiography("陈乙", options), QStringLiteral("陈父次子母王氏德字辈出生地北村"));
  options.biography.hideGenerationName = true;
  // Hiding the generation name takes its label away too, leaving no stray 字辈.
  EXPECT_EQ(documents.ComposeBiography("陈乙", options), QStringLiteral("陈父次子母王氏出生地北村"));
}

TEST(ClanBookDataNumerals, TheGenerationDocumentWritesDigitsTheTreeDocumentWholeNumerals) {
  // The two styles part at 21: 二一 against 二十一. 10 is 十 in both, and the values from 100 up are
  // written digit by digit in both, 230 as 二三〇.
  for (const auto& [n, generation, tree] :
       {std::tuple{1, "一", "一"}, {10, "十", "十"}, {21, "二一", "二十一"}, {100, "一〇〇", "一〇〇"},
        {230, "二三〇", "二三〇"}}) {
    EXPECT_EQ(ClanBookDataDocuments::GenerationHeadingNumeral(n), QString::fromUtf8(generation)) << n;
    EXPECT_EQ(ClanBookDataDocuments::TreeHeadingNumeral(n), QString::fromUtf8(tree)) << n;
  }
}

}  // namespace
