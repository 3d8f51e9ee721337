/*
 * Builds a constant table of settings, one row per block member, and answers two measurements from
 * it. The builders start from a default variant, or from the result of another builder, and
 * overwrite just what differs. VariantOf builds the rows on its first call and hands out
 * references to them. The two point functions pass h through the row's body step and then through
 * one of its line ratios, and convert the resulting printer dots to points.
 */
#include "print/BlockVariants.h"

#include <iterator>

#include "print/PrintRX.h"

namespace {

using enum GlyphArgument;

// Fonts.
constexpr BlockFontRule kMetricsBody{Height, 0, Width, 1, -1};
constexpr BlockFontRule kMetricsName{NameHeight, 0, NameWidth, 1, -1};
constexpr BlockFontRule kLightBody{Height, 2, Width, 1, 300};
constexpr BlockFontRule kHeavyName{NameHeight, 2, NameWidth, 1, 3000};

// Line rules: a half-width character takes half a place and moves one step.
BlockRules HalfPlace(FullLineRule rule) {
  BlockRules rules;
  rules.halfAdvance = {1, 1};
  rules.halfCount = 0.5;
  // Leaves no line-end step at all, so a caller that needs one has to set it after this call, as
  // MakeSu does.
  rules.lineEndStep.reset();
  rules.rule = rule;
  return rules;
}

BlockVariant MakeBlock() {
  BlockVariant v;
  v.body = kMetricsBody;
  v.name = kMetricsName;
  return v;
}

BlockVariant MakeGua() {
  BlockVariant v = MakeBlock();
  v.rules.breakStep = {2, 1};
  v.rules.rule = FullLineRule::Hang;
  return v;
}

BlockVariant MakePdf() {
  BlockVariant v = MakeBlock();
  v.prePass = false;
  v.rules.halfAdvance = {1, 1};
  v.rules.rule = FullLineRule::Hang;
  return v;
}

BlockVariant MakeBold() {
  BlockVariant v;
  v.rules.rule = FullLineRule::Plain;
  // The face is held as a plain pointer; a string literal lives as long as the program, so copies
  // of the variant may share it.
  v.body = {Height, 2, Width, 1, 700, u"宋体"};
  v.name = kHeavyName;
  return v;
}

BlockVariant MakeSpaced() {
  BlockVariant v;
  v.rules.fullAdvance = v.rules.halfAdvance = {3, 2};
  v.rules.rule = FullLineRule::Plain;
  v.body = {Height, 2, Width, 1.3, 300};
  v.name = kHeavyName;
  return v;
}

BlockVariant MakeSu() {
  BlockVariant v;
  // Replaces the whole rule set, so it has to come before the single rules set below.
  v.rules = HalfPlace(FullLineRule::PlainHalf);
  v.rules.lineEndStep = StepRatio{5, 2};
  v.rules.lineEndAfterLimitOnlyReturns = true;
  v.body = kLightBody;
  v.name = kHeavyName;
  v.shape = BlockShape::MemberRow;
  return v;
}

BlockVariant MakeTitle(int direction) {
  BlockVariant v;
  v.rules = HalfPlace(FullLineRule::Plain);
  v.lengthCheck = true;
  v.body = kLightBody;
  // Made from the body glyph's size, not the name's, because a title is set in this second font.
  v.name = {Height, 2.5, Width, 1, 300};
  v.direction = direction;
  v.shape = BlockShape::Title;
  return v;
}

// The members that check the length, with half-width characters half a place.
BlockVariant MakeChecked(FullLineRule rule, BlockFontRule body, BlockFontRule name) {
  BlockVariant v;
  v.rules = HalfPlace(rule);
  v.lengthCheck = true;
  v.body = body;
  v.name = name;
  return v;
}

BlockVariant MakePage2() {
  BlockVariant v = MakeChecked(FullLineRule::None, {Width, 0, Width, 1, -1},
                               {NameWidth, 0, NameWidth, 1, -1});
  v.rules.spaceAdvance = StepRatio{2, 1};
  return v;
}

BlockVariant MakeEp2() {
  BlockVariant v = MakeChecked(FullLineRule::Plain, kLightBody, kHeavyName);
  v.direction = -1;
  return v;
}

BlockVariant MakeWide() {
  BlockVariant v = MakeChecked(FullLineRule::HangWide, kLightBody, kHeavyName);
  // With h = 100 the body step is 105, and a line then steps 105 x 14 / 5 = 294.
  v.rules.limitStep = v.rules.breakStep = {14, 5};
  v.rules.singleByteOwnAdvance = true;
  v.bodyStep = {105, 100};
  return v;
}

// The PDF forms: glyphs a fifth of the step apart (points), lines stepped
// as their printer forms step them.
BlockVariant MakePdfBold() {
  BlockVariant v;
  v.rules = HalfPlace(FullLineRule::Plain);
  // Overrides the half-width step of 1/1 that HalfPlace has just set.
  v.rules.fullAdvance = v.rules.halfAdvance = {1, 5};
  v.lengthCheck = true;
  return v;
}

BlockVariant MakePdfSu() {
  BlockVariant v;
  v.rules = HalfPlace(FullLineRule::Plain);
  v.lengthCheck = true;
  return v;
}

}  // namespace

// The rows are built once and live until the program ends, so the reference may be kept. The
// member is used directly as the index and must be one of the enumerators.
const BlockVariant& VariantOf(BlockMember member) {
  static const BlockVariant variants[] = {
      MakeBlock(),
      MakeGua(),
      MakePdf(),
      MakeBold(),
      MakeSpaced(),
      MakeSu(),
      MakeTitle(-1),
      MakeTitle(1),
      MakeChecked(FullLineRule::Plain, {Height, 2, Width, 1, 100}, {NameHeight, 2, NameWidth, 1, 700}),
      MakePage2(),
      MakeChecked(FullLineRule::Plain, kLightBody, kHeavyName),
      MakeEp2(),
      MakeWide(),
      MakePdfBold(),
      MakePdfSu(),
  };
  // Catches a missing or extra row, but not two rows swapped: their order must follow BlockMember
  // by hand.
  static_assert(std::size(variants) == static_cast<std::size_t>(BlockMember::PdfSu) + 1);
  return variants[static_cast<int>(member)];
}

namespace {

double PrinterDotsToPoints(int dots) { return dots * 72.0 / CPrintRX::kPrinterResolution; }

}  // namespace

double FullGlyphAdvancePoints(BlockMember member, int h) {
  const BlockVariant& v = VariantOf(member);
  // The order matters: the ratio applies to the body step, not to h itself.
  return PrinterDotsToPoints(v.rules.fullAdvance.Of(v.bodyStep.Of(h)));
}

double FullLineStepPoints(BlockMember member, int h) {
  const BlockVariant& v = VariantOf(member);
  return PrinterDotsToPoints(v.rules.limitStep.Of(v.bodyStep.Of(h)));
}
