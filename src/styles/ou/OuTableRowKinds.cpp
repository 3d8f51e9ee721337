#include "styles/ou/OuTableRowKinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "booktext/MemberTitleText.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuGenerationName.h"
#include "styles/ou/OuLineRoom.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableCells.h"
#include "styles/ou/OuTableFrames.h"
#include "flows/MemberHelpers.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"

namespace {

// ---- What the kinds share.

const QColor kTableBlack(0, 0, 0);
const QColor kTableWhite(255, 255, 255);

int CharsOf(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

// A glyph size (half device units) in points at the surface's resolution.
int TablePoints(const CPrintRX& rx, int size) { return rx.dpi > 0 ? size * 2 * 72 / rx.dpi : 0; }

// Where the name cells' texts start, points right of the row's x.
constexpr int kMemberNameX = 60;
constexpr int kSpouseNameX = 58;
// The glyphs a line of the heading cell holds (its kinship is broken after
// four) and of the name cell (a name after three).
constexpr int kHeadingLineGlyphs = 4;
constexpr int kNameLineGlyphs = 3;

// How far the block flows advance a glyph of `size`, points: 2 x its size
// in printer dots on either face.
double CellAdvance(int size) { return 2.0 * size * 72 / CPrintRX::kPrinterResolution; }
// The glyph size, at most `size`, at which a line of `glyphs` glyphs ends 2
// points clear of the cell's rule `room` points right of its start: a
// cell's heading or name set at a larger address or name size is set
// smaller rather than across the rule and into the next cell.
int CellGlyphSize(int size, int glyphs, int room) {
  while (size > 1 && glyphs * CellAdvance(size) > room - 2) --size;
  return size;
}
// The glyph size, at most `size`, at which a line of `glyphs` glyphs stands
// in a cell `room` points wide a point clear of its left rule and 2 of its
// right one, for a cell whose width the form sets (横排齿录's 题头栏宽度 and
// 名称栏宽度), which may be narrow: not below the smallest legible size.
int CellSizeHolding(const OuLayoutValues& v, int size, int glyphs, int room) {
  return LargestLegibleSizeThatFits(size, v.surfaceDpi, [&](int s) { return glyphs * CellAdvance(s) <= room - 3; });
}
// Where a line is set in a cell `room` points wide, points right of its
// left rule: centred by its `centredWidth`, yet a point clear of the rule
// and its `lineWidth` ending 2 points clear of the right one where it fits.
int CellOffset(int centredWidth, double lineWidth, int room) {
  return std::max(1, std::min((room - centredWidth) / 2, room - 2 - int(std::ceil(lineWidth))));
}

// The glyphs a line of a side cell's text (kinship, generation, name, the
// generation tab, a register's header row) holds: more than any of them
// has, so that its lines break only where the text breaks them, as its
// glyph size was chosen for, whatever 竖行显示字数 the body's lines take.
constexpr int kBreaksOnly = 1000;
// The lines such a text is set in: one, and one more at each break.
int BrokenLines(const QString& text) { return int(text.count(u'T')) + 1; }

// 表格世代's name cell: from 60 points right of the tab's left end to the
// page's next column rule 70 points on.
constexpr int kGenerationNameX = 60;
constexpr int kGenerationNameCell = 70;

// The size of the name runs in a row's text.
int BodyNameRunSize(const OuLayoutValues& v) { return OuBodyNameRunSize(v.addressFontSize, v.bodyFontSize); }

QColor RuleColour(const OuLayoutValues& v) { return QColor(v.colorRed, v.colorGreen, v.colorBlue); }

// The face of a print-field row for the texts drawn while it lives.
class TableFace {
 public:
  TableFace(CPrintRX& rx, const QString& face) : rx_(rx), previous_(rx.mainFontName), set_(!face.isEmpty()) {
    if (set_) rx_.SetFontName(face);
  }
  ~TableFace() {
    if (set_) rx_.SetFontName(previous_);
  }
  TableFace(const TableFace&) = delete;
  TableFace& operator=(const TableFace&) = delete;

 private:
  CPrintRX& rx_;
  QString previous_;
  bool set_;
};

// One text block set with the flow given; the y where it stopped.
struct TableBlock {
  int x = 0;
  int y = 0;
  int size = 0;      // body glyphs, w = h
  int nameSize = 0;  // name runs, w = h
  int bottom = 0;
  int perLine = 0;
  int right = 0;  // the x no glyph passes, a hanging mark included; 0: no such edge
};

int SetBlock(OuTableContext& c, const OuTableDraws::Block& flow, const TableBlock& b, const QString& text,
             OuRowCarry* carry = nullptr) {
  unsigned char overflow = 0;
  QString remainder;
  const int perLine = std::max(b.perLine, 1);
  const int before = std::exchange(c.run.rx.blockRight, b.right);
  const int y = flow(c.run.rx, b.x, b.y, b.size, b.size, text, &overflow, &remainder, b.bottom, perLine, b.nameSize,
                     b.nameSize);
  c.run.rx.blockRight = before;
  if (carry) {
    // A flow stopped by the line end that closes its text on the last line
    // above the foot has set it all: nothing goes to the next page, which
    // would else hold the table's frame alone.
    carry->overflow = overflow != 0 && !remainder.isEmpty();
    carry->remainder = remainder;
  }
  return y;
}

// Where a row's text ends at the furthest: 3 points clear of the row's
// right rule, which stands 5 points inside its right edge. A pause mark that
// would hang past a full line beyond it (符号末尾, which every preset of the
// print configuration ticks) goes on with its glyph to the next line.
constexpr int kRowTextClearOfRule = 3;
int TextRight(const OuTableRow& row) { return row.right - 5 - kRowTextClearOfRule; }

// The glyphs a line of a row's text holds: 竖行显示字数, less the room the
// row's portraits take, and two at the least, an opening bracket and the
// glyph it opens, so that no line ends with the bracket (the wide flow keeps
// its lines to the cell's room besides).
constexpr int kLeastBodyLine = 2;
int BodyLine(int perLine) { return std::max(perLine, kLeastBodyLine); }

// The rest of a row's text on the next page: from the row's top down to 20
// above the page's foot, three glyphs a line shorter for each portrait the
// row holds.
TableBlock CarriedBody(const OuTableContext& c, const OuTableRow& row, int x) {
  const OuLayoutValues& v = c.run.values;
  const int perLine = row.hasPortrait ? v.columnChars - 3 * row.portraits : v.columnChars;
  return {x,         row.top, v.bodyFontSize, BodyNameRunSize(v), v.geometry.frameBottom - 20, BodyLine(perLine),
          TextRight(row)};
}

// A row's text set with `flow`, its lines kept clear of the row's right
// rule: a full line of 竖行显示字数 glyphs would run across the rule where
// the column is narrower than the count asks for. A full-width glyph moves
// the pen `advance` x its size in printer dots: 2 in the block flow, 2 x
// 1.05 in the wide flow. A cell too narrow for a line of the fewest glyphs
// a text is set in soundly (a four-digit year; a glyph with the closing
// bracket and pause mark that go on with it) at the body size takes its
// text smaller, down to the smallest legible size: in lines of one or two
// glyphs a pause mark would head a line of its own, a year be split.
int SetBodyInCell(OuTableContext& c, const OuTableRow& row, TableBlock body, const QString& text, OuRowCarry* carry,
                  const OuTableDraws::Block& flow, double advance) {
  body.right = TextRight(row);
  if (body.size > 0) {
    const int room = body.right - body.x, least = std::min(BodyLine(body.perLine), kFewestColumnGlyphs);
    const OuLineFit fit =
        OuFitLineToRoom(room, body.size, BodyLine(body.perLine), least, c.run.values.surfaceDpi, advance);
    if (OuGlyphsInRoom(room, body.size, advance) < least) body.nameSize = std::min(body.nameSize, fit.size);
    body.size = fit.size;
    body.perLine = fit.perLine;
  }
  return SetBlock(c, flow, body, text, carry);
}
int SetWideBody(OuTableContext& c, const OuTableRow& row, TableBlock body, const QString& text, OuRowCarry* carry) {
  return SetBodyInCell(c, row, body, text, carry, c.draws.wide, 2.1);
}
int SetBlockBody(OuTableContext& c, const OuTableRow& row, TableBlock body, const QString& text, OuRowCarry* carry) {
  return SetBodyInCell(c, row, body, text, carry, c.draws.block, 2.0);
}

void Rule(OuTableContext& c, int x1, int y1, int x2, int y2, const CPen& pen) { c.draws.line(c.run.rx, x1, y1, x2, y2, pen); }

// The x base of the page side (the front or back margin) and the right end
// of the table's rules.
void PlaceOnSide(const OuTableContext& c, OuTableRow& row) {
  const OuLayoutValues& v = c.run.values;
  row.x = c.run.FrontPage() ? v.geometry.frontMargin : v.geometry.backMargin;
  row.right = row.x + v.geometry.frameWidth + 20;
}

// The member's title: the adoption text before its duplicate mark, else the
// rank of his birth order.
QString TitleOf(const OuTableContext& c, const OuTableRow& row) {
  if (!row.record) return {};
  const QString heir = CBookText::CutAtDuplicateMark(row.record->son2);
  if (!heir.isEmpty()) return EscapeMarkupData(heir);
  return CBookText(c.run.tree, c.run.config).GetRankTitle(row.record->listnum, row.member);
}

QString PrintNameOf(const OuTableContext& c, const QString& name) {
  return name.isEmpty() ? QString() : c.run.tree.GetPrintName(name.trimmed());
}

// The kinship words over a member's row: the parent's printed name (its
// mark characters escaped where `escaped`), `mark`, then his title; blank
// for a founder, whose parent text is the genealogy's name and no father.
QString KinshipOf(const OuTableContext& c, const OuTableRow& row, const QString& parent, bool escaped = false,
                  const QString& mark = {}) {
  if (!row.record || NamesNoFather(c.run.tree, parent)) return {};
  const QString name = PrintNameOf(c, parent);
  return (escaped ? EscapeMarkupData(name) : name) + mark + TitleOf(c, row);
}

// The bracketed name of the name column: the member's print name, or the
// spouse's name without its duplicate mark, broken after three characters.
QString NameColumnText(const OuTableContext& c, const OuTableRow& row, int* chars) {
  const QString name = row.spouse.isEmpty() ? PrintNameOf(c, row.member) : c.run.tree.StripDuplicateMark(row.spouse);
  *chars = CharsOf(name);
  return u'[' + GenealogyData::InsertColumnBreak(EscapeMarkupData(name), 9) + u']';
}

int GeneOf(const OuTableRow& row) { return row.record ? WToI(row.record->gene) : 0; }

// The spouse text of the member's record: its wife field, else his spouse
// records' names.
QString SpouseTextOf(const OuTableContext& c, const OuTableRow& row) {
  if (row.record && !row.record->wife.isEmpty()) return row.record->wife;
  return c.run.tree.GetSpouseNames(row.member);
}

// The text of a row that has its spouses in rows of their own: the member's
// table biography (with the children of a member without spouses when the
// spouse list prints), or the spouse's paragraph; closed by a line break.
QString SpouseRowsText(const OuTableContext& c, const OuTableRow& row, bool secondSequencer) {
  const PrintConfig& config = c.run.config;
  // 横排齿录 links each child to the page its layout pass recorded, in four
  // digits; a child without a recorded page gets no link.
  const bool registerRows = c.style == 11 || c.style == 12;
  const CBookText::ChildrenLinks links =
      registerRows ? CBookText::ChildrenLinks::RecordedPaddedPage : CBookText::ChildrenLinks::None;
  QString text;
  if (row.spouse.isEmpty()) {
    text = c.biographies.ComposeBiographyTable(row.member);
    if (SpouseTextOf(c, row).isEmpty() && config.m_strWifeList == u"1") {
      if (config.m_strSon == u"1") {
        CBookText words(c.run.tree, config, c.biographies.LinkPages());
        words.SetLinkStandIns(c.biographies.LinkStandIns());
        text += words.ComposeChildrenText2(row.member, QString(), links);
      }
      CBookText::CloseSentence(text);
    }
  } else {
    CMarriageComposer marriages(c.run.tree, config, c.biographies.LinkPages());
    marriages.SetLinkStandIns(c.biographies.LinkStandIns());
    text = marriages.ComposeOuParagraph(row.member, row.spouse, secondSequencer, links);
  }
  return text + u'T';
}

// A portrait stored under the key: the member's own, or a spouse's.
bool PortraitStored(const OuTableContext& c, const OuTableRow& row) {
  return SuMemberHasPortrait(c.run.tree, row.spouse.isEmpty() ? row.member : row.member + row.spouse);
}

bool DrawKeyPortrait(OuTableContext& c, const OuTableRow& row, int x, int y) {
  const bool own = row.spouse.isEmpty();
  return c.draws.portrait(c.run.rx, c.run.tree, own ? row.member : row.member + row.spouse, own, x, y);
}

// ---- 表格版式: kinship and generation, name, portraits and the biography.

class MemberKind final : public OuTableRowKind {
 public:
  void Place(const OuTableContext& c, OuTableRow& row) const override {
    PlaceOnSide(c, row);
    row.textX = row.x + 115;
  }
  bool HasPortrait(const OuTableContext& c, const OuTableRow& row) const override {
    if (!c.run.values.printPortraits) return false;
    if (SuMemberHasPortrait(c.run.tree, row.member)) return true;
    const QString wife = row.record ? row.record->wife : QString();
    for (const QString& spouse : wife.split(u',', Qt::SkipEmptyParts))
      if (c.run.tree.m_spousePortraits.count(row.member + spouse)) return true;
    return false;
  }
  int PortraitRoomLimit(const OuTableContext& c) const override { return c.run.values.geometry.frameBottom - 70; }
  void FinishPageBeforePortraits(OuTableContext& c, const OuTableRow& row, int y) const override {
    const OuLayoutValues& v = c.run.values;
    const int width = WToI(c.run.config.m_strLineInter);
    // The previous row's closing rule is whited out: the page's column
    // rules run on to its foot instead.
    Rule(c, row.x - 5, y - 5, row.right - 5, y - 5, CPen(width, kTableWhite));
    const CPen pen = RulePen(c);
    for (int x : {row.x - 5, row.x + kTableHeadingRule, row.x + kTableMemberNameRule, row.right - 5})
      Rule(c, x, v.geometry.topMargin - 50, x, v.geometry.frameBottom - 5, pen);
  }
  void TurnPage(OuTableContext& c, OuTableRow& row, int* y) const override {
    c.run.NextPageTable(y, &row.top);
    Place(c, row);
  }
  int LowestStart(const OuTableContext& c, const OuTableRow& row) const override {
    // The last line of the side cells (the generation under a kinship of
    // two lines, the generation name under a name of two), one glyph high,
    // ends by the foot the text keeps to.
    const OuLayoutValues& v = c.run.values;
    const int headingChars = CharsOf(KinshipOf(c, row, row.record ? row.record->father : QString()));
    int nameChars = 0;
    NameColumnText(c, row, &nameChars);
    int last = headingChars > 4 ? 30 : 15;
    if (nameChars > 3) last = std::max(last, 20);
    const QString generationName = row.record ? row.record->sename : QString();
    if (!v.hideGenerationNames && !generationName.isEmpty()) last = std::max(last, nameChars > 3 ? 40 : 20);
    return v.geometry.frameBottom - 10 - last - TablePoints(c.run.rx, v.addressFontSize);
  }
  void DrawColumns(OuTableContext& c, OuTableRow& row, int*) const override {
    const OuLayoutValues& v = c.run.values;
    const int yc = row.top;
    const QString kinship = KinshipOf(c, row, row.record ? row.record->father : QString());
    row.headingChars = CharsOf(kinship);
    const int headingSize = CellGlyphSize(v.addressFontSize, kHeadingLineGlyphs, kTableHeadingRule);
    TableBlock heading{row.x, yc, headingSize, headingSize, v.geometry.frameBottom, kBreaksOnly};
    SetBlock(c, c.draws.block, heading, u'[' + GenealogyData::InsertColumnBreak(kinship, 12) + u']');
    const QString word = c.run.config.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : c.run.config.m_strGenerationWord;
    heading.y = yc + (row.headingChars > 4 ? 30 : 15);
    SetBlock(c, c.draws.block, heading, u'[' + CBookText::FullNumeral(GeneOf(row)) + EscapeMarkupData(word) + u']');

    const int nameRoom = kTableMemberNameRule - kMemberNameX;
    TableBlock name{row.x + kMemberNameX,
                    yc,
                    CellGlyphSize(v.addressFontSize, kNameLineGlyphs, nameRoom),
                    CellGlyphSize(int(1.3 * v.addressFontSize), kNameLineGlyphs, nameRoom),
                    v.geometry.frameBottom,
                    kBreaksOnly};
    SetBlock(c, c.draws.block, name, NameColumnText(c, row, &row.nameChars));
    const QString generationName = row.record ? row.record->sename : QString();
    if (!v.hideGenerationNames && !generationName.isEmpty()) {
      const bool broken = row.nameChars > 3;
      const QString text = u'（' + EscapeMarkupData(generationName) + u'）';
      const int x = broken ? 55 : 58;
      const int size = CellGlyphSize(v.addressFontSize, CharsOf(text), kTableMemberNameRule - x);
      TableBlock gn{row.x + x, yc + (broken ? 40 : 20), size, size, v.geometry.frameBottom, kBreaksOnly};
      SetBlock(c, c.draws.block, gn, text);
    }
  }
  void DrawBody(OuTableContext& c, OuTableRow& row, OuRowCarry& carry) const override {
    const OuLayoutValues& v = c.run.values;
    const int yc = row.top;
    if (v.printPortraits) {
      // Each portrait moves the text 65 points to the right.
      if (c.draws.portrait(c.run.rx, c.run.tree, row.member, true, row.textX, yc)) {
        row.textX += 65;
        ++row.portraits;
      }
      for (const QString& spouse : c.run.tree.GetSpouseNames(row.member).split(u',', Qt::SkipEmptyParts)) {
        if (c.draws.portrait(c.run.rx, c.run.tree, row.member + spouse, false, row.textX, yc)) {
          row.textX += 65;
          ++row.portraits;
        }
      }
    }
    QString text = c.biographies.ComposeBiographyTable(row.member);
    if (text.startsWith(u'T')) text.remove(0, 1);
    const int glyph = TablePoints(c.run.rx, v.bodyFontSize);
    const int k = glyph > 0 ? 65 / glyph : 0;
    const TableBlock body{row.textX,
                          yc,
                          v.bodyFontSize,
                          BodyNameRunSize(v),
                          v.geometry.frameBottom - 10,
                          BodyLine(v.columnChars - row.portraits * k),
                          TextRight(row)};
    row.bottom = SetBlockBody(c, row, body, text, &carry);
  }
  void ApplyMinimumHeight(const OuTableContext& c, OuTableRow& row) const override {
    const int yc = row.top;
    if (row.portraits > 0) row.bottom = std::max(row.bottom, yc + 65);
    else if (row.headingChars > 4 || row.nameChars > 3) row.bottom = std::max(row.bottom, yc + 25);
    else if (!c.run.values.hideGenerationNames) row.bottom += 5;
  }
  int PageFullLimit(const OuTableContext& c) const override {
    return c.run.values.geometry.frameBottom - 60 - WToI(c.run.config.m_strLeftDiffer);
  }
  void FlowCarried(OuTableContext& c, OuTableRow& row, const QString& text, OuRowCarry& carry) const override {
    const TableBlock body = CarriedBody(c, row, row.x + 115);
    row.bottom = SetBlockBody(c, row, body, text, &carry);
  }
  void Close(OuTableContext& c, OuTableRow& row, int* y) const override {
    Rule(c, row.x - 5, row.bottom + 30, row.right - 5, row.bottom + 30, RulePen(c));
    *y = std::max(*y, row.bottom) + 35;
  }

 private:
  static CPen RulePen(const OuTableContext& c) {
    const OuLayoutValues& v = c.run.values;
    return CPen(WToI(c.run.config.m_strLineInter), v.colour ? RuleColour(v) : kTableBlack);
  }
};

// ---- 表格配偶: the member's row and a row for each spouse.

class SpouseKind final : public OuTableRowKind {
 public:
  void Place(const OuTableContext& c, OuTableRow& row) const override { PlaceOnSide(c, row); }
  bool HasPortrait(const OuTableContext& c, const OuTableRow& row) const override { return PortraitStored(c, row); }
  int PortraitRoomLimit(const OuTableContext& c) const override { return c.run.values.geometry.frameBottom - 70; }
  void FinishPageBeforePortraits(OuTableContext& c, const OuTableRow& row, int y) const override {
    const OuLayoutValues& v = c.run.values;
    Rule(c, row.x - 5, y - 5, row.right - 5, y - 5, CPen(15, kTableWhite));
    const CPen colour(15, RuleColour(v));
    const CPen outer = v.colour ? colour : CPen(15, kTableBlack);
    const int top = v.geometry.topMargin - 50, bottom = v.geometry.frameBottom - 5;
    Rule(c, row.x - 5, top, row.x - 5, bottom, outer);
    Rule(c, row.right - 5, top, row.right - 5, bottom, outer);
    Rule(c, row.x + kTableHeadingRule, top, row.x + kTableHeadingRule, bottom, colour);
    Rule(c, row.x + kTableSpouseNameRule, top, row.x + kTableSpouseNameRule, bottom, colour);
  }
  void TurnPage(OuTableContext& c, OuTableRow& row, int* y) const override {
    c.run.NextPageTable2(y, &row.top);
    Place(c, row);
  }
  void DrawColumns(OuTableContext& c, OuTableRow& row, int*) const override {
    const OuLayoutValues& v = c.run.values;
    const int yc = row.top;
    {
      const TableFace face(c.run.rx, c.run.config.m_strDateFont);
      const int headingSize = CellGlyphSize(v.addressFontSize, kHeadingLineGlyphs, kTableHeadingRule);
      TableBlock heading{row.x, yc, headingSize, headingSize, v.geometry.frameBottom, kBreaksOnly};
      if (row.spouse.isEmpty()) {
        heading.y = yc - 5;
        SetBlock(c, c.draws.block, heading, CBookText::FullNumeral(GeneOf(row)) + QStringLiteral("代"));
        const QString kinship = KinshipOf(c, row, row.record ? row.record->father : QString());
        heading.y = yc + 10;
        row.headingEnd = SetBlock(c, c.draws.block, heading, GenealogyData::InsertColumnBreak(kinship, 12)) + 20;
      } else {
        row.headingEnd =
            SetBlock(c, c.draws.block, heading, CBookText(c.run.tree, c.run.config).GetSpouseTitle(row.kind, row.position));
      }
    }
    const TableFace face(c.run.rx, c.run.config.m_strTitleFont);
    const int nameRoom = kTableSpouseNameRule - kSpouseNameX;
    const TableBlock name{row.x + kSpouseNameX,
                          yc,
                          CellGlyphSize(v.addressFontSize, kNameLineGlyphs, nameRoom),
                          CellGlyphSize(v.nameFontSize, kNameLineGlyphs, nameRoom),
                          v.geometry.frameBottom,
                          kBreaksOnly};
    row.nameEnd = SetBlock(c, c.draws.block, name, NameColumnText(c, row, &row.nameChars));
  }
  void DrawBody(OuTableContext& c, OuTableRow& row, OuRowCarry& carry) const override {
    const OuLayoutValues& v = c.run.values;
    const int yc = row.top;
    const QString text = SpouseRowsText(c, row, false);
    if (DrawKeyPortrait(c, row, row.x + 130, yc)) {
      row.portraits = 1;
      const TableBlock body{row.x + 205,      yc, v.bodyFontSize, v.addressFontSize, v.geometry.frameBottom - 10,
                            v.columnChars - 5};
      row.bottom = std::max(SetWideBody(c, row, body, text, &carry), yc + 65);
      return;
    }
    const TableBlock body{row.x + 140,  yc, v.bodyFontSize, v.addressFontSize, v.geometry.frameBottom - 10,
                          v.columnChars};
    row.bottom = SetWideBody(c, row, body, text, &carry);
    if (!row.spouse.isEmpty()) return;
    // A long father's name takes two or three lines of the heading column.
    const int father = CharsOf(row.record ? row.record->father : QString());
    if (father > 5 && row.bottom <= yc + 30) row.bottom = yc + 35;
    else if (father > 2 && row.bottom <= yc + 20) row.bottom = yc + 20;
  }
  void ApplyMinimumHeight(const OuTableContext&, OuTableRow& row) const override {
    row.bottom = std::max({row.bottom, row.nameEnd, row.headingEnd});
  }
  int PageFullLimit(const OuTableContext& c) const override { return c.run.values.geometry.frameBottom - 45; }
  void FlowCarried(OuTableContext& c, OuTableRow& row, const QString& text, OuRowCarry& carry) const override {
    const TableBlock body = CarriedBody(c, row, row.x + 140);
    row.bottom = SetWideBody(c, row, body, text, &carry);
  }
  void Close(OuTableContext& c, OuTableRow& row, int* y) const override {
    Rule(c, row.x - 5, row.bottom + 5, row.right - 5, row.bottom + 5, CPen(15, RuleColour(c.run.values)));
    *y = std::max(*y, row.bottom) + 15;
  }
};

// ---- What the register rows of 横排齿录 and 表格世代 share.

// Texts of the register rows end their lines with "T", never CR LF.
QString RegisterText(const OuTableContext& c, const OuTableRow& row, bool secondSequencer) {
  return SpouseRowsText(c, row, secondSequencer).replace(QStringLiteral("\r\n"), QStringLiteral("T"));
}

int RegisterFullLimit(const OuTableContext& c) {
  return c.run.values.geometry.frameBottom - c.run.values.bottomSpacing + 20;
}

// ---- 横排齿录: heading, name with its index mark, text; a header row at each
// change of generation.

class RecordKind final : public OuTableRowKind {
 public:
  void Place(const OuTableContext& c, OuTableRow& row) const override { PlaceOnSide(c, row); }
  bool HasPortrait(const OuTableContext&, const OuTableRow&) const override { return false; }
  int PortraitRoomLimit(const OuTableContext& c) const override { return c.run.values.geometry.frameBottom; }
  void FinishPageBeforePortraits(OuTableContext&, const OuTableRow&, int) const override {}
  void TurnPage(OuTableContext& c, OuTableRow& row, int* y) const override {
    c.run.NextPageTableFramed(y, &row.top);
    Place(c, row);
  }
  // A row starts where the last line of its heading and name cells, set
  // at their sizes 5 points under its top, ends clear above the register
  // frame's inner foot rule: lower, a large heading glyph ("配" at a large
  // top-text size) stood across the rule, and a kinship's second line ("长子"
  // under the parent's name) where the first still cleared it. The lines are
  // measured as the block flow steps them.
  int LowestStart(const OuTableContext& c, const OuTableRow& row) const override {
    CPrintRX& rx = c.run.rx;
    int tallest = 0;
    {
      const TableFace face(rx, c.run.config.m_strTitleFont);
      const Heading heading = HeadingOf(c, row);
      tallest = rx.BlockLinesHeight(heading.size, BrokenLines(heading.text));
    }
    int nameChars = 0;
    const QString name = NameColumnText(c, row, &nameChars);
    const TableFace face(rx, c.run.config.m_strNameFont);
    tallest = std::max(tallest, rx.BlockLinesHeight(NameSize(c, nameChars), BrokenLines(name)));
    return c.run.values.geometry.frameBottom + OuRegisterFootRuleBelowFoot() - kRowTextClearOfRule - tallest - 5;
  }
  void OpenRow(OuTableContext& c, OuTableRow& row, int* y) const override {
    const int g = GeneOf(row);
    if (g != c.currentGeneration && g != c.startGeneration) DrawHeaderRow(c, row, g, y, LowestStart(c, row));
  }
  void DrawColumns(OuTableContext& c, OuTableRow& row, int*) const override {
    const OuLayoutValues& v = c.run.values;
    CPrintRX& rx = c.run.rx;
    const int g = GeneOf(row);
    const int yc = row.top;
    const CBookText words(c.run.tree, c.run.config, &c.pages);
    {
      const TableFace face(rx, c.run.config.m_strTitleFont);
      const Heading heading = HeadingOf(c, row);
      const int glyph = TablePoints(rx, heading.size);
      const int offset =
          CellOffset(heading.centred * glyph, heading.longest * CellAdvance(heading.size), v.titleColumnWidth);
      const TableBlock block{row.x + offset - 5, yc + 5, heading.size, heading.size, v.geometry.frameBottom, kBreaksOnly};
      SetBlock(c, c.draws.block, block, heading.text);
    }
    const int h1 = row.x + v.titleColumnWidth - 5;
    const TableFace face(rx, c.run.config.m_strNameFont);
    const QString name = NameColumnText(c, row, &row.nameChars);
    // The name cell, between the inner rules, as the heading column.
    const int lineGlyphs = std::min(row.nameChars, kNameLineGlyphs);
    const int nameSize = NameSize(c, row.nameChars);
    const int offset = CellOffset(row.nameChars * TablePoints(rx, nameSize), lineGlyphs * CellAdvance(nameSize),
                                  v.nameColumnWidth);
    const TableBlock block{h1 + offset, yc + 5, nameSize, nameSize, v.geometry.frameBottom, kBreaksOnly};
    SetBlock(c, c.draws.block, block, name);
    // The page the member's index entry names, under his name (his spouses'
    // rows show it too).
    if (const int page = words.GetMemberIndexPage(QString::number(g), row.member)) {
      const int line = rx.dpi > 0 ? int(2.5 * v.nameFontSize * 72 / rx.dpi) : 0;
      c.draws.large(rx, h1 + offset, yc + line + 5, 6, 6, QStringLiteral("<※%1>").arg(page));
    }
  }
  void DrawBody(OuTableContext& c, OuTableRow& row, OuRowCarry& carry) const override {
    const OuLayoutValues& v = c.run.values;
    const TableBlock body{Column2(c, row) + 5,         row.top + 5,  v.bodyFontSize, v.addressFontSize,
                          v.geometry.frameBottom - 10, v.columnChars};
    row.bottom = SetWideBody(c, row, body, RegisterText(c, row, true), &carry);
  }
  void ApplyMinimumHeight(const OuTableContext& c, OuTableRow& row) const override {
    const int h = HeadingLinesHeight(c);
    if (row.bottom <= row.top + h) row.bottom = row.top + h + 8;
  }
  int PageFullLimit(const OuTableContext& c) const override { return RowsLimit(c); }
  void BeforePageFullBreak(OuTableContext& c, const OuTableRow& row) const override {
    InnerRules(c, row, row.top, c.run.values.geometry.frameBottom + 12);
  }
  void FlowCarried(OuTableContext& c, OuTableRow& row, const QString& text, OuRowCarry& carry) const override {
    const OuLayoutValues& v = c.run.values;
    const TableBlock body{Column2(c, row) + 5,         row.top + 5,  v.bodyFontSize, v.addressFontSize,
                          v.geometry.frameBottom - 20, v.columnChars};
    row.bottom = SetWideBody(c, row, body, text, &carry);
  }
  void Close(OuTableContext& c, OuTableRow& row, int* y) const override {
    Rule(c, row.x - 5, row.bottom + 5, row.right - 5, row.bottom + 5, CPen(15, RuleColour(c.run.values)));
    *y = std::max(*y, row.bottom);
    InnerRules(c, row, row.top, *y + 5);
    *y += 5;
  }

 private:
  // The heading column's text: a member's kinship under his parent's name,
  // a spouse's title; its glyph size and longest line. The column runs from
  // the table's left rule (x - 5) to its first inner rule (x + 题头栏宽度 -
  // 5): a top-text size whose longest line would cross it is set smaller,
  // and the lines kept inside it.
  struct Heading {
    QString text;
    int centred = 0;  // the glyphs the column centres (the parent's name, the title)
    int longest = 0;
    int size = 0;
  };
  static Heading HeadingOf(const OuTableContext& c, const OuTableRow& row) {
    Heading h;
    if (row.spouse.isEmpty()) {
      const QString up = row.record ? row.record->up : QString();
      const QString parent = c.run.tree.GetMemberSex(up) == c.run.tree.m_strFemale ? up
                             : row.record                                            ? row.record->father
                                                                                     : QString();
      h.text = KinshipOf(c, row, parent, true, QStringLiteral("T"));
      h.centred = h.text.isEmpty() ? 0 : CharsOf(PrintNameOf(c, parent));
    } else {
      const CBookText words(c.run.tree, c.run.config, &c.pages);
      h.text = words.GetSpouseAppellation(row.member, row.spouse);
      if (h.text.isEmpty()) h.text = words.GetSpouseTitle(row.kind, row.position);
      h.centred = CharsOf(h.text);
    }
    for (const QString& line : h.text.split(u'T')) h.longest = std::max(h.longest, CharsOf(line));
    h.size = CellSizeHolding(c.run.values, c.run.values.topTextFontSize, h.longest, c.run.values.titleColumnWidth);
    return h;
  }
  // The name cell's glyph size, for a name of `nameChars` glyphs.
  static int NameSize(const OuTableContext& c, int nameChars) {
    const OuLayoutValues& v = c.run.values;
    return CellSizeHolding(v, v.nameFontSize, std::min(nameChars, kNameLineGlyphs), v.nameColumnWidth);
  }
  // The height of a row's box is least: room for the heading column's two
  // lines, at the printer's resolution on a PDF page too (the page draws
  // the printer form there, and at the PDF's finer one the room came out
  // short of the second line).
  static int HeadingLinesHeight(const OuTableContext& c) {
    return int(2 * 2.5 * c.run.values.topTextFontSize * 72 / CPrintRX::kPrinterResolution);
  }
  // A row whose foot passes it turns the page.
  static int RowsLimit(const OuTableContext& c) { return RegisterFullLimit(c) + WToI(c.run.config.m_strLeftDiffer); }
  static int Column1(const OuTableContext& c, const OuTableRow& row) { return row.x + c.run.values.titleColumnWidth - 5; }
  static int Column2(const OuTableContext& c, const OuTableRow& row) {
    return Column1(c, row) + c.run.values.nameColumnWidth;
  }
  static void InnerRules(OuTableContext& c, const OuTableRow& row, int from, int to) {
    const CPen pen(15, RuleColour(c.run.values));
    Rule(c, Column1(c, row), from, Column1(c, row), to, pen);
    Rule(c, Column2(c, row), from, Column2(c, row), to, pen);
  }
  // The full-width row that opens a generation: its label and generation
  // name centred, 40 points high. It goes with the generation's first row:
  // where the least box of that row would not stand above the foot under
  // it, or the row would start under it below `lowestStart` (a small
  // 底部间距 leaves the foot of the rows under the frame's), the header
  // opens the next page instead of ending this one alone.
  static void DrawHeaderRow(OuTableContext& c, OuTableRow& row, int g, int* y, int lowestStart) {
    constexpr int kHeaderHeight = 40;
    const OuLayoutValues& v = c.run.values;
    CPrintRX& rx = c.run.rx;
    c.currentGeneration = g;
    const int pageTop = v.geometry.topMargin - 50;
    if (row.top > pageTop && (row.top + kHeaderHeight + HeadingLinesHeight(c) + 8 > RowsLimit(c) ||
                              row.top + kHeaderHeight > lowestStart)) {
      c.run.NextPageTableFramed(y, &row.top);
      PlaceOnSide(c, row);
    }
    const int yc = row.top;
    Rule(c, row.x - 5, yc + kHeaderHeight, row.right - 5, yc + kHeaderHeight, CPen(15, RuleColour(v)));
    const QString name = c.run.tree.GetCachedGenerationName(QString::number(g));
    const QString text = QStringLiteral("第%1代%2").arg(CBookText(c.run.tree, c.run.config).FormatGenerationLabel(g),
                                                      BracketedGenerationName(EscapeMarkupData(name)));
    OuRowCarry stopped;
    {
      const TableFace face(rx, c.run.config.m_strDateFont);
      // Glyphs taller than the row leaves them under its 5-point lead ran
      // across its rule: set smaller, to the smallest legible size at the
      // least.
      const int size = LargestLegibleSizeThatFits(v.addressFontSize, v.surfaceDpi, [&](int s) {
        return rx.BlockGlyphHeight(s) <= kHeaderHeight - 5 - kRowTextClearOfRule;
      });
      const int offset = ((row.right - row.x) - CharsOf(text) * TablePoints(rx, size)) / 2;
      const TableBlock block{row.x + offset - 5, yc + 5, size, size, v.geometry.frameBottom, kBreaksOnly};
      SetBlock(c, c.draws.block, block, text, &stopped);
    }
    row.top = yc + kHeaderHeight;
    if (row.top > RowsLimit(c) || stopped.overflow) {
      c.run.NextPageTableFramed(y, &row.top);
      PlaceOnSide(c, row);
    }
  }
};

// ---- 表格世代: the inverse generation tab, kinship, name, portrait and text.

// The largest glyph of the generation tab, in the size units of a block:
// 10 points on a PDF page.
constexpr int kTabGlyph = 50;

class GenerationKind final : public OuTableRowKind {
 public:
  void Place(const OuTableContext& c, OuTableRow& row) const override {
    const OuLayoutValues& v = c.run.values;
    if (c.run.FrontPage()) {
      row.x = v.geometry.frontMargin - 25;
      row.cell = v.geometry.frontMargin + 38;
      row.right = v.geometry.frontMargin + v.geometry.frameWidth + 12;
    } else {
      row.x = v.geometry.backMargin;
      row.cell = v.geometry.backMargin + 8;
      row.right = v.geometry.backMargin + v.geometry.frameWidth - 18;
    }
  }
  bool HasPortrait(const OuTableContext& c, const OuTableRow& row) const override { return PortraitStored(c, row); }
  int PortraitRoomLimit(const OuTableContext& c) const override {
    return c.run.values.geometry.frameBottom - c.run.values.bottomSpacing - 5;
  }
  int LowestStart(const OuTableContext& c, const OuTableRow& row) const override {
    // A spouse's row starts where its side cells end by the foot the text
    // keeps to: the label from the row's top and the name, four and three
    // glyphs a line. A block line steps 2.5 x the size in printer dots,
    // 1.25 advances; its last glyph's cell reaches 1.12 of one. (A member's
    // row sets its tab first: one at the foot leaves the kinship to the
    // next page.)
    if (row.spouse.isEmpty()) return std::numeric_limits<int>::max();
    const OuLayoutValues& v = c.run.values;
    const auto height = [](int glyphs, int perLine, int size) {
      const int lines = std::max(1, (glyphs + perLine - 1) / perLine);
      return int(std::ceil(((lines - 1) * 1.25 + 1.12) * CellAdvance(size)));
    };
    // The label is the record's, else a spouse word of a glyph or two: a
    // glyph's size, the larger.
    const int chars = std::max(1, CharsOf(row.record ? row.record->name1 : QString()));
    const int label = height(chars, kHeadingLineGlyphs, HeadingSize(v, std::min(chars, kHeadingLineGlyphs)));
    int nameChars = 0;
    NameColumnText(c, row, &nameChars);
    const int name =
        height(nameChars, kNameLineGlyphs, CellGlyphSize(v.nameFontSize, kNameLineGlyphs, kGenerationNameCell));
    return v.geometry.frameBottom - 10 - std::max(label, name);
  }
  void FinishPageBeforePortraits(OuTableContext& c, const OuTableRow& row, int y) const override {
    Rule(c, row.cell, y - 5, row.right, y - 5, CPen(15, kTableWhite));
  }
  void TurnPage(OuTableContext& c, OuTableRow& row, int* y) const override {
    c.run.NextPageTableFramed(y, &row.top);
    Place(c, row);
  }
  void DrawColumns(OuTableContext& c, OuTableRow& row, int*) const override {
    const OuLayoutValues& v = c.run.values;
    CPrintRX& rx = c.run.rx;
    const int yc = row.top;
    if (row.spouse.isEmpty()) {
      const TableFace face(rx, c.run.config.m_strDateFont);
      c.draws.fill(rx, RECT{row.cell, yc - 5, row.cell + 60, yc + 10});
      const QString gene = row.record ? row.record->gene : QString();
      const QString sename = row.record ? row.record->sename : QString();
      const QString tab = EscapeMarkupData(gene) + QStringLiteral("世") +
                          (sename.isEmpty() ? QString() : u'(' + EscapeMarkupData(sename) + u')');
      // The tab is 15 points high: a larger generation glyph (a PDF preset
      // sets one for its fold-strip labels) would spill white over the
      // kinship below it.
      const int glyph = std::min(WToI(c.run.config.m_strGeneFontWidth), kTabGlyph);
      c.draws.textColour(rx, kTableWhite);
      const TableBlock block{row.cell + 5, yc - 5, glyph, glyph, v.geometry.frameBottom, kBreaksOnly};
      const int tabEnd = SetBlock(c, c.draws.pdf, block, tab);
      c.draws.textColour(rx, kTableBlack);
      // A tab at the foot of the page leaves the kinship to the next one.
      if (tabEnd > RegisterFullLimit(c)) row.tabOverflow = true;
      else row.headingEnd = DrawKinship(c, row, yc + 13) + 20;
    } else {
      const CBookText words(c.run.tree, c.run.config);
      QString label = row.record ? EscapeMarkupData(row.record->name1) : QString();
      if (label.isEmpty())
        label = c.run.tree.GetMemberSex(row.member) == c.run.tree.m_strMale ? words.GetSpouseTitle(row.kind, row.position)
                                                                            : words.GetMarriageWord(row.kind, row.position);
      const int size = HeadingSize(v, std::min(CharsOf(label), kHeadingLineGlyphs));
      const TableBlock block{row.cell + 5, yc, size, size, v.geometry.frameBottom, kBreaksOnly};
      row.headingEnd = SetBlock(c, c.draws.block, block, GenealogyData::InsertColumnBreak(label, 12));
    }
    const TableFace face(rx, c.run.config.m_strNameFont);
    const QString name = NameColumnText(c, row, &row.nameChars);
    // The name is centred in its 70-point column right of the heading
    // column (C to C + 60), clear of the black tab, before the portrait at
    // C + 135; the page's column rules stand on either side of it. A name
    // size whose line of three would cross them is set smaller, and the
    // line is kept between them as the flow advances its glyphs.
    const int nameSize = CellGlyphSize(v.nameFontSize, kNameLineGlyphs, kGenerationNameCell);
    const int lineWidth = int(std::ceil(std::min(row.nameChars, kNameLineGlyphs) * CellAdvance(nameSize)));
    const int centred = (kGenerationNameCell - rx.GlyphWidth(nameSize) * row.nameChars) / 2;
    const int offset = std::max(1, std::min(centred, kGenerationNameCell - 2 - lineWidth));
    const TableBlock block{row.cell + kGenerationNameX + offset, yc, v.addressFontSize, nameSize,
                           v.geometry.frameBottom,                kBreaksOnly};
    row.nameEnd = SetBlock(c, c.draws.block, block, name);
  }
  void DrawBody(OuTableContext& c, OuTableRow& row, OuRowCarry& carry) const override {
    const OuLayoutValues& v = c.run.values;
    const int yc = row.top;
    const QString text = RegisterText(c, row, false);
    if (DrawKeyPortrait(c, row, row.cell + 135, yc)) {
      row.portraits = 1;
      const TableBlock body{row.cell + 210,   yc, v.bodyFontSize, v.addressFontSize, v.geometry.frameBottom - 10,
                            v.columnChars - 5};
      row.bottom = std::max(SetWideBody(c, row, body, text, &carry), yc + 85);
      return;
    }
    const TableBlock body{row.cell + 145, yc, v.bodyFontSize, v.addressFontSize, v.geometry.frameBottom - 10,
                          v.columnChars};
    row.bottom = SetWideBody(c, row, body, text, &carry);
    if (!row.spouse.isEmpty()) return;
    const int kinship = CharsOf(ParentOf(c, row) + TitleOf(c, row));
    if (kinship > 5 && row.bottom <= yc + 30) row.bottom = yc + 35;
    else if (kinship > 2 && row.bottom <= yc + 20) row.bottom = yc + 20;
  }
  void ApplyMinimumHeight(const OuTableContext&, OuTableRow& row) const override {
    row.bottom = std::max({row.bottom, row.nameEnd, row.headingEnd});
  }
  int PageFullLimit(const OuTableContext& c) const override { return RegisterFullLimit(c); }
  void AfterPageFullBreak(OuTableContext& c, OuTableRow& row, const OuRowCarry& carry) const override {
    if (!carry.remainder.isEmpty()) return;
    row.bottom = row.top;  // the fresh page's row holds the kinship alone
    DrawDeferredKinship(c, row);
  }
  void FlowCarried(OuTableContext& c, OuTableRow& row, const QString& text, OuRowCarry& carry) const override {
    const TableBlock body = CarriedBody(c, row, row.cell + 145);
    row.bottom = SetWideBody(c, row, body, text, &carry);
    DrawDeferredKinship(c, row);
  }
  void Close(OuTableContext& c, OuTableRow& row, int* y) const override {
    Rule(c, row.cell, row.bottom + 5, row.right, row.bottom + 5, CPen(15, RuleColour(c.run.values)));
    *y = std::max(*y, row.bottom) + 15;
  }

 private:
  // The parent the kinship names: the father under the genealogy's root,
  // else the parent of the record.
  static QString ParentOf(const OuTableContext& c, const OuTableRow& row) {
    if (!row.record) return {};
    return row.record->up == c.run.tree.GenealogyName() ? row.record->father : row.record->up;
  }
  // The heading cell's texts (kinship, spouse label), broken after four
  // glyphs, start 5 points right of the tab's left end and end by the
  // page's column rule at the name cell: a top-text size whose line of
  // `glyphs` would cross it is set smaller.
  static int HeadingSize(const OuLayoutValues& v, int glyphs) {
    return CellGlyphSize(v.topTextFontSize, glyphs, kGenerationNameX - 5);
  }
  static int DrawKinship(OuTableContext& c, const OuTableRow& row, int y) {
    const OuLayoutValues& v = c.run.values;
    const TableFace face(c.run.rx, c.run.config.m_strTitleFont);
    const QString kinship = KinshipOf(c, row, ParentOf(c, row), true);
    const int size = HeadingSize(v, kHeadingLineGlyphs);
    const TableBlock block{row.cell + 5, y, size, size, v.geometry.frameBottom, kBreaksOnly};
    return SetBlock(c, c.draws.block, block, GenealogyData::InsertColumnBreak(kinship, 12));
  }
  static void DrawDeferredKinship(OuTableContext& c, OuTableRow& row) {
    if (!row.tabOverflow || row.kinshipDeferredDrawn) return;
    row.kinshipDeferredDrawn = true;
    // The row ends below it: the next row starts under the kinship.
    row.bottom = std::max(row.bottom, DrawKinship(c, row, row.top - 5) + 20);
  }
};

// Each kind holds no state: one object serves every row of it.
template <class Kind>
const OuTableRowKind& TheRowKind() {
  static const Kind kind;
  return kind;
}

}  // namespace

const OuTableRowKind& MemberRowKind() { return TheRowKind<MemberKind>(); }

const OuTableRowKind& SpouseRowKind() { return TheRowKind<SpouseKind>(); }

const OuTableRowKind& RecordRowKind() { return TheRowKind<RecordKind>(); }

const OuTableRowKind& GenerationRowKind() { return TheRowKind<GenerationKind>(); }
