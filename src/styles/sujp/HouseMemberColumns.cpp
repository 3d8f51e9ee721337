/*
 * Gathers the form's layout values and the print configuration into one SuColumnGeometry, a
 * snapshot that does not follow later changes to either.
 */
#include "styles/sujp/HouseMemberColumns.h"

#include "platform/NumberParse.h"
#include "store/PrintConfig.h"
#include "styles/sujp/HouseBodyPitch.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

SuColumnGeometry HouseColumnGeometry(const SuJiapuLayoutValues& v, const PrintConfig& config, CPrintRX& rx) {
  SuColumnGeometry g;
  g.page.topMargin = v.geometry.topMargin;
  g.page.frontMargin = v.geometry.frontMargin;
  g.page.frameWidth = v.geometry.frameWidth;
  g.textDiffer = v.columnSpacing;
  // One form value feeds both distances, so text columns and brothers are spaced alike.
  g.brotherDiffer = v.columnSpacing;
  g.textCount = v.textCount;
  g.textWidth = SuJiapuPrinterFormSize(v, v.textFontSize);
  g.geneStart = v.startGene;
  g.printPictures = v.printGraphicCheck;
  g.textPos = WToI(config.m_strTextPos);
  g.suPos = config.m_nSuPos;
  g.leftDiffer2 = WToI(config.m_strLeftDiffer2);
  g.lineContent = WToI(config.m_strLineContent);
  // Only exactly 1 switches this on; other non-zero values count as off, as for m_nFan.
  g.printPdf = config.m_nPrintPdf == 1;
  g.fan = config.m_nFan == 1;
  g.folded.bottom = v.geometry.frameBottom;
  g.folded.width = v.geometry.frameWidth;
  g.folded.fishWidth = v.fishWidth;
  g.folded.rightLimit = v.rightLimit;
  // Measured on rx, so its body face must be set beforehand.
  g.folded.boxPitch = HouseBodyPitch(rx, v);
  g.folded.lineageStyle = v.styleChoice == kSjStyleLineage;
  g.folded.compactSpacing = v.compactCheck;
  return g;
}
