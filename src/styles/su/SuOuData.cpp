#include "styles/su/SuOuData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "booktext/MemberTitleText.h"
#include "booktext/MemberTextComposer.h"
#include "booktext/PageMaps.h"
#include "flows/MemberFlowServices.h"
#include "pages/BookFrame.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"
#include "vertical/SuCaptionSize.h"
#include "vertical/SuFrames.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// An entry's name column stands 40 points left of the cursor it begins
// at: the page ends before an entry would put it on the fold or frame line.
constexpr int kEntryReach = 40;

// An entry's closing rule stands this far left of where the next entry
// begins; a name glyph keeps this far from it (the pen is about a point
// wide).
constexpr int kClosingRuleLeftOfCursor = 5;
constexpr int kClosingRuleClear = 2;
int ClosingRuleX(int cursor) { return cursor - kClosingRuleLeftOfCursor; }

}  // namespace

CSuOuDataStage::CSuOuDataStage(SuLayoutContext& context, Flow flow) : c_(context), flow_(std::move(flow)) {
  if (!flow_) flow_ = FlowRoutineOf(FlowId::Ou);
}

SuOuDataSide CSuOuDataStage::Side(bool front) const {
  const SuLayoutSettings& s = c_.settings;
  const SuColumnGeometry& g = s.geometry;
  const int gw = c_.GlyphWidth();
  SuOuDataSide side;
  if (front) {
    side.limit = std::max(s.geometry.page.frontMargin + gw + 50 + g.leftDiffer, g.ClearLeft(true) + kEntryReach);
    side.flowLimit = std::max(s.geometry.page.frontMargin + g.leftDiffer2 + 35, g.ClearLeft(true) - 5);
    side.fold = s.geometry.page.frontMargin + 30;
    side.outer = s.geometry.page.frontMargin + s.geometry.page.frameWidth + 20;
    side.margin = s.geometry.page.frontMargin;
    side.textRight = s.FrontRightStart();
  } else {
    side.limit = std::max(s.geometry.page.backMargin + gw + 20 + g.leftDiffer, g.ClearLeft(false) + kEntryReach);
    side.flowLimit = std::max(s.geometry.page.backMargin + g.leftDiffer2 + 5, g.ClearLeft(false) - 5);
    side.outer = s.geometry.page.backMargin + s.geometry.page.frameWidth + 20;
    side.fold = side.outer - 30;
    side.margin = s.geometry.page.backMargin;
    side.textRight = s.BackRightStart();
  }
  // Whatever the glyph widths the limits were measured with (a PDF page's
  // differ), an entry's name column stays right of the frame's inner left
  // rule: on a front page it would stand in the fold strip, on the book name.
  side.limit = std::max(side.limit, side.InnerLeft(front) + kEntryReach + 2);
  return side;
}

QString CSuOuDataStage::InBookScript(const QString& text) const {
  return c_.settings.geometry.fan ? ToDisplayText(WideToUtf8(text)) : text;
}

void CSuOuDataStage::Walk(const TreeItem* item, int& cursor, int& lastGeneration, int blockFirstGeneration) {
  if (!item || c_.run.sequence.aborted) return;
  blockFirstGeneration_ = blockFirstGeneration;
  const QString name = c_.tree.GetItemMemberName(item->text);
  const int generation = c_.tree.GetMemberGene(name);
  QString carry;
  PlaceMember(name, cursor, carry, lastGeneration);
  if (generation + 1 - blockFirstGeneration >= 5 || generation >= c_.settings.runEndGeneration) return;
  for (const TreeItem* child = item->firstChild; child && !c_.run.sequence.aborted; child = child->nextSibling)
    Walk(child, cursor, lastGeneration, blockFirstGeneration);
}

void CSuOuDataStage::PlaceMember(const QString& name, int& cursor, QString& carry, int& lastGeneration) {
  PlaceEntry(name, QString(), cursor, carry, lastGeneration);
  const QString wife = c_.tree.GetMemberWife(name);
  if (c_.config.m_strWifeList != u"1" || wife.isEmpty()) return;
  // An empty part (a wife field ending in a comma, say) names no spouse:
  // it must not print the member's own entry a second time.
  for (const QString& spouse : wife.split(u',')) {
    if (c_.run.sequence.aborted) return;
    if (!spouse.isEmpty()) PlaceEntry(name, spouse, cursor, carry, lastGeneration);
  }
}

QString CSuOuDataStage::ComposeText(const QString& name) const {
  return CMemberTextComposer(c_.tree, c_.config).Compose(name, blockFirstGeneration_, MemberTextOptions::OuData(c_.settings.hideMothers)).text;
}

void CSuOuDataStage::PlaceEntry(const QString& name, const QString& spouse, int& cursor, QString& carry,
                                int& lastGeneration) {
  const GenealogyData& tree = c_.tree;
  const struInfo* record = tree.FindMember(name);
  const int generation = record ? WToI(record->gene) : 0;
  const QString sex = record ? record->sex : QString();
  const int order = WToI(tree.GetSpouseOrder(name, spouse));
  const bool own = spouse.isEmpty();
  QString text = own ? ComposeText(name) : CMarriageComposer(tree, c_.config).ComposeOuParagraph(name, spouse);

  bool front = c_.run.sequence.FrontPage();
  if (std::exchange(c_.run.ouDataPageFull, false)) {
    front = StartPage();
    cursor = 0;
  }
  // A name in several columns reaches their extra width further left, as
  // does a heading broken into more columns than the entry's (its first
  // stands 30 points left of the entry's cursor, further for a glyph that
  // would reach the rule right of it): an entry whose name or heading would
  // reach past the page's limit starts the next page.
  const QString spouseTitle =
      own ? QString() : sex == tree.m_strMale ? WifeTitle(order, tree.CountWifeNames(name)) : HusbandTitle(order);
  const int headingReach =
      cursor - HeadingColumnX(cursor - 30, ClosingRuleX(cursor)) + HeadingReach(own ? MemberHeadingText(name) : spouseTitle);
  const int headingExtra = headingReach - kEntryReach;
  const int nameExtra = std::max(NameColumnsOf(own ? name : spouse).extraWidth + WideNameReach(), headingExtra);
  if (nameExtra > 0 && cursor != 0 && cursor - nameExtra <= Side(front).limit) {
    front = StartPage();
    cursor = 0;
  }
  int x0 = cursor;
  if (own) {
    if (lastGeneration != generation) {
      // A label box (30 points left of the cursor's rule) that would reach
      // the frame's inner left rule, or pass it, starts the next page.
      if (cursor != 0 && cursor - 35 < Side(front).InnerLeft(front) + 2) {
        front = StartPage();
        cursor = 0;
      }
      DrawGenerationLabel(cursor, front, generation);
      if (cursor - nameExtra <= Side(front).limit) {
        front = StartPage();
        cursor = 0;
      }
    }
    x0 = cursor;
    lastGeneration = generation;
  }
  const bool headFront = front;
  if (c_.config.m_nPrintPage == 1) CPageMaps(c_.pages, tree).RecordMemberPage(name, c_.run.sequence.PrintedPageNumber());

  bool overflow = false;
  DrawEntryColumns(own ? name : spouse, text, cursor, front, overflow, carry);
  auto heading = [&] {
    if (own) return DrawMemberHeading(name, x0 + 5, headFront);
    return DrawSpouseHeading(spouseTitle, x0, headFront);
  };

  if (overflow) {
    heading();
    while (overflow && !c_.run.sequence.aborted) {
      overflow = false;
      front = StartPage();
      cursor = 0;
      text = carry;
      carry.clear();
      DrawEntryColumns(own ? name : spouse, text, cursor, front, overflow, carry);
      // A flow that places nothing on an empty page never will.
      if (overflow && carry == text) {
        c_.Abort(BookPageSequence::CannotFitMessage());
        carry.clear();
        return;
      }
    }
    EndEntry(cursor, front);
    return;
  }
  // A heading broken into more columns than the entry's own (a large
  // 顶部文本字号 in the low header strip) widens the entry: the rule
  // closing it stands clear of the heading's last column, as of its name's.
  const int headingLeft = heading();
  cursor = std::min(cursor, headingLeft - kClosingRuleClear + kClosingRuleLeftOfCursor);
  EndEntry(cursor, front);
}

void CSuOuDataStage::EndEntry(int& cursor, bool front) {
  // A carried entry ends where the one before it would: the next entry
  // begins on a new page when this page has no room left for its column.
  // That page is started by the entry that needs it, so that the last entry
  // of a block leaves no empty page before the next block's own.
  if (cursor <= Side(front).limit) {
    c_.run.ouDataPageFull = true;
    cursor = 0;
  } else {
    DrawClosingRule(cursor);
  }
}

void CSuOuDataStage::DrawClosingRule(int cursor) {
  const CPen pen(10, kBlack);
  const BookGeometry& page = c_.settings.geometry.page;
  c_.rx.DrawLine(ClosingRuleX(cursor), page.topMargin - 63, ClosingRuleX(cursor), page.frameBottom - 8, &pen);
}

// The header rule over the name cells stands 15 points above the top
// margin; its pen reaches about a point below.
constexpr int kHeaderRuleAboveTop = 15;
// A PDF column sets its first glyph's baseline 13 points below the y it is
// given (5 for the face, 8 for the baseline).
constexpr int kPdfBaselineBelowY = 13;
// The rule under the name cells stands 60 points below the top margin.
constexpr int kDataHeaderRuleBelowTop = 60;

int CSuOuDataStage::NameColumnY() const {
  const SuColumnGeometry& g = c_.settings.geometry;
  const int y = g.page.topMargin - 7;
  if (c_.rx.outputMode != 1) return y;
  const int ruleBottom = g.page.topMargin - kHeaderRuleAboveTop + 1;
  return book_frame::PdfBelowRule(ruleBottom, y + kPdfBaselineBelowY, g.textWidth2) - kPdfBaselineBelowY;
}

int CSuOuDataStage::NameGlyphPoints() const {
  return SuNameGlyphPoints(c_.settings.geometry.textWidth2, c_.rx.dpi, c_.rx.outputMode == 1);
}

int CSuOuDataStage::WideNameReach() const {
  return std::max(0, kClosingRuleLeftOfCursor + kClosingRuleClear + NameGlyphPoints() - kEntryReach);
}

int CSuOuDataStage::NameGlyphsInCell() const {
  // The name's cell runs from its first glyph (7 points above the top
  // margin on the printer's face, lower in PDF for a glyph that would
  // reach the header rule) to the rule 60 points below the top margin; on
  // the printer's face a glyph's ink keeps a tenth of it inside its cell.
  const SuColumnGeometry& g = c_.settings.geometry;
  const int height = static_cast<int>(g.textWidth2 * 1.5);
  if (c_.rx.outputMode == 1) {
    // A PDF column steps its glyphs by whole points, a fifth of the height,
    // and sets each glyph's cell from 0.88 of its size above its baseline
    // (13 points under the column's y) to 0.12 below: the last glyph's cell
    // ends a point above the rule, clear of its pen.
    const int step = height / 5;
    if (step <= 0) return 3;
    const double firstFoot = NameColumnY() + kPdfBaselineBelowY + 0.12 * book_frame::PdfGlyphWidth(g.textWidth2);
    const double room = g.page.topMargin + kDataHeaderRuleBelowTop - 1 - firstFoot;
    return room < 0 ? 0 : int(room / step) + 1;
  }
  if (c_.rx.dpi <= 0) return 3;
  const double advance = 1.5 * height * 72 / c_.rx.dpi;
  return advance > 0 ? int((66 + 0.1 * advance) / advance) : 3;
}

CSuOuDataStage::NameColumns CSuOuDataStage::NameColumnsOf(const QString& name) const {
  const SuColumnGeometry& g = c_.settings.geometry;
  const QString printName = c_.tree.GetPrintName(name.trimmed());
  NameColumns n{GenealogyData::InsertColumnBreak(printName, 9), g.textDiffer, 0};
  // A name size whose three glyphs would reach the cell's rule: the name
  // goes on in further columns of as many glyphs as the cell holds, a name
  // glyph and a gap apart, and the entry takes their width.
  const int inCell = std::max(1, NameGlyphsInCell());
  if (inCell < 3) {
    n.text = FitTitleColumns(printName, inCell);
    const int glyphPoints = c_.rx.dpi > 0 ? g.textWidth2 * 2 * 72 / c_.rx.dpi : 0;
    // The printer's face moves a broken column by two and a half glyph
    // widths; the PDF face by the step it is given.
    n.step = c_.rx.outputMode == 1 ? std::max(g.textDiffer, glyphPoints + 5) : glyphPoints * 5 / 4;
    n.extraWidth = int(n.text.count(u'T')) * n.step;
  }
  if (n.text.endsWith(u'T')) n.text.chop(1);
  return n;
}

void CSuOuDataStage::DrawEntryColumns(const QString& name, const QString& text, int& cursor, bool front,
                                      bool& overflow, QString& carry) {
  const SuLayoutSettings& s = c_.settings;
  const SuColumnGeometry& g = s.geometry;
  const SuOuDataSide side = Side(front);
  const int x = cursor == 0 ? side.textRight + 30 : cursor - 35;
  const QString trimmed = name.trimmed();
  const NameColumns names = NameColumnsOf(name);
  // A name glyph wider than the room to the frame's inner right rule, or to
  // the rule closing the entry before it, stands left of it: the name cell
  // is over the entry's text, which keeps its place.
  int nameX = std::min(x - 5, side.InnerRight(front) - 1 - NameGlyphPoints());
  if (cursor != 0) nameX = std::min(nameX, ClosingRuleX(cursor) - kClosingRuleClear - NameGlyphPoints());
  // The name's columns and the heading's stay whole whatever 竖行显示字数: a
  // smaller count would spread them glyph by glyph over the next entry.
  c_.rx.DrawVerticalColumnsFace(nameX, NameColumnY(), names.step, SuCaptionColumnCount(names.text, g.textCount),
                                InBookScript(names.text), g.textWidth2, static_cast<int>(g.textWidth2 * 1.5),
                                g.captionFont);
  const int last = OutputsUnlessRefused(flow_(c_.rx, {.x = x, .y = s.geometry.page.topMargin + 65, .columnStep = g.textDiffer,
                                                .perColumn = g.textCount, .text = text, .glyphWidth = g.textWidth,
                                                .glyphStep = g.textWidth, .limitX = side.flowLimit}),
                                        &overflow, &carry);
  // A name of three characters or more takes a wider column.
  cursor = trimmed.toUtf8().size() > 6 && last > x - 35 ? last - 10 : last;
  // A name in several columns: the next entry begins left of its last.
  if (names.extraWidth > 0) cursor = std::min(cursor, x - g.textDiffer - names.extraWidth);
  // The rule closing the entry stands clear of its name's last column.
  const int nameLeft = nameX - names.extraWidth;
  cursor = std::min(cursor, nameLeft - kClosingRuleClear + kClosingRuleLeftOfCursor);
}

int CSuOuDataStage::HeadingTop() const {
  const SuColumnGeometry& g = c_.settings.geometry;
  const int top = g.page.topMargin - 55;
  if (c_.rx.outputMode != 1) return top;
  // A PDF column hangs a large first glyph above its y: it goes down until
  // the glyph clears the frame's inner top rule, where the entries' closing
  // rules begin.
  const int ruleBottom = g.page.topMargin - 63 + 1;
  return book_frame::PdfBelowRule(ruleBottom, top + kPdfBaselineBelowY, c_.settings.topTextFontSize) -
         kPdfBaselineBelowY;
}

QString CSuOuDataStage::FittedHeading(const QString& text) const {
  const SuLayoutSettings& s = c_.settings;
  const int top = HeadingTop();
  // The heading's columns end above the title band's rule at TopMargin - 15
  // (a PDF column's first glyph reaches its ascent above a baseline 13
  // points below its y): a longer title, a parent's name with an heir's 出继
  // mark, goes on in the next column.
  const bool pdf = c_.rx.outputMode == 1;
  const int cellTop = pdf ? top + kPdfBaselineBelowY - book_frame::PdfCellAscent(s.topTextFontSize) : top;
  const int room = s.geometry.page.topMargin - 15 - 1 - cellTop;
  return FitTitleColumns(text, TitleGlyphsInRoom(room, s.topTextFontSize, pdf));
}

int CSuOuDataStage::HeadingReach(const QString& text) const {
  // Each further column stands a glyph step left of the one before.
  const QString fitted = FittedHeading(text);
  const double step = TitleGlyphAdvance(c_.settings.topTextFontSize, c_.rx.outputMode == 1);
  return fitted.isEmpty() ? 0 : int(std::ceil(fitted.count(u'T') * step));
}

int CSuOuDataStage::HeadingColumnX(int h, int rule) const {
  const double glyph = TitleGlyphAdvance(c_.settings.topTextFontSize, c_.rx.outputMode == 1);
  return std::min(h, rule - kClosingRuleClear - int(std::ceil(glyph)));
}

int CSuOuDataStage::DrawHeading(const QString& text, int h, int rule) {
  const SuLayoutSettings& s = c_.settings;
  const int size = s.topTextFontSize;
  const QString fitted = FittedHeading(text);
  const int x = HeadingColumnX(h, rule);
  // Each glyph a full step down its column, an heir's "*" too.
  c_.rx.DrawVerticalColumnsBold(x, HeadingTop(), s.ColumnSpacing() / 2,
                                SuCaptionColumnCount(fitted, s.CharsPerColumn()),
                                InBookScript(book_frame::FullWidthColumnsText(fitted)), size, size);
  return x - HeadingReach(text);
}

QString CSuOuDataStage::MemberHeadingText(const QString& name) const {
  const GenealogyData& tree = c_.tree;
  const struInfo* record = tree.FindMember(name);
  // A founder stands under the genealogy's name, which is no father.
  if (!record || WToI(record->gene) == c_.settings.firstGeneration || NamesNoFather(tree, record->up)) return {};
  const CBookText words(tree, c_.config);
  return ParentRankTitle(EscapeMarkupData(tree.GetPrintName(record->up.trimmed())),
                         MemberRankWord(words, name).trimmed());
}

int CSuOuDataStage::DrawMemberHeading(const QString& name, int x, bool front) {
  // A page's first entry's heading stands inside the frame's inner right
  // rule, another's right of the rule closing the entry before it (or of
  // its label box, whose left edge stands there).
  const bool first = x == 5 || x == 0;
  return DrawHeading(MemberHeadingText(name), first ? Side(front).textRight + 35 : x - 35,
                     first ? Side(front).InnerRight(front) : ClosingRuleX(x - 5));
}

int CSuOuDataStage::DrawSpouseHeading(const QString& title, int x, bool front) {
  return DrawHeading(title, x == 0 ? Side(front).textRight + 40 : x - 30,
                     x == 0 ? Side(front).InnerRight(front) : ClosingRuleX(x));
}

QString CSuOuDataStage::WifeTitle(int order, int wifeCount) const {
  const GenealogyData& tree = c_.tree;
  if (wifeCount == 1) return tree.m_strWifeWord;
  const auto found = tree.m_spouseOrderWords.find(order);
  return found == tree.m_spouseOrderWords.end() ? tree.m_strWifeWord : found->second;
}

QString CSuOuDataStage::HusbandTitle(int order) const {
  const GenealogyData& tree = c_.tree;
  if (order == 0 || order == 1) return tree.m_strHusbandWord;
  const auto found = tree.m_spouseOrderWords.find(order);
  return found == tree.m_spouseOrderWords.end() ? tree.m_strHusbandWord : found->second;
}

bool CSuOuDataStage::StartPage() {
  c_.StartNextPage();
  SuPageHead head;
  head.front = c_.run.sequence.FrontPage();
  head.blockStart = blockFirstGeneration_;
  head.frameOnly = true;
  c_.RenderPage(head);
  return head.front;
}

void CSuOuDataStage::DrawGenerationLabel(int& cursor, bool front, int generation) {
  if (c_.settings.geometry.printPdf) {
    DrawGenerationLabelPdf(cursor, front, generation);
    return;
  }
  CPrintRX& rx = c_.rx;
  const SuOuDataSide side = Side(front);
  const int top = c_.settings.geometry.page.topMargin;
  const int bottom = c_.settings.geometry.page.frameBottom - 8;
  const CPen black(15, kBlack);
  const CPen white(15, kWhite);
  int l = 0;
  if (cursor == 0) {
    l = side.textRight + 28;
    if (!front) {
      rx.EraseThickLine(l, top - 15, side.fold - 5, top - 15, 15);
      rx.DrawLine(side.fold - 8, top - 60, side.fold - 8, bottom, &black);
    } else {
      rx.EraseThickLine(l, top - 15, side.outer - 10, top - 15, 15);
    }
  } else {
    l = cursor - 35;
    // A label at the page's end takes the rest of the header rule with it.
    const int from = l + 10 <= side.limit ? (front ? side.fold : side.margin) + 8 : l;
    rx.DrawLine2(from, top - 15, cursor - 5, top - 15, &white);
    rx.DrawLine(cursor - 5, top - 63, cursor - 5, bottom, &black);
  }
  if (l + 5 > side.limit) rx.DrawLine(l, top - 63, l, bottom, &black);

  const bool plain = c_.config.m_nPrintGene == 1;
  rx.GetDC()->SetTextColor(plain ? kBlack : kWhite);
  if (!plain) {
    const RECT box{l, top - 63, cursor == 0 ? l + 28 : l + 30, top + 60};
    rx.FillRect(&box, 0, 0);
  }
  const QString label = InBookScript(CBookText(c_.tree, c_.config).FormatNumeralCompact(generation) + QStringLiteral("世"));
  const int dpi = rx.dpi > 0 ? rx.dpi : CPrintRX::kPrinterResolution;
  const int glyph = su_frame::FittedLabelGlyph(WToI(c_.config.m_strGeneFontWidth), 28, dpi);
  const int h = static_cast<int>(label.trimmed().size() * glyph * 2.3 * 72 / dpi);
  rx.DrawCellColumn(l + 2, top - 63 + (123 - h) / 2, 15, 100, label, glyph, glyph, 25);
  rx.GetDC()->SetTextColor(kBlack);
  cursor = l + 5;
}

void CSuOuDataStage::DrawGenerationLabelPdf(int& cursor, bool front, int generation) {
  CPrintRX& rx = c_.rx;
  const SuOuDataSide side = Side(front);
  const int top = c_.settings.geometry.page.topMargin;
  const int bottom = c_.settings.geometry.page.frameBottom - 8;
  const CPen black(15, kBlack);
  auto erase = [&](int from, int to) {
    rx.PdfSetColor(1, 1, 1, 0);
    rx.DrawThickLine2(from, top - 15, to, top - 15, 35);
    rx.PdfSetColor(0, 0, 0, 0);
  };
  int l = 0;
  if (cursor == 0) {
    l = side.textRight + 28;
    if (!front) {
      erase(l, side.fold - 5);
      rx.DrawLine(side.fold - 8, top - 60, side.fold - 8, bottom, &black);
    } else {
      erase(l, side.outer - 8);
    }
  } else {
    l = cursor - 35;
    erase(l + 10 <= side.limit ? (front ? side.fold : side.margin) + 9 : l, cursor - 5);
    rx.DrawLine(cursor - 5, top - 63, cursor - 5, bottom, &black);
  }
  if (l + 5 > side.limit) {
    rx.PdfSetColor(0, 0, 0, 0);
    rx.DrawLine(l, top - 63, l, bottom, &black);
  }
  const QString label =
      InBookScript(u' ' + CBookText(c_.tree, c_.config).FormatNumeralCompact(generation) + QStringLiteral("世"));
  const int boxBottom = top + WToI(c_.config.m_strGeneHeight) + 15;
  const POINT box[6] = {{l + 4, top - 50}, {l + 27, top - 50}, {l + 27, boxBottom},
                        {l + 4, boxBottom}, {l + 4, top - 50}, {l + 27, top - 50}};
  rx.PdfLabelBox(box,
                 su_frame::FittedPdfLabelGlyph(WToI(c_.config.m_strGeneFontWidth), 23, 5,
                                               boxBottom - (top - 50), int(label.trimmed().size())),
                 label, 6, MemberFlowServices());
  cursor = l + 5;
}

void SuDrawOuDataRules(CPrintRX& rx, const SuLayoutSettings& s, bool front, int x) {
  const CPen black(15, kBlack);
  const CPen white(15, kWhite);
  const int top = s.geometry.page.topMargin;
  const int end = front ? s.geometry.page.frontMargin + 38 : s.geometry.page.backMargin + 8;
  rx.DrawLine(front ? x - 5 : x - 10, top - kHeaderRuleAboveTop, end, top - kHeaderRuleAboveTop, &white);
  rx.DrawLine(x - 35, top - kHeaderRuleAboveTop, end, top - kHeaderRuleAboveTop, &black);
  rx.DrawLine(x - 5, top + 60, end, top + 60, &black);
}
