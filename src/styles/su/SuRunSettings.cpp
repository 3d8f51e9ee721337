#include "styles/su/SuRunSettings.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"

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

SuLayoutSettings SuRunSettingsOf(const SuOutputSettings& out) {
  const SuLayoutValues& v = out.layout;
  const PrintSettingsForm& form = out.form;
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  g.top = v.topMargin;
  g.hight = v.pageHeight;
  g.left = v.frontMargin;
  g.right = v.backMargin;
  g.width = v.textWidth;
  g.brotherDiffer = v.memberSpacing;
  g.textDiffer = v.columnSpacing;
  g.textCount = v.charsPerColumn;
  g.textHight = v.bodyHeight;
  g.nameDiffer = v.connectorPos;
  g.geneStart = v.runStartGeneration;
  g.textWidth = v.bodyFontSize;
  g.textWidth2 = v.nameFontSize;
  g.styleCode = out.printMode;
  g.cancelLineage = form.Checked(kSuHideLineage);
  g.printPictures = form.Checked(kSuPrintPortraits);
  g.nameAlign = form.Checked(kSuAlignNames);
  if (out.tree) SuFillPrintConfiguration(*out.tree, g);

  s.layoutChoice = out.layoutChoice;
  s.printMode = out.printMode;
  s.frontSideFirst = v.frontSideFirst;
  s.startPageNumber = v.startPageNumber;
  s.runStartGeneration = v.runStartGeneration;
  s.runEndGeneration = v.runEndGeneration;
  s.firstGeneration = out.lowestGeneration;
  s.topTextFontSize = v.topTextFontSize;
  if (const QString face = form.Text(kSuFontCombo); !face.isEmpty()) s.fontFace = face;
  s.shortLines = form.Checked(kSuShortConnectors);
  s.topRank = form.Checked(kSuTopRank);
  s.topPageNumber = form.Checked(kSuTopPageNumber);
  s.nameSpouse = form.Checked(kSuPlainSpouses);
  s.fiveGenPageRefs = form.Checked(kSuSmallFivePageNumber);
  s.currentNode = form.Checked(kSuCurrentNode);
  s.hideMothers = form.Checked(kSuHideMothers);
  s.nameAlign = form.Checked(kSuAlignNames) ? 1 : 0;
  return s;
}
