#include "pageindex/PageIndexRun.h"

#include <algorithm>
#include <utility>

#include "booktext/BookText.h"
#include "booktext/PageMaps.h"
#include "flows/MemberFlowServices.h"
#include "flows/MemberPortraits.h"
#include "flows/RunFlow.h"
#include "pages/BookFrame.h"
#include "pages/BookPageSequence.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "pages/GlyphWidthPoints.h"
#include "pages/LayoutRefusal.h"
#include "pageindex/PageIndexColumns.h"
#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFrames.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/PageIndexSettings.h"
#include "pageindex/PageIndexSheetFrame.h"
#include "platform/MarkupData.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"

namespace {

// A page's frame; a sheet's fold too crowded for its headings is said once
// the pages are out, as the books say a fold text they cut.
void DrawIndexFrame(CPrintRX& rx, const PageIndexFrame& frame) {
  DrawPageFrame(rx, frame.frame, MemberFlowServices());
  for (const QString& field : frame.cutHeadings)
    if (!rx.cutTexts.contains(field)) rx.cutTexts << field;
}

const char16_t kChooseDoubleSided[] = u"请勾选双面打印！";

// The heading: the red rule over the row, the bar with the text in white
// on it, or the text alone in black.
// The height a generation heading's glyph may take in its 25-point bar, points.
constexpr int kIndexHeadingRoom = 23;

void DrawIndexHeading(CPrintRX& rx, const PageIndexHeading& h, int lineWidth, int size, int bottom, int perLine) {
  if (h.rule) {
    const CPen rule(lineWidth, QColor(255, 0, 0));
    rx.DrawLine2(h.ruleX1, h.ruleY, h.ruleX2, h.ruleY, &rule);
  }
  if (h.bar) {
    const RECT bar{h.barLeft, h.barTop, h.barRight, h.barBottom};
    rx.FillRect(&bar, 0, 0);
    rx.GetDC()->SetTextColor(QColor(255, 255, 255));
    if (rx.outputMode == 1) rx.PdfSetColor(1, 1, 1, 0);
  }
  unsigned char overflow = 0;
  QString remainder;
  // Names, labels and the form's words are text as typed, never marks.
  rx.FlowTextBlockPage(h.x, h.y, size, size, EscapeMarkupData(h.text), &overflow, &remainder, bottom, perLine, size, size);
  if (h.bar) {
    rx.GetDC()->SetTextColor(QColor(0, 0, 0));
    if (rx.outputMode == 1) rx.PdfSetColor(0, 0, 0, 0);
  }
}

// While an overview is set, its columns end above the frame's inner foot
// rule (8 points above the frame's foot), with 2 points to spare.
class OverviewColumnFloor {
 public:
  OverviewColumnFloor(CPrintRX& rx, const PageIndexLayout& l)
      : rx_(rx), before_(std::exchange(rx.columnFloor, l.geometry.frameBottom - 10)) {}
  ~OverviewColumnFloor() { rx_.columnFloor = before_; }
  OverviewColumnFloor(const OverviewColumnFloor&) = delete;
  OverviewColumnFloor& operator=(const OverviewColumnFloor&) = delete;

 private:
  CPrintRX& rx_;
  int before_;
};

void DrawIndexColumnLine(CPrintRX& rx, const PageIndexColumnLine& line) {
  const CPen pen(line.width, line.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  rx.DrawLine2(line.x, line.top, line.x, line.bottom, &pen);
}

void DrawIndexEntry(CPrintRX& rx, const PageIndexEntry& e, int size, int bottom, int perLine) {
  unsigned char overflow = 0;
  QString remainder;
  rx.FlowTextBlockPage2(e.x, e.y, size, size, EscapeMarkupData(e.text), &overflow, &remainder, bottom, perLine, size, size);
}

// The lowest y, points, a text of the index may reach on a page in
// `frame`: 2 points above its inner foot rule (the lowest point of a PDF
// frame's inner polyline), whose stroke reaches about a point either side,
// as the fold's texts end; the frame's foot `frameBottom` where it draws no
// inner frame.
int IndexTextFloor(const PageFrame& frame, int frameBottom) {
  if (const FrameLine* foot = frame.Get<FrameLine>(kBottomInnerRule)) return std::min(foot->from.y, foot->to.y) - 2;
  if (const FramePolyline* inner = frame.Get<FramePolyline>(kInnerFrame); inner && !inner->points.empty())
    return std::max_element(inner->points.begin(), inner->points.end(),
                            [](const POINT& a, const POINT& b) { return a.y < b.y; })
               ->y -
           2;
  return frameBottom;
}

// Whether a row of the laid-out index reaches below `floor`: more rows a
// column than the frame holds (an entry its glyphs high, a heading its bar
// or glyphs). The rows never turn a page for the foot, so the form's row
// count is refused rather than printed across the foot rule, past the
// frame and off the sheet.
bool IndexRowsPastFoot(const PageIndexRowsLayout& rows, int floor, int entrySize, int headingSize) {
  for (const PageIndexEntry& e : rows.entries)
    if (e.y + IndexHeadingHeight(e.size > 0 ? e.size : entrySize) > floor) return true;
  for (const PageIndexHeading& h : rows.headings)
    if ((h.bar ? h.barBottom : h.y + IndexHeadingHeight(h.size > 0 ? h.size : headingSize)) > floor) return true;
  return false;
}

}  // namespace

QString OverviewParagraphs(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QChar end : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
    text.replace(end, QChar(u'\n'));
  return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

int PageIndexRun::SurfaceDpi() const {
  if (rx_.dpi > 0) return rx_.dpi;
  return tree_.Config().m_nPrintPdf != 0 ? 720 : 600;
}

bool PageIndexRun::OpenSurface(PageIndexSettings& settings, QString* failure) {
  // The printer is chosen once while the form is open; a PDF file is
  // started anew on every run, so a second run writes a new file.
  settings.printerOpen = printerOpen;
  // A3 sheets lie landscape: two pages side by side.
  rx_.paperIndex = settings.PaperChoice() == 1 ? 1 : 0;
  const bool opened = OpenBookPrintSurface(rx_, tree_, settings.printerOpen, failure);
  printerOpen = settings.printerOpen;
  return opened;
}

PageIndexRunResult PageIndexRun::PrintNumbers(PageIndexSettings& s) {
  PageIndexRunResult result;
  if (s.PaperChoice() == 1 && !sheetIndex) {
    result.message = QString::fromUtf16(kChooseDoubleSided);
    ShowMessage(result.message, AppTitle());
    return result;
  }
  if (!Prepare(s, result)) return result;
  const PrintConfig config = PageIndexPrintConfig(tree_.Config());
  const bool pdf = config.m_nPrintPdf != 0;
  const PageIndexLayout& l = s.layout;
  const bool onSheets = l.paperChoice == 1;

  const CBookText text(tree_, config);
  PageIndexColumnsInputs inputs;
  inputs.rows = PageIndexRowsInputsOf(config, l.frontSide);
  // The headings are set by the printer-form flows, in 600-dpi device
  // units on a PDF page too. Each stands in a bar or box 25 points high:
  // its glyph keeps a point clear of each edge whatever GENE_FONT_WIDTH
  // holds (the page form's 普通设置 for a PDF printer writes 35 points).
  while (inputs.rows.headingSize > 1 && IndexHeadingHeight(inputs.rows.headingSize) > kIndexHeadingRoom)
    --inputs.rows.headingSize;
  // The rows are set by the printer-form flows, which keep 600-dpi device
  // units on a PDF page too: the body size read for the PDF's 720 dpi is
  // taken back to 600 for them.
  const int bodyGlyph = l.bodySize * 600 / SurfaceDpi();
  inputs.rows.entrySize = bodyGlyph;
  // The rows start on the standard frame's inner top rule (T - 63); the
  // horizontal frame's lies at T - 50, under its date line: there the rows
  // begin 5 points below it rather than across both of its top rules.
  if (!pdf && s.outputMode == 2) inputs.rows.rowsDown = 63 - 50 + 5;
  inputs.lineWidth = WToI(config.m_strLineContent);
  inputs.redLines = config.m_strDifferColor == u"0";
  inputs.hideWomen = s.form.Checked(kPageHideWomen);
  // The hidden 横向页码, which the form ticks, sets the rows; cleared, the columns.
  const bool inRows = s.form.Checked(kPageHorizontal);
  if (onSheets)
    result.rows = inRows ? LayOutSheetIndexRows(records_, l, inputs, tree_, text)
                         : LayOutSheetIndexColumns(records_, l, inputs, tree_, text);
  else
    result.rows = inRows ? LayOutPageIndexRows(records_, l, inputs.rows, tree_, text)
                         : LayOutPageIndexColumns(records_, l, inputs, s.outputMode, tree_, text);
  const PageIndexFrameInputs frames =
      PageIndexFrameInputsOf(l, config, s.outputMode, pdf, briefLineageLayout, SurfaceDpi());
  const PageIndexSheetInputs sheet =
      PageIndexSheetInputsOf(frames, l, config, s.form.Checked(kPageSidePageNumber));
  const auto frameOf = [&](int counter) {
    return onSheets ? PageIndexSheetFrameFor(sheet, text, counter) : PageIndexFrameFor(frames, text, counter);
  };
  // The rows end above the inner foot rule of the frames of either face.
  const int floor = std::min(IndexTextFloor(frameOf(1).frame, l.geometry.frameBottom),
                             IndexTextFloor(frameOf(2).frame, l.geometry.frameBottom));
  // More rows than the frame holds, index columns whose rows stand on one
  // another, or cells too narrow for the heading bars beside them, are
  // refused before anything is drawn.
  const QString rowsField =
      IndexRowsPastFoot(result.rows, floor, bodyGlyph, inputs.rows.headingSize) ? QStringLiteral("页码行数")
      : !inRows && IndexRowsOnOneAnother(result.rows, bodyGlyph, inputs.rows.headingSize)
          ? QStringLiteral("页码竖向间距")
      : IndexEntryOnHeadingBar(result.rows) ? QStringLiteral("页面宽度")
                                            : QString();
  if (!rowsField.isEmpty()) {
    watch_.reset();
    rx_.DiscardOutput();
    printerOpen = s.printerOpen = false;
    result.rows = {};
    result.message = LayoutRefusalOf(rowsField);
    ShowMessage(result.message, AppTitle());
    return result;
  }
  // A PDF file is one document; a printer gets one or a job a page.
  const bool single = pdf || BookSingleDocument(config);
  s.pageCounter = l.frontSide ? 0 : 1;
  if (single) rx_.StartDoc();
  // Every page holds something, but for the one frame of an empty map.
  for (int page = 0; page < result.rows.pages; ++page) {
    if (page > 0) rx_.EndPage();
    if (!single) {
      rx_.EndDoc();
      rx_.StartDoc();
    }
    rx_.StartPage();
    ++s.pageCounter;
    const PageIndexFrame frame = frameOf(s.pageCounter);
    DrawIndexFrame(rx_, frame);
    rx_.SetMainFontName(l.bodyFont);
    result.frames.push_back(BookFrameLogEntry::Drawn(page + 1, frame.kind, frame.pageText));
    for (const PageIndexColumnLine& line : result.rows.lines)
      if (line.page == page) DrawIndexColumnLine(rx_, line);
    for (const PageIndexHeading& h : result.rows.headings)
      if (h.page == page)
        DrawIndexHeading(rx_, h, inputs.lineWidth, h.size > 0 ? h.size : inputs.rows.headingSize,
                         l.geometry.frameBottom, l.indexLineGlyphs);
    for (const PageIndexEntry& e : result.rows.entries)
      if (e.page == page)
        DrawIndexEntry(rx_, e, e.size > 0 ? e.size : bodyGlyph, l.geometry.frameBottom, l.indexLineGlyphs);
  }
  Finish(result);

  if (ShowMessage(QStringLiteral("清空族人索引页码 ？"), QStringLiteral("清空族人索引页码"), MessageIcon::Question,
                  MessageButtons::OkCancel) == IDOK)
    CPageMaps(records_, tree_).ClearGenerationPages();
  return result;
}

bool PageIndexRun::Prepare(PageIndexSettings& s, PageIndexRunResult& result) {
  // A frame that cannot lie on the sheet chosen is refused before a file
  // is begun or a printer asked for, whatever the form held before.
  if (const QString refusal = s.Refusal(FrameCheck::Run); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  if (!OpenSurface(s, &result.message)) return false;
  if (!s.ReadLayoutSettings(SurfaceDpi())) {
    rx_.DiscardOutput();
    printerOpen = s.printerOpen = false;
    return false;
  }
  ConfigureBookSurface(rx_, PageIndexPrintConfig(tree_.Config()), s.layout.bodyFont, rx_.memberSpacing, rx_.nameFontSize);
  watch_.emplace(rx_);
  return true;
}

// The closing message follows a written file only; the surface has said
// why a file could not be written.
void PageIndexRun::Finish(PageIndexRunResult& result) {
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  rx_.EndPage();
  if (!pdf) rx_.EndDoc();
  const bool written = (!pdf || rx_.EndPdfDocument() >= 0) && !rx_.OutputFailed();
  result.printed = written && result.message.isEmpty();
  ReportCutFrameTexts(rx_);
  // Texts off the sheet are no success, whatever else the run says.
  const QString unplaced = watch_ ? watch_->Message() : QString();
  watch_.reset();
  if (written && result.message.isEmpty() && !unplaced.isEmpty()) {
    result.message = unplaced;
    ShowMessage(result.message, AppTitle(), MessageIcon::Warning);
    return;
  }
  if (written && result.message.isEmpty()) result.message = ShowBookRunEnd(QString(), pdf, rx_, {});
}

PageIndexRunResult PageIndexRun::PrintOverview(PageIndexSettings& s, const QString& overview) {
  PageIndexRunResult result;
  if (!Prepare(s, result)) return result;
  const PrintConfig config = PageIndexPrintConfig(tree_.Config());
  const bool pdf = config.m_nPrintPdf != 0;
  const PageIndexLayout& l = s.layout;
  rx_.SetHalfStepMode(config.m_nPrintEnglish == 1 ? 1 : 0);
  // Columns that would stand on each other are refused before anything is drawn.
  if (const QString field = OverviewColumnsField(l, s.form.Checked(kPageRule), SurfaceDpi()); !field.isEmpty()) {
    watch_.reset();
    rx_.DiscardOutput();
    printerOpen = s.printerOpen = false;
    result.message = LayoutRefusalOf(field);
    ShowMessage(result.message, AppTitle());
    return result;
  }
  QString text = OverviewParagraphs(s.hasGivenText == 1 ? s.givenText : overview);
  if (config.m_nFan == 1) text = ToDisplayText(text);
  // The overview is what the family typed: a "T", a bracket or a brace in
  // it prints as itself, never as a column break, a name or a red run. Only
  // the picture marks of 打印图形 are read from it, before its runs are set.
  const bool pictures = s.form.Checked(kPagePrintPictures) && l.paperChoice != 1;
  if (!pictures) text = EscapeMarkupData(text);
  const OverviewColumnFloor floor(rx_, l);
  if (l.paperChoice == 1) {
    FlowSheetOverview(s, text, result);
    return result;
  }

  const CBookText numbers(tree_, config);
  const PageIndexFrameInputs frames = PageIndexFrameInputsOf(l, config, s.outputMode, pdf, briefLineageLayout, SurfaceDpi());
  const bool single = pdf || BookSingleDocument(config);
  const int leftOffset = WToI(config.m_strLeftDiffer2);
  const bool ruled = s.form.Checked(kPageRule);
  s.pageCounter = l.frontSide ? 0 : 1;
  if (single) rx_.StartDoc();
  int page = 0;
  const auto beginPage = [&] {
    if (page > 0) rx_.EndPage();
    if (!single) {
      rx_.EndDoc();
      rx_.StartDoc();
    }
    rx_.StartPage();
    ++s.pageCounter;
    ++page;
    const PageIndexFrame frame = PageIndexFrameFor(frames, numbers, s.pageCounter);
    DrawIndexFrame(rx_, frame);
    rx_.SetMainFontName(l.bodyFont);
    result.frames.push_back(BookFrameLogEntry::Drawn(page, frame.kind, frame.pageText));
  };
  beginPage();
  if (pictures) {
    FlowOverviewWithPictures(s, text, result, beginPage);
    Finish(result);
    result.rows.pages = page;
    return result;
  }
  int x = 0;
  for (;;) {
    const bool front = s.pageCounter % 2 == 1;
    const int startX = x == 0 ? (front ? l.frontRightX : l.backRightX) + 30 : x - 35;
    // The ruled columns' flow sets its first cell at y on either face.
    const int topY = OverviewColumnTop(l, pdf && !ruled);
    const int leftLimit = front ? l.geometry.frontMargin + leftOffset + 35 : l.geometry.backMargin + leftOffset + 5;
    bool overflow = false;
    QString remainder;
    if (ruled) {
      const int bandLeft = front ? l.geometry.frontMargin + 30 : l.geometry.backMargin;
      const int bandRight = front ? l.geometry.frontMargin + l.geometry.frameWidth + 20
                                  : l.geometry.backMargin + l.geometry.frameWidth - 10;
      const CPen previous = rx_.GetDC()->SelectPen(CPen(10, QColor(0, 0, 0)));
      x = OutputsUnlessRefused(RunFlow(rx_, FlowId::IndexLines,
                                       {.x = bandRight - 8, .y = topY, .perColumn = l.columnGlyphs, .text = text,
                                        .glyphWidth = l.bodySize, .glyphStep = l.bodySize, .separator = 1,
                                        .sepTop = l.geometry.topMargin - 63, .sepBottom = l.geometry.frameBottom - 8,
                                        .leftX = bandLeft + 8}),
                               &overflow, &remainder);
      rx_.GetDC()->SelectPen(previous);
    } else {
      x = OutputsUnlessRefused(RunFlow(rx_, FlowId::Index,
                                       {.x = startX - 10, .y = topY, .columnStep = l.columnSpacing,
                                        .perColumn = l.columnGlyphs, .text = text, .glyphWidth = l.bodySize,
                                        .glyphStep = l.bodySize, .limitX = leftLimit}),
                               &overflow, &remainder);
    }
    if (!overflow || remainder.isEmpty()) break;
    // A fresh page that takes nothing would turn pages for ever.
    if (remainder == text) {
      result.message = BookPageSequence::CannotFitMessage();
      ShowMessage(result.message, AppTitle());
      break;
    }
    beginPage();
    x = 0;
    text = remainder;
  }
  Finish(result);
  result.rows.pages = page;
  return result;
}

void PageIndexRun::FlowSheetOverview(PageIndexSettings& s, QString text, PageIndexRunResult& result) {
  const PrintConfig config = PageIndexPrintConfig(tree_.Config());
  const bool pdf = config.m_nPrintPdf != 0;
  const PageIndexLayout& l = s.layout;
  const int step = l.columnSpacing;
  const CBookText numbers(tree_, config);
  const PageIndexSheetInputs sheet =
      PageIndexSheetInputsOf(PageIndexFrameInputsOf(l, config, s.outputMode, pdf, briefLineageLayout, SurfaceDpi()), l,
                             config, s.form.Checked(kPageSidePageNumber));
  const bool single = pdf || BookSingleDocument(config);
  s.pageCounter = l.frontSide ? 0 : 1;
  if (single) rx_.StartDoc();
  int sheets = 0;
  const auto beginSheet = [&] {
    if (sheets > 0) rx_.EndPage();
    if (!single) {
      rx_.EndDoc();
      rx_.StartDoc();
    }
    rx_.StartPage();
    ++s.pageCounter;
    ++sheets;
    const PageIndexFrame frame = PageIndexSheetFrameFor(sheet, numbers, s.pageCounter);
    DrawIndexFrame(rx_, frame);
    rx_.SetMainFontName(l.bodyFont);
    result.frames.push_back(BookFrameLogEntry::Drawn(sheets, frame.kind, frame.pageText));
  };
  beginSheet();
  const int h = (l.geometry.frameWidth + 4) / 2;
  const int k = (h - 30) / step;
  const int r = (h - k * step - 30) / 2;
  const int g = rx_.GlyphWidth(l.bodySize);
  const int e = (step + r - g + r) / 2;
  // The boxed column flow steps its glyphs in the printer's units on either
  // face: on a PDF sheet, whose sizes were read at its own resolution, they
  // stand that much wider than `g`. The first column keeps its glyphs (and
  // the pause marks hanging right of them) kOverviewRuleClear off the
  // frame's inner right rule however little wider than them the step is.
  const int drawn = pdf ? FullWidthGlyphPoints(l.bodySize, OverviewGlyphDpi(l, SurfaceDpi())) : g;
  const int innerRule = l.geometry.frontMargin + l.geometry.frameWidth + 20 - 8;
  const int firstX = std::min(innerRule - e - g, innerRule - kOverviewRuleClear - drawn);
  const bool ruled = s.form.Checked(kPageRule);
  int x = 0;
  bool freshSheet = true;
  for (;;) {
    int code = 0;
    QString remainder;
    if (ruled) {
      const CPen previous = rx_.GetDC()->SelectPen(CPen(10, QColor(0, 0, 0)));
      x = OutputsUnlessRefused(RunFlow(rx_, FlowId::IndexBoxed2,
                                       {.x = l.geometry.frontMargin + l.geometry.frameWidth + 12,
                                        .y = l.geometry.topMargin - 53,
                                        .perColumn = l.columnGlyphs, .text = text, .glyphWidth = l.bodySize,
                                        .glyphStep = l.bodySize, .separator = 1, .sepTop = l.geometry.topMargin - 63,
                                        .sepBottom = l.geometry.frameBottom - 8, .leftX = l.geometry.frontMargin + 8,
                                        .leafMargin = 30}),
                               &code, &remainder);
      rx_.GetDC()->SelectPen(previous);
    } else {
      const int startX = x == 0 ? firstX : x - step;
      x = OutputsUnlessRefused(RunFlow(rx_, FlowId::IndexBoxed,
                                       {.x = startX, .y = l.geometry.topMargin - 53, .columnStep = step,
                                        .perColumn = l.columnGlyphs, .text = text, .glyphWidth = l.bodySize,
                                        .glyphStep = l.bodySize, .limitX = l.geometry.frontMargin + 8,
                                        .foldWidth = l.geometry.frameWidth}),
                               &code, &remainder);
    }
    if (code == 0 || remainder.isEmpty()) break;
    // A fresh sheet that takes nothing would turn sheets for ever.
    if (freshSheet && remainder == text) {
      result.message = BookPageSequence::CannotFitMessage();
      ShowMessage(result.message, AppTitle());
      break;
    }
    text = remainder;
    if (code == 2) {
      beginSheet();
      x = 0;
      freshSheet = true;
    } else {
      // The fold is reached: the left-hand page's first column.
      x = l.geometry.frontMargin + h - 22 - e - g + step;
      freshSheet = false;
    }
  }
  Finish(result);
  result.rows.pages = sheets;
}

namespace {

// A picture of the overview markup: "{" name ";" W "*" H "}", W text columns
// wide and H body glyphs high; nothing unless both marks stand after a name
// and a width.
struct OverviewPicture {
  QString name;
  int columns = 0;
  int rows = 0;
};

std::optional<OverviewPicture> OverviewPictureOf(const QString& pictureMark) {
  const qsizetype semicolon = pictureMark.indexOf(u';');
  if (semicolon <= 0) return std::nullopt;
  const QString size = pictureMark.mid(semicolon + 1);
  const qsizetype star = size.indexOf(u'*');
  if (star <= 0) return std::nullopt;
  return OverviewPicture{pictureMark.left(semicolon), WToI(size.left(star).trimmed()), WToI(size.mid(star + 1).trimmed())};
}

}  // namespace

void PageIndexRun::FlowOverviewWithPictures(PageIndexSettings& s, QString text, PageIndexRunResult& result,
                                            const std::function<void()>& nextPage) {
  const PageIndexLayout& l = s.layout;
  const int leftOffset = WToI(PageIndexPrintConfig(tree_.Config()).m_strLeftDiffer2);
  const int dpi = SurfaceDpi();
  const int top = OverviewColumnTop(l, tree_.Config().m_nPrintPdf != 0);
  int x = 0, y = top, pictureColumns = 0;
  // One run of text from (x, y); below a picture its first columns are
  // shortened by the rows the picture takes.
  const auto flowAt = [&](const QString& run, QString& remainder) {
    const bool front = s.pageCounter % 2 == 1;
    const int startX = x == 0 ? (front ? l.frontRightX : l.backRightX) + 30 : x - 35;
    const int leftLimit = front ? l.geometry.frontMargin + leftOffset + 35 : l.geometry.backMargin + leftOffset + 5;
    bool overflow = false;
    const bool atTop = y == top;
    const int taken = atTop || l.bodySize <= 0 ? 0 : (y - top) * dpi / 72 / (2 * l.bodySize);
    const FlowOutcome out = RunFlow(rx_, FlowId::IndexPos,
                                    {.x = startX - 10, .y = y, .columnStep = 25, .perColumn = l.columnGlyphs - taken,
                                     .text = run, .glyphWidth = l.bodySize, .glyphStep = l.bodySize,
                                     .limitX = leftLimit, .switchCount = atTop ? 0 : pictureColumns,
                                     .perColumnAfter = l.columnGlyphs, .topAfter = atTop ? y : top});
    x = OutputsUnlessRefused(out, &overflow, &remainder);
    if (out.endY) y = *out.endY;
    return overflow;
  };
  for (bool last = false; !last;) {
    QString segment, pictureMark;
    // The next brace pair that names a picture; braces around anything
    // else are the family's own text and print with it.
    qsizetype open = text.indexOf(u'{'), close = -1;
    for (; open >= 0; open = text.indexOf(u'{', open + 1)) {
      close = text.indexOf(u'}', open);
      if (close < 0 || OverviewPictureOf(text.mid(open + 1, close - open - 1))) break;
    }
    if (open < 0 || close < 0) {
      // No picture, or an unclosed one: the rest prints as text.
      segment = text;
      last = true;
    } else {
      segment = text.left(open);
      pictureMark = text.mid(open + 1, close - open - 1);
      text = text.mid(close + 1);
    }
    segment = EscapeMarkupData(segment);
    QString remainder;
    bool overflow = flowAt(segment, remainder);
    while (overflow && !remainder.isEmpty()) {
      nextPage();
      x = 0;
      y = top;
      segment = remainder;
      remainder.clear();
      overflow = flowAt(segment, remainder);
      // A fresh page that takes nothing would turn pages for ever.
      if (overflow && remainder == segment) {
        result.message = BookPageSequence::CannotFitMessage();
        ShowMessage(result.message, AppTitle());
        return;
      }
    }
    pictureColumns = 0;
    if (const std::optional<OverviewPicture> picture = OverviewPictureOf(pictureMark)) {
      const double width = 2.5 * l.bodySize;
      const int xd = x * dpi / 72, yd = y * dpi / 72;
      const int left = int(xd - picture->columns * width + width);
      const RECT rect{left, yd, int(left + picture->columns * width), yd + picture->rows * 2 * l.bodySize};
      // The name stays inside the picture folder whatever it says.
      DrawBmpFolderPicture(picture->name, *rx_.GetDC(), rect);
      y += picture->rows * 2 * l.bodySize * 72 / dpi;
      x += 55;
      pictureColumns = picture->columns;
    }
  }
}
