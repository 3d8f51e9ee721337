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
