#include "vertical/SuPrintConfiguration.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

void SuFillPrintConfiguration(const GenealogyData& tree, SuColumnGeometry& g) {
  g.textPos = WToI(tree.Config().m_strTextPos);
  g.suPos = tree.Config().m_nSuPos;
  g.leftDiffer = WToI(tree.Config().m_strLeftDiffer);
  g.leftDiffer2 = WToI(tree.Config().m_strLeftDiffer2);
  g.lineContent = WToI(tree.Config().m_strLineContent);
  g.lineInter = WToI(tree.Config().m_strLineInter);
  g.differColorRed = tree.Config().m_strDifferColor == u"0";
  g.printAdobe = tree.Config().m_nPrintAdobe == 1;
  g.printPdf = tree.Config().m_nPrintPdf == 1;
  g.fan = tree.Config().m_nFan == 1;
  g.wordDiffer2 = tree.Config().m_fWordDiffer2;
  g.printNameWord = tree.Config().m_nPrintNameWord;
  g.captionFont = tree.Config().m_strTitleFont;
}
