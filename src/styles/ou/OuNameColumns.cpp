#include "styles/ou/OuNameColumns.h"

#include <algorithm>
#include <cmath>

#include "booktext/BookText.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/TextConvert.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuNameBand.h"

namespace {

// A break mark the name's print form ends with is dropped: it would open an
// empty column.
QString WithoutTrailingBreak(QString name) {
  if (name.endsWith(u'T')) name.chop(1);
  return name;
}

// More than `bytes` bytes of UTF-8: a name that needs a second column.
bool LongerThan(const QString& plainName, size_t bytes) { return WideToUtf8(plainName).size() > bytes; }

enum class NameForm { Print, Stripped };

// A member's column stands this many points left of its slot's x, less the
// column gap; the previous member's separator kOuSeparatorInset left of it.
constexpr int kClassicColumnInset = 25;
// The points a name's glyphs keep clear of the rules beside it.
constexpr int kNameRuleClear = 1;

// How far either side of its column x a classic name has room: the rule on
// the member's right (the previous member's separator; on a page's first
// member the frame's inner rule, as far off on either face) stands that far
// right of the column, and a member of one text column ends as far left of
// it. A name wider than that would stand on the rules between members.
int ClassicNameRoomBeside(const OuColumnContext& c) {
  return kClassicColumnInset - kOuSeparatorInset - c.values.itemSpacing;
}

// How far left of its column x a classic name's glyphs begin: where they
// have always begun, half the form size's glyph left of the column, unless
// that would stand on the rule left of the member (a name size larger than
// the member's width); then as far right as keeps clear of it.
int ClassicNameHalf(const OuColumnContext& c, int room) {
  return std::min(c.NameHalfGlyph(), room - kNameRuleClear);
}

// Whether a name of glyphs `glyphWidth` half device units wide, beginning
// `half` points left of its column x, keeps clear of the rules `room` points
// either side of the column.
bool NameFitsBeside(const OuColumnContext& c, int glyphWidth, int half, int room) {
  return half + kNameRuleClear <= room && !GlyphWiderThanColumnStep(glyphWidth, c.rx.dpi, half + room - kNameRuleClear);
}

// The classic and page-number styles' name size: at most the form's, its
// name ending above the name band's rule (glyphs stepping 1.5 x their width,
// in steps of the flow's 1.5) and its glyphs (`width(size)` wide) clear of
// the rules either side of its column. A name set in its face's column
// (`faceColumn`) begins its first glyph's cell lower on a PDF page.
template <typename Width>
int ClassicNameSize(const OuColumnContext& c, int glyphs, Width width, bool faceColumn = false) {
  const OuLayoutValues& v = c.values;
  const int room = ClassicNameRoomBeside(c);
  const int half = ClassicNameHalf(c, room);
  const int bandRule = v.geometry.topMargin + v.nameBarPos;
  const bool pdf = faceColumn && c.rx.outputMode == 1;
  return LargestLegibleSizeThatFits(v.nameFontSize, c.rx.dpi, [&](int s) {
    return OuNameEndsAboveBandRule(glyphs, OuClassicNameStep(width(s)), v.topBarPos, bandRule,
                                   OuNameColumnLead(s, pdf)) &&
           NameFitsBeside(c, width(s), half, room);
  });
}

// The next member's slot x: where the text left it, and never right of a
// name's left edge at `nameLeft`, so that the separator drawn left of this
// member stays clear of its name.
int NextXClearOfName(int nextX, int nameLeft) {
  return std::min(nextX, nameLeft - kNameRuleClear + kOuSeparatorInset);
}

// The glyphs of a name's first column.
int FirstColumnGlyphs(const QString& printed) {
  return std::max(1, int(printed.section(u'T', 0, 0).toUcs4().size()));
}

int ClassicColumnX(const OuColumnContext& c, const OuColumnSlot& slot) {
  const int gap = c.values.itemSpacing;
  return slot.x == 0 ? c.StartX(slot.front) + gap + 37 : slot.x + gap - kClassicColumnInset;
}

int FlowText(const OuColumnContext& c, const OuColumnDraws::Flow& flow, int x, int y, const QString& text,
             OuColumnSlot& slot) {
  const OuLayoutValues& v = c.values;
  return OutputsUnlessRefused(flow(c.rx, {.x = x, .y = y, .columnStep = v.columnSpacing, .perColumn = v.columnChars,
                                          .text = text, .glyphWidth = v.bodyFontSize, .glyphStep = v.bodyFontSize,
                                          .limitX = c.FlowLimit(slot.front), .floor = c.BodyFloor()}),
                              &slot.more, &slot.remainder);
}

// Where the next member starts: a name of more than four characters keeps
// the next slot 10 points clear of a text that ended close to the name;
// otherwise the last column's x plus half a body glyph and the column gap.
int NextX(const OuColumnContext& c, const QString& name, int columnX, int lastX) {
  if (LongerThan(c.PlainPrintName(name), 12)) return lastX > columnX - 35 ? lastX - 10 : lastX;
  return lastX + c.BodyHalfGlyph() + c.values.itemSpacing - 5;
}

}  // namespace

int ClassicNameColumnX(const OuColumnContext& c, const OuColumnSlot& slot) { return ClassicColumnX(c, slot); }

bool NoRoomForColumnAt(const OuColumnContext& c, int x, bool front) {
  return x <= c.PageFullThreshold(front) ||
         !c.NameClearOfRules(ClassicNameColumnX(c, OuColumnSlot{x, front, false, {}}), front);
}

OuEntryAt ClassicEntryAt(const OuColumnContext& c, const OuColumnSlot& slot) {
  return {ClassicColumnX(c, slot), c.values.geometry.topMargin + c.values.nameBarPos + 5};
}

OuEntryAt SpacedEntryAt(const OuColumnContext& c, const OuColumnSlot& slot) {
  return {slot.x == 0 ? c.StartX(slot.front) + 37 : slot.x - 25,
          c.values.geometry.topMargin + c.values.nameBarPos + 90};
}

OuEntryAt CustomerEntryAt(const OuColumnContext& c, const OuColumnSlot& slot) {
  return {slot.x == 0 ? c.StartX(slot.front) + 40 : slot.x - 20, c.values.geometry.topMargin};
}

namespace {

void DrawClassic(const OuColumnContext& c, const QString& name, const QString& text, OuColumnSlot& slot,
                 NameForm form) {
  const OuLayoutValues& v = c.values;
  const int columnX = ClassicColumnX(c, slot);
  const QString bracketed =
      u'[' + c.DisplayForm(WithoutTrailingBreak(c.ColumnName(name, form == NameForm::Stripped))) + u']';
  // A long name is set narrower, its name runs too.
  CPrintRX& rx = c.rx;
  const bool narrow = bracketed.toUcs4().size() > 5;
  const auto width = [narrow](int size) { return narrow ? int(size / 1.5) : size; };
  // The name stands in the band above its rule at the name bar, the text
  // below it, between the rules either side of its member: a name the band
  // or the member's width cannot hold at the name size is set smaller.
  // A name run steps 1.5 x the glyph width, in steps of the flow's 1.5.
  const int nameY = v.topBarPos + kOuNameBandTop;
  const int nameSize = ClassicNameSize(c, FirstColumnGlyphs(WithoutTrailingBreak(c.ColumnName(name))), width);
  const int nameLeft = columnX - ClassicNameHalf(c, ClassicNameRoomBeside(c));
  const int surfaceNameSize = rx.nameFontSize;
  const bool smaller = narrow || nameSize != v.nameFontSize;
  if (smaller) rx.SetNameFontSize(width(surfaceNameSize * nameSize / v.nameFontSize));
  c.draws.full(rx, nameLeft, nameY, v.columnSpacing, c.TextColumnCount(bracketed), bracketed, width(nameSize),
               narrow ? nameSize : int(nameSize * 1.5), c.config.m_strNameFont);
  if (smaller) rx.SetNameFontSize(surfaceNameSize);
  const int lastX =
      FlowText(c, c.draws.ou, columnX - c.BodyHalfGlyph(), v.geometry.topMargin + v.nameBarPos + 5, text, slot);
  slot.x = NextXClearOfName(NextX(c, name, columnX, lastX), nameLeft);
}

void DrawSpaced(const OuColumnContext& c, const QString& name, const QString& text, OuColumnSlot& slot,
                int portraitColumns, NameForm form) {
  const OuLayoutValues& v = c.values;
  const auto [columnX, textY] = SpacedEntryAt(c, slot);
  const QString bracketed = u'[' + c.DisplayForm(c.ColumnName(name, form == NameForm::Stripped)) + u']';
  c.draws.faceSpaced(c.rx, columnX - c.NameHalfGlyph(), v.topBarPos + 10, v.columnSpacing, c.TextColumnCount(bracketed),
                     bracketed, v.nameFontSize, int(v.nameFontSize * 1.5), c.config.m_strNameFont);
  const int b = c.BodyHalfGlyph();
  const int limit = c.FlowLimit(slot.front);
  int lastX = 0;
  if (v.portraitIndent && v.familyLayout && portraitColumns > 0) {
    lastX = OutputsUnlessRefused(c.draws.plain2(c.rx, {.x = columnX - b, .y = textY, .columnStep = v.columnSpacing,
                                                       .perColumn = v.columnChars - 4, .text = text,
                                                       .glyphWidth = v.bodyFontSize, .glyphStep = v.bodyFontSize,
                                                       .limitX = limit}),
                                 &slot.more, &slot.remainder);
  } else {
    lastX = OutputsUnlessRefused(
        c.draws.plain(c.rx, {.x = columnX - b, .y = textY, .columnStep = v.columnSpacing,
                             .perColumn = v.columnChars - 4 - v.pictureChars, .text = text,
                             .glyphWidth = v.bodyFontSize, .glyphStep = v.bodyFontSize, .limitX = limit,
                             .growColumn = portraitColumns, .figureChars = v.pictureChars,
                             .figureHeight = v.pictureHeight}),
        &slot.more, &slot.remainder);
  }
  slot.x = lastX + b - 5;
}

}  // namespace

void DrawMemberNameColumn(const OuColumnContext& c, const QString& name, const QString& text, OuColumnSlot& slot) {
  if (c.style == 9 || c.style == 10) return DrawMemberNameColumnPaged(c, name, text, slot);
  DrawClassic(c, name, text, slot, NameForm::Print);
}

void DrawMemberNameColumnStripped(const OuColumnContext& c, const QString& name, const QString& text,
                                  OuColumnSlot& slot) {
  if (c.style == 9 || c.style == 10) return DrawMemberNameColumnPaged(c, name, text, slot);
  DrawClassic(c, name, text, slot, NameForm::Stripped);
}

void DrawMemberNameColumnPaged(const OuColumnContext& c, const QString& name, const QString& text,
                               OuColumnSlot& slot) {
  const OuLayoutValues& v = c.values;
  const int columnX = ClassicColumnX(c, slot);
  const int n = c.NameHalfGlyph();
  const QString printed = c.DisplayForm(WithoutTrailingBreak(c.ColumnName(name)));
  // Set as the classic name is: smaller where the name band or the
  // member's width cannot hold it at the name size.
  const auto same = [](int size) { return size; };
  const int nameSize = ClassicNameSize(c, FirstColumnGlyphs(printed), same, true);
  // A name set smaller is centred on its column as it is set: a block one
  // text column wide has rules close either side of it.
  const bool smaller = nameSize != v.nameFontSize;
  const int nameLeft = smaller ? columnX - (c.rx.GlyphSize(nameSize) / 2 + 1)
                               : columnX - ClassicNameHalf(c, ClassicNameRoomBeside(c));
  const int surfaceNameSize = c.rx.nameFontSize;
  if (smaller) c.rx.SetNameFontSize(surfaceNameSize * nameSize / v.nameFontSize);
  c.draws.face(c.rx, nameLeft, v.topBarPos + kOuNameBandTop, v.columnSpacing, c.TextColumnCount(printed), printed, nameSize,
               int(nameSize * 1.5), c.config.m_strNameFont);
  if (smaller) c.rx.SetNameFontSize(surfaceNameSize);
  if (c.style == 10) {
    const CBookText words(c.tree, c.config, c.pages);
    const int page = words.GetMemberIndexPage(QString::number(c.tree.GetMemberGene(name)), name);
    if (page != 0)
      c.rx.DrawTextLineLarge(columnX - n - 1, v.topBarPos + 2 * c.GlyphWidthPoints(v.bodyFontSize) + v.pictureHeight,
                             5, 5, QStringLiteral("▲%1").arg(page));
  }
  const int lastX =
      FlowText(c, c.draws.ouSmall, columnX - c.BodyHalfGlyph(), v.geometry.topMargin + v.nameBarPos + 5, text, slot);
  slot.x = NextXClearOfName(NextX(c, name, columnX, lastX), nameLeft);
}

void DrawMemberNameColumnSpaced(const OuColumnContext& c, const QString& name, const QString& text,
                                OuColumnSlot& slot, int portraitColumns) {
  DrawSpaced(c, name, text, slot, portraitColumns, NameForm::Print);
}

void DrawMemberNameColumnSpacedStripped(const OuColumnContext& c, const QString& name, const QString& text,
                                        OuColumnSlot& slot, int portraitColumns) {
  DrawSpaced(c, name, text, slot, portraitColumns, NameForm::Stripped);
}

void DrawNameOverText(const OuColumnContext& c, const QString& name, const QString& text, OuColumnSlot& slot,
                      const OuNameOverText& at) {
  const OuLayoutValues& v = c.values;
  const auto [columnX, textY] = CustomerEntryAt(c, slot);
  const QString printed = c.DisplayForm(WithoutTrailingBreak(c.ColumnName(name)));
  // On paper the glyphs step 1.5 x their size, as the classic name's do: a
  // step of the size alone would set them on each other.
  const bool pdf = c.rx.outputMode == 1;
  const auto step = [pdf](int size) { return OuCustomerNameStep(size, pdf); };
  const int nameGlyphs = FirstColumnGlyphs(printed);
  // A PDF column begins its first glyph's cell lower than its y.
  const int nameSize = at.bandRule > 0 ? LargestLegibleSizeThatFits(at.nameSize, c.rx.dpi, [&](int s) {
    return OuNameEndsAboveBandRule(nameGlyphs, step(s), at.nameY - kOuNameBandTop, at.bandRule,
                                   OuNameColumnLead(s, pdf));
  })
                                       : at.nameSize;
  c.draws.face(c.rx, columnX - 15, at.nameY, v.columnSpacing, c.TextColumnCount(printed), printed, nameSize,
               pdf ? nameSize : int(nameSize * 1.5), c.config.m_strNameFont);
  const int nameEnd = at.nameY + int(std::ceil(OuNameColumnLead(nameSize, pdf) + nameGlyphs * step(nameSize)));
  const int belowName = std::max({textY, nameEnd + 4, at.bandRule + 5});
  const int lastX = FlowText(c, at.flow ? at.flow : c.draws.ou, columnX - 11, belowName, text, slot);
  slot.x = LongerThan(c.PlainPrintName(name), 8) && lastX > columnX - 35 ? lastX - 10 : lastX;
}

void DrawMemberNameColumnCustomer(const OuColumnContext& c, const QString& name, const QString& text,
                                  OuColumnSlot& slot) {
  // The name stands in the frame's name band, above the band's rule 50
  // points below the top margin, and the text goes on in the name's column
  // under it, wherever the form's top margin stands: form values placed for
  // the other styles (普通设置) would set the text over the name. A name the
  // band cannot hold at the name size is set smaller.
  const OuLayoutValues& v = c.values;
  DrawNameOverText(c, name, text, slot,
                   {.nameY = v.topBarPos + kOuNameBandTop, .nameSize = v.nameFontSize,
                    .bandRule = v.geometry.topMargin + kOuCustomerNameBand, .flow = c.draws.ou});
}
