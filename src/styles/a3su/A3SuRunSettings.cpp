#include "styles/a3su/A3SuRunSettings.h"

#include "store/GenealogyData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "vertical/SuPrintConfiguration.h"

SuLayoutSettings A3SuRunSettingsOf(const A3SuOutputSettings& out) {
  const A3SuLayoutValues& v = out.layout;
  const PrintSettingsForm& form = out.form;
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  // One frame across the sheet: both halves share the sheet's left margin.
  g.page = v.geometry;
  g.foldCentre = v.FoldCentre();
  // The sheet's connector bands are (B - T + 5) / 5 high, the line joining
  // brothers 10 points above their band.
  g.lineBandSlack = 5;
  g.siblingLineAbove = 10;
  g.brotherDiffer = v.memberSpacing;
  g.edgeSpacing = v.EdgeSpacing();
  g.textDiffer = v.columnStep;
  g.textCount = v.charsPerColumn;
  g.nameDiffer = v.connectorLength;
  g.geneStart = v.startGeneration;
  g.textWidth = v.bodySize;
  g.textWidth2 = v.nameSize;
  g.printPictures = form.Checked(kA3SuPrintPortraits);
  if (out.tree) SuFillPrintConfiguration(*out.tree, g);

  // The biography style lays its blocks out as the Su main layout does; the
  // small-five style is its small-five choice.
  s.layoutChoice = v.biographyStyle ? 0 : 3;
  s.printMode = 0;
  s.frontSideFirst = true;
  s.startPageNumber = v.startPageNumber;
  s.runStartGeneration = v.startGeneration;
  s.runEndGeneration = v.endGeneration;
  s.firstGeneration = out.lowestGeneration;
  s.topTextFontSize = v.topTextSize;
  if (const QString face = form.Text(kA3SuFontCombo); !face.isEmpty()) s.fontFace = face;
  s.shortLines = form.Checked(kA3SuShortConnectors);
  s.currentNode = form.Checked(kA3SuCurrentNode);
  s.hideMothers = form.Checked(kA3SuHideMothers);
  return s;
}
