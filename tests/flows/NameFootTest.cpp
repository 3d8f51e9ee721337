// How far down the page a member text's name reaches, as the member flows
// hand it back: a connector from the member starts below it. On both
// faces it lies at or just below the foot of the cells of the first name
// run's glyphs, whatever follows the name.
#include "FlowTestSupport.h"
#include "PageLayout.h"
#include "flows/RunFlow.h"

namespace {

struct NameCase {
  const char* what;
  FlowId flow;
  const char* text;
  int nameGlyphs;  // the glyphs of the first name run, drawn first; 0: no foot
};

const NameCase kCases[] = {
    {"a name and its details", FlowId::NoPhoto, "[陈始一]T陈德一长子。生三子。", 3},
    {"the name column alone", FlowId::VerticalText, "[陈始一]", 3},
    // The spouse's name in the details, set lower, is not the member's.
    {"a name and a spouse's name lower down", FlowId::NoPhoto, "[陈始一]T陈德一长子，配[王氏]，生于1902年。", 3},
    {"a name longer than a column", FlowId::NoPhoto, "[陈始一二三四五六七八九十]T长子", 13},
    {"details without a name", FlowId::NoPhoto, "陈德一长子。生三子。", 0},
    {"a carried text's empty name", FlowId::NoPhoto, "[]T配[王氏]", 0},
};


void ExpectFeetOfTheNames(CPrintRX& rx, RecordedSurface& rs, const char* face) {
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(std::string(face) + ", " + c.what);
    rs.Clear();
    const FlowOutcome out = RunFlow(rx, c.flow, {.x = 300, .y = 100, .columnStep = 40, .perColumn = 10,
                                                 .text = QString::fromUtf8(c.text), .glyphWidth = 30,
                                                 .glyphStep = 30, .limitX = 0});
    if (c.nameGlyphs == 0) {
      EXPECT_FALSE(out.nameFoot.has_value());
      continue;
    }
    const std::vector<LaidText> cells = DrawnCells(rs);
    ASSERT_GE(int(cells.size()), c.nameGlyphs);
    double foot = 0;
    for (int k = 0; k < c.nameGlyphs; ++k) foot = std::max(foot, cells[size_t(k)].box.bottom());
    ASSERT_TRUE(out.nameFoot.has_value());
    // At the foot of the lowest name cell, rounded up to a whole point;
    // a half-width glyph's turned cell may take a little more.
    EXPECT_GE(*out.nameFoot, foot - 0.01);
    EXPECT_LE(*out.nameFoot, foot + 1);
  }
}

using NameFootPrinter = FlowPage;
using NameFootPdf = PdfFlowPage;

}  // namespace

TEST_F(NameFootPrinter, IsTheFootOfTheFirstNameRunsGlyphs) { ExpectFeetOfTheNames(rx(), rs, "printer"); }

TEST_F(NameFootPdf, IsTheFootOfTheFirstNameRunsGlyphs) { ExpectFeetOfTheNames(rx(), rs, "PDF"); }
