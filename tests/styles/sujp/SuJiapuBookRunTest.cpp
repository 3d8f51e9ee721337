// The print commands of the printing-house book on a recording printer,
// with drivers that only log their calls: which blocks each mode walks,
// the direct line, what stops a command before anything is opened, and that
// every command leaves its pages and documents closed.
#include <gtest/gtest.h>
#include <map>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/PrintDefaults.h"
#include "styles/sujp/SuJiapuPresets.h"
#include "styles/sujp/SuJiapuBookDrivers.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

namespace {

// A line of descent 一世 .. 十二世, generations 1 to 12, with a brother 二世乙.
class SuJiapuBookRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[] = {"一世", "二世", "三世", "四世", "五世", "六世",
                           "七世", "八世", "九世", "十世", "十一世", "十二世"};
    QString parent = family.tree.GenealogyName();
    for (int g = 1; g <= 12; ++g) {
      const QString name = QString::fromUtf8(names[g - 1]);
      family.Add(name, QStringLiteral("男"), parent).gene = QString::number(g);
      byGeneration[g] << name;
      if (g == 2) {
        family.Add(QStringLiteral("二世乙"), QStringLiteral("男"), QStringLiteral("一世")).gene = "2";
        byGeneration[g] << QStringLiteral("二世乙");
      }
      parent = name;
    }
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    settings.lowestGeneration = 1;
    settings.highestGeneration = 12;
    settings.LoadForm();
    messages.clear();
    drivers.directLine = [this](SuJiapuRunContext& c, const SuJiapuBlockCall& call) { LogBlock(c, call, false); };
    drivers.block = [this](SuJiapuRunContext& c, const SuJiapuBlockCall& call) { LogBlock(c, call, true); };
  }
  // One sheet a call, logging the members handed in and, for a block, the
  // members of its later generations too, as a real driver places them: a
  // run whose pages leave a member of its range out does not succeed.
  void LogBlock(SuJiapuRunContext& c, const SuJiapuBlockCall& call, bool wholeBlock) {
    c.run.sequence.StartNextPage(c.rx, c.singleDocument, {});
    QStringList names;
    for (const auto& record : call.members) names << record->name;
    if (wholeBlock)
      for (int g = call.block.first + 1; g <= call.block.last; ++g) names += byGeneration[g];
    for (const QString& name : names) {
      c.run.sequence.LogMember(name);
      if (c.config.m_nPrintName == 1 && name == c.config.m_strMemberNameLabel) {
        c.run.stopWalk = true;
        return;
      }
    }
  }
  void Select(const char* name) {
    family.tree.Tree().SelectItem(family.tree.FindItemByMemberName(
        family.tree.Tree(), family.tree.Tree().GetRootItem(), QString::fromUtf8(name)));
  }
  SuJiapuRunResult Run(SuJiapuRunKind kind, int mode) {
    settings.mode = mode;
    CSuJiapuBookRun runs(rs.surface, family.tree);
    runs.printerOpen = true;
    rs.Clear();
    return runs.Run(kind, settings, drivers);
  }
  static QStringList Members(const SuJiapuRunResult& r) {
    QStringList out;
    for (const BookPageLog& page : r.pages) out += page.members;
    return out;
  }
  void ExpectClosed(const SuJiapuRunResult& r) {
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), rs.Calls(QStringLiteral("end-page")).size());
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-document")).size(), rs.Calls(QStringLiteral("end-document")).size());
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), r.pages.size());
  }

  TempWorkingFolder folder;
  // A printing house's large sheet, that the form's frame over a metre wide stands on.
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(3400, 3400)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuJiapuOutputSettings settings;
  SuJiapuDrivers drivers;
  std::map<int, QStringList> byGeneration;
};

// Mode 0 steps five generations, modes 1 and 2 four (the last generation
// of a block heads the next).
TEST_F(SuJiapuBookRuns, EachModeWalksItsBlocks) {
  const struct {
    int mode;
    std::vector<SuBlock> blocks;
  } cases[] = {{0, {{1, 5}, {6, 10}, {11, 12}}}, {1, {{1, 5}, {5, 9}, {9, 12}}}, {2, {{1, 5}, {5, 9}, {9, 12}}}};
  for (const auto& c : cases) {
    const SuJiapuRunResult r = Run(SuJiapuRunKind::PrintContinuous, c.mode);
    EXPECT_TRUE(r.printed) << c.mode;
    EXPECT_EQ(r.blocks, c.blocks) << c.mode;
    ExpectClosed(r);
  }
  // 苏式普通 has its own driver; the Ou-column styles lay nothing out here.
  settings.styleChoice = kSjStylePlain;
  const SuJiapuRunResult plain = Run(SuJiapuRunKind::PrintContinuous, 0);
  EXPECT_TRUE(plain.blocks.empty());
  EXPECT_EQ(plain.message, QStringLiteral("没有可打印的族人！"));
  EXPECT_TRUE(rs.Calls(QStringLiteral("begin-document")).empty());
}

// A branch from a member starts below him, or at him with 当前节点; the
// genealogy's own item stands for everyone from the first generation.
TEST_F(SuJiapuBookRuns, ABranchStartsAtItsMember) {
  Select("七世");
  settings.form.SetChecked(kSjCurrentNode, false);
  const SuJiapuRunResult below = Run(SuJiapuRunKind::PrintBranch, 0);
  EXPECT_EQ(below.blocks, (std::vector<SuBlock>{{8, 12}}));
  EXPECT_EQ(Members(below), QStringList({"八世", "九世", "十世", "十一世", "十二世"}));
  settings.form.SetChecked(kSjCurrentNode, true);
  const SuJiapuRunResult at = Run(SuJiapuRunKind::PrintBranch, 0);
  EXPECT_EQ(at.blocks, (std::vector<SuBlock>{{7, 11}, {12, 12}}));
  EXPECT_EQ(Members(at), QStringList({"七世", "八世", "九世", "十世", "十一世", "十二世"}));
  ExpectClosed(at);
}

// A run prints with its own copy of the print settings, the form's preset
// values in a folder that holds the start values: the open genealogy's
// settings are only read, during the run and after it.
TEST_F(SuJiapuBookRuns, ARunLeavesTheGenealogysPrintSettingsAsTheyWere) {
  ASSERT_TRUE(WriteMissingPresetKeys());
  family.tree.LoadPrintConfig();
  family.tree.Config().m_nSuPrintName = 1;
  const PrintConfig before = family.tree.Config();
  const auto held = [](const PrintConfig& c) {
    return QStringList{c.m_strDateWidth, c.m_strBenameWidth, c.m_strLeftDiffer, QString::number(c.m_nSuPos),
                       QString::number(c.m_nTopPos), QString::number(c.m_nSuPrintName)};
  };
  for (const int style : {kSjStyleData, kSjStyleLineage}) {
    settings.styleChoice = style;
    const PrintConfig preset = HousePresetPrintValues(before, style).Values();
    ASSERT_NE(held(preset), held(before)) << style;
    QStringList during, printedWith;
    drivers.block = [&](SuJiapuRunContext& c, const SuJiapuBlockCall& call) {
      during = held(family.tree.Config());
      printedWith = held(c.config);
      LogBlock(c, call, true);
    };
    const SuJiapuRunResult r = Run(SuJiapuRunKind::PrintContinuous, 0);
    EXPECT_TRUE(r.printed) << style;
    EXPECT_EQ(during, held(before)) << style;
    QStringList wanted = held(preset);
    wanted.last() = QStringLiteral("0");  // the name-block biographies are off in this book
    EXPECT_EQ(printedWith, wanted) << style;
    EXPECT_EQ(held(family.tree.Config()), held(before)) << style;
  }
}

TEST_F(SuJiapuBookRuns, TheDirectLineCoversItsGenerations) {
  EXPECT_EQ(SuJiapuDirectLineRange(12, 5, 1), (SuBlock{8, 12}));
  EXPECT_EQ(SuJiapuDirectLineRange(3, 5, 1), (SuBlock{1, 3}));
  EXPECT_EQ(SuJiapuDirectLineRange(20, 12, 1), (SuBlock{9, 20}));
  EXPECT_EQ(SuJiapuDirectLineCalls({8, 12}), std::vector<int>{8});
  EXPECT_EQ(SuJiapuDirectLineCalls({9, 20}), (std::vector<int>{9, 14, 19}));

  Select("十二世");
  const SuJiapuRunResult r = Run(SuJiapuRunKind::PrintBranch, 2);
  EXPECT_EQ(r.blocks, (std::vector<SuBlock>{{8, 12}}));
  EXPECT_EQ(Members(r), QStringList{"八世"});
  EXPECT_EQ(settings.layout.startGene, 8);
  EXPECT_EQ(settings.layout.endGene, 12);
  ExpectClosed(r);
}

// What stops a command says why before a document is begun or key.ini
// written: no member selected, a member the genealogy no longer holds, the
// genealogy's own item for the direct line, a geometry that cannot be laid
// out.
TEST_F(SuJiapuBookRuns, CommandsThatCannotStartSayWhyAndOpenNothing) {
  const struct {
    const char* what;
    SuJiapuRunKind kind;
    int mode;
    const char* select;
    const char* message;
  } cases[] = {
      {"no selection", SuJiapuRunKind::PrintBranch, 0, nullptr, "请在左边窗口树选择族人！"},
      {"stale item", SuJiapuRunKind::PrintBranch, 0, "九世", "请在左边窗口树选择族人！"},
      {"stale item, direct line", SuJiapuRunKind::PrintBranch, 2, "九世", "请在左边窗口树选择族人！"},
      {"genealogy item, direct line", SuJiapuRunKind::PrintBranch, 2, "", "请在左边树上选择族人！"},
      {"no column spacing", SuJiapuRunKind::PrintContinuous, 0, nullptr, "竖行文字间距设置不正确，请修改！"},
  };
  for (const auto& c : cases) {
    family.tree.Tree().SelectItem(nullptr);
    settings.form.SetText(kSjColumnSpacing, QStringLiteral("25"));
    if (c.select && !*c.select) family.tree.Tree().SelectItem(family.tree.Tree().GetRootItem());
    else if (c.select) Select(c.select);
    if (QString::fromUtf8(c.what).startsWith("stale")) family.tree.theMemberMap.erase(QStringLiteral("九世"));
    if (QString::fromUtf8(c.what) == "no column spacing") settings.form.SetText(kSjColumnSpacing, QStringLiteral("0"));
    messages.clear();
    const SuJiapuRunResult r = Run(c.kind, c.mode);
    EXPECT_FALSE(r.printed) << c.what;
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
    EXPECT_TRUE(rs.Calls(QStringLiteral("begin-document")).empty()) << c.what;
    EXPECT_TRUE(IniFile::Keys(QStringLiteral("SPRINT2_JIAPU"), SuJiapuKeyIni()).isEmpty()) << c.what;
  }
}

// The stop member ends the walk; the sheet and the document are ended once.
TEST_F(SuJiapuBookRuns, TheStopMemberEndsTheRunWithItsDocumentClosed) {
  family.tree.Config().m_nPrintName = 1;
  family.tree.Config().m_strMemberNameLabel = QStringLiteral("六世");
  for (bool single : {true, false}) {
    family.tree.Config().m_nPrintAdobe = single ? 1 : 0;
    family.tree.Config().m_nPrintSingle = 0;
    const SuJiapuRunResult r = Run(SuJiapuRunKind::PrintContinuous, 0);
    EXPECT_TRUE(r.printed);
    EXPECT_EQ(r.blocks, (std::vector<SuBlock>{{1, 5}, {6, 10}})) << single;
    ExpectClosed(r);
  }
}

// With the page records on, a print with the book's own drivers hands the
// index one entry a member, also where a block's last generation heads
// the next block. In mode 1 that member's entry is the page of his own
// column heading the next block (sheet 1's left half, page 2, for 五世),
// not of the bracketed name with 提 that ends the block before.
TEST_F(SuJiapuBookRuns, APrintRecordsEachMemberOnceOnHisOwnColumn) {
  family.tree.Config().m_nPrintPage = 1;
  drivers = SuJiapuBookDrivers();
  for (const int mode : {0, 1, 2}) {
    const SuJiapuRunResult r = Run(SuJiapuRunKind::PrintContinuous, mode);
    ASSERT_TRUE(r.printed) << mode;
    ASSERT_TRUE(r.pageRecords) << mode;
    std::map<QString, std::vector<int>> pages;
    for (const auto& [generation, map] : r.pageRecords->m_pageMap)
      for (const auto& [key, entry] : map) pages[entry.member].push_back(entry.page);
    EXPECT_EQ(pages.size(), 13u) << mode;
    for (const auto& [member, found] : pages) EXPECT_EQ(found.size(), 1u) << mode << " " << member.toStdString();
    if (mode == 1) {
      EXPECT_EQ(pages[QStringLiteral("五世")], std::vector<int>{2});
      EXPECT_EQ(pages[QStringLiteral("九世")], std::vector<int>{3});
    }
  }
}

}  // namespace
