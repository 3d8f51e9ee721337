#include "styles/su/SuLayoutFromForm.h"

#include <algorithm>
#include <cmath>

#include "pages/BookGeometry.h"
#include "pages/LayoutRefusal.h"
#include "pages/LegibleTextSize.h"
#include "pages/LengthUnits.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "settings/PrintSettingsForm.h"
#include "store/PrintConfigKeys.h"
#include "styles/su/SuFormControls.h"
#include "vertical/SuColumnGeometry.h"

SuLayoutValues SuLayoutFromForm(const PrintSettingsForm& form, int dpi) {
  SuLayoutValues v;
  v.addressFontSize = SuPointsToHalfUnits(form.Text(kSuAddressFontSize), dpi);
  v.bodyFontSize = SuPointsToHalfUnits(form.Text(kSuBodyFontSize), dpi);
  v.nameFontSize = SuPointsToHalfUnits(form.Text(kSuNameFontSize), dpi);
  v.runStartGeneration = WToI(form.Text(kSuStartGeneration));
  v.runEndGeneration = WToI(form.Text(kSuEndGeneration));
  v.geometry.frontMargin = SuMillimetresToPoints(form.Text(kSuFrontMargin));
  v.geometry.backMargin = SuMillimetresToPoints(form.Text(kSuBackMargin));
  v.geometry.topMargin = SuMillimetresToPoints(form.Text(kSuTopMargin));
  v.geometry.frameWidth = SuMillimetresToPoints(form.Text(kSuPageWidth), 45);
  v.geometry.frameBottom = SuMillimetresToPoints(form.Text(kSuPageHeight));
  v.fishTailPos = SuMillimetresToPoints(form.Text(kSuFishTailPos));
  v.hallNamePos = SuMillimetresToPoints(form.Text(kSuHallNamePos));
  v.addressPos = SuMillimetresToPoints(form.Text(kSuAddressPos));
  v.bookNamePos = SuMillimetresToPoints(form.Text(kSuBookNamePos));
  v.bodyHeight = SuMillimetresToPoints(form.Text(kSuBodyHeight));
  v.connectorPos = SuMillimetresToPoints(form.Text(kSuConnectorPos));
  v.branchTagText = form.Text(kSuBranchTag);
  v.frontRightStart = v.geometry.frontMargin + v.geometry.frameWidth - 45;
  v.backRightStart = v.geometry.backMargin + v.geometry.frameWidth - 75;
  v.charsPerColumn = WToI(form.Text(kSuCharsPerColumn));
  v.columnSpacing = SuMillimetresToPoints(form.Text(kSuColumnSpacing));
  v.topTextFontSize = SuPointsToHalfUnits(form.Text(kSuTopTextFontSize), dpi);
  v.frontSideFirst = form.Text(kSuSideCombo) == QStringLiteral("正面");
  v.memberSpacing = SuMillimetresToPoints(form.Text(kSuMemberSpacing));
  // The spacing goes in whole column steps, 10 points short of them. One
  // below a step would set the next member's columns on the previous
  // member's last one: it is laid out as one step. The page's first
  // columns are set in from the frame as two steps set them, so that a
  // spacing below two steps narrows only the gaps between members.
  // The A4 book's spacing is not widened for its name glyphs.
  v.memberSpacing = SuLaidMemberSpacing(v.memberSpacing, v.columnSpacing, 0, dpi);
  if (v.columnSpacing > 0) v.edgeSpacing = 2 * v.columnSpacing - 10;
  v.blockGenerations = WToI(form.Text(kSuBlockGenerations));
  if (v.blockGenerations >= 20) v.blockGenerations = 5;
  v.startPageNumber = WToI(form.Text(kSuStartPage));
  v.leftPageNumber = form.Checked(kSuLeftPageNumber) ? 1 : 0;
  return v;
}

namespace {

// Whether a number edit still holds the form's value from before any preset.
bool SuHoldsValueBeforePreset(const PrintSettingsForm& form, int control) {
  for (const SuFormKey& k : SuFormKeys())
    if (k.control == control)
      return std::abs(LeadingDecimal(form.Text(control)) - LeadingDecimal(QString::fromUtf8(k.fallback))) < 1e-9;
  return false;
}

}  // namespace

QString SuLayoutRefusal(const PrintSettingsForm& form, const SuLayoutValues& v, int dpi, FrameCheck check) {
  // A spacing below one column step is allowed (the picture and aligned
  // presets put 6 mm under 8 mm): it is laid out as one step. Only a
  // negative spacing as typed cannot be laid out.
  const QString problem =
      SuLayoutProblemMessage({v.columnSpacing, v.charsPerColumn, v.geometry.frameWidth,
                              SuMillimetresToPoints(form.Text(kSuMemberSpacing)), v.bodyFontSize, dpi});
  if (!problem.isEmpty()) return problem;
  const QString illegible = FirstIllegibleTextField({{QStringLiteral("名称字号"), v.nameFontSize},
                                                     {QStringLiteral("正文字号"), v.bodyFontSize},
                                                     {QStringLiteral("地址字号"), v.addressFontSize},
                                                     {QStringLiteral("顶部文本字号"), v.topTextFontSize}},
                                                    dpi);
  if (!illegible.isEmpty()) return LayoutRefusalOf(illegible);
  // The book's A4 pages: a frame that leaves the sheet on any side loses
  // what stands at its edge, the address beside it as well. (A check other
  // than a run's lets the form's frame from before any preset through.)
  OversizeLetThrough let;
  if (check == FrameCheck::Save)
    let = {SuHoldsValueBeforePreset(form, kSuPageWidth), SuHoldsValueBeforePreset(form, kSuPageHeight)};
  const QSizeF paper = CPrintRX::PaperOfIndex(0);
  if (const QString off = BookFrameOffPaperField(
          v.geometry, paper, AddressColumnWidth(form.Text(kSuAddress), form.Text(kSuAddressFontSize)), let);
      !off.isEmpty())
    return LayoutRefusalOf(off);
  // The front frame's outer rules run on past its fold strip, left of the
  // margin: a narrow 正面页边距 puts them off the sheet's left edge.
  return LayoutRefusalOf(FrameSidesOffPaperField(v.geometry, paper, {kFoldStripPastFrame, 0}, {0, 0}));
}
