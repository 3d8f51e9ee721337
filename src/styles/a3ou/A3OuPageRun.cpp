/*
 * Carries one print run from its settings to its sheet sides. The constructor turns the saved
 * layout and the print configuration into frame and block values, then resets the run state and
 * the page sequence. From then on StartSide opens and counts a side, a frame method draws on it,
 * and the page bodies place members, log them and record their pages. The sheet counter in `state`
 * links these steps: frames and recorded pages both read it, so a side must be started before
 * either. Close ends whatever is still open.
 */
#include "styles/a3ou/A3OuPageRun.h"

#include "booktext/PageDigits.h"
#include "flows/MemberFlowServices.h"
#include "pages/BookFrameSettings.h"
#include "pages/PdfPageGround.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PageDevice.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuColumnFrame.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuSpreadFrame.h"

namespace {

OuA3BiographyBoxes BiographyBoxes(const A3OuLayoutValues& v) { return {v.hideSpouses, v.hideMothers}; }

}  // namespace

// Merges two sources: sizes and positions from the saved layout, rule widths, glyphs and fonts
// from the configuration, whose texts are converted to numbers here. The result is a copy, so
// later edits to the form don't reach a running print.
A3OuFrameValues A3OuFrameValuesOf(const A3OuOutputSettings& settings, const PrintConfig& config, bool pdf) {
  const A3OuLayoutValues& l = settings.layout;
  A3OuFrameValues v;
  v.geometry = l.geometry;
  v.topBandY = l.topBandPos;
  v.nameBandDepth = l.nameBandHeight;
  v.fishTailY = l.fishTailPos;
  v.hallNameY = l.hallNamePos;
  v.bookNameDepth = l.bookNamePos;
  v.volumeWidth = l.volumeWidth;
  v.volumeHeight = l.volumeHeight;
  v.frameGlyph = l.frameTextSize;
  v.columnChars = l.columnChars;
  v.columnStep = l.columnSpacing;
  v.firstPageNumber = l.firstPageNumber;

  v.lineOut = WToI(config.m_strLineOut);
  v.lineInter = WToI(config.m_strLineInter);
  v.dateGlyph = WToI(config.m_strDateWidth);
  v.bookNameGlyph = WToI(config.m_strBenameWidth);
  v.bookNameHeight = WToI(config.m_strBenameHeight);
  // The configuration holds the step converted to points.
  v.bookNameStep = WToI(config.m_strBenameWordDiffer);
  v.foldCellGlyph = WToI(config.m_strTangWidth);
  v.generationGlyph = WToI(config.m_strGeneFontWidth);
  v.fish = config.m_strFish;
  v.chineseDigits = PageDigitsOf(config.m_strPageNumerals) == PageDigits::Chinese;
  v.nianNumerals = config.m_nGeneLuoma != 0;
  v.noPageNumber = config.m_nPrintDeletePage != 0;

  v.twoPageNumbers = l.twoPageNumbers;
  v.shortLine = l.shortLine;
  v.frontSide = l.frontFirst;
  v.leftPageNumber = l.leftPageNumber;
  v.style = settings.style;
  v.startGeneration = l.firstGeneration;

  v.bookName = BookHeadingText(config, l.bookName);
  // As typed, and never print markup.
  v.volume = EscapeMarkupData(l.volume);
  v.hallName = BookHeadingText(config, l.hallName);
  v.branchName = BookHeadingText(config, l.address);
  v.frontDate = BookHeadingText(config, l.frontDate);
  v.backDate = BookHeadingText(config, l.backDate);
  v.genealogyName = settings.genealogyName;
  // An empty configured word leaves the default of the frame values standing.
  if (!config.m_strGenerationWord.isEmpty()) v.generationWord = config.m_strGenerationWord;
  v.traditionalScript = config.m_nFan == 1;
  v.bookNameFont = config.m_strBookNameFont;
  v.dateFont = config.m_strDateFont;
  v.hallFont = config.m_strHallFont;
  v.pdf = pdf;
  return v;
}

A3OuBlockValues A3OuBlockValuesOf(const A3OuOutputSettings& settings, const PrintConfig& config) {
  const A3OuLayoutValues& l = settings.layout;
  A3OuBlockValues v;
  v.geometry = l.geometry;
  v.nameBandHeight = l.nameBandHeight;
  v.topBandY = l.topBandPos;
  v.columnChars = l.columnChars;
  v.columnStep = l.columnSpacing;
  v.bodySize = l.bodyTextSize;
  v.nameSize = l.nameTextSize;
  v.topTextSize = l.topTextSize;
  v.frameTextSize = l.frameTextSize;
  v.shortLine = l.shortLine;
  A3OuBlockValuesFromConfig(v, config);
  v.lowestGeneration = settings.lowestGeneration;
  v.genealogyName = settings.genealogyName;
  return v;
}

// `config` is kept as a reference and must outlive the run; the deleted overload in the header
// turns temporaries away. `values` is a copy of the layout. Members initialise in the header's
// order, whatever order is written here.
A3OuPageRun::A3OuPageRun(CPrintRX& rx, const GenealogyData& tree, const A3OuOutputSettings& settings,
                         const PrintConfig& config, bool singleDocument)
    : rx(rx),
      tree(tree),
      config(config),
      values(settings.layout),
      frame(A3OuFrameValuesOf(settings, config, rx.outputMode == 1)),
      blocks(rx, tree, config, A3OuBlockValuesOf(settings, config)),
      biographies(tree, config, BiographyBoxes(settings.layout), settings.style),
      sequence(settings.layout.firstPageNumber, settings.layout.frontFirst),
      single_(singleDocument) {
  state.Begin(settings);
  sequence.StartRun(rx);
}

// With one document for the book, StartDoc runs on the first side only and later sides just end
// and start pages. Otherwise each side is its own document: two sides give StartDoc, StartPage,
// EndPage, EndDoc, StartDoc, StartPage, and Close ends the second.
void A3OuPageRun::StartSide() {
  if (pageOpen_) rx.EndPage();
  if (!single_) {
    if (pageOpen_) rx.EndDoc();
    rx.StartDoc();
  } else if (!documentOpen_) {
    rx.StartDoc();
    documentOpen_ = true;
  }
  rx.StartPage();
  pageOpen_ = true;
  GroundPdfPage(rx);
  sequence.CountPage(pageStarted);
  // Copied right after counting, so that the frame drawn next and the pages recorded on this side
  // use the new number.
  state.sheetCounter = sequence.pageCounter;
}

void A3OuPageRun::DrawSpreadFrame(int generation) {
  A3OuSpreadPage page;
  page.sheet = state.sheetCounter;
  page.generation = generation;
  page.branchColumn = A3OuBranchColumnDue(frame, generation, state.firstPageState);
  // The first-page state feeds the test above, so it changes only once the branch column is due on
  // this side. The test must come before the update.
  if (page.branchColumn) state.firstPageState = 1;
  DrawPageFrame(rx, A3OuSpreadFrame(frame, page), MemberFlowServices());
  const A3OuSpreadNumbers numbers = A3OuSpreadPageNumbers(frame, page.sheet);
  QString texts = numbers.right;
  // The right number comes first, as in "12|13" for right 12 and left 13; a side with one number
  // logs it without a bar.
  if (!numbers.left.isEmpty()) texts += u'|' + numbers.left;
  frameLog.push_back(BookFrameLogEntry::Drawn(
      sequence.PageIndex(),
      frame.shortLine ? QStringLiteral("DrawSpreadFrameShortLine") : QStringLiteral("DrawSpreadFrame"), texts));
}

void A3OuPageRun::DrawColumnFrame() {
  DrawPageFrame(rx, A3OuColumnSpreadFrame(frame, state.sheetCounter), MemberFlowServices());
  frameLog.push_back(BookFrameLogEntry::Drawn(sequence.PageIndex(), QStringLiteral("DrawColumnSpreadFrame"),
                                              A3OuColumnPageNumber(frame, state.sheetCounter)));
}

// Does nothing when no page is open, so a second call is harmless. It belongs at the end of the
// run: `documentOpen_` stays set, and a single-document run would not call StartDoc again.
void A3OuPageRun::Close() {
  if (!pageOpen_) return;
  rx.EndPage();
  rx.EndDoc();
  pageOpen_ = false;
}

// Silent unless the configuration asks for page recording and a receiver is set. The number comes
// from the current sheet counter, so call it after the side the member begins on was started.
void A3OuPageRun::RecordPage(const QString& member, bool leftHalf) {
  if (config.m_nPrintPage != 1 || !recordPage) return;
  recordPage(member, A3OuRecordedPage(state, leftHalf));
}

void A3OuPageRun::RecordSidePage(const QString& member) {
  if (config.m_nPrintPage != 1 || !recordPage) return;
  recordPage(member, A3OuSinglePageOfSide(state.firstPageNumber, state.sheetCounter));
}

void A3OuPageRun::DrawSeparator(int x, int top) {
  const CPen pen(10, QColor(0, 0, 0));
  // A frame foot of 793 ends the rule at 785.
  rx.DrawLine(x, top, x, values.geometry.frameBottom - 8, &pen);
}

// An empty label matches no one, even when the flag is set. The normal page asks only after laying
// a member, so the stop member is still printed.
bool A3OuPageRun::IsStopMember(const QString& member) const {
  return config.m_nPrintName != 0 && !config.m_strMemberNameLabel.isEmpty() && member == config.m_strMemberNameLabel;
}

bool A3OuPageRun::Hidden(const QString& member) const {
  if (!values.hideLost) return false;
  // The question mark is compared with surrounding blanks removed; the other name also has its
  // duplicate mark stripped, so repeated entries of it are hidden too.
  const QString t = member.trimmed();
  return t == u"?" || tree.StripDuplicateMark(t) == u"失考";
}
