#pragma once
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "pages/BookGeometry.h"

class CPrintRX;

// How far apart the layouts that step by the member spacing (资料分支,
// 世代, 简单外框) set two members' columns at the least: the laid member
// spacing, or more where two spacings hold neither a column step nor the
// name glyph (SuColumnGeometry::SpacedMemberStep).
inline int SuSpacedMemberStep(int memberSpacing, int columnStep, int nameGlyphPoints) {
  return std::max(memberSpacing, std::max(columnStep, nameGlyphPoints) - memberSpacing);
}

// How far left of the previous member's last column the main layouts start
// a member's body, besides the member spacing, points.
inline constexpr int kSuBodyStartLeft = 10;

// The layout values the Su tree book's member columns, carried columns and
// horizontal rows are drawn with: the page's layout values (points), glyph
// sizes (half device units), the check boxes of the Su form and the print
// configuration's values they read. The Su form fills it for a print run.
struct SuColumnGeometry {
  // Page layout, points: TOP, HIGHT (the frame's foot), LEFT, RIGHT and
  // W (页面宽度 less 45).
  BookGeometry page;
  int brotherDiffer = 0;  // BROTHER_DIFFER, 族人间距
  // The spacing a page's first columns keep from the frame's right rule;
  // 0 or less: brotherDiffer.
  int edgeSpacing = 0;
  int textDiffer = 0;     // TEXT_DIFFER, column step
  int textCount = 0;      // TEXT_COUNT, glyphs per column
  int textHight = 0;      // TEXT_HIGHT, 正文高度
  int nameDiffer = 0;     // NAME_DIFFER, 竖线连线位置
  int geneStart = 0;      // GENE_START, 起始世代
  // Glyph sizes, half device units.
  int textWidth = 0;      // TEXT_WIDTH, 正文字号
  int textWidth2 = 0;     // TEXT_WIDTH2, 名称字号
  int styleCode = 0;      // the style code of the command that opened the form

  // Check boxes and run state.
  bool cancelLineage = false;  // 取消世系
  bool printPictures = false;  // 打印图形
  bool nameAlign = false;      // 名称对齐
  bool layoutPass = false;     // a layout pass (连续打印排版, 世系分支排版) is running

  // Print configuration.
  int textPos = 0;             // TEXT_POS
  int suPos = 0;               // SU_POS
  int leftDiffer = 0;          // LEFT_DIFFER
  int leftDiffer2 = 0;         // LEFT_DIFFER_2
  int lineContent = 0;         // LINE_CONTENT, device units
  int lineInter = 0;           // LINE_INTER, device units
  int lineOut = 0;             // LINE_OUT, device units: the frame's thick lines
  bool differColorRed = true;  // DIFFER_COLOR "0": marks in red
  bool printAdobe = false;     // PRINT_ADOBE: large portrait rectangles
  bool printPdf = false;       // PRINT_PDF
  bool fan = false;            // FAN: names in the book's script
  double wordDiffer2 = 0;      // WORD_DIFFER_2
  int printNameWord = 0;       // PRINT_NAME_WORD
  QString captionFont;         // infocfg 301, 题头字体2

  // Horizontal layout, set by its page renderer for each page.
  int rowAreaLeft = 0;
  bool labelColumns = false;

  // The A3 books print every sheet as a spread of two book pages around a
  // fold whose centre stands here (0: single pages). Their "front" is the
  // sheet's right half, their "back" the left half of the same sheet.
  int foldCentre = 0;
  bool Spread() const { return foldCentre != 0; }

  // The spacing a page's first columns are set in from the frame by, and
  // what it falls short of it by: the offsets that count in member
  // spacings from the frame's right rule (a carried column, the first
  // column of a page without generation labels) move a column further in
  // by the shortfall, so that a small member spacing narrows the gaps
  // between members, never the room at the frame.
  int EdgeSpacing() const { return std::max(brotherDiffer, edgeSpacing); }
  int EdgeShortfall() const { return EdgeSpacing() - brotherDiffer; }

  // The connectors' pen, points: a PDF page draws its lines a point wide,
  // paper LINE_CONTENT device units.
  double LinePenPoints() const { return printPdf ? 1.0 : lineContent * 72.0 / 600; }
  // The frame's thick pen, points, as each face draws it: a PDF line a
  // sixth of LINE_OUT in whole points, paper LINE_OUT device units.
  double FramePenPoints() const { return printPdf ? double(lineOut / 6) : lineOut * 72.0 / 600; }
  // Widens the member spacing by whole column steps until it holds half the
  // connectors' pen and two points: the line down to a member runs by his
  // name a spacing left of the last column of the member set before him,
  // and a spacing narrower than half the pen sets it on that column's
  // glyphs.
  void ClearSpacingOfLinePen() { WidenSpacingToHold(static_cast<int>(std::ceil(LinePenPoints() / 2)) + 2); }
  // Widens the member spacing by whole column steps until it is at least
  // `room` points, so that the columns keep the place they take in the
  // column steps.
  void WidenSpacingToHold(int room) {
    if (textDiffer > 0 && brotherDiffer < room)
      brotherDiffer += (room - brotherDiffer + textDiffer - 1) / textDiffer * textDiffer;
  }

  // How far left of the x its band gives him a member's name column stands
  // in the layouts that step by the member spacing (资料分支, 世代, 简单外框).
  // That x is one spacing left of the previous member's last column (where
  // his next glyph would go): the spacing again, or more where two
  // spacings hold neither a column step nor the name glyph
  // (`nameGlyphPoints` wide), which would stand on that column.
  int SpacedMemberStep(int nameGlyphPoints) const {
    return SuSpacedMemberStep(brotherDiffer, textDiffer, nameGlyphPoints);
  }

  // The printing-house book's folded sheet. Its member columns read these
  // besides top (页面顶边距), left (页面边距), textDiffer (the column
  // spacing), textCount, textWidth (正文字号), printPictures, textPos,
  // suPos, leftDiffer2 and fan.
  struct Folded {
    int bottom = 0;       // pageBottom
    int width = 0;        // pageWidth, both halves
    int fishWidth = 0;    // half the fold band
    int rightLimit = 0;   // x of the first column's right edge
    int boxPitch = 0;     // 字间距: the boxed flows' glyph pitch
    bool lineageStyle = false;   // 苏式带世系: columns 5 points higher
    bool compactSpacing = false; // 紧凑排列
  } folded;
  int FoldedBandStep() const { return ((folded.bottom - 8) - (page.topMargin - 10)) / 5; }
  int FoldedFoldCentre() const { return page.frontMargin + (folded.width + 4) / 2 + 8; }

  // Right edges of the member text area on front and back pages; on a
  // spread, of the right half and (the first column left of the fold) of
  // the left half.
  int FrontTextRight() const { return page.frontMargin + page.frameWidth - 45; }
  int BackTextRight() const { return Spread() ? foldCentre - 42 : page.backMargin + page.frameWidth - 75; }
  int TextRight(bool front) const { return front ? FrontTextRight() : BackTextRight(); }
  // The x no name glyph of a member column passes on an A4 page: the
  // outline of the generation label boxes stands 22 points right of the
  // text's right edge on either side, drawn up to 7 points wide on a PDF
  // page. (A page without label boxes keeps to it as well.) On a spread's
  // left half it is two points left of the fold's left rule (foldCentre - 22).
  int NameRightLimit(bool front) const { return TextRight(front) + 22 - 4; }
  // What the run's first page sets right of its generation labels (and
  // caption), the labels standing that much further left: 资料分支 and 世代
  // an address strip, 简单外框 an address column as wide as the label
  // column.
  static constexpr int kBranchAddressStrip = 50;
  static constexpr int kSimpleFrameAddressColumn = 43;
  // The left-most x of a name glyph `namePoints` wide that ends clear of
  // the labels (NameRightLimit's gap left of them), `labelShift` further
  // left on the run's first page.
  int NameLeftLimit(bool front, int namePoints, int labelShift = 0) const {
    return NameRightLimit(front) - labelShift - namePoints;
  }
  // The x every glyph cell of a member column stays right of: the inner fold
  // line of a front page (1 point wide at LEFT + 38) and the inner frame
  // line of a back page (2 points wide at RIGHT + 8), with a point and a
  // half to spare. The placement limits and the stop lines of the column
  // flows come from the margins by rules of their own, which with a wide
  // member spacing or a small LEFT_DIFFER would let a column stand on those
  // lines; they never go left of this.
  int ClearLeft(bool front) const {
    if (Spread()) return front ? foldCentre + 40 : page.frontMargin + 40;
    return front ? page.frontMargin + 40 : page.backMargin + 10;
  }
  // The stop line of a spread's column flows: the sheet's left edge, as
  // LEFT_DIFFER_2 moves it but never onto the frame. The fold flows stop a
  // column of the right half at the fold themselves.
  int SpreadStopLine() const { return std::max(page.frontMargin + leftDiffer2 + 8, page.frontMargin + 35); }
  // The connector lines' generation bands are (hight - top + lineBandSlack)
  // / 5 high, and the line joining brothers stands siblingLineAbove points
  // above their band's top: the Su book's 7 and 15, a book of other
  // proportions its own.
  int lineBandSlack = 7;
  int siblingLineAbove = 15;
  // The member text's generation bands are (hight - top + textBandSlack) / 5
  // high, a member's first glyph columnTopOffset points below the band's top
  // (with SU_POS): the Su book's 7 and 20.
  int textBandSlack = 7;
  int columnTopOffset = 20;
  // Height of one of the five generation bands of a page.
  int BandStep() const { return (page.frameBottom - page.topMargin + textBandSlack) / 5; }
  // The brief lineage (style codes 7 and 8) has no header band: its bands
  // start kBriefLineageRaise points higher and share the page's height
  // with it. Its connector lines, sibling bars, labels and member columns
  // all step by this one band height, so that a name hangs the same
  // distance below its bar in every band.
  static constexpr int kBriefLineageRaise = 48;
  int BriefLineageBandStep() const {
    return (page.frameBottom - page.topMargin + lineBandSlack + kBriefLineageRaise) / 5;
  }
  // The band height of the simple-frame and horizontal layouts.
  int SimpleFrameBandStep() const { return (page.frameBottom - (page.topMargin - 71)) / 5; }
};

// Where the bands of a page without generation labels start, right of its
// first column by half a member spacing: a member set one member spacing
// left of it stands half a spacing in from the frame, and half the edge
// shortfall further in.
inline int SuPlainOrigin(const BookGeometry& page, bool front, int memberSpacing, int edgeShortfall) {
  const int right = front ? page.frontMargin + page.frameWidth + 12 : page.backMargin + page.frameWidth - 18;
  return right + memberSpacing / 2 - (edgeShortfall + 1) / 2;
}

// The member spacing as laid out, in points: the typed spacing in whole
// column steps, 10 points short of them. It keeps at least one step (less
// would set a member's columns on the previous member's last one) and at
// least as many steps as a name glyph is wide (brothers' name columns stand
// one spacing apart). `nameGlyphSize` is in half device units of a surface
// of `dpi` dots per inch (0: not known). A column step of 0 or less leaves
// the typed spacing.
int SuLaidMemberSpacing(int typedSpacing, int columnStep, int nameGlyphSize, int dpi);
// The field whose value sets that spacing, for a refusal of it: 族人间距
// where its whole steps do, else 名称字号 where the name glyph's steps do,
// else 竖行文字间距 (the one step it keeps at the least).
QString SuLaidMemberSpacingField(int typedSpacing, int columnStep, int nameGlyphSize, int dpi);

// A name glyph's width, points, as the face printed sets it: `nameGlyphSize`
// half device units of a surface of `dpi` on paper, a PDF page's glyph of
// that size.
int SuNameGlyphPoints(int nameGlyphSize, int dpi, bool pdf);

// The name size a member's name is set at in its column: the form's
// `nameGlyphSize`, or smaller where the name's longest column
// (`columnGlyphs` glyphs, set one under another from `top`, each
// `stepPerWidth` of its width below the one before, the last ending
// `cellPerWidth` of its width below its top, the printer flow's name cell,
// PrinterNameCellPerWidth) would run past `floor`, the lowest y of its band,
// and wrap into a further column over the glyphs and lines beside it. Never
// below the smallest legible size: a name that does not fit at it is set at
// it and wraps.
int SuNameSizeInRoom(int nameGlyphSize, int columnGlyphs, double stepPerWidth, int top, int floor, int dpi,
                     bool pdf, double cellPerWidth = 1.0);
// How far below its top such a name column of glyphs `size` half device
// units reaches, points, unrounded: the height SuNameSizeInRoom fits above
// the floor. `pdfBaselineBelow`: on a PDF page, how far below the top the
// flow sets the first glyph's baseline (PdfMemberBaselineBelow), which sets
// a small glyph's column lower; without it the column is reckoned from its
// first glyph's cell top.
double SuNameColumnReach(int size, int columnGlyphs, double stepPerWidth, int dpi, bool pdf, double cellPerWidth,
                         std::optional<int> pdfBaselineBelow);
// How far down a PDF page a name column of `glyphs` glyphs of
// `nameGlyphSize`, set by the fixed-font flow from `y`, reaches (points,
// rounded up): its first baseline 12 points below y, each further glyph an
// em lower, the last glyph's cell 0.12 of its em under its baseline.
int SuPdfNameColumnFoot(int y, int glyphs, int nameGlyphSize);
// How far a name glyph steps down its column, in widths of the glyph: the
// printer steps a name by the name spacing in half glyph sizes, a PDF page
// by its em.
double SuNameStepPerWidth(double nameSpacing, bool pdf);

// Sets the surface's name size for the columns of one member, and puts
// back the one before when it ends.
class SuNameSizeScope {
 public:
  SuNameSizeScope(CPrintRX& rx, int size);
  ~SuNameSizeScope();
  SuNameSizeScope(const SuNameSizeScope&) = delete;
  SuNameSizeScope& operator=(const SuNameSizeScope&) = delete;

 private:
  CPrintRX& rx_;
  int before_;
};

// The glyphs of the longest column of the bracketed name in a member text
// ("[name]T…", its columns parted by "T"); 0 without a name.
int SuNameColumnGlyphs(const QString& text);

// The measures every check of a Su layout reads, in points. A measure the
// caller does not know is left unset and not checked.
struct SuLayoutMeasures {
  int columnSpacing = 0;
  int charsPerColumn = 0;
  std::optional<int> textWidth;
  // The member spacing as typed, before it is rounded to column steps: a
  // spacing below one step rounds negative and is still allowed.
  std::optional<int> typedMemberSpacing;
  // The body glyphs' size, half device units of a surface of `dpi` dots per
  // inch (0: not known).
  int bodyGlyphSize = 0;
  int dpi = 0;
};

// The one rule set of the Su layout: the label of the first measure it
// cannot be laid out with (a column step of 0 or less, a negative text width,
// a negative member spacing, fewer glyphs a column than kFewestColumnGlyphs,
// body glyphs wider than the column step); empty when all can.
QString SuLayoutProblem(const SuLayoutMeasures& measures);
// The message the form shows for it and prints nothing: a column step of 0
// has its own (" 竖行文字间距不能为0！ "), the rest "<label>设置不正确，请修改！".
QString SuLayoutProblemMessage(const SuLayoutMeasures& measures);

SuLayoutMeasures SuMeasuresOf(const SuColumnGeometry& geometry);
// The label of the first layout value the columns cannot be laid out with.
QString SuGeometryProblem(const SuColumnGeometry& geometry);
// Its message, as the form shows it.
QString SuGeometryRefusal(const SuColumnGeometry& geometry);
