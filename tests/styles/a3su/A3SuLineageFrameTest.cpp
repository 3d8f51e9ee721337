// The two lineage frames of the A3 Su-style book as element lists, in their
// printer and PDF forms, and the header width they hand the member layout.
#include <algorithm>
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "flows/MemberFlowServices.h"
#include "LabelBoxSpans.h"
#include "pages/BookFrame.h"
#include "print/DrawnBounds.h"
#include "styles/a3su/A3SuLineageFrame.h"
#include "styles/a3su/A3SuLineageMeasures.h"
#include "vertical/SuColumnGeometry.h"

using namespace frame_element;

namespace {

// LEFT 70, WIDTH 992, TOP 85, foot 793: R = 1082, c = 576; BD 40.
A3SuLineageFrameValues LineageValues(bool pdf, int fold = 30) {
  A3SuLineageFrameValues v;
  SuFrameValues& su = v.base.su;
  su.geometry.frontMargin = su.geometry.backMargin = 70;
  su.geometry.frameWidth = 992;
  su.geometry.topMargin = 85;
  su.geometry.frameBottom = 793;
  su.fishTailY = 224;
  su.hallNameY = 632;
  su.memberSpacing = 40;
  su.geneWidth = 10;
  su.geneHeight = 20;
  su.geneFontWidth = 58;
  su.lineOut = 208, su.lineInter = 125;
  su.bodyGlyph = 40, su.nameGlyph = 50, su.topTextGlyph = 50;
  su.hallName = QStringLiteral("敦睦堂");
  su.pdf = pdf;
  v.base.sheet.frame = su;
  v.base.sheet.foldHalf = fold;
  v.base.sheet.fish = QStringLiteral("1");
  v.base.pdf = pdf;
  v.startGeneration = 1;
  v.address = QStringLiteral("江苏，苏州");
  return v;
}

A3SuLineageSheet LineageSheet(bool full, const QString& place = {}, bool named = false, int generation = 3) {
  A3SuLineageSheet s;
  s.full = full;
  s.generation = generation;
  s.nativePlace = place;
  s.currentNativePlace = QStringLiteral("吴县");
  s.generationNamed = named;
  s.labels = {"第三世", "第四世", "第五世", "第六世", "第七世"};
  s.generationNames = {"德", "", "", "", ""};
  s.pageText = QStringLiteral("一頁");
  return s;
}

TEST(A3SuLineageFrame, TheHeaderWidthFollowsNativePlaceGenerationNameAndStart) {
  struct Case {
    bool full;
    QString place;
    bool named;
    int generation;
    int width;
  };
  const Case cases[] = {
      {true, {}, false, 3, 80},      {true, {}, true, 3, 120},          {true, "吴县", true, 3, 240},
      {true, "吴县", true, 1, 200},  {true, "吴县", false, 3, 200},     {true, "吴县", false, 1, 160},
      {false, {}, true, 3, 80},      {false, "吴县", true, 3, 80},
  };
  for (const Case& c : cases)
    for (const bool pdf : {false, true}) {
      const A3SuLineageFrame f = A3SuLineageFrameOf(LineageValues(pdf), LineageSheet(c.full, c.place, c.named, c.generation));
      EXPECT_EQ(f.headerWidth, c.width) << c.place.toStdString() << c.named << c.generation << c.full;
      EXPECT_EQ(f.headerColumns, c.full ? 1 : 0);
    }
}

// A continuation sheet's native place stands three member spacings from the
// frame's right side, its first member column two from the text's right
// edge: at a wide spacing (竖行文字间距 19.5 mm) the column fell on the native
// place. The header keeps room for a name glyph left of it, two spacings
// where those leave it.
TEST(A3SuLineageFrame, AContinuationSheetsFirstColumnStandsLeftOfItsNativePlace) {
  for (const bool pdf : {false, true})
    for (const int spacing : {26, 40, 60, 80, 100, 130}) {
      A3SuLineageFrameValues v = LineageValues(pdf);
      v.base.su.memberSpacing = spacing;
      const A3SuLineageFrame f = A3SuLineageFrameOf(v, LineageSheet(false, "福建晋江"));
      const FrameText* place = f.frame.Get<FrameText>(kA3SuNativePlaceColumn);
      ASSERT_TRUE(place);
      const int glyph = SuNameGlyphPoints(v.base.su.nameGlyph, 600, pdf);
      const int columnRight = A3SuLineageColumnX(v.base.su.FrontTextRight() - f.headerWidth) + glyph;
      EXPECT_LE(columnRight, place->x) << spacing << pdf;
      if (spacing <= 40) {
        EXPECT_EQ(f.headerWidth, 2 * spacing) << spacing << pdf;
      }
    }
}

TEST(A3SuLineageFrame, ThePrinterFullFrameDrawsBoxesLabelsNamesAndTheNativePlace) {
  const A3SuLineageFrame out = A3SuLineageFrameOf(LineageValues(false), LineageSheet(true, "吴县"));
  const PageFrame& f = out.frame;
  // The heavy outer rule 8 points outside the frame.
  const FrameLine* outer = f.Get<FrameLine>(kOuterLeftLine);
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->from.x, 62);
  EXPECT_EQ(outer->from.y, 85 - 79);
  EXPECT_EQ(outer->width, 60);
  // x0 = R - 5 BD + 4 = 886; the native place two spacings right of it.
  const FrameText* place = f.Get<FrameText>(kA3SuNativePlaceColumn);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->x, 886 + 80);
  EXPECT_EQ(place->text, QStringLiteral("吴县"));
  const FrameBox* box = f.Get<FrameBox>(Numbered(kLabelBox, 3));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->rect.left, 881);
  EXPECT_EQ(box->corner, 100);
  EXPECT_EQ(f.Get<FrameBox>(Numbered(kLabelBox, 1))->corner, 65);
  EXPECT_TRUE(f.Has(Numbered(kA3SuLabelInner, 5)));
  const FrameText* label = f.Get<FrameText>(Numbered(kA3SuGenerationLabel, 2));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, QStringLiteral("第四世"));
  const FrameText* name = f.Get<FrameText>(Numbered(kA3SuGenerationName, 1));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text, QStringLiteral("[德]"));
  EXPECT_EQ(f.Get<FrameText>(Numbered(kA3SuGenerationName, 2))->text, QStringLiteral("[]"));
  EXPECT_EQ(name->x, 886 - 40 - 20);
  // The fold's texts right of its centre, both fish tails opening downward.
  for (const FrameElementName& n : {kA3SuFoldNativePlace, kA3SuFoldPageText, kHallName, kFoldFrontDate})
    EXPECT_TRUE(f.Has(n)) << n.Text().toStdString();
  EXPECT_EQ(f.Get<FrameText>(kA3SuFoldNativePlace)->text, QStringLiteral("吴县"));
  EXPECT_EQ(f.Get<FrameText>(kA3SuFoldPageText)->y, 632);
  for (const FrameElementName& tail : {kUpperFishTail, kLowerFishTail}) {
    const FrameFill* fill = f.Get<FrameFill>(tail);
    ASSERT_TRUE(fill);
    EXPECT_GT(fill->points.at(2).y, fill->points.at(0).y) << tail.Text().toStdString();
  }
  EXPECT_FALSE(f.Has(kBookTitle));
  EXPECT_FALSE(f.Has(kVolume));
}

TEST(A3SuLineageFrame, HiddenGenerationsDropPrinterLabelsButNotNamesNorPdfLabels) {
  A3SuLineageFrameValues printer = LineageValues(false);
  printer.base.su.hideGenerations = true;
  const PageFrame p = A3SuLineageFrameOf(printer, LineageSheet(true)).frame;
  EXPECT_FALSE(p.Has(Numbered(kA3SuGenerationLabel, 1)));
  EXPECT_TRUE(p.Has(Numbered(kA3SuGenerationName, 1)));
  A3SuLineageFrameValues pdf = LineageValues(true);
  pdf.base.su.hideGenerations = true;
  pdf.base.su.plainLabels = true;
  const PageFrame d = A3SuLineageFrameOf(pdf, LineageSheet(true)).frame;
  const FrameLabelBox* box = d.Get<FrameLabelBox>(Numbered(kLabelBox, 5));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, QStringLiteral("第七世"));
  EXPECT_TRUE(d.Has(Numbered(kA3SuGenerationName, 5)));
}

// Texts set beside the members end left of the header columns: the frame
// tells where they start, the generation names on a full frame, the native
// place on a continuation frame that draws it, else the inner right rule.
TEST(A3SuLineageFrame, TheHeaderColumnsStartAtTheirLeftmostColumn) {
  for (const bool pdf : {false, true}) {
    for (const QString& place : {QString(), QStringLiteral("吴县")}) {
      const A3SuLineageFrame full = A3SuLineageFrameOf(LineageValues(pdf), LineageSheet(true, place));
      const FrameText* name = full.frame.Get<FrameText>(Numbered(kA3SuGenerationName, 1));
      ASSERT_TRUE(name);
      EXPECT_EQ(full.headerLeft, name->x) << pdf << place.toStdString();
      const A3SuLineageFrame next = A3SuLineageFrameOf(LineageValues(pdf), LineageSheet(false, place));
      const FrameText* column = next.frame.Get<FrameText>(kA3SuNativePlaceColumn);
      EXPECT_EQ(next.headerLeft, column ? column->x : 1082 - 8) << pdf << place.toStdString();
    }
  }
}

TEST(A3SuLineageFrame, TheContinuationFrameHasNoBoxesAndItsNativePlaceOneSpacingIn) {
  const PageFrame f = A3SuLineageFrameOf(LineageValues(false), LineageSheet(false, "吴县")).frame;
  EXPECT_FALSE(f.Has(Numbered(kLabelBox, 1)));
  EXPECT_FALSE(f.Has(Numbered(kA3SuGenerationName, 1)));
  const FrameText* place = f.Get<FrameText>(kA3SuNativePlaceColumn);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->x, 1082 - 160 + 4 + 40);
  A3SuLineageSheet without = LineageSheet(false, "吴县");
  without.nativePlaceColumn = false;
  EXPECT_FALSE(A3SuLineageFrameOf(LineageValues(false), without).frame.Has(kA3SuNativePlaceColumn));
}

TEST(A3SuLineageFrame, ThePdfFormDrawsPolylinesAndMovesPageTextDateAndTitle) {
  const PageFrame f = A3SuLineageFrameOf(LineageValues(true), LineageSheet(true)).frame;
  EXPECT_FALSE(f.Has(kOuterLeftLine));
  const FramePolyline* outer = f.Get<FramePolyline>(kOuterFrame);
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->points.front().y, 85 - 71);
  EXPECT_TRUE(f.Has(kInnerFrame));
  EXPECT_EQ(f.Get<FrameText>(kA3SuFoldPageText)->y, 632 - 50);
  EXPECT_EQ(f.Get<FrameText>(kFoldFrontDate)->x, 546 + 4);
  EXPECT_EQ(f.Get<FrameText>(kA3SuTopTitle)->y, 85 - 45);
}

TEST(A3SuLineageFrame, TheTitleSplitsAtItsFirstCommaAndEverythingMovesWithTheFold) {
  const PageFrame f = A3SuLineageFrameOf(LineageValues(false, 40), LineageSheet(true)).frame;
  const FrameText* right = f.Get<FrameText>(kA3SuTopTitle);
  const FrameText* left = f.Get<FrameText>(kA3SuTopTitleLeft);
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->text, QStringLiteral("江苏"));
  EXPECT_EQ(left->text, QStringLiteral("州苏"));
  // c = 576, F = 40.
  EXPECT_EQ(right->x, 576 + 40 + 80);
  EXPECT_EQ(left->x, 576 - 40 - 80);
  EXPECT_EQ(right->y, 85 - 52);
  EXPECT_EQ(f.Get<FrameLine>(kFoldLine)->from.x, 536);
  EXPECT_EQ(f.Get<FrameFill>(kUpperFishTail)->points.front().x, 536 + 5);
  EXPECT_EQ(f.Get<FrameText>(kA3SuFoldPageText)->x, 616 - 25);
  A3SuLineageFrameValues whole = LineageValues(false);
  whole.address = QStringLiteral("江苏苏州");
  const PageFrame w = A3SuLineageFrameOf(whole, LineageSheet(true)).frame;
  EXPECT_EQ(w.Get<FrameText>(kA3SuTopTitle)->x, 70 + 58);
  EXPECT_FALSE(w.Has(kA3SuTopTitleLeft));
}

TEST(A3SuLineageFrame, OperationNamesAndLabels) {
  EXPECT_EQ(A3SuLineageFrameOperation(true, true), QStringLiteral("DrawLineageFramePdf"));
  EXPECT_EQ(A3SuLineageFrameOperation(false, false), QStringLiteral("DrawLineageContinuationFrame"));
  EXPECT_EQ(A3SuLineageGenerationLabel(10, QStringLiteral("十")), QStringLiteral("第十世"));
  EXPECT_EQ(A3SuLineageGenerationLabel(11, QStringLiteral("十一")), QStringLiteral("十一世"));
}

// ---- On the surface.

class A3SuLineageFrameDrawn : public ::testing::Test {
 protected:
  void Open(int outputMode) {
    rs = std::make_unique<RecordedSurface>(outputMode);
    rs->surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs->surface.OpenPrinter(), 0);
    if (outputMode != 1) {
      ASSERT_EQ(rs->surface.StartDoc(), 0);
    }
    ASSERT_EQ(rs->surface.StartPage(), 0);
    rs->Clear();
  }
  QString Glyphs() const {
    QString all;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("text"))) all += c.text;
    return all;
  }
  int WhiteLines() const {
    int n = 0;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("line"))) n += c.pen && c.pen->colour == QColor(Qt::white);
    return n;
  }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(1684, 1190)}};
  std::unique_ptr<RecordedSurface> rs;
};

TEST_F(A3SuLineageFrameDrawn, BothFramesInBothFormsDrawTheirTextsAndTwoFishTails) {
  for (const int mode : {0, 1})
    for (const bool full : {true, false}) {
      Open(mode);
      DrawPageFrame(rs->surface, A3SuLineageFrameOf(LineageValues(mode == 1), LineageSheet(full, "吴县", true)).frame,
                    MemberFlowServices());
      const QString glyphs = Glyphs();
      const std::string what = std::to_string(mode) + (full ? " full" : " continuation");
      // The fold's native place and page text, the hall name, the title halves.
      for (const QString& g : {QStringLiteral("吴"), QStringLiteral("頁"), QStringLiteral("敦"),
                               QStringLiteral("江"), QStringLiteral("州")})
        EXPECT_TRUE(glyphs.contains(g)) << what << " " << g.toStdString() << "\n" << rs->Dump().toStdString();
      // The generation names and labels only on the full frame.
      EXPECT_EQ(glyphs.contains(u'德'), full) << what;
      EXPECT_EQ(glyphs.contains(u'世'), full) << what;
      EXPECT_EQ(WhiteLines(), 2) << what;
      EXPECT_EQ(rs->Calls(QStringLiteral("polyline")).size() >= 2, mode == 1) << what;
    }
}

// A printer label box is a member spacing wide, which follows 竖行文字间距
// (22 points at 5.7 mm): a box narrower than the label's glyphs at the
// form's size sets them smaller, every glyph of the label inside the box's
// inner rules (at 22 points they stood on its right rule). The preset's 26
// points, and wider boxes, keep the form's size.
TEST_F(A3SuLineageFrameDrawn, PrinterLabelsStandInsideTheirBoxes) {
  for (const int spacing : {40, 26, 22, 18}) {
    SCOPED_TRACE("member spacing " + std::to_string(spacing));
    Open(0);
    A3SuLineageFrameValues v = LineageValues(false);
    v.base.su.memberSpacing = spacing;
    v.base.su.lineInter = 10;  // 1.2 points, as LINE_INTER sets it
    v.base.sheet.frame = v.base.su;
    const PageFrame f = A3SuLineageFrameOf(v, LineageSheet(true)).frame;
    DrawPageFrame(rs->surface, f, MemberFlowServices());
    const FrameBox* inner = f.Get<FrameBox>(Numbered(kA3SuLabelInner, 2));
    const FrameText* label = f.Get<FrameText>(Numbered(kA3SuGenerationLabel, 2));
    ASSERT_TRUE(inner && label);
    EXPECT_EQ(label->w == 58, spacing >= 26) << label->w;
    // The box and its rule's half pen in device units (600 an inch).
    const double dev = 600.0 / 72, pen = 10 / 2.0;
    int glyphs = 0;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("text"))) {
      const QRectF cell = DrawnBounds(c);
      if (!QStringLiteral("第四世").contains(c.text) || cell.center().y() < inner->rect.top * dev ||
          cell.center().y() > inner->rect.bottom * dev || cell.center().x() < inner->rect.left * dev - 100)
        continue;
      ++glyphs;
      EXPECT_GE(cell.left(), inner->rect.left * dev + pen) << c.Describe().toStdString();
      EXPECT_LE(cell.right(), inner->rect.right * dev - pen) << c.Describe().toStdString();
    }
    EXPECT_EQ(glyphs, 3);
  }
}

// A 地址 split at its comma: the left half is held reversed and set from the
// fold leftwards, so it reads left to right as typed (it read backwards,
// set rightwards from beside the fold); on paper each half spreads over its
// side of the sheet, the right one from the fold to near the right border.
TEST_F(A3SuLineageFrameDrawn, TheSplitTitleReadsAsTypedAndSpreadsOverItsHalfOnPaper) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode == 1 ? "PDF" : "printer");
    Open(mode);
    A3SuLineageFrameValues v = LineageValues(mode == 1);
    v.address = QStringLiteral("江苏，左半丙丁");
    DrawPageFrame(rs->surface, A3SuLineageFrameOf(v, LineageSheet(true)).frame, MemberFlowServices());
    // Glyph centres in points, left of and right of the fold centre (576).
    std::vector<std::pair<double, QString>> left, right;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("text"))) {
      if (c.text.size() != 1 || !QStringLiteral("江苏左半丙丁").contains(c.text)) continue;
      const double x = DrawnBounds(c).center().x() * 72 / c.units.perInch;
      (x < 576 ? left : right).emplace_back(x, c.text);
    }
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    QString l, r;
    for (const auto& [x, g] : left) l += g;
    for (const auto& [x, g] : right) r += g;
    EXPECT_EQ(l, QStringLiteral("左半丙丁")) << rs->Dump().toStdString();
    EXPECT_EQ(r, QStringLiteral("江苏"));
    if (mode == 0 && !left.empty() && !right.empty()) {
      // The halves' far glyphs 80 points inside the inner border (78 and 1074).
      EXPECT_LT(left.front().first, 78 + 80 + 30);
      EXPECT_GT(right.back().first, 1074 - 80 - 30);
    }
  }
}

}  // namespace

// Bands too low for the full frame's label boxes: the run refuses 页面高度
// by the same boxes the frame draws. Whatever height the check lets through
// draws every box (the printer's outline too) clear of the next band's box
// and of the inner foot rule; the A3 presets' 250 mm passes, 125 mm and
// 142.3 mm (boxes on each other) do not.
TEST(A3SuLineageFrame, LabelBoxesTooTallForTheirBandsAreFoundByTheDrawnBoxes) {
  for (const bool pdf : {false, true}) {
    SCOPED_TRACE(pdf ? "PDF" : "printer");
    A3SuLineageFrameValues v = LineageValues(pdf);
    const int top = v.base.su.geometry.topMargin;
    const auto at = [&](int height) {
      v.base.su.geometry.frameBottom = top + height;
      v.base.sheet.frame = v.base.su;
      return A3SuLineageLabelBoxesOverrunBands(v.base.su, pdf);
    };
    EXPECT_FALSE(at(708));  // 250 mm
    EXPECT_TRUE(at(354));   // 125 mm
    EXPECT_TRUE(at(403));   // 142.3 mm
    for (int height = 300; height <= 840; ++height) {
      if (at(height)) continue;
      const PageFrame f = A3SuLineageFrameOf(v, LineageSheet(true)).frame;
      const std::vector<std::pair<int, int>> spans = LabelBoxSpans(f, pdf);
      ASSERT_EQ(spans.size(), 5u) << "height " << height;
      for (size_t k = 0; k + 1 < spans.size(); ++k)
        EXPECT_LT(spans[k].second, spans[k + 1].first) << "height " << height << ", box " << k + 1;
      EXPECT_LT(spans.back().second, v.base.su.geometry.frameBottom - 8) << "height " << height;
    }
  }
}

// The sheet's first member's native place, four glyphs of the name size
// stepped 2.3 sizes apart, ends above the line joining the first band's
// brothers on every page height the label boxes allow: on a low page
// (页面高度 187.8 and 210.3 mm) its last glyph stood on that line. Set
// smaller there, it keeps the form's size where the band holds it.
TEST(A3SuLineageFrame, TheNativePlaceEndsAboveTheFirstBandsLine) {
  for (const bool pdf : {false, true})
    for (const bool full : {true, false}) {
      SCOPED_TRACE(std::string(pdf ? "PDF" : "printer") + (full ? ", full frame" : ", continuation"));
      A3SuLineageFrameValues v = LineageValues(pdf);
      v.base.su.nameGlyph = 100;  // 名称字号 24
      const int top = v.base.su.geometry.topMargin;
      for (int height = 300; height <= 840; height += 7) {
        v.base.su.geometry.frameBottom = top + height;
        v.base.sheet.frame = v.base.su;
        if (full && A3SuLineageLabelBoxesOverrunBands(v.base.su, pdf)) continue;
        A3SuLineageSheet sheet = LineageSheet(full, QStringLiteral("福建晋江"));
        sheet.nativePlaceColumn = true;
        const PageFrame f = A3SuLineageFrameOf(v, sheet).frame;
        const FrameText* place = f.Get<FrameText>(kA3SuNativePlaceColumn);
        ASSERT_TRUE(place) << height;
        const double foot = place->y + 4 * (int(2.3 * place->h) * 72.0 / 600);
        EXPECT_LT(foot, A3SuLineageSiblingLineY(v.base.su, 1) - 1) << "height " << height;
        // 250 mm keeps the form's size.
        if (height == 706) {
          EXPECT_EQ(place->h, 100);
        }
      }
    }
}
