#include "styles/ou/OuModernLayout.h"

#include <algorithm>
#include <utility>

#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"
#include "flows/MemberPortraits.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "pages/ColumnRoom.h"
#include "print/TrialDrawing.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuGenerationName.h"
#include "styles/ou/OuLineRoom.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuStamps.h"
#include "styles/ou/OuTreeWalk.h"

namespace {

// A portrait's rectangle in printer device units, also on a PDF page,
// which draws the printer form at the printer's resolution.
constexpr int kPortraitWidth = 500;
constexpr int kPortraitHeight = 680;
// How far each portrait moves the next one down, points.
constexpr int kPortraitStep = 80;

RECT PortraitRect(int x, int y) {
  const int left = x * CPrintRX::kPrinterResolution / 72;
  const int top = y * CPrintRX::kPrinterResolution / 72;
  return RECT{left, top, left + kPortraitWidth, top + kPortraitHeight};
}

// The four texts of a member's heading and kinship lines.
struct ModernHeadings {
  QString numeral;
  QString generationName;
  QString father;
  QString title;
};

ModernHeadings HeadingsOf(const GenealogyData& tree, const CBookText& text, const QString& name) {
  ModernHeadings h;
  const struInfo* r = tree.FindMember(name);
  if (!r) return h;
  h.numeral = CBookText::FullNumeral(r->gene.toInt());
  h.generationName = r->sename;
  // A founder's title stays blank: the genealogy's name he stands under is no father.
  if (NamesNoFather(tree, r->up)) return h;
  h.father = r->up;
  const QString heir = CBookText::CutAtDuplicateMark(r->son2);
  h.title = heir.isEmpty() ? text.GetRankTitle(r->listnum, name) : heir;
  return h;
}

// From a heading line's top to the next line's, points: 25, or the block
// flow's own line step (2.5 glyph sizes at the printer's resolution, which
// it draws in on either face) where a large address size sets the line's
// glyphs taller than that, so that the kinship line and the biography
// under it never stand on the line above.
int HeadingLineStep(int size) {
  return std::max(25, static_cast<int>(2.5 * size * 72 / CPrintRX::kPrinterResolution));
}

// A data value inside a composed line: its mark characters printed as
// they are.
QString Data(const QString& value) { return EscapeMarkupData(value); }

}  // namespace

bool OuHasFamilyPortrait(const GenealogyData& tree, const QString& member) {
  const struInfo* r = tree.FindMember(member);
  if (!r) return false;
  // The marks the genealogy was opened with: the member's record names its
  // portrait; a spouse's is kept under the member's name and hers.
  if (r->portrait == member) return true;
  for (const QString& spouse : r->wife.split(u',', Qt::SkipEmptyParts))
    if (tree.m_spousePortraits.count(member + spouse)) return true;
  return false;
}

OuModernLayout::OuModernLayout(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages,
                               std::vector<OuMemberPlace>& places)
    : run_(run), biographies_(biographies), pages_(pages), places_(places) {
  // The printer form on either face: a PDF page draws the stored picture
  // as the printer page does, without writing it out as a file.
  portrait = [this](const QString& key, bool member, int x, int y) {
    CDC& dc = *run_.rx.GetDC();
    return member ? DrawStoredMemberPortrait(run_.tree, key, dc, PortraitRect(x, y))
                  : DrawSpousePortrait(run_.tree, key, dc, PortraitRect(x, y));
  };
}

int OuModernLayout::LeftX() const {
  return (run_.FrontPage() ? run_.values.geometry.frontMargin : run_.values.geometry.backMargin) + 5;
}

void OuModernLayout::TurnPage(int* y, int* yc) { run_.NextPageModern(y, yc); }

int OuModernLayout::RulesEndX() const {
  const BookGeometry& g = run_.values.geometry;
  return (run_.FrontPage() ? g.frontMargin : g.backMargin) + g.frameWidth + 20 + kModernRulesPastFrame;
}

int OuModernLayout::FlowLine(int x, int y, int size, int nameSize, const QString& text, unsigned char* overflow,
                             QString* remainder, int bottom, int perLine) {
  // The block flow moves the pen twice a glyph's size in printer dots.
  constexpr double kBlockAdvance = 2.0;
  const int room = RulesEndX() - x, least = std::min(perLine, kFewestColumnGlyphs);
  const OuLineFit fit = OuFitLineToRoom(room, size, perLine, least, run_.values.surfaceDpi, kBlockAdvance);
  if (OuGlyphsInRoom(room, size, kBlockAdvance) < least) nameSize = std::min(nameSize, fit.size);
  // A pause mark may hang a cell past a full line, past the rules' end as
  // on every preset's pages, but not past the sheet's edge: there it goes
  // on with its glyph to the next line.
  const int before = std::exchange(run_.rx.blockRight, int(CPrintRX::PaperOfIndex(0).width()));
  const int r =
      flow(run_.rx, x, y, fit.size, fit.size, text, overflow, remainder, bottom, fit.perLine, nameSize, nameSize);
  run_.rx.blockRight = before;
  return r;
}

bool OuModernLayout::PrintModern(const TreeItem* from) {
  const OuTreeWalk walk(run_, pages_);
  bool opened = false;
  int y = run_.values.geometry.topMargin - 35;
  walk.Walk(from, [&](const OuWalkStep& step) {
    if (step.member.isEmpty()) return true;
    if (!opened) {
      run_.OpenFirstPage(run_.decorations.modernStamp, 0);
      opened = true;
      if (run_.sequence.aborted) return false;
    }
    StartBlock(&y);
    if (run_.sequence.aborted) return false;
    KeepHeadingsTogether(step.member, &y);
    if (run_.sequence.aborted) return false;
    // The page the block begins on, also when it goes on over the next.
    walk.RecordPage(step.member);
    run_.sequence.LogMember(step.member);
    places_.push_back({run_.sequence.PageIndex(), step.member, LeftX(), y});
    DrawModernMember(step.member, &y);
    return !run_.sequence.aborted;
  });
  return opened;
}

void OuModernLayout::StartBlock(int* y) {
  if (!pageFull_) return;
  pageFull_ = false;
  int yc = 0;
  TurnPage(y, &yc);
}

OuModernLayout::HeadingLines OuModernLayout::HeadingLinesOf(const QString& name) const {
  const GenealogyData& tree = run_.tree;
  const ModernHeadings h = HeadingsOf(tree, CBookText(tree, run_.config), name);
  const QString kinship = h.father.isEmpty() ? QString() : Data(tree.GetPrintName(h.father)) + Data(h.title) + u' ';
  HeadingLines lines;
  lines.generation = u'[' + Data(h.numeral) + u'代' + BracketedGenerationName(Data(h.generationName)) + u']';
  lines.kinship = u'[' + kinship + Data(tree.GetPrintName(name)) + u']';
  lines.limit = run_.values.geometry.frameBottom - (OuHasFamilyPortrait(tree, name) ? 50 : 30);
  return lines;
}

void OuModernLayout::KeepHeadingsTogether(const QString& name, int* y) {
  const OuLayoutValues& v = run_.values;
  // A fresh page holds them as far as any page does.
  if (*y <= v.geometry.topMargin - 35) return;
  const HeadingLines lines = HeadingLinesOf(name);
  bool fit = true;
  {
    const TrialDrawing trial(run_.rx);
    const int size = v.addressFontSize;
    int yc = *y;
    for (const QString& line : {lines.generation, lines.kinship}) {
      unsigned char overflow = 0;
      QString remainder;
      const int r = FlowLine(LeftX(), yc, size, size, line, &overflow, &remainder, v.geometry.frameBottom,
                             v.columnChars);
      fit = fit && r <= lines.limit;
      yc = r + HeadingLineStep(size);
    }
    // The biography's first line starts where its flow may still set one.
    fit = fit && yc <= BiographyBottom();
  }
  if (fit) return;
  int yc = 0;
  TurnPage(y, &yc);
}

void OuModernLayout::FlowHeadingLine(const QString& text, int limit, int* y, int* yc, int* left) {
  const OuLayoutValues& v = run_.values;
  const int size = v.addressFontSize;
  unsigned char overflow = 0;
  QString remainder;
  const int r = FlowLine(*left, *yc, size, size, text, &overflow, &remainder, v.geometry.frameBottom, v.columnChars);
  if (r > limit) {
    TurnPage(y, yc);
    *left = LeftX();
  } else {
    *yc = r + HeadingLineStep(size);
  }
}

int OuModernLayout::FlowBiography(const QString& text, bool portraits, int left, int yc, unsigned char* overflow,
                                  QString* remainder) {
  const OuLayoutValues& v = run_.values;
  // Beside the portrait column, or closer to the edge with a longer line.
  const int x = portraits ? left + 90 : left + 20;
  const int perLine = portraits ? v.columnChars : v.columnChars + 4;
  return FlowLine(x, yc, v.bodyFontSize, OuBodyNameRunSize(v.addressFontSize, v.bodyFontSize), text, overflow,
                  remainder, BiographyBottom(), perLine);
}

int OuModernLayout::BiographyBottom() const { return run_.values.geometry.frameBottom - 20; }

int OuModernLayout::DrawPortraits(const QString& name, int left, int yc) {
  int bottom = portrait(name, true, left, yc) ? yc + kPortraitStep : yc;
  // Stacked down the left edge, without a page-full test.
  for (const QString& spouse : run_.tree.GetSpouseNames(name).split(u',', Qt::SkipEmptyParts))
    if (portrait(name + spouse, false, left, bottom)) bottom += kPortraitStep;
  return bottom;
}

void OuModernLayout::DrawModernMember(const QString& name, int* y) {
  const GenealogyData& tree = run_.tree;
  const bool portraits = OuHasFamilyPortrait(tree, name);
  const HeadingLines lines = HeadingLinesOf(name);
  StartBlock(y);
  if (run_.sequence.aborted) return;
  int left = LeftX();
  int yc = *y;

  FlowHeadingLine(lines.generation, lines.limit, y, &yc, &left);
  if (run_.sequence.aborted) return;
  FlowHeadingLine(lines.kinship, lines.limit, y, &yc, &left);
  if (run_.sequence.aborted) return;

  *y = DrawPortraits(name, left, yc);

  // The biography starts beside the portraits' top, not below them.
  QString text = biographies_.ComposeBiographyTable(name);
  unsigned char overflow = 0;
  QString remainder;
  int r = FlowBiography(text, portraits, left, yc, &overflow, &remainder);
  while (r > BiographyBottom() || overflow) {
    if (remainder.isEmpty()) {
      // The page is full: the next block starts the next one, so that the
      // book does not end with a page holding only its stamp.
      pageFull_ = true;
      *y = r;
      break;
    }
    TurnPage(y, &yc);
    if (run_.sequence.aborted) return;
    left = LeftX();
    // The rest goes on on the fresh page, as many pages as it needs.
    const QString rest = remainder;
    text = rest;
    overflow = 0;
    remainder.clear();
    r = FlowBiography(text, portraits, left, yc, &overflow, &remainder);
    if (overflow && remainder == rest) {
      run_.sequence.AbortCannotFit();
      return;
    }
  }
  if (pageFull_) return;
  // The block ends below the lower of its text and its portraits.
  if (r >= *y) *y = r;
  *y += text.endsWith(u'T') ? 10 : 35;
}
