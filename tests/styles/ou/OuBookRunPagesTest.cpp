// The page records an Ou-style print run makes are its own: a second run
// does not add to the first's. Its record hands its generation pages on to
// what the runs before left, which the page index prints from.
#include <gtest/gtest.h>

#include "StoredMembers.h"
#include "TestSupport.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/TreeListData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"

namespace {

class OuBookRunPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}});
    ASSERT_FALSE(HasFatalFailure());
    tree.Tree().SelectItem(nullptr);
    tree.Config().m_nPrintPdf = 1;
    rx.SetOutputFactory([this](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::make_unique<PdfDevice>(folder.file(QStringLiteral("book.pdf")));
    });
  }
  OuRunResult Print(int style) {
    OuOutputSettings settings;
    settings.tree = &tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = tree.GetMinGene().toInt();
    settings.highestGeneration = tree.GetMaxGene().toInt();
    settings.style = style;
    settings.LoadForm();
    // 普通设置's frame: a run refuses the fresh form's, larger than the sheet.
    EXPECT_TRUE(ApplyBuiltInOuPreset(settings));
    OuRunResult result = runs.PrintBook(settings);
    kept.Keep(result);
    return result;
  }
  size_t Records() const {
    size_t n = 0;
    for (const auto& [generation, entries] : runs.pageRecords.m_pageMap) n += entries.size();
    return n;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  CPrintRX rx;
  BookRunsKept kept;
  OuBookRun runs{rx, tree, kept};
};

TEST_F(OuBookRunPages, EachRunRecordsItsOwnPages) {
  tree.Config().m_nPrintPage = 1;
  for (int style : {0, 6}) {
    ASSERT_TRUE(Print(style).printed) << style;
    EXPECT_EQ(Records(), 3u) << style;
    ASSERT_TRUE(Print(style).printed) << style;
    EXPECT_EQ(Records(), 3u) << "again " << style;
  }
}

// The page index's page map takes what each run recorded; a second print of
// the same book replaces its entries instead of adding to them.
TEST_F(OuBookRunPages, EachRunHandsItsPagesOnToTheGenealogy) {
  const auto genealogyPages = [this] {
    QStringList out;
    for (const auto& [generation, entries] : kept.pageRecords.m_pageMap)
      for (const auto& [key, entry] : entries) out << QStringLiteral("%1=%2").arg(entry.member).arg(entry.page);
    out.sort();
    return out;
  };
  tree.Config().m_nPrintPage = 1;
  ASSERT_TRUE(Print(0).printed);
  QStringList run;
  for (const auto& [generation, entries] : runs.pageRecords.m_pageMap)
    for (const auto& [key, entry] : entries) run << QStringLiteral("%1=%2").arg(entry.member).arg(entry.page);
  run.sort();
  ASSERT_EQ(run.size(), 3);
  EXPECT_EQ(genealogyPages(), run);
  ASSERT_TRUE(Print(0).printed);
  EXPECT_EQ(genealogyPages(), run) << genealogyPages().join(u' ').toStdString();
}

}  // namespace
