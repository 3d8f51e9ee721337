#include "styles/a3su/A3SuLayoutValues.h"

#include "pages/BookGeometry.h"
#include "pages/LayoutRefusal.h"
#include "pages/LegibleTextSize.h"
#include "pages/LengthUnits.h"
#include "pages/SpreadFrame.h"
#include "print/PrintRX.h"
#include "platform/NumberParse.h"
#include "store/PrintConfigKeys.h"
#include "settings/PrintSettingsForm.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuLineageMeasures.h"
#include "vertical/SuColumnGeometry.h"

A3SuLayoutValues A3SuLayoutFromForm(const PrintSettingsForm& form, int dpi) {
  const auto mm = [&form](int id) { return SuMillimetresToPoints(form.Text(id)); };
  const auto size = [&form, dpi](int id) { return SuPointsToHalfUnits(form.Text(id), dpi); };
  A3SuLayoutValues v;
  v.borderSize = size(kA3SuBorderFontSize);
  v.bodySize = size(kA3SuBodyFontSize);
  v.nameSize = size(kA3SuNameFontSize);
  v.topTextSize = size(kA3SuTopTextFontSize);
  // One frame across the sheet: both book pages start at its left margin.
  v.geometry.frontMargin = v.geometry.backMargin = mm(kA3SuLeftMargin);
  v.geometry.topMargin = mm(kA3SuTopMargin);
  v.geometry.frameWidth = mm(kA3SuPageWidth);
  // The frame's foot is the height added to the top in points, truncated once.
  v.geometry.frameBottom = int(LeadingDecimal(form.Text(kA3SuPageHeight)) * 72 / 25.4 + v.geometry.topMargin);
  v.rightEdge = v.geometry.frontMargin + v.geometry.frameWidth - 45;
  v.fishWidth = mm(kA3SuFishWidth);
  v.volumeWidth = mm(kA3SuVolumeWidth);
  v.volumeHeight = mm(kA3SuVolumeHeight);
  v.fishTailPos = mm(kA3SuFishTailPos);
  v.hallNamePos = mm(kA3SuHallNamePos);
  v.bookNamePos = mm(kA3SuBookNamePos);
  v.connectorLength = mm(kA3SuConnectorLength);
  v.charsPerColumn = WToI(form.Text(kA3SuCharsPerColumn));
  v.columnStep = mm(kA3SuColumnStep);
  v.memberSpacing = mm(kA3SuMemberSpacing);
  // As on the A4 Su book: whole column steps, at least one and as many as a
  // name glyph is wide; the page's first columns are set in from the frame
  // as two steps set them.
  v.memberSpacing = SuLaidMemberSpacing(v.memberSpacing, v.columnStep, v.nameSize, dpi);
  // 世系苏式 sets the texts over a block's first member spacings right of
  // his column: they keep clear of his name and of each other.
  if (form.Checked(kA3SuLineageStyle) && dpi > 0)
    v.memberSpacing = A3SuLineageTextsSpacing(v.memberSpacing, v.columnStep, (v.nameSize * 144 + dpi - 1) / dpi,
                                              (v.bodySize * 144 + dpi - 1) / dpi);
  if (v.columnStep > 0) v.edgeSpacing = 2 * v.columnStep - 10;
  v.startPageNumber = WToI(form.Text(kA3SuStartPage));
  v.leftPageNumber = form.Checked(kA3SuLeftPageNumber);
  v.pagesBothSides = form.Checked(kA3SuPagesBothSides);
  v.biographyStyle = !form.Checked(kA3SuSmallFiveStyle);
  v.startGeneration = WToI(form.Text(kA3SuStartGeneration));
  v.endGeneration = WToI(form.Text(kA3SuEndGeneration));
  return v;
}

QString A3SuLayoutRefusal(const PrintSettingsForm& form, const A3SuLayoutValues& v, int dpi, OversizeLetThrough let) {
  // The columns run from the right edge leftwards: a frame narrower than the
  // edge's inset has no room for them.
  if (QString problem = SuLayoutProblemMessage({v.columnStep, v.charsPerColumn, v.geometry.frameWidth - 45,
                                                SuMillimetresToPoints(form.Text(kA3SuMemberSpacing)), v.bodySize, dpi});
      !problem.isEmpty())
    return problem;
  // A size below the smallest legible one sets its glyphs on one another.
  const QString illegible = FirstIllegibleTextField({{QStringLiteral("名称字号"), v.nameSize},
                                                     {QStringLiteral("正文字号"), v.bodySize},
                                                     {QStringLiteral("边框文本字号"), v.borderSize},
                                                     {QStringLiteral("顶部文本字号"), v.topTextSize}},
                                                    dpi);
  if (!illegible.isEmpty()) return LayoutRefusalOf(illegible);
  // The A3 sheet holds the frame the chosen style draws and the page
  // numbers under its foot: 世系苏式's heavier lineage frame, else the sheet's
  // frame as either face draws it. A margin that keeps that frame on the
  // sheet is not refused for a wider frame the run never draws.
  const SpreadFrameReach reach = form.Checked(kA3SuLineageStyle) ? kLineageFrameReach : kSheetBothFacesReach;
  if (QString frame = LayoutRefusalOf(SpreadFrameOffPaperField(v.geometry, CPrintRX::PaperOfIndex(1), reach, let));
      !frame.isEmpty())
    return frame;
  // 世系苏式's header columns are member spacings wide: a block's first sheet
  // holds them and his column right of the fold.
  const int foldRight = v.FoldCentre() + 8 + kSheetFoldHalf;
  if (form.Checked(kA3SuLineageStyle) &&
      !A3SuLineageWidestSheetHoldsAColumn(v.geometry.frontMargin, v.geometry.frameWidth, v.memberSpacing, foldRight))
    return LayoutRefusalOf(SuLaidMemberSpacingField(SuMillimetresToPoints(form.Text(kA3SuMemberSpacing)), v.columnStep,
                                                    v.nameSize, dpi));
  return {};
}

SuPageModel A3SuPageModel(const A3SuLayoutValues& a) {
  SuLayoutValues v;
  v.geometry = a.geometry;
  v.frontRightStart = a.rightEdge;
  v.backRightStart = a.rightEdge;
  v.memberSpacing = a.memberSpacing;
  v.edgeSpacing = a.edgeSpacing;
  v.columnSpacing = a.columnStep;
  v.fishTailPos = a.fishTailPos;
  v.hallNamePos = a.hallNamePos;
  v.bookNamePos = a.bookNamePos;
  v.connectorPos = a.connectorLength;
  v.charsPerColumn = a.charsPerColumn;
  v.addressFontSize = a.borderSize;
  v.bodyFontSize = a.bodySize;
  v.nameFontSize = a.nameSize;
  v.topTextFontSize = a.topTextSize;
  v.leftPageNumber = a.leftPageNumber ? 1 : 0;
  v.startPageNumber = a.startPageNumber;
  v.runStartGeneration = a.startGeneration;
  v.runEndGeneration = a.endGeneration;
  SuPageModel page(v);
  page.spread = SpreadSheet{true, a.pagesBothSides, a.LeftHalfBelow()};
  return page;
}

QList<std::pair<QString, QString>> A3SuLayoutNamedValues(const A3SuLayoutValues& v) {
  const auto n = [](int value) { return QString::number(value); };
  return {{"left", n(v.geometry.frontMargin)},
          {"top", n(v.geometry.topMargin)},
          {"width", n(v.geometry.frameWidth)},
          {"frameBottom", n(v.geometry.frameBottom)},
          {"rightEdge", n(v.rightEdge)},
          {"memberSpacing", n(v.memberSpacing)},
          {"columnStep", n(v.columnStep)},
          {"bodySize", n(v.bodySize)},
          {"nameSize", n(v.nameSize)}};
}
