// A number or a word with closing marks after it ("A-1024），"), in a member
// flow, the A3 Su member columns' fold flows and the page-index flow, on both
// faces, in free columns and above a floor that leaves the last mark room
// for what is drawn of it but not for its whole cell: a run that fits a
// column with its marks goes on whole to the next column, the last mark
// hanging below it; a run longer than a column is cut only after a sign
// inside it; no column begins with a closing mark or a sign.
#include "FlowTestSupport.h"
#include "PageLayout.h"
#include "flows/RunFlow.h"

#include <cmath>
#include <utility>

namespace {

// The glyphs by column, a column beginning where the next glyph stands
// higher on the page than the one before; the vertical forms of the marks
// read as the marks.
QStringList Columns(const std::vector<LaidText>& cells) {
  QStringList out;
  double top = -1;
  for (const LaidText& c : cells) {
    if (out.isEmpty() || c.box.top() < top) out << QString();
    top = c.box.top();
    out.back() += c.text;
  }
  for (QString& column : out)
    for (const auto& [vertical, mark] : {std::pair{0xFE10, u'，'}, {0xFE11, u'、'}, {0xFE12, u'。'},
                                         {0xFE35, u'（'}, {0xFE36, u'）'}})
      column.replace(QChar(vertical), QChar(mark));
  return out;
}

// Where `text` stands in the columns: whole in one, or cut at a column's end.
struct Found {
  bool whole = false;
  QString before;  // the part at the end of its column, when cut
};
Found Find(const QStringList& columns, const QString& text) {
  for (qsizetype k = 0; k < columns.size(); ++k) {
    if (columns[k].contains(text)) return {true, {}};
    for (qsizetype n = 1; n < text.size(); ++n)
      if (k + 1 < columns.size() && columns[k].endsWith(text.left(n)) && columns[k + 1].startsWith(text.mid(n)))
        return {false, text.left(n)};
  }
  return {false, QStringLiteral("(not found)")};
}

void ExpectRunsGoOnWithTheirMarks(CPrintRX& rx, RecordedSurface& rs, bool pdf) {
  const auto run = [&](FlowId id, const QString& text) {
    rs.Clear();
    RunFlow(rx, id, {.x = 500, .y = 100, .columnStep = 40, .perColumn = 7, .text = text, .glyphWidth = 30,
                     .glyphStep = 30, .limitX = 0});
    return DrawnCells(rs);
  };
  const QString text = QStringLiteral("林开泰长子，居（东区）A-1024），学号A-1024）。手机13905941234，电邮chen@example.com。会议");
  for (const FlowId id : {FlowId::VerticalText, FlowId::FoldMember, FlowId::Index}) {
    rx.SetPrintWord2(QStringLiteral("1"));
    // The floor: below what is drawn of a pause mark hanging under a full
    // column, above the foot of that mark's cell.
    rx.columnFloor = 0;
    const std::vector<LaidText> rows = run(id, QStringLiteral("甲乙丙丁戊己庚，"));
    ASSERT_EQ(rows.size(), 8u);
    const int cellFoot = int(std::floor(rows[6].box.bottom() + (rows[6].box.bottom() - rows[5].box.bottom())));
    const int inkFoot = int(std::ceil(rows[7].box.top() + 0.5 * (rows[6].box.bottom() - rows[6].box.top())));
    for (const int floor : {0, std::min(inkFoot + 1, cellFoot - 1)}) {
      SCOPED_TRACE(std::string(pdf ? "PDF" : "printer") + ", flow " + std::to_string(int(id)) + ", floor " +
                   std::to_string(floor));
      rx.columnFloor = floor;
      const QStringList columns = Columns(run(id, text));
      SCOPED_TRACE(columns.join(u'|').toStdString());
      for (const QString& column : columns)
        EXPECT_FALSE(QStringView(u"，。、）.-@").contains(column.front())) << column.toStdString();
      // "A-1024）" fills a column, its "，" hanging below it: in free
      // columns, and above the A3 Su member columns' floor on a PDF page,
      // whose last mark inks the upper half of its cell. Where the floor
      // leaves it no room it is cut after its sign.
      const Found first = Find(columns, QStringLiteral("A-1024），"));
      if (floor == 0 || (pdf && id == FlowId::FoldMember))
        EXPECT_TRUE(first.whole) << first.before.toStdString();
      else
        EXPECT_TRUE(first.whole || first.before.endsWith(u'-')) << first.before.toStdString();
      const Found second = Find(columns, QStringLiteral("A-1024）。"));
      EXPECT_TRUE(second.whole || second.before.endsWith(u'-')) << second.before.toStdString();
      // The eleven digits take two columns of seven.
      const Found mobile = Find(columns, QStringLiteral("13905941234"));
      EXPECT_TRUE(mobile.whole || mobile.before.size() >= 4) << mobile.before.toStdString();
    }
  }
  rx.columnFloor = 0;
}

using RunsWithTheirMarksPrinter = FlowPage;
using RunsWithTheirMarksPdf = PdfFlowPage;

}  // namespace

TEST_F(RunsWithTheirMarksPrinter, GoOnWholeAndNoMarkHeadsAColumn) { ExpectRunsGoOnWithTheirMarks(rx(), rs, false); }

TEST_F(RunsWithTheirMarksPdf, GoOnWholeAndNoMarkHeadsAColumn) { ExpectRunsGoOnWithTheirMarks(rx(), rs, true); }
