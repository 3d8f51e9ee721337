// The fold's headings where 普通设置 places them, as the first and the
// generation sheets draw them on the recording device, on the printer and
// on a PDF page: the book name's column stays inside the frame's top rules
// and ends above the fish tail.
#include <gtest/gtest.h>

#include <cmath>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "PageLayout.h"
#include "print/DrawnBounds.h"
#include "store/TreeListData.h"
#include "styles/sujp/HouseFrameSettings.h"
#include "styles/sujp/HouseFramePageHook.h"
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

namespace {

// The cells of the glyphs of `glyphs` drawn one by one.
QRectF GlyphCells(const RecordedSurface& rs, const QString& glyphs) {
  QRectF cells;
  for (const RecordedCall& c : rs.Calls(QStringLiteral("text")))
    if (c.text.size() == 1 && glyphs.contains(c.text)) cells = cells.united(DrawnBounds(c));
  return cells;
}

// The black-filled polygons: the fish tail (the only one on these sheets).
QRectF FishTail(const RecordedSurface& rs) {
  QRectF tail;
  for (const RecordedCall& c : rs.Calls(QStringLiteral("polygon")))
    if (c.fill == QColor(Qt::black) && c.points.size() >= 5) tail = tail.united(DrawnBounds(c));
  return tail;
}

// Every level stroke, of lines and of the sides of outlines, with its pen.
std::vector<QRectF> LevelStrokes(const RecordedSurface& rs) {
  std::vector<QRectF> strokes;
  for (const RecordedCall& c : *rs.log) {
    if (c.op != u"line" && c.op != u"polyline") continue;
    const double pad = c.pen ? c.pen->width / 2 : 0;
    for (size_t k = 1; k < c.points.size(); ++k) {
      const QPointF a = c.points[k - 1], b = c.points[k];
      if (std::abs(a.y() - b.y()) > 0.01) continue;
      strokes.push_back(QRectF(QPointF(std::min(a.x(), b.x()), a.y() - pad), QPointF(std::max(a.x(), b.x()), a.y() + pad)));
    }
  }
  return strokes;
}

TEST(HouseFrameHeadings, ThePresetSetsTheBookNameBetweenTheTopRulesAndTheFishTail) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
  const QString bookName = QStringLiteral("陈氏宗谱");
  for (const bool pdf : {false, true}) {
    tree.Config().m_nPrintPdf = pdf ? 1 : 0;
    SuJiapuOutputSettings s;
    s.tree = &tree;
    s.genealogyName = QStringLiteral("陈氏");
    s.lowestGeneration = 1;
    s.highestGeneration = 12;
    s.LoadForm();
    s.form.SetText(kSjBookName, bookName);
    s.form.SetText(kSjHallName, QStringLiteral("颍川堂"));
    s.form.SetText(kSjVolumeText, QStringLiteral("卷一"));
    ApplyBuiltInSuJiapuPreset(s);
    const int dpi = pdf ? CPrintRX::kPdfResolution : 600;
    ASSERT_TRUE(s.ReadLayoutSettings(dpi));
    const CBookText words(tree, tree.Config());
    const HouseFrameValues v = HouseFrameValuesOf(s, tree, words, dpi);
    for (const bool first : {true, false}) {
      const PageFrame frame = pdf ? (first ? HouseFirstFramePdf(v, 1) : HouseGenerationFramePdf(v, 6))
                                  : (first ? HouseFirstFrame(v, 1) : HouseGenerationFrame(v, 6));
      const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(1190, 842)};
      FakeSpooler spooler{office};
      RecordedSurface rs{pdf ? 1 : 0};
      rs.surface.SetMainFontName(QStringLiteral("宋体"));
      ASSERT_EQ(rs.surface.OpenPrinter(), 0);
      if (!pdf) {
        ASSERT_EQ(rs.surface.StartDoc(), 0);
      }
      ASSERT_EQ(rs.surface.StartPage(), 0);
      rs.Clear();
      DrawPageFrame(rs.surface, frame, MemberFlowServices());
      const QRectF name = GlyphCells(rs, bookName);
      const QRectF tail = FishTail(rs);
      const char* what = pdf ? (first ? "first, PDF" : "generation, PDF") : (first ? "first" : "generation");
      ASSERT_FALSE(name.isNull()) << what;
      ASSERT_FALSE(tail.isNull()) << what;
      EXPECT_FALSE(name.intersects(tail)) << what << ": book name " << name.top() << ".." << name.bottom()
                                          << ", fish tail " << tail.top() << ".." << tail.bottom();
      for (const QRectF& rule : LevelStrokes(rs))
        EXPECT_FALSE(name.intersects(rule)) << what << ": book name " << name.top() << ".." << name.bottom()
                                            << " crosses the rule at " << rule.center().y();
    }
  }
}

// The print values the fold's headings are set with, as the member tree
// holds them, and the positions stored in the form.
struct FoldHeadingSizes {
  const char* what;
  const char* nameHeight;  // BENAME_HEIGHT
  const char* nameStep;    // BENAME_WORD_DIFFER
  const char* nameWidth;   // BENAME_WIDTH
  const char* dateWidth;   // DATE_WIDTH
  const char* fish;        // FISH: "1" two fish tails
  const char* page;        // PAGE: "0" digits below the frame
  bool pdf;
  // The positions a new folder stores, placed for no headings; else where
  // 普通设置 placed them for the headings.
  bool newFolderPlaces;
};

const FoldHeadingSizes kFoldHeadingSizes[] = {
    {"a new folder's keys, two fish tails, paper", "166", "155", "100", "41", "1", "0", false, true},
    {"a preset's large names, two fish tails, paper", "191", "175", "116", "75", "1", "0", false, true},
    {"a preset's large names, one fish tail, numerals in the fold, paper", "191", "175", "116", "75", "0", "1", false,
     false},
    {"普通设置, two fish tails, numerals in the fold, paper", "191", "175", "80", "41", "1", "1", false, false},
    {"a new folder's keys, PDF", "166", "155", "100", "41", "1", "0", true, true},
    {"a preset's large names, PDF", "191", "175", "116", "75", "1", "1", true, false},
};

// Every style of the book, each setting its names its own way: the block
// styles in marked cells, the plain and Ou styles the hall name in compact
// cells and the book name shrunk to stand above the fish tail.
struct FoldHeadingStyle {
  const char* name;
  SuJiapuStyle choice;
};

const FoldHeadingStyle kFoldHeadingStyles[] = {
    {"苏式带资料", kSjStyleData},    {"苏式带世系", kSjStyleLineage}, {"苏式普通", kSjStylePlain},
    {"欧式分栏", kSjStyleOuColumns}, {"欧式资料", kSjStyleOuData},    {"欧式分栏 (second)", kSjStyleOuColumns2},
};

// Book names and hall names of every length from one glyph to eight, with a
// six-glyph volume and the dates under the fish tail, on the first sheet of
// every style: no glyph of the fold stands on another, on a fish tail
// or on a rule, and both names print whole (smaller where the fold cannot
// hold them at their size).
TEST(HouseFrameHeadings, FoldHeadingsOfEveryLengthStandClearOfEachOtherAndTheFishTails) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
  const QString books = QStringLiteral("西河林氏大宗族谱"), halls = QStringLiteral("西河敦本颍川世德");
  for (const FoldHeadingStyle& style : kFoldHeadingStyles)
    for (const FoldHeadingSizes& row : kFoldHeadingSizes) {
      tree.Config().m_nPrintPdf = row.pdf ? 1 : 0;
      for (int bookLength = 1; bookLength <= 8; ++bookLength)
        for (int hallLength = 1; hallLength <= 8; ++hallLength) {
          const QString book = books.left(bookLength), hall = halls.left(hallLength);
          SuJiapuOutputSettings s;
          s.tree = &tree;
          s.genealogyName = QStringLiteral("陈氏");
          s.lowestGeneration = 1;
          s.highestGeneration = 12;
          s.LoadForm();
          s.form.SetText(kSjBookName, book);
          s.form.SetText(kSjHallName, hall);
          s.form.SetText(kSjVolumeText, QStringLiteral("卷一之上二三"));
          s.form.SetText(kSjFoldText, QStringLiteral("2024年续修"));
          s.form.SetText(kSjLineageText, QStringLiteral("甲辰年冬月"));
          ApplyBuiltInSuJiapuPreset(s);
          const int dpi = row.pdf ? CPrintRX::kPdfResolution : 600;
          ASSERT_TRUE(s.ReadLayoutSettings(dpi));
          if (row.newFolderPlaces) {
            s.layout.fishPos = 28;
            s.layout.hallPos = 776;
          }
          s.layout.styleChoice = style.choice;
          s.layout.pageSideCheck = true;
          PrintConfig& c = tree.Config();
          c.m_strBenameHeight = QString::fromLatin1(row.nameHeight);
          c.m_strBenameWordDiffer = QString::fromLatin1(row.nameStep);
          c.m_strBenameWidth = QString::fromLatin1(row.nameWidth);
          c.m_strTangWidth = QString::fromLatin1(row.nameWidth);
          c.m_strDateWidth = QString::fromLatin1(row.dateWidth);
          c.m_strFish = QString::fromLatin1(row.fish);
          c.m_strPageNumerals = QString::fromLatin1(row.page);
          const CBookText words(tree, tree.Config());
          HouseFrameValues v = HouseFrameValuesOf(s, tree, words, dpi);

          const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(1190, 842)};
          FakeSpooler spooler{office};
          RecordedSurface rs{row.pdf ? 1 : 0};
          rs.surface.paperIndex = kHouseSheetPaper;
          rs.surface.SetMainFontName(QStringLiteral("宋体"));
          ASSERT_EQ(rs.surface.OpenPrinter(), 0);
          if (!row.pdf) {
            ASSERT_EQ(rs.surface.StartDoc(), 0);
          }
          ASSERT_EQ(rs.surface.StartPage(), 0);
          MeasureHouseFrameBy(rs.surface, v);
          const HouseFrameKind kind = HouseFrameKindOf(v, HouseSheetRole::FirstOfRun);
          DrawPageFrame(rs.surface, HouseFrameOf(kind, v, 1), MemberFlowServices());
          rs.surface.EndPage();

          const std::vector<LaidPage> pages = LaidPages(*rs.log);
          ASSERT_EQ(pages.size(), 1u);
          const LaidPage& page = pages.front();
          const HouseSheet g = HouseSheetOf(v);
          // The fold's glyphs, as the faults name them.
          QStringList fold;
          QString drawn;
          for (const LaidText& t : page.texts) {
            if (t.box.center().x() < g.xc - g.f || t.box.center().x() > g.xc + g.f) continue;
            fold << u'"' + t.text + QStringLiteral("\" ") + LaidPoint(t.box.topLeft());
            drawn += t.text;
          }
          QStringList faults;
          for (const QString& fault : LayoutFaults(page))
            if (std::any_of(fold.begin(), fold.end(), [&](const QString& glyph) { return fault.contains(glyph); }))
              faults << fault;
          const std::string what =
              std::string(style.name) + ", " + row.what + ", " + book.toStdString() + " / " + hall.toStdString();
          EXPECT_TRUE(faults.isEmpty()) << what << ":\n  "
                                        << faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
          EXPECT_TRUE(drawn.contains(book)) << what << ": the fold holds " << drawn.toStdString();
          EXPECT_TRUE(drawn.contains(hall)) << what << ": the fold holds " << drawn.toStdString();
        }
    }
}

}  // namespace
