#include "styles/sujp/HousePdfHeader.h"

#include <algorithm>

#include "vertical/SuPageModel.h"

namespace {
constexpr int kPdfFirstHeaderWidth = 60;
// The rule is drawn up to a point wide: a name keeps this far left of it.
constexpr int kNameClearOfRule = 2;
}  // namespace

int HousePdfGenerationRuleX(const BookGeometry& geometry) {
  return geometry.frontMargin + geometry.frameWidth + 12 - 120;
}

int HousePdfFirstHeaderWidth(const SuFoldedSheet& sheet, int namePoints, int textPos) {
  const int column = sheet.FirstColumnX(SuFoldedSheet::Start::FirstOfRun, kPdfFirstHeaderWidth);
  const int nameRight = column - sheet.columnSpacing - textPos + namePoints;
  const int limit = HousePdfGenerationRuleX(sheet.geometry) - kNameClearOfRule;
  return kPdfFirstHeaderWidth + std::max(0, nameRight - limit);
}
