#include "styles/a3ou/A3OuBlockContext.h"

#include "pages/BookGeometry.h"
#include "oucolumns/OuTopBandRoom.h"

#include <algorithm>

#include "pages/ColumnRoom.h"
#include "pages/GlyphWidthPoints.h"
#include "pages/LegibleTextSize.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/PrintConfig.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/a3ou/A3OuLayoutValues.h"

void A3OuBlockValuesFromConfig(A3OuBlockValues& values, const PrintConfig& config) {
  values.topPos = config.m_nTopPos;
  values.suTitleHeight = config.m_nSuTitleHeight;
  // Typed in millimetres, the configuration keeps it in points.
  values.leftDiffer2 = WToI(config.m_strLeftDiffer2);
  values.traditional = config.m_nFan == 1;
  values.headingFace = config.m_strTitleFont;
  values.nameFace = config.m_strNameFont;
  values.dateFace = config.m_strDateFont;
}

int A3OuBlockContext::GlyphWidth(int size) const {
  // A PDF job opens no printer to measure with; its pages leave the room out.
  if (rx.outputMode == 1) return 0;
  return ReferenceGlyphWidthPoints(rx.refGlyphWidth, rx.dpi, size, false);
}

int A3OuBlockContext::BodyLimit() const {
  return InsideFrame(values.geometry.frontMargin + GlyphWidth(values.bodySize) + values.leftDiffer2 + 13);
}

namespace {
// The fold's lines stand 30 points either side of its centre.
constexpr int kFoldLineHalf = 30;
}  // namespace

int A3OuBlockContext::InsideFrame(int limit) const {
  return FlowLimitInsideFrame(limit, values.geometry.frontMargin);
}

int A3OuBlockContext::BodyFloor() const { return BodyFloorOverFoot(values.geometry.frameBottom); }

FoldBand A3OuBlockContext::BodyFoldBand() const {
  // A column is drawn from its x to the right, one body glyph cell wide (2 x
  // the size in 600-dpi units): it may start no nearer the fold's left line
  // than a cell and the line's pen, nor on or left of its right line.
  const int c = values.FoldCentre();
  const int cell = (2 * values.bodySize * 72 + 599) / 600;
  const int gw = GlyphWidth(values.bodySize);
  const int left = std::min(c + gw - 40, c - kFoldLineHalf - cell - 2);
  const int right = std::max(c + gw + 35, c + kFoldLineHalf + 1);
  return {left, right - left};
}

int A3OuBlockContext::TopBandGlyphs(int glyphSize) const {
  constexpr int kMostGlyphs = 28;
  const bool pdf = rx.outputMode == 1;
  const int size = glyphSize > 0 ? glyphSize : OuTopBandGlyphSize(values.topTextSize);
  const double advance = A3OuTopBandGlyphAdvance(size, pdf);
  const double room =
      values.topBandY - 1 - A3OuTopBandCellTop(values.geometry.topMargin, values.suTitleHeight, size, pdf);
  // Values that leave no room for a glyph place no band to fit.
  if (advance <= 0 || room < advance) return kMostGlyphs;
  // A printer glyph's cell is an em tall, 2.25 x the size in 600-dpi units,
  // where the column steps 2 x the size: the last glyph reaches that much
  // further down. A PDF cell is as tall as its step.
  const double overhang = pdf ? 0 : advance * (2.25 / 2 - 1);
  return std::clamp(int((room - overhang) / advance), 1, kMostGlyphs);
}

int A3OuBlockContext::TopBandSizeFor(const std::function<QString(int)>& textAt,
                                     const std::function<bool(int, const QString&)>& alsoFits, int below) const {
  const bool pdf = rx.outputMode == 1;
  // Its own breaks: at the smallest size the band breaks none of its own.
  const qsizetype ownColumns = textAt(1).count(u'T') + 1;
  // The inner top rule's pen reaches a point under its line.
  const int underRule = values.geometry.topMargin - kA3OuInnerTopRuleAboveTop + 2;
  const auto fits = [&](int s) {
    if (A3OuTopBandCellTopAt(values.geometry.topMargin + values.suTitleHeight + below, s, pdf) < underRule) return false;
    const QString columns = textAt(s);
    const qsizetype count = columns.count(u'T') + 1;
    // Columns beyond its own reach no further left than half a column step
    // from its first, as the next member's place is reckoned.
    if (count > ownColumns && (count - 1) * A3OuTopBandGlyphAdvance(s, pdf) > values.columnStep / 2.0) return false;
    return !alsoFits || alsoFits(s, columns);
  };
  return LargestLegibleSizeThatFits(OuTopBandGlyphSize(values.topTextSize), rx.dpi, fits);
}

int A3OuBlockContext::TextColumnCount(int ownColumn) const { return ::TextColumnCount(values.columnChars, ownColumn); }

QString A3OuBlockContext::DisplayForm(const QString& text) const {
  return values.traditional ? ToDisplayText(WideToUtf8(text)) : text;
}
