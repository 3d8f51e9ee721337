// The pause marks of a column stand in their own cells on either face: ，。、
// in the upper right, ：； in the middle of the cell's height, none of them on
// the glyph above (the printer face once moved an upright ： half a cell up,
// onto it).
#include "FlowTestSupport.h"
#include "PageLayout.h"
#include "flows/RunFlow.h"

namespace {

template <class Face>
class ColumnMarkCells : public Face {
 protected:
  void ExpectMarksInTheirCells() {
    const char16_t* const texts[] = {u"电话：长子，次女。", u"其文曰：敦本；睦族、传家"};
    for (const FlowId id : {FlowId::VerticalText, FlowId::Index}) {
      for (const char16_t* text : texts) {
        this->rs.Clear();
        RunFlow(this->rx(), id, {.x = 300, .y = 100, .columnStep = 40, .perColumn = 20,
                                 .text = QString::fromUtf16(text), .glyphWidth = 30, .glyphStep = 30, .limitX = 0});
        LaidPage page;
        page.paper = QSizeF(595, 842);
        page.texts = DrawnCells(this->rs);
        for (size_t i = 0; i < page.texts.size(); ++i) page.texts[i].order = int(i);
        const QStringList faults = PageFaults(page);
        EXPECT_TRUE(faults.isEmpty()) << "flow " << int(id) << ", " << QString::fromUtf16(text).toStdString() << ":\n"
                                      << faults.join(u'\n').toStdString();
      }
    }
  }
};

using PrinterColumnMarks = ColumnMarkCells<FlowPage>;
using PdfColumnMarks = ColumnMarkCells<PdfFlowPage>;

TEST_F(PrinterColumnMarks, StandInTheirCells) { ExpectMarksInTheirCells(); }
TEST_F(PdfColumnMarks, StandInTheirCells) { ExpectMarksInTheirCells(); }

}  // namespace
