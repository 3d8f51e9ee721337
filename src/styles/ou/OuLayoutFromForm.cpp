#include "styles/ou/OuLayoutFromForm.h"

#include "oucolumns/OuTopBandRoom.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PrintSettingsForm.h"
#include "store/PrintConfigKeys.h"
#include "styles/ou/OuFormControls.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "pages/LengthUnits.h"
#include "styles/ou/OuNameBand.h"

namespace {

// The right edges keep the room the frames draw their fold bands in: a
// front page's 45 points, a back page's 75.
constexpr int kFrontFold = 45;
constexpr int kBackFold = 75;

}  // namespace

OuLayoutValues OuLayoutFromForm(const PrintSettingsForm& form, int dpi) {
  OuLayoutValues v;
  const auto text = [&form](int id) { return form.Text(id); };
  v.geometry.topMargin = SuMillimetresToPoints(text(kOuTopMargin));
  v.geometry.frontMargin = SuMillimetresToPoints(text(kOuFrontMargin));
  v.geometry.backMargin = SuMillimetresToPoints(text(kOuBackMargin));
  v.geometry.frameWidth = SuMillimetresToPoints(text(kOuPageWidth), 45);
  v.geometry.frameBottom = SuMillimetresToPoints(text(kOuPageHeight));
  v.frontRightEdge = v.geometry.frontMargin + v.geometry.frameWidth - kFrontFold;
  v.backRightEdge = v.geometry.backMargin + v.geometry.frameWidth - kBackFold;
  v.fishTailPos = SuMillimetresToPoints(text(kOuFishTailPos));
  v.hallNamePos = SuMillimetresToPoints(text(kOuHallNamePos));
  v.addressPos = SuMillimetresToPoints(text(kOuAddressPos));
  v.bookNamePos = SuMillimetresToPoints(text(kOuBookNamePos));
  v.topBarPos = SuMillimetresToPoints(text(kOuTopBarPos));
  v.nameBarPos = SuMillimetresToPoints(text(kOuNameBarPos));
  v.memberSpacing = SuMillimetresToPoints(text(kOuMemberSpacing));
  v.columnChars = WToI(text(kOuColumnChars));
  v.columnSpacing = SuMillimetresToPoints(text(kOuColumnSpacing));
  v.itemSpacing = SuMillimetresToPoints(text(kOuItemSpacing));
  v.pictureChars = WToI(text(kOuPictureChars));
  v.pictureHeight = SuMillimetresToPoints(text(kOuPictureHeight));
  v.addressFontSize = SuPointsToHalfUnits(text(kOuAddressFontSize), dpi);
  v.bodyFontSize = SuPointsToHalfUnits(text(kOuBodyFontSize), dpi);
  v.nameFontSize = SuPointsToHalfUnits(text(kOuNameFontSize), dpi);
  v.topTextFontSize = SuPointsToHalfUnits(text(kOuTopTextFontSize), dpi);
  v.surfaceDpi = dpi;
  v.bottomSpacing = WToI(text(kOuBottomSpacing));
  v.titleColumnWidth = WToI(text(kOuTitleColumnWidth));
  v.nameColumnWidth = WToI(text(kOuNameColumnWidth));
  v.colorRed = WToI(text(kOuColorRed));
  v.colorGreen = WToI(text(kOuColorGreen));
  v.colorBlue = WToI(text(kOuColorBlue));
  v.firstPageNumber = WToI(text(kOuFirstPage));
  v.leftPageNumber = form.Checked(kOuLeftPageNumber);
  v.frontFirst = text(kOuSideCombo) == QStringLiteral("正面");
  v.startGeneration = WToI(text(kOuStartGeneration));
  v.endGeneration = WToI(text(kOuEndGeneration));
  v.bookName = text(kOuBookName);
  v.hallName = text(kOuHallName);
  v.address = text(kOuAddress);
  v.frontDate = text(kOuFrontDate);
  v.backDate = text(kOuBackDate);
  v.volumeNumber = text(kOuVolume);
  v.fontFace = text(kOuFontCombo);
  v.hideSpouses = form.Checked(kOuHideSpouses);
  v.frameGeneration = form.Checked(kOuFrameGeneration);
  v.currentNode = form.Checked(kOuCurrentNode);
  v.shortLine = form.Checked(kOuShortLine);
  v.hideGenerationNames = form.Checked(kOuHideGenerationNames);
  v.hideLost = form.Checked(kOuHideLost);
  v.printPortraits = form.Checked(kOuPrintPortraits);
  v.spousePages = form.Checked(kOuSpousePages);
  v.modernLayout = form.Checked(kOuModernLayout);
  v.tableLayout = form.Checked(kOuTableLayout);
  v.colour = form.Checked(kOuColour);
  v.lineageLayout = form.Checked(kOuLineageLayout);
  v.colourTableLayout = form.Checked(kOuColourTableLayout);
  v.familyLayout = form.Checked(kOuFamilyLayout);
  v.sideBySide = form.Checked(kOuSideBySide);
  v.portraitIndent = form.Checked(kOuPortraitIndent);
  v.middlePageNumber = form.Checked(kOuMiddlePageNumber);
  v.noSpouseRule = form.Checked(kOuNoSpouseRule);
  return v;
}

bool OuTextStepsByColumnSpacing(const OuLayoutValues& v) {
  return !v.tableLayout && !v.colourTableLayout && !v.modernLayout && !v.lineageLayout;
}

QString OuLayoutProblem(const OuLayoutValues& v) {
  // Columns run leftwards from the right edge of either side; a frame whose
  // edge does not stand right of its margin has no room for one.
  if (v.frontRightEdge <= v.geometry.frontMargin || v.backRightEdge <= v.geometry.backMargin)
    return QStringLiteral("页面宽度");
  if (v.geometry.frameBottom <= v.geometry.topMargin) return QStringLiteral("页面高度");
  // Fewer glyphs a column than a four-digit year, or a glyph with its
  // closing bracket and pause mark, cannot be set soundly.
  if (v.columnChars < kFewestColumnGlyphs) return QStringLiteral("竖行显示字数");
  if (v.columnSpacing <= 0) return QStringLiteral("竖行文字间距");
  // Below the smallest legible size the flows set a text's glyphs on one
  // another.
  const QString illegible = FirstIllegibleTextField({{QStringLiteral("名称字号"), v.nameFontSize},
                                                     {QStringLiteral("正文字号"), v.bodyFontSize},
                                                     {QStringLiteral("地址字号"), v.addressFontSize},
                                                     {QStringLiteral("顶部文本字号"), v.topTextFontSize}},
                                                    v.surfaceDpi);
  if (!illegible.isEmpty()) return illegible;
  if (v.bodyFontSize <= 0) return QStringLiteral("正文字号");
  // The column styles step a member's text columns from right to left by
  // 竖行文字间距: a body glyph wider than that step stands on the next
  // column's, as the Su forms refuse it. (The table, modern and lineage
  // pages set their texts in lines or fixed columns, not by that step.)
  if (OuTextStepsByColumnSpacing(v) && GlyphWiderThanColumnStep(v.bodyFontSize, v.surfaceDpi, v.columnSpacing))
    return QStringLiteral("正文字号");
  // A member's text columns start 5 points under the name row at the
  // highest; a count that reaches past the frame's foot sets text across
  // the rule and off the sheet.
  const int textTop = v.geometry.topMargin + v.nameBarPos + 5;
  if (ColumnRunsPastFoot(v.columnChars, textTop, v.geometry.frameBottom, CPrintRX::PaperOfIndex(0).height(),
                         v.bodyFontSize, v.bodySpacing, v.surfaceDpi))
    return QStringLiteral("竖行显示字数");
  return {};
}

QString OuTopBandProblem(const OuLayoutValues& v, bool pdf, int titleDrop) {
  // The top band's rule on or just under the frame's top rules leaves the
  // titles no room above it, at their size or any smaller one the columns
  // set them at: they would run down over the names, which stand on the
  // rules. (The fresh form's frame, larger than the sheet, is left to the
  // run, as the column's count.) A printer title's face, whose body stays
  // short of twice its size, keeps within its step.
  const int titleSize = OuTopBandGlyphSize(v.topTextFontSize);
  if (v.geometry.frameBottom > CPrintRX::PaperOfIndex(0).height() || titleSize <= 0) return {};
  const int columnY = v.geometry.topMargin + titleDrop - kOuTitleAboveTop;
  return OuTopBandHoldsTitleGlyph(columnY, v.topBarPos, titleSize, pdf, 0) ? QString() : QStringLiteral("顶部栏位置");
}

QString OuNameBandProblem(const OuLayoutValues& v, bool customer, bool pdf) {
  // A name the band cannot hold at the name size is set smaller; a top
  // band's rule so low that not even a name of three glyphs at the smallest
  // legible size ends above the name band's rule leaves the names none: they
  // would run over the rule into the text under it, and the text over the
  // top band's rule.
  constexpr int kShortName = 3;
  const int smallest = SmallestLegibleHalfUnits(v.surfaceDpi);
  const bool fits =
      customer ? OuNameEndsAboveBandRule(kShortName, OuCustomerNameStep(smallest, pdf), v.topBarPos,
                                         v.geometry.topMargin + kOuCustomerNameBand, OuNameColumnLead(smallest, pdf))
               : OuNameEndsAboveBandRule(kShortName, OuClassicNameStep(smallest), v.topBarPos,
                                         v.geometry.topMargin + v.nameBarPos);
  if (fits) return {};
  // Every preset sets the top band's rule above the top margin and the name
  // band's rule below it: a top band's rule below the top margin is the one
  // out of place, else the name band's rule stands too high.
  return v.topBarPos > v.geometry.topMargin ? QStringLiteral("顶部栏位置") : QStringLiteral("名称栏位置");
}

QString OuLayoutRefusal(const OuLayoutValues& v) {
  return LayoutRefusalOf(OuLayoutProblem(v));
}
