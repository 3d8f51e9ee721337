#pragma once
#include <QString>
#include <functional>

#include "pages/BookGeometry.h"
#include "pages/FoldPlaces.h"

// What the printing-house book's sheet frames read: the sheet's layout and
// heading texts as the run holds them, the print configuration's values as
// the member tree holds them (widths in device units, glyph sizes in half
// device units), and the numeral routines of the book's text services.
// Points, y down. A run gathers it once; tests fill it directly.
struct HouseFrameValues {
  // Sheet layout.
  BookGeometry geometry;
  int fishWidth = 0;    // half the fold band's width
  int fishPos = 0;      // top of the lower fish tail
  int hallPos = 0;      // top of the hall name
  bool hallLeftOut = false;  // the hall name cannot stand whole between the fish tail and the foot
  int bookNamePos = 0;  // the book name's offset below the top
  int columnSpacing = 0;
  int branchFontSize = 0;
  int volumeWidth = 0;
  int volumeHeight = 0;
  int titleFontSize = 0;
  int bookNameSpacing = 0;  // the form's own book-name glyph step (谱名字间距)
  int juanTable = 10;       // 栏数: the Ou columns of each half

  // Heading texts, as typed.
  QString bookName;
  QString hallName;
  QString branchName;
  QString foldText;
  QString volumeText;
  QString lineageText;

  // The run.
  int pageCounter = 1;  // already counts this sheet
  int firstPageNumber = 1;
  int mode = 0;         // 2: the direct-line print
  int styleChoice = 0;  // 1: band separators between the generation bands
  bool pageSideCheck = false;
  bool romanPageCheck = false;
  bool totalGenerationCheck = false;
  bool totalSimpleCheck = false;

  // Print configuration.
  bool pdf = false;
  bool olderPlainFrames = false;  // 苏式普通's older driver: the older plain frames
  int textPos = 0;          // TEXT_POS: a member's name stands this far left of its column
  int nameGlyphPoints = 0;  // a name glyph's width on the surface, points (measured)
  int lineOut = 0;
  int lineInter = 0;
  int geneWidth = 0;      // upward shift of the label boxes
  int geneHeight = 0;     // extra height of the label boxes, points
  int geneFontWidth = 0;  // glyph size of the labels
  int bookNameWidth = 0;
  int bookNameHeight = 0;
  int bookNameWordDiffer = 0;  // glyph spacing of the book name and hall name
  int dateWidth = 0;
  int tangWidth = 0;
  QString fish = QStringLiteral("0");  // "1": upper fish tail too; "0": fold lines over the lower one
  QString page = QStringLiteral("0");  // "0": page numbers in digits below the frame
  bool deletePage = false;
  bool printGene = false;        // label boxes outlined, labels black
  bool hideGenerations = false;  // the genealogy was opened with 隐藏世代
  int totalOffset = 0;           // 总谱世代
  QString totalHeading;          // 总谱题头
  QString generationWord;        // after the plain frames' generation numerals ("世" when empty)
  QString bookNameFont;
  QString dateFont;
  QString hallFont;

  int dpi = 600;  // of the surface the sheet is drawn on (720 on a PDF page)

  // The book's numeral and label routines; the script conversion of the
  // heading texts (empty: none).
  std::function<QString(int)> generationLabel;
  std::function<QString(int)> numeralNian;
  std::function<QString(int)> numeralZero;
  std::function<QString(const QString&)> convert;
  // The print surface's glyph width, points, of a glyph size (empty: 0).
  std::function<int(int)> glyphWidth;

  QString Converted(const QString& text) const { return convert && !text.isEmpty() ? convert(text) : text; }
};

// The branch name (房头) set in one column: its parts one after another,
// without the "*" the form puts between a branch and its sub-branch.
inline QString BranchNameWhole(const QString& branch) { return QString(branch).remove(u'*'); }

// The derived measures every frame of the sheet is drawn with.
struct HouseSheet {
  int xl = 0;     // left edge of the frame
  int xr = 0;     // right edge
  int yt = 0;
  int yb = 0;
  int xc = 0;     // centre line of the fold
  int f = 0;      // half the fold band
  int s = 0;      // width of one header column
  int bandH = 0;  // height of a generation band

  // Left edge of a 30-point label box centred in header column c (1 the
  // rightmost).
  int LabelBoxLeft(int column) const { return xr + (s - 30) / 2 - column * s - 8; }
  // Left edge of header column c.
  int ColumnLeft(int column) const { return xr - column * s - 8; }
};
HouseSheet HouseSheetOf(const HouseFrameValues& v);

// The generation label box of band k (0 to 4) of a sheet's header: 20
// points below its band's top less GENE_WIDTH's raise, 87 points and
// GENE_HEIGHT high; the printer's frames draw an outline 4 points about it.
int HouseLabelBoxTop(const HouseFrameValues& v, const HouseSheet& g, int k);
int HouseLabelBoxBottom(const HouseFrameValues& v, const HouseSheet& g, int k);
// Whether the bands are too low for their label boxes: a box with its
// outline would reach the next band's, or the last one the frame's foot
// (its column rules end 9 points above it), the labels across the rules.
bool HouseLabelBoxesOverrunBands(const HouseFrameValues& v);

// Where the sheet's fish tail and hall name stand for the headings the run
// prints: the stored positions, the fish tail moved below a PDF book name
// that would reach it (the printer sets the book name smaller to fit above
// it) and the hall name up so that it ends above the frame's inner foot.
// A hall name that cannot then begin below the fish tail is left out whole
// (hallLeftOut; FitHouseFoldTexts names 堂号).
FoldPlaces HouseFoldPlaces(const HouseFrameValues& v);

// A sheet on paper sets the book name and the hall name from one set of
// sizes: the block styles both in marked cells, the plain and Ou styles the
// hall name in compact cells and the book name shrunk to end above the
// fish tail. Where the fold cannot hold both at those sizes beside the fish
// tails and the texts under the lower one (the volume, the fold texts,
// numerals rising to the hall name), both names step down together: first
// as far as leaves room for those texts, but no further than three fifths
// of their size; then (but on the plain sheets) those texts step down with
// them, to a quarter of their size; then, only if the fish tails alone
// leave the names no room, the names until they fit beside those; a text
// the fold still cannot hold is left out at the sheet (FitHouseFoldTexts).
// Nothing changes where the names fit, nor on a PDF page.
void FitHouseFoldNames(HouseFrameValues& v);

// How far a fold glyph (of the fold texts and the page numerals rising from
// the hall name) steps down the fold: about 2.1 of its size in printer dots
// on paper, a fifth of its size in points on a PDF page (rounded up: never
// short).
int HouseFoldGlyphStep(const HouseFrameValues& v);
// How many numerals the fold keeps room for above the hall name: four, none
// where the sheet prints no page numbers there.
int HouseFoldNumerals(const HouseFrameValues& v);

// How far below the fish tail a paper sheet's fold texts are placed (the
// flow's y: its glyphs begin 25 points above it): below the volume's room
// the frame reckons, and below the foot of the volume's column as its
// medium cells set it, so that the two never meet (the Ou sheets: the room
// alone, as they move the texts below their volume themselves).
int HousePaperFoldTextBelowTail(const HouseFrameValues& v);

// How far below the fish tail a PDF sheet's fold text begins: 190 points,
// or further when the volume above it (45 points below the fish tail, a
// column of the hall name's glyphs or the printer's medium cells, two of
// its glyph heights a step) reaches that far, so the two never meet.
int HousePdfFoldTextBelowTail(const HouseFrameValues& v);
