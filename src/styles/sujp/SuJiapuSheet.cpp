#include "styles/sujp/SuJiapuSheet.h"

SuPageModel SuJiapuPageModel(const SuJiapuLayoutValues& v) {
  SuPageModel page;
  SuFoldedSheet& sheet = page.folded;
  sheet.on = true;
  sheet.pageLeft = v.pageLeft;
  sheet.pageTop = v.pageTop;
  sheet.pageWidth = v.pageWidth;
  sheet.pageBottom = v.pageBottom;
  sheet.fishWidth = v.fishWidth;
  sheet.columnSpacing = v.columnSpacing;
  sheet.firstPageNumber = v.firstPageNumber;
  return page;
}

int SuJiapuStandInHeaderWidth(SuJiapuFrame frame, const SuFoldedSheet& sheet, bool pdf, int headerWidth) {
  const int step = sheet.columnSpacing;
  switch (frame) {
    case SuJiapuFrame::FirstPage:
    case SuJiapuFrame::Generation: return pdf ? 60 : sheet.HeaderColumns() * step;
    case SuJiapuFrame::Compact: return sheet.HeaderColumns() * step;
    case SuJiapuFrame::Plain: return 6 * step;
    case SuJiapuFrame::PlainLater: return 3 * step;
    case SuJiapuFrame::Continuation:
    case SuJiapuFrame::PlainContinuation: return headerWidth;
  }
  return headerWidth;
}
