#include "oucolumns/OuColumnContext.h"

#include <algorithm>

#include "oucolumns/OuTopBandRoom.h"
#include "pages/ColumnRoom.h"
#include "pages/GlyphWidthPoints.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "oucolumns/OuLayoutValues.h"

OuColumnContext::OuColumnContext(CPrintRX& rx, const OuLayoutValues& values, const GenealogyData& tree,
                                 const PrintConfig& config, OuColumnRunState& run)
    : rx(rx), values(values), tree(tree), config(config), run(run), genealogyName(tree.GenealogyName()) {}

int OuColumnContext::StartX(bool front) const { return front ? values.frontRightEdge : values.backRightEdge; }

int OuColumnContext::PageFullThreshold(bool front) const {
  const int g = GlyphWidthPoints(values.bodyFontSize);
  const int leftDiffer = WToI(config.m_strLeftDiffer);
  return front ? values.geometry.frontMargin + g + 50 + leftDiffer : values.geometry.backMargin + g + 20 + leftDiffer;
}

int OuColumnContext::BodyFloor() const { return BodyFloorOverFoot(values.geometry.frameBottom); }

int OuColumnContext::FlowLimit(bool front) const {
  const int leftDiffer2 = WToI(config.m_strLeftDiffer2);
  // LEFT_DIFFER_2 gives room at the left edge; a negative one (普通设置's
  // -5 mm) would let the last column stand on the front page's fold-strip
  // rules (38 points in from the margin) or the back page's inner rule (8
  // points in). The columns stop two points clear of them whatever it says.
  return std::max(front ? values.geometry.frontMargin + leftDiffer2 + 35 : values.geometry.backMargin + leftDiffer2 + 5,
                  RuleClearX(front));
}

int OuColumnContext::RuleClearX(bool front) const {
  return front ? values.geometry.frontMargin + 40 : values.geometry.backMargin + 10;
}

bool OuColumnContext::NameClearOfRules(int nameColumnX, bool front) const {
  // The name glyphs stand a point or two right of where the half-glyph
  // measure (padded) puts their left edge.
  constexpr int kNameInkInset = 2;
  return nameColumnX - NameHalfGlyph() + kNameInkInset >= RuleClearX(front);
}

int OuColumnContext::GlyphWidthPoints(int size) const {
  return ReferenceGlyphWidthPoints(rx.refGlyphWidth, rx.dpi, size, rx.outputMode == 1);
}

int OuColumnContext::NameHalfGlyph() const { return rx.GlyphSize(values.nameFontSize) / 2 + 1; }

int OuColumnContext::BodyHalfGlyph() const { return rx.GlyphSize(values.bodyFontSize) / 2; }

int OuColumnContext::TopBandSize() const { return OuTopBandGlyphSize(values.topTextFontSize); }

int OuColumnContext::TextColumnCount(const QString& columns) const {
  qsizetype longest = 0;
  for (const QString& column : columns.split(u'T')) longest = std::max(longest, GlyphCount(column));
  return ::TextColumnCount(values.columnChars, int(longest));
}

QString OuColumnContext::DisplayForm(const QString& text) const {
  return config.m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
}

QString OuColumnContext::ColumnName(const QString& name, bool stripped) const {
  const QString printed = stripped ? tree.StripDuplicateMark(name.trimmed()) : tree.GetPrintName(name.trimmed());
  return GenealogyData::InsertColumnBreak(EscapeMarkupData(printed), 12);
}

QString OuColumnContext::PlainPrintName(const QString& name) const { return tree.GetPrintName(name.trimmed()); }
