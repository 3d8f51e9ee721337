#include "styles/sujp/SuJiapuLayoutValues.h"

#include <algorithm>

#include "pages/BookGeometry.h"
#include "platform/NumberParse.h"
#include "store/PrintConfigKeys.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PrintSettingsForm.h"
#include "pages/ColumnRoom.h"
#include "pages/LengthUnits.h"
#include "print/PrintRX.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"

namespace {

// The default 栏数 (10 typed as a length): the Ou-column frames divide by it.
constexpr int kSjDefaultJuanTable = 28;

bool SjOuColumnStyle(int style) {
  return style == kSjStyleOuColumns || style == kSjStyleOuData || style == kSjStyleOuColumns2;
}

// The Su styles step their member texts' columns by 竖行文字间距.
bool SjSuColumnStyle(int style) {
  return style == kSjStyleData || style == kSjStyleLineage || style == kSjStylePlain;
}

QString SjLabel(int id) {
  const FormField* field = SuJiapuFormTable().FindId(id);
  return field ? field->Name() : QString();
}

}  // namespace

SuJiapuLayoutValues SuJiapuLayoutFromForm(const PrintSettingsForm& form, int style, int dpi) {
  const auto mm = [&](int id) { return SuMillimetresToPoints(form.Text(id)); };
  const auto size = [&](int id) { return SuPointsToHalfUnits(form.Text(id), dpi); };
  const auto count = [&](int id) { return WToI(form.Text(id)); };
  SuJiapuLayoutValues v;
  v.titleFontSize = size(kSjTitleFontSize);
  v.textFontSize = size(kSjTextFontSize);
  v.nameFontSize = size(kSjNameFontSize);
  v.topTitleFontSize = size(kSjTopTitleFontSize);
  v.startGene = count(kSjStartGeneration);
  v.endGene = count(kSjEndGeneration);
  // One frame across the sheet: both halves start at its left margin.
  v.geometry.frontMargin = v.geometry.backMargin = mm(kSjPageLeft);
  v.geometry.topMargin = mm(kSjPageTop);
  v.geometry.frameWidth = mm(kSjPageWidth);
  v.geometry.frameBottom = int(LeadingDecimal(form.Text(kSjPageHeight)) * 72 / 25.4 + v.geometry.topMargin);
  v.fishWidth = mm(kSjFishWidth);
  v.rightLimit = v.geometry.frontMargin + v.geometry.frameWidth - 45;
  v.textCount = count(kSjTextCount);
  v.linkPos = mm(kSjLinkPos);
  v.wordSpacing = mm(kSjWordSpacing);
  v.columnSpacing = mm(kSjColumnSpacing);
  v.firstPageNumber = count(kSjFirstPageNumber);
  v.fishPos = mm(kSjFishPos);
  v.hallPos = mm(kSjHallPos);
  v.bookNamePos = mm(kSjBookNamePos);
  v.bookNameSpacing = mm(kSjBookNameSpacing);
  v.vlinkPos = mm(kSjVlinkPos);
  v.branchFontSize = mm(kSjBranchFontSize);
  v.volumeWidth = mm(kSjVolumeWidth);
  v.volumeHeight = mm(kSjVolumeHeight);
  v.juanTable = mm(kSjJuanTable);
  // The Ou-column styles refuse a 栏数 that comes to 0 rather than print
  // with another; the Su styles never read it.
  if (v.juanTable <= 0 && !SjOuColumnStyle(style)) v.juanTable = kSjDefaultJuanTable;
  v.directGenerations = count(kSjDirectGenerations);
  v.pageSideCheck = form.Checked(kSjPageSide);
  v.totalGenerationCheck = form.Checked(kSjTotalGeneration);
  v.totalSimpleCheck = form.Checked(kSjTotalSimple);
  v.compactCheck = form.Checked(kSjCompact);
  v.compactGenerationCheck = form.Checked(kSjCompactGeneration);
  v.currentNodeCheck = form.Checked(kSjCurrentNode);
  v.printGraphicCheck = form.Checked(kSjPrintGraphic);
  v.romanPageCheck = form.Checked(kSjRomanPage);
  v.leftPageNumber = form.Checked(kSjLeftPageNumber) ? 1 : 0;
  v.styleChoice = style;
  v.fontFace = form.Text(kSjFontCombo);
  v.sizeDpi = dpi;
  return v;
}

int SuJiapuPrinterFormSize(const SuJiapuLayoutValues& v, int size) {
  return v.sizeDpi > 0 ? size * CPrintRX::kPrinterResolution / v.sizeDpi : size;
}

QString SuJiapuLayoutRefusal(const SuJiapuLayoutValues& v) {
  int field = 0;
  if (v.columnSpacing <= 0) field = kSjColumnSpacing;
  else if (v.rightLimit <= v.geometry.frontMargin) field = kSjPageWidth;
  else if (v.textCount < kFewestColumnGlyphs) field = kSjTextCount;
  else if (v.geometry.frameBottom <= v.geometry.topMargin) field = kSjPageHeight;
  else if (SjOuColumnStyle(v.styleChoice) && v.juanTable <= 0) field = kSjJuanTable;
  // The Su styles' member texts step from column to column by 竖行文字间距:
  // a body glyph wider than that step stands on the next column's.
  else if (SjSuColumnStyle(v.styleChoice) && GlyphWiderThanColumnStep(v.textFontSize, v.sizeDpi, v.columnSpacing))
    field = kSjTextFontSize;
  return field ? LayoutRefusalOf(SjLabel(field)) : QString();
}

QString SuJiapuSheetRefusal(const SuJiapuLayoutValues& v, int pageWidth, int pageHeight, bool footPageNumbers) {
  // How far a frame reaches beyond its margins and size. The plain frames'
  // heavy rules stand 8 points outside the frame, their top 79 above the
  // page top; the other Su frames lie within those. The Ou frames' outer
  // rules stand inside the frame's edges, their top 68 above the page top,
  // and the data frames print their page digits 10 points below the foot.
  struct Reach {
    int left, top, right, bottom;
  };
  Reach reach = SjOuColumnStyle(v.styleChoice) ? Reach{0, 68, 20, 22} : Reach{8, 79, 28, 8};
  // Page numbers under the foot: their digits' cells 10 points under it.
  if (footPageNumbers) reach.bottom = std::max(reach.bottom, kFrameInkBelowFoot);
  int field = 0;
  if (v.geometry.frontMargin - reach.left < 0) field = kSjPageLeft;
  else if (v.geometry.topMargin - reach.top < 0) field = kSjPageTop;
  else if (v.geometry.frontMargin + v.geometry.frameWidth + reach.right > pageWidth) field = kSjPageWidth;
  else if (v.geometry.frameBottom + reach.bottom > pageHeight) field = kSjPageHeight;
  return field ? LayoutRefusalOf(SjLabel(field)) : QString();
}

QList<std::pair<QString, QString>> SuJiapuLayoutNamedValues(const SuJiapuLayoutValues& v) {
  const auto n = [](int value) { return QString::number(value); };
  const auto b = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
  QList<std::pair<QString, QString>> values = {
      {QStringLiteral("pageLeft"), n(v.geometry.frontMargin)},
      {QStringLiteral("pageTop"), n(v.geometry.topMargin)},
      {QStringLiteral("pageWidth"), n(v.geometry.frameWidth)},
      {QStringLiteral("pageBottom"), n(v.geometry.frameBottom)},
      {QStringLiteral("fishWidth"), n(v.fishWidth)},
      {QStringLiteral("rightLimit"), n(v.rightLimit)},
      {QStringLiteral("fishPos"), n(v.fishPos)},
      {QStringLiteral("hallPos"), n(v.hallPos)},
      {QStringLiteral("bookNamePos"), n(v.bookNamePos)},
      {QStringLiteral("bookNameSpacing"), n(v.bookNameSpacing)},
      {QStringLiteral("volumeWidth"), n(v.volumeWidth)},
      {QStringLiteral("volumeHeight"), n(v.volumeHeight)},
      {QStringLiteral("branchFontSize"), n(v.branchFontSize)},
      {QStringLiteral("juanTable"), n(v.juanTable)},
      {QStringLiteral("columnSpacing"), n(v.columnSpacing)},
      {QStringLiteral("linkPos"), n(v.linkPos)},
      {QStringLiteral("wordSpacing"), n(v.wordSpacing)},
      {QStringLiteral("vlinkPos"), n(v.vlinkPos)},
      {QStringLiteral("textCount"), n(v.textCount)},
      {QStringLiteral("titleFontSize"), n(v.titleFontSize)},
      {QStringLiteral("textFontSize"), n(v.textFontSize)},
      {QStringLiteral("nameFontSize"), n(v.nameFontSize)},
      {QStringLiteral("topTitleFontSize"), n(v.topTitleFontSize)},
      {QStringLiteral("firstPageNumber"), n(v.firstPageNumber)},
      {QStringLiteral("directGenerations"), n(v.directGenerations)},
      {QStringLiteral("startGene"), n(v.startGene)},
      {QStringLiteral("endGene"), n(v.endGene)},
      {QStringLiteral("styleChoice"), n(v.styleChoice)},
      {QStringLiteral("pageSideCheck"), b(v.pageSideCheck)},
      {QStringLiteral("totalGenerationCheck"), b(v.totalGenerationCheck)},
      {QStringLiteral("totalSimpleCheck"), b(v.totalSimpleCheck)},
      {QStringLiteral("compactCheck"), b(v.compactCheck)},
      {QStringLiteral("compactGenerationCheck"), b(v.compactGenerationCheck)},
      {QStringLiteral("currentNodeCheck"), b(v.currentNodeCheck)},
      {QStringLiteral("printGraphicCheck"), b(v.printGraphicCheck)},
      {QStringLiteral("romanPageCheck"), b(v.romanPageCheck)},
      {QStringLiteral("leftPageNumber"), n(v.leftPageNumber)},
  };
  std::sort(values.begin(), values.end(), [](const auto& a, const auto& z) { return a.first < z.first; });
  return values;
}
