/*
 * Copies print settings into the column geometry, turning numeric texts into integers and switches
 * into booleans; geometry fields not assigned here keep their values.
 */
#include "vertical/SuPrintConfiguration.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

void SuFillPrintConfiguration(const PrintConfig& config, SuColumnGeometry& g) {
  g.textPos = WToI(config.m_strTextPos);
  g.suPos = config.m_nSuPos;
  g.leftDiffer = WToI(config.m_strLeftDiffer);
  g.leftDiffer2 = WToI(config.m_strLeftDiffer2);
  g.lineContent = WToI(config.m_strLineContent);
  g.lineInter = WToI(config.m_strLineInter);
  g.lineOut = WToI(config.m_strLineOut);
  // The text "0" means red here, while the switches below need the number 1, so 2 leaves them off.
  g.differColorRed = config.m_strDifferColor == u"0";
  g.printAdobe = config.m_nPrintAdobe == 1;
  g.printPdf = config.m_nPrintPdf == 1;
  g.fan = config.m_nFan == 1;
  g.wordDiffer2 = config.m_fWordDiffer2;
  g.printNameWord = config.m_nPrintNameWord;
  g.captionFont = config.m_strTitleFont;
}

// Forwards to the overload above, so both sources fill the same fields.
void SuFillPrintConfiguration(const GenealogyData& tree, SuColumnGeometry& g) { SuFillPrintConfiguration(tree.Config(), g); }
