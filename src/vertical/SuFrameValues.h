#pragma once
#include <QString>
#include <functional>

#include "pages/BookFrame.h"
#include "vertical/SuLayoutSettings.h"

// Everything the furniture of a Su tree-book page reads, gathered once per
// run from the form and the book's print configuration: the base frame's
// values and what the Su pages add to them. Points, y down; line widths
// device units; glyph sizes half device units.
struct SuFrameValues : BookFrameValues {
  // The fold strip's places and glyph sizes are the ones fitted to the
  // page's headings (SuFoldStripFitted).
  bool foldStripFitted = false;
  // Page layout.
  int charsPerColumn = 0;
  int columnStep = 0;
  int memberSpacing = 0;
  // The laid member spacing (族人间距 as the columns step by it).
  int laidMemberSpacing = 0;
  int topTextGlyph = 0;
  int bodyGlyph = 0;
  int nameGlyph = 0;  // 名称字号
  int startPage = 1;
  bool frontFirst = true;
  int layoutChoice = 1;
  int styleCode = 0;
  int firstGeneration = 1;  // the genealogy's lowest generation

  // Headings.
  QString fontFace;  // the form's body face (字体选择)
  // The headings as typed, for the pages that print them unconverted.
  QString bookTitleTyped;
  QString hallNameTyped;
  QString frontDateTyped;
  QString backDateTyped;

  // Check boxes.
  bool cancelLineage = false;
  bool nameAlign = false;
  bool topRank = false;
  bool topPageNumber = false;

  // Print configuration.
  int geneWidth = 0;
  int geneHeight = 0;
  int geneFontWidth = 0;
  int topShift = 0;      // TOP_POS
  int titleHeight = 0;   // SU_TITLE_HEIGHT
  int titleCount = 0;    // TITLE_COUNT
  bool plainLabels = false;        // PRINT_GENE
  bool hideGenerations = false;    // open option 隐藏世代
  bool fan = false;                // FAN
  bool pdf = false;                // PRINT_PDF
  bool noOuterFrame = false;       // PRINT_KUANG
  QString captionFont;   // infocfg 301

  // The reference glyph's width and height, points, at a glyph size, in the
  // surface's main face (the renderer measures on the page's surface).
  std::function<int(int size)> glyphWidth = [](int) { return 0; };
  std::function<int(int size)> glyphHeight = [](int) { return 0; };

  // Derived geometry.
  int FrontTextRight() const { return geometry.frontMargin + geometry.frameWidth - 45; }
  int BackTextRight() const { return geometry.backMargin + geometry.frameWidth - 75; }
  int BandStep() const { return ((geometry.frameBottom - 8) - (geometry.topMargin - 15)) / 5; }
  // The brief lineage's pages (style codes 7 and 8, lineage shown) have no
  // header band: no header rule and no caption, the five bands counted from
  // the top inner rule (as its member columns, SuColumnGeometry).
  bool BriefLineage() const { return !cancelLineage && (styleCode == 7 || styleCode == 8); }
  int BriefLineageBandStep() const {
    return ((geometry.frameBottom - 8) - (geometry.topMargin - 15 - SuColumnGeometry::kBriefLineageRaise)) / 5;
  }
  // The y a band's label box is placed from (less the label glyph width).
  int BriefLineageLabelY(int band) const { return geometry.topMargin - 28 + band * BriefLineageBandStep(); }
  // A heading in the book's script (FAN).
  static QString Script(const QString& text);
  // The number printed for a page counter.
  int PrintedPage(int counter) const { return counter + startPage - (frontFirst ? 1 : 2); }
};
