// The Gua placement with its frame hook drawing the page frames: every page
// begun gets the frame of its side before anything is placed on it, and
// the page numbers run on from 起始页码 without a repeat, whichever side
// the book begins on.
#include <gtest/gtest.h>

#include "GuaPage.h"
#include "styles/gua/GuaFrames.h"
#include "styles/gua/GuaPlacement.h"

namespace {

class GuaFramedPages : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"德一", "永二"},
          {"文华", "德二"}, {"德二", "永三"}, {"文华", "德三"}, {"德三", "永四"}});
    config.m_strLineOut = QStringLiteral("33");
    config.m_strLineInter = QStringLiteral("16");
    config.m_strGeneFontWidth = QStringLiteral("75");
    config.m_strPageNumerals = QStringLiteral("0");
    values.bottomSpacing = 50;
    // Every line of descent fills its page (limit 100 - 50 - 25).
    values.geometry.frameBottom = 100;
  }
  // The book from 文华 over generations 1 to 3, its frames drawn by the
  // one entry the run calls.
  void Print(int startPage, bool frontFirst) {
    GuaBlockContext context{rs.surface, tree, values, config, GuaBlockKind::Normal, 1, {}};
    sequence = BookPageSequence(startPage, frontFirst);
    sequence.StartRun();
    const GuaFrameInputs inputs = GuaFrameInputsOf(values, tree, config, rs.surface.dpi);
    GuaPlacement placement(context, sequence, true);
    placement.lastGeneration = 3;
    placement.startGeneration = 1;
    placement.frame = [&](bool front, int g0) {
      const GuaFrameDrawn drawn = DrawGuaPageFrame(rs.surface, inputs, front, g0, sequence.PrintedPageNumber());
      frames << drawn.routine + u'|' + drawn.pageText;
    };
    rs.surface.StartDoc();
    placement.PrintBlock({Item("文华")}, 1);
    rs.surface.EndPage();
    rs.surface.EndDoc();
  }

  BookPageSequence sequence;
  QStringList frames;
};

TEST_F(GuaFramedPages, EachPageGetsItsSidesFrameAndTheNextNumber) {
  Print(1, true);
  EXPECT_EQ(frames, (QStringList{"DrawFrontPageFrame|1", "DrawBackPageFrame|2", "DrawFrontPageFrame|3",
                                 "DrawBackPageFrame|4"}));
  // On every page the headings come before the first member's name.
  int page = 0;
  std::vector<QString> firstTexts;
  for (const RecordedCall& call : *rs.log) {
    if (call.op == u"begin-page") {
      ++page;
      firstTexts.emplace_back();
    }
    if (call.op == u"text" && page > 0 && firstTexts.back().isEmpty()) firstTexts.back() = call.text;
  }
  EXPECT_EQ(firstTexts, (std::vector<QString>(4, QStringLiteral("第一世")))) << rs.Dump().toStdString();
}

TEST_F(GuaFramedPages, ABookBegunOnABackPageCarriesTheStartNumberFirst) {
  Print(7, false);
  EXPECT_EQ(frames, (QStringList{"DrawBackPageFrame|7", "DrawFrontPageFrame|8", "DrawBackPageFrame|9",
                                 "DrawFrontPageFrame|10"}));
}

}  // namespace
