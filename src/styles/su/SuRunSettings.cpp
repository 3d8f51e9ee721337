#include "styles/su/SuRunSettings.h"

#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "vertical/SuCaptionSize.h"

SuLayoutSettings SuRunSettingsOf(const SuOutputSettings& out) {
  const SuLayoutValues& v = out.layout;
  const PrintSettingsForm& form = out.form;
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  g.page = v.geometry;
  g.brotherDiffer = v.memberSpacing;
  g.edgeSpacing = v.EdgeSpacing();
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
  g.ClearSpacingOfLinePen();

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
  // The captions of the main layouts that keep their size (those of 世系苏式
  // are set smaller within the step instead) reach a column left of the
  // member's: a member spacing too small for them is widened by whole
  // column steps, as for the connectors' pen.
  if (s.layoutChoice == 0 || s.layoutChoice == 3)
    g.WidenSpacingToHold(SuSpacingForTwoColumnCaption(s.topTextFontSize, kSuBodyStartLeft));
  return s;
}
