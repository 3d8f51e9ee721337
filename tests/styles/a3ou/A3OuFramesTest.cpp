// The A3 Ou-style sheets' frames: where the spread frame's rules, fold and
// branch column stand, the page numbers each sheet carries, the short-line
// twin, the column frame's grid and its generation header, and what reaches
// the printer and the PDF page. The sheet: L 100, T 100, W 800 (R 920,
// half 402, fold centre 510, the fold 480 to 540), bottom 700, fish tail at
// 250, hall name at 600, top band at 140, name band 80 below the top.
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "flows/MemberFlowServices.h"
#include "pages/BookFrame.h"
#include "styles/a3ou/A3OuColumnFrame.h"
#include "styles/a3ou/A3OuSpreadFrame.h"

namespace {

using namespace frame_element;

A3OuFrameValues Sheet() {
  A3OuFrameValues v;
  v.geometry.frontMargin = 100;
  v.geometry.topMargin = 100;
  v.geometry.frameWidth = 800;
  v.geometry.frameBottom = 700;
  v.topBandY = 140;
  v.nameBandDepth = 80;
  v.fishTailY = 250;
  v.hallNameY = 600;
  v.bookNameDepth = -20;
  v.volumeWidth = 70;
  v.volumeHeight = 130;
  v.frameGlyph = 125;
  v.columnChars = 28;
  v.columnStep = 70;
  v.firstPageNumber = 1;
  v.lineOut = 33;
  v.lineInter = 16;
  v.dateGlyph = 75;
  v.bookNameGlyph = 116;
  // Book and hall names small enough that the headings below stand at the
  // stored places: the fish tail under the book name, the hall name ending
  // above the foot.
  v.bookNameHeight = 100;
  v.bookNameStep = 90;
  v.foldCellGlyph = 116;
  v.generationGlyph = 58;
  v.fish = QStringLiteral("1");
  v.style = 2;
  v.startGeneration = 5;
  v.bookName = QStringLiteral("陈氏宗谱");
  v.volume = QStringLiteral("卷一");
  v.hallName = QStringLiteral("颍川堂");
  v.branchName = QStringLiteral("东村支");
  v.frontDate = QStringLiteral("甲子年续修");
  v.backDate = QStringLiteral("乙丑年续修");
  v.genealogyName = QStringLiteral("陈氏");
  return v;
}

A3OuSpreadPage FirstSheet(int generation = 5) { return {1, generation, true}; }

std::vector<POINT> Points(const PageFrame& f, const QString& name) {
  const FrameFill* fill = f.Get<FrameFill>(FrameElementName(name));
  return fill ? fill->points : std::vector<POINT>{};
}

std::tuple<int, int, int, int> Ends(const FrameLine& l) { return {l.from.x, l.from.y, l.to.x, l.to.y}; }

std::vector<std::tuple<int, int, int, int>> LinesNamed(const PageFrame& f, const QString& name) {
  std::vector<std::tuple<int, int, int, int>> lines;
  for (const FrameElement& e : f.Elements())
    if (const auto* l = std::get_if<FrameLine>(&e.shape); l && e.name == name) lines.push_back(Ends(*l));
  return lines;
}

bool SamePoints(const std::vector<POINT>& a, const std::vector<std::pair<int, int>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].first || a[i].y != b[i].second) return false;
  return true;
}

TEST(A3OuSpreadFrame, TheFoldIsSixtyPointsWideAroundTheCentreWithItsFishTails) {
  const PageFrame f = A3OuSpreadFrame(Sheet(), FirstSheet());
  // The border: outer rules 3 points in from L and R, inner rules 8 in.
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kOuterLeftLine)), std::tuple(103, 32, 103, 697));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kInnerRightLine)), std::tuple(912, 37, 912, 692));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kTopOuterRule)), std::tuple(103, 32, 917, 32));
  // Each half's band rules stop at the fold's edges.
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kLeftTopBandRule)), std::tuple(108, 140, 480, 140));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kRightTopBandRule)), std::tuple(540, 140, 912, 140));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kRightNameBandRule)), std::tuple(540, 180, 912, 180));
  // The upper fish tail hangs from F, the lower one stands on H.
  EXPECT_TRUE(SamePoints(Points(f, kUpperFishTail),
                         {{480, 250}, {540, 250}, {540, 286}, {510, 273}, {480, 286}, {480, 250}}));
  EXPECT_TRUE(SamePoints(Points(f, kLowerFishTail),
                         {{480, 600}, {540, 600}, {540, 564}, {510, 577}, {480, 564}, {480, 600}}));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(FishTailStroke(kUpperFishTail, 2))), std::tuple(480, 283, 510, 270));
  EXPECT_EQ(f.Get<FrameLine>(FishTailStroke(kUpperFishTail, 1))->stroke, FrameLine::Stroke::White);
  // FISH "1": the fold's border lines come after the lower tail.
  const auto folds = LinesNamed(f, kFoldLine);
  ASSERT_EQ(folds.size(), 2u);
  EXPECT_EQ(folds[0], std::tuple(480, 38, 480, 691));
  EXPECT_EQ(folds[1], std::tuple(540, 38, 540, 691));
  // Cells as wide as the fold; the texts follow the volume (31 x 2 + 26).
  const FrameText* hall = f.Get<FrameText>(kHallName);
  EXPECT_EQ(std::tuple(hall->x, hall->y, hall->cellWidth), std::tuple(480, 600, 60));
  EXPECT_EQ(f.Get<FrameText>(kBookTitle)->y, 75);
  EXPECT_EQ(f.Get<FrameText>(kVolume)->y, 285);
  const FrameText* right = f.Get<FrameText>(kRightFoldText);
  EXPECT_EQ(std::tuple(right->x, right->glyphsBack, right->y), std::tuple(535, 1, 250 + 88 + 35));
  EXPECT_EQ(right->text, QStringLiteral("甲子年续修"));  // 世代版式: the front date
  EXPECT_EQ(f.Get<FrameText>(kLeftFoldText)->x, 485);
}

TEST(A3OuSpreadFrame, FishSettingChoosesBorderLinesAndTheLowerTail) {
  const struct {
    const char* fish;
    size_t foldLines;
    bool lowerTail;
  } cases[] = {{"0", 2, false}, {"1", 2, true}, {"2", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fish);
    A3OuFrameValues v = Sheet();
    v.fish = QString::fromLatin1(c.fish);
    const PageFrame f = A3OuSpreadFrame(v, FirstSheet());
    EXPECT_EQ(LinesNamed(f, kFoldLine).size(), c.foldLines);
    EXPECT_EQ(f.Has(kLowerFishTail), c.lowerTail);
    EXPECT_TRUE(f.Has(kUpperFishTail));
  }
}

// The generation header names a named generation after its numeral in the
// long-line form; the short-line slot and an unnamed generation keep the
// numeral and word.
TEST(A3OuSpreadFrame, GenerationHeaderAddsTheGenerationsName) {
  A3OuFrameValues v = Sheet();
  EXPECT_EQ(A3OuGenerationHeaderText(v, 15, QStringLiteral("文"), QStringLiteral("字辈")), QStringLiteral("十五世 文字辈"));
  EXPECT_EQ(A3OuGenerationHeaderText(v, 15, QStringLiteral(" "), QStringLiteral("字辈")), QStringLiteral("十五世"));
  v.shortLine = true;
  EXPECT_EQ(A3OuGenerationHeaderText(v, 15, QStringLiteral("文"), QStringLiteral("字辈")), QStringLiteral("十五世"));
}

TEST(A3OuSpreadFrame, NormalStyleNamesTheGenerationInTheFold) {
  A3OuFrameValues v = Sheet();
  v.style = 0;
  const PageFrame f = A3OuSpreadFrame(v, {3, 5, false});
  EXPECT_EQ(f.Get<FrameText>(kRightFoldText)->text, QStringLiteral("   五世"));
  EXPECT_EQ(f.Get<FrameText>(kLeftFoldText)->text, QStringLiteral("乙丑年续修"));
  // One number a sheet: no back date beside it.
  v.twoPageNumbers = false;
  EXPECT_FALSE(A3OuSpreadFrame(v, {3, 5, false}).Has(kLeftFoldText));
}

TEST(A3OuSpreadFrame, BranchColumnOnlyOnTheFirstSheetOfFamilyAndGenerationStyles) {
  const struct {
    int style;
    int generation;
    int state;
    bool due;
  } cases[] = {
      {0, 5, 0, false}, {0, 0, 0, false},  // 普通欧式 never
      {1, 0, 0, true},  {1, 5, 0, false},  // 家族版式: its first page is framed with generation 0
      {2, 5, 0, true},  {2, 6, 0, false},  // 世代版式: the run's first generation
      {2, 5, 1, false}, {1, 0, 2, false},  // drawn once a print
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " " << c.generation << " " << c.state);
    A3OuFrameValues v = Sheet();
    v.style = c.style;
    EXPECT_EQ(A3OuBranchColumnDue(v, c.generation, c.state), c.due);
  }
  const PageFrame with = A3OuSpreadFrame(Sheet(), FirstSheet());
  EXPECT_EQ(Ends(*with.Get<FrameLine>(kBranchColumnLine)), std::tuple(856, 37, 856, 692));
  EXPECT_EQ(Ends(*with.Get<FrameLine>(kBranchColumnTopErase)), std::tuple(856, 140, 912, 140));
  const FrameText* name = with.Get<FrameText>(kBranchName);
  EXPECT_EQ(std::tuple(name->x, name->y, name->centreSpan), std::tuple(857, 42, 55));
  EXPECT_FALSE(A3OuSpreadFrame(Sheet(), {2, 5, false}).Has(kBranchName));
  EXPECT_EQ(name->w, Sheet().frameGlyph);
  // A frame text size wider than the column (边框文本字号 90, 375 half units)
  // sets the name no wider than the column, 55 points or the short-line
  // twin's 46, a point clear of its rules either side.
  A3OuFrameValues large = Sheet();
  large.frameGlyph = 375;
  for (const bool shortLine : {false, true}) {
    large.shortLine = shortLine;
    const PageFrame f = A3OuSpreadFrame(large, FirstSheet());
    const FrameText* big = f.Get<FrameText>(kBranchName);
    const int span = shortLine ? 46 : 55;
    EXPECT_EQ(big->centreSpan, span);
    EXPECT_LE(big->w * 2 * 72 / 600, span - 2) << shortLine;
    EXPECT_EQ(big->measureSize, big->w);
  }
}

TEST(A3OuSpreadFrame, TheShortLineTwinChangesOnlyTheBranchColumnsWidth) {
  A3OuFrameValues v = Sheet();
  const PageFrame wide = A3OuSpreadFrame(v, FirstSheet());
  v.shortLine = true;
  const PageFrame twin = A3OuSpreadFrame(v, FirstSheet());
  ASSERT_EQ(twin.Names(), wide.Names());
  // k = (402 - 30) / 8 = 46: the column from R - 8 - 46.
  EXPECT_EQ(twin.Get<FrameLine>(kBranchColumnLine)->from.x, 866);
  EXPECT_EQ(twin.Get<FrameLine>(kBranchColumnNameErase)->from.x, 866);
  EXPECT_EQ(twin.Get<FrameText>(kBranchName)->centreSpan, 46);
  int differing = 0;
  for (size_t i = 0; i < wide.Elements().size(); ++i) {
    const FrameElement& a = wide.Elements()[i];
    const FrameElement& b = twin.Elements()[i];
    const bool same = std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          const T* o = std::get_if<T>(&b.shape);
          if (!o) return false;
          if constexpr (std::is_same_v<T, FrameLine>) return Ends(s) == Ends(*o) && s.width == o->width;
          else if constexpr (std::is_same_v<T, FrameText>) return s.x == o->x && s.centreSpan == o->centreSpan;
          else return true;
        },
        a.shape);
    if (!same) {
      ++differing;
      EXPECT_TRUE(a.name.StartsWith(kBranchColumn)) << a.name.Text().toStdString();
    }
  }
  EXPECT_EQ(differing, 4);
}

TEST(A3OuSpreadFrame, PageNumbersOfEachSheet) {
  const struct {
    const char* what;
    bool chinese, nian, two, deleted;
    int first, sheet;
    const char* right;
    const char* left;
  } cases[] = {
      {"Arabic", false, false, true, false, 1, 1, "1", "2"},
      // Also the first sheet of a print begun 反面, whose counter starts at 2.
      {"Arabic, second sheet", false, false, true, false, 1, 2, "3", "4"},
      {"Arabic, one number a sheet asked", false, false, false, false, 5, 3, "9", "10"},
      {"digit by digit", true, false, true, false, 1, 5, "九", "一〇"},
      {"廿卅 table", true, true, true, false, 1, 11, "廿一", "廿二"},
      {"one number a sheet", true, false, false, false, 1, 11, "十一", ""},
      {"no page numbers", false, false, true, true, 1, 1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    A3OuFrameValues v = Sheet();
    v.chineseDigits = c.chinese;
    v.nianNumerals = c.nian;
    v.twoPageNumbers = c.two;
    v.noPageNumber = c.deleted;
    v.firstPageNumber = c.first;
    const A3OuSpreadNumbers n = A3OuSpreadPageNumbers(v, c.sheet);
    EXPECT_EQ(n.right, QString::fromUtf8(c.right));
    EXPECT_EQ(n.left, QString::fromUtf8(c.left));
  }
}

TEST(A3OuSpreadFrame, PageNumbersStandUnderTheHalvesOrGoUpTheFold) {
  A3OuFrameValues v = Sheet();
  PageFrame f = A3OuSpreadFrame(v, {2, 5, false});
  const FrameText* left = f.Get<FrameText>(kLeftPageNumber);
  const FrameText* right = f.Get<FrameText>(kRightPageNumber);
  EXPECT_EQ(std::tuple(left->form, left->text, left->x, left->glyphsBack, left->y),
            std::tuple(FrameText::Form::LineRight, QStringLiteral("4"), 475, 1, 710));
  EXPECT_EQ(std::tuple(right->form, right->text, right->x, right->y),
            std::tuple(FrameText::Form::Line, QStringLiteral("3"), 545, 710));
  // Chinese numerals, one a sheet: the right column of the fold only,
  // rising from above the lower fish tail.
  v.chineseDigits = true;
  v.twoPageNumbers = false;
  f = A3OuSpreadFrame(v, {2, 5, false});
  right = f.Get<FrameText>(kRightPageNumber);
  EXPECT_EQ(std::tuple(right->form, right->text, right->x, right->y, right->bottom),
            std::tuple(FrameText::Form::Upward, QStringLiteral("二"), 535, 564, 800));
  EXPECT_FALSE(f.Has(kLeftPageNumber));
  v.noPageNumber = true;
  f = A3OuSpreadFrame(v, {2, 5, false});
  EXPECT_FALSE(f.Has(kRightPageNumber));
  EXPECT_TRUE(f.Has(kRightFoldText));
}

// The PDF spread with one Arabic number a sheet: P + n - 1 under the foot,
// left of the fold with 左边页码, else right of it, whatever PAGE says; the
// other elements as the spread's PDF form draws them.
TEST(A3OuSpreadFrame, TheSingleNumberPdfSpreadPutsOneArabicNumberBesideTheFold) {
  A3OuFrameValues v = Sheet();
  v.pdf = true;
  v.chineseDigits = true;
  v.firstPageNumber = 7;
  const struct {
    bool left;
    FrameElementName name;
    FrameElementName absent;
    int x;
  } cases[] = {{true, kLeftPageNumber, kRightPageNumber, 475}, {false, kRightPageNumber, kLeftPageNumber, 545}};
  for (const auto& c : cases) {
    v.leftPageNumber = c.left;
    const PageFrame f = A3OuSpreadFramePdfSingleNumber(v, {3, 5, false});
    const FrameText* number = f.Get<FrameText>(c.name);
    ASSERT_NE(number, nullptr) << c.left;
    EXPECT_EQ(std::tuple(number->text, number->x), std::tuple(QStringLiteral("9"), c.x)) << c.left;
    EXPECT_FALSE(f.Has(c.absent)) << c.left;
    QStringList live = A3OuSpreadFrame(v, {3, 5, false}).Names();
    live.removeAll(kLeftPageNumber.Text());
    live.removeAll(kRightPageNumber.Text());
    QStringList single = f.Names();
    single.removeAll(c.name.Text());
    EXPECT_EQ(single, live) << c.left;
  }
  v.noPageNumber = true;
  const PageFrame none = A3OuSpreadFramePdfSingleNumber(v, {3, 5, false});
  EXPECT_FALSE(none.Has(kLeftPageNumber) || none.Has(kRightPageNumber));
}

// ---- The column layout.

TEST(A3OuColumnFrame, GridOfFiveColumnsEachHalfUnderTheParentRow) {
  const PageFrame f = A3OuColumnSpreadFrame(Sheet(), 1);
  // Column width (402 - 30) / 5 = 74; half-columns of 37.
  EXPECT_EQ(Ends(*f.Get<FrameLine>(Numbered(kLeftHalfColumnLine, 1))), std::tuple(145, 255, 145, 692));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(Numbered(kLeftColumnLine, 1))), std::tuple(182, 98, 182, 692));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(Numbered(kRightHalfColumnLine, 5))), std::tuple(873, 255, 873, 692));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(Numbered(kRightColumnLine, 4))), std::tuple(836, 98, 836, 692));
  EXPECT_FALSE(f.Has(Numbered(kRightColumnLine, 5)));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kRightParentRule)), std::tuple(540, 135, 912, 135));
  EXPECT_EQ(Ends(*f.Get<FrameLine>(kLeftTextRule)), std::tuple(108, 255, 480, 255));
  // The fish tail is the taller one, its strokes 10 wide.
  EXPECT_TRUE(SamePoints(Points(f, kUpperFishTail),
                         {{480, 250}, {540, 250}, {540, 305}, {510, 275}, {480, 305}, {480, 250}}));
  EXPECT_EQ(f.Get<FrameLine>(FishTailStroke(kUpperFishTail, 3))->width, 10);
  const FrameText* name = f.Get<FrameText>(kFoldGenealogyName);
  EXPECT_EQ(std::tuple(name->form, name->x, name->y, name->h), std::tuple(FrameText::Form::Cell, 477, 125, 174));
  EXPECT_EQ(f.Get<FrameText>(kHeadingBranchName)->text, QStringLiteral("支村东"));
}

TEST(A3OuColumnFrame, TheFoldsPageNumberIsWrittenInGlyphsTheCellColumnSets) {
  A3OuFrameValues v = Sheet();
  v.firstPageNumber = 10;
  // The cell column drops decimal digits: the number is set in Chinese ones.
  EXPECT_EQ(A3OuColumnPageNumber(v, 3), QStringLiteral("一二"));
  v.frontSide = false;
  EXPECT_EQ(A3OuColumnPageNumber(v, 3), QStringLiteral("一一"));
  const PageFrame frame = A3OuColumnSpreadFrame(v, 3);
  const FrameText* number = frame.Get<FrameText>(kPageNumber);
  EXPECT_EQ(std::tuple(number->text, number->y), std::tuple(QStringLiteral("一一"), 615));
}

TEST(A3OuColumnFrame, TheHeadingBandsNameStaysAboveItsRule) {
  A3OuFrameValues v = Sheet();
  v.frameGlyph = 333;  // 边框文本字号 80
  const PageFrame frame = A3OuColumnSpreadFrame(v, 1);
  const FrameText* band = frame.Get<FrameText>(kHeadingBranchName);
  // Set from T - 37, a glyph of size s is s x 0.24 points tall: 95 ends at T - 14.2.
  EXPECT_EQ(band->w, 95);
  v.frameGlyph = 80;
  EXPECT_EQ(A3OuColumnSpreadFrame(v, 1).Get<FrameText>(kHeadingBranchName)->w, 80);
}

TEST(A3OuColumnFrame, GenerationHeaderErasesTheGridLineItStandsOn) {
  const A3OuFrameValues v = Sheet();
  const PageFrame grid = A3OuColumnSpreadFrame(v, 1);
  const struct {
    int slot;
    QString line;  // the grid line under the header
    int left, right;
  } cases[] = {
      // The rightmost column of each half ends at the half's edge (the
      // inner rule, the fold's edge), not 2 points short of it.
      {0, Numbered(kRightHalfColumnLine, 5), 836, 912},
      {2, Numbered(kRightHalfColumnLine, 4), 762, 836},
      {8, Numbered(kRightHalfColumnLine, 1), 540, 614},
      {10, Numbered(kLeftHalfColumnLine, 5), 404, 480},
      {3, Numbered(kRightColumnLine, 3), 725, 799},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const PageFrame h = A3OuColumnGenerationHeader(v, c.slot, 5);
    const FrameLine* erase = h.Get<FrameLine>(kHeaderLineErase);
    const FrameLine* drawn = grid.Get<FrameLine>(FrameElementName(c.line));
    ASSERT_TRUE(erase && drawn);
    EXPECT_EQ(erase->from.x, drawn->from.x);
    EXPECT_EQ(erase->stroke, FrameLine::Stroke::White);
    EXPECT_EQ(Ends(*h.Get<FrameLine>(kHeaderRuleErase)), std::tuple(c.left, 255, c.right, 255));
    EXPECT_EQ(h.Get<FrameLine>(Numbered(kHeaderTick, 2))->from.x, c.right);
    EXPECT_EQ(h.Get<FrameText>(kGenerationHeader)->text, QStringLiteral("第五世"));
  }
  // Slot 9 takes the right half's last half-column and the one beyond it.
  const PageFrame lastHalf = A3OuColumnGenerationHeader(v, 9, 5);
  const FrameLine* edge = lastHalf.Get<FrameLine>(kHeaderRuleErase);
  EXPECT_EQ(std::tuple(edge->from.x, edge->to.x), std::tuple(503, 577));
  EXPECT_TRUE(A3OuColumnGenerationHeader(v, 20, 5).IsEmpty());
  EXPECT_TRUE(A3OuColumnGenerationHeader(v, -1, 5).IsEmpty());
}

// ---- On the surface.

class A3OuFramesDrawn : public ::testing::Test {
 protected:
  void Open(int outputMode) {
    rs = std::make_unique<RecordedSurface>(outputMode);
    rs->surface.SetMainFontName(QStringLiteral("宋体"));
    rs->surface.paperIndex = 1;
    ASSERT_EQ(rs->surface.OpenPrinter(), 0);
    if (outputMode != 1) {
      ASSERT_EQ(rs->surface.StartDoc(), 0);
    }
    ASSERT_EQ(rs->surface.StartPage(), 0);
    rs->Clear();
  }
  void Draw(const PageFrame& frame) { DrawPageFrame(rs->surface, frame, MemberFlowServices()); }
  // The white strokes drawn and their widths.
  std::vector<double> WhiteWidths() const {
    std::vector<double> widths;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("line")))
      if (c.pen && c.pen->colour == QColor(Qt::white)) widths.push_back(c.pen->width);
    return widths;
  }
  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("text"))) texts.push_back(c.text);
    return texts;
  }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(1190, 842)}};
  std::unique_ptr<RecordedSurface> rs;
};

TEST_F(A3OuFramesDrawn, PdfPageKeepsTheFishTailsInlaysWhiteAndItsTexts) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Open(mode);
    A3OuFrameValues v = Sheet();
    v.pdf = mode == 1;
    Draw(A3OuSpreadFrame(v, FirstSheet()));
    // Two fish tails of three inlays, two band-rule erasures.
    const std::vector<double> white = WhiteWidths();
    EXPECT_EQ(white.size(), 8u) << rs->Dump().toStdString();
    // The inlays are 3 points wide on paper (25 dots) and in the PDF.
    ASSERT_FALSE(white.empty());
    EXPECT_EQ(white.back(), mode == 1 ? 3 : 25);
    EXPECT_EQ(rs->Calls(QStringLiteral("polygon")).size(), 2u);
    // The volume, book name, hall name and fold texts all reach the page.
    const std::vector<QString> texts = Texts();
    for (const char* glyph : {"卷", "陈", "颍", "甲", "乙", "东"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(glyph)), texts.end()) << glyph;
  }
}

TEST_F(A3OuFramesDrawn, ColumnFramesPdfFormKeepsItsThickRulesThick) {
  Open(1);
  A3OuFrameValues v = Sheet();
  v.pdf = true;
  Draw(A3OuColumnSpreadFrame(v, 1));
  double widest = 0;
  for (const RecordedCall& c : rs->Calls(QStringLiteral("line"))) widest = std::max(widest, c.pen->width);
  // The 50-dot pen is 6 points wide on paper.
  EXPECT_EQ(widest, 6);
  const std::vector<QString> texts = Texts();
  for (const char* glyph : {"陈", "甲", "一", "支"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(glyph)), texts.end()) << glyph;
}

}  // namespace
