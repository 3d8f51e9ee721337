/*
 * Checks that pens, brushes and fonts selected for a while are put back, first with
 * ScopedSelection on a bare CDC, then through the drawing routines of CPrintRX. Each test selects
 * marker objects, takes a Selected snapshot, runs the code and compares the context with the
 * snapshot. The markers have unusual values, so a routine that falls back to some default instead
 * of restoring is caught. The routine tests run on an opened printer page whose recording also
 * shows that something was drawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PrintTestSupport.h"
#include "print/ScopedSelection.h"

namespace {

// What a device context has selected, in numbers a test can compare.
struct Selected {
  CPen::Kind penKind;
  int penWidth;
  QColor penColour;
  bool brushHollow;
  QColor brushColour;
  int fontHeight;
  QString fontFace;

  // Copies the values out, so a snapshot stays as it was while the context changes. The
  // initialisers follow the order of the fields; a new field needs its value here, while the
  // defaulted comparison takes it in by itself.
  static Selected Of(const CDC& dc) {
    return {dc.pen().kind(),  dc.pen().width(),    dc.pen().colour(), dc.brush().hollow(),
            dc.brush().colour(), dc.font().lfHeight, dc.font().lfFaceName};
  }
  bool operator==(const Selected&) const = default;
};

// GoogleTest finds this overload by its name and uses it in failure messages. Pen kind, pen colour
// and font face are compared but not printed, so two unequal values can read alike.
void PrintTo(const Selected& s, std::ostream* os) {
  *os << "pen " << s.penWidth << " brush " << (s.brushHollow ? "hollow " : "")
      << s.brushColour.name().toStdString() << " font " << s.fontHeight;
}

// Objects no drawing routine selects of its own accord.
void SelectMarkers(CDC& dc) {
  dc.SelectPen(CPen::Geometric(77, QColor(1, 2, 3)));
  dc.SelectBrush(CBrush(QColor(4, 5, 6)));
  LOGFONT font;
  font.lfHeight = 333;
  font.lfFaceName = QStringLiteral("黑体");
  dc.SelectFont(font);
}

TEST(ScopedSelection, RestoresWhatItReplacedInTheReverseOrder) {
  CDC dc;
  SelectMarkers(dc);
  const Selected before = Selected::Of(dc);
  {
    const ScopedSelection pen(dc, CPen(5, Qt::red));
    const ScopedSelection brush(dc, CBrush::Hollow());
    LOGFONT font;
    font.lfHeight = 40;
    const ScopedSelection outer(dc, font);
    font.lfHeight = 80;
    // Scopes end in the reverse order of their declaration: inner brings back height 40, then
    // outer brings back the marker's 333. The other way round, 40 would be left selected.
    const ScopedSelection inner(dc, font);
    EXPECT_EQ(dc.pen().width(), 5);
    EXPECT_TRUE(dc.brush().hollow());
    EXPECT_EQ(dc.font().lfHeight, 80);
  }
  EXPECT_EQ(Selected::Of(dc), before);
}

TEST(ScopedSelection, NoObjectLeavesTheContextAlone) {
  CDC dc;
  SelectMarkers(dc);
  const Selected before = Selected::Of(dc);
  {
    // The object type is written out because a null pointer gives the compiler nothing to deduce
    // it from.
    const ScopedSelection<CPen> pen(dc, nullptr);
    const ScopedSelection<CBrush> brush(dc, nullptr);
    const ScopedSelection<LOGFONT> font(dc, nullptr);
    EXPECT_EQ(Selected::Of(dc), before);
    // A routine that selects on its own inside the scope keeps its choice.
    dc.SelectPen(CPen(9, Qt::blue));
  }
  // A scope given no object has nothing to put back, so its end must not undo the pen selected
  // meanwhile.
  EXPECT_EQ(dc.pen().width(), 9);
}

// Each printer-face routine draws with objects of its own and leaves the
// context's pen, brush and font as the caller had them.
struct DrawingCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  std::function<void(CPrintRX&)> draw;
};

void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

const RECT kBox{10, 20, 110, 70};
const POINT kQuad[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const CPen kThickPen(8, Qt::black);

// A printer page open on a recording device, with the marker objects selected.
class MarkedPrinterPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so no routine draws without an
    // open page.
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    // Selected after the page is opened, so that nothing done in opening can replace the markers;
    // the log is then cleared to hold only what the tested routine draws.
    SelectMarkers(dc());
    rs.Clear();
  }
  CDC& dc() { return *rs.surface.GetDC(); }

  // Members are built in order and destroyed in reverse, so the spooler outlives the surface that
  // prints to it.
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 2, QSizeF(595, 842)}};
  RecordedSurface rs{0};
};

class PrinterRoutineRestores : public MarkedPrinterPage,
                               public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(PrinterRoutineRestores, PenBrushAndFont) {
  const Selected before = Selected::Of(dc());
  GetParam().draw(rs.surface);
  // A routine that returned early would leave the selection untouched and pass the comparison
  // below without having been tested.
  EXPECT_FALSE(rs.log->empty()) << "the routine drew nothing";
  EXPECT_EQ(Selected::Of(dc()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrinterRoutineRestores,
    ::testing::Values(
        DrawingCase{"LineWithPen", [](CPrintRX& s) { s.DrawLine(0, 0, 10, 10, &kThickPen); }},
        DrawingCase{"LineOwnPen", [](CPrintRX& s) { s.DrawThickLine(0, 0, 10, 10, 12); }},
        DrawingCase{"FillQuad", [](CPrintRX& s) { s.FillQuad(kQuad); }},
        DrawingCase{"FillPolygon", [](CPrintRX& s) { s.FillPolygon(kQuad, 4); }},
        DrawingCase{"RedEllipse", [](CPrintRX& s) { s.DrawEllipse(kBox, &kThickPen, 1); }},
        DrawingCase{"BlackEllipse", [](CPrintRX& s) { s.DrawEllipseGdi(kBox, nullptr, 2); }},
        DrawingCase{"WhiteEllipse", [](CPrintRX& s) { s.DrawEllipseGdi(kBox, &kThickPen, 0); }},
        DrawingCase{"FillRoundRect", [](CPrintRX& s) { s.FillRoundRect(&kBox, 40, 40); }},
        DrawingCase{"RoundRectPen",
                    [](CPrintRX& s) { s.DrawRoundRectPen(&kBox, 40, 40, &kThickPen); }},
        DrawingCase{"FillRect", [](CPrintRX& s) { s.FillRect(&kBox, 0, 0); }},
        DrawingCase{"FrameRect", [](CPrintRX& s) { s.FrameRect(&kBox, 5); }},
        DrawingCase{"FillRectNoOutline", [](CPrintRX& s) { s.FillRectNoOutline(1, 5, 9, 9); }},
        DrawingCase{"Octagon", [](CPrintRX& s) { s.DrawOctagon(&kBox, 0, 0, 1); }},
        DrawingCase{"TextLine",
                    [](CPrintRX& s) { s.DrawTextLine(10, 10, 10, 10, QStringLiteral("孙")); }},
        DrawingCase{"TextRight",
                    [](CPrintRX& s) { s.DrawTextRight(90, 10, 10, 10, QStringLiteral("12")); }},
        DrawingCase{"TextSide",
                    [](CPrintRX& s) { s.DrawTextSide(50, 10, 10, 10, QStringLiteral("孙甲"), 1); }},
        DrawingCase{"GlyphMeasures", [](CPrintRX& s) {
                      s.GlyphWidth(50);
                      s.GlyphHeight(50);
                      // Gives the log a drawing call, which the test demands, whatever the two
                      // measurements record.
                      s.DrawTextLine(10, 10, 10, 10, QStringLiteral("孙"));
                    }}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) {
      // Yields names such as Shapes/PrinterRoutineRestores.PenBrushAndFont/FillQuad, which can be
      // picked with a filter.
      return std::string(info.param.name);
    });

// A later frame draws hollow, so the rounded frame leaves its hollow brush
// behind on purpose; its pen and the font are restored.
TEST_F(MarkedPrinterPage, RoundedFrameLeavesOnlyItsHollowBrush) {
  Selected expected = Selected::Of(dc());
  rs.surface.FrameRoundRect(&kBox, 40, 40);
  expected.brushHollow = true;
  // Taken from the context after the call, so the colour of the brush left behind is not tested,
  // only that it is hollow.
  expected.brushColour = dc().brush().colour();
  EXPECT_EQ(Selected::Of(dc()), expected);
}

}  // namespace
