// The print runs of the Su tree book on a recording printer: what each run
// lays out, and that every run leaves its pages and documents closed.
#include <gtest/gtest.h>

#include <set>

#include "SuLayoutPage.h"
#include "styles/su/SuBookRun.h"

namespace {

class SuBookRuns : public SuLayoutPage {
 protected:
  // A run starts on a surface that is open but holds no page.
  void SetUp() override {
    SuLayoutPage::SetUp();
    rs.surface.EndPage();
    rs.surface.EndDoc();
  }
  BookRunRecord Run(SuRunKind kind) {
    s.geometry = g;
    CSuBookRun runs(rs.surface, family.tree);
    runs.printerOpen = true;
    rs.Clear();
    return runs.Run(kind, s);
  }
  static QStringList Members(const BookRunRecord& r) {
    QStringList out;
    for (const SuPageLog& page : r.pages) out += page.members;
    return out;
  }
  // Every page and document begun is ended, and no page is blank.
  void ExpectClosed(const BookRunRecord& r) {
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), rs.Calls(QStringLiteral("end-page")).size());
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-document")).size(), rs.Calls(QStringLiteral("end-document")).size());
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), r.pages.size());
    for (const SuPageLog& page : r.pages) EXPECT_FALSE(page.members.isEmpty()) << page.printedPage;
  }
};

TEST_F(SuBookRuns, TheStopMemberEndsThePageAndTheDocumentAndStops) {
  family.tree.Config().m_nPrintName = 1;
  family.tree.Config().m_strMemberNameLabel = QStringLiteral("子一");
  const BookRunRecord r = Run(SuRunKind::Continuous);
  EXPECT_TRUE(r.printed);
  EXPECT_EQ(Members(r), QStringList({"父", "子一"}));
  ExpectClosed(r);
}

TEST_F(SuBookRuns, EveryRunLaysOutItsOwnSelection) {
  const BookRunRecord whole = Run(SuRunKind::Continuous);
  EXPECT_EQ(Members(whole), QStringList({"父", "子一", "孙", "子二"}));
  ExpectClosed(whole);

  family.Select(QStringLiteral("子二"));
  s.currentNode = true;
  const BookRunRecord branch = Run(SuRunKind::Branch);
  EXPECT_EQ(Members(branch), QStringList({"子二"}));
  EXPECT_EQ(s.runStartGeneration, 2);

  family.Select(QStringLiteral("子一"));
  s.currentNode = false;
  s.runStartGeneration = 1;
  const BookRunRecord below = Run(SuRunKind::Branch);
  EXPECT_EQ(Members(below), QStringList({"孙"}));
}

struct RefusalCase {
  const char* what;
  SuRunKind kind;
  int layoutChoice;
  int columnSpacing;
  const char* message;
};

TEST_F(SuBookRuns, RunsThatCannotStartSayWhyAndPrintNothing) {
  const RefusalCase cases[] = {
      {"branch without a selection", SuRunKind::Branch, 1, 20, "请在左边窗口树选择族人！"},
      {"small-five print before a layout pass", SuRunKind::Continuous, 3, 20, "请排版再打印！"},
      {"no column spacing", SuRunKind::Continuous, 1, 0, " 竖行文字间距不能为0！ "},
  };
  for (const RefusalCase& c : cases) {
    family.Select(QString());
    s.layoutChoice = c.layoutChoice;
    g.textDiffer = c.columnSpacing;
    messages.clear();
    const BookRunRecord r = Run(c.kind);
    EXPECT_FALSE(r.printed) << c.what;
    EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.what;
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 0u) << c.what;
    ASSERT_FALSE(messages.texts().isEmpty()) << c.what;
    EXPECT_EQ(messages.texts().back(), QString::fromUtf8(c.message)) << c.what;
  }
}

TEST_F(SuBookRuns, ALayoutPassLetsTheSmallFivePrintRunFollow) {
  s.layoutChoice = 1;
  s.runEndGeneration = 2;  // 子一 closes the run with a child: his page is recorded
  CSuBookRun runs(rs.surface, family.tree);
  runs.printerOpen = true;
  s.geometry = g;
  const BookRunRecord pass = runs.Run(SuRunKind::LayoutContinuous, s);
  EXPECT_TRUE(pass.printed);
  EXPECT_EQ(s.layoutChoice, 3);
  EXPECT_FALSE(runs.memberPages.Empty());
  const BookRunRecord print = runs.Run(SuRunKind::Continuous, s);
  EXPECT_TRUE(print.printed) << print.message.toStdString();
  EXPECT_TRUE(messages.texts().contains(QStringLiteral("排版成功 ！ ")));
}

// What a run sets in its print settings (the form's name alignment, the
// horizontal layout's spouse columns) stays in the run's copy.
TEST_F(SuBookRuns, ARunWorksOnItsOwnCopyOfThePrintSettings) {
  family.tree.Config().m_strWifeList = QStringLiteral("1");
  s.layoutChoice = 7;
  s.nameAlign = 1;
  const BookRunRecord r = Run(SuRunKind::Continuous);
  EXPECT_TRUE(r.printed) << r.message.toStdString();
  EXPECT_EQ(family.tree.Config().m_strWifeList, QStringLiteral("1"));
  EXPECT_EQ(family.tree.Config().m_nNameAlign, 0);
}

// The pages a layout pass records are kept with the open genealogy, where
// the page index and the next Su form's runs find them; a layout pass in
// modes 7 and 8 marks the genealogy's book as a brief lineage, another
// mode does not.
TEST_F(SuBookRuns, TheLayoutPassKeepsItsPagesWithTheOpenGenealogy) {
  s.layoutChoice = 0;
  s.geometry = g;
  BookRunsKept kept;
  CSuBookRun runs(rs.surface, family.tree, kept);
  runs.printerOpen = true;
  s.printMode = 0;
  const BookRunRecord plain = runs.Run(SuRunKind::LayoutContinuous, s);
  ASSERT_TRUE(plain.printed);
  EXPECT_FALSE(plain.briefLineageLayout);
  kept.Keep(plain);
  EXPECT_FALSE(kept.briefLineageLayout);

  s.printMode = 7;
  s.layoutChoice = 0;
  const BookRunRecord brief = runs.Run(SuRunKind::LayoutContinuous, s);
  ASSERT_TRUE(brief.printed);
  EXPECT_TRUE(brief.briefLineageLayout);
  kept.Keep(brief);
  EXPECT_TRUE(kept.briefLineageLayout);
  EXPECT_FALSE(kept.pageRecords.m_pageMap.empty());
  // The next form's runs start from them: a print of another mode keeps
  // the brief lineage's entries.
  CSuBookRun other(rs.surface, family.tree, kept);
  other.printerOpen = true;
  s.printMode = 0;
  s.layoutChoice = 0;
  const BookRunRecord print = other.Run(SuRunKind::Continuous, s);
  ASSERT_TRUE(print.printed);
  ASSERT_TRUE(print.pageRecords);
  std::set<QString> books;
  for (const auto& [generation, entries] : print.pageRecords->m_pageMap)
    for (const auto& [key, entry] : entries) books.insert(entry.book);
  EXPECT_EQ(books.count(QStringLiteral("su7")), 1u);
  // A later run of another mode leaves the mark.
  EXPECT_FALSE(print.briefLineageLayout);
  kept.Keep(print);
  EXPECT_TRUE(kept.briefLineageLayout);
}

}  // namespace
