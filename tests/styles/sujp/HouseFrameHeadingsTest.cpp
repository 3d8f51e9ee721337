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
#include "print/DrawnBounds.h"
#include "store/TreeListData.h"
#include "styles/sujp/HouseFrameSettings.h"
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

}  // namespace
