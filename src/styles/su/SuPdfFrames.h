#pragma once
#include <QString>
#include <functional>

#include "vertical/SuFrames.h"

class CPrintRX;
class GenealogyData;
struct SuPageHead;

// The Su book's pages written into a PDF: a design of their own, not the
// printer pages in other strokes. The frame is two open polylines, the fold
// strip 30 points wide, the label boxes reverse-video PDF boxes, the fish
// tails taller with their white strokes drawn in the PDF colour, and a
// Chinese page number follows the date in the fold strip. Four bodies per
// side serve the layout choices.
enum class SuPdfBody {
  Base,        // the main layouts; 欧式资料; 资料简单 with 取消世系
  DataSimple,  // 资料简单 with generation labels: band rules between the labels
  Style,       // 世代 and 资料分支, every page but the run's first
  First,       // the first page of a 世代 or 资料分支 run (front), of a 资料分支 run (back)
};

// The body a page is drawn with, and whether it carries the caption, its
// page number and the generation labels.
struct SuPdfChoice {
  SuPdfBody body = SuPdfBody::Base;
  bool labelled = false;
};
SuPdfChoice SuPdfChoiceOf(const SuFrameValues& v, const SuPageHead& head);

PageFrame SuPdfFrontFrame(const SuFrameValues& v, const SuFramePage& page, SuPdfBody body);
PageFrame SuPdfBackFrame(const SuFrameValues& v, const SuFramePage& page, SuPdfBody body);

// The pages the 欧式资料 entries run on over: the furniture alone, with the
// data header rule below the header rule, on the printer and in a PDF.
PageFrame SuFrameOnlyFrontFrame(const SuFrameValues& v, const SuFramePage& page);
PageFrame SuFrameOnlyBackFrame(const SuFrameValues& v, const SuFramePage& page);
PageFrame SuPdfFrameOnlyFrontFrame(const SuFrameValues& v, const SuFramePage& page);
PageFrame SuPdfFrameOnlyBackFrame(const SuFrameValues& v, const SuFramePage& page);

// Where a PDF page's fish tail and hall name stand for the headings it
// prints: the stored positions, moved as far as the book name's column
// (glyphs a fifth of their size apart, under the top rules), the hall
// name's (ending above the inner foot) and the volume and `date` under the
// fish tail (ending above the lower fish tail or the hall name) need.
FoldPlaces SuPdfFoldPlaces(const SuFrameValues& v, const QString& date);

// The page's values with its fold strip fitted for the headings it prints
// (the date column of `page`'s face): the places SuPdfFoldPlaces gives
// where the strip holds them, else its texts set smaller together, no
// smaller than the strip's smallest share, rather than over each other and
// the fish tails; a volume or date no share holds is left out where it is
// drawn.
SuFrameValues SuPdfFoldFitted(const SuFrameValues& v, const SuFramePage& page, bool front, bool frameOnly);

// What the status bar shows while a PDF page is written.
QString SuPdfProgressText(const QString& pageNumber);

// The PDF page body the Su runs hand their PDF pages to (the frame
// renderer's pdfBody): composes the page's texts, draws the body of the
// page's layout choice and side, and reports the page: `progress` gets the
// status-bar text and the page number alone.
class SuPdfPageRenderer {
 public:
  SuPdfPageRenderer(SuFrameValues values, const GenealogyData& tree) : values_(std::move(values)), tree_(&tree) {}
  void operator()(CPrintRX& rx, const SuPageHead& head) const;

  std::function<void(const QString& status, const QString& pageNumber)> progress;

 private:
  SuFrameValues values_;
  const GenealogyData* tree_;
};
