/*
 * Reads the print form once into plain values, converting lengths and text sizes on the way, and
 * checks whether pages can be laid out with them. The check stops at the first value that fails
 * and gives its form label, which the refusal turns into a message. The checks run from single
 * sizes to the room left in a column, which depends on several values together. The same values
 * can be listed by name for the driver.
 */
#include "styles/gua/GuaLayoutValues.h"

#include "platform/NumberParse.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PrintSettingsForm.h"
#include "styles/gua/GuaColumnGeometry.h"
#include "styles/gua/GuaFormControls.h"
#include "pages/LegibleTextSize.h"
#include "pages/LengthUnits.h"
#include "print/PrintRX.h"

// Worked out on each call, so it follows the layout boxes and the frame width as they stand now.
int GuaLayoutValues::ColumnWidth() const { return GuaColumnWidth(GuaBlockKindOf(*this), geometry.frameWidth); }

GuaLayoutValues GuaLayoutFromForm(const PrintSettingsForm& form, int dpi, GuaLayoutValues v) {
  const auto text = [&form](int id) { return form.Text(id); };
  // The fraction is dropped: 10 mm is 28.35 points and gives 28.
  v.geometry.frontMargin = SuMillimetresToPoints(text(kGuaFrontMargin));
  v.geometry.backMargin = SuMillimetresToPoints(text(kGuaBackMargin));
  v.geometry.topMargin = SuMillimetresToPoints(text(kGuaTopMargin));
  // The 45 taken off can leave a narrow page with a width of 0 or less; GuaLayoutProblem catches
  // that through the column width.
  v.geometry.frameWidth = SuMillimetresToPoints(text(kGuaPageWidth), 45);
  v.geometry.frameBottom = SuMillimetresToPoints(text(kGuaPageHeight));
  v.memberSpacing = SuMillimetresToPoints(text(kGuaMemberSpacing));
  v.bottomSpacing = SuMillimetresToPoints(text(kGuaBottomSpacing));
  v.bookNamePos = SuMillimetresToPoints(text(kGuaBookNamePos));
  v.hallNamePos = SuMillimetresToPoints(text(kGuaHallNamePos));
  v.addressPos = SuMillimetresToPoints(text(kGuaAddressPos));
  v.fishTailPos = SuMillimetresToPoints(text(kGuaFishTailPos));
  v.bodyFontSize = WToI(text(kGuaBodyFontSize));
  v.spouseFontSize = WToI(text(kGuaSpouseFontSize));
  v.addressFontSize = SuPointsToHalfUnits(text(kGuaAddressFontSize), dpi);
  v.topTextFontSize = SuPointsToHalfUnits(text(kGuaTopTextFontSize), dpi);
  v.firstPageNumber = WToI(text(kGuaFirstPage));
  // Any other text in the box, an empty one included, starts the book on a back page.
  v.frontFirst = text(kGuaSideCombo) == QStringLiteral("正面");
  v.leftPageNumber = form.Checked(kGuaLeftPageNumber);
  v.firstGeneration = WToI(text(kGuaStartGeneration));
  v.lastGeneration = WToI(text(kGuaEndGeneration));
  v.generationNames = form.Checked(kGuaGenerationNames);
  v.fiveGenerations = form.Checked(kGuaFiveGenerations);
  v.colour = form.Checked(kGuaColour);
  v.simpleFrame = form.Checked(kGuaSimpleFrame);
  v.memberPages = form.Checked(kGuaMemberPages);
  v.bookName = text(kGuaBookName);
  v.hallName = text(kGuaHallName);
  v.frontDate = text(kGuaFrontDate);
  v.backDate = text(kGuaBackDate);
  v.address = text(kGuaAddress);
  v.volume = text(kGuaVolume);
  v.fontFace = text(kGuaFontCombo);
  // Kept with the values because the address and top-text sizes above hold only for this
  // resolution.
  v.surfaceDpi = dpi;
  return v;
}

QString GuaLayoutProblem(const GuaLayoutValues& v) {
  // Both name sizes are tested for 0 before either is tested for legibility, so a spouse size of 0
  // is reported ahead of a body size that is merely too small.
  if (v.bodyFontSize <= 0) return QStringLiteral("字体字号");
  if (v.spouseFontSize <= 0) return QStringLiteral("配偶字体字号");
  // Below the smallest legible size the rows set a name's glyphs on one
  // another and on the next row's. (The names' sizes are whole points, the
  // frame texts' half device units.)
  if (PointsBelowLegibleSize(v.bodyFontSize)) return QStringLiteral("字体字号");
  if (PointsBelowLegibleSize(v.spouseFontSize)) return QStringLiteral("配偶字体字号");
  // These two sizes need the resolution to be judged, as the same number of device units is a
  // different height on each surface.
  const QString illegible = FirstIllegibleTextField(
      {{QStringLiteral("地址字号"), v.addressFontSize}, {QStringLiteral("顶部文本字号"), v.topTextFontSize}},
      v.surfaceDpi);
  if (!illegible.isEmpty()) return illegible;
  // The spacing is already in whole points here, so a typed 0.3 mm, 0.85 points, has become 0 and
  // is refused.
  if (v.memberSpacing <= 0) return QStringLiteral("族人间距");
  // Every generation column needs room for a name.
  if (v.ColumnWidth() <= 0) return QStringLiteral("页面宽度");
  // A name's line with its connectors, in every column.
  return GuaNameRoomProblem(v, v.surfaceDpi == CPrintRX::kPdfResolution);
}

QString GuaLayoutRefusal(const GuaLayoutValues& v) {
  return LayoutRefusalOf(GuaLayoutProblem(v));
}

QList<std::pair<QString, QString>> GuaLayoutNamedValues(const GuaLayoutValues& v) {
  const auto n = [](int value) { return QString::number(value); };
  // Some keys differ from the fields: "left" and "right" are the front and back margins, "height"
  // is the frame's foot. Lengths appear as converted, and the column width is computed for the
  // list.
  return {{"left", n(v.geometry.frontMargin)},
          {"right", n(v.geometry.backMargin)},
          {"top", n(v.geometry.topMargin)},
          {"frameWidth", n(v.geometry.frameWidth)},
          {"height", n(v.geometry.frameBottom)},
          {"memberSpacing", n(v.memberSpacing)},
          {"bottomSpacing", n(v.bottomSpacing)},
          {"bookNamePos", n(v.bookNamePos)},
          {"hallNamePos", n(v.hallNamePos)},
          {"addressPos", n(v.addressPos)},
          {"fishTailPos", n(v.fishTailPos)},
          {"bodyFontSize", n(v.bodyFontSize)},
          {"spouseFontSize", n(v.spouseFontSize)},
          {"addressFontSize", n(v.addressFontSize)},
          {"topTextFontSize", n(v.topTextFontSize)},
          {"firstPageNumber", n(v.firstPageNumber)},
          {"lastGeneration", n(v.lastGeneration)},
          {"columnWidth", n(v.ColumnWidth())}};
}
