#pragma once
#include <QString>

#include "print/PageFrame.h"
#include "oucolumns/OuFrameValues.h"

class GenealogyData;
struct PrintConfig;

// The generations a family page holds when it closes: from the generation
// its frame named to the last one laid on it, on a front or back page; the
// book's last page writes its forms with a leading blank.
struct OuRangeSpan {
  int first = 0;
  int last = 0;
  bool front = true;
  bool lastPage = false;
};

// The range text of the fold strip: "一至三世 甲子年续修" (compact numerals,
// the generation word, the side's date), "三世 甲子年续修" when the page holds
// one generation; the date alone without 边框世代, and when the page numbers
// are Chinese digits but not printed.
QString OuRangeText(const GenealogyData& tree, const PrintConfig& config, const OuFrameValues& v,
                    const OuRangeSpan& span);

// What a family page gets written in its fold strip when it closes.
struct OuRangePage {
  bool front = true;
  QString pageNumber;
  QString rangeText;
};

// The closing texts as frame elements: the volume (title face), the range
// text where the base frame has its date (date face) and the page number at
// the foot (Arabic, in the face in force) or going up the strip to the hall
// name (Chinese digits). On paper each stands where the classic frame's
// fold strip has it, cut where it would reach the piece below; the range
// text, longer than the date, is first set smaller to end there. On a PDF
// page, whose family frame has fish tails 55 points deep, they stand where
// that frame's strip, fitted for the page (OuPdfFamilyStripOf), puts its
// own, at its size, the Chinese page number clear of the lower tail.
PageFrame OuRangeTexts(const OuFrameValues& v, const OuRangePage& page);
