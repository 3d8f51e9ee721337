// Which frame a sheet of the printing-house book gets, by the style and the
// sheet's place in the run, and what each takes from the member area.
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/HousePdfHeader.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "vertical/SuPageModel.h"

namespace {

// The frame of the block styles (苏式带资料, 苏式带世系, and the direct line).
HouseFrameKind BlockStyleKind(const HouseFrameValues& v, HouseSheetRole role) {
  // The role is looked at first, then PDF output, then the total-generation switch. A role that
  // returns nothing inside the switch is settled by the two returns after it.
  switch (role) {
    // Decided before v.pdf is read, so a compact sheet has the same kind on paper and on a PDF
    // page.
    case HouseSheetRole::Compact: return HouseFrameKind::Compact;
    case HouseSheetRole::Continuation:
      return v.pdf ? HouseFrameKind::ContinuationPdf : HouseFrameKind::Continuation;
    case HouseSheetRole::FirstOfRun:
      // PDF output wins over the total-generation switch: with both set, the first sheet is
      // FirstPdf and its header is not doubled.
      if (v.pdf) return HouseFrameKind::FirstPdf;
      return v.totalGenerationCheck ? HouseFrameKind::FirstTotal : HouseFrameKind::First;
    // Leaves the switch for the returns below, which apply the same precedence of PDF over totals.
    case HouseSheetRole::Generation: break;
  }
  if (v.pdf) return HouseFrameKind::GenerationPdf;
  return v.totalGenerationCheck ? HouseFrameKind::GenerationTotal : HouseFrameKind::Generation;
}

// Chooses by the older-frames switch, then the role, then PDF output; the total-generation switch
// plays no part in the plain style. For example, older frames with the Generation role on paper
// give PlainOld2.
HouseFrameKind PlainStyleKind(const HouseFrameValues& v, HouseSheetRole role) {
  if (v.olderPlainFrames) {
    switch (role) {
      case HouseSheetRole::FirstOfRun: return v.pdf ? HouseFrameKind::PlainOldPdf : HouseFrameKind::PlainOld;
      case HouseSheetRole::Generation: return v.pdf ? HouseFrameKind::PlainOld2Pdf : HouseFrameKind::PlainOld2;
      // Takes the Continuation and Compact roles alike, so the plain style has no compact frame of
      // its own.
      default: return v.pdf ? HouseFrameKind::PlainOld3Pdf : HouseFrameKind::PlainOld3;
    }
  }
  switch (role) {
    case HouseSheetRole::FirstOfRun: return v.pdf ? HouseFrameKind::PlainPdf : HouseFrameKind::Plain;
    case HouseSheetRole::Generation: return v.pdf ? HouseFrameKind::Plain2Pdf : HouseFrameKind::Plain2;
    default: return v.pdf ? HouseFrameKind::Plain3Pdf : HouseFrameKind::Plain3;
  }
}

}  // namespace

// The style choice decides which of the other values matter. A choice not listed here is treated
// as a block style, so a new style needs its own case unless it shares those frames.
HouseFrameKind HouseFrameKindOf(const HouseFrameValues& v, HouseSheetRole role) {
  switch (v.styleChoice) {
    case kSjStylePlain: return PlainStyleKind(v, role);
    case kSjStyleOuColumns:
    // Both column styles share one frame, whatever the sheet's role and whether or not the output
    // is a PDF.
    case kSjStyleOuColumns2: return HouseFrameKind::OuColumns;
    // Only the run's first sheet differs; later generations and continuations both get OuData2.
    case kSjStyleOuData: return role == HouseSheetRole::FirstOfRun ? HouseFrameKind::OuData : HouseFrameKind::OuData2;
    default: return BlockStyleKind(v, role);
  }
}

namespace {

// Turns a kind into its built frame. The builders that are not passed `generation` (continuation,
// compact, third plain and Ou frames) cannot depend on it. There is no default case, so a
// compiler's switch warning can point out a kind that was added to the enum but not here.
PageFrame HouseFrameOfKind(HouseFrameKind kind, const HouseFrameValues& v, int generation) {
  switch (kind) {
    case HouseFrameKind::First: return HouseFirstFrame(v, generation);
    case HouseFrameKind::FirstPdf: return HouseFirstFramePdf(v, generation);
    case HouseFrameKind::FirstTotal: return HouseFirstFrameTotal(v, generation);
    case HouseFrameKind::Generation: return HouseGenerationFrame(v, generation);
    case HouseFrameKind::GenerationPdf: return HouseGenerationFramePdf(v, generation);
    case HouseFrameKind::GenerationTotal: return HouseGenerationFrameTotal(v, generation);
    case HouseFrameKind::Continuation: return HouseContinuationFrame(v);
    case HouseFrameKind::ContinuationPdf: return HouseContinuationFramePdf(v);
    // Takes just the frame; StartHouseCompactSheet uses the whole compact sheet.
    case HouseFrameKind::Compact: return HouseCompactSheetOf(v).frame;
    case HouseFrameKind::Plain: return HousePlainFrame(v, generation);
    case HouseFrameKind::PlainPdf: return HousePlainFramePdf(v, generation);
    case HouseFrameKind::Plain2: return HousePlainFrame2(v, generation);
    case HouseFrameKind::Plain2Pdf: return HousePlainFrame2Pdf(v, generation);
    case HouseFrameKind::Plain3: return HousePlainFrame3(v);
    case HouseFrameKind::Plain3Pdf: return HousePlainFrame3Pdf(v);
    case HouseFrameKind::PlainOld: return HousePlainFrameOld(v, generation);
    case HouseFrameKind::PlainOldPdf: return HousePlainFrameOldPdf(v, generation);
    case HouseFrameKind::PlainOld2: return HousePlainFrameOld2(v, generation);
    case HouseFrameKind::PlainOld2Pdf: return HousePlainFrameOld2Pdf(v, generation);
    case HouseFrameKind::PlainOld3: return HousePlainFrameOld3(v);
    case HouseFrameKind::PlainOld3Pdf: return HousePlainFrameOld3Pdf(v);
    case HouseFrameKind::OuColumns: return HouseOuColumnsFrame(v);
    case HouseFrameKind::OuData: return HouseOuDataFrame(v);
    case HouseFrameKind::OuData2: return HouseOuDataFrame2(v);
  }
  // Reached only by a value outside the cases above, which yields an empty frame.
  return {};
}

}  // namespace

// Fitting the fold texts here, after the builder has run, covers every kind in one place. A
// builder called directly would skip that step.
PageFrame HouseFrameOf(HouseFrameKind kind, const HouseFrameValues& v, int generation) {
  PageFrame f = HouseFrameOfKind(kind, v, generation);
  FitHouseFoldTexts(f, v);
  return f;
}

// With a column spacing of 18, s is 3 * 18 = 54, so First gives 54, FirstTotal 108, Plain 108 and
// Plain2 54. The result must agree with what the frame builders draw, because the layout places
// its first column by it.
int HouseHeaderWidth(HouseFrameKind kind, const HouseFrameValues& v) {
  const int s = HouseSheetOf(v).s;
  switch (kind) {
    case HouseFrameKind::First:
    case HouseFrameKind::Generation:
    case HouseFrameKind::Compact: return s;
    // Only these three fields of the folded sheet are filled; the others keep their defaults.
    // v.nameGlyphPoints must have been measured on the output surface first, as
    // MeasureHouseFrameBy does.
    case HouseFrameKind::FirstPdf: {
      SuFoldedSheet sheet;
      sheet.geometry = v.geometry;
      sheet.fishWidth = v.fishWidth;
      sheet.columnSpacing = v.columnSpacing;
      return HousePdfFirstHeaderWidth(sheet, v.nameGlyphPoints, v.textPos);
    }
    case HouseFrameKind::GenerationPdf: return 60;  // the PDF twin's fixed header column
    case HouseFrameKind::FirstTotal:
    case HouseFrameKind::GenerationTotal: return 2 * s;
    case HouseFrameKind::Plain:
    // Counts columns directly instead of using s, which drops to two columns when the spacing is
    // above 20. At a spacing of 24 this gives 144, while s would be 48.
    case HouseFrameKind::PlainPdf: return 6 * v.columnSpacing;
    case HouseFrameKind::Plain2:
    case HouseFrameKind::Plain2Pdf:
    case HouseFrameKind::PlainOld:
    case HouseFrameKind::PlainOldPdf:
    case HouseFrameKind::PlainOld2:
    // The older first sheet reserves half of what the newer one does, and the same as its own
    // second frame.
    case HouseFrameKind::PlainOld2Pdf: return 3 * v.columnSpacing;
    // Continuation, third plain and Ou frames report no width, which leaves the layout's value as
    // it was.
    default: return -1;
  }
}

// The names are fixed strings that do not follow from the enumerators' spelling, so renaming a
// kind leaves its string unchanged. A value outside the cases gives an empty string.
QString HouseFrameName(HouseFrameKind kind) {
  switch (kind) {
    case HouseFrameKind::First: return QStringLiteral("DrawFirstPageFrame");
    case HouseFrameKind::FirstPdf: return QStringLiteral("DrawFirstPageFramePdf");
    case HouseFrameKind::FirstTotal: return QStringLiteral("DrawFirstPageFrameTotal");
    case HouseFrameKind::Generation: return QStringLiteral("DrawGenerationPageFrame");
    case HouseFrameKind::GenerationPdf: return QStringLiteral("DrawGenerationPageFramePdf");
    case HouseFrameKind::GenerationTotal: return QStringLiteral("DrawGenerationPageFrameTotal");
    case HouseFrameKind::Continuation: return QStringLiteral("DrawContinuationPageFrame");
    case HouseFrameKind::ContinuationPdf: return QStringLiteral("DrawContinuationPageFramePdf");
    case HouseFrameKind::Compact: return QStringLiteral("DrawCompactPageFrame");
    case HouseFrameKind::Plain: return QStringLiteral("DrawPlainPageFrame");
    case HouseFrameKind::PlainPdf: return QStringLiteral("DrawPlainPageFramePdf");
    case HouseFrameKind::Plain2: return QStringLiteral("DrawPlainPageFrame2");
    case HouseFrameKind::Plain2Pdf: return QStringLiteral("DrawPlainPageFrame2Pdf");
    case HouseFrameKind::Plain3: return QStringLiteral("DrawPlainPageFrame3");
    case HouseFrameKind::Plain3Pdf: return QStringLiteral("DrawPlainPageFrame3Pdf");
    case HouseFrameKind::PlainOld: return QStringLiteral("DrawPlainPageFrameOld");
    case HouseFrameKind::PlainOldPdf: return QStringLiteral("DrawPlainPageFrameOldPdf");
    case HouseFrameKind::PlainOld2: return QStringLiteral("DrawPlainPageFrameOld2");
    case HouseFrameKind::PlainOld2Pdf: return QStringLiteral("DrawPlainPageFrameOld2Pdf");
    case HouseFrameKind::PlainOld3: return QStringLiteral("DrawPlainPageFrameOld3");
    case HouseFrameKind::PlainOld3Pdf: return QStringLiteral("DrawPlainPageFrameOld3Pdf");
    case HouseFrameKind::OuColumns: return QStringLiteral("DrawOuColumnsPageFrame");
    case HouseFrameKind::OuData: return QStringLiteral("DrawOuDataPageFrame");
    case HouseFrameKind::OuData2: return QStringLiteral("DrawOuDataPageFrame2");
  }
  return {};
}
