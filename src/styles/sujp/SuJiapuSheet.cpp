/*
 * Turns the form values of a printing run into what the Su layout code reads: a page model with
 * its folded sheet switched on, and settings that hold geometry, generation range and fonts. The
 * settings take the fold's centre from that same page model, so the two agree on where the sheet
 * folds. The header width of a frame is worked out separately, mostly as a number of column steps.
 */
#include "styles/sujp/SuJiapuSheet.h"

#include "styles/sujp/HousePdfHeader.h"
#include "vertical/SuPrintConfiguration.h"

SuPageModel SuJiapuPageModel(const SuJiapuLayoutValues& v) {
  SuPageModel page;
  SuFoldedSheet& sheet = page.folded;
  sheet.on = true;
  sheet.geometry = v.geometry;
  sheet.fishWidth = v.fishWidth;
  sheet.columnSpacing = v.columnSpacing;
  sheet.firstPageNumber = v.firstPageNumber;
  return page;
}

bool SuJiapuHalvesNumbered(const SuJiapuLayoutValues& v, bool pdf) { return v.pageSideCheck && !pdf; }

int SuJiapuStandInHeaderWidth(SuJiapuFrame frame, const SuFoldedSheet& sheet, bool pdf, int headerWidth,
                              int namePoints, int textPos) {
  const int step = sheet.columnSpacing;
  // With a step of 30, Plain gives 180 and PlainLater 90; a frame without a case hands headerWidth
  // back unchanged.
  switch (frame) {
    case SuJiapuFrame::FirstPage:
      return pdf ? HousePdfFirstHeaderWidth(sheet, namePoints, textPos) : sheet.HeaderColumns() * step;
    case SuJiapuFrame::Generation: return pdf ? 60 : sheet.HeaderColumns() * step;
    case SuJiapuFrame::Compact: return sheet.HeaderColumns() * step;
    case SuJiapuFrame::Plain: return 6 * step;
    case SuJiapuFrame::PlainLater: return 3 * step;
    default: return headerWidth;
  }
  return headerWidth;
}

SuLayoutSettings SuJiapuLayoutSettingsOf(const SuJiapuLayoutValues& v, const PrintConfig* config) {
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  // One frame across the sheet: both halves share its left margin, and the
  // right half's columns end at the fold.
  g.page = v.geometry;
  g.foldCentre = SuJiapuPageModel(v).folded.FoldCentre();
  g.brotherDiffer = v.columnSpacing;
  g.textDiffer = v.linkPos;
  g.textCount = v.textCount;
  g.nameDiffer = v.vlinkPos;
  g.geneStart = v.startGene;
  g.textWidth = SuJiapuPrinterFormSize(v, v.textFontSize);
  g.textWidth2 = v.nameFontSize;
  g.printPictures = v.printGraphicCheck;
  // Runs after the form's values are in g, so whatever it sets there takes precedence over them.
  if (config) SuFillPrintConfiguration(*config, g);
  s.layoutChoice = 1;
  s.startPageNumber = v.firstPageNumber;
  s.runStartGeneration = v.startGene;
  s.runEndGeneration = v.endGene;
  s.topTextFontSize = v.topTitleFontSize;
  // An empty face keeps the one SuLayoutSettings starts with.
  if (!v.fontFace.isEmpty()) s.fontFace = v.fontFace;
  return s;
}
