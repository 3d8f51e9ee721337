#pragma once
#include <QString>
#include <functional>

#include "styles/su/SuLayoutSettings.h"

class GenealogyData;
class SuOutputSettings;

// Everything the furniture of a Su tree-book page reads, gathered once per
// run from the form and the book's print configuration. Points, y down;
// line widths device units; glyph sizes half device units.
struct SuFrameValues {
  // Page layout.
  int left = 0;    // front margin
  int right = 0;   // back margin
  int top = 0;
  int hight = 0;   // y of the bottom outer rule
  int width = 0;   // page width less 45
  int fishTailY = 0;
  int hallNameY = 0;
  int addressY = 0;
  int bookNameOffset = 0;
  int charsPerColumn = 0;
  int columnStep = 0;
  int memberSpacing = 0;
  int topTextGlyph = 0;
  int addressGlyph = 0;
  int bodyGlyph = 0;
  int nameGlyph = 0;  // 名称字号
  int startPage = 1;
  bool frontFirst = true;
  bool pageNumberLeft = false;
  int layoutChoice = 1;
  int styleCode = 0;
  int firstGeneration = 1;  // the genealogy's lowest generation

  // Headings.
  QString bookTitle;
  QString volume;
  QString hallName;
  QString address;
  QString frontDate;
  QString backDate;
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
  int lineOut = 0;
  int lineInter = 0;
  int geneWidth = 0;
  int geneHeight = 0;
  int geneFontWidth = 0;
  int bookNameGlyph = 0;
  int volumeGlyph = 0;
  int dateGlyph = 0;
  int hallGlyph = 0;
  int topShift = 0;      // TOP_POS
  int titleHeight = 0;   // SU_TITLE_HEIGHT
  int titleCount = 0;    // TITLE_COUNT
  bool doubleFish = false;         // FISH not "0"
  bool chineseDigits = false;      // PAGE not "0"
  bool noPageNumber = false;       // PRINT_DELETE_PAGE
  bool plainLabels = false;        // PRINT_GENE
  bool hideGenerations = false;    // open option 隐藏世代
  bool fan = false;                // FAN
  bool pdf = false;                // PRINT_PDF
  bool noOuterFrame = false;       // PRINT_KUANG
  QString bookNameFont;  // infocfg 300
  QString captionFont;   // infocfg 301
  QString dateFont;      // infocfg 303
  QString hallFont;      // infocfg 304

  int dpi = 600;  // of the surface the page is drawn on
  // The reference glyph's width and height, points, at a glyph size, in the
  // surface's main face (the renderer measures on the page's surface).
  std::function<int(int size)> glyphWidth = [](int) { return 0; };
  std::function<int(int size)> glyphHeight = [](int) { return 0; };

  // Derived geometry.
  int FrontTextRight() const { return left + width - 45; }
  int BackTextRight() const { return right + width - 75; }
  int BandStep() const { return ((hight - 8) - (top - 15)) / 5; }
  // A heading in the book's script (FAN).
  static QString Script(const QString& text);
  // The number printed for a page counter.
  int PrintedPage(int counter) const { return counter + startPage - (frontFirst ? 1 : 2); }
};

// The values of a run: the form as read for the run, the run's layout
// settings and the genealogy's print configuration.
SuFrameValues SuFrameValuesOf(const SuOutputSettings& out, const SuLayoutSettings& run, const GenealogyData& tree);
