#include "styles/a3ou/A3OuBlockContext.h"

#include "pages/GlyphWidthPoints.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/PrintConfig.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"

void A3OuBlockValuesFromConfig(A3OuBlockValues& values, const PrintConfig& config) {
  values.topPos = config.m_nTopPos;
  values.suTitleHeight = config.m_nSuTitleHeight;
  // Typed in millimetres, the configuration keeps it in points.
  values.leftDiffer2 = WToI(config.m_strLeftDiffer2);
  values.traditional = config.m_nFan == 1;
  values.headingFace = config.m_strTitleFont;
  values.nameFace = config.m_strNameFont;
}

int A3OuBlockContext::GlyphWidth(int size) const {
  // A PDF job opens no printer to measure with; its pages leave the room out.
  if (rx.outputMode == 1) return 0;
  return ReferenceGlyphWidthPoints(rx.refGlyphWidth, rx.dpi, size, false);
}

int A3OuBlockContext::BodyLimit() const {
  return values.left + GlyphWidth(values.bodySize) + values.leftDiffer2 + 13;
}

FoldBand A3OuBlockContext::BodyFoldBand() const {
  return {values.FoldCentre() + GlyphWidth(values.bodySize) - 40, 75};
}

QString A3OuBlockContext::DisplayForm(const QString& text) const {
  return values.traditional ? ToDisplayText(WideToUtf8(text)) : text;
}
