// A pause mark or a closing bracket after a column's last glyph, where the
// page gives the column a floor (the frame's foot rules lie just below it):
// the mark hangs below the column only where what is drawn of it stays
// above the floor, and otherwise goes on to the next column with its glyph,
// so that no column begins with a mark. The same on both faces, hanging on or off, for a
// member flow, the A3 Su member columns' fold flows and the page-index flow.
#include "FlowTestSupport.h"
#include "PageLayout.h"
#include "flows/RunFlow.h"

#include <cmath>
#include <utility>

namespace {


// The glyphs by column, "|" between columns: a column begins where the
// next glyph stands higher on the page than the one before.
std::string Columns(const std::vector<LaidText>& cells) {
  QString out;
  double top = -1;
  for (const LaidText& c : cells) {
    if (top >= 0 && c.box.top() < top) out += u'|';
    top = c.box.top();
    out += c.text;
  }
  return out.toStdString();
}

double LowestFoot(const std::vector<LaidText>& cells) {
  double foot = 0;
  for (const LaidText& c : cells) foot = std::max(foot, c.box.bottom());
  return foot;
}

enum class Floor { None, RoomForTheMark, NoRoomForTheMark };

struct MarkCase {
  const char* what;
  const char* word2;  // "0": hanging switched off
  Floor floor;
  int perColumn;
  const char16_t* text;
  const char* columns;  // as laid out; the marks are the vertical forms on a PDF page
};

// Three glyphs fill a column by its count; or the floor ends the column
// after them (a text that ends with its mark, as an overview paragraph does).
const MarkCase kMarkAtFloorCases[] = {
    {"hanging: the mark hangs below a full column", "1", Floor::None, 3, u"甲乙丙，丁", "甲乙丙，|丁"},
    {"hanging: the floor leaves room for the hanging mark", "1", Floor::RoomForTheMark, 3, u"甲乙丙，丁", "甲乙丙，|丁"},
    {"hanging: no room above the floor, the glyph goes on with its mark", "1", Floor::NoRoomForTheMark, 3,
     u"甲乙丙，丁", "甲乙|丙，丁"},
    {"no hanging: the glyph goes on with its mark", "0", Floor::None, 3, u"甲乙丙，丁", "甲乙|丙，丁"},
    {"no hanging: room above the floor changes nothing", "0", Floor::RoomForTheMark, 3, u"甲乙丙，丁",
     "甲乙|丙，丁"},
    {"no hanging, no room: the glyph goes on with its mark", "0", Floor::NoRoomForTheMark, 3, u"甲乙丙，丁",
     "甲乙|丙，丁"},
    {"hanging: a last mark with room above the floor stays", "1", Floor::RoomForTheMark, 10, u"甲乙丙。",
     "甲乙丙。"},
    {"hanging: a last mark the floor leaves no room for goes on with its glyph", "1", Floor::NoRoomForTheMark,
     10, u"甲乙丙。", "甲乙|丙。"},
    {"no hanging: a last mark the floor leaves no room for goes on with its glyph", "0",
     Floor::NoRoomForTheMark, 10, u"甲乙丙。", "甲乙|丙。"},
    // A closing bracket in the row above the floor, its pause mark below it.
    {"hanging: the bracket's mark could not hang past the floor, the glyph goes on with both", "1",
     Floor::RoomForTheMark, 10, u"甲乙丙』。丁", "甲乙|丙』。丁"},
    {"hanging: with room for the bracket's mark it hangs", "1", Floor::RoomForTheMark, 10, u"甲乙』。丁",
     "甲乙』。|丁"},
    // A closing bracket, ！ or ？ after a full column goes with its glyph as
    // a pause mark does; the square bracket of a typed text too.
    {"hanging: a closing bracket hangs below a full column", "1", Floor::None, 3, u"甲乙丙］丁", "甲乙丙］|丁"},
    {"hanging: a typed square bracket hangs below a full column", "1", Floor::None, 3, u"甲乙丙\xFDD2年",
     "甲乙丙]|年"},
    {"hanging: ！ hangs below a full column", "1", Floor::RoomForTheMark, 3, u"甲乙丙！丁", "甲乙丙！|丁"},
    {"no hanging: the glyph goes on with its bracket", "0", Floor::None, 3, u"甲乙丙〕丁", "甲乙|丙〕丁"},
    {"no hanging: the glyph goes on with the typed bracket", "0", Floor::None, 3, u"甲乙丙\xFDD2年",
     "甲乙|丙]年"},
    {"hanging: no room for the bracket above the floor, the glyph goes on with it", "1", Floor::NoRoomForTheMark,
     3, u"甲乙丙〉丁", "甲乙|丙〉丁"},
    {"hanging: a bracket and the ？ after it, the glyph goes on with both", "1", Floor::None, 3, u"甲乙丙］？丁",
     "甲乙|丙］？|丁"},
};

void ExpectMarksKeepAboveTheFloor(CPrintRX& rx, RecordedSurface& rs, bool pdf) {
  const auto run = [&](FlowId id, int perColumn, const QString& text) {
    rs.Clear();
    return RunFlow(rx, id, {.x = 300, .y = 100, .columnStep = 40, .perColumn = perColumn, .text = text,
                            .glyphWidth = 30, .glyphStep = 30, .limitX = 0});
  };
  // The A3 Su member columns' fold flows as well, whose PDF face is the
  // fold-shape twin.
  for (const FlowId id : {FlowId::VerticalText, FlowId::Index, FlowId::FoldMember, FlowId::FoldMemberBesidePhoto,
                          FlowId::FoldFixedFont}) {
    // Where the rows of a free column end: the mark after the third glyph
    // takes the fourth row's place.
    rx.columnFloor = 0;
    rx.SetPrintWord2(QStringLiteral("1"));
    run(id, 10, QStringLiteral("甲乙丙丁"));
    const std::vector<LaidText> rows = DrawnCells(rs);
    ASSERT_EQ(rows.size(), 4u);
    const int room = int(std::ceil(rows[3].box.bottom()));
    const int noRoom = int(std::ceil(rows[2].box.bottom()));
    ASSERT_LT(noRoom, room);
    for (const MarkCase& c : kMarkAtFloorCases) {
      SCOPED_TRACE(std::string(pdf ? "PDF" : "printer") + ", flow " + std::to_string(int(id)) + ": " + c.what);
      const int floor = c.floor == Floor::None ? 0 : c.floor == Floor::RoomForTheMark ? room : noRoom;
      rx.columnFloor = floor;
      rx.SetPrintWord2(QString::fromUtf8(c.word2));
      const FlowOutcome out = run(id, c.perColumn, QString::fromUtf16(c.text));
      const std::vector<LaidText> cells = DrawnCells(rs);
      std::string columns = Columns(cells);
      if (pdf) {
        // The PDF face sets a mark or a square bracket as its vertical form.
        QString plain = QString::fromStdString(columns);
        for (const auto& [vertical, mark] : {std::pair{0xFE10, u'，'}, {0xFE12, u'。'}, {0xFE15, u'！'},
                                             {0xFE16, u'？'}, {0xFE48, u'］'}})
          plain.replace(QChar(vertical), QChar(mark));
        columns = plain.toStdString();
      }
      EXPECT_EQ(columns, c.columns);
      EXPECT_TRUE(out.remainder.isEmpty());
      if (floor > 0) {
        EXPECT_LE(LowestFoot(cells), floor + 0.01);
      }
    }
  }
  rx.columnFloor = 0;
  rx.SetPrintWord2(QStringLiteral("1"));
}

using MarkAtFloorPrinter = FlowPage;
using MarkAtFloorPdf = PdfFlowPage;

}  // namespace

TEST_F(MarkAtFloorPrinter, HangsOnlyWhereItStaysAboveTheFloor) { ExpectMarksKeepAboveTheFloor(rx(), rs, false); }

TEST_F(MarkAtFloorPdf, HangsOnlyWhereItStaysAboveTheFloor) { ExpectMarksKeepAboveTheFloor(rx(), rs, true); }
