// The page index sets a text's parentheses as the vertical brackets ︵ ︶:
// a column never begins with the closing one, whether the column ends at
// its count or at its floor (the frame's foot), nor with the pause mark
// after it; the closing bracket hangs below a full column as ）does, or
// goes on with the glyph it closes.
#include "FlowTestSupport.h"
#include "PageLayout.h"
#include "flows/RunFlow.h"

namespace {

template <class Face>
class VerticalBracketColumns : public Face {
 protected:
  void ExpectNoColumnBeginsWithTheClosingBracket() {
    const struct {
      const char16_t* text;
      int perColumn;
      int floor;  // the column floor, points; 0 for none
    } cases[] = {
        {u"甲乙丙（丁）戊己庚", 5, 0},          {u"甲乙丙（丁），戊己庚", 5, 0},
        {u"甲乙丙丁戊（1046年），己庚", 10, 0}, {u"甲乙丙丁戊己（1046年），庚辛", 12, 0},
        // Glyphs 7.2 points apart from y 100, columns 10 points apart (the
        // page checks read columns a few glyphs apart): the closing bracket takes the
        // last row above the floor, the comma after it cannot hang there.
        {u"甲乙丙（丁），戊己庚", 20, 145}, {u"甲乙丙（1046年），戊己", 20, 159},
        {u"甲乙丙丁（1046年），戊己", 20, 166}, {u"甲乙丙（丁）戊己庚", 20, 138},
    };
    for (const auto& c : cases) {
      this->rs.Clear();
      this->rx().columnFloor = c.floor;
      RunFlow(this->rx(), FlowId::Index, {.x = 300, .y = 100, .columnStep = 10, .perColumn = c.perColumn,
                                          .text = QString::fromUtf16(c.text), .glyphWidth = 30, .glyphStep = 30,
                                          .limitX = 0});
      this->rx().columnFloor = 0;
      LaidPage page;
      page.paper = QSizeF(595, 842);
      page.texts = DrawnCells(this->rs);
      for (size_t i = 0; i < page.texts.size(); ++i) page.texts[i].order = int(i);
      const QStringList faults = PageFaults(page);

      EXPECT_TRUE(faults.isEmpty()) << QString::fromUtf16(c.text).toStdString() << ", " << c.perColumn
                                    << " a column, floor " << c.floor << ":\n"
                                    << faults.join(u'\n').toStdString();
    }
  }
};

using PrinterVerticalBrackets = VerticalBracketColumns<FlowPage>;
using PdfVerticalBrackets = VerticalBracketColumns<PdfFlowPage>;

TEST_F(PrinterVerticalBrackets, NoColumnBeginsWithTheClosingBracket) { ExpectNoColumnBeginsWithTheClosingBracket(); }
TEST_F(PdfVerticalBrackets, NoColumnBeginsWithTheClosingBracket) { ExpectNoColumnBeginsWithTheClosingBracket(); }

}  // namespace
