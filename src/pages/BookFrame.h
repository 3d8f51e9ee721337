#pragma once
#include <QString>
#include <array>
#include <functional>

#include "pages/BookGeometry.h"
#include "pages/FoldPlaces.h"
#include "print/PageFrame.h"

// The names of the frame elements the book styles share. A variant that
// edits an element names it through these, so that a misspelt element does
// not compile rather than edit nothing.
namespace frame_element {
// The verticals: the fold line and its inner rule, the edge away from the
// fold (right on a front page, left on a back page) and its inner rule.
inline const FrameElementName kFoldLine{QStringLiteral("fold line")};
inline const FrameElementName kInnerFoldLine{QStringLiteral("inner fold line")};
inline const FrameElementName kOuterRightLine{QStringLiteral("outer right line")};
inline const FrameElementName kInnerRightLine{QStringLiteral("inner right line")};
inline const FrameElementName kOuterLeftLine{QStringLiteral("outer left line")};
inline const FrameElementName kInnerLeftLine{QStringLiteral("inner left line")};
// The horizontal rules.
inline const FrameElementName kTopOuterRule{QStringLiteral("top outer rule")};
inline const FrameElementName kTopInnerRule{QStringLiteral("top inner rule")};
inline const FrameElementName kHeaderRule{QStringLiteral("header rule")};
inline const FrameElementName kBottomOuterRule{QStringLiteral("bottom outer rule")};
inline const FrameElementName kBottomInnerRule{QStringLiteral("bottom inner rule")};
inline const FrameElementName kDataHeaderRule{QStringLiteral("data header rule")};
inline const FrameElementName kAddressStripRule{QStringLiteral("address strip rule")};
// A PDF page's frame, two open polylines.
inline const FrameElementName kOuterFrame{QStringLiteral("outer frame")};
inline const FrameElementName kInnerFrame{QStringLiteral("inner frame")};
// The fold strip and the texts beside the frame.
inline const FrameElementName kAddress{QStringLiteral("address")};
inline const FrameElementName kBookTitle{QStringLiteral("book title")};
inline const FrameElementName kUpperFishTail{QStringLiteral("upper fish tail")};
inline const FrameElementName kLowerFishTail{QStringLiteral("lower fish tail")};
inline const FrameElementName kVolume{QStringLiteral("volume")};
inline const FrameElementName kDate{QStringLiteral("date")};
inline const FrameElementName kHallName{QStringLiteral("hall name")};
inline const FrameElementName kFootPageNumber{QStringLiteral("foot page number")};
inline const FrameElementName kFoldPageNumber{QStringLiteral("fold page number")};
// The header texts over the member area.
inline const FrameElementName kTopCaption{QStringLiteral("top caption")};
inline const FrameElementName kSecondCaption{QStringLiteral("second caption")};
inline const FrameElementName kTopPageNumber{QStringLiteral("top page number")};
// The generation labels: the colour switch around them, and the groups
// numbered 1 to 5 (Numbered).
inline const FrameElementName kLabelColour{QStringLiteral("label colour")};
inline const FrameElementName kLabelColourEnd{QStringLiteral("label colour end")};
inline const FrameElementName kLabelBox{QStringLiteral("label box")};
inline const FrameElementName kLabelBoxFill{QStringLiteral("label box fill")};
inline const FrameElementName kLabel{QStringLiteral("label")};
inline const FrameElementName kBandRule{QStringLiteral("band rule")};
// Colour and face switches.
inline const FrameElementName kTextColour{QStringLiteral("text colour")};
inline const FrameElementName kMainFace{QStringLiteral("main face")};

// The k-th member of a numbered group: Numbered(kLabelBox, 3) is "label box 3".
FrameElementName Numbered(const FrameElementName& group, int k);
// A fish tail's k-th white stroke: "upper fish tail stroke 1".
FrameElementName FishTailStroke(const FrameElementName& tail, int k);
}  // namespace frame_element

// Where the styles' base frames differ; the defaults are the clan book's
// own pages.
struct BookFrameStyle {
  // The thin rule under the header, across the member area.
  bool headerRule = true;
  // A fold-strip text stops above the piece below it (the book title above
  // the upper fish tail, ...) rather than running on.
  bool cutFoldTexts = true;
  // The stroke of the front page's outer top and bottom rules.
  FrameLine::Stroke frontOuterRules = FrameLine::Stroke::Thick;
  // The back page draws both outer rules before the inner ones.
  bool backOuterRulesFirst = false;
  // The volume in the book title's face rather than the date's.
  bool volumeInBookFont = false;
  // The address in the date's face rather than the face in force.
  bool addressInDateFont = false;
  // How far above the hall name a page number going up the fold strip
  // ends when a lower fish tail is drawn, points.
  int lowerTailNumberRaise = 36;
  // How far below the upper fish tail's top the volume begins (the date
  // follows it), points; the tail's long side reaches 28 points down.
  int volumeBelowTail = 25;
  // How far up from the hall name the lower fish tail reaches at the strip
  // rule, points: the texts under the upper fish tail end above it.
  int lowerTailDepth = 28;
  // The strip's pieces stand, and its texts are set smaller, for the
  // headings the page prints (BookFoldStripFit) rather than being cut at
  // places the run moved; what the strip still cannot hold at the smallest
  // share is cut (the volume and dates whole) and reported by the field of
  // the heading cut, which is what the user can shorten to make room.
  bool fitFoldStrip = false;
  // With fitFoldStrip: the values already hold the fit (WithBookFoldStripFit),
  // to be drawn as they stand rather than fitted again.
  bool foldStripFitted = false;
  // The share of their own size a fitted strip's texts are set at.
  double foldStripScale = 1;
};

// What the base frame of a bound book's page shows: the frame, the fold
// strip with its fish tails, the book title, volume, date and hall name, the
// address beside the frame and the page number. Points, y down; rule widths
// device units; glyph sizes half device units.
struct BookFrameValues {
  // Page layout.
  BookGeometry geometry;
  int fishTailY = 0;
  int hallNameY = 0;
  int addressY = 0;
  int bookNameOffset = 0;
  int addressGlyph = 0;
  bool pageNumberLeft = false;

  // The headings as printed (in the book's script).
  QString bookTitle;
  QString volume;
  QString hallName;
  QString address;
  QString frontDate;
  QString backDate;
  // How many glyphs of the volume the date steps over; -1: the printed
  // volume's own length.
  int volumeGlyphs = -1;

  // Print configuration.
  int lineOut = 0;
  int lineInter = 0;
  int bookNameGlyph = 0;
  int volumeGlyph = 0;
  int dateGlyph = 0;
  int hallGlyph = 0;
  bool doubleFish = false;     // a lower fish tail too
  bool chineseDigits = false;  // the page number goes up the fold strip
  bool noPageNumber = false;
  QString bookNameFont;
  QString dateFont;
  QString hallFont;

  int dpi = 600;  // of the surface the page is drawn on
  BookFrameStyle style;
};

// The base front page (frame open at the fold, fold strip at its left) and
// back page (frame closed at the back margin, fold strip at its right), the
// page number `pageNumber` at the foot or up the fold strip.
PageFrame BookFrontFrame(const BookFrameValues& v, const QString& pageNumber);
PageFrame BookBackFrame(const BookFrameValues& v, const QString& pageNumber);

// Pieces of the book frames.
namespace book_frame {
// A fold-strip text of glyph size s: column step 15, 100 glyphs per column,
// glyph height s x 1.5, in `face`.
FrameText FoldText(const QString& text, int x, int y, int size, const QString& face);
// The y of a vertical text of glyph size s that heads a PDF page under a
// rule whose lower edge is at `ruleBottom`: a PDF column sets its first
// glyph with the baseline at y, the glyph's cell reaching 0.88 of its size
// (s / 5 points) above, so a text placed close under the rule would sit on
// it; it goes down until its first glyph clears the rule by a point.
int PdfBelowRule(int ruleBottom, int y, int size);
// Where the fold strip's book name starts down its column: its stored
// place (家谱名称位置 below TOP - 40), but no higher than under the frame's
// inner top rule.
int BookTitleTop(const BookFrameValues& v);
// How far the first glyph of a PDF column of glyph size s reaches above its
// y: 0.88 of the glyph's s / 5 points, rounded up.
int PdfCellAscent(int size);
// The y of the address beside the frame: where it is stored, but its
// first glyph no higher than the frame's top border (TOP - 71); a PDF
// column (`pdfColumn`) hangs that glyph above its y.
int AddressY(const BookFrameValues& v, bool pdfColumn);
// A text for a cell column, which sets full-width glyphs only: its
// single-byte letters, digits and signs turned into their full-width forms,
// so that 公元2024年 keeps its year.
QString FullWidthCellText(const QString& text);
// The same for a caption set in columns parted by 'T', the breaks kept: a
// column sets a single-byte character upright in half a glyph's step, the
// glyph after it over its lower half (an heir text's "次子*出继"), where its
// full-width form takes a glyph's step like the others.
QString FullWidthColumnsText(const QString& text);
// A black fish tail and its two white strokes.
void AddFishTail(PageFrame& f, const FrameElementName& name, std::array<POINT, 4> quad, FrameLine stroke1,
                 FrameLine stroke2);
// The same on a PDF page: the white strokes in the PDF colour white, the
// colour black again after them.
void AddPdfFishTail(PageFrame& f, const FrameElementName& name, std::array<POINT, 4> quad, FrameLine stroke1,
                    FrameLine stroke2);
// The width, points, of a vertical text's glyph of size s on a PDF page,
// where it is set s / 5 points wide (what the printer's measure gives
// would leave a fold-strip text across the fold line).
int PdfGlyphWidth(int size);
// The same unrounded, for room reckoned over several glyphs.
double PdfGlyphExtent(int size);
// The length, points, of the volume column in the fold strip: the date
// follows it.
int VolumeLength(const BookFrameValues& v);
// How far a fold-strip text of glyph size s steps down a glyph, points:
// whole points, and as a printer steps it (whole dots, seldom whole
// points; on a PDF page the whole points, more than its glyphs step).
int FoldGlyphAdvance(const BookFrameValues& v, int size);
double FoldGlyphStep(const BookFrameValues& v, int size);
// Where the first glyph of `number`, set in glyphs of size `size` going up
// the fold strip to end at y (FrameText::Form::Upward), begins, points; y
// itself for no number.
int UpwardNumberTop(int y, int size, const QString& number);
// Where the fish tail and the hall name stand for the headings the page
// prints: the stored positions, the fish tail moved down below a book name
// that would reach it and the hall name up above the frame's foot so that
// it stands whole.
using ::FoldPlaces;
FoldPlaces FoldPlacesForHeadings(const BookFrameValues& v);
// The fields a cut fold-strip text is reported by.
extern const char16_t kFishTailField[];
extern const char16_t kHallNameField[];
// The heading fields of the book forms.
extern const char16_t kBookNameField[];
extern const char16_t kVolumeField[];
extern const char16_t kFrontDateField[];
extern const char16_t kBackDateField[];
extern const char16_t kHallTextField[];
// Where a fitted strip's fish tail and hall name stand for the headings
// the page prints (both dates reckoned, so that a book's two faces share
// their size) and the share of their size its texts are set at: the stored
// places where they leave every piece room, else moved (the fish tail no
// higher than the book name's end, the hall name ending by the frame's
// foot, the volume, dates and a page number going up the strip between
// them), else the texts set smaller, down to the smallest share; past that
// the hall name ends at the foot and the fish tail stands where the texts
// under it still fit, or under the book name's first glyph; a volume or
// date no share holds is first reckoned as none (FitHoldableHeadings).
FoldStripFit BookFoldStripFit(const BookFrameValues& v, const QString& pageNumber);
// A strip fitted by a face's `fitOf` for the headings it can hold: where
// not even the smallest share holds them all, a volume or date that no
// share could hold beside the book name and hall name is reckoned as none,
// so that the others keep the size they fit at (it is left out where it is
// drawn). A book name or hall name too long is not helped so: then the fit
// is of every heading.
FoldStripFit FitHoldableHeadings(const BookFrameValues& v,
                                 const std::function<FoldStripFit(const BookFrameValues&)>& fitOf);
// Whether a fold text of glyph size `size` from y ends by `limit` as its
// cut counts it: a volume that does not is left out whole and leaves its
// room to the date after it.
bool FoldTextFits(const BookFrameValues& v, const QString& text, int y, int size, int limit);
// The page's values with that fit: its places and the strip's glyph sizes.
BookFrameValues WithBookFoldStripFit(const BookFrameValues& v, const QString& pageNumber);
// The values with the strip's texts (book name, volume, dates, hall name)
// set at `scale` of their size: a face that fits its strip by its own
// measure sets them so.
BookFrameValues WithFoldStripScale(const BookFrameValues& v, double scale);
// How wide, in points on the values' surface, the widest glyph the fold
// strip sets is: its book name's, volume's, dates' (and a page number's
// going up the strip in the dates' glyphs) and hall name's, each of those
// it prints; 0 for a strip of no text. A face fitting its strip holds it
// within the room it leaves its texts across the strip.
int WidestFoldGlyph(const BookFrameValues& v);
FrameLine Thick(const BookFrameValues& v, int x1, int y1, int x2, int y2);
FrameLine Thin(const BookFrameValues& v, int x1, int y1, int x2, int y2);
FrameLine WhiteStroke(int x1, int y1, int x2, int y2);
// A white stroke 15 wide over what lies beneath (EraseThickLine).
FrameLine EraseStroke(int x1, int y1, int x2, int y2);
// A fold-strip text centred in a strip `span` points wide that starts at
// x, reckoned with the glyph width of `measureSize` (in the face in force
// before the text's own with `measureBeforeFace`).
FrameText CentredText(const QString& text, int x, int y, int size, const QString& face, int span, int measureSize,
                      bool measureBeforeFace = false);
// A page number at the foot, 10 by 10 points, on one line from x or ending
// at x (`rightAligned`); x steps back `glyphsBack` glyph widths of size 10.
FrameText FootPageNumber(const QString& text, int x, int y, bool rightAligned, int glyphsBack = 0);
}  // namespace book_frame
