// The short vertical columns of the second family, printer and PDF faces.
#include <functional>

#include "flows/FullColumnFlow.h"
#include "flows/RunFlow.h"
#include "print/ImageDevice.h"
#include "print/MirrorDevice.h"
#include "ColumnPages.h"
#include "DrawnInk.h"
#include "PageLayout.h"
#include "platform/MarkupData.h"

namespace {

// Width and height 10 half device units (U = 10), column step 40 points,
// member spacing 7, name-font size 12.
class FamilyColumns : public PrinterPage {
 protected:
  void SetUp() override {
    PrinterPage::SetUp();
    rs.surface.SetMemberSpacing(7);
    rs.surface.SetNameFontSize(12);
    rs.surface.SetBodySpacing(1.5);
    rs.surface.SetNameSpacing(3.0);
  }
  // The page drawn in the installed fonts, as a printer's or a file's page
  // is, and recorded beside.
  void DrawOnImages() {
    rs.surface.EndPage();
    rs.surface.EndDoc();
    rs.surface.SetOutputFactory([this](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::unique_ptr<PageDevice>(
          std::make_unique<MirrorDevice>(std::make_unique<ImageDevice>(), std::make_unique<RecordingDevice>(rs.log)));
    });
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
  }
  int Draw(const QString& text, int count) {
    rs.Clear();
    return rs.surface.DrawVerticalColumns(100, 50, 40, count, text, 10, 10);
  }
};

struct Case {
  const char* what;
  QString text;
  int count;
  std::vector<Placed> placed;
  int result;
};

}  // namespace

TEST_F(FamilyColumns, ReferenceMemberPlacesGlyphsMarksAndBrackets) {
  const QString rare = QString::fromUcs4(U"\U00020000");
  const Case cases[] = {
      {"empty", QString(), 12, {}, 100 - 7},
      {"N glyphs fill a column and begin a second, empty one; columns 2.5U apart",
       QStringLiteral("一二三四五六"), 3,
       {{"一", {833, 416}}, {"二", {833, 436}}, {"三", {833, 456}},
        {"四", {808, 416}}, {"五", {808, 436}}, {"六", {808, 456}}},
       100 - 2 * 40 - 7},
      {"break letter moves 2U", QStringLiteral("T孙"), 12, {{"孙", {813, 416}}}, 100 - 40 - 7},
      {"break letter at the very end counts", QStringLiteral("孙T"), 12, {{"孙", {833, 416}}},
       100 - 40 - 7},
      {"a single-byte character fills a place, as it steps a full cell; the column moves 2U",
       QStringLiteral("abc"), 1, {{"a", {833, 416}}, {"b", {813, 416}}, {"c", {793, 416}}},
       100 - 3 * 40 - 7},
      {"a space is drawn and counted", QStringLiteral("孙 文"), 12,
       {{"孙", {833, 416}}, {" ", {833, 436}}, {"文", {833, 456}}}, 100 - 7},
      {"brackets turned, ） a step lower; each moves 2U - U/2", QStringLiteral("（孙）"), 100,
       {{"（", {848, 406}}, {"孙", {833, 431}}, {"）", {848, 451}}}, 100 - 7},
      {"the five marks in the upper right of their cell; ！ at the cell", QStringLiteral("孙，！"), 100,
       {{"孙", {833, 416}}, {"，", {843, 426}}, {"！", {833, 456}}}, 100 - 7},
      {"name run doubles U; its bracket at cx + 1.2U", QStringLiteral("[《孙]文"), 100,
       {{"《", {857, 396}}, {"孙", {833, 456}}, {"文", {833, 496}}}, 100 - 7},
      {"a glyph outside the basic plane is one glyph", rare + QStringLiteral("孙"), 1,
       {{rare, {833, 416}}, {"孙", {808, 416}}}, 100 - 2 * 40 - 7},
      {"marks of other flows are characters", QStringLiteral("{#}＠＃"), 100,
       {{"{", {833, 416}}, {"#", {833, 436}}, {"}", {833, 456}}, {"＠", {833, 476}},
        {"＃", {833, 496}}},
       100 - 7},
      {"escaped data marks are characters", QStringLiteral("孙") + EscapeMarkupData("T["), 100,
       {{"孙", {833, 416}}, {"T", {833, 436}}, {"[", {833, 456}}}, 100 - 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Draw(c.text, c.count), c.result) << c.what;
    ExpectPlaced(Texts(), c.placed, c.what);
  }
}

TEST_F(FamilyColumns, ReferenceMemberFonts) {
  const LOGFONT before = rs.surface.GetDC()->font();
  Draw(QStringLiteral("孙[文（]"), 100);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 3u) << rs.Dump().toStdString();
  EXPECT_EQ(t[0].font.emSize, 20);  // body: 2 x width
  EXPECT_EQ(t[0].font.weight, 400);
  EXPECT_EQ(t[1].font.emSize, 36);  // name: 3 x name-font size 12
  EXPECT_DOUBLE_EQ(t[1].font.horizontalScale, 2.0 * 12 / 36);
  EXPECT_EQ(t[1].font.weight, 600);
  EXPECT_EQ(t[2].font.emSize, 15);  // rotated: 1.5 x height
  EXPECT_EQ(t[2].font.rotation, 270);
  EXPECT_EQ(rs.surface.GetDC()->font().lfHeight, before.lfHeight);
  EXPECT_EQ(rs.surface.GetDC()->bkMode(), CDC::kTransparent);
  // A name run left open at the end still leaves the earlier font selected.
  Draw(QStringLiteral("孙[文"), 100);
  EXPECT_EQ(rs.surface.GetDC()->font().lfHeight, before.lfHeight);
  EXPECT_EQ(rs.surface.GetDC()->font().lfWidth, before.lfWidth);
}

// One text through every printer member: "孙[文]aT李", N 100. What differs is
// the glyph step, the step after a character, the move at "T" and the result.
TEST_F(FamilyColumns, EveryMemberStepsByItsOwnRow) {
  using Member = std::function<int(CPrintRX&, int, int, int, int, QString, int, int)>;
  using FaceMember = int (CPrintRX::*)(int, int, int, int, QString, int, int, QString);
  struct Row {
    const char* what;
    Member member;
    FaceMember faceMember;
    int wen, a, li;  // y of 文 and a, x of 李
    int result;
  };
  const Row rows[] = {
      {"DrawVerticalColumns", &CPrintRX::DrawVerticalColumns, nullptr, 436, 476, 813, 53},
      {"DrawVerticalColumnsSimple", &CPrintRX::DrawVerticalColumnsSimple, nullptr, 426, 446, 808,
       100 - 40 - 10 + 20},
      {"DrawVerticalColumnsPhoto",
       [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h) {
         return rx.DrawVerticalColumnsPhoto(x, y, step, count, text, w, h, FlowServices{});
       },
       nullptr, 436, 476, 808, 53},
      {"DrawVerticalColumnsPdf", &CPrintRX::DrawVerticalColumnsPdf, nullptr, 431, 446, 808, 53},
      {"DrawVerticalColumnsEp2", &CPrintRX::DrawVerticalColumnsEp2, nullptr, 431, 446, 808, 53},
      {"DrawVerticalColumnsNameSpacing", &CPrintRX::DrawVerticalColumnsNameSpacing, nullptr, 446,
       476, 818, 53},
      {"DrawVerticalColumnsBold", &CPrintRX::DrawVerticalColumnsBold, nullptr, 436, 476, 813, 53},
      {"DrawVerticalColumnsFace", nullptr, &CPrintRX::DrawVerticalColumnsFace, 431, 461, 808, 53},
      {"DrawVerticalColumnsFaceSpaced", nullptr, &CPrintRX::DrawVerticalColumnsFaceSpaced, 426,
       446, 808, 53},
      {"DrawVerticalColumnsFacePdf", nullptr, &CPrintRX::DrawVerticalColumnsFacePdf, 431, 461,
       813, 53},
      {"DrawVerticalColumnsFaceOu", nullptr, &CPrintRX::DrawVerticalColumnsFaceOu, 436, 476, 813,
       53},
  };
  for (const Row& row : rows) {
    rs.Clear();
    const QString text = QStringLiteral("孙[文]aT李");
    const int result =
        row.member ? row.member(rs.surface, 100, 50, 40, 100, text, 10, 10)
                   : (rs.surface.*row.faceMember)(100, 50, 40, 100, text, 10, 10,
                                                  QStringLiteral("宋体*2"));
    EXPECT_EQ(result, row.result) << row.what;
    ExpectPlaced(Texts(),
                 {{"孙", {833, 416}}, {"文", {833, double(row.wen)}}, {"a", {833, double(row.a)}},
                  {"李", {double(row.li), 416}}},
                 row.what);
  }
}

TEST_F(FamilyColumns, SimpleMemberSetsBracketsAndMarksAsGlyphs) {
  rs.Clear();
  rs.surface.DrawVerticalColumnsSimple(100, 50, 40, 100, QStringLiteral("（，"), 10, 10);
  ExpectPlaced(Texts(), {{"（", {833, 416}}, {"，", {833, 426}}}, "simple");
  EXPECT_EQ(Texts()[0].font.rotation, 0);
}

TEST_F(FamilyColumns, FaceMembersTakeFontsAndMetricsFromTheirFace) {
  rs.surface.fontMetrics[QStringLiteral("黑体*1")] = struWord{3.0f, 700, 2.0f, 500};
  rs.Clear();
  rs.surface.DrawVerticalColumnsFace(100, 50, 40, 100, QStringLiteral("孙"), 10, 10,
                                     QStringLiteral("黑体*1"));
  const auto t = Texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].font.face, QStringLiteral("黑体"));
  EXPECT_EQ(t[0].font.emSize, 30);
  EXPECT_EQ(t[0].font.weight, 700);
}

TEST_F(FamilyColumns, FaceMemberStepsASingleByteGlyphByItsUprightCell) {
  // The glyphs stand upright in cells 1.5U high: a short decimal's digits,
  // its point and the glyph after them step 1.5U each, as full-width ones do.
  rs.Clear();
  rs.surface.DrawVerticalColumnsFace(100, 50, 40, 100, QStringLiteral("道3.5公"), 10, 10, QStringLiteral("宋体*2"));
  ExpectPlaced(Texts(), {{"道", {833, 416}}, {"3", {833, 431}}, {".", {833, 446}}, {"5", {833, 461}}, {"公", {833, 476}}},
               "a decimal in a face column");
}

namespace {

// The printer members of the short column routines, at the sizes and in
// the runs their books hand them (a name member gets a bracketed name; the
// width/height ratio is the book's), `count` glyphs a column, in `face`.
struct MemberRow {
  const char* what;
  bool nameRun;
  std::function<void(CPrintRX&, const QString&, int count)> draw;
};

constexpr int kMemberSize = 12;
// Pages are looked at (and compared) at 150 dpi, where ink closer than a
// pixel shows as one stroke.
constexpr double kInkDpi = 150;

bool IsSingleByte(const QString& t) { return t.size() == 1 && t[0].unicode() < 0x80; }

std::vector<MemberRow> PrinterMembers(const QString& face = QStringLiteral("宋体")) {
  constexpr int w = kMemberSize;
  return {
      {"DrawVerticalColumns", false,
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalColumns(300, 50, 40, n, t, w, w); }},
      {"DrawVerticalColumnsSimple", false,
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalColumnsSimple(300, 50, 40, n, t, w, w); }},
      {"DrawVerticalColumnsPdf (the printing house's names)", true,
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalColumnsPdf(300, 50, 40, n, t, w, int(1.8 * w)); }},
      {"DrawVerticalColumnsEp2 (A3 Ou names)", true,
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalColumnsEp2(300, 50, 40, n, t, w, int(1.5 * w)); }},
      {"DrawVerticalColumnsNameSpacing (the printing house's Ou names)", true,
       [](CPrintRX& s, const QString& t, int n) {
         s.DrawVerticalColumnsNameSpacing(300, 50, 40, n, t, w, int(1.5 * w));
       }},
      {"DrawVerticalColumnsBold (headings)", false,
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalColumnsBold(300, 50, 40, n, t, w, w); }},
      {"DrawVerticalColumnsFace (Su Ou names)", false,
       [face](CPrintRX& s, const QString& t, int n) {
         s.DrawVerticalColumnsFace(300, 50, 40, n, t, w, int(1.5 * w), face);
       }},
      {"DrawVerticalColumnsFaceSpaced (Ou names)", true,
       [face](CPrintRX& s, const QString& t, int n) {
         s.DrawVerticalColumnsFaceSpaced(300, 50, 40, n, t, w, int(1.5 * w), face);
       }},
      {"DrawVerticalColumnsFacePdf (A3 Ou names)", false,
       [face](CPrintRX& s, const QString& t, int n) {
         s.DrawVerticalColumnsFacePdf(300, 50, 40, n, t, w, int(1.5 * w), face);
       }},
      {"DrawVerticalColumnsFaceOu (Ou headings)", false,
       [face](CPrintRX& s, const QString& t, int n) {
         s.DrawVerticalColumnsFaceOu(300, 50, 40, n, t, w, w, face);
       }},
  };
}

}  // namespace

// Short decimals, hyphenated numbers, Latin words and an e-mail address
// through every printer member and member flow, at the sizes and in the
// runs their books hand them, in a face with the metrics a new folder has:
// no glyph's ink meets the next one's, read by the layout rule and as the
// installed fonts draw them (a turned "m" or "W" is longer than a turned
// "o"). A single-byte glyph stands in a cell as tall as a full-width one and
// never reaches past it.
TEST_F(FamilyColumns, EveryMemberStepsSingleByteGlyphsClearOfEachOther) {
  const QString face = QStringLiteral("黑体");
  rs.surface.SetMainFontName(face);
  rs.surface.SetNameFontSize(kMemberSize);
  // The member flows of the A4 Su book turn their single-byte glyphs into
  // the column, at the book's glyph size (50 device units) and spacing.
  const auto flow = [](FlowId id) {
    return [id](CPrintRX& s, const QString& t, int) {
      FlowArgs a;
      a.x = 300;
      a.y = 50;
      a.columnStep = 40;
      a.perColumn = 100;
      a.text = t;
      a.glyphWidth = a.glyphStep = 50;
      s.SetBodySpacing(2.24);
      FlowRoutineOf(id)(s, a);
      s.SetBodySpacing(1.5);
    };
  };
  std::vector<MemberRow> rows = PrinterMembers(face);
  const size_t firstFlow = rows.size();
  rows.insert(rows.end(), {{"the member text flow", false, flow(FlowId::VerticalText)},
                           {"the member flow without a photo", false, flow(FlowId::NoPhoto)},
                           {"the member flow beside a photo", false, flow(FlowId::BesidePhoto)},
                           {"the wide-step member flow", false, flow(FlowId::WideStep)},
                           {"the fixed-font member flow", false, flow(FlowId::FixedFont)}});
  ImageDevice measure;
  DrawOnImages();
  for (size_t r = 0; r < rows.size(); ++r)
    for (const QString& typed :
         {QStringLiteral("3.5"), QStringLiteral("A-1024"), QStringLiteral("Amoy"), QStringLiteral("道3.5公"),
          QStringLiteral("毕业于Amoy University's化学系"), QStringLiteral("chen.wenxiao@example.com"),
          QStringLiteral("WWW MMM")}) {
      const MemberRow& row = rows[r];
      const QString text = row.nameRun ? u'[' + typed + u']' : typed;
      rs.Clear();
      row.draw(rs.surface, text, 100);
      for (const bool drawn : {false, true}) {
        const LaidPage page = LaidA4Page(*rs.log, drawn ? &measure : nullptr);
        ASSERT_EQ(page.texts.size(), size_t(typed.size())) << row.what << " " << typed.toStdString();
        QStringList faults = LayoutFaults(page);
        // The flows, as drawn, by the outlines themselves beside a
        // single-byte glyph: a turned capital's legs reach before its
        // origin, onto the hook of the glyph above.
        if (drawn && r >= firstFlow) faults << InkTouches(*rs.log, IsSingleByte, kInkDpi);
        EXPECT_TRUE(faults.isEmpty()) << row.what << " \"" << typed.toStdString() << "\""
                                      << (drawn ? " as drawn" : " by the layout rule") << ": " << FaultSummary(faults);
      }
    }
}

// Wide Latin letters, an e-mail address and a word with an apostrophe
// through every column flow (the Ou columns, the page index, the boxed
// index), as stored text reaches them: a turned "W", "M", "m" or "@" is
// longer than the step a single-byte glyph takes, and is set to fit it,
// clear of the glyphs before and after it, by the layout rule, as drawn and
// by its outlines.
TEST_F(FamilyColumns, EveryColumnFlowStepsWideLettersClearOfEachOther) {
  rs.surface.SetMainFontName(QStringLiteral("黑体"));
  rs.surface.SetBodySpacing(2);
  struct Row {
    const char* what;
    FlowId id;
    std::function<void(FlowArgs&)> more;
    bool halfSteps = false;  // the surface's half steps: a single-byte glyph steps half an advance
  };
  const auto open = [](FlowArgs& a) { a.foldWidth = a.pageWidth = -2000; };
  const Row rows[] = {
      {"Ou", FlowId::Ou, open},
      {"OuSmall", FlowId::OuSmall, open},
      {"OuFold", FlowId::OuFold, open},
      {"Ou2", FlowId::Ou2, open},
      {"Ou2Alt", FlowId::Ou2Alt, open},
      {"OuFixedFont", FlowId::OuFixedFont, open},
      {"OuPlain", FlowId::OuPlain, open},
      {"OuPlain2", FlowId::OuPlain2, open},
      {"OuPlainFixed", FlowId::OuPlainFixed, open},
      {"Ou2Plain", FlowId::Ou2Plain, open},
      {"Index (the page index)", FlowId::Index, open},
      {"IndexLines (the page index in lines)", FlowId::IndexLines, [](FlowArgs& a) { a.leftX = 100; }},
      {"IndexPos (the page index's five generations)", FlowId::IndexPos, open},
      {"IndexBoxed (the boxed index)", FlowId::IndexBoxed, open},
      {"IndexBoxed2 (the boxed index in leaves)", FlowId::IndexBoxed2, [](FlowArgs& a) { a.leftX = 50; }},
      {"IndexBoxed (the boxed index), half steps", FlowId::IndexBoxed, open, true},
      {"IndexBoxed2 (the boxed index in leaves), half steps", FlowId::IndexBoxed2, [](FlowArgs& a) { a.leftX = 50; },
       true},
      {"BoxedOu (the printing house's Ou columns)", FlowId::BoxedOu,
       [open](FlowArgs& a) {
         open(a);
         a.pitch = 100;
       }},
  };
  ImageDevice measure;
  DrawOnImages();
  for (const Row& row : rows)
    for (const QString& typed :
         {QStringLiteral("WWW MMM"), QStringLiteral("chen@example.com"), QStringLiteral("Amoy University's")}) {
      FlowArgs a;
      a.x = 300;
      a.y = 50;
      a.columnStep = 40;
      a.perColumn = 100;
      a.glyphWidth = a.glyphStep = 40;
      a.text = EscapeMarkupData(typed);
      row.more(a);
      rs.surface.SetHalfStepMode(row.halfSteps ? 1 : 0);
      rs.Clear();
      FlowRoutineOf(row.id)(rs.surface, a);
      for (const bool drawn : {false, true}) {
        const LaidPage page = LaidA4Page(*rs.log, drawn ? &measure : nullptr);
        ASSERT_EQ(page.texts.size(), size_t(typed.size())) << row.what << " " << typed.toStdString();
        QStringList faults = LayoutFaults(page);
        if (drawn) faults << InkTouches(*rs.log, IsSingleByte, kInkDpi);
        EXPECT_TRUE(faults.isEmpty()) << row.what << " \"" << typed.toStdString() << "\""
                                      << (drawn ? " as drawn" : " by the layout rule") << ": " << FaultSummary(faults);
      }
    }
}

// A column of Latin letters, digits and signs ends where a column of as
// many full-width glyphs would: every glyph's cell stays above the foot of
// the column its count gives, so that nothing runs past a frame sized by
// the count or onto what stands below it, and no glyph meets another.
TEST_F(FamilyColumns, ASingleByteGlyphTakesAPlaceOfItsColumnsCount) {
  const QString face = QStringLiteral("宋体");
  rs.surface.SetMainFontName(face);
  rs.surface.SetNameFontSize(kMemberSize);
  constexpr int kCount = 6;
  const QString full = QStringLiteral("一二三四五六");
  for (const MemberRow& row : PrinterMembers())
    for (const QString& typed : {QStringLiteral("Amoy University 0594-2681357"), QStringLiteral("chen@example.com"),
                                 QStringLiteral("甲3.5乙2024年")}) {
      SCOPED_TRACE(std::string(row.what) + " \"" + typed.toStdString() + "\"");
      const auto wrap = [&](const QString& t) { return row.nameRun ? u'[' + t + u']' : t; };
      rs.Clear();
      row.draw(rs.surface, wrap(full), kCount);
      const LaidPage reference = LaidA4Page(*rs.log);
      ASSERT_EQ(reference.texts.size(), size_t(kCount));
      double foot = 0;
      for (const LaidText& t : reference.texts) foot = std::max(foot, t.box.bottom());
      rs.Clear();
      row.draw(rs.surface, wrap(typed), kCount);
      const LaidPage page = LaidA4Page(*rs.log);
      ASSERT_FALSE(page.texts.empty());
      for (const LaidText& t : page.texts)
        EXPECT_LE(t.box.bottom(), foot + 0.5) << "\"" << t.text.toStdString() << "\" past the column's foot";
      const QStringList faults = LayoutFaults(page);
      EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
    }
}

TEST_F(FamilyColumns, FaceMemberBreakMovesByTheWidthDoubledInNameRuns) {
  rs.Clear();
  rs.surface.DrawVerticalColumnsFace(100, 50, 40, 100, QStringLiteral("[孙T文"), 10, 10,
                                     QStringLiteral("宋体*2"));
  // 5 x width inside the run; its bracket would sit at cx + U.
  ExpectPlaced(Texts(), {{"孙", {833, 416}}, {"文", {783, 416}}}, "face break in a name run");
}

// PDF: page height 842; the members hand y + 5 to their twin, whose column
// top lies 8 points lower: 842 - 55 - 8 = 779. Width 50 (10 points), height
// 40 (a step of 8 down), column step 30.
class FamilyPdf : public PdfPage {
 protected:
  void SetUp() override {
    PdfPage::SetUp();
    rs.surface.SetMemberSpacing(7);
  }
};

TEST_F(FamilyPdf, TwinsSetUprightColumnsAndTheMarksWhereThePrinterDoes) {
  struct Row {
    const char* what;
    std::function<int(CPrintRX&)> draw;
    std::vector<Placed> placed;
    int result;
  };
  const QString text = QStringLiteral("[孙]，ab");
  const Row rows[] = {
      {"DrawVerticalColumnsFace hands over to PdfVerticalColumns",
       [&](CPrintRX& s) { return s.DrawVerticalColumnsFace(100, 50, 30, 2, text, 50, 40, "宋体"); },
       // the mark half a cell (U / 10) right and up
       {{"孙", {100, 779}}, {"，", {104, 775}}, {"a", {70, 779}}, {"b", {70, 771}}},
       0},
      {"PdfVerticalColumns returns its tracker",
       [&](CPrintRX& s) { return s.PdfVerticalColumns(100, 55, 30, 2, text, 50, 40, "宋体"); },
       // "ab" fill the second column (a place each) and begin a third, empty one
       {{"孙", {100, 779}}, {"，", {104, 775}}, {"a", {70, 779}}, {"b", {70, 771}}},
       100 - 2 * 30 - 7},
      {"DrawVerticalColumnsPdf passes step / 1.5",
       [&](CPrintRX& s) { return s.DrawVerticalColumnsPdf(100, 50, 30, 1, "孙文", 50, 40); },
       {{"孙", {100, 779}}, {"文", {80, 779}}},
       0},
      {"PdfVerticalColumnsB doubles U in name runs; columns one glyph step apart",
       [&](CPrintRX& s) { return s.PdfVerticalColumnsB(100, 55, 30, 1, "[孙]文", 50, 40, "宋体"); },
       {{"孙", {100, 779}}, {"文", {84, 779}}},
       100 - 16 - 8 - 7},
      {"DrawVerticalColumnsBold hands over to PdfVerticalColumnsB",
       [&](CPrintRX& s) { return s.DrawVerticalColumnsBold(100, 50, 30, 1, "[孙]文", 50, 40); },
       {{"孙", {100, 779}}, {"文", {84, 779}}},
       0},
  };
  for (const Row& row : rows) {
    rs.Clear();
    EXPECT_EQ(row.draw(rs.surface), row.result) << row.what;
    ExpectPlaced(Texts(), row.placed, row.what);
    for (const RecordedCall& c : Texts()) {
      EXPECT_EQ(c.font.emSize, 10) << row.what;
      EXPECT_EQ(c.font.rotation, 0) << row.what;
      EXPECT_EQ(c.units, (DeviceUnits{72, true})) << row.what;
    }
  }
}

TEST_F(FamilyPdf, MembersWithoutAPdfFormDrawTheirPrinterFormOnThePage) {
  rs.Clear();
  rs.surface.DrawVerticalColumns(100, 50, 40, 100, "孙", 10, 10);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].units, (DeviceUnits{600, false}));
  EXPECT_EQ(t[0].points[0], QPointF(833, 416));
}

// No routine has a text buffer of its own: a long name or text is set whole,
// up to its last glyph, whatever its length in UTF-8.
TEST_F(FamilyColumns, LongTextsAreSetWholeByEveryRoutine) {
  QString text;
  for (int i = 0; i < 300; ++i) text += QChar(0x4E00 + i);
  text += QString::fromUcs4(U"\U00020000");  // four bytes in UTF-8, last
  const std::pair<const char*, std::function<void()>> routines[] = {
      {"DrawVerticalColumns", [&] { rs.surface.DrawVerticalColumns(500, 50, 40, 20, text, 10, 10); }},
      {"DrawVerticalColumnsFaceOu",
       [&] { rs.surface.DrawVerticalColumnsFaceOu(500, 50, 40, 20, text, 10, 10, "宋体*2"); }},
      {"DrawVerticalColumnsFull",
       [&] { DrawVerticalColumnsFull(rs.surface, 500, 50, 40, 20, text, 10, 10, "宋体*2"); }},
      {"DrawVerticalTextTree", [&] { rs.surface.DrawVerticalTextTree(50, 700, 15, 20, text, 10, 10); }},
      {"DrawVerticalTitle", [&] { rs.surface.DrawVerticalTitle(500, 50, 40, 20, text, 10, 10); }},
      {"DrawCellColumn", [&] { rs.surface.DrawCellColumn(100, 10, 20, 12, text, 3, 3, 30); }},
  };
  for (const auto& [name, draw] : routines) {
    rs.Clear();
    draw();
    const auto t = Texts();
    ASSERT_EQ(t.size(), 301u) << name;
    EXPECT_EQ(t[299].text, QString(QChar(0x4E00 + 299))) << name;
    EXPECT_EQ(t.back().text, QString::fromUcs4(U"\U00020000")) << name;
  }
}

// The brackets of the PDF twins lie along the column as the printer face turns
// them: a quarter turn clockwise over the glyph's em box (baseline 10 / 8 in
// from the column's edge, starting 7/8 of the size above the baseline), the
// opening ones half a step higher, the next glyph a quarter step closer; in a
// name run every bracket half a step higher, the next glyph a whole step on.
TEST_F(FamilyPdf, TwinsTurnTheirBracketsAsThePrinterFaceDoes) {
  struct Row {
    const char* what;
    std::function<int(CPrintRX&)> draw;
    std::vector<Placed> placed;
    std::vector<double> rotations;
  };
  const Row rows[] = {
      {"plain twin: step 8",
       [](CPrintRX& s) { return s.PdfVerticalColumns(100, 55, 30, 100, "（孙）文", 50, 40, "宋体"); },
       {{"（", {101.25, 779 + 8.75 + 4}}, {"孙", {100, 773}}, {"）", {101.25, 765 + 8.75}},
        {"文", {100, 759}}},
       {-90, 0, -90, 0}},
      {"doubled twin in a name run: step 16",
       [](CPrintRX& s) { return s.PdfVerticalColumnsB(100, 55, 30, 100, "[）]孙", 50, 40, "宋体"); },
       {{"）", {101.25, 779 + 8.75 + 8}}, {"孙", {100, 763}}},
       {-90, 0}},
  };
  for (const Row& row : rows) {
    rs.Clear();
    row.draw(rs.surface);
    ExpectPlaced(Texts(), row.placed, row.what);
    const auto t = Texts();
    for (size_t i = 0; i < t.size() && i < row.rotations.size(); ++i)
      EXPECT_EQ(t[i].font.rotation, row.rotations[i]) << row.what << " " << i;
  }
}

// The device form: x and y in device units of the open document (720 to the
// inch in PDF), y not turned over against the page height, names at 1.5 x
// the size, columns the column step apart and U never doubled.
TEST_F(FamilyPdf, DeviceFormPlacesGlyphsInDeviceUnitsWithoutTheFlip) {
  rs.Clear();
  const int result =
      rs.surface.PdfVerticalColumnsDevice(10, 20, 30, 2, QStringLiteral("[孙]文李，"), 50, 40);
  ExpectPlaced(Texts(),
               {{"孙", {100, 200}}, {"文", {100, 192}}, {"李", {70, 200}}, {"，", {74, 196}}},
               "device");
  const auto t = Texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].font.emSize, 15);
  EXPECT_EQ(t[1].font.emSize, 10);
  EXPECT_EQ(result, 10 - 2 * 30 - 7);  // the full second column begins a third
}
